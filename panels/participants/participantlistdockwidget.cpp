#include "panels/participants/participantlistdockwidget.h"

#include <algorithm>

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/krlistmodel.h"
#include "panels/participants/participantlistview.h"
#include "platform/krresult.h"

namespace {

ParticipantListDockWidget *s_instance = nullptr;

QString key(const QUuid &id) { return id.toString().toUpper(); }

bool startsWithReservedName(const QString &name)
{
    return name.startsWith(QLatin1String("tolvenway"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("zavidavura"), Qt::CaseInsensitive);
}

// Rights come before roles, so a status that takes a right away and gives the role ends with the role.
const int kStatusOrder[] = {4, 6, 10, 3, 5, 9, 11, 1, 0, 2, 7, 8, 13, 14, 15};

} // namespace

bool ParticipantListDockWidget::isChatGuid(const QString &callGuid)
{
    return callGuid.compare(PublicChatGuid, Qt::CaseInsensitive) == 0
           || callGuid.compare(AllModeratorsGuid, Qt::CaseInsensitive) == 0;
}

ParticipantListDockWidget::ParticipantListDockWidget(QWidget *parent)
    : KrDockWidget(parent, QStringLiteral("plist"))
    , m_model(new KrListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this))
    , m_title(tr("Participant List"))
    , m_roleInfo(Kr::settingBool(QStringLiteral("debug_role"), false, false))
{
    setWindowTitle(m_title);
    connect(this, &QDockWidget::topLevelChanged, this, &ParticipantListDockWidget::SlotDockFloat);
    s_instance = this;
}

ParticipantListDockWidget::~ParticipantListDockWidget()
{
    if (s_instance == this)
        s_instance = nullptr;
    delete m_player;
    delete m_recorder;
    QList<CParticipant *> records;
    {
        QWriteLocker lock(&m_lock);
        records = m_byName.values();
        m_byName.clear();
        m_byChannel.clear();
        m_byCallGuid.clear();
        m_byClientGuid.clear();
    }
    qDeleteAll(records);
}

ParticipantListDockWidget *ParticipantListDockWidget::instance() { return s_instance; }

void ParticipantListDockWidget::setView(ParticipantListView *view)
{
    m_view = view;
    if (!view)
        return;
    view->setParticipantList(this);
    m_model->setColumnCount(3);
    view->setModel(m_model);
    m_model->removeRows(0, m_model->rowCount());
    view->setIconSize(QSize(12, 12));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Every row is 14 high: one default instead of a height per row keeps adding a row O(1).
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(14);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void ParticipantListDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    fitColumns();
}

void ParticipantListDockWidget::fitColumns()
{
    if (!m_view)
        return;
    m_view->setColumnWidth(0, 20);
    m_view->setColumnWidth(1, m_view->width() - 23);
    m_view->resizeColumnToContents(2);
    m_view->setColumnHidden(4, true);
    m_view->resizeColumnToContents(3);
}

void ParticipantListDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->setFloating(floating);
}

void ParticipantListDockWidget::SlotXpsAccountInfo(const CAccountInfo &account) { m_account = account; }

void ParticipantListDockWidget::logLine(const QString &text) const
{
    if (m_logging)
        KrLog::log(text, 0);
}

void ParticipantListDockWidget::leaveLine(CParticipant *p) const
{
    logLine(QStringLiteral("Data: Participant Leave: %1 (%2:%3)").arg(p->displayName(), p->callGuid(), p->clientGuid()));
}

// --- Lookups ---

long ParticipantListDockWidget::findParticipantByCallGuid(const QString &callGuid, CParticipant **out)
{
    *out = nullptr;
    if (callGuid.isEmpty())
        return KR_E_FAIL;
    const QString upper = callGuid.toUpper();
    if (m_player && m_player->callGuid().toUpper() == upper) {
        *out = m_player;
        return 1;
    }
    if (m_recorder && m_recorder->callGuid().toUpper() == upper) {
        *out = m_recorder;
        return 1;
    }
    if (m_local && callGuid.contains(m_local->callGuid(), Qt::CaseInsensitive)) {
        *out = m_local;
        return 0;
    }
    QReadLocker lock(&m_lock);
    *out = m_byCallGuid.value(upper);
    return *out ? 0 : KR_E_FAIL;
}

