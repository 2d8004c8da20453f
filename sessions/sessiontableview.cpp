/*
 * Keeps each meeting as a record in a map and as a table row whose first column holds the map's
 * key, the access code. A row therefore leads to its record through that code, however the rows
 * are sorted, and the add, update and remove methods change both stores. Row events fetch the
 * record through the owner dock's sessionAt, which comes back to this view, and pass a copy on in
 * a signal; without an owner they do nothing. The context menus are built anew for each request
 * from the account and the host's state.
 */
#include "sessions/sessiontableview.h"
#include "app/core/kr.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "platform/krhresult.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"

namespace {

// A single ampersand in a Qt menu marks a shortcut letter and is not drawn, so "R&D" is passed as
// "R&&D" to appear as "R&D".
QString menuText(const CPlannedSession &s)
{
    QString text = s.displayText();
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// One font shared by every cell.
const QFont &cellFont()
{
    // Built at the first call, not at program load, because a QFont needs the application object
    // to exist.
    static const QFont font = [] {
        QFont f(QStringLiteral("Sans Serif"), 8);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

} // namespace

// Held buttons count with a press; the press timer is handled from the event loop.
SessionTableView::SessionTableView(QWidget *parent)
    : KeyedTableView(parent, true, true, 1, Qt::AscendingOrder)
{
    setIconSize(QSize(12, 12));
    QTableView::setSortingEnabled(false);
    m_mouseTip = tr("Double-Click to Host the Session,\n Right-Click for more Options\n");
    m_keyTip = tr("Press Enter to Host the Session,\n Alt-Enter for more Options\n");
    // The queued connection lets the mouse or key handler return before the menu starts its own
    // event loop.
    connect(this, &SessionTableView::SignalShowMenu, this, &SessionTableView::SlotShowMenu, Qt::QueuedConnection);
    setShowGrid(false);
}

void SessionTableView::setUp(QStandardItemModel *model, bool headerShown)
{
    if (model)
        setUpColumns(model, {QStringLiteral("key"), tr("Name"), tr("Number")}, headerShown);
}

int SessionTableView::collapsedNameWidth() const { return m_owner ? m_owner->minimumWidth() : 0; }

long SessionTableView::clear()
{
    m_sessions.clear();
    return clearModelRows() ? KR_S_OK : KR_E_FAIL;
}

// The result is that of the last addSession, or 1 for an empty list; an earlier failed row does
// not stop the fill.
long SessionTableView::setSessions(const CPlannedSessionVector &list)
{
    clear();
    beginFill();
    long result = 1;
    for (const CPlannedSession &s : list)
        result = addSession(s);
    emit SignalListLoadingFinished();
    endFill({2, 1});
    return result;
}

// Expects a code not listed yet: the map would replace its record, but the model would gain a
// second row. The record is stored even when there is no model and KR_E_FAIL is returned.
long SessionTableView::addSession(const CPlannedSession &s)
{
    m_sessions.insert(s.p, s);
    if (!m_model)
        return KR_E_FAIL;
    // The row's cells are filled before it goes in: one insertion, no data change per cell.
    QList<QStandardItem *> cells;
    // The code goes in twice: in column 0 as the lookup key and in column 2 as the number the user
    // sees.
    cells << new QStandardItem(s.p) << new QStandardItem << new QStandardItem(s.p);
    const QString tip = Kr::plainText(m_mouseTip + s.displayText());
    cells[1]->setText(s.n);
    cells[1]->setFont(cellFont());
    cells[1]->setIcon(voiceIcon(s.vtn));
    cells[1]->setToolTip(tip);
    cells[2]->setFont(cellFont());
    cells[2]->setToolTip(tip);
    if (appendCells(cells) < 0)
        return KR_E_FAIL;
    // toInt gives 0 when curMod does not hold a number.
    emit SignalSessionAdded(s.n, s.p, s.curSeat, s.curRec, s.curMod.toInt(), s.open, s.v);
    return KR_S_OK;
}

void SessionTableView::fillNameCell(int row, const CPlannedSession &s)
{
    const QModelIndex index = m_model->index(row, 1);
    m_model->setData(index, cellFont(), Qt::FontRole);
    m_model->setData(index, s.n, Qt::DisplayRole);
    m_model->setData(index, voiceIcon(s.vtn), Qt::DecorationRole);
    m_model->setData(index, Kr::plainText(m_mouseTip + s.displayText()), Qt::ToolTipRole);
}

// A code without a row is still stored and gives KR_S_OK, but no signal is sent. The number cell
// needs no change, as it is the key itself.
long SessionTableView::updateSession(const CPlannedSession &s)
{
    const int row = rowOfKey(s.p);
    m_sessions.insert(s.p, s);
    if (row >= 0) {
        fillNameCell(row, s);
        emit SignalSessionUpdated(s.n, s.p, s.curSeat, s.curRec, s.curMod.toInt(), s.open, s.v);
    }
    return KR_S_OK;
}

// The record is dropped and the signal sent even if no row was found; the result tells whether
// there was one.
long SessionTableView::removeSessionByAccessCode(const QString &code)
{
    const int row = rowOfKey(code);
    if (row >= 0)
        m_model->removeRow(row);
    m_sessions.remove(code);
    emit SignalSessionRemoved(code);
    return row < 0 ? KR_E_FAIL : KR_S_OK;
}

long SessionTableView::sessionByAccessCode(const QString &code, CPlannedSession *out) const
{
    const auto it = m_sessions.constFind(code);
    // An empty code never matches, and out may be null when the caller just wants to know if the
    // meeting exists.
    if (code.isEmpty() || it == m_sessions.constEnd())
        return KR_E_FAIL;
    if (out)
        *out = it.value();
    return KR_S_OK;
}

long SessionTableView::sessionAt(int row, CPlannedSession *out) const
{
    if (!m_model)
        return KR_E_FAIL;
    return sessionByAccessCode(keyAt(row), out);
}

QString SessionTableView::hostNumber() const
{
    if (!m_model || m_model->rowCount() == 0)
        return QString();
    // Display order: the first visual row.
    const int logical = verticalHeader()->logicalIndex(0);
    return m_model->index(logical < 0 ? 0 : logical, 2).data().toString();
}

QList<CPlannedSession> SessionTableView::displayedSessions() const
{
    QList<CPlannedSession> out;
    const int rows = m_model ? m_model->rowCount() : 0;
    for (int visual = 0; visual < rows; ++visual) {
        const int logical = verticalHeader()->logicalIndex(visual);
        CPlannedSession s;
        if (KR_SUCCEEDED(sessionAt(logical < 0 ? visual : logical, &s)))
            out << s;
    }
    return out;
}

void SessionTableView::announceRow(int row)
{
    CPlannedSession s;
    if (m_owner && KR_SUCCEEDED(m_owner->sessionAt(row, &s))) {
        // Stored before the signal, so a handler that reads accessCode gets the new meeting.
        m_accessCode = s.p;
        emit SignalSelectSession(s);
    }
}

void SessionTableView::joinRow(int row)
{
    CPlannedSession s;
    if (m_owner && KR_SUCCEEDED(m_owner->sessionAt(row, &s))) {
        const bool phone = m_host && m_host->isPhoneEnabled();
        // VoIP needs phone support plus either flag of the meeting: with phone on, v false and
        // dialInAvailable true, v becomes true; with phone off it is false. This alters the local
        // copy, not the map.
        s.v = phone && (s.v || s.dialInAvailable);
        emit SignalJoinSession(s);
    }
}

void SessionTableView::keyboardCurrent(int row)
{
    CPlannedSession s;
    if (m_owner && KR_SUCCEEDED(m_owner->sessionAt(row, &s))) {
        m_accessCode = s.p;
        emit SignalSelectSession(s);
        QToolTip::showText(mapToGlobal(QPoint(0, 0)) + QPoint(80, -70), Kr::plainText(m_keyTip + s.displayText()), this);
    }
}

void SessionTableView::SlotShowMenu(int)
{
    stopPressTimer();
    // The row comes from the press position at delivery time, not from the argument, since rows
    // may have changed while the signal was queued.
    const QModelIndex index = indexAt(pressPos());
    if (index.isValid())
        menuForRow(index.row());
    else
        menuForEmptyArea();
}

void SessionTableView::menuForRow(int row)
{
    CPlannedSession s;
    if (!m_owner || KR_FAILED(m_owner->sessionAt(row, &s)))
        return;
    selectRow(row);
    const CAccountInfo account = m_host ? m_host->serviceAccount() : CAccountInfo();
    const bool phone = m_host && m_host->isPhoneEnabled();
    const QString text = menuText(s);
    QMenu menu(m_host ? m_host->mainWindow() : nullptr);
    menu.setTitle(text);
    m_accessCode = s.p;
    emit SignalSelectSession(s);

    // The actions hold their own copy of the record, so a table refill while the menu is open does
    // not affect them.
    const auto join = [this, s](bool voip) {
        CPlannedSession copy = s;
        copy.v = voip;
        emit SignalJoinSession(copy);
    };
    MenuChoices choices(menu);
    const auto add = [&choices](const QString &icon, const QString &label, std::function<void()> f) {
        return choices.add(icon, label, std::move(f));
    };
    if (account.isHost) {
        // With voipEnabled and dialInAvailable set, a host with phone support gets two entries,
        // VoIP on or off; without phone support just the second remains.
        const bool voiceMeeting = account.voipEnabled && (s.v || s.dialInAvailable);
        if (voiceMeeting) {
            if (phone)
                add(QStringLiteral("mobilephone1.png"), tr("Host %1 (use VoIP for me)").arg(text), [join] { join(true); });
            add(QStringLiteral("magician.png"), tr("Host %1 (disable VoIP for me)").arg(text), [join] { join(false); });
        } else {
            add(QStringLiteral("magician.png"), tr("Host %1").arg(text), [join] { join(false); });
        }
        SessionListDockWidget *dock = m_owner;
        add(QStringLiteral("freehand.png"), tr("Edit Details"), [dock, s] {
            CPlannedSession copy = s;
            if (dock)
                dock->editSession(&copy, nullptr);
        })->setEnabled(s.ce);
        ISessionsHost *host = m_host;
        add(QStringLiteral("businessman_add.png"), tr("Invite Others"), [host, s] {
            if (host)
                host->showInviteWizard(s.p, s.displayText());
        });
        menu.addSeparator();
        add(QStringLiteral("delete2.png"), tr("Delete Meeting"), [dock, s] {
            if (dock)
                dock->removeSession(s);
        })->setEnabled(s.cd);
    } else {
        add(QStringLiteral("users1.png"), tr("Join %1").arg(text), [join, phone] { join(phone); });
    }
    // The column is taken from the press position, and a press outside columns 1 and 2 offers no
    // sorting.
    const int column = indexAt(pressPos()).column();
    if (m_sortingEnabled && (column == 1 || column == 2)) {
        menu.addSeparator();
        add(QString(), column == 1 ? tr("Sort by Name") : tr("Sort by Number"), [this, column] { sortBy(column); });
    }
    choices.run(globalPressPos());
}

void SessionTableView::menuForEmptyArea()
{
    if (!m_host)
        return;
    const bool accountSet = m_host->isAccountSet();
    const CAccountInfo account = m_host->serviceAccount();
    QMenu menu(m_host->mainWindow());
    MenuChoices choices(menu);
    // The chosen action runs after the menu has gone.
    ISessionsHost *host = m_host;
    const auto add = [this, host, &choices](const char *icon, const QString &label, void (ISessionsHost::*f)()) {
        // The view is the timer's context object, so the pending call is dropped if the view is
        // destroyed first.
        choices.add(QLatin1String(icon), label, [this, host, f] { QTimer::singleShot(10, this, [host, f] { (host->*f)(); }); });
    };
    if (accountSet) {
        if (account.isHost)
            add("magician.png", tr("Host a Meeting"), &ISessionsHost::actionHostSession);
        if (m_host->skinAllowsInvite() && m_owner && m_owner->sessionCount() > 0)
            add("businessman_add.png", tr("Invite Others"), &ISessionsHost::actionInvite);
        add("users1.png", tr("Join a Meeting"), &ISessionsHost::actionJoinSession);
        if (account.isHost)
            add("window_new.png", tr("Add New Meeting"), &ISessionsHost::actionAddSession);
    } else if (m_host->skinAllowsJoinWithoutAccount()) {
        add("users1.png", tr("Join a Meeting"), &ISessionsHost::actionJoinSession);
    }
    // Nothing was added when no account is set and the skin forbids joining without one, so no
    // empty menu opens.
    if (choices.isEmpty())
        return;
    choices.run(globalPressPos());
}
