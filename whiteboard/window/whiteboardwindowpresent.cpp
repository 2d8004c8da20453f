// The window's presentation control: starting, pausing and stopping the sharing of the
// whiteboard, and acting on the sharing options menu.

#include "whiteboardwindow.h"

#include "whiteboardwindowform.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/wbimageupload.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {
// Builds the one-entry map that both sendPresentationState() and sendInfo() are given.
QVariantMap presentationState(const char *state)
{
    return {{QStringLiteral("wb_presentation_state"), QString::fromLatin1(state)}};
}
} // namespace

// One action serves three cases. A moderator with no presenter around starts at once; a moderator
// while someone else presents is asked about taking over; all others, the presenter included,
// toggle the pause.
void WhiteBoardWindow::pausePresentation()
{
    ensureForm();
    // Shared by starting and taking over. The button shows the action a next click would perform,
    // hence the pause picture while sharing runs.
    const auto startLook = [this] {
        m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/pause.png")));
        m_startSharingButton->setToolTip(QStringLiteral("Pause Sharing Whiteboard"));
        m_startSharingButton->setText(tr("Pau&se Sharing Whiteboard"));
        m_ui->actionStop_Presenting->setEnabled(true);
        if (QAbstractItemView *history = historyView())
            history->setEnabled(true);
        emit SignalWhiteboardRequestPresenter(true);
    };
    const bool presenterPresent = isPresenterPresent();
    if (!presenterPresent && isModerator()) {
        startLook();
        // The announcement waits 750 ms after the presenter request was emitted. Passing the
        // window as receiver cancels the timer if the window is deleted meanwhile.
        QTimer::singleShot(750, this, &WhiteBoardWindow::sendWhiteboardStarted);
    } else if (presenterPresent && isModerator() && !isPresenter()) {
        QMessageBox box(QMessageBox::Question, tr("Take Presentation?"),
                        tr("There is another user presenting.\nDo you want to present instead?"),
                        QMessageBox::Yes | QMessageBox::No, m_owner);
        // Answering No changes neither the button nor the presenter. After Yes the state is sent
        // immediately, without the delay used for a fresh start.
        if (WbDialogSeam::instance()->exec(&box) == QMessageBox::Yes) {
            startLook();
            sendPresentationState(-1, -1, presentationState("wb_presentation_started"));
        }
    } else {
        const bool paused = !isPresentationPaused();
        setPresentationPaused(paused);
        emit SignalPresentationPausedChanged();
        Document *slide = currentDocument();
        // The queue is emptied only when there is a network object to take the data; otherwise it
        // stays filled.
        if (!paused && slide && !slide->pauseQueue()->isEmpty()) {
            // What waited goes first, as one block, before anything that follows the resume.
            if (WbNetworkImpl *net = activeNetwork())
                net->sendParkable(slide->pauseQueue()->takeData());
        }
        // The pause is already set here, so the switch-off message from stopPointing() is held
        // back by sendPointerMessage(). The clear request that follows ignores the pause and is
        // what reaches the participants.
        if (paused) {
            clearPointers(true);
            stopPointing();
            sendPointerClickMode(true);
            m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/play.png")));
            m_startSharingButton->setToolTip(QStringLiteral("Resume Sharing Whiteboard"));
            m_startSharingButton->setText(tr("Re&sume Sharing Whiteboard"));
        } else {
            m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/pause.png")));
            m_startSharingButton->setToolTip(QStringLiteral("Pause Sharing Whiteboard"));
            m_startSharingButton->setText(tr("Pau&se Sharing Whiteboard"));
            // After the waiting data, participants are first pointed to the current slide and then
            // told that presenting has started.
            if (slide)
                sendCurrentSlide(slide->workbookId(), slide->sceneId(), false);
            sendPresentationState(-1, -1, presentationState("wb_presentation_started"));
        }
    }
    // A zero timer runs the repaint once control is back in the event loop, after this method has
    // finished. It is set in all cases, even after a refused takeover.
    QTimer::singleShot(0, this, &WhiteBoardWindow::SlotUpdate);
}

// Looks the network up afresh, because the connection may have gone during the timer's delay; then
// nothing is sent.
void WhiteBoardWindow::sendWhiteboardStarted()
{
    WbNetworkImpl *net = activeNetwork();
    if (net && net->isConnected())
        net->sendInfo(0xFFFF, 0xFFFF, presentationState("wb_presentation_started"));
}

void WhiteBoardWindow::SlotUpdate()
{
    if (GraphicsScene *slide = currentScene())
        slide->update();
}

// Without a network object nothing happens, and the signal is not emitted either. The stopped
// state is sent before the signal gives up the presenter role.
void WhiteBoardWindow::stopPresentation()
{
    if (!activeNetwork())
        return;
    if (GraphicsScene *slide = currentScene())
        slide->update();
    sendPresentationState(-1, -1, presentationState("wb_presentation_stopped"));
    emit SignalWhiteboardRequestPresenter(false);
}

