// Every signal of the whole running program reaches a receiver, or is listed with the reason it
// needs none. The real tq4, twice, on a private display against the simulators (a host with an
// account, voice through kamailio, and a guest), each with a tracker preloaded
// (tests/support/signaltracker) that keeps every live QObject and, when asked, lists the signals
// of the program's own classes on every live object with whether each has a receiver, and every
// emission of them with whether it had one. The test asks after each stage a user goes through: signed in (the application object, the session list,
// the docks, the scene and its facades, the window manager, the tray, the phone and the voice
// engine, the sharing and web-service clients, the whiteboard window with its upload object, the
// recorder), the preferences dialog open, the file manager open (each opened by its menu action),
// the recorder dialog open (by the window's recordings button),
// host and guest in a meeting, the host's participant list undocked, a chat line from host to
// guest, the host's board shared with the guest, during and after a recording, the host granted
// the presentation (its share dialog and region editor open), and after the guest left.
// A signal counts two ways, whatever the class's other objects do. Emitted to nobody: the tracker
// sees every emission where it happens (QtCore's signal-spy callbacks), with whether the object
// had a receiver for it at that moment, so no way of emitting escapes it (by name, through a
// member pointer, in a helper that connects only for the emission); it counts when none of the
// emissions on objects of a class reached anyone from the end of start-up on, and each emission to
// nobody during start-up counts unless the start-up list says why nothing is lost. Silent at a stage
// while the program's code emits it: its name follows an emit, or a connect passes another signal
// on to it (scanned from the sources, so the paths the stages do not walk are counted too).
#include "tq4e2e.h"
#include "trackerclient.h"

#include "tests/telephony/sippeers.h"

#include <QtCore/QDirIterator>

#include <algorithm>
#include <QtCore/QSaveFile>

namespace {

// Text of a source without its comments and literals: an "emit" in either is not code.
QString codeOnly(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && (i == 0 || !text.at(i - 1).isLetterOrNumber())) {
            const int open = text.indexOf(QLatin1Char('('), i + 2);
            if (open < 0)
                break;
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int end = text.indexOf(close, open);
            i = end < 0 ? n : end + close.size() - 1;
            out += QLatin1String("\"\"");
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = i + 1;
            while (j < n && text.at(j) != c && text.at(j) != QLatin1Char('\n'))
                j += text.at(j) == QLatin1Char('\\') ? 2 : 1;
            i = j;
            out += QLatin1String("\"\"");
        } else {
            out += c;
        }
    }
    return out;
}

// The index of the bracket that closes the one at open, or -1.
int closing(const QString &code, int open)
{
    int depth = 0;
    for (int i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
            return i;
    }
    return -1;
}

// The arguments of the call whose "(" is at open, split at its own commas.
QStringList arguments(const QString &code, int open)
{
    const int close = closing(code, open);
    QStringList out;
    if (close < 0)
        return out;
    int depth = 0, from = open + 1;
    for (int i = open + 1; i < close; ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            out << code.mid(from, i - from).trimmed();
            from = i + 1;
        }
    }
    out << code.mid(from, close - from).trimmed();
    return out;
}

// The signals the program's code emits (every folder but the tests', the simulators', the
// benchmarks' and the build's): each name with the classes that emit it, by the short class name;
// "*" where the emitting object is another's (emit m_x->Signal()), which any class may be.
// A bare emit belongs to the class of the member function around it (in a source file, the
// qualifier of the definition at namespace level before it; in a header, the class whose body
// holds it); a connect that passes a signal on to &B::y makes B emit y.
using Emitted = QHash<QString, QSet<QString>>;

