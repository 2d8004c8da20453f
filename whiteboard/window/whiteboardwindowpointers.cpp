// The window's pointers: switching the local pointer on and off, the pointer table's clearing and
// removal, the presenter's pointer settings and the pointer options dialog that follows the window.
#include "whiteboardwindow.h"

#include "dialogs/pointeroptionsdialog.h"
#include "tools/documenttoolbar.h"
#include "tools/wbtoolstate.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboardwindowform.h"

#include <QtCore/QEvent>
#include <QtGui/QMoveEvent>

namespace KR {

namespace {

// Stands in for a pointer that has no place on the slide. It is not the origin because
// reapplyPointing() reads a null position, (0, 0), as "never placed" and swaps it for this one.
const QPoint Parked(-50, -50);
// The drawing tool bar's pointer tool.
const int PointerTool = 17;

// The picture is fitted into 24 x 24 with its proportions kept, so a 48 x 96 source would become
// 12 x 24. The hot spot is the pixmap's top left corner.
QCursor handCursor()
{
    const QPixmap hand = QPixmap(QStringLiteral(":/wb/Resources/hand_point4.png"))
                             .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QCursor(hand, 0, 0);
}

} // namespace

// Moves the dialog along with the window and hides it with the window.
class PointerDialogFollower : public QObject
{
public:
    // The window becomes the parent, so the follower is deleted with it. eventFilter() also uses
    // parent() to recognise the window.
    PointerDialogFollower(QWidget *window, PointerDialog *dialog) : QObject(window), m_dialog(dialog) {}

protected:
    // Returns false on every path, so the window still handles its own moves and hides.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_dialog)
            return false;
        if (event->type() == QEvent::Move) {
            auto *move = static_cast<QMoveEvent *>(event);
            // Adding the window's shift keeps whatever offset the user gave the dialog. With the
            // dialog at (300, 200), a window moving from (100, 100) to (130, 90) takes it to (330,
            // 190).
            m_dialog->move(m_dialog->pos() + move->pos() - move->oldPos());
        } else if (event->type() == QEvent::Hide && watched == parent()) {
            m_dialog->hide();
        }
        return false;
    }

private:
    // Becomes null when the dialog is deleted first, which turns the filter into a no-op.
    QPointer<PointerDialog> m_dialog;
};

// Works once; later calls stop at the existing dialog. A second follower would move the dialog
// twice as far as the window, and doubled connections would run each slot twice. The form must
// already exist, since its actions are connected here.
void WhiteBoardWindow::setUpPointers()
{
    if (m_pointerDialog)
        return;
    m_pointerDialog = new PointerDialog(this, isPresenter());
    m_pointerDialog->setWindowFlags(m_pointerDialog->windowFlags() | Qt::WindowStaysOnTopHint);
    m_pointerDialog->loadSettings();
    installEventFilter(new PointerDialogFollower(this, m_pointerDialog));
    connect(m_ui->actionPointerButton, &QAction::triggered, this, &WhiteBoardWindow::pointerTriggeredButton);
    connect(m_ui->actionPointersDialog, &QAction::triggered, this, &WhiteBoardWindow::slotPointerDialogTriggered);
    connect(m_ui->actionAllow_Student_Pointers, &QAction::triggered, this,
            &WhiteBoardWindow::slotAllowStudentPointers);
}

PointerDialog *WhiteBoardWindow::pointerDialog() const
{
    return m_pointerDialog;
}

// Passing false for showDialog also closes an options dialog that is open.
void WhiteBoardWindow::pointerTriggeredButton(bool checked)
{
    pointerTriggered(checked, false);
}

// The layout is chosen again at every opening, because the user may have become or ceased to be
// presenter since the last one.
void WhiteBoardWindow::slotPointerDialogTriggered()
{
    if (!m_pointerDialog)
        return;
    m_pointerDialog->setPresenterLayout(isPresenter());
    m_pointerDialog->show();
    m_pointerDialog->raise();
}

void WhiteBoardWindow::slotAllowStudentPointers(bool allowed)
{
    sendCurrentSlide(-2, -2, allowed);
}

