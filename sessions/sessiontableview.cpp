#include "sessions/sessiontableview.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "platform/krresult.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"

namespace {

SessionTableView::MenuRunner &menuRunner()
{
    static SessionTableView::MenuRunner runner;
    return runner;
}

QString menuText(const CPlannedSession &s)
{
    QString text = s.displayText();
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QFont cellFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

void SessionTableView::setMenuRunner(MenuRunner runner) { menuRunner() = std::move(runner); }

SessionTableView::SessionTableView(QWidget *parent) : QTableView(parent)
{
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    setIconSize(QSize(12, 12));
    QTableView::setSortingEnabled(false);
    m_timer.setSingleShot(true);
    m_doubleClickInterval = QApplication::doubleClickInterval();
    m_mouseTip = tr("Double-Click to Host the Session,\n Right-Click for more Options\n");
    m_keyTip = tr("Press Enter to Host the Session,\n Alt-Enter for more Options\n");
    connect(&m_timer, &QTimer::timeout, this, &SessionTableView::SlotTimeOut, Qt::QueuedConnection);
    connect(this, &SessionTableView::SignalShowMenu, this, &SessionTableView::SlotShowMenu, Qt::QueuedConnection);
    connect(this, &QAbstractItemView::activated, this, &SessionTableView::SlotActivated, Qt::QueuedConnection);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &SessionTableView::SlotSortIndicatorChanged, Qt::QueuedConnection);
    setShowGrid(false);
}

void SessionTableView::setUp(QStandardItemModel *model, bool headerShown)
{
    if (!model)
        return;
    m_model = model;
    model->setColumnCount(3);
    setModel(model);
    setIconSize(QSize(12, 12));
    verticalHeader()->hide();
    auto *header = new QStandardItemModel(1, 3, this);
    header->setHorizontalHeaderLabels({QStringLiteral("key"), tr("Name"), tr("Number")});
    horizontalHeader()->setModel(header);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setVisible(headerShown);
    m_headerShown = headerShown;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnHidden(0, true);
    setRowHeight(0, 14);
}

int SessionTableView::ownerMinimumWidth() const { return m_owner ? m_owner->minimumWidth() : 0; }

long SessionTableView::clear()
{
    m_sessions.clear();
    if (!m_model)
        return KR_E_FAIL;
    m_model->removeRows(0, m_model->rowCount());
    m_model->clear();
    m_model->setColumnCount(3);
    return KR_S_OK;
}

long SessionTableView::setSessions(const CPlannedSessionVector &list)
{
    clear();
    setColumnHidden(0, true);
    const bool sorting = m_sortingEnabled;
    QTableView::setSortingEnabled(false);
    setUpdatesEnabled(false);
    long result = 1;
    for (const CPlannedSession &s : list)
        result = addSession(s);
    emit SignalListLoadingFinished();
    if (m_firstFill) {
        resizeColumnToContents(2);
        resizeColumnToContents(1);
        setHeaderShown(m_headerShown, true);
        if (isVisible())
            m_firstFill = false;
    }
    setUpdatesEnabled(true);
    enableSorting(sorting);
    return result;
}

long SessionTableView::addSession(const CPlannedSession &s)
{
    m_sessions.insert(s.p, s);
    if (!m_model)
        return KR_E_FAIL;
    // The row's cells are filled before it goes in: one insertion, no data change per cell.
    QList<QStandardItem *> cells;
    cells << new QStandardItem(s.p) << new QStandardItem << new QStandardItem(s.p);
    const QString tip = m_mouseTip + s.displayText();
    cells[1]->setText(s.n);
    cells[1]->setFont(cellFont());
    cells[1]->setIcon(QIcon(s.vtn ? QStringLiteral(":/Images/Resources/loudspeaker.png")
                                  : QStringLiteral(":/Images/Resources/loudspeaker_off.png")));
    cells[1]->setToolTip(tip);
    cells[2]->setFont(cellFont());
    cells[2]->setToolTip(tip);
    const int row = m_model->rowCount();
    m_model->appendRow(cells);
    if (m_model->rowCount() != row + 1)
        return KR_E_FAIL;
    setRowHeight(row, 14);
    emit SignalSessionAdded(s.n, s.p, s.curSeat, s.curRec, s.curMod.toInt(), s.open, s.v);
    return KR_S_OK;
}

void SessionTableView::fillNameCell(int row, const CPlannedSession &s)
{
    const QModelIndex index = m_model->index(row, 1);
    m_model->setData(index, cellFont(), Qt::FontRole);
    m_model->setData(index, s.n, Qt::DisplayRole);
    m_model->setData(index,
                     QIcon(s.vtn ? QStringLiteral(":/Images/Resources/loudspeaker.png")
                                 : QStringLiteral(":/Images/Resources/loudspeaker_off.png")),
                     Qt::DecorationRole);
    m_model->setData(index, QString(m_mouseTip + s.displayText()), Qt::ToolTipRole);
}

QList<int> SessionTableView::rowsOf(const QString &code) const
{
    QList<int> rows;
    if (!m_model)
        return rows;
    const QModelIndexList found =
        m_model->match(m_model->index(0, 0), Qt::DisplayRole, code, 1, Qt::MatchExactly | Qt::MatchCaseSensitive);
    for (const QModelIndex &i : found)
        rows << i.row();
    return rows;
}

long SessionTableView::updateSession(const CPlannedSession &s)
{
    const QList<int> rows = rowsOf(s.p);
    m_sessions.insert(s.p, s);
    for (int row : rows) {
        fillNameCell(row, s);
        emit SignalSessionUpdated(s.n, s.p, s.curSeat, s.curRec, s.curMod.toInt(), s.open, s.v);
    }
    return KR_S_OK;
}

long SessionTableView::removeSessionByAccessCode(const QString &code)
{
    const QList<int> rows = rowsOf(code);
    for (int i = rows.size() - 1; i >= 0; --i)
        m_model->removeRow(rows.at(i));
    m_sessions.remove(code);
    emit SignalSessionRemoved(code);
    return rows.isEmpty() ? KR_E_FAIL : KR_S_OK;
}

long SessionTableView::sessionByAccessCode(const QString &code, CPlannedSession *out) const
{
    const auto it = m_sessions.constFind(code);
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
    return sessionByAccessCode(m_model->index(row, 0).data().toString(), out);
}

void SessionTableView::setHeaderShown(bool shown, bool force)
{
    if (shown == m_headerShown && !force)
        return;
    m_headerShown = shown;
    horizontalHeader()->setVisible(shown);
    if (!shown)
        setColumnWidth(1, ownerMinimumWidth());
}

void SessionTableView::enableSorting(bool on)
{
    m_sortingEnabled = on;
    QTableView::setSortingEnabled(on);
    if (on)
        sortByColumn(m_sortColumn, m_sortOrder);
}

QString SessionTableView::hostNumber() const
{
    if (!m_model || m_model->rowCount() == 0)
        return QString();
    // Display order: the first visual row.
    const int logical = verticalHeader()->logicalIndex(0);
    return m_model->index(logical < 0 ? 0 : logical, 2).data().toString();
}

void SessionTableView::setLastPress(const QPoint &viewPos, const QPoint &globalPos, Qt::MouseButton button)
{
    m_pressPos = viewPos;
    m_pressGlobal = globalPos;
    m_pressButton = button;
}

void SessionTableView::announce(int row)
{
    CPlannedSession s;
    if (m_owner && KR_SUCCEEDED(m_owner->sessionAt(row, &s))) {
        m_accessCode = s.p;
        emit SignalSelectSession(s);
    }
}

void SessionTableView::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    m_pressGlobal = event->globalPos();
    m_pressPos = event->pos();
    m_pressButton = event->buttons() | event->button();
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        announce(index.row());
    m_timer.start(m_doubleClickInterval);
    QTableView::mousePressEvent(event);
}