// Modes 0 and 1 send a copy of the slide, and 1 and 2 hand over the presentation, which needs
// exactly one selected participant. Mode 1 with three selected sends the copies without a
// hand-over; mode 2 with three does nothing.
void WhiteBoardWindow::SlotShareMenuAccepted()
{
    if (!m_sharingMenu)
        return;
    const QStringList guids = m_sharingMenu->selectedCallGuids();
    if (guids.isEmpty())
        return;
    const int mode = m_sharingMenu->sharingMode();
    if (mode == 0 || mode == 1) {
        if (!isPresenter()) {
            QMessageBox box(QMessageBox::Information, tr("Present First"),
                            tr("Please start presenting the workbook before sharing a copy of a slide."),
                            QMessageBox::Ok, m_owner);
            WbDialogSeam::instance()->exec(&box);
            return;
        }
        // The receivers travel as one string, such as "a,b" for two ids.
        // slotDuplicateSharedSlideForGuests() uses the same key with "all", so the two must keep
        // identical spelling.
        QVariantMap command{{QStringLiteral("dupplicateSharedSlide"), guids.join(QLatin1Char(','))}};
        Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
        Document *slide = currentDocument();
        // Without a workbook or slide the command still goes out, carrying only the receivers.
        if (book && slide) {
            command.insert(QStringLiteral("slideName"), book->tabText(book->currentIndex()));
            command.insert(QStringLiteral("workbookName"), currentWorkbookName());
            command.insert(QStringLiteral("workbookId"), book->id());
            command.insert(QStringLiteral("slideId"), m_workbookBar->currentSlideId());
        }
        // Sent before the grant, while this user is still the presenter.
        sendGenericCommand(command);
        if (mode == 1 && guids.size() == 1) {
            emit SignalGrantPresentation(guids.first());
            m_presentationHandedOver = true;
        }
    } else if (mode == 2 && guids.size() == 1) {
        emit SignalGrantPresentation(guids.first());
        m_presentationHandedOver = true;
    }
}

// Names every guest with "all" instead of listing ids. It adds the slide and workbook names but no
// ids, and does not check the presenter role.
void WhiteBoardWindow::slotDuplicateSharedSlideForGuests()
{
    QVariantMap command{{QStringLiteral("dupplicateSharedSlide"), QStringLiteral("all")}};
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (book && currentDocument()) {
        command.insert(QStringLiteral("slideName"), book->tabText(book->currentIndex()));
        command.insert(QStringLiteral("workbookName"), book->name());
    }
    sendGenericCommand(command);
}

// With null, SlotUploadWorkbook() does nothing.
void WhiteBoardWindow::setImageUpload(WbImageUpload *upload)
{
    m_imageUpload = upload;
}

void WhiteBoardWindow::SlotUploadWorkbook()
{
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book || !m_imageUpload)
        return;
    QList<GraphicsScene *> slides;
    // Relies on sceneAt() giving null past the last slide; that ends the loop.
    for (int i = 0; GraphicsScene *slide = book->sceneAt(i); ++i)
        slides << slide;
    // While set, every picture counts as needing storage and the client shows its progress.
    m_forceImageUpload = true;
    setUploadingWorkbook(true);
    m_imageUpload->uploadWorkbookImages(slides);
    // Both flags cover just the duration of the upload call, so whatever depends on them has to be
    // decided before it returns.
    setUploadingWorkbook(false);
    m_forceImageUpload = false;
}

// Keeps a copy of the shared slide in a local workbook for markups. A set m_sharedCopyKept means a
// copy was already made, here or by copySlideForGuest(); it is used up by one call, which saves
// nothing.
void WhiteBoardWindow::saveSharedSlideToMarkups()
{
    if (m_sharedCopyKept) {
        m_sharedCopyKept = false;
        return;
    }
    // An empty undo stack means there are no steps worth keeping, so no copy is made.
    Document *source = m_workbookBar ? m_workbookBar->viewerCurrentDocument() : nullptr;
    if (!source || source->getUndoStack()->count() == 0)
        return;
    // The name the presenter's slide information gave the shared slide.
    QString name = source->firstView() ? source->firstView()->name() : source->viewerSlideName();
    // With presenter "Host", "Slide 1" becomes "Slide 1-Host", and a name already ending that way
    // is left alone, so the suffix never doubles.
    const QString suffix = QLatin1Char('-') + m_presenterName;
    if (!name.endsWith(suffix))
        name += suffix;
    // One workbook collects all the markups. It is created on first use, when the id is -1, and
    // again if the remembered one no longer exists.
    if (m_markupsWorkbookId == -1 || !workbookById(m_markupsWorkbookId))
        m_markupsWorkbookId = newWorkbook(true, -1, tr("Markups*"), true, false, true);
    duplicateSlide(source->workbookId(), source->sceneId(), m_markupsWorkbookId, -1, name,
                   source->getUndoStack()->index());
    m_sharedCopyKept = true;
}

// Without a workbook bar the source is null, which copySlideForGuest() accepts.
void WhiteBoardWindow::duplicateSharedSlide(const QString &slideName, const QString &workbookName)
{
    copySlideForGuest(m_workbookBar ? m_workbookBar->viewerCurrentDocument() : nullptr, workbookName, slideName);
}

void WhiteBoardWindow::duplicateSharedSlideAt(int viewerWorkbookId, int slideId, const QString &slideName,
                                              const QString &workbookName)
{
    copySlideForGuest(document(viewerWorkbookId, slideId), workbookName, slideName);
}

// The new workbook is created even when there is no source, and stays without a copied slide; the
// result then is false. With a source, the workbook bar must exist.
bool WhiteBoardWindow::copySlideForGuest(Document *source, const QString &workbookName, const QString &slideName)
{
    const int id = newWorkbook(true, -1, workbookName, true, false, true);
    bool copied = false;
    if (source) {
        // The copy holds the history up to where the presenter is: undone steps stay behind.
        duplicateSlide(source->workbookId(), source->sceneId(), id, source->getUndoStack()->index(), slideName, -1);
        m_workbookBar->showCurrentViewerSlide();
        // Makes the next saveSharedSlideToMarkups() skip, so the slide is not kept twice.
        m_sharedCopyKept = true;
        m_lastGuestCopyWorkbookId = id;
        if (Workbook *book = workbookById(id)) {
            m_workbookBar->setCurrentWorkbook(id);
            book->setResendMark(true);
        }
        copied = true;
    }
    // Needed in both cases, since a workbook was added either way.
    updateWorkbookActions(true);
    return copied;
}

} // namespace KR