long ParticipantListDockWidget::findParticipantByCallGuid(const QUuid &callGuid, CParticipant **out)
{
    return findParticipantByCallGuid(callGuid.isNull() ? QString() : callGuid.toString(), out);
}

long ParticipantListDockWidget::findParticipantByClientGuid(const QString &clientGuid, CParticipant **out)
{
    QReadLocker lock(&m_lock);
    *out = m_byClientGuid.value(clientGuid.toUpper());
    return *out ? 0 : KR_E_FAIL;
}

long ParticipantListDockWidget::findParticipantByClientGuid(const QUuid &clientGuid, CParticipant **out)
{
    if (clientGuid.isNull()) {
        *out = nullptr;
        return KR_E_FAIL;
    }
    return findParticipantByClientGuid(clientGuid.toString(), out);
}

long ParticipantListDockWidget::findParticipantByChannel(const QString &channel, CParticipant **out)
{
    QReadLocker lock(&m_lock);
    *out = m_byChannel.value(channel.toUpper());
    return *out ? 0 : KR_E_FAIL;
}

long ParticipantListDockWidget::findParticipantByName(const QString &displayName, CParticipant **out)
{
    QReadLocker lock(&m_lock);
    *out = m_byName.value(displayName);
    return *out ? 0 : KR_E_FAIL;
}

long ParticipantListDockWidget::findVoiceParticipant(const CVoiceParticipant &leg, CParticipant **out)
{
    const long hr = findParticipantByClientGuid(leg.g, out);
    if (hr >= 0)
        return hr;
    return findParticipantByChannel(leg.c, out);
}

long ParticipantListDockWidget::getLocalParticipantFlags(QString *out)
{
    if (!m_local)
        return KR_E_FAIL;
    *out = m_local->stateString();
    return 0;
}

long ParticipantListDockWidget::getCount(int *count)
{
    *count = 0;
    if (!m_model)
        return KR_E_FAIL;
    *count = m_model->rowCount();
    return 0;
}

long ParticipantListDockWidget::getParticipantAt(int row, CParticipant **out)
{
    *out = nullptr;
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return KR_E_FAIL;
    const QStandardItem *item = m_model->item(row, 1);
    if (!item)
        return KR_E_FAIL;
    return findParticipantByName(item->text(), out);
}

int ParticipantListDockWidget::rowOf(CParticipant *participant) const
{
    const QStandardItem *item = nameItem(participant);
    return item ? item->row() : -1;
}

QStandardItem *ParticipantListDockWidget::nameItem(CParticipant *participant) const
{
    return m_rows.value(participant);
}

// --- Names ---