void SessionTableView::mouseReleaseEvent(QMouseEvent *event)
{
    m_timer.stop();
    QTableView::mouseReleaseEvent(event);
    if ((m_pressButton & Qt::RightButton) && (event->button() & Qt::RightButton))
        SlotTimeOut();
    m_mouseDown = false;
}

void SessionTableView::SlotTimeOut()
{
    m_timer.stop();
    const QModelIndex index = indexAt(m_pressPos);
    if (index.isValid())
        announce(index.row());
    if (m_pressPos.x() < 16 || (m_pressButton & (Qt::LeftButton | Qt::RightButton)))
        emit SignalShowMenu(index.isValid() ? index.row() : -1);
}

void SessionTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_timer.stop();
    const QModelIndex index = indexAt(event->pos());
    CPlannedSession s;
    if (index.isValid() && m_owner && KR_SUCCEEDED(m_owner->sessionAt(index.row(), &s))) {
        const bool phone = m_host && m_host->isPhoneEnabled();
        s.v = phone && (s.v || s.dialInAvailable);
        emit SignalJoinSession(s);
    }
    QTableView::mouseDoubleClickEvent(event);
}

void SessionTableView::keyPressEvent(QKeyEvent *event)
{
    m_altEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::AltModifier);
    QTableView::keyPressEvent(event);
}

