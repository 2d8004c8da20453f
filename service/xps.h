/*
 * Declares the service client: its held state, its operations, their result signals and the
 * machinery between them. Most operations take a requester; it comes back with the command and the
 * answer at SlotConnectionResponse(), and Command pairs a code with the function that handles its
 * Reply. deliver() emits a result with the requester's slot attached for that one emission.
 * Servers, account and flags live in this one object, so what a setter changes is shared by all
 * callers.
 */
#pragma once
// Xps: the process-wide client of the service's web API. One operation per command; each
// request is one exchange on its own connection and ends in exactly one result signal, also
// delivered to the requester's slot of the same name ("Signal" -> "Slot") when one is given.

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QMetaMethod>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <functional>

#include "service/iconnectionnotify.h"
#include "service/xpscommand.h"
#include "service/xpsrecords.h"

// These types appear here only as pointers or references; code that uses their members has to
// include their headers itself.
class KrConnection;
class IProgressUpdate;
class QFile;
class QPixmap;
class XpsHost;

// Created on first use by instance(). It implements IConnectionNotify for the echo test, whose
// connection reports to it through the three overridden callbacks.
class Xps : public QObject, public IConnectionNotify
{
    Q_OBJECT
public:
    // Outcome of a request: 0 success, -1 no answer, 99 error without a code, 421 not logged in,
    // else the service's three-digit code (those the client acts on are named).
    enum EXpsRsp {
        RspOk = 0,
        RspNoAnswer = -1,
        RspError = 99,
        RspVoiceCall = 100, // the access code is a voice-only call
        RspNoDataServer = 410,
        RspAccountInactive = 412, // the enrol page must be shown
        RspNotLoggedIn = 421,
    };
    // Gives the enumerators names in Qt's meta-object system; it has to follow the enum's
    // definition.
    Q_ENUM(EXpsRsp)

    static Xps *instance();
    // Clears the shared pointer, so instance() called after deletion builds a fresh object from
    // the settings. Pointers kept from before are dangling.
    ~Xps() override;

    // The provider of what later subsystems know; never null (a default one answers from the settings).
    static XpsHost *host();
    // The caller keeps ownership and must leave the object alive until another host, or null for
    // the default one, is set.
    static void setHost(XpsHost *host);

    // --- Settings and state ---
    // The web server the settings name: custom_webserver_url, else pref_acctServer, else file__xps
    // with the brand's web host; "https://" when the text has no scheme (plain http only when
    // someone wrote it so).
    static QUrl configuredWebServerUrl();
    // S_FALSE when the address is the one already held. A new one is kept in memory only; this
    // call writes no setting.
    long setWebServerUrl(const QUrl &url);
    QUrl webServerUrl() const { return m_webServerUrl; }
    // Writes scheme, host, any port that is not the scheme's default, and path into out, replacing
    // what was there. The return value is S_OK in every case.
    long getWebServerBaseUrl(QString &out) const;
    long setLocationKey(const QString &key);
    QString locationKey() const { return m_locationKey; }
    long setLoginKey(int key);
    int loginKey() const { return m_loginKey; }
    // S_FALSE when the server equals the held one in id, name and description; otherwise the whole
    // record is copied.
    long setDataServer(const CServer &server);
    CServer getDataServer() const { return m_dataServer; }
    // A reference into this object: copy the list if it has to survive later changes.
    const CServerList &dataServers() const { return m_serverList; }
    // Callers can edit the held list directly. It starts with the brand's web host followed by the
    // service's own second site.
    QStringList &serverAddresses() { return m_serverAddresses; }
    // Writable through the reference, with no signal to tell others of a change.
    QString &publicIp() { return m_publicIp; }
    QString sessionUrl() const { return m_sessionUrl; }
    QString hvUrl() const { return m_hvUrl; }
    // Comes from "custom_testserver_port", 443 by default. The echo test does not use it; its port
    // is testEchoPort().
    quint16 dataServerPort() const { return m_dataServerPort; }
    // The constructor puts one entry in, under key 0.
    const QMap<int, QString> &supportOptions() const { return m_supportOptions; }
    const CActiveSession &activeSession() const { return m_activeSession; }
    // S_FALSE when the flag already has this value.
    long setSendCurrentAccount(bool on);
    QString lastMeetingName() const { return m_lastMeetingName; }
    long setLastMeetingName(const QString &name);
    // Reads RspNoAnswer (-1) on a new object, so it does not look like success before a request
    // was made.
    int lastErrorCode() const { return m_lastErrorCode; }
    // Goes back to 0 when setWebServerUrl() takes a different address.
    quint64 sequenceNumber() const { return m_sequence; }
    // Port of the connectivity echo test (setting "custom_testserver_echoport", 443 by default).
    quint16 testEchoPort() const;
    static void log(const QString &text);

