/*
 * Keeps one participant's identity, texts and sixteen on/off states, and derives from them what
 * lists and icons show. Writes to the states pass through setAttribute, which also clears or sets
 * the states that depend on the one written. The client kind is stored and recomputed by
 * updateClientKind when one of its inputs changes through a setter that calls it, while role text,
 * icons, sort key and descriptions are worked out from the current states at each request. The
 * role words and the join-time text are shared between records.
 */
#include "meeting/cparticipant.h"

#include "app/core/krbidi.h"

#include "platform/krhresult.h"

namespace {

// English defaults, used until setRoleWords replaces all six. That function fills the struct by
// position and every member is a QString, so reordering the members would swap words without a
// compile error.
struct RoleWords
{
    QString host = QStringLiteral("Host");
    QString guest = QStringLiteral("Guest");
    QString moderator = QStringLiteral("Moderator");
    QString presenting = QStringLiteral("Presenting");
    QString supported = QStringLiteral("Supported");
    QString supporting = QStringLiteral("Supporting");
};

RoleWords &roleWords()
{
    static RoleWords words;
    return words;
}

QString image(const char *name) { return QStringLiteral(":/Images/Resources/") + QLatin1String(name); }

QString uuidText(const QUuid &id) { return id.toString(); }

// The join time as the lists show it. Records made within the same second share one text: a
// meeting that fills at its start would otherwise keep thousands of equal copies. Only a new
// second is turned into local time, which has the C library look at the time-zone file again: a
// join storm asks once a second, not once a participant.
QString joinText(qint64 msecsSinceEpoch)
{
    thread_local qint64 lastSecond = 0;
    thread_local QString lastText;
    const qint64 second = msecsSinceEpoch / 1000;
    // The null check covers the first call in a thread, when a time within second 0 would
    // otherwise match the initial lastSecond and return no text. Times 1000 and 1999 both give
    // second 1 and share one string.
    if (second != lastSecond || lastText.isNull()) {
        lastText = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(Qt::TextDate);
        lastSecond = second;
    }
    return lastText;
}

} // namespace

QString CDataParticipant::toString() const
{
    // The three-argument arg() substitutes in one pass, so a "%2" inside a participant's name
    // stays as typed.
    return QStringLiteral("'%1' client-guid:'%2' call-guid:'%3'")
        .arg(name, clientGuid.toString(), callGuid.toString());
}

CParticipant::CParticipant(bool local, const QString &name)
    : CParticipant(local, name, name)
{
}

CParticipant::CParticipant(bool local, const QString &name, const QString &displayName)
{
    // Has to come first: reset() clears the local mark and both names, which are then filled in.
    reset();
    m_local = local;
    m_name = name;
    m_displayName = displayName;
}

void CParticipant::reset()
{
    m_local = false;
    m_clientKind = -1;
    m_name.clear();
    m_displayName.clear();
    m_callGuid = QUuid();
    m_clientGuid = QUuid();
    // The stored text must follow m_callGuid at every change, because callGuid() returns it
    // without looking at the identifier.
    m_callGuidText = uuidText(m_callGuid);
    m_terminalType = TerminalUnknown;
    m_voiceChannel.clear();
    m_callerId.clear();
    m_chatColour = QStringLiteral("000000");
    m_history.clear();
    for (bool &f : m_flags)
        f = false;
    // A new record starts muted, so its state string reads 0010000000000000.
    m_flags[Muted] = true;
    m_sharing = false;
    m_sharingDesktop = false;
    m_number = 0;
    m_joinTime = QDateTime::currentMSecsSinceEpoch();
    m_joinTimeText = joinText(m_joinTime);
    for (QString &t : m_info)
        t.clear();
    m_screenWidth = -1;
    m_screenHeight = -1;
    m_directory.reset();
}

void CParticipant::setRoleWords(const QString &host, const QString &guest, const QString &moderator,
                                const QString &presenting, const QString &supported, const QString &supporting)
{
    roleWords() = RoleWords{host, guest, moderator, presenting, supported, supporting};
}

void CParticipant::setVoiceChannel(const QString &channel)
{
    m_voiceChannel = channel;
    updateClientKind();
}

void CParticipant::setInfoText3(const QString &t)
{
    m_info[2] = t;
    updateClientKind();
}