Emitted emittedSignals(const QString &root)
{
    static const QRegularExpression emitWord(QStringLiteral("\\b(?:emit|Q_EMIT)\\s"));
    static const QRegularExpression connectCall(QStringLiteral("\\bconnect\\s*\\("));
    static const QRegularExpression member(QStringLiteral("&\\s*(?:[\\w:]*::)?(\\w+)::(\\w+)\\s*\\)?$"));
    static const QRegularExpression oldSignal(QStringLiteral("^SIGNAL\\s*\\(\\s*(\\w+)"));
    static const QRegularExpression lastCall(QStringLiteral("(->|\\.)?\\s*(\\w+)\\s*$"));
    static const QRegularExpression definition(QStringLiteral("\\b(\\w+)::~?\\w+\\s*\\("));
    static const QRegularExpression classHead(
        QStringLiteral("\\b(?:class|struct)\\s+(?:[A-Z_]+_EXPORT\\s+)?(\\w+)\\s*(?:final\\s*)?(?::[^;{]*)?\\{"));
    static const QRegularExpression namespaceHead(QStringLiteral("\\bnamespace(?:\\s+[\\w:]+)?\\s*\\{"));
    static const QStringList outside{QStringLiteral("tests"), QStringLiteral("simulators"), QStringLiteral("bench"),
                                     QStringLiteral("scripts"), QStringLiteral("cmake")};
    Emitted emitted;
    for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (outside.contains(folder) || folder.startsWith(QLatin1String("build")) || folder.startsWith(QLatin1Char('.')))
            continue;
        QDirIterator files(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = codeOnly(QString::fromUtf8(file.readAll()));
            // The depth of braces at each place, namespaces not counted.
            QSet<int> namespaceBraces;
            for (auto it = namespaceHead.globalMatch(code); it.hasNext();)
                namespaceBraces.insert(it.next().capturedEnd() - 1);
            QVector<int> depth(code.size() + 1);
            QVector<bool> kinds; // an open brace: true for a namespace's
            int d = 0;
            for (int i = 0; i < code.size(); ++i) {
                depth[i] = d;
                if (code.at(i) == QLatin1Char('{')) {
                    kinds << namespaceBraces.contains(i);
                    d += kinds.last() ? 0 : 1;
                } else if (code.at(i) == QLatin1Char('}') && !kinds.isEmpty()) {
                    d -= kinds.takeLast() ? 0 : 1;
                }
            }
            // Where each member function or class body starts, at namespace level.
            QMap<int, QString> owners;
            for (auto it = definition.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (depth[m.capturedStart()] == 0)
                    owners.insert(m.capturedStart(), m.captured(1));
            }
            for (auto it = classHead.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                if (depth[m.capturedStart()] == 0)
                    owners.insert(m.capturedStart(), m.captured(1));
            }
            const auto ownerAt = [&](int at) {
                auto it = owners.lowerBound(at);
                return it == owners.begin() ? QStringLiteral("*") : std::prev(it).value();
            };
            // emit a->b().Signal(x, f(y)); the statement's last call is the signal.
            for (auto it = emitWord.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const int end = code.indexOf(QLatin1Char(';'), m.capturedEnd());
                const QString statement = code.mid(m.capturedEnd(), end < 0 ? -1 : end - m.capturedEnd()).trimmed();
                // The statement ends with the signal's argument list: cut it off, backwards.
                if (!statement.endsWith(QLatin1Char(')')))
                    continue;
                int level = 0, i = statement.size() - 1;
                for (; i >= 0; --i) {
                    if (statement.at(i) == QLatin1Char(')'))
                        ++level;
                    else if (statement.at(i) == QLatin1Char('(') && --level == 0)
                        break;
                }
                const QRegularExpressionMatch name = lastCall.match(statement.left(qMax(i, 0)));
                if (name.hasMatch())
                    emitted[name.captured(2)].insert(name.captured(1).isEmpty() ? ownerAt(m.capturedStart())
                                                                                : QStringLiteral("*"));
            }
            // connect(a, &A::x, b, &B::y) with y a signal passes x on as y.
            for (auto it = connectCall.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QStringList args = arguments(code, m.capturedEnd() - 1);
                const QString target = args.size() >= 4 ? args.at(3) : args.size() == 3 ? args.at(2) : QString();
                const QRegularExpressionMatch old = oldSignal.match(target);
                if (old.hasMatch()) {
                    emitted[old.captured(1)].insert(QStringLiteral("*"));
                } else if (args.size() >= 4 && !target.startsWith(QLatin1Char('['))) {
                    const QRegularExpressionMatch pmf = member.match(target);
                    if (pmf.hasMatch())
                        emitted[pmf.captured(2)].insert(pmf.captured(1));
                }
            }
        }
    }
    return emitted;
}

// Whether the program emits the signal "Class::name" on an object of these classes (its own
// first, then its bases, with their namespaces).
bool emitsOn(const Emitted &emitted, const QString &signal, const QStringList &classes)
{
    // The name before the argument list (whose types may hold a "::" of their own).
    const auto found = emitted.constFind(signal.section(QLatin1Char('('), 0, 0).section(QStringLiteral("::"), -1));
    if (found == emitted.constEnd())
        return false;
    if (found->contains(QStringLiteral("*")))
        return true;
    for (const QString &c : classes)
        if (found->contains(c.section(QStringLiteral("::"), -1)))
            return true;
    return false;
}