// Has two parts. The dialog, its settings and the presenter's tool are handled on every call; the
// slide, the cursor and the messages only when the state really changes. reapplyPointing() uses
// the first part alone by passing the current state.
void WhiteBoardWindow::pointerTriggered(bool on, bool showDialog)
{
    if (m_pointerDialog) {
        if (showDialog)
            m_pointerDialog->setPresenterLayout(isPresenter());
        m_pointerDialog->setVisible(showDialog);
    }
    if (on) {
        if (m_pointerDialog)
            m_pointerDialog->loadSettings();
        if (isPresenter()) {
            if (DocumentToolBar *tools = paintToolBar())
                tools->setCurrentTool(PointerTool);
        }
    }
    if (on == isPointerOn())
        return;
    // Recorded before the slide is looked up, so the state changes even when there is no current
    // slide to set up. The visibility sent further down reads it too.
    setPointerOn(on);
    Document *slide = currentDocument();
    if (!slide)
        return;
    if (on) {
        slide->clearSelection();
        // Without a dialog the slide gets mode 1.
        slide->setPointerActive(m_pointerDialog ? m_pointerDialog->pointerMode() : 1, 0);
        hidePropertyControlsForPointing();
        if (isPresenter()) {
            // Every participant starts from a clean slide.
            sendClearPointers(true);
            clearPointers(true);
        }
        slide->setPointerPos(Parked);
        sendCurrentSlide(-2, -2, isPointerVisible() && isPointerOn());
        if (slide->pointerMode() == 0 && m_workbookBar)
            m_workbookBar->setCursor(handCursor());
    } else {
        slide->setPointerActive(2, 0);
        if (m_workbookBar)
            m_workbookBar->unsetCursor();
        // The others are told first, then the same pointer is switched off locally.
        // sendPointerMessage() may drop its message, for example during a pause, but the local
        // update runs regardless.
        sendPointerMessage(slide->workbookId(), slide->sceneId(), pointerNumber(), false,
                           {{QStringLiteral("pointerIdStr"), localUserIdString()}});
        sendCurrentSlide(-2, -2, false);
        updatePointer(slide->workbookId(), slide->sceneId(), pointerNumber(), QPointF(-2, -2), QString(), false,
                      localUserIdString(), false);
    }
}

// The slide may be null only while pointing is off; otherwise it is used unchecked.
void WhiteBoardWindow::reapplyPointing(Document *slide)
{
    pointerTriggered(isPointerOn(), false);
    // A slide keeps the mode it was pointed on; without pointing its old position must not show.
    if (!isPointerOn())
        return;
    const QPointF last = slide->pointerPos();
    slide->updatePointer(last.isNull() ? QPointF(Parked) : last);
}

void WhiteBoardWindow::hidePropertyControlsForPointing()
{
    if (!m_toolState)
        return;
    m_toolState->setFontControlsVisible(false);
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget *group : {static_cast<QWidget *>(m_toolState->styleGroup()),
                           static_cast<QWidget *>(m_toolState->sidesGroup()),
                           static_cast<QWidget *>(m_toolState->widthGroup())}) {
        if (group)
            group->hide();
    }
}

// Without a current slide nothing changes, not even the dialog, which is why setPointersLocked()
// sets the dialog's mode itself.
void WhiteBoardWindow::setPointerMode(int mode)
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    if (m_pointerDialog && m_pointerDialog->pointerMode() != mode)
        m_pointerDialog->setPointerMode(mode);
    slide->setPointerActive(mode, 0);
    if (!m_workbookBar)
        return;
    if (mode == 0)
        m_workbookBar->setCursor(handCursor());
    else
        m_workbookBar->unsetCursor();
}

// setChecked() does not emit triggered, so the switch-off has to be called explicitly. If pointing
// was on, that call then replaces mode 1 on the slide with 2; if it was already off, mode 1 stays.
void WhiteBoardWindow::stopPointing()
{
    setPointerMode(1);
    if (m_ui)
        m_ui->actionPointerButton->setChecked(false);
    pointerTriggered(false, false);
}

void WhiteBoardWindow::sendPointerClickMode(bool clear)
{
    if (clear)
        sendClearPointers(true);
}

// Purely local; participants are told through sendClearPointers(). With all false the presenter's
// entries stay in the table, but the slides' own pointer positions are parked either way.
void WhiteBoardWindow::clearPointers(bool all)
{
    // A copy, so removePointer() can change the real table without disturbing the iteration.
    const QMap<QString, ItemInfo> table = pointers();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (all || !it.value().isPresenter())
            removePointer(it.key());
    }
    if (m_workbookBar) {
        for (int id : m_workbookBar->workbookIds()) {
            Workbook *book = m_workbookBar->workbook(id);
            // The null test sits in the loop condition, so a missing workbook is skipped before
            // its first slide.
            for (int i = 0; book && i < book->count(); ++i) {
                if (auto *slide = dynamic_cast<Document *>(book->sceneAt(i)))
                    slide->setPointerPos(Parked);
            }
        }
    }
    if (Document *slide = currentDocument()) {
        slide->setPointerPos(Parked);
        slide->update();
    }
}