long ParticipantListDockWidget::makeUniqueDisplayName(const QString &name, QString *out)
{
    if (name.isEmpty() || startsWithReservedName(name))
        return KR_E_FAIL;
    QReadLocker lock(&m_lock);
    QString candidate = name;
    for (int n = 1; m_byName.contains(candidate); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    *out = candidate;
    return 0;
}

long ParticipantListDockWidget::renameParticipant(CParticipant *participant, const QString &name)
{
    if (!participant || !m_model)
        return KR_E_FAIL;
    if (participant->name().compare(name, Qt::CaseInsensitive) == 0)
        return 1;
    participant->setName(name);
    QString unique;
    if (makeUniqueDisplayName(participant->name(), &unique) < 0)
        return 0;
    const QString old = participant->displayName();
    logLine(QStringLiteral("VoIP: Participant Rename: '%1' to '%2'").arg(old, unique));
    participant->setDisplayName(unique);
    {
        QWriteLocker lock(&m_lock);
        if (m_byName.value(old) == participant)
            m_byName.remove(old);
        m_byName.insert(unique, participant);
    }
    if (QStandardItem *item = nameItem(participant))
        item->setText(unique);
    return 0;
}

// --- Data participants ---

long ParticipantListDockWidget::SlotParticipantEnter(const QString &callGuid, const QString &clientGuid, int type,
                                                     const QString &name)
{
    CDataParticipant entry;
    entry.name = name;
    entry.terminalType = static_cast<ETerminalType>(type);
    entry.clientGuid = QUuid(clientGuid);
    entry.callGuid = QUuid(callGuid);
    CParticipant *record = nullptr;
    return insertParticipant(false, entry, &record);
}

long ParticipantListDockWidget::insertParticipant(bool local, const CDataParticipant &entry, CParticipant **out)
{
    *out = nullptr;
    if (m_logging && m_host && (m_host->isLocalModerator() || m_host->activeSession().l))
        logLine(QStringLiteral("Data: Participant Enter: %1").arg(entry.toString()));
    CParticipant *found = nullptr;
    if (findParticipantByClientGuid(entry.clientGuid, &found) < 0)
        findParticipantByCallGuid(entry.callGuid, &found);
    if (found) {
        *out = found;
        return updateFromEntry(found, entry);
    }
    QString display;
    if (makeUniqueDisplayName(entry.name, &display) < 0)
        return KR_E_FAIL;
    auto *record = new CParticipant(local, entry.name, display);
    {
        QWriteLocker lock(&m_lock);
        m_byName.insert(display, record);
    }
    updateFromEntry(record, entry);
    if (!isChatGuid(record->callGuid()))
        addRow(record);
    *out = record;
    if (!local)
        emit SignalParticipantEnter(record);
    return 0;
}

long ParticipantListDockWidget::updateFromEntry(CParticipant *p, const CDataParticipant &entry)
{
    long result = 1;
    if (!entry.name.isEmpty())
        renameParticipant(p, entry.name);
    if (p->terminalType() != entry.terminalType) {
        p->setTerminalType(entry.terminalType);
        result = 0;
    }
    if (p->clientUuid() != entry.clientGuid) {
        QWriteLocker lock(&m_lock);
        if (!p->clientUuid().isNull())
            m_byClientGuid.remove(key(p->clientUuid()));
        p->setClientGuid(entry.clientGuid.toString());
        if (!entry.clientGuid.isNull())
            m_byClientGuid.insert(key(entry.clientGuid), p);
        result = 0;
    }
    bool voiceJoinedData = false;
    if (p->callUuid() != entry.callGuid) {
        QWriteLocker lock(&m_lock);
        if (!p->callUuid().isNull())
            m_byCallGuid.remove(key(p->callUuid()));
        p->setCallGuid(entry.callGuid.toString());
        if (!entry.callGuid.isNull()) {
            m_byCallGuid.insert(key(entry.callGuid), p);
            voiceJoinedData = p->terminalType() == TerminalData && !p->isLocal()
                              && m_byChannel.contains(p->voiceChannel().toUpper());
        }
        result = 0;
    }
    if (voiceJoinedData) {
        // A voice-bridge participant whose data call just arrived gets its row now.
        addRow(p);
        emit SignalParticipantUpdate(p);
    }
    if (p->isLocal()) {
        const bool textChat = !entry.callGuid.isNull() && !entry.clientGuid.isNull();
        if (p->attribute(TextChat) != textChat)
            setParticipantAttribute(p, TextChat, textChat);
    }
    return result;
}

long ParticipantListDockWidget::localParticipantEnter(const QString &callGuid, const QString &clientGuid,
                                                      const QString &name)
{
    if (m_local)
        return KR_E_FAIL;
    CDataParticipant entry;
    entry.name = name;
    entry.terminalType = TerminalData;
    entry.clientGuid = QUuid(clientGuid);
    entry.callGuid = QUuid(callGuid);
    CParticipant *record = nullptr;
    const long hr = insertParticipant(true, entry, &record);
    if (hr < 0)
        return hr;
    m_local = record;
    logLine(QStringLiteral("Data: Participant Enter: %1").arg(entry.toString()));
    setParticipantAttribute(record, Moderator, m_host && m_host->isLocalModerator());
    setParticipantAttribute(record, Host, m_host && m_host->isLocalHost());
    setParticipantAttribute(record, CanPresent, m_host && m_host->canPresent());
    setParticipantAttribute(record, CanModerate, true);
    setParticipantAttribute(record, CanControl, true);
    emit SignalInit(this);
    restoreChat();
    if (m_host)
        m_host->setWhiteboardLocalUser(record->displayName(), record->callGuid());
    emit SignalLocalParticipantEnter(record);
    return 0;
}

long ParticipantListDockWidget::SlotParticipantLeave(const QString &callGuid)
{
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    return removeParticipant(p);
}

long ParticipantListDockWidget::removeParticipant(CParticipant *participant)
{
    if (!participant)
        return KR_E_FAIL;
    emit SignalParticipantLeave(participant);
    deleteParticipant(participant);
    return 0;
}

void ParticipantListDockWidget::deleteParticipant(CParticipant *p)
{
    if (QStandardItem *item = m_rows.take(p)) {
        m_model->removeRow(item->row());
        emit SignalParticipantRemovedFromList(p->callGuid());
    }
    {
        QWriteLocker lock(&m_lock);
        if (m_byName.value(p->displayName()) == p)
            m_byName.remove(p->displayName());
        if (!p->voiceChannel().isEmpty() && m_byChannel.value(p->voiceChannel().toUpper()) == p)
            m_byChannel.remove(p->voiceChannel().toUpper());
        if (!p->callUuid().isNull() && m_byCallGuid.value(key(p->callUuid())) == p)
            m_byCallGuid.remove(key(p->callUuid()));
        if (!p->clientUuid().isNull() && m_byClientGuid.value(key(p->clientUuid())) == p)
            m_byClientGuid.remove(key(p->clientUuid()));
    }
    if (m_local == p)
        m_local = nullptr;
    if (m_player == p)
        m_player = nullptr;
    if (m_recorder == p)
        m_recorder = nullptr;
    if (p->attribute(TextChat))
        --m_inPresentation;
    if (p->attribute(Voice))
        --m_onVoiceBridge;
    updateCounts();
    delete p;
}

// --- Rows and counts ---

QIcon ParticipantListDockWidget::statusIcon(const QString &path)
{
    // A handful of pictures serve every row: reading the file again for each join or change of a
    // participant would cost a meeting of thousands seconds.
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, QIcon(path));
    return *found;
}

