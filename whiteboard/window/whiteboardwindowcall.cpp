// The window's side of the client: the client object, the meeting transport and the call state.

#include "whiteboardwindow.h"

#include "whiteboardwindowform.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbids.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbpeer2peer.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/window/whiteboardcallclient.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undogroup.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/workbook/workbook.h"

#include <QtWidgets/QMenu>

#include <utility>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {
// The call state travels as one 32-bit word with a whole byte for each flag. A flag counts as set
// when any bit of its byte is set, because pack writes 1 into a byte while the local role changes
// below write 0xFF. Test the word with these masks and never compare two words for equality:
// 0x00000001 and 0x000000FF both mean connected.
constexpr quint32 Connected = 0x000000FFu;
constexpr quint32 Moderator = 0x0000FF00u;
constexpr quint32 Presenter = 0x00FF0000u;
constexpr quint32 PresenterPresent = 0xFF000000u;

// Connected, presenting and a presenter present give 0x01010001. Presenter comes before
// presenterPresent here, while SlotWhiteboardCallState receives those two the other way round, so
// its call has to swap them.
quint32 pack(bool connected, bool moderator, bool presenter, bool presenterPresent)
{
    return quint32(connected) | quint32(moderator) << 8 | quint32(presenter) << 16 | quint32(presenterPresent) << 24;
}
} // namespace

// Puts a new meeting transport in place for every client, null included. State tied to the old
// transport is settled first, then the new one gets its callbacks, and only then is it wired to
// the client.
void WhiteBoardWindow::setClient(WhiteboardCallClient *client)
{
    m_client = client;
    // A slide going out in parts goes to the transport it began on, which is replaced here.
    m_slideSendsWaiting.clear();
    if (m_slideSend)
        endSlideSend(false);
    // The old transport can no longer report that its parts are applied, so workbooks it left
    // unpainted would stay frozen unless they are released here. The list is emptied before the
    // loop, and a workbook closed meanwhile reads as null.
    for (const QPointer<Workbook> &book : std::exchange(m_unpaintedWhileApplying, {}))
        if (book)
            book->setUpdatesEnabled(true);
    m_networking = std::make_unique<WbNetworking>(this, m_localCallback.get());
    // A slide a presenter sent whole is applied in parts: the viewer's slides take each part's
    // shapes into their area indexes as they come.
    // While the rest waits, the viewer's workbooks are not painted (as a workbook read in parts):
    // each paint of a slide half filled would be a paint of the whole slide.
    m_networking->setPartApplied([this] {
        if (!m_workbookBar)
            return;
        // False once the last part is in, so that part still updates the indexes but freezes no
        // workbook again.
        const bool more = m_networking && m_networking->isApplying();
        for (const int id : m_workbookBar->workbookIds()) {
            Workbook *book = WbIds::isViewerWorkbookId(id) ? m_workbookBar->workbook(id) : nullptr;
            // No slide count is used: the first null scene ends the loop, and a null book gives no
            // round at all.
            for (int i = 0; GraphicsScene *scene = book ? book->sceneAt(i) : nullptr; ++i)
                scene->indexFilledPart();
            // The updatesEnabled check enters a workbook in the list only once, and leaves out one
            // whose painting was already off for another reason, so packetsApplied does not turn
            // that one on.
            if (book && more && book->updatesEnabled()) {
                book->setUpdatesEnabled(false);
                m_unpaintedWhileApplying << book;
            }
        }
    });
    // Before each further part, the slides the last one filled are left to one whole repaint.
    m_networking->setPartBegins([this] {
        if (!m_workbookBar)
            return;
        for (const int id : m_workbookBar->workbookIds()) {
            Workbook *book = WbIds::isViewerWorkbookId(id) ? m_workbookBar->workbook(id) : nullptr;
            for (int i = 0; GraphicsScene *scene = book ? book->sceneAt(i) : nullptr; ++i)
                scene->beginFilledPart();
        }
    });
    connect(m_networking.get(), &WbNetworking::packetsApplied, this, [this] {
        for (const QPointer<Workbook> &book : std::exchange(m_unpaintedWhileApplying, {}))
            if (book)
                book->setUpdatesEnabled(true);
    });
    // Without a client the transport still exists with its callbacks set, but no call signals
    // reach the window and no packets go out through a client.
    if (!client)
        return;
    connect(client, &WhiteboardCallClient::SignalWhiteboardCallState, this, &WhiteBoardWindow::SlotWhiteboardCallState);
    connect(client, &WhiteboardCallClient::SignalWhiteboardRequestPresenterResponse, this,
            &WhiteBoardWindow::SlotWhiteboardRequestPresenterResponse);
    connect(this, &WhiteBoardWindow::SignalWhiteBoardForceGrantPresentation, client,
            &WhiteboardCallClient::SlotWhiteboardForceGrantPresenter);
    connect(client, &WhiteboardCallClient::SignalWhiteboardPacketReceived, this,
            &WhiteBoardWindow::SlotWhiteboardPacketReceived);
    connect(this, &WhiteBoardWindow::SignalWhiteboardRequestPresenter, client,
            &WhiteboardCallClient::SlotWhiteboardRequestPresenter);
    // The sender is the transport, not the window, so this connection ends when the transport is
    // replaced and has to be made anew for each one.
    connect(m_networking.get(), &WbNetworking::SignalWhiteboardPacketSend, client,
            &WhiteboardCallClient::SlotWhiteboardPacketSend);
}