int CParticipant::setName(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (m_name == trimmed)
        return 1;
    m_name = trimmed;
    return 0;
}

QString CParticipant::shownName() const { return KrBidi::isolated(m_displayName); }

int CParticipant::setDisplayName(const QString &text)
{
    if (m_displayName == text)
        return 1;
    m_displayName = text;
    return 0;
}

int CParticipant::setCallGuid(const QString &text)
{
    // A text that names no identifier leaves a null identifier as it is.
    if (callGuid().toUpper() == text.toUpper() || QUuid(text) == m_callGuid)
        return 1;
    m_callGuid = QUuid(text);
    m_callGuidText = uuidText(m_callGuid);
    return 0;
}

int CParticipant::setClientGuid(const QString &text)
{
    // A text that names no identifier leaves a null identifier as it is.
    if (clientGuid().toUpper() == text.toUpper() || QUuid(text) == m_clientGuid)
        return 1;
    m_clientGuid = QUuid(text);
    return 0;
}

int CParticipant::setFlag(int attribute, bool value)
{
    // Indexes without a range check; setAttribute tests the number before calling.
    if (m_flags[attribute] == value)
        return 1;
    m_flags[attribute] = value;
    return 0;
}

// The result speaks only for the attribute named: 1 can be returned although a dependent state was
// changed below.
long CParticipant::setAttribute(int attribute, bool value)
{
    if (attribute < 0 || attribute >= ParticipantAttributeCount)
        return KR_E_FAIL;
    const int result = setFlag(attribute, value);
    switch (attribute) {
    case Voice:
        if (result == 0)
            updateClientKind();
        // Tests the states, not the result, so a participant without voice ends up muted even when
        // Voice was already off. Gaining voice leaves Muted as it was.
        if (!m_flags[Voice] && !m_flags[Muted])
            m_flags[Muted] = true;
        break;
    case TextChat:
        if (result == 0)
            updateClientKind();
        break;
    case Presenter:
        if (!m_flags[Presenter])
            m_flags[RemoteSupport] = false;
        break;
    case HandRaiseAccepted:
        // Only a fresh acceptance lowers the hand; withdrawing one doesn't raise it again.
        if (result == 0 && value)
            m_flags[HandRaised] = false;
        break;
    case CanPresent:
        // Losing a right also ends the role that rests on it. Granting the right only permits the
        // role and doesn't switch it on.
        if (!m_flags[CanPresent]) {
            m_flags[Presenter] = false;
            m_flags[RemoteSupport] = false;
        }
        break;
    case CanModerate:
        if (!m_flags[CanModerate])
            m_flags[Moderator] = false;
        break;
    case CanControl:
        if (!m_flags[CanControl])
            m_flags[Controller] = false;
        break;
    default:
        break;
    }
    return result;
}

bool CParticipant::attribute(int attribute) const
{
    return attribute >= 0 && attribute < ParticipantAttributeCount && m_flags[attribute];
}

const CFour11 &CParticipant::directory() const
{
    // Lets the method return a reference when no record is stored. A reference to a stored record
    // can dangle once setDirectoryRecord or reset() replaces or drops it.
    static const CFour11 none;
    return m_directory ? *m_directory : none;
}

int CParticipant::setDirectoryRecord(const CFour11 &record)
{
    m_directory = std::make_shared<const CFour11>(record);
    return 0;
}

// With text chat the kind is 0, 1 or 2, depending on the third and fourth info texts; without it,
// 4 needs both voice and a channel, and anything else is 3. setInfoText4 doesn't come here, so the
// fourth text counts from the next recomputation, for instance when it is set before the third.
void CParticipant::updateClientKind()
{
    if (m_flags[TextChat]) {
        if (m_info[2].isEmpty())
            m_clientKind = 0;
        else if (m_info[3].contains(QLatin1String("Develop"), Qt::CaseInsensitive))
            m_clientKind = 2;
        else
            m_clientKind = 1;
    } else {
        m_clientKind = m_flags[Voice] && !m_voiceChannel.isEmpty() ? 4 : 3;
    }
}

QString CParticipant::stateString() const
{
    QString s(ParticipantAttributeCount, QLatin1Char('0'));
    for (int i = 0; i < ParticipantAttributeCount; ++i) {
        if (m_flags[i])
            s[i] = QLatin1Char('1');
    }
    return s;
}