long ParticipantListDockWidget::addRow(CParticipant *p)
{
    if (p->displayName() == key(p->clientUuid()) || p->voiceChannel().contains(p->name(), Qt::CaseInsensitive))
        return KR_E_FAIL;
    if (!m_model || m_rows.contains(p)) {
        updateCounts();
        return KR_E_FAIL;
    }
    auto *voice = new QStandardItem(statusIcon(p->voiceIcon()), QString());
    auto *name = new QStandardItem(p->displayName());
    if (m_account.ge && m_roleInfo) {
        name->setIcon(statusIcon(p->roleIcon()));
        name->setToolTip(Kr::plainText(QStringLiteral("%1 [%2]").arg(p->displayName(), p->roleText())));
    }
    auto *sortKey = new QStandardItem;
    sortKey->setData(p->sortKey(), Qt::DisplayRole);
    // The row arrives whole: putting items into an empty row one by one is a layout change of the
    // whole table each time, which the view answers by laying out and painting every row again.
    m_model->appendRow({voice, name, new QStandardItem(p->roleText()),
                        new QStandardItem(p->joinTimeText()), sortKey});
    m_rows.insert(p, name);
    if (m_view) {
        m_view->setColumnWidth(0, 20);
        m_view->setColumnWidth(1, m_view->width() - 23);
    }
    emit SignalParticipantAddedToList(p->callGuid(), p->displayName(), p->isLocal());
    updateCounts();
    return 0;
}

