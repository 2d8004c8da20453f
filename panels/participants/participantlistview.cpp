/*
 * Turns mouse presses on a participant table into a quick mute toggle or a menu of actions on the
 * pressed row. A press is remembered and timed; its release or the timeout leads to SlotShowMenu,
 * which asks the list for the row's participant and runs quickAction or builds the menu. Each
 * entry carries its code as action data, and act() turns the chosen code into a sort or into calls
 * on the host. What is offered and enabled follows from the participant's attributes and a
 * SessionView of the local user's rights. Without a host, only the sort entries have an effect.
 */
#include "panels/participants/participantlistview.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

#include "app/core/kr.h"
#include "meeting/cparticipant.h"
#include "panels/participants/iparticipantlist.h"
#include "panels/participants/iparticipantmenuhost.h"

namespace {

// One runner shared by all views, created on first use. While it is empty, SlotShowMenu runs the
// menu itself with exec().
ParticipantListView::MenuRunner &menuRunner()
{
    static ParticipantListView::MenuRunner runner;
    return runner;
}

QIcon icon(const char *name) { return QIcon(QStringLiteral(":/Images/Resources/") + QLatin1String(name)); }

// The remote-support media right, "SUPT" in memory order.
constexpr quint32 kMediaSupport = 0x54505553;

} // namespace

// What the menu needs to know of the local user and the meeting.
struct ParticipantListView::SessionView
{
    // The defaults grant nothing, which is what sessionView() returns when there is no host.
    bool moderator = false;
    bool host = false;
    bool presenter = false;
    bool granted = false;
    bool modLim = false;
    bool cid = false;
    bool canSupAsk = false;
    bool canSupOffer = false;
    bool canRC = false;
    bool canMakePresenter = false;
    int userType = 0;
    // modLim is left out on purpose of the callers: quickAction and buildMenu test it separately
    // where it counts as well.
    bool manager() const { return moderator || presenter || host; }
};

ParticipantListView::ParticipantListView(QWidget *parent)
    : QTableView(parent)
{
    // A release stops the timer, so it fires only for a button held down as long as the
    // double-click interval.
    m_clickTimer.setSingleShot(true);
    m_clickTimer.setInterval(QApplication::doubleClickInterval());
    connect(&m_clickTimer, &QTimer::timeout, this, &ParticipantListView::SlotTimeOut);
    connect(this, &ParticipantListView::SignalShowMenu, this, &ParticipantListView::SlotShowMenu);
    setIconSize(QSize(12, 12));
    setSortingEnabled(true);
    sortByColumn(m_sortColumn, m_sortOrder);
    // The table paints all its shown rows again whenever its row count changes. A row added below
    // the shown ones changes only the scroll bar: in a meeting that fills, painting every shown row
    // for each newcomer would cost more than everything else its arrival does.
    // (The table's one receiver of the header's count is rowCountChanged, undone by signal.)
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, [this](int oldCount, int newCount) {
        // The new row is out of sight when the last old row already reaches the bottom: with 5
        // rows of 14 from the top it ends at 70, so a viewport 70 high has no room for a sixth.
        // The oldCount test keeps the index oldCount - 1 valid.
        if (newCount > oldCount && oldCount > 0 && isVisible() &&
            rowViewportPosition(oldCount - 1) + rowHeight(oldCount - 1) >= viewport()->height()) {
            updateGeometries();
            return;
        }
        // Removals, the first row, a hidden table and rows that land in sight take the table's
        // normal path, full repaint included.
        rowCountChanged(oldCount, newCount);
    });
}

void ParticipantListView::setMenuRunner(MenuRunner runner) { menuRunner() = std::move(runner); }

void ParticipantListView::enableSorting(bool on)
{
    // The chosen column and order outlive a spell with sorting off and are applied again when it
    // is turned back on.
    m_sortEnabled = on;
    setSortingEnabled(on);
    if (on)
        sortByColumn(m_sortColumn, m_sortOrder);
}

void ParticipantListView::sortBy(int column)
{
    // Choosing the current column again flips its order, another column starts ascending: from
    // column 1, choosing 4, 4 and 1 gives 4 ascending, 4 descending, 1 ascending. With sorting off
    // the choice is only recorded.
    if (column == m_sortColumn) {
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        m_sortColumn = column;
        m_sortOrder = Qt::AscendingOrder;
    }
    if (m_sortEnabled)
        sortByColumn(m_sortColumn, m_sortOrder);
}

// --- Clicks ---

void ParticipantListView::mousePressEvent(QMouseEvent *event)
{
    // The press is kept because the menu may open later, from the timer or the release, and must
    // act on the row that was pressed.
    m_pressGlobal = event->globalPos();
    m_pressLocal = event->pos();
    m_pressButton = event->button();
    m_clickTimer.start(QApplication::doubleClickInterval());
    QTableView::mousePressEvent(event);
}