// A connected meeting transport wins, then the peer-to-peer one, then the meeting transport even
// though it is not connected. With neither present the result is null, which callers must check.
WbNetworkImpl *WhiteBoardWindow::activeNetwork() const
{
    if (m_networking && m_networking->isConnected())
        return m_networking.get();
    if (m_peerToPeer)
        return m_peerToPeer.get();
    return m_networking.get();
}

void WhiteBoardWindow::SlotWhiteboardCallState(bool connected, bool moderator, bool presenterPresent, bool presenter)
{
    // With a transport the state is handed to it rather than applied here; without one it is
    // packed and applied at once.
    if (m_networking)
        m_networking->setCallState(connected, moderator, presenterPresent, presenter);
    else
        callStateChanged(pack(connected, moderator, presenter, presenterPresent));
}

void WhiteBoardWindow::SlotWhiteboardRequestPresenterResponse(bool)
{
    // The outcome arrives as the next call state.
}

void WhiteBoardWindow::SlotWhiteboardPacketReceived(quint32 channel, const QByteArray &bytes,
                                                    const QString &senderCallGuid)
{
    if (m_networking)
        m_networking->packetReceived(channel, bytes, senderCallGuid);
}

void WhiteBoardWindow::makeMePresenter()
{
    // Keeps the connected and moderator bytes and sets the other two: 0x00000101 becomes
    // 0xFFFF0101.
    m_localCallback->onCallState((m_callState & (Connected | Moderator)) | Presenter | PresenterPresent);
}

void WhiteBoardWindow::makeMeModerator()
{
    m_localCallback->onCallState(m_callState | Moderator);
}

void WhiteBoardWindow::loseConnection()
{
    // Clears the connected byte alone, so 0x01010001 becomes 0x01010000 and the role flags stay in
    // the word. callStateChanged picks its disconnected branch from the connected byte, whatever
    // the roles say.
    m_localCallback->onCallState(m_callState & ~Connected);
}