void ParticipantListDockWidget::updateCounts()
{
    m_total = m_model ? m_model->rowCount() : 0;
    setWindowTitle(QStringLiteral("%1 %2/%3/%4").arg(m_title).arg(m_total).arg(m_inPresentation).arg(m_onVoiceBridge));
    setToolTip(tr("%1: %2 Total").arg(m_title).arg(m_total) + QStringLiteral(", ")
               + tr("%1 in Presentation").arg(m_inPresentation) + QStringLiteral(", ")
               + tr("%1 on Voice Bridge").arg(m_onVoiceBridge));
}

// --- Attributes ---

long ParticipantListDockWidget::setParticipantAttribute(CParticipant *p, int attribute, bool value)
{
    if (!p)
        return KR_E_FAIL;
    const long changed = p->setAttribute(attribute, value);
    if (changed != 0)
        return changed;
    if (attribute == Voice || attribute == TextChat) {
        int &counter = attribute == Voice ? m_onVoiceBridge : m_inPresentation;
        counter += value ? 1 : -1;
        updateCounts();
    }
    emit SignalParticipantUpdate(p);
    if (QStandardItem *name = nameItem(p)) {
        const int row = name->row();
        if (m_account.ge && m_roleInfo) {
            name->setIcon(statusIcon(p->roleIcon()));
            name->setToolTip(Kr::plainText(QStringLiteral("%1 [%2]").arg(p->displayName(), p->roleText())));
        }
        QStandardItem *voice = m_model->item(row, 0);
        switch (attribute) {
        case Voice:
        case Muted:
        case HandRaised:
        case HandRaiseAccepted:
            if (voice)
                voice->setIcon(statusIcon(p->voiceIcon()));
            break;
        case Presenter:
        case Moderator:
        case Controller:
        case Host:
        case RemoteSupport:
        case CanPresent:
        case Support:
            name->setFont(QFont(QStringLiteral("Sans Serif"), 8, p->attribute(Presenter) ? QFont::Bold : QFont::Normal,
                                p->attribute(Moderator)));
            break;
        default:
            break;
        }
        if ((attribute == Voice || attribute == TextChat) && voice) {
            const bool v = p->attribute(Voice), t = p->attribute(TextChat);
            voice->setForeground(QColor(t && v ? Qt::blue : t ? Qt::black : v ? Qt::magenta : Qt::gray));
        }
        if (QStandardItem *role = m_model->item(row, 2))
            role->setText(p->roleText());
        if (QStandardItem *sortKey = m_model->item(row, 4))
            sortKey->setData(p->sortKey(), Qt::DisplayRole);
    }
    long result = 0;
    if ((attribute == Presenter || attribute == Controller) && value) {
        QString &slot = attribute == Presenter ? m_presenterCallGuid : m_controllerCallGuid;
        const QString previous = slot;
        slot = p->callGuid();
        if (attribute == Presenter)
            m_presenterName = p->displayName();
        // At most one presenter and one controller: the previous holder loses the role.
        if (!previous.isEmpty() && previous.compare(slot, Qt::CaseInsensitive) != 0) {
            CParticipant *other = nullptr;
            if (findParticipantByCallGuid(previous, &other) >= 0 && other != p)
                result = setParticipantAttribute(other, attribute, false) < 0 ? KR_E_FAIL : 0;
        }
    }
    emit SignalUpdateActionsWidget(false);
    if (m_local && m_host && p->callGuid().compare(m_local->callGuid(), Qt::CaseInsensitive) == 0)
        m_host->sendStatus(QString());
    return result;
}

long ParticipantListDockWidget::setParticipantAttributeByGuid(const QString &callGuid, int attribute, bool value)
{
    if (callGuid.isEmpty())
        return KR_E_UNEXPECTED;
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    return setParticipantAttribute(p, attribute, value);
}