QString CParticipant::roleText() const
{
    const RoleWords &w = roleWords();
    QString text = m_flags[Host] ? w.host : w.guest;
    if (m_flags[Moderator])
        text += QLatin1Char(' ') + w.moderator;
    if (m_flags[Controller] || m_flags[RemoteSupport] || m_flags[Presenter]) {
        text += QLatin1String(" - ");
        // Presenting replaces the whole text, while the other two are appended. A host who
        // moderates and controls reads "Host Moderator - Supporting", but just "Presenting" once
        // also presenter.
        if (m_flags[Presenter])
            text = w.presenting;
        else if (m_flags[RemoteSupport])
            text += w.supported;
        else
            text += w.supporting;
    }
    return text;
}

QString CParticipant::roleIcon() const
{
    // The first match wins, so the order is the priority: active sharing has to be tested before
    // Presenter, or its running icon would be hidden.
    if (m_flags[Support])
        return image("support.png");
    if (m_flags[RemoteSupport])
        return image("remotecontrol.png");
    if (m_sharing)
        return image("scroll_run.png");
    if (m_flags[Presenter])
        return image("scroll.png");
    if (m_flags[Host])
        return image("magician.png");
    if (m_flags[Moderator])
        return image("moderate.png");
    return image("blank.png");
}

QString CParticipant::voiceIcon() const
{
    if (!m_flags[Voice])
        return image("blank.png");
    // Tested before Muted, so a raised hand shows whether or not the microphone is muted.
    if (m_flags[HandRaised])
        return image("hand_stop.png");
    if (m_flags[Muted])
        return image("microphone2_off.png");
    return image("microphone2.png");
}

// Lower keys rank first and the highest role decides: a host who also presents gets 1, not 2.
int CParticipant::sortKey() const
{
    if (m_flags[Host])
        return 1;
    if (m_flags[Presenter])
        return 2;
    if (m_flags[Controller])
        return 3;
    if (m_flags[Moderator])
        return 4;
    return 5;
}

QString CParticipant::describe(const QString &prefix, const QString &separator, bool withVoice) const
{
    QString text;
    auto item = [&](const char *word) { text += prefix + QLatin1String(word) + separator; };
    if (m_flags[Host])
        item("Host");
    item(m_flags[Moderator] ? "Moderator" : m_flags[CanModerate] ? "Not Moderator" : "Can Not Moderate");
    item(m_flags[Controller] ? "Controller" : m_flags[CanControl] ? "Can Control" : "Can Not Control");
    if (m_flags[Presenter]) {
        const char *state = !m_sharing ? "Paused" : m_sharingDesktop ? "Sharing Desktop" : "Sharing Application";
        // The prefix appears twice but the separator once: with "-" and ";" a presenter who isn't
        // sharing gives "-Presenter -Paused;".
        text += prefix + QLatin1String("Presenter ") + prefix + QLatin1String(state) + separator;
    } else {
        item(m_flags[CanPresent] ? "Can Present" : "Can Not Present");
    }
    if (m_flags[RemoteSupport])
        item("RemoteSupport");
    item(m_flags[TextChat] ? "Can Text Chat" : "Can Not Text Chat");
    if (withVoice) {
        // The hand states are reported only for a muted participant with voice, and an accepted
        // hand goes before a raised one.
        item(!m_flags[Voice]                ? "Can Not Speak"
             : !m_flags[Muted]              ? "UnMuted"
             : m_flags[HandRaiseAccepted]   ? "Hand Raise Accepted"
             : m_flags[HandRaised]          ? "Hand Raised"
                                            : "Muted");
    }
    return text;
}

QString CParticipant::infoLines(const QString &prefix, const QString &separator) const
{
    QString text;
    for (const QString &t : m_info) {
        if (!t.isEmpty())
            text += prefix + t + separator;
    }
    // Both sizes are -1 after reset(), so the line appears only once a real size is set, for
    // example "[1920 x 1080]".
    if (m_screenWidth > 0 && m_screenHeight > 0)
        text += prefix + QLatin1Char('[') + QString::number(m_screenWidth) + QLatin1String(" x ")
                + QString::number(m_screenHeight) + QLatin1Char(']') + separator;
    return text;
}