void ParticipantListView::SlotTimeOut()
{
    // Also called directly for a right-button release. Past the first 16 pixels, other buttons
    // such as the middle one open nothing.
    if (m_pressLocal.x() < 16 || m_pressButton == Qt::LeftButton || m_pressButton == Qt::RightButton)
        emit SignalShowMenu();
}

void ParticipantListView::mouseReleaseEvent(QMouseEvent *event)
{
    // Stopping the timer makes a short left click at x = 100 a plain selection, while the same
    // button held opens the menu. A right click there opens it on release.
    m_clickTimer.stop();
    QTableView::mouseReleaseEvent(event);
    if (m_pressLocal.x() < 16)
        emit SignalShowMenu();
    else if (m_pressButton == Qt::RightButton && event->button() == Qt::RightButton)
        SlotTimeOut();
}

void ParticipantListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_clickTimer.stop();
    QTableView::mouseDoubleClickEvent(event);
}

// --- Menu ---

ParticipantListView::SessionView ParticipantListView::sessionView() const
{
    SessionView s;
    if (!m_host)
        return s;
    const CActiveSession session = m_host->activeSession();
    s.moderator = m_host->isLocalModerator();
    s.host = m_host->isLocalHost();
    s.presenter = m_host->isLocalPresenter();
    s.granted = m_host->isPresentationGranted();
    s.modLim = session.modLim;
    s.cid = session.cid;
    s.canSupAsk = session.canSupAsk;
    s.canSupOffer = session.canSupOffer;
    s.canRC = session.canRC;
    s.canMakePresenter = session.canMakePresenter;
    s.userType = session.userType;
    return s;
}

void ParticipantListView::quickAction(CParticipant *p)
{
    const SessionView s = sessionView();
    // Muting needs a participant with Voice, and a local user who is moderator, presenter or host
    // or is acting on his own row. modLim alone lifts both conditions.
    if (!m_host || !((p->attribute(Voice) && (s.manager() || p->isLocal())) || s.modLim))
        return;
    bool mute;
    // An accepted hand with an open microphone is muted, ending the turn. Otherwise a raised hand
    // or a muted participant is unmuted, so accepted and muted together give unmute; with none of
    // these flags set the participant is muted.
    if (p->attribute(HandRaiseAccepted) && !p->attribute(Muted))
        mute = true;
    else if (p->attribute(HandRaised) || p->attribute(Muted))
        mute = false;
    else
        mute = true;
    m_host->setParticipantMuted(p, mute);
}