long ParticipantListDockWidget::SlotParticipantStatus(const QString &callGuid, const QString &status)
{
    return applyParticipantStatus(callGuid, status);
}

long ParticipantListDockWidget::applyParticipantStatus(const QString &callGuid, const QString &status)
{
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    // Playback (12) is set only when the player enters.
    for (int position : kStatusOrder) {
        if (position < status.size())
            setParticipantAttribute(p, position, status.at(position) == QLatin1Char('1'));
    }
    return 0;
}

// --- Player and Recorder ---

long ParticipantListDockWidget::pseudoEnter(CParticipant *&slot, const QString &callGuid, const char *name,
                                            int attribute)
{
    if (slot && slot->callGuid().compare(callGuid, Qt::CaseInsensitive) == 0)
        return 1;
    delete slot;
    slot = nullptr;
    logLine(QStringLiteral("Data: Participant Enter: %1 %2)").arg(QLatin1String(name), callGuid));
    slot = new CParticipant(false, QLatin1String(name));
    slot->setCallGuid(callGuid);
    slot->setClientGuid(callGuid);
    return slot->setAttribute(attribute, true);
}

long ParticipantListDockWidget::pseudoLeave(CParticipant *&slot, const QString &callGuid, const char *name)
{
    if (!slot || slot->callGuid().compare(callGuid, Qt::CaseInsensitive) != 0)
        return KR_E_FAIL;
    logLine(QStringLiteral("Data: Participant Leave: %1 %2)").arg(QLatin1String(name), callGuid));
    delete slot;
    slot = nullptr;
    return 0;
}

long ParticipantListDockWidget::recorderEnter(const QString &callGuid)
{
    return pseudoEnter(m_recorder, callGuid, "Recorder", Recorder);
}

long ParticipantListDockWidget::playerEnter(const QString &callGuid)
{
    return pseudoEnter(m_player, callGuid, "Player", Playback);
}

long ParticipantListDockWidget::recorderLeave(const QString &callGuid)
{
    return pseudoLeave(m_recorder, callGuid, "Recorder");
}

long ParticipantListDockWidget::playerLeave(const QString &callGuid) { return pseudoLeave(m_player, callGuid, "Player"); }

// --- Voice-bridge legs ---

long ParticipantListDockWidget::voiceParticipantEnter(const CVoiceParticipant &leg)
{
    CParticipant *p = nullptr;
    if (findVoiceParticipant(leg, &p) >= 0)
        return updateFromVoice(p, leg);
    return addVoiceParticipant(false, leg, &p);
}