// Applies a state word to the window. Some steps run on every call, others only on a change
// against the previous word, so a repeated state must not restart a presentation or greet the
// meeting twice.
void WhiteBoardWindow::callStateChanged(quint32 state)
{
    const quint32 previous = m_callState;
    m_callState = state;
    const bool wasConnected = previous & Connected;
    const bool wasPresenter = previous & Presenter;
    const bool wasPresenterPresent = previous & PresenterPresent;
    const bool moderator = state & Moderator;
    const bool presenter = state & Presenter;
    const bool presenterPresent = state & PresenterPresent;
    setModerator(moderator);
    setPresenter(presenter);
    if (m_networking)
        m_networking->resetDecoders();
    // The button and actions used from here on belong to the form, so it has to exist before
    // either branch runs.
    ensureForm();
    m_ui->actionReload_Slide->setVisible(false);

    if (state & Connected) {
        setInCall(true);
        // The hello goes out once per connection; a later role change within the same call does
        // not repeat it.
        if (!wasConnected) {
            if (WbNetworkImpl *net = activeNetwork())
                net->sendHello(m_clientVersion);
        }
        if (presenterPresent) {
            if (presenter) {
                // Only the step into presenting does this. Gaining the moderator role while
                // already presenting must not throw away queued data or send the slide again.
                if (!wasPresenter) {
                    // A new presentation starts clean: what was queued while a previous one was
                    // paused belongs to that one and must not reach this audience on resume.
                    if (m_workbookBar) {
                        for (int i = 0; i < m_workbookBar->count(); ++i) {
                            if (Workbook *book = m_workbookBar->workbookAt(i)) {
                                for (GraphicsView *view : book->slideViews()) {
                                    if (GraphicsScene *scene = view->graphicsScene())
                                        scene->pauseQueue()->takeData();
                                }
                            }
                        }
                    }
                    // The board goes to everybody in the meeting now.
                    dropLateBoard();
                    setPresentationPaused(false);
                    emit SignalPresentationPausedChanged();
                    // Sent marks from an earlier presentation say nothing about what this audience
                    // holds, so they go before the current slide is sent.
                    if (m_workbookBar)
                        m_workbookBar->clearSentMarks();
                    resendCurrentSlide(true);
                    m_startSharingButton->setToolTip(tr("Pause Sharing Whiteboard"));
                    m_startSharingButton->setText(tr("Pau&se Sharing Whiteboard"));
                    m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/pause.png")));
                    m_startSharingButton->setEnabled(true);
                    m_ui->actionDuplicate_Shared_Slide_for_Guests->setEnabled(true);
                }
            } else {
                m_ui->actionReload_Slide->setVisible(true);
                requestPointerSettings();
                if (Document *slide = currentDocument()) {
                    clearPointers(true);
                    slide->setPointerPos(QPoint(-50, -50));
                    slide->update();
                }
            }
        } else {
            showViewerWorkbook(false, -1);
            m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/play.png")));
            m_startSharingButton->setToolTip(tr("Start Sharing Whiteboard"));
            m_startSharingButton->setText(tr("&Start Sharing Whiteboard"));
            // Provisional: updateSharingButton below has the last word on whether the button is
            // enabled.
            m_startSharingButton->setEnabled(moderator);
            m_ui->actionStop_Presenting->setEnabled(false);
            clearPointers(true);
            stopPointing();
            m_participantHighlighted = false;
            m_sharedCopyKept = false;
        }
    } else {
        setInCall(false);
        showNotConnected();
        // Only the loss of a connection ends text editing; a further state that arrives while
        // already offline leaves an open edit alone.
        if (wasConnected)
            endTextEditing();
    }
    // Forced, because setModerator has already stored the new role above and the unforced call
    // would see no change and return.
    updateSharingButton(moderator, true);
    if (presenterPresent != wasPresenterPresent)
        emit SignalPresenterChanged(presenterPresent);
    if (GraphicsScene *slide = currentScene()) {
        slide->update();
        if (IKR_Workbook *book = slide->workbook())
            book->updateImagesFromCache();
    }
}

// Runs for each state without a connection, not just the first. In callStateChanged,
// updateSharingButton follows it and decides the button's menu and enabled state anew.
void WhiteBoardWindow::showNotConnected()
{
    dropLateBoard();
    clearPointers(true);
    stopPointing();
    removeViewerWorkbooks();
    if (m_workbookBar)
        m_workbookBar->clearSentMarks();
    ensureForm();
    m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/play_disabled.png")));
    m_startSharingButton->setToolTip(tr("Not Connected"));
    m_startSharingButton->setText(tr("Not Connected"));
    m_startSharingButton->setEnabled(false);
    m_ui->actionStop_Presenting->setEnabled(false);
    m_participantHighlighted = false;
    m_markupsWorkbookId = -1;
    m_sharedCopyKept = false;
    if (QMenu *menu = m_startSharingButton->menu()) {
        // The button lets go of the menu before it is deleted, so it never refers to a destroyed
        // one.
        m_startSharingButton->setMenu(nullptr);
        delete menu;
    }
}