void SessionTableView::focusInEvent(QFocusEvent *event)
{
    m_focusArriving = true;
    QTableView::focusInEvent(event);
    m_focusArriving = false;
}

void SessionTableView::resizeEvent(QResizeEvent *event) { QTableView::resizeEvent(event); }

void SessionTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_mouseDown && !m_focusArriving && current.isValid()) {
        CPlannedSession s;
        if (m_owner && KR_SUCCEEDED(m_owner->sessionAt(current.row(), &s))) {
            m_accessCode = s.p;
            emit SignalSelectSession(s);
            QToolTip::showText(mapToGlobal(QPoint(0, 0)) + QPoint(80, -70), m_keyTip + s.displayText(), this);
        }
    }
    QTableView::currentChanged(current, previous);
}

void SessionTableView::SlotActivated(const QModelIndex &index)
{
    if (m_altEnter)
        emit SignalShowMenu(index.row());
    else
        emit SignalJoinSession(index.row());
}

void SessionTableView::SlotSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void SessionTableView::SlotShowMenu(int)
{
    m_timer.stop();
    const QModelIndex index = indexAt(m_pressPos);
    if (index.isValid())
        menuForRow(index.row());
    else
        menuForEmptyArea();
}

static QAction *runMenu(QMenu *menu, const QPoint &at)
{
    if (menuRunner())
        return menuRunner()(menu, at);
    return menu->exec(at);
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

    const auto join = [this, s](bool voip) {
        CPlannedSession copy = s;
        copy.v = voip;
        emit SignalJoinSession(copy);
    };
    QList<std::pair<QAction *, std::function<void()>>> choices;
    const auto add = [&](const QString &icon, const QString &label, std::function<void()> f) {
        QAction *a = icon.isEmpty() ? menu.addAction(label)
                                    : menu.addAction(QIcon(QStringLiteral(":/Images/Resources/") + icon), label);
        choices.append({a, std::move(f)});
        return a;
    };
    if (account.isHost) {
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
    const int column = indexAt(m_pressPos).column();
    if (m_sortingEnabled && (column == 1 || column == 2)) {
        menu.addSeparator();
        add(QString(), column == 1 ? tr("Sort by Name") : tr("Sort by Number"), [this, column] { sortFromMenu(column); });
    }
    QAction *chosen = runMenu(&menu, m_pressGlobal);
    for (const auto &c : choices)
        if (c.first == chosen && chosen->isEnabled())
            c.second();
}

void SessionTableView::menuForEmptyArea()
{
    if (!m_host)
        return;
    const bool accountSet = m_host->isAccountSet();
    const CAccountInfo account = m_host->serviceAccount();
    QMenu menu(m_host->mainWindow());
    QList<std::pair<QAction *, void (ISessionsHost::*)()>> choices;
    const auto add = [&](const char *icon, const QString &label, void (ISessionsHost::*f)()) {
        choices.append({menu.addAction(QIcon(QStringLiteral(":/Images/Resources/") + QLatin1String(icon)), label), f});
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
    if (choices.isEmpty())
        return;
    QAction *chosen = runMenu(&menu, m_pressGlobal);
    for (const auto &c : choices) {
        if (c.first == chosen) {
            ISessionsHost *host = m_host;
            const auto f = c.second;
            QTimer::singleShot(10, this, [host, f] { (host->*f)(); });
        }
    }
}

void SessionTableView::sortFromMenu(int column)
{
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortColumn = column;
    if (m_sortingEnabled)
        sortByColumn(m_sortColumn, m_sortOrder);
}