long ParticipantListDockWidget::addVoiceParticipant(bool local, const CVoiceParticipant &leg, CParticipant **out)
{
    *out = nullptr;
    CParticipant *found = nullptr;
    const long lookup = findVoiceParticipant(leg, &found);
    if (found) {
        *out = found;
        return updateFromVoice(found, leg);
    }
    static const char *const ignored[] = {"TQ4", "zavidavura", "tolvenway"};
    for (const char *n : ignored) {
        if (leg.n.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return lookup;
    }
    if (leg.i.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return lookup;
    QString name = leg.i.trimmed();
    if (name.isEmpty())
        name = leg.c.startsWith(QLatin1String("sip"), Qt::CaseInsensitive) ? QStringLiteral("Phone")
                                                                             : QStringLiteral("TQ5 Voice");
    QString display;
    if (makeUniqueDisplayName(name, &display) < 0)
        return KR_E_UNEXPECTED;
    auto *record = new CParticipant(local, name, display);
    {
        QWriteLocker lock(&m_lock);
        m_byName.insert(display, record);
    }
    updateFromVoice(record, leg);
    if (!isChatGuid(leg.g.toString())) {
        addRow(record);
        if (!leg.i.isEmpty() && !record->attribute(TextChat) && leg.i.size() <= 20 && m_host)
            m_host->four11Lookup(leg.i, false, leg.c.toUpper(), this);
    }
    *out = record;
    emit SignalParticipantEnter(record);
    return 0;
}

long ParticipantListDockWidget::updateFromVoice(CParticipant *p, const CVoiceParticipant &leg)
{
    long result = 1;
    if (p->voiceChannel().compare(leg.c, Qt::CaseInsensitive) != 0) {
        QWriteLocker lock(&m_lock);
        if (!p->voiceChannel().isEmpty() && m_byChannel.value(p->voiceChannel().toUpper()) == p)
            m_byChannel.remove(p->voiceChannel().toUpper());
        p->setVoiceChannel(leg.c);
        if (!leg.c.isEmpty())
            m_byChannel.insert(leg.c.toUpper(), p);
        result = 0;
    }
    if (p->callerId().compare(leg.i, Qt::CaseInsensitive) != 0) {
        p->setCallerId(leg.i);
        result = 0;
    }
    if (p->clientUuid() != leg.g) {
        QWriteLocker lock(&m_lock);
        if (!p->clientUuid().isNull())
            m_byClientGuid.remove(key(p->clientUuid()));
        p->setClientGuid(leg.g.toString());
        if (!leg.g.isNull())
            m_byClientGuid.insert(key(leg.g), p);
        result = 0;
    }
    const bool voice = !leg.c.isEmpty();
    if (p->attribute(Voice) != voice && setParticipantAttribute(p, Voice, voice) == 0)
        result = 0;
    const bool wasMuted = p->attribute(Muted);
    if (p == m_local && m_host && (leg.m != m_host->isMicMuted() || leg.m != wasMuted))
        m_host->setPhoneMuted(leg.m);
    if (wasMuted != leg.m && setParticipantAttribute(p, Muted, leg.m) == 0)
        result = 0;
    return result;
}

long ParticipantListDockWidget::voiceParticipantLeave(const CVoiceParticipant &leg)
{
    CParticipant *p = nullptr;
    const long hr = findVoiceParticipant(leg, &p);
    if (hr < 0)
        return hr;
    setParticipantAttribute(p, Muted, true);
    const long result = setParticipantAttribute(p, Voice, false);
    if (!p->attribute(TextChat))
        removeParticipant(p);
    return result;
}

long ParticipantListDockWidget::SlotXpsFour11(bool ok, const QString &context, const CFour11 &record)
{
    CParticipant *p = nullptr;
    const long hr = findParticipantByChannel(context, &p);
    if (hr < 0 || !ok)
        return hr;
    p->setDirectoryRecord(record);
    if (p->attribute(TextChat) && !p->displayName().isEmpty())
        return 0;
    QString name = record.cnam;
    if (name.isEmpty())
        name = QStringList({record.fname, record.lname}).join(QLatin1Char(' ')).trimmed();
    if (!name.isEmpty()) {
        if (!record.number.isEmpty())
            name += QStringLiteral(" (") + record.number + QLatin1Char(')');
        else if (!record.company.isEmpty())
            name += QLatin1Char(' ') + tr("at") + QLatin1Char(' ') + record.company;
        else if (!record.country.isEmpty())
            name += QLatin1Char(' ') + tr("in") + QLatin1Char(' ') + record.country;
        renameParticipant(p, name);
    }
    if (QStandardItem *item = nameItem(p)) {
        const QString tip = record.toText(QStringLiteral(":"), QStringLiteral("\n"));
        if (!tip.isEmpty())
            item->setToolTip(Kr::plainText(tip));
    }
    return 0;
}

// --- New call ---

void ParticipantListDockWidget::keepChat()
{
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        QReadLocker lock(&m_lock);
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    if (m_chatMeeting.isEmpty() || (!publicChat && !moderators))
        return;
    m_keptChat.meeting = m_chatMeeting;
    m_keptChat.publicHistory = publicChat ? publicChat->privateChatHistory() : QString();
    m_keptChat.moderatorsHistory = moderators ? moderators->privateChatHistory() : QString();
}

void ParticipantListDockWidget::restoreChat()
{
    const CActiveSession session = m_host ? m_host->activeSession() : CActiveSession();
    m_chatMeeting = session.accessCode.isEmpty() ? session.pin : session.accessCode;
    const KeptChat kept = m_keptChat;
    m_keptChat = KeptChat();
    if (m_chatMeeting.isEmpty() || kept.meeting.compare(m_chatMeeting, Qt::CaseInsensitive) != 0)
        return;
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        QReadLocker lock(&m_lock);
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    // Lines that came in since go after the kept ones.
    if (publicChat)
        publicChat->privateChatHistory().prepend(kept.publicHistory);
    if (moderators)
        moderators->privateChatHistory().prepend(kept.moderatorsHistory);
    KrLog::log(QStringLiteral("Chat: the conversations of meeting %1 are kept from before").arg(m_chatMeeting), 0);
}

void ParticipantListDockWidget::SlotConnectedCall(bool connected)
{
    keepChat();
    m_chatMeeting.clear();
    m_total = m_inPresentation = m_onVoiceBridge = 0;
    if (m_model) {
        m_model->removeRows(0, m_model->rowCount());
        m_model->clear();
        m_model->setColumnCount(5);
    }
    m_rows.clear();
    m_local = nullptr;
    for (CParticipant **slot : {&m_recorder, &m_player}) {
        if (*slot) {
            leaveLine(*slot);
            delete *slot;
            *slot = nullptr;
        }
    }
    QList<CParticipant *> records;
    {
        QWriteLocker lock(&m_lock);
        records = m_byName.values();
        m_byName.clear();
        m_byChannel.clear();
        m_byCallGuid.clear();
        m_byClientGuid.clear();
    }
    // No leave signals: the listeners clear themselves on the main window's connected-call signal.
    for (CParticipant *p : qAsConst(records)) {
        if (connected)
            leaveLine(p);
        if (!p->callUuid().isNull() && m_host)
            m_host->removeRemotePointer(p->callGuid());
        delete p;
    }
}

long ParticipantListDockWidget::reannounceParticipants()
{
    QList<CParticipant *> records;
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        QReadLocker lock(&m_lock);
        // In the order of the call GUIDs' text, as listeners have always seen it.
        QStringList guids = m_byCallGuid.keys();
        std::sort(guids.begin(), guids.end());
        for (const QString &guid : qAsConst(guids))
            records.append(m_byCallGuid.value(guid));
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    for (CParticipant *p : qAsConst(records))
        emit SignalParticipantLeave(p);
    if (publicChat)
        emit SignalParticipantEnter(publicChat);
    if (moderators)
        emit SignalParticipantEnter(moderators);
    for (CParticipant *p : qAsConst(records)) {
        if (p != publicChat && p != moderators)
            emit SignalParticipantEnter(p);
    }
    return 0;
}

// --- Actions ---

long ParticipantListDockWidget::sendChatToAll(const QString &text)
{
    if (!m_model)
        return KR_E_FAIL;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant *p = nullptr;
        if (getParticipantAt(row, &p) >= 0 && m_host)
            m_host->sendChat(p->callGuid(), text);
    }
    return 0;
}

long ParticipantListDockWidget::sendChatToModerators(const QString &text)
{
    if (!m_model)
        return KR_E_FAIL;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant *p = nullptr;
        if (getParticipantAt(row, &p) >= 0 && p->attribute(Moderator) && !p->isLocal() && m_host)
            m_host->sendChat(p->callGuid(), text);
    }
    return 0;
}

void ParticipantListDockWidget::setHighlightedParticipant(CParticipant *p)
{
    if (!p) {
        for (QStandardItem *item : qAsConst(m_rows))
            item->setForeground(QColor(Qt::black));
        return;
    }
    if (QStandardItem *item = nameItem(p))
        item->setForeground(QColor(Qt::red));
    const bool plain = !p->attribute(Moderator) && !p->attribute(Host);
    if (p != m_local && (plain || (m_local && m_local->attribute(Host))) && m_host)
        m_host->flagWhiteboard(true);
}

#include "moc_participantlistdockwidget.cpp"