// The caller must delete the menu, since parent may be null. Labels and enabling are worked out
// once here, so an open menu does not follow later changes of the participant.
QMenu *ParticipantListView::buildMenu(CParticipant *p, QWidget *parent)
{
    const SessionView s = sessionView();
    auto *menu = new QMenu(tr("Participant Options"), parent);
    auto add = [menu](const QString &text, const char *iconName, MenuEntry entry) {
        QAction *a = menu->addAction(iconName ? icon(iconName) : QIcon(), text);
        a->setData(int(entry));
        return a;
    };
    // An ampersand in a name is a letter, not the entry's shortcut.
    add(QStringLiteral("'%1'").arg(p->shownName().replace(QLatin1Char('&'), QLatin1String("&&"))), nullptr, EntryNone);
    // Both texts are needed: "5" and "10" give "TQ5 10", while one of them alone falls back to
    // "TQ5".
    const bool versions = !p->infoText1().isEmpty() && !p->infoText2().isEmpty();
    QAction *info = add(QStringLiteral("%1 %2").arg(versions ? QStringLiteral("TQ") + p->infoText1() : QStringLiteral("TQ5"),
                                                    versions ? p->infoText2() : QString()),
                        "information.png", EntryInformation);
    QFont italic = info->font();
    italic.setItalic(true);
    info->setFont(italic);
    menu->addSeparator();

    const bool managerOrLim = s.manager() || s.modLim;
    QAction *voice;
    // The branches run from an accepted hand, through a raised one, to the plain mute state, so
    // each may rely on the earlier ones having failed. The code given, EntryHand or EntryMute,
    // matters beyond the label: it selects the enabling rule below and the case in act().
    if (p->attribute(HandRaiseAccepted) && !p->attribute(Muted)) {
        voice = !p->isLocal() && (p->attribute(HandRaised) || !managerOrLim)
                    ? add(tr("Lower Hand"), "hand_offer.png", EntryHand)
                    : add(tr("Done Speaking"), "microphone2_off.png", EntryHand);
    } else if (p->attribute(HandRaised)) {
        voice = managerOrLim && p->attribute(Muted) ? add(tr("Unmute Mic"), "microphone2.png", EntryHand)
                                                     : add(tr("Lower Hand"), "hand_offer.png", EntryHand);
    } else if (!p->attribute(Muted)) {
        voice = add(tr("Mute"), "microphone2_off.png", EntryMute);
    } else if (!p->attribute(TextChat)) {
        voice = add(tr("Open Mic"), "microphone2.png", EntryMute);
    } else if (managerOrLim) {
        voice = add(tr("Unmute Mic"), "microphone2.png", EntryHand);
    } else {
        voice = add(tr("Raise Hand"), "hand_stop.png", EntryHand);
    }
    // Without Voice the entry is shown but disabled. The hand entry needs TextChat and no cid,
    // even for the local user; the mute entry stays open to the local user with cid set. For
    // another participant both need a moderator.
    if (!p->attribute(Voice)) {
        voice->setEnabled(false);
    } else if (voice->data().toInt() == EntryHand) {
        voice->setEnabled(p->attribute(TextChat) && !s.cid && (p->isLocal() || s.moderator));
    } else {
        voice->setEnabled(p->isLocal() || (s.moderator && !s.cid));
    }

    // A presenter's row can show "Grant Control", but the entry is disabled there because enabling
    // requires that the participant is not the presenter.
    if ((p->attribute(Presenter) && s.canSupAsk) || s.canRC) {
        QAction *control = p->attribute(Presenter) || !p->attribute(Controller)
                               ? add(tr("Grant Control"), "remotecontrol.png", EntryControl)
                               : add(tr("Revoke Control"), "remotecontrol_not.png", EntryControl);
        control->setEnabled((s.moderator || s.presenter) && !p->attribute(Presenter) && s.granted
                            && p->attribute(TextChat));
    }

    QAction *presenting = nullptr;
    if (p->attribute(Presenter))
        presenting = add(tr("Stop Presenting"), "scroll_stop.png", EntryPresenting);
    else if (s.canMakePresenter)
        presenting = add(tr("Make Presenter"), "scroll_add.png", EntryPresenting);
    // A local presenter who is neither moderator nor modLim can use this on his own row only.
    // During remote support it is disabled for everyone.
    if (presenting)
        presenting->setEnabled((s.moderator || s.modLim || (s.presenter && p->isLocal())) && p->attribute(TextChat)
                               && p->attribute(CanPresent) && !p->attribute(Support));

    QAction *support = nullptr;
    if (p->attribute(Support))
        support = add(tr("Stop Remote Support"), "support_not.png", EntrySupport);
    else if (!p->isLocal() && s.canSupOffer)
        support = add(tr("Provide Remote Support"), "remotesupport.png", EntrySupport);
    // Stopping is enabled whenever it is offered; the moderator, TextChat and CanPresent
    // conditions limit only the start.
    if (support)
        support->setEnabled(p->attribute(Support)
                            || ((s.moderator || s.modLim) && !p->isLocal() && p->attribute(TextChat)
                                && p->attribute(CanPresent) && !p->attribute(Presenter)));

    if (s.userType == 2) {
        QAction *moderator = p->attribute(Moderator) ? add(tr("Revoke Moderator Rights"), "moderate_not.png", EntryModerator)
                                                     : add(tr("Grant Moderator Rights"), "moderate.png", EntryModerator);
        moderator->setEnabled((s.moderator || s.modLim) && !p->isLocal() && p->attribute(TextChat));
    }
    // For other user types the entry still appears on a moderator's row, but disabled, as enabling
    // requires userType 2.
    if (s.userType == 2 || p->attribute(Moderator)) {
        menu->addSeparator();
        add(tr("Disconnect"), "error.png", EntryDisconnect)
            ->setEnabled(s.userType == 2 && (s.moderator || s.modLim) && !p->isLocal());
    }
    if (m_sortEnabled) {
        menu->addSeparator();
        add(tr("Sort by Name"), nullptr, EntrySortName);
        add(tr("Sort by Role"), nullptr, EntrySortRole);
        add(tr("Sort by Arrival"), nullptr, EntrySortArrival);
    }
    return menu;
}

void ParticipantListView::SlotShowMenu()
{
    if (!m_list)
        return;
    // A press below the last row gives row -1, and nothing happens.
    const int row = indexAt(m_pressLocal).row();
    CParticipant *p = nullptr;
    if (row < 0 || m_list->getParticipantAt(row, &p) < 0 || !p)
        return;
    if (m_pressLocal.x() < 16) {
        quickAction(p);
        return;
    }
    // Copied before the menu runs its own event loop: p may be deleted meanwhile and must not be
    // read after that.
    const QString callGuid = p->callGuid();
    std::unique_ptr<QMenu> menu(buildMenu(p, m_host ? m_host->menuParent() : nullptr));
    QAction *chosen = menuRunner() ? menuRunner()(menu.get(), QCursor::pos()) : menu->exec(QCursor::pos());
    if (!chosen)
        return;
    // The participant may have left while the menu ran.
    CParticipant *again = nullptr;
    // The row must still hold the same call. If it was sorted elsewhere or a row above it went,
    // the choice is dropped instead of hitting whoever moved into its place.
    if (m_list->getParticipantAt(row, &again) < 0 || !again || again->callGuid() != callGuid)
        return;
    act(chosen->data().toInt(), again);
}