    // --- Account ---
    bool isAccountSet() const;
    // Refers to the live record: a reload, a reset or a blank login changes what the reference
    // shows.
    const CAccountInfo &account() const { return m_account; }
    // Replaces the held account by the one in the settings, so changes not saved before are lost.
    void reloadAccount();
    long resetAccount();
    // Stores the host right and voice details of a validated account. The user name is not among
    // the values written.
    long saveAccountSettings();
    // Signs in as nobody: clears the account and answers at once, without a request, through the
    // same signal as a real validation. 'context' is handed back unchanged.
    long applyBlankLogin(QObject *requester, const QString &context);
    // More than a getter: without a fixed alias it also stores the trimmed name, or "Guest" for a
    // blank one, as the account's alias.
    QString getDisplayName(const QString &name);
    // Returns the address in force afterwards, which is the earlier one when an address was
    // already held.
    QString setAccountEmail(const QString &text);
    // Lets promptEnroll(false) show its message again. S_FALSE when there was nothing to clear.
    long clearEnrollPromptShown();

    // --- Connections and the connectivity test ---
    long createConnection(KrConnection *&out);
    // Plain connection to the file server's host, or to its address when no host name is held.
    // With neither it fails and 'out' is null.
    long connectFileServer(KrConnection *&out);
    long createTestConnection(const QString &name, KrConnection *&out);
    // The outcome arrives as SignalXpsTestNetwork for 'receiver', with 'name' to tell tests apart.
    // With a null receiver the signal is not emitted. Starting again drops a test still under way.
    long startConnectivityTest(const QString &name, QObject *receiver);
    // Collects the echo across calls and returns early while bytes are missing, so it may run
    // several times in one test.
    void connectionReadyRead(KrConnection *connection, QVariant *data) override;
    void connectionReadyWrite(KrConnection *connection, QVariant *data) override;
    // Ends the test whether it passed or not: reports to the receiver, then releases the
    // connection. Reached from connectionReadyRead() as well as from the transport.
    void connectionFinished(KrConnection *connection, QVariant *data) override;

    // --- Web pages ---
    bool promptEnroll(bool forced);
    // Unlike promptEnroll(), opens the browser straight away, without a message first.
    void openRecordingsPage();
    void openAccountPage();

    // --- Request building and sending ---
    long buildRequest(QString &out, const QString &command, const QString &version);
    long buildAccountRequest(QString &out, const QString &eMail, const QString &command, const QString &parameters,
                             const QString &version);
    long buildUserRequest(QString &out, const QString &command, const QString &parameters);
    long buildUserRequestWithVersion(QString &out, const QString &command, const QString &parameters,
                                     const QString &version);
    long sendRequest(const QString &query, XpsCommand command, QObject *requester, const QVariant &data);
    long sendAs(const QString &query, const QString &user, const QString &password, XpsCommand command,
                QObject *requester, const QVariant &data);
    long sendDownload(const QString &query, XpsCommand command, const QString &localFile, IProgressUpdate *progress,
                      QObject *requester, const QVariant &data);
    // The name a command is sent under ("&command="); empty for exchanges with the file server.
    static QString commandName(XpsCommand command);
    // The second name a few commands are sent under, answered like the first (createMeeting as
    // addMeeting, file.uploadForSupport as file.upload); empty for the others.
    static QString otherCommandName(XpsCommand command);
    // For values placed in a query, such as the user name in the page addresses; apply it to the
    // value alone, not to a finished address.
    static QString percentEncode(const QString &text);
    // Result code of a join reply as the client's own result codes.
    static int mapServerCode(int code);