// Signals the program emits that no live object receives, each with its reason: nothing listens
// (what the signal tells has no listener); no receiver is named for it; or it reaches its
// receiver another way (named). "Class::signal(types)" as Qt names the declaring class and the
// signal (each overload and each default argument's form is a signal of its own), for every object
// of that class; "...@Class#objectName" for that object alone.
const QMap<QString, QString> &receiverless()
{
    static const QMap<QString, QString> list{
        {QStringLiteral("CorvaViewClient::SignalIncoming(QString,QString)"),
         QStringLiteral("nothing listens: the window's SlotCVIncoming takes no action")},
        {QStringLiteral("CorvaViewClient::SignalRateControl(kruint32)"),
         QStringLiteral("nothing listens: the window's SlotCVRateControl takes no action")},
        {QStringLiteral("CorvaViewPresentation::SignalROIChanged(int,int,int,int)"),
         QStringLiteral("no receiver named: the region reaches the shared screen through the viewer's SignalRemoteResize")},
        {QStringLiteral("HandRaiseDockWidget::SignalParticipantAdded(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::handQueued reaches KrHandRaiseList::SlotHandRaiseItemAdded")},
        {QStringLiteral("HandRaiseDockWidget::SignalParticipantRemoved(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::handDequeued reaches KrHandRaiseList::SlotHandRaiseItemRemoved")},
        {QStringLiteral("KR::ColorPicker::primaryColorChanged(QColor)"),
         QStringLiteral("no receiver named: the only emission is the picker's constructor setting its first colour (black), before the whiteboard window connects the picker to its tool state (WbColorPickerLink::connectPicker); a colour the user picks later reaches WbToolState::setCurrentPrimaryColor")},
        {QStringLiteral("KR::ScreenRegionWidget::SignalSiblingSelectedIndexChanged()"),
         QStringLiteral("no receiver named: only the editors of further screens pass their selection on to the first screen's (SlotSiblingSelectedIndexChanged); the first screen's own editor has no one to tell")},
        {QStringLiteral("KR::KrNotifications::participantLoweredHand()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrNotifications::participantRaisedHand()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrNotifications::textChatReceived()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrNotifications::textChatReceivedWhileNotVisible()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrParticipantList::localParticipantRoleChanged()"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("KR::KrRecordedVideoList::listLoaded()"),
         QStringLiteral("nothing listens: no element of the loaded scene shows this model")},
        {QStringLiteral("KR::KrRecordedVideoList::selectionCleared()"),
         QStringLiteral("nothing listens: no element of the loaded scene shows this model")},
        {QStringLiteral("KR::KrScene::SignalAudioTunerOpened()"),
         QStringLiteral("no receiver named: only the audio slider items (KrAudioInputSlider, KrAudioOutputSlider) listen, and the loaded scene places none")},
        {QStringLiteral("KR::KrScene::SignalIsMinimized(bool)"),
         QStringLiteral("no receiver named: only KrFloatingToolTip listens, and the loaded scene places none")},
        {QStringLiteral("KR::KrSessionOptions::remoteControlAccepted()"),
         QStringLiteral("no receiver named: the main scene has no handler for it")},
        {QStringLiteral("KR::KrSessionOptions::remoteControlRejected()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrSessionOptions::showFloaterBox(int)"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KR::KrViewer::SignalPlayOnJump()"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("KR::UndoGroup::cleanChanged(bool)"),
         QStringLiteral("reaches its receiver another way: the window's undo and redo actions follow the active QUndoStack's own signals")},
        {QStringLiteral("KR::UndoGroup::redoTextChanged(QString)"),
         QStringLiteral("reaches its receiver another way: the redo action follows the active QUndoStack's redoTextChanged")},
        {QStringLiteral("KR::UndoGroup::undoTextChanged(QString)"),
         QStringLiteral("reaches its receiver another way: the undo action follows the active QUndoStack's undoTextChanged")},
        {QStringLiteral("KR::UndoStack::SignalAddedCommandToStack(int)"),
         QStringLiteral("reaches its receiver another way: the history view's model (HiddenUndoItemsListModel) connects it to its slotRowInserted while the view shows this stack, and rebuilds its rows from the stack when it starts showing it")},
        {QStringLiteral("KR::UndoView::currentUndoItemChanged(int,int)"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("KR::UndoView::selectionHasChanged(int)"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("KR::WhiteBoardWindow::SignalDebugLogMessage(QString)"),
         QStringLiteral("reaches its receiver another way: SlotEmitDebugLogMessage writes the line to the log itself (LogWindow::SlotLogDebug's work)")},
        {QStringLiteral("KR::WhiteBoardWindow::SignalLogMessage(QString)"),
         QStringLiteral("reaches its receiver another way: SlotEmitDebugLogMessage writes the line to the log itself (LogWindow::SlotLogMin's work)")},
        {QStringLiteral("KrChatComboBox::currentIndexChanged()"),
         QStringLiteral("no receiver named: no part connects it (the chat dock follows its own recipient box)")},
        {QStringLiteral("KrDockWidget::SignalHelpPanel(EHelpPanel)@ChatDockWidget#dockChat"),
         QStringLiteral("no receiver named: only the sessions, videos and recordings docks' hints are answered; this dock shows none")},
        {QStringLiteral("KrDockWidget::SignalHelpPanel(EHelpPanel)@HandRaiseDockWidget#dockHandRaise"),
         QStringLiteral("no receiver named: only the sessions, videos and recordings docks' hints are answered; this dock shows none")},
        {QStringLiteral("KrDockWidget::SignalHelpPanel(EHelpPanel)@ParticipantListDockWidget#dockParticipants"),
         QStringLiteral("no receiver named: only the sessions, videos and recordings docks' hints are answered; this dock shows none")},
        {QStringLiteral("KrDockWidget::SignalHelpPanel(EHelpPanel)@PhoneDockWidget#dockPhone"),
         QStringLiteral("no receiver named: only the sessions, videos and recordings docks' hints are answered; this dock shows none")},
        {QStringLiteral("KrLineEdit::SignalDoubleClick()"),
         QStringLiteral("no receiver named: no field's owner answers a double click")},
        {QStringLiteral("KrLineEdit::SignalDownArrow()@KrLineEdit#editNumber"),
         QStringLiteral("no receiver named: the phone dock's number field has no list to open (the guest, transfer and recorder dialogs connect theirs)")},
        {QStringLiteral("KrLineEdit::SignalFilterAutoCompletion()@KrLineEdit#editNumber"),
         QStringLiteral("no receiver named: the phone dock's number field completes nothing (the guest, transfer and recorder dialogs connect theirs)")},
        {QStringLiteral("KrPushButton::SignalMenuSelected(QPushButton*,QPoint)"),
         QStringLiteral("no receiver named: only buttons with a pop-up menu (mute, disconnect-all) connect it")},
        {QStringLiteral("KrPushButton::SignalTriggered(bool)"),
         QStringLiteral("no receiver named: the buttons' owners use clicked()")},
        {QStringLiteral("KrParticipantListWidget::participantCountChanged()"),
         QStringLiteral("nothing listens: the undocked participant list's window shows no count (the docked list's count reaches the sidebar's header)")},
        {QStringLiteral("KrProxyItem::frozenChanged()"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("KrSharedScreen::gotTile()"),
         QStringLiteral("nothing listens: the presentation area's handler does nothing")},
        {QStringLiteral("KrTextEdit::SignalDoubleClick()"),
         QStringLiteral("no receiver named: the chat input's owner answers Enter only")},
        {QStringLiteral("KrWidgetHost::statusChanged(QQuickWidget::Status)@KrDeclarativeView"),
         QStringLiteral("no receiver named: the undocked panels' windows (the main view's reaches MainScene::onStatusChanged)")},
        {QStringLiteral("KrWidgetHost::SignalResized()@KrDeclarativeView"),
         QStringLiteral("no receiver named: the undocked panels' windows (the main view's reaches KrWindowManager::SlotEmitResizeEvent)")},
        {QStringLiteral("KrWindowManager::annotationToolBarIsVisibleChanged()"),
         QStringLiteral("no receiver named: no element of the loaded scene reads the property")},
        {QStringLiteral("KrWindowManager::heightChanged()"),
         QStringLiteral("no receiver named: the scene follows sizeChanged")},
        {QStringLiteral("KrWindowManager::widthChanged()"),
         QStringLiteral("no receiver named: the scene follows sizeChanged")},
        {QStringLiteral("KrWindowManager::isSpeakerPhoneConfiguredAndVoipEnabledChanged()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KrWindowManager::preferencesDialogVisibleChanged()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KrWindowManager::speakerPhoneIconChanged()"),
         QStringLiteral("nothing listens: the main scene's handler does nothing")},
        {QStringLiteral("KrWindowManager::miniToolBarClosed()"),
         QStringLiteral("no receiver named: the scene follows windowModeChanged, emitted just before")},
        {QStringLiteral("MainScene::loadFailed()"),
         QStringLiteral("no receiver named: a scene that fails to load reports \"Error loading QML\"; nothing else changes")},
        {QStringLiteral("MainScene::onlineModeRequested()"),
         QStringLiteral("no receiver named: closing the login window emits it")},
        {QStringLiteral("MeetingSession::localCallGuidChanged(QString)"),
         QStringLiteral("nothing listens: the rights, moderation and whiteboard parts read the local call id from the session when they act")},
        {QStringLiteral("MeetingSession::grantedPresenterCallGuidChanged(QString)"),
         QStringLiteral("nothing listens: the scene's sharing link, the participant dock and the chat commands ask the session for the presenter's call when they send to it or check a sender; the scene hears of the grant itself (SceneSharingLink::SignalPresentationGranted)")},
        {QStringLiteral("MeetingSession::localPresenterChanged(bool)"),
         QStringLiteral("nothing listens: the scene's session options and the chat commands ask the session whether the local user presents when they act; the scene hears of the grant itself (SceneSharingLink::SignalPresentationGranted)")},
        {QStringLiteral("MeetingSession::micMutedChanged(bool)"),
         QStringLiteral("nothing listens: the scene, the window's mute menu and the rights part ask the phone whether the microphone is muted; the phone's own report (tqphone::SignalVoipMicMuteChanged) reaches the window")},
        {QStringLiteral("MeetingRoster::chatRulesChanged(bool,bool)"),
         QStringLiteral("reaches its receiver another way: ChatDockWidget::setChatRules writes the rules and applies them to the chat panel")},
        {QStringLiteral("ParticipantListDockWidget::SignalInit(ParticipantListDockWidget*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::initialized reaches ChatDockWidget::SlotInit")},
        {QStringLiteral("ParticipantListDockWidget::SignalLocalParticipantEnter(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::localParticipantEntered reaches the window's moderators action")},
        {QStringLiteral("ParticipantListDockWidget::SignalParticipantEnter(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::participantEntered reaches ChatDockWidget::SlotParticipantEnter")},
        {QStringLiteral("ParticipantListDockWidget::SignalParticipantLeave(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::participantLeaving reaches ChatDockWidget::SlotParticipantLeave")},
        {QStringLiteral("ParticipantListDockWidget::SignalParticipantUpdate(CParticipant*)"),
         QStringLiteral("reaches its receiver another way: MeetingRoster::participantUpdated reaches ChatDockWidget::SlotParticipantUpdate")},
        {QStringLiteral("ParticipantListDockWidget::SignalUpdateActionsWidget()"),
         QStringLiteral("no receiver named: only the form with the flag is emitted, and it reaches tq4::SlotUpdateActionsWidget")},
        {QStringLiteral("RecordedTableView::SignalJoinSession(int)"),
         QStringLiteral("nothing listens: no part connects the row activation's signal")},
        {QStringLiteral("SessionTableView::SignalJoinSession(int)"),
         QStringLiteral("nothing listens: no part connects the row activation's signal")},
        {QStringLiteral("RecordedTableView::SignalClearSessions()"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("RecordedTableView::SignalListLoaded()"),
         QStringLiteral("reaches its receiver another way: the recorder dialog tells the load itself once its table is filled (DialogRecord's SignalListLoaded), which reaches the recordings list model's SlotListLoaded; the docks' tables are lists only")},
        {QStringLiteral("RecordedTableView::SignalSessionAdded(const CRecordedSession*)"),
         QStringLiteral("reaches its receiver another way: the recorder's own table passes it on as DialogRecord::SignalSessionAdded; the docks' tables are lists only")},
        {QStringLiteral("RecordedTableView::SignalSessionRemoved(QString)"),
         QStringLiteral("reaches its receiver another way: the recorder's own table passes it on as DialogRecord::SignalSessionRemoved; the docks' tables are lists only")},
        {QStringLiteral("RecordedTableView::SignalSessionUpdated(const CRecordedSession*)"),
         QStringLiteral("reaches its receiver another way: the recorder's own table passes it on as DialogRecord::SignalSessionUpdated; the docks' tables are lists only")},
        {QStringLiteral("RightsController::SignalWhiteboardCallState(bool,bool,bool,bool)"),
         QStringLiteral("reaches its receiver another way: WhiteboardRelay::SlotWhiteboardRightChanged sends the call state")},
        {QStringLiteral("RightsController::SignalWhiteboardRequestPresenterResponse(bool)"),
         QStringLiteral("reaches its receiver another way: WhiteboardRelay::SlotWhiteboardRightChanged answers the own request")},
        {QStringLiteral("RightsController::SignalWhiteboardSharing(QString,QString,bool)"),
         QStringLiteral("reaches its receiver another way: the relay and the scene's whiteboard link keep the presenter and the kept slide")},
        {QStringLiteral("Setup::SignalEnableVoipChanged()"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("Setup::SignalNewProxy()"),
         QStringLiteral("nothing listens: its receiver, KrConnection::SlotNewProxy, does nothing")},
        {QStringLiteral("WebViewBridgeObject::SignalRefresh()"),
         QStringLiteral("nothing listens: nothing in the program listens to a page's refresh")},
        {QStringLiteral("Xps::SignalXpsZap(bool,QString)"),
         QStringLiteral("no receiver named: no part connects it")},
        {QStringLiteral("tqApp::SignalTq4Initialized()"),
         QStringLiteral("no receiver named: emitted once the main window is registered")},
        {QStringLiteral("tqphone::SignalVoipSpeakerMuteChanged(bool)"),
         QStringLiteral("no receiver named: the window follows the microphone's mute and the speaker's gain only")},
        {QStringLiteral("tqphone::SignalVoipTransfer(int,QString)"),
         QStringLiteral("reaches its receiver another way: tqphone::transferCall calls the engine's SlotVoipTransfer itself, to read its result")},
        {QStringLiteral("voip::SignalVoipRingerGainChanged(int)"),
         QStringLiteral("no receiver named: the ringer's gain is set, never shown")},
    };
    return list;
}

// Signals the program emits to nobody while it starts (before the event loop's first turn), each
// with why nothing is lost: written as in receiverless(), whose entries count here too.
const QMap<QString, QString> &startUpReceiverless()
{
    static const QMap<QString, QString> list{
        {QStringLiteral("CorvaViewClient::SignalViewerInit(QWidget*)"),
         QStringLiteral("the viewer is made with the sharing client, before the window attaches it: the scene's shared screen and the widget registry take the client's viewer when they connect (HubWiring::sceneViewer, sceneRequests)")},
        {QStringLiteral("DialController::SignalCVHangUp()"),
         QStringLiteral("the audio tuning wizard ends its tests as it is made (DialogVoipTuner::on_btnCancel_clicked, then DialController::HangUp): no call runs yet, and the presentation it would end is connected with the sharing client after the start")},
        {QStringLiteral("tqphone::SignalVoipHangUp(int)"),
         QStringLiteral("the audio tuning wizard ends its tests as it is made (through DialController::HangUp): no call runs yet, and the voice engine, which connects it, is made after the login window's first paint")},
        {QStringLiteral("DialController::SignalQmlViewUpdate()"),
         QStringLiteral("the scene is not loaded yet: it shows the view as it is when it loads, and connects the updates then")},
        {QStringLiteral("tq4::SignalQmlViewUpdate()"),
         QStringLiteral("the scene is not loaded yet: it shows the view as it is when it loads, and connects the updates then")},
        {QStringLiteral("KR::KrRecorderLink::SignalIsPlayingRecordingChanged(bool)"),
         QStringLiteral("the recorder's constructor announces that it is not playing, before the scene is loaded; the scene's recording facade starts from the same state")},
        {QStringLiteral("KR::KrRecorderLink::SignalRecordStartConfirmedChanged()"),
         QStringLiteral("the recorder's constructor announces that it is not recording, before the scene is loaded; the session facade reads the recorder's state when the scene asks")},
        {QStringLiteral("KR::KrSessionOptions::myVoipMuteChanged()"),
         QStringLiteral("emitted by the facade's constructor: the scene reads the property when it binds it")},
        {QStringLiteral("KR::KrViewer::SignalRepaintQml()"),
         QStringLiteral("the viewer lays itself out before any listener joins; the scene's shared screen joins as the viewer is embedded and repaints it then (KrSharedScreen::widgetEmbedded)")},
        {QStringLiteral("ParticipantListDockWidget::SignalListCleared()"),
         QStringLiteral("the participant list takes its roster as the docks are wired (a reset of its model); only a shared whiteboard listens, and none is shared at start")},
        {QStringLiteral("Skin::SignalNewSkin()"),
         QStringLiteral("the skin is applied before the window exists; the window applies it as it connects (HubWiring::diagnostics), and a later change reaches DiagnosticsController::SlotNewSkin")},
    };
    return list;
}

// Objects none of whose signals has a receiver, by class and object name, with the reason.
const QMap<QString, QString> &unheardObjects()
{
    static const QMap<QString, QString> list{};
    return list;
}

// The tracker in one client: requests written into its folder, answers read back.
class Tracker : public TrackerClient
{
public:
    // Takes a snapshot: every own signal of every live object, and whether it has a receiver.
    bool snapshot(const QString &stage)
    {
        const QString answer = ask({QStringLiteral("snapshot")});
        if (!answer.startsWith(QLatin1String("ok\n")))
            return false;
        QMap<QString, QPair<int, int>> counts;
        for (const QString &line : answer.mid(3).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() != 5)
                return false;
            seen.insert(fields.at(0));
            classes[fields.at(1)] = fields.at(4).split(QLatin1Char(' '));
            // The stage, with how many of the live objects of that class hear nobody.
            const QString key = fields.at(0) + QLatin1Char('\t') + fields.at(1);
            QPair<int, int> &count = counts[key];
            ++count.second;
            if (fields.at(2) == QLatin1String("0"))
                ++count.first;
        }
        for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
            if (it.value().first == 0)
                continue;
            const QString signal = it.key().section(QLatin1Char('\t'), 0, 0);
            silent[signal][it.key().section(QLatin1Char('\t'), 1)]
                << QStringLiteral("%1: %2 of %3").arg(stage).arg(it.value().first).arg(it.value().second);
        }
        return true;
    }

    // Every emission of the program's own signals since start-up: signal, then the class of the
    // object that emitted it, then how often it had a receiver and how often none.
    bool takeEmissions()
    {
        const QString answer = ask({QStringLiteral("emitted")});
        if (!answer.startsWith(QLatin1String("ok\n")))
            return false;
        for (const QString &line : answer.mid(3).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() != 6)
                return false;
            seen.insert(fields.at(0));
            classes[fields.at(1)] = fields.at(4).split(QLatin1Char(' '));
            if (fields.at(5) != QLatin1String("0"))
                unheardAtStart[fields.at(0)][fields.at(1)] += fields.at(5).toULongLong();
            QPair<quint64, quint64> &count = emissions[fields.at(0)][fields.at(1)];
            count.first += fields.at(2).toULongLong();
            count.second += fields.at(3).toULongLong();
        }
        return true;
    }

    // Every signal seen on a live object; those without a receiver on some object, with where.
    QSet<QString> seen;
    // Each live object's class, with its bases.
    QHash<QString, QStringList> classes;
    // Signal, then the class of the object it had no receiver on, then the stages where.
    QMap<QString, QMap<QString, QStringList>> silent;
    // Signal, then the class of the object that emitted it, then how often heard and unheard.
    QMap<QString, QMap<QString, QPair<quint64, quint64>>> emissions;
    // The same for the emissions to nobody before the event loop's first turn.
    QMap<QString, QMap<QString, quint64>> unheardAtStart;
};

} // namespace

class TestProgramSignalsEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    PulseServer m_pulse;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        QString missing;
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        QVERIFY(m_pulse.start());
    }
    void cleanupTestCase() { m_windowManager.reset(); }

    // The scan finds what the program's code emits, and only that.
    void emittedSignalsAreFoundInTheSources()
    {
        const Emitted emitted = emittedSignals(qEnvironmentVariable("KR_SOURCE_DIR"));
        const QStringList none;
        // A bare emit in a member function, one in a lambda in a member function, one in a
        // class body, a signal passed on by a connect, and one through another object.
        QVERIFY(emitsOn(emitted, QStringLiteral("tqApp::SignalTq4Initialized()"), {QStringLiteral("tqApp")}));
        QVERIFY(emitsOn(emitted, QStringLiteral("ChatCommandWindowHost::SignalReDial()"), {QStringLiteral("ChatCommandWindowHost")}));
        QVERIFY(emitsOn(emitted, QStringLiteral("KR::KrNotifications::textChatReceived()"), {QStringLiteral("KR::KrNotifications")}));
        QVERIFY(emitsOn(emitted, QStringLiteral("KR::KrScene::SignalAudioTunerOpened()"), {QStringLiteral("KR::KrScene")}));
        QVERIFY(emitsOn(emitted, QStringLiteral("UndoStack::cleanChanged(bool)"), none));
        // A signal whose argument's type is a nested one.
        QVERIFY(emitsOn(emitted, QStringLiteral("KrWidgetHost::statusChanged(KrWidgetHost::Status)"), {QStringLiteral("KrWidgetHost")}));
        // A signal of the same name that another class emits is not this one's.
        QVERIFY(!emitsOn(emitted, QStringLiteral("KR::WhiteBoardWindow::SignalReDial()"), {QStringLiteral("KR::WhiteBoardWindow")}));
        QVERIFY(!emitted.contains(QStringLiteral("connect")));
        QVERIFY(!emitted.contains(QStringLiteral("QStringLiteral")));
    }

    void everyLiveSignalHasAReceiver()
    {
        Kamailio voiceServer;
        QVERIFY(voiceServer.start({}));
        const QString voiceServerAddress = QStringLiteral("127.0.0.1:%1").arg(voiceServer.port());

        E2eMeeting m;
        Tracker hostTracker, guestTracker;
        QVERIFY(hostTracker.isValid() && guestTracker.isValid());
        const auto report = [&] {
            m.report();
            // Whether anyone sent the programs a SIGTERM (and who), as their trackers saw it.
            for (const Tracker *t : {&hostTracker, &guestTracker}) {
                QFile seen(t->path() + QStringLiteral("/sigterm"));
                if (seen.open(QIODevice::ReadOnly))
                    std::fprintf(stderr, "--- %s\n", seen.readAll().constData());
            }
        };
        // The host's account has the whiteboard and a skin of its own (the skin changes as it signs
        // in); the meeting makes its participants moderators.
        m.accountFields = QStringLiteral("<wb>1</wb><skin>pella</skin>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.startServers());
        for (auto [client, tracker] : {std::make_pair(&m.host, &hostTracker), std::make_pair(&m.guest, &guestTracker)}) {
            tracker->attachTo(*client, QStringLiteral(KR_SIGNAL_TRACKER));
            E2E_VERIFY(client->setSetting(QStringLiteral("pref_enablePhone"), true));
            E2E_VERIFY(client->setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), voiceServerAddress));
            E2E_VERIFY(client->setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1")));
            E2E_VERIFY(client->setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort()));
        }
        Client &host = m.host;

        E2E_VERIFY(m.hostSignsIn());
        // The whiteboard window and its upload object are made after the login window's first
        // paint; the voice engine once the phone is on.
        E2E_VERIFY(waitUntil([&] { return hostTracker.exists(QStringLiteral("KR::WbImageUpload"))
                                          && host.logged(QStringLiteral("VoIP: Setting server to")); },
                             20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("signed in")));

        // The preferences dialog, open (modal: the tracker answers from inside it).
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("QAction#actionPreferences"), QStringLiteral("trigger")));
        E2E_VERIFY(waitUntil([&] { return hostTracker.visible(QStringLiteral("Setup")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("preferences")));
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("Setup"), QStringLiteral("reject")));
        E2E_VERIFY(waitUntil([&] { return !hostTracker.visible(QStringLiteral("Setup")); }, 20000));

        // The file manager, open.
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("QAction#actionFiles"), QStringLiteral("trigger")));
        E2E_VERIFY(waitUntil([&] { return hostTracker.visible(QStringLiteral("DialogFiles")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("file manager")));
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("DialogFiles"), QStringLiteral("reject")));

        // The recorder dialog, as the window's recordings button opens it outside a meeting.
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("tq4"), QStringLiteral("SlotActionRecordings")));
        E2E_VERIFY(waitUntil([&] { return hostTracker.exists(QStringLiteral("RecorderForm")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("recorder dialog")));
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("RecorderForm"), QStringLiteral("close")));

        // In the meeting, both of them, and a chat line from the host reaches the guest.
        E2E_VERIFY(m.hostJoins() && m.guestJoins() && m.bothListBoth());
        E2E_VERIFY(guestTracker.snapshot(QStringLiteral("guest in the meeting")));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("in the meeting")));

        // The host undocks its participant list (the window manager's undock, as the list's own
        // button asks for it): a list of its own in a window of its own, which follows the guest's
        // leaving below.
        const int lists = hostTracker.count(QStringLiteral("KrParticipantListWidget"));
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("KrWindowManager"), QStringLiteral("undockParticipantPanel")));
        E2E_VERIFY(waitUntil([&] { return hostTracker.count(QStringLiteral("KrParticipantListWidget")) > lists; }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("participant list undocked")));

        // A chat line from the host reaches the guest, typed into the chat's input and sent.
        E2E_VERIFY(hostTracker.ask({QStringLiteral("set KrTextEdit#editChatInput plainText Hello from Ann")}).trimmed()
                   == QLatin1String("ok"));
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("ChatDockWidget"), QStringLiteral("SlotEnterPressed")));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Chat: public line received from '%1'").arg(kHostName)); },
                             20000));
        E2E_VERIFY(guestTracker.snapshot(QStringLiteral("guest after a chat line")));

        // The host shares the board (the scene's button), the data server grants it, and the
        // guest's client opens the shared slide.
        E2E_VERIFY(hostTracker.invoke(QStringLiteral("KR::KrSessionOptions"), QStringLiteral("startWbSharing")));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Whiteboard Request Presenter: 1")); }, 20000));
        const QString connection = setUpsOf(m.data, kHostName).value(0);
        QString callId;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                    callId = line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
            return !callId.isEmpty();
        }, 20000));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("WB: Shared Slide ")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("board shared")));
        E2E_VERIFY(guestTracker.snapshot(QStringLiteral("guest with the shared board")));

        // A recording runs, and stops.
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-ENTER 4 Recorder")));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("[Recording In Progress]")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("recording")));
        E2E_VERIFY(m.data.command(QStringLiteral("RECORDER-LEAVE")));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("[Recording Stopped]")); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("after the recording")));
        E2E_VERIFY(guestTracker.snapshot(QStringLiteral("guest after the recording")));

        // The data server grants the host the presentation; both clients hear who presents.
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(callId)));
        const auto heardOfThePresenter = [](Tracker &t) {
            return t.ask({QStringLiteral("emitted")}).contains(QLatin1String("MeetingSession::grantedPresenterCallGuidChanged"));
        };
        E2E_VERIFY(waitUntil([&] { return heardOfThePresenter(hostTracker) && heardOfThePresenter(guestTracker); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("presenting")));
        E2E_VERIFY(guestTracker.snapshot(QStringLiteral("guest with a presenter")));

        // The guest leaves (what it emitted until then counts).
        E2E_VERIFY(guestTracker.takeEmissions());
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(waitUntil([&] { return host.removed(m.guestId); }, 20000));
        E2E_VERIFY(hostTracker.snapshot(QStringLiteral("after the guest left")));

        E2E_VERIFY(hostTracker.takeEmissions());
        E2E_VERIFY(host.terminate());

        // Every emitted signal without a receiver on some live object is listed, and every entry
        // of the list is still true.
        const Emitted emitted = emittedSignals(qEnvironmentVariable("KR_SOURCE_DIR"));
        using ByObject = QMap<QString, QMap<QString, QStringList>>;
        const auto merged = [](const ByObject &a, const ByObject &b) {
            ByObject out = a;
            for (auto it = b.constBegin(); it != b.constEnd(); ++it)
                for (auto on = it.value().constBegin(); on != it.value().constEnd(); ++on)
                    out[it.key()][on.key()] += on.value();
            return out;
        };
        const ByObject silent = merged(hostTracker.silent, guestTracker.silent);
        // Emitted to nobody: on an object of that class no emission reached a receiver (the two
        // programs together); one that reached a receiver at other times has one. Emitted to
        // nobody while start-up builds and wires the parts counts on its own: what it tells is lost
        // unless its receivers take the state when they connect, which the start-up list names.
        QMap<QString, QMap<QString, QPair<quint64, quint64>>> emissions = hostTracker.emissions;
        for (auto it = guestTracker.emissions.constBegin(); it != guestTracker.emissions.constEnd(); ++it)
            for (auto on = it.value().constBegin(); on != it.value().constEnd(); ++on) {
                emissions[it.key()][on.key()].first += on.value().first;
                emissions[it.key()][on.key()].second += on.value().second;
            }
        ByObject unheard;
        for (auto it = emissions.constBegin(); it != emissions.constEnd(); ++it)
            for (auto on = it.value().constBegin(); on != it.value().constEnd(); ++on)
                if (on.value().first == 0 && on.value().second > 0)
                    unheard[it.key()][on.key()] << QStringLiteral("emitted to nobody %1 times").arg(on.value().second);
        ByObject unheardAtStart;
        for (const Tracker *t : {&hostTracker, &guestTracker})
            for (auto it = t->unheardAtStart.constBegin(); it != t->unheardAtStart.constEnd(); ++it)
                for (auto on = it.value().constBegin(); on != it.value().constEnd(); ++on)
                    unheardAtStart[it.key()][on.key()]
                        << QStringLiteral("emitted to nobody %1 times at start-up").arg(on.value());
        QHash<QString, QStringList> classes = hostTracker.classes;
        classes.insert(guestTracker.classes);
        // What counts: emitted to nobody, or silent at a stage while the sources emit it.
        ByObject counted;
        for (auto it = silent.constBegin(); it != silent.constEnd(); ++it)
            for (auto w = it.value().constBegin(); w != it.value().constEnd(); ++w)
                if (!unheardObjects().contains(w.key()) && emitsOn(emitted, it.key(), classes.value(w.key())))
                    counted[it.key()][w.key()] += w.value();
        for (auto it = unheard.constBegin(); it != unheard.constEnd(); ++it)
            for (auto w = it.value().constBegin(); w != it.value().constEnd(); ++w)
                if (!unheardObjects().contains(w.key()))
                    counted[it.key()][w.key()] += w.value();
        QStringList unlisted, stale;
        const auto listed = [](const QMap<QString, QString> &list, const QString &signal, const QString &object) {
            return list.contains(signal) || list.contains(signal + QLatin1Char('@') + object);
        };
        for (auto it = unheardAtStart.constBegin(); it != unheardAtStart.constEnd(); ++it)
            for (auto w = it.value().constBegin(); w != it.value().constEnd(); ++w)
                if (!unheardObjects().contains(w.key()) && !listed(startUpReceiverless(), it.key(), w.key())
                    && !listed(receiverless(), it.key(), w.key()))
                    unlisted << it.key() + QStringLiteral("  on ") + w.key() + QStringLiteral(" (") + w.value().join(QStringLiteral(", "))
                            + QLatin1Char(')');
        for (auto it = startUpReceiverless().constBegin(); it != startUpReceiverless().constEnd(); ++it) {
            const QString signal = it.key().section(QLatin1Char('@'), 0, 0);
            const QString object = it.key().section(QLatin1Char('@'), 1);
            const auto found = unheardAtStart.constFind(signal);
            if (found == unheardAtStart.constEnd() || (!object.isEmpty() && !found->contains(object)))
                stale << it.key() + QStringLiteral(" (not emitted to nobody at start-up): ") + it.value();
        }
        int count = 0;
        for (auto it = counted.constBegin(); it != counted.constEnd(); ++it) {
            QStringList on, unlistedOn;
            for (auto w = it.value().constBegin(); w != it.value().constEnd(); ++w) {
                const QString where = QStringLiteral("%1 (%2)").arg(w.key(), w.value().join(QStringLiteral(", ")));
                on << where;
                if (!receiverless().contains(it.key()) && !receiverless().contains(it.key() + QLatin1Char('@') + w.key()))
                    unlistedOn << where;
            }
            if (on.isEmpty())
                continue;
            ++count;
            if (!unlistedOn.isEmpty())
                unlisted << it.key() + QStringLiteral("  on ") + unlistedOn.join(QStringLiteral(", "));
        }
        QSet<QString> silentNow;
        for (const ByObject *byObject : std::initializer_list<const ByObject *>{&silent, &unheard, &unheardAtStart})
            for (auto it = byObject->constBegin(); it != byObject->constEnd(); ++it)
                for (auto w = it.value().constBegin(); w != it.value().constEnd(); ++w)
                    if (!unheardObjects().contains(w.key()))
                        silentNow << it.key() << it.key() + QLatin1Char('@') + w.key();
        for (auto it = receiverless().constBegin(); it != receiverless().constEnd(); ++it)
            if (!silentNow.contains(it.key()))
                stale << it.key() + QStringLiteral(": ") + it.value();
        for (auto it = unheardObjects().constBegin(); it != unheardObjects().constEnd(); ++it)
            if (!classes.contains(it.key()))
                stale << it.key() + QStringLiteral(" (no such object was live): ") + it.value();
        std::fprintf(stderr, "%d emitted signals without a receiver, %d listed; %d own signals seen\n", count,
                     receiverless().size(), int((hostTracker.seen + guestTracker.seen).size()));
        // QtTest cuts a long message short: the lists go out whole first.
        if (!unlisted.isEmpty())
            std::fprintf(stderr, "signals without a receiver, not listed:\n  %s\n", qPrintable(unlisted.join(QStringLiteral("\n  "))));
        if (!stale.isEmpty())
            std::fprintf(stderr, "listed, but every live object's signal has a receiver (or none was live):\n  %s\n",
                         qPrintable(stale.join(QStringLiteral("\n  "))));
        QVERIFY2(unlisted.isEmpty(), "signals without a receiver (above)");
        QVERIFY2(stale.isEmpty(), "list entries no longer true (above)");
    }
};

// A display of the test's own, larger than the client's smallest main window.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestProgramSignalsEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestProgramSignalsEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programsignalsendtoend.moc"