// The presenter announces the setting, everyone else obeys it. For a guest, a change in either
// direction stops pointing, while repeating the current value leaves an active pointer alone.
void WhiteBoardWindow::setGuestPointersAllowed(bool allowed)
{
    if (isPresenter()) {
        sendCurrentSlide(-2, -2, allowed);
        setPointerVisible(allowed);
        if (!allowed)
            clearPointers(true);
    } else {
        if (m_ui)
            m_ui->actionPointerButton->setEnabled(allowed);
        if (allowed != isPointerVisible()) {
            setPointerVisible(allowed);
            stopPointing();
            if (!allowed)
                clearPointers(true);
        }
    }
    update();
    RequestQmlViewUpdate();
}

// Unlocking enables the dialog again but does not bring back the mode used before the lock.
void WhiteBoardWindow::setPointersLocked(bool locked)
{
    SharedWhiteBoard::setPointersLocked(locked);
    if (locked) {
        if (m_pointerDialog)
            m_pointerDialog->setPointerMode(1);
        setPointerMode(1);
    }
    if (m_pointerDialog) {
        m_pointerDialog->setWindowTitle(locked ? tr("Pointers Locked") : tr("Pointers Unlocked"));
        m_pointerDialog->setEnabled(!locked);
    }
}

void WhiteBoardWindow::setPointerNamesShown(bool shown)
{
    if (m_pointerDialog)
        m_pointerDialog->setShowPointerNames(shown);
    else
        SharedWhiteBoard::setPointerNamesShown(shown);
}

void WhiteBoardWindow::removeRemotePointer(const QString &pointerIdStr)
{
    const QMap<QString, ItemInfo> table = pointers();
    const auto it = table.constFind(pointerIdStr);
    if (it == table.cend())
        return;
    // The iterator points into the local copy, so the removed record's pointer id can still be
    // read for the message below.
    removePointer(pointerIdStr);
    Document *slide = currentDocument();
    if (slide && isPresenter()) {
        sendPointerMessage(slide->workbookId(), slide->sceneId(), it.value().pointerId(), false,
                           {{QStringLiteral("pointerIdStr"), pointerIdStr}});
        slide->update();
    }
}

// Drops the message silently unless connected, with a presenter present and no pause. The casts
// keep the low 16 or 8 bits of the ids.
void WhiteBoardWindow::sendPointerMessage(int workbookId, int slideId, int id, bool visible, const QVariantMap &map)
{
    WbNetworkImpl *sender = activeNetwork();
    if (!sender || !sender->isConnected() || !isPresenterPresent() || isPresentationPaused())
        return;
    sender->sendPointer(quint16(workbookId), quint16(slideId), quint8(id), visible, map);
}

// Unlike sendPointerMessage() this does not test for a pause: pausePresentation() clears the
// participants' pointers after the pause has been set. The -1 arguments go out as 65535, 65535 and
// 255.
void WhiteBoardWindow::sendClearPointers(bool all)
{
    WbNetworkImpl *sender = activeNetwork();
    if (!sender || !sender->isConnected() || !isPresenter())
        return;
    sender->sendPointer(quint16(-1), quint16(-1), quint8(-1), false, {{QStringLiteral("cp"), all}});
}

void WhiteBoardWindow::sendAllPointers()
{
    WbNetworkImpl *sender = activeNetwork();
    if (!sender || !sender->isConnected() || !isPresenter())
        return;
    const QMap<QString, ItemInfo> table = pointers();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // A working copy, written back with setPointer() once sent, so the stored record remembers
        // which position was last relayed.
        ItemInfo record = it.value();
        sender->sendPointer(quint16(record.workbookId()), quint16(record.slideId()), quint8(record.pointerId()), true,
                            {{QStringLiteral("p"), record.position()},
                             {QStringLiteral("pr"), true},
                             {QStringLiteral("name"), pointerName()},
                             {QStringLiteral("pointerIdStr"), it.key()}});
        record.setLastRelayedPosition(record.position());
        record.setRelayed(true);
        setPointer(it.key(), record);
    }
}

} // namespace KR