    // --- The commands ---
    long validateLogin(const QString &user, const QString &password, QObject *requester, const QString &context);
    long setMyInfo(const QString &firstName, const QString &lastName, const QString &alias, const QString &company,
                   const QString &phone, const QString &title, quint64 us, bool pu, bool pr, bool l, int locationId,
                   bool fs, QObject *requester);
    long four11Lookup(const QString &number, bool quick, const QVariant &data, QObject *requester);
    long getModuleDetails(const QString &module, const QString &skin, QObject *requester,
                          const QString &version = QString());
    // Takes no requester: the answer is for objects connected to SignalXpsGetClosestServers.
    long getNearestServer(const QString &server, const QString &text);
    long emailInvite(const QString &accessCode, const QString &addresses, bool ask, bool conf, bool support,
                     QObject *requester);
    long getSessionGuidFromPin(const QString &accessCode, const QString &otp, QObject *requester);
    long getVoiceParticipants(const QString &pin, QObject *requester);
    long addModerator(const QString &clientId, const QString &sessionId, QObject *requester);
    long removeModerator(const QString &clientId, const QString &sessionId, QObject *requester);
    long mute(const QString &sessionId, const QString &clientId, bool mute, QObject *requester);
    long muteAll(const QString &sessionId, bool mute, bool moderatorsToo, const QStringList &excluded,
                 QObject *requester);
    long zap(const QString &clientId, QObject *requester);
    long lock(QObject *requester);
    long unlock(QObject *requester);
    long closeSession(QObject *requester);
    long getMeetings(QObject *requester);
    long updateMeeting(const CPlannedSession &meeting, QObject *requester);
    long addMeeting(const CPlannedSession &meeting, QObject *requester);
    long createMeeting(const QString &name);
    long removeMeeting(const CPlannedSession &meeting, QObject *requester);
    long joinVoiceQueue(const QString &queue, QObject *requester);
    long leaveVoiceQueue(const QString &queue, QObject *requester);
    long getDownloadKey(qint64 fileId, const QString &h, const QString &localFile, IProgressUpdate *progress,
                        QObject *requester);
    long getModule(const QString &module, const QString &skin, const QString &localFile, IProgressUpdate *progress,
                   QObject *requester);
    long uploadPixmapForSupport(const QString &fileName, const QString &folder, const QString &description,
                                const QPixmap &picture, IProgressUpdate *progress);
    long uploadForSupport(const QString &fileName, const QString &folder, const QString &description,
                          const QString &localFile, IProgressUpdate *progress);
    long uploadFileForSupport(const QString &fileName, const QString &folder, const QString &description,
                              const QString &text, IProgressUpdate *progress);
    long uploadFile(const QString &name, const QString &description, const QStringList &memberIds,
                    const QString &localFile, IProgressUpdate *progress);
    long uploadSuccess(const QString &h, bool b, QObject *progressBar);
    long shareFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                    const QStringList &memberIds, QObject *requester);
    long unshareFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                      const QStringList &memberIds, QObject *requester);
    long listFiles(int t, int a, const QDate &from, const QDate &to, QObject *requester);
    long deleteFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                     QObject *requester);
    long archiveFiles(int t, int a, const QDate &from, const QDate &to, bool b, const QStringList &fileIds,
                      QObject *requester);
    long editFile(qint64 fileId, const QString &h, const QString &name, const QString &description,
                  QObject *requester);
    long getVideos(QObject *requester);
    long getRecordings(QObject *requester);
    long startRecording(const CRecordedSession &recording, QObject *requester);
    long stopRecording(const CRecordedSession &recording, QObject *requester);
    long deleteRecording(const CRecordedSession &recording, QObject *requester);
    long undeleteRecording(const CRecordedSession &recording);
    long updateRecording(const CRecordedSession &recording, QObject *requester);
    long updateRecordingDurations(bool all, QObject *requester);
    long playRecording(const QString &accessCode, const QString &key, QObject *requester);
    void supportRequest(int t, const QString &eMail, const QString &subject, const QString &description, bool logs,
                        bool screenshot, const QString &logName, const QString &screenName);
    long shareRecording(const QString &accessCode, const QString &key, bool shared);
    long sendEvent(const QString &eventText);
    long requestUploadUrls(const QString &fileName, const QString &mimeType, qint64 size, QObject *requester,
                           const QVariant &data, const QString &guid);

    // --- Reply readers (element rules in xpsreader.h) ---
    static QString readText(const QString &name, const QString &text, const QString &def = QString());
    static QString readRawText(const QString &name, const QString &text, const QString &def = QString());
    // Takes the text by non-const reference, unlike readText(), so pass a copy when the original
    // is still needed.
    static QString takeText(const QString &name, QString &text);
    static bool readBool(const QString &name, const QString &text, bool def);
    static int readInt(const QString &name, const QString &text, int def);
    static quint16 readU16(const QString &name, const QString &text, quint16 def);
    static qint64 readI64(const QString &name, const QString &text, qint64 def);
    static quint64 readU64(const QString &name, const QString &text, quint64 def);
    static QString readDocumentText(const QString &name, const QString &text, const QString &def = QString());

    // --- Reply parsers: the records of one reply body ---
    long readVoiceQueues(const QString &text, CVoipQueueList &out);
    void announceVoiceQueues(const QString &text);
    static CPlannedSessionVector readMeetings(const QString &body);
    static CRecordedSessionVector readRecordings(const QString &body);
    static CArchiveList readArchives(const QString &body);
    static CVoiceParticipantList readVoiceParticipants(const QString &body);
    static CFour11 readFour11(const QString &body);
    static void readActiveSession(const QString &body, CActiveSession &out);
    static void readAccount(const QString &body, CAccountInfo &out);
    static void readModuleInfo(const QString &body, CFileInfo &out);