void WhiteBoardWindow::helloAnswerReceived(const QVariantMap &answer)
{
    // Only a key that is present and reads "false" is a refusal; an answer that lacks the key
    // counts as consent.
    const auto refused = [&answer](const char *key) {
        const QString name = QLatin1String(key);
        return answer.contains(name) && answer.value(name).toString() == QLatin1String("false");
    };
    const QString text = QStringLiteral("E3010701: ") + tr("Please upgrade your client and reconnect");
    if (refused("rcv")) {
        QMessageBox box(QMessageBox::Critical, tr("Client Not Compatible"), text, QMessageBox::Ok, m_owner);
        WbDialogSeam::instance()->exec(&box);
        // One box is enough: if both keys are refused, the second message is not shown.
        return;
    }
    if (refused("rcp")) {
        QMessageBox box(QMessageBox::Critical, tr("Cannot be presenter"), text, QMessageBox::Ok, m_owner);
        WbDialogSeam::instance()->exec(&box);
    }
}

// Rebuilds the sharing button for the current role. An unforced call does nothing before the form
// is built or when the role is unchanged; a forced call skips both checks, so its caller must have
// built the form.
void WhiteBoardWindow::updateSharingButton(bool moderator, bool force)
{
    if (!force && (!m_formBuilt || moderator == isModerator()))
        return;
    // Replaces the moderator byte and keeps the other three: 0x01010001 with moderator true
    // becomes 0x0101FF01.
    m_callState = (m_callState & ~Moderator) | (moderator ? Moderator : 0u);
    setModerator(moderator);
    const bool presenter = isPresenter();
    const bool presenterPresent = isPresenterPresent();
    // A moderator watching somebody else's presentation gets a plain button that takes it over, so
    // any menu is removed.
    if (moderator && !presenter && presenterPresent) {
        m_startSharingButton->setIcon(QIcon(QStringLiteral(":/wb/Resources/take-presentation.png")));
        m_startSharingButton->setToolTip(tr("Take Presentation"));
        m_startSharingButton->setText(tr("Take Pre&sentation"));
        m_startSharingButton->setEnabled(true);
        if (QMenu *menu = m_startSharingButton->menu()) {
            menu->removeEventFilter(this);
            m_startSharingButton->setMenu(nullptr);
            delete menu;
        }
    } else if (moderator) {
        // The old menu is held until the new one is set and is deleted after that. No entries are
        // added here; aboutToShow is the point where they can be.
        QMenu *old = m_startSharingButton->menu();
        auto *menu = new QMenu(this);
        menu->setGeometry(0, 0, 0, 0);
        connect(menu, &QMenu::aboutToShow, this, &WhiteBoardWindow::SlotStartPresentationMenuAboutToShow);
        menu->installEventFilter(this);
        m_startSharingButton->setMenu(menu);
        delete old;
    } else {
        if (QMenu *menu = m_startSharingButton->menu()) {
            m_startSharingButton->setMenu(nullptr);
            delete menu;
        }
        m_startSharingButton->setEnabled(false);
    }
    // The history is locked only while connected with somebody else presenting.
    if (QAbstractItemView *history = historyView())
        history->setEnabled(!(!presenter && isConnected() && presenterPresent));
    // A presenter who is no moderator came through the last branch, which disabled the button;
    // this enables it again, without a menu.
    if (moderator || presenter)
        m_startSharingButton->setEnabled(true);
    // Comes after the branches so that the paused icon replaces whichever one they set.
    if (isPresentationPaused())
        m_startSharingButton->setIcon(QIcon(moderator ? QStringLiteral(":/wb/Resources/play.png")
                                                      : QStringLiteral(":/wb/Resources/play_disabled.png")));
    // A moderator can stop another person's presentation as well as their own. With no current
    // slide the action keeps its earlier state.
    if (currentScene())
        m_ui->actionStop_Presenting->setEnabled((moderator && presenterPresent) || presenter);
    // A pointer that is on keeps its button enabled after the role is lost, so it can still be
    // switched off.
    m_ui->actionPointerButton->setEnabled((moderator && presenter) || isPointerOn());
}

} // namespace KR