void ParticipantListView::act(int entry, CParticipant *p)
{
    // Sort entries are handled before the host test because they concern the view alone.
    switch (entry) {
    case EntrySortName:
        sortBy(1);
        return;
    case EntrySortRole:
        sortBy(4);
        return;
    case EntrySortArrival:
        sortBy(3);
        return;
    default:
        break;
    }
    if (!m_host)
        return;
    // Taken anew, since the local user's rights may have changed while the menu was open.
    const SessionView s = sessionView();
    switch (entry) {
    case EntryInformation: {
        QString text = QLatin1Char('\'') + p->shownName() + QLatin1Char('\'');
        if (p->isLocal()) {
            //: The local participant's information; %1 is the quoted display name.
            text = tr("%1 (me)").arg(text);
        }
        text += QLatin1Char('\n');
        if (!p->callerId().isEmpty())
            text += QStringLiteral("Caller-Id: ") + p->callerId() + QLatin1Char('\n');
        // Only the first character of the text is used: "512" gives "= TQ5 =", the same as an
        // empty text.
        text += QStringLiteral("= TQ") + (p->infoText1().isEmpty() ? QStringLiteral("5") : p->infoText1().left(1))
                + QStringLiteral(" =\n\n");
        text += p->describe(QString(), QStringLiteral("\n"), true) + QLatin1Char('\n')
                + p->infoLines(QString(), QStringLiteral("\n"));
        Kr::productInfoDialog(text, m_host->menuParent());
        break;
    }
    case EntryControl: {
        // The same test that chose the label in buildMenu, so "Grant Control" sends a grant as
        // long as the attributes have not changed since.
        const bool grant = p->attribute(Presenter) || !p->attribute(Controller);
        // A local presenter grants control himself; anyone else sends the presenter a command that
        // names the participant in its value.
        if (s.presenter)
            m_host->grantControl(p->callGuid(), grant);
        else
            m_host->sendClientCommand(m_host->grantedPresenterCallGuid(),
                                      grant ? QStringLiteral("remotecontrol") : QStringLiteral("revokecontrol"),
                                      p->callGuid());
        break;
    }
    case EntryPresenting:
        if (p->isLocal()) {
            if (p->attribute(Presenter))
                m_host->stopPresentation();
            else
                m_host->startPresentation();
        } else {
            // Passes the opposite of the present state, so one entry both makes and unmakes a
            // presenter.
            m_host->grantPresentation(p->callGuid(), !p->attribute(Presenter));
        }
        break;
    case EntrySupport:
        // Stopping takes back the three things that starting gives: the shared clipboard, the
        // media right and the presentation. Starting also sends the participant a command carrying
        // the local call's guid.
        if (p->attribute(Support)) {
            m_host->setShareClipboard(false);
            m_host->grantMedia(p->callGuid(), kMediaSupport, false);
            m_host->grantPresentation(p->callGuid(), false);
        } else {
            m_host->sendClientCommand(p->callGuid(), QStringLiteral("remotesupport"), m_host->localCallGuid());
            m_host->setShareClipboard(true);
            m_host->grantMedia(p->callGuid(), kMediaSupport, true);
            m_host->grantPresentation(p->callGuid(), true);
        }
        break;
    case EntryModerator:
        // Moderator rights go by clientGuid, where the other actions use callGuid; the two must
        // not be swapped.
        if (p->attribute(Moderator))
            m_host->removeModerator(p->clientGuid());
        else
            m_host->addModerator(p->clientGuid());
        break;
    case EntryDisconnect:
        // A participant whose call uuid is null is dropped by voice channel instead.
        m_host->zap(p->callUuid().isNull() ? p->voiceChannel() : p->callGuid());
        break;
    case EntryHand:
        // Gives the same result as quickAction for each combination of the three flags; a change
        // to one belongs in the other too.
        if (p->attribute(HandRaiseAccepted) && !p->attribute(Muted))
            m_host->setParticipantMuted(p, true);
        else if (p->attribute(HandRaised))
            m_host->setParticipantMuted(p, false);
        else
            m_host->setParticipantMuted(p, !p->attribute(Muted));
        break;
    case EntryMute:
        m_host->setParticipantMuted(p, !p->attribute(Muted));
        break;
    // The quoted name at the top of the menu carries EntryNone and ends here, so choosing it does
    // nothing.
    default:
        break;
    }
}

#include "moc_participantlistview.cpp"