signals:
    // The parameter lists below are a contract with requesters, whose slots are found by
    // normalised signature: here "SlotXpsFileEditInfo(bool,CArchive)". Changing a parameter
    // without changing the slots compiles, but those requesters are no longer called.
    void SignalXpsFileEditInfo(const bool ok, const CArchive &file);
    void SignalXpsUploadFile(const bool ok, const CProgressInfo &info);
    void SignalXpsUploadFileSuccess(const bool ok, const CProgressInfo &info);
    void SignalXpsDownloadFile(const bool ok, const CProgressInfo &info);
    void SignalXpsFileVisibleTo(const bool ok, const CArchiveList &files);
    void SignalXpsFileHiddenFrom(const bool ok, const CArchiveList &files);
    void SignalXpsListMyFiles(const bool ok, const CArchiveList &files);
    void SignalXpsFileDelete(const bool ok, const CArchiveList &files);
    void SignalXpsFileArchive(const bool ok, const CArchiveList &files);
    void SignalXpsStartRecording(const bool ok, const CRecordedSession &recording);
    void SignalXpsStopRecording(const bool ok, const CRecordedSession &recording);
    void SignalXpsDeleteRecording(const bool ok, const CRecordedSession &recording);
    void SignalXpsUpdateRecording(const bool ok, const CRecordedSession &recording);
    void SignalXpsUpdateRecordingDurations(const bool ok, const bool all);
    void SignalXpsPlayRecordingIntoSession(const bool ok, const QString &accessCode, const QString &key);
    void SignalXpsGetClosestServers(const bool ok, const CServerList &servers, const QString &text,
                                    const QString &message);
    void SignalXpsSetMyInfo(const bool ok);
    void SignalXpsSupportRequest(const bool ok, const QString &text);
    void SignalXpsFour11(const bool ok, const QString &data, const CFour11 &result);
    void SignalXpsAddSession(const bool ok, const CPlannedSession &meeting);
    void SignalXpsUpdateSession(const bool ok, const CPlannedSession &meeting);
    void SignalXpsRemoveSession(const bool ok, const CPlannedSession &meeting);
    void SignalXpsVoiceQueues(const CAccountInfo &account, const CVoipQueueList &queues);
    void SignalXpsVoiceParticipants(const bool ok, const CVoiceParticipantList &participants);
    // Also emitted by applyBlankLogin(), with the cleared account, after its validation result.
    void SignalXpsAccountInfo(const CAccountInfo &account);
    // A blank login is reported here too, with status and code both 0, so check the account itself
    // to tell it from a real one.
    void SignalXpsValidateAccount(const int status, const int code, const CAccountInfo &account,
                                  const QString &context);
    // The enum is written with its class because the name is compared as text: a slot declared
    // with plain EXpsRsp is not found.
    void SignalXpsSessionGuid(const Xps::EXpsRsp code, const QString &error, const CActiveSession &session);
    void SignalXpsModeratorStatus(const bool ok, const QString &clientId, const bool added);
    void SignalXpsModuleInfo(const bool ok, const CFileInfo &info);
    void SignalXpsSendEmailInvite(const bool ok);
    void SignalXpsMute(const bool ok, const bool mute);
    void SignalXpsMuteAll(const bool ok, const bool mute);
    void SignalXpsZap(const bool ok, const QString &clientId);
    void SignalXpsLock(const bool ok, const QString &accessCode);
    void SignalXpsUnLock(const bool ok, const QString &accessCode);
    void SignalXpsEndSession(const bool ok, const QString &accessCode);
    void SignalXpsGetSessions(const bool ok, const CPlannedSessionVector &meetings);
    void SignalXpsGetVideos(const bool ok, const CRecordedSessionVector &recordings);
    void SignalXpsGetRecordings(const bool ok, const CRecordedSessionVector &recordings);
    void SignalXpsGet(const bool ok, const QString &body);
    // 'message' is empty after a pass. 'keep' arrives false, and a receiver that sets it true
    // stays registered; this needs a direct call, since the value is read right after the
    // emission.
    void SignalXpsTestNetwork(const bool passed, const QString &message, const QString &name, bool &keep);
    void SignalXPSRecorderCommandTimeOut();
    void SignalXpsS3(const bool ok, const QString &urlUpload, const QString &urlImage, const QString &expire,
                     const QVariant &data);
    void SignalXpsImageCheck(const bool ok, const QVariantMap &map);

