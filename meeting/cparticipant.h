#pragma once
// CParticipant: one participant of the current meeting (a data-call participant, a voice-bridge
// leg, a recording pseudo-participant or a chat conversation), with its rights and states, its
// texts and icons. Records are owned by the meeting's roster (MeetingRoster); everybody else
// reads them, or changes them through the roster.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <memory>

#include "service/cfour11.h"

// The rights and states that can be set one at a time; the number is also the character position
// in the state string that clients exchange.
enum EParticipantAttribute {
    Voice = 0,
    TextChat = 1,
    Muted = 2,
    Presenter = 3,
    Moderator = 4,
    Controller = 5,
    Host = 6,
    HandRaised = 7,
    HandRaiseAccepted = 8,
    RemoteSupport = 9,
    CanPresent = 10,
    Recorder = 11,
    Playback = 12,
    CanModerate = 13,
    CanControl = 14,
    Support = 15,
    ParticipantAttributeCount = 16
};

enum ETerminalType : qint32 {
    TerminalChat = 0,
    TerminalData = 1,
    TerminalPlayer = 3,
    TerminalRecorder = 4,
    TerminalUnknown = 255
};

// A data-call participant as the sharing client announces it.
class CDataParticipant
{
public:
    QString toString() const;

    QString name;
    ETerminalType terminalType = TerminalUnknown;
    QUuid clientGuid;
    QUuid callGuid;
};

class CParticipant
{
    Q_DECLARE_TR_FUNCTIONS(CParticipant)
public:
    CParticipant(bool local, const QString &name);
    CParticipant(bool local, const QString &name, const QString &displayName);

    void reset();

    // The six role words; the main window sets them translated at start-up.
    static void setRoleWords(const QString &host, const QString &guest, const QString &moderator,
                             const QString &presenting, const QString &supported, const QString &supporting);

    bool isLocal() const { return m_local; }
    int clientKind() const { return m_clientKind; }
    QString name() const { return m_name; }
    QString displayName() const { return m_displayName; }
    // The display name as every window draws it (KrBidi::isolated): its direction ends with it and
    // nothing in it is invisible. Made when asked; the display name stays what is looked up,
    // sorted, stored and sent.
    QString shownName() const;
    // Brace text, made when the identifier changes: every list asks for it at every change.
    QString callGuid() const { return m_callGuidText; }
    // Made when asked: a meeting of thousands keeps no second text per participant, and the
    // roster finds clients by their identifier.
    QString clientGuid() const { return m_clientGuid.toString(); }
    QUuid callUuid() const { return m_callGuid; }
    QUuid clientUuid() const { return m_clientGuid; }
    ETerminalType terminalType() const { return m_terminalType; }
    void setTerminalType(ETerminalType type) { m_terminalType = type; }
    QString voiceChannel() const { return m_voiceChannel; }
    void setVoiceChannel(const QString &channel);
    QString callerId() const { return m_callerId; }
    void setCallerId(const QString &id) { m_callerId = id; }
    QString chatColour() const { return m_chatColour; }
    QString &privateChatHistory() { return m_history; }
    const QString &privateChatHistory() const { return m_history; }
    int number() const { return m_number; }
    void setNumber(int n) { m_number = n; }
    // The roster's number of the record's listing (its place in the lists' order); 0 when not
    // listed.
    quint32 listing() const { return m_listing; }
    void setListing(quint32 number) { m_listing = number; }
    QDateTime joinTime() const { return QDateTime::fromMSecsSinceEpoch(m_joinTime); }
    // The join time as the lists show it (Qt::TextDate), made once: every list asks at every change.
    QString joinTimeText() const { return m_joinTimeText; }
    QString infoText1() const { return m_info[0]; }
    QString infoText2() const { return m_info[1]; }
    QString infoText3() const { return m_info[2]; }
    QString infoText4() const { return m_info[3]; }
    void setInfoText1(const QString &t) { m_info[0] = t; }
    void setInfoText2(const QString &t) { m_info[1] = t; }
    void setInfoText3(const QString &t); // recomputes the client kind
    void setInfoText4(const QString &t) { m_info[3] = t; }
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void setScreenSize(int w, int h) { m_screenWidth = w; m_screenHeight = h; }
    // Empty unless the directory answered about this caller.
    const CFour11 &directory() const;

    // The main window writes these on its own record when its presentation changes.
    bool isSharing() const { return m_sharing; }
    void setSharing(bool on) { m_sharing = on; }
    void setSharingDesktop(bool on) { m_sharingDesktop = on; }

    // Setters answer 0 when they changed something, 1 when all was as asked.
    int setName(const QString &text);
    int setDisplayName(const QString &text);
    int setCallGuid(const QString &text);
    int setClientGuid(const QString &text);
    // E_FAIL for a number outside 0 to 15.
    long setAttribute(int attribute, bool value);
    bool attribute(int attribute) const;
    int setDirectoryRecord(const CFour11 &record);
    void updateClientKind();

    QString stateString() const;
    QString roleText() const;
    QString roleIcon() const;
    QString voiceIcon() const;
    int sortKey() const;
    QString describe(const QString &prefix, const QString &separator, bool withVoice) const;
    QString infoLines(const QString &prefix, const QString &separator) const;

private:
    int setFlag(int attribute, bool value);

    bool m_local = false;
    int m_clientKind = -1;
    QString m_name;
    QString m_displayName;
    QUuid m_callGuid;
    QUuid m_clientGuid;
    QString m_callGuidText;
    ETerminalType m_terminalType = TerminalUnknown;
    quint32 m_listing = 0; // beside the terminal type: fills what would be padding
    QString m_voiceChannel;
    QString m_callerId;
    QString m_chatColour;
    QString m_history;
    bool m_flags[ParticipantAttributeCount] = {};
    bool m_sharing = false;
    bool m_sharingDesktop = false;
    int m_number = 0;
    qint64 m_joinTime = 0; // ms since the epoch: local time is made only when asked
    QString m_joinTimeText;
    QString m_info[4];
    int m_screenWidth = -1;
    int m_screenHeight = -1;
    // Kept apart: few records have one, and every record of a meeting of thousands would carry the
    // empty fields.
    std::shared_ptr<const CFour11> m_directory;
};

Q_DECLARE_METATYPE(CParticipant *)