public slots:
    void SlotDisableSuppressingErrorMessaged();
    // Together with SlotSslEnabled() decides whether an https server can be used. Neither flag
    // replaces the other: both have to be true.
    void SlotSslAvailable(bool available);
    void SlotSslEnabled(bool enabled);
    // The requester arrives as a plain pointer, while the handlers below take a QPointer, which
    // turns null if the requester is destroyed during the handling.
    void SlotConnectionResponse(const KrConnection *connection, const QString &url, const int status,
                                const QString &body, const int command, QObject *requester, const QVariant &data);
    void SlotwbImageCheck(const QString &guid, const QVariantMap &map);

private:
    // Private, so that instance() is the way to obtain the object.
    Xps();

    // One answered exchange, as the reply handlers see it.
    struct Reply {
        // Several members are references to the caller's variables. A Reply is valid only during
        // the handler's call; copy what has to outlive it.
        const KrConnection *connection;
        int status;
        int code;
        bool ok;
        const QString &errorText;
        const QString &body;
        XpsCommand command;
        // Test or pass it on as a QPointer; a plain pointer taken from it would not notice the
        // requester's destruction.
        const QPointer<QObject> &requester;
        const QVariant &data;
    };
    // A row of the command table: the code, the name the request is sent under (null when the
    // exchange is not with the web service's command page), a second name answered alike (or
    // null) and the handler of its reply (null when the reply signals nothing).
    struct Command {
        XpsCommand code;
        const char *name;
        const char *otherName;
        // A plain function pointer, so a handler can be a static function or a lambda without
        // captures. It reaches the client through 'xps'.
        void (*reply)(Xps &xps, const Reply &reply);
    };
    static const Command *findCommand(XpsCommand code);
    static CPlannedSession meetingOf(const Reply &reply);
    static CArchiveList archivesOf(const Reply &reply);
    static CRecordedSession recordingOf(const Reply &reply);
    // Builds the command's request with the held account and sends it.
    long sendUserCommand(XpsCommand command, const QString &parameters, QObject *requester, const QVariant &data);

    // Connects signal to the requester's slot of the same name, emits, disconnects.
    template <typename... S, typename... A>
    void deliver(const QPointer<QObject> &requester, void (Xps::*signal)(S...), A &&...args)
    {
        // The temporary connection is the newest, so objects connected earlier hear the signal
        // first. A requester that has also connected itself to the signal is called twice.
        const QMetaObject::Connection c = connectRequester(requester, QMetaMethod::fromSignal(signal));
        (this->*signal)(std::forward<A>(args)...);
        // False when there is no requester or it has no matching slot. Without the disconnect the
        // requester would also receive later answers meant for others.
        if (c)
            QObject::disconnect(c);
    }
    // Requesters are not owned: one that is gone when its answer is delivered (a notice box may
    // have run the event loop meanwhile) is not called.
    QMetaObject::Connection connectRequester(QObject *requester, const QMetaMethod &signal);

    // Does nothing unless the scheme is http, and then speaks once for each web server set.
    void warnIfUnencrypted();
    long refuseEmptyUpload(IProgressUpdate *progress, const QString &shownName);
    long uploadTemporaryForSupport(const QString &fileName, const QString &folder, const QString &description,
                                   const std::function<bool(QFile &)> &write, IProgressUpdate *progress);
    long sendUploadTicket(const QString &name, const QString &parameters, const CProgressInfo &info);
    static QString fileDates(const QDate &from, const QDate &to);
    static QString idList(const char *name, const QStringList &ids);
    static QString meetingParameters(const CPlannedSession &meeting);

    void handleValidation(const KrConnection *connection, int status, int code, const QString &errorText,
                          const QString &body, const QPointer<QObject> &requester, const QVariant &data);
    void handleNearestServers(const KrConnection *connection, bool ok, int code, const QString &body,
                              const QVariant &data);
    // The error text comes by value, unlike in the other handlers, so this one can alter its copy.
    void handleSessionGuid(int status, int code, QString errorText, const QString &body,
                           const QPointer<QObject> &requester, const QVariant &data);
    void handleDownloadKey(bool ok, const QString &body, const QPointer<QObject> &requester, const QVariant &data);
    void handleUploadTicket(bool ok, const QString &body, const QPointer<QObject> &requester, const QVariant &data);
    void readFileServer(const QString &body);
    void dispatch(const KrConnection *connection, int status, int code, bool ok, const QString &errorText,
                  const QString &body, XpsCommand command, const QPointer<QObject> &requester, const QVariant &data);

    int m_lastErrorCode = RspNoAnswer;
    // Its scheme decides in createConnection() whether a request can be sent at all, and whether
    // over TLS.
    QUrl m_webServerUrl;
    // Takes precedence over m_fileServerAddress, which counts only when this is empty.
    QString m_fileServerHost;
    QString m_fileServerAddress;
    quint16 m_fileServerPort = 80;
    QString m_dataServerHost;
    QString m_dataServerAddress;
    quint16 m_dataServerPort = 443;
    QMap<int, QString> m_supportOptions;
    CServer m_dataServer;
    CServerList m_serverList;
    // Starts from the settings. Fields changed in memory reach the settings only through
    // saveAccountSettings(), which writes some of them.
    CAccountInfo m_account;
    CActiveSession m_activeSession;
    int m_loginKey = 0;
    QString m_locationKey;
    QString m_publicIp;
    QString m_sessionUrl;
    QString m_hvUrl;
    QString m_minVersion;
    QString m_recVersion;
    // Set when the enrol message is shown, whether forced or not, and checked only for unforced
    // calls.
    bool m_enrollPromptShown = false;
    bool m_sendCurrentAccount = false;
    // Starts false for each test and turns true only when the complete token matched, so a
    // time-out or early close counts as failed.
    bool m_testPassed = false;
    // Bytes of the echo so far. It does not grow beyond the token's four, as each read asks for
    // the remainder only.
    QByteArray m_testEcho;
    // Non-null while a test runs. Whoever clears it must also release() the connection.
    KrConnection *m_testConnection = nullptr;
    // Turns null by itself when the receiver is destroyed; the test then ends without a signal.
    QPointer<QObject> m_testReceiver;
    // Both SSL flags start true, so https works before either slot has been called.
    bool m_sslAvailable = true;
    bool m_sslEnabled = true;
    QStringList m_serverAddresses;
    // Cleared whenever the account is loaded from the settings, so that it does not describe a
    // previous user.
    QString m_lastUserInfo;
    quint64 m_sequence = 0;
    QString m_lastMeetingName;
    // The user was told that credentials travel unencrypted to this web server.
    bool m_warnedUnencrypted = false;
    // An authurl redirect is followed at most once per sign-in.
    bool m_followingAuthUrl = false;
    int m_authRedirects = 0;
    // Connections whose response was already handled: a transport that reports one exchange
    // twice (a time-out after a partial answer) is heard once.
    QSet<const KrConnection *> m_answered;
};

// Placed outside the class because the macro specialises a Qt template, which has to happen at
// namespace scope.
Q_DECLARE_METATYPE(Xps::EXpsRsp)
