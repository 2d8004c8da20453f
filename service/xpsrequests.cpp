// The request side of the web-service client: the request line and one operation per command.

#include "service/xps.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QPixmap>

#include <functional>

#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "service/iprogressupdate.h"
#include "service/krconnection.h"
#include "service/xpshost.h"

namespace {
// Most yes/no parameters travel as "1" or "0" through this helper. A few commands spell out "true"
// or "false" instead, so check the command's own query text before switching one to the other.
QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Text values pass through here before they join a query. An unencoded '&' or '=' inside a name
// would otherwise be read as the start of another parameter.
QString enc(const QString &text)
{
    return Xps::percentEncode(text);
}

// An invalid date yields an empty string, so a query built from one has the parameter name with
// nothing after the '='.
QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Account e-mail of the held account: its user name, or its e-mail when it has none.
QString accountUser(const CAccountInfo &account)
{
    // The result is empty when the account has neither value. sendRequest then sends no password,
    // and buildAccountRequest leaves out the eMail parameter.
    return account.username.isEmpty() ? account.email : account.username;
}
} // namespace

// Works on the UTF-8 bytes rather than on characters: letters, digits, '-', '.', '_' and '~' stay
// as they are, and any other byte becomes '%' and two upper-case hex digits. "a b&é" becomes
// "a%20b%26%C3%A9". Encode a value once only, because a second pass turns each '%' into "%25".
QString Xps::percentEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString out;
    // Three characters per byte is the worst case, so the string does not have to grow inside the
    // loop.
    out.reserve(utf8.size() * 3);
    for (const char ch : utf8) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 could be negative, and
        // the shift below would index outside the hex table.
        const uchar c = uchar(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~') {
            out += QLatin1Char(char(c));
        } else {
            out += QLatin1Char('%');
            // The high four bits come first: a space is 0x20, which gives hex[2] and hex[0], so
            // "%20".
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0xF]);
        }
    }
    return out;
}

// Assembles the part that the commands have in common. It needs a location key and leaves out
// untouched when there is none. KR_S_OK means a data server was named in the query and KR_S_FALSE
// that none was known; in both cases out holds a complete query, so callers test for failure and
// not for KR_S_OK.
long Xps::buildRequest(QString &out, const QString &command, const QString &version)
{
    // This check comes before the counter is used, so a refused request does not take a sequence
    // number.
    if (m_locationKey.isEmpty())
        return KR_E_FAIL;
    QString q = QStringLiteral("/Control?cmdseq=") + QString::number(m_sequence) + QStringLiteral("&command=")
        + enc(command);
    // The number is used up when the query is built, not when it is sent. A query that is built
    // and then dropped leaves a gap in the sequence.
    ++m_sequence;
    XpsHost *h = host();
    const QString skin = h->currentSkin();
    if (!skin.isEmpty())
        q += QStringLiteral("&skin=") + enc(skin);
    // A version passed in replaces the host's version, but only when the host reports one. With an
    // empty client version the parameter is left out, even if the caller gave a version.
    const QString clientVersion = h->clientVersion();
    if (!clientVersion.isEmpty())
        q += QStringLiteral("&version=") + enc(version.isEmpty() ? clientVersion : version);
    // The pin of the active session is added only when m_sendCurrentAccount is set and there is
    // such a pin.
    if (m_sendCurrentAccount && !m_activeSession.pin.isEmpty())
        q += QStringLiteral("&curac=") + enc(m_activeSession.pin);
    q += QStringLiteral("&locationkey=") + enc(m_locationKey);
    // Starts as "no data server named" and is raised to KR_S_OK only when the server parameter is
    // added.
    long hr = KR_S_FALSE;
    if (!m_dataServer.name.isEmpty()) {
        q += QStringLiteral("&server=") + enc(m_dataServer.name);
        hr = KR_S_OK;
    }
    out = q;
    return hr;
}

// Adds the account and the command's own parameters to the common part. The parameters text is
// appended as it stands, so it must begin with '&' and its values must already be encoded. The
// success code of buildRequest is passed on, so KR_S_FALSE can come back with a usable query.
long Xps::buildAccountRequest(QString &out, const QString &eMail, const QString &command, const QString &parameters,
                              const QString &version)
{
    const long hr = buildRequest(out, command, version);
    if (KR_FAILED(hr))
        return hr;
    if (!eMail.isEmpty())
        out += QStringLiteral("&eMail=") + enc(eMail);
    if (!parameters.isEmpty())
        out += parameters;
    return hr;
}

// Uses the held account and an empty version, which makes buildRequest fall back to the host's
// client version.
long Xps::buildUserRequest(QString &out, const QString &command, const QString &parameters)
{
    return buildAccountRequest(out, accountUser(m_account), command, parameters, QString());
}

// For a command that has to name a version other than the host's own, as getModuleDetails may.
long Xps::buildUserRequestWithVersion(QString &out, const QString &command, const QString &parameters,
                                      const QString &version)
{
    return buildAccountRequest(out, accountUser(m_account), command, parameters, version);
}

// Sends with the credentials of the held account. When that account has no user name, the password
// is held back too, so a password never goes out without its user. A login check calls sendAs
// directly, because the credentials it tests are not yet those of the held account.
long Xps::sendRequest(const QString &query, XpsCommand command, QObject *requester, const QVariant &data)
{
    const QString user = accountUser(m_account);
    return sendAs(query, user, user.isEmpty() ? QString() : m_account.password, command, requester, data);
}

// Last step for commands that expect a reply rather than a file. The query starts at "/Control",
// so the path of the web server URL is put in front. The command number, the requester and data go
// to the connection together with the query. If no connection can be created, its error is
// returned and nothing is sent.
long Xps::sendAs(const QString &query, const QString &user, const QString &password, XpsCommand command,
                 QObject *requester, const QVariant &data)
{
    KrConnection *connection = nullptr;
    const long hr = createConnection(connection);
    if (KR_FAILED(hr))
        return hr;
    // The warning matters only when real credentials are about to go out, so it is skipped if
    // either part is empty. It has to come before sendCommand.
    if (!user.isEmpty() && !password.isEmpty())
        warnIfUnencrypted();
    connection->setAccountHeaders(user, password);
    return connection->sendCommand(m_webServerUrl.path() + query, int(command), requester, data);
}

// Counterpart of sendAs for replies that are written to a local file. It sets no account headers
// itself; for a query from buildUserRequest, the account is named by the eMail parameter.
long Xps::sendDownload(const QString &query, XpsCommand command, const QString &localFile, IProgressUpdate *progress,
                       QObject *requester, const QVariant &data)
{
    KrConnection *connection = nullptr;
    const long hr = createConnection(connection);
    if (KR_FAILED(hr))
        return hr;
    return connection->downloadFile(m_webServerUrl.path() + query, int(command), localFile, progress, requester, data);
}

// The usual route for a command: build the query for the held account, then send it. If building
// fails, its code is returned and no connection is created. It takes the command text from
// commandName, so operations that need another text or a version call the build and send steps
// themselves.
long Xps::sendUserCommand(XpsCommand command, const QString &parameters, QObject *requester, const QVariant &data)
{
    QString query;
    const long hr = buildUserRequest(query, commandName(command), parameters);
    if (KR_FAILED(hr))
        return hr;
    return sendRequest(query, command, requester, data);
}

// Checks the given credentials, not the held ones, which is why it goes through
// buildAccountRequest and sendAs. The trimmed credentials and the context travel along as data.
long Xps::validateLogin(const QString &user, const QString &password, QObject *requester, const QString &context)
{
    // A user name of nothing but spaces counts as blank. It is settled locally by applyBlankLogin,
    // and KR_S_OK is returned without any request.
    if (user.trimmed().isEmpty()) {
        applyBlankLogin(requester, context);
        return KR_S_OK;
    }
    // The redirect count runs across a chain of logins that follow an authentication URL. Only a
    // login that starts afresh sets it to zero; resetting it on every call would lose the length
    // of the chain.
    if (!m_followingAuthUrl)
        m_authRedirects = 0;
    QString query;
    const long hr = buildAccountRequest(query, user, commandName(XpsCommand::ValidateLogin),
                                        QStringLiteral("&voip=") + flag(host()->isPhoneEnabled()), QString());
    if (KR_FAILED(hr))
        return hr;
    const CCredentials credentials(user.trimmed(), password.trimmed(), context);
    return sendAs(query, user, password, XpsCommand::ValidateLogin, requester, QVariant::fromValue(credentials));
}

// Refused when the held account has no user name or has st set. Here an e-mail alone is not
// enough, unlike in accountUser.
long Xps::setMyInfo(const QString &firstName, const QString &lastName, const QString &alias, const QString &company,
                    const QString &phone, const QString &title, quint64 us, bool pu, bool pr, bool l, int locationId,
                    bool fs, QObject *requester)
{
    if (m_account.username.isEmpty() || m_account.st)
        return KR_E_FAIL;
    const QString params = QStringLiteral("&fn=") + enc(firstName) + QStringLiteral("&ln=") + enc(lastName)
        + QStringLiteral("&a=") + enc(getDisplayName(alias)) + QStringLiteral("&c=") + enc(company)
        + QStringLiteral("&p=") + enc(phone) + QStringLiteral("&t=") + enc(title) + QStringLiteral("&us=")
        + QString::number(us) + QStringLiteral("&pr=") + flag(pr) + QStringLiteral("&pu=") + flag(pu)
        + QStringLiteral("&l=") + flag(l) + QStringLiteral("&OS_ID=") + QString::number(locationId)
        + QStringLiteral("&fs=") + flag(fs);
    // The finished parameter text doubles as a fingerprint of all the fields. One changed field
    // makes it differ and the request goes out; an identical text returns KR_S_FALSE without
    // building a query or using a sequence number. A new field must therefore be added to params
    // to be noticed here.
    if (params == m_lastUserInfo)
        return KR_S_FALSE;
    m_lastUserInfo = params;
    return sendUserCommand(XpsCommand::SetMyInfo, params, requester, QVariant(0));
}

long Xps::four11Lookup(const QString &number, bool quick, const QVariant &data, QObject *requester)
{
    // Argument checks like this one come before the query is built, so a rejected call costs no
    // sequence number.
    if (number.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::Four11Lookup,
                           QStringLiteral("&number=") + enc(number) + QStringLiteral("&quick=") + flag(quick),
                           requester, data);
}

// Shared by getModuleDetails and getModule, so that the details and the download are requested
// with the same set of parameters. preview is "1" only at update level 2 exactly; levels 1 and 3
// both give "0".
static QString moduleParameters(const QString &module, const QString &skin, bool isHost, int updateLevel)
{
    return QStringLiteral("&module=") + enc(module) + QStringLiteral("&skin=") + enc(skin) + QStringLiteral("&host=")
        + flag(isHost) + QStringLiteral("&preview=") + flag(updateLevel == 2);
}

long Xps::getModuleDetails(const QString &module, const QString &skin, QObject *requester, const QString &version)
{
    QString query;
    // Built by hand because sendUserCommand has no way to pass a version.
    const long hr =
        buildUserRequestWithVersion(query, commandName(XpsCommand::GetModuleDetails),
                                    moduleParameters(module, skin, m_account.isHost, host()->updateLevel()), version);
    if (KR_FAILED(hr))
        return hr;
    // The module name travels with the request inside a CFileInfo, since data is what accompanies
    // the request to the connection.
    CFileInfo info;
    info.filename = module;
    return sendRequest(query, XpsCommand::GetModuleDetails, requester, QVariant::fromValue(info));
}

long Xps::getNearestServer(const QString &server, const QString &text)
{
    // Cleared before the request is built, so a pass from an earlier test cannot be taken for the
    // result of this one.
    m_testPassed = false;
    return sendUserCommand(XpsCommand::GetNearestServer, QStringLiteral("&server=") + enc(server), nullptr,
                           QVariant(text));
}

long Xps::emailInvite(const QString &accessCode, const QString &addresses, bool ask, bool conf, bool support,
                      QObject *requester)
{
    if (accessCode.isEmpty() || addresses.isEmpty())
        return KR_E_INVALIDARG;
    // The addresses go out as one encoded value, separators included. The access code is also
    // handed along as data.
    return sendUserCommand(XpsCommand::EmailInvite,
                           QStringLiteral("&ac=") + enc(accessCode) + QStringLiteral("&e=") + enc(addresses)
                               + QStringLiteral("&ask=") + flag(ask) + QStringLiteral("&conf=") + flag(conf)
                               + QStringLiteral("&support=") + flag(support),
                           requester, QVariant(accessCode));
}

// Asks for the session that belongs to an access code. Account details and the one-time value are
// added only when they are not empty, while the microphone and speaker names are always present,
// even if blank.
long Xps::getSessionGuidFromPin(const QString &accessCode, const QString &otp, QObject *requester)
{
    if (accessCode.isEmpty()) {
        KrLog::log(QStringLiteral("Xps: Empty Pin in GetSessionGuid"), 0);
        return KR_E_INVALIDARG;
    }
    XpsHost *h = host();
    // One leading '!' is not part of the pin that is sent: "!1234" goes out as "1234". Further
    // characters are left alone, so "!!12" becomes "!12".
    const QString pin = accessCode.startsWith(QLatin1Char('!')) ? accessCode.mid(1) : accessCode;
    QString params = QStringLiteral("&pin=") + enc(pin);
    if (!m_account.alias.isEmpty())
        params += QStringLiteral("&fn=") + enc(m_account.alias);
    if (!m_account.email.isEmpty())
        params += QStringLiteral("&e=") + enc(m_account.email);
    if (!otp.isEmpty())
        params += QStringLiteral("&otp=") + enc(otp);
    if (h->autoRemote())
        params += QStringLiteral("&slavemode=true");
    params += QStringLiteral("&mic=") + enc(h->currentMicDevice()) + QStringLiteral("&speaker=")
        + enc(h->currentSpeakerDevice());
    // The data holds the access code as the caller gave it, with any leading '!', and not the
    // shortened pin.
    return sendUserCommand(XpsCommand::GetSessionGuidFromPin, params, requester, QVariant(accessCode));
}

long Xps::getVoiceParticipants(const QString &pin, QObject *requester)
{
    if (pin.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::GetVoiceParticipants, QStringLiteral("&pin=") + enc(pin), requester,
                           QVariant(0));
}

// Takes the same parameters as removeModerator; only the command differs. The client id is also
// handed along as data.
long Xps::addModerator(const QString &clientId, const QString &sessionId, QObject *requester)
{
    return sendUserCommand(XpsCommand::AddModerator,
                           QStringLiteral("&guid=") + enc(clientId) + QStringLiteral("&session=") + enc(sessionId),
                           requester, QVariant(clientId));
}

long Xps::removeModerator(const QString &clientId, const QString &sessionId, QObject *requester)
{
    return sendUserCommand(XpsCommand::RemoveModerator,
                           QStringLiteral("&guid=") + enc(clientId) + QStringLiteral("&session=") + enc(sessionId),
                           requester, QVariant(clientId));
}

// One command serves both directions: b is "1" to mute and "0" to unmute. The wanted state also
// travels as data.
long Xps::mute(const QString &sessionId, const QString &clientId, bool mute, QObject *requester)
{
    if (sessionId.isEmpty() || clientId.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::Mute,
                           QStringLiteral("&guid=") + enc(clientId) + QStringLiteral("&session=") + enc(sessionId)
                               + QStringLiteral("&b=") + flag(mute),
                           requester, QVariant(mute));
}

// The excluded ids are joined with commas before encoding, so "a" and "b" become "&exclude=a%2Cb",
// a single parameter. This differs from idList, which repeats the parameter for each id. An empty
// list still sends "&exclude=" with no value.
long Xps::muteAll(const QString &sessionId, bool mute, bool moderatorsToo, const QStringList &excluded,
                  QObject *requester)
{
    if (sessionId.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::MuteAll,
                           QStringLiteral("&session=") + enc(sessionId) + QStringLiteral("&b=") + flag(mute)
                               + QStringLiteral("&moderators=") + flag(moderatorsToo) + QStringLiteral("&exclude=")
                               + enc(excluded.join(QLatin1Char(','))),
                           requester, QVariant(0));
}

long Xps::zap(const QString &clientId, QObject *requester)
{
    if (clientId.isEmpty())
        return KR_E_INVALIDARG;
    // The form of the client id decides how the session is named: an id that begins with '{' is
    // paired with the session guid, and any other id with the access code. The pair must stay
    // matched, as both go into the same query.
    const QString session = clientId.startsWith(QLatin1Char('{')) ? host()->sessionGuid() : host()->accessCode();
    return sendUserCommand(XpsCommand::Zap,
                           QStringLiteral("&guid=") + enc(clientId) + QStringLiteral("&session=") + enc(session),
                           requester, QVariant(clientId));
}

// Reads the session from the host at the moment of the call. lock, unlock and closeSession
// therefore act on whatever session the host holds then; a caller cannot choose another.
static QString sessionParameters(XpsHost *h)
{
    return QStringLiteral("&session=") + enc(h->sessionGuid()) + QStringLiteral("&pin=") + enc(h->accessCode());
}

// The access code is passed as data too, as it is for unlock and closeSession.
long Xps::lock(QObject *requester)
{
    return sendUserCommand(XpsCommand::Lock, sessionParameters(host()), requester, QVariant(host()->accessCode()));
}

long Xps::unlock(QObject *requester)
{
    return sendUserCommand(XpsCommand::Unlock, sessionParameters(host()), requester, QVariant(host()->accessCode()));
}

long Xps::closeSession(QObject *requester)
{
    return sendUserCommand(XpsCommand::CloseSession, sessionParameters(host()), requester,
                           QVariant(host()->accessCode()));
}

long Xps::getMeetings(QObject *requester)
{
    KrLog::log(QStringLiteral("Requesting SessionList"), 0);
    return sendUserCommand(XpsCommand::GetMeetings, QString(), requester, QVariant(0));
}

// Holds the fields that adding and updating a meeting have in common. The id i is left out on
// purpose of sharing: updateMeeting puts it in front, while addMeeting sends none.
QString Xps::meetingParameters(const CPlannedSession &m)
{
    return QStringLiteral("&vtn=") + QString::number(m.vtn) + QStringLiteral("&unmuteSelf=") + flag(m.unmuteSelf)
        + QStringLiteral("&l=") + flag(m.l) + QStringLiteral("&pr=") + flag(m.pr) + QStringLiteral("&pu=")
        + flag(m.pu) + QStringLiteral("&s=") + QString::number(m.s) + QStringLiteral("&n=") + enc(m.n)
        + QStringLiteral("&vp=") + enc(m.vp) + QStringLiteral("&vn=") + enc(m.vn) + QStringLiteral("&vg=")
        + enc(m.vg) + QStringLiteral("&vf=") + enc(m.vf);
}

long Xps::updateMeeting(const CPlannedSession &meeting, QObject *requester)
{
    // The id is converted to qint64 so that QString::number formats it as a whole number. The
    // complete meeting is handed along as data.
    return sendUserCommand(XpsCommand::UpdateMeeting,
                           QStringLiteral("&i=") + QString::number(qint64(meeting.i)) + meetingParameters(meeting),
                           requester, QVariant::fromValue(meeting));
}

long Xps::addMeeting(const CPlannedSession &meeting, QObject *requester)
{
    return sendUserCommand(XpsCommand::AddMeeting, meetingParameters(meeting), requester, QVariant::fromValue(meeting));
}

// Creates a meeting from a name alone, using the other command text for AddMeeting. The request is
// still tagged XpsCommand::AddMeeting, but its data is 0 and not a CPlannedSession as in
// addMeeting, so code that reads the data must tell the two apart.
long Xps::createMeeting(const QString &name)
{
    // With this account skin nothing is sent. KR_S_FALSE tells the caller that no request is under
    // way.
    if (host()->accountSkin() == QLatin1String("hvk"))
        return KR_S_FALSE;
    QString query;
    const long hr =
        buildUserRequest(query, otherCommandName(XpsCommand::AddMeeting), QStringLiteral("&n=") + enc(name));
    if (KR_FAILED(hr))
        return hr;
    // Stored once the query exists but before it is sent, so the name is already in place when a
    // reply arrives. A failed build keeps the previous name.
    m_lastMeetingName = name;
    return sendRequest(query, XpsCommand::AddMeeting, nullptr, QVariant(0));
}

// Only the id goes into the query; the full meeting travels as data.
long Xps::removeMeeting(const CPlannedSession &meeting, QObject *requester)
{
    return sendUserCommand(XpsCommand::RemoveMeeting, QStringLiteral("&i=") + QString::number(qint64(meeting.i)),
                           requester, QVariant::fromValue(meeting));
}

long Xps::joinVoiceQueue(const QString &queue, QObject *requester)
{
    if (queue.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::JoinVoiceQueue, QStringLiteral("&q=") + enc(queue), requester, QVariant(0));
}

long Xps::leaveVoiceQueue(const QString &queue, QObject *requester)
{
    if (queue.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::LeaveVoiceQueue, QStringLiteral("&q=") + enc(queue), requester, QVariant(0));
}

// Requests the key only; no file is transferred by this call. The target path and the progress
// receiver go along as a CProgressInfo, so that they are at hand for the download itself.
long Xps::getDownloadKey(qint64 fileId, const QString &h, const QString &localFile, IProgressUpdate *progress,
                         QObject *requester)
{
    return sendUserCommand(XpsCommand::GetDownloadKey,
                           QStringLiteral("&did=") + QString::number(fileId) + QStringLiteral("&h=") + enc(h),
                           requester, QVariant::fromValue(CProgressInfo(localFile, progress)));
}

// Builds the query by hand because the reply has to be written to localFile through sendDownload
// rather than handled as a command reply.
long Xps::getModule(const QString &module, const QString &skin, const QString &localFile, IProgressUpdate *progress,
                    QObject *requester)
{
    QString query;
    const long hr = buildUserRequest(query, commandName(XpsCommand::Download),
                                     moduleParameters(module, skin, m_account.isHost, host()->updateLevel()));
    if (KR_FAILED(hr))
        return hr;
    return sendDownload(query, XpsCommand::Download, localFile, progress, requester, QVariant(localFile));
}

// An upload of nothing is refused before anything is sent.
long Xps::refuseEmptyUpload(IProgressUpdate *progress, const QString &shownName)
{
    // The progress receiver is optional. When there is one, it is told -1 before the error dialog
    // is opened.
    if (progress)
        progress->transferStatus(-1);
    host()->errorDialog(QStringLiteral("E1010203: ")
                        + tr("Invalid or empty file cannot be uploaded: '%1'").arg(shownName));
    return KR_E_FAIL;
}

// Asks the service for an upload ticket; the file's bytes are not sent here. The info travels as
// data and carries the local path. The command text is a parameter because support uploads use
// another text than uploadFile, while both are tagged UploadTicket.
long Xps::sendUploadTicket(const QString &name, const QString &parameters, const CProgressInfo &info)
{
    QString query;
    // There is no early return after a failed build. Both steps have to reach the cleanup below,
    // or a temporary copy would stay on disk.
    long hr = buildUserRequest(query, name, parameters);
    if (KR_SUCCEEDED(hr))
        hr = sendRequest(query, XpsCommand::UploadTicket, nullptr, QVariant::fromValue(info));
    // Nothing went out, so no reply will remove the temporary copy.
    if (KR_FAILED(hr) && info.deleteAfter)
        QFile::remove(info.localFile);
    return hr;
}

// The folder goes out as n and the file name as fn. Both callers have already refused sizes of
// zero or less, so the conversion to unsigned cannot wrap.
static QString supportParameters(const QString &folder, const QString &fileName, qint64 size, const QString &desc)
{
    return QStringLiteral("&n=") + enc(folder) + QStringLiteral("&fn=") + enc(fileName) + QStringLiteral("&s=")
        + QString::number(quint64(size)) + QStringLiteral("&desc=") + enc(desc);
}

// The bytes go to a new temporary file that outlives this call and is removed when the upload ends.
long Xps::uploadTemporaryForSupport(const QString &fileName, const QString &folder, const QString &description,
                                    const std::function<bool(QFile &)> &write, IProgressUpdate *progress)
{
    QString path;
    {
        // The inner block ends the life of the QTemporaryFile object, which closes the file. The
        // size is read only after that, when buffered bytes have been written out.
        QTemporaryFile file;
        // Without this the destructor at the end of the block would delete the file before the
        // upload could read it. From here on each path must remove the file or hand it over
        // through deleteAfter.
        file.setAutoRemove(false);
        if (file.open()) {
            path = file.fileName();
            // A failed write may leave a partial file, so it is removed and the path cleared. The
            // empty path then leads to the refusal below, just as when the file could not be
            // opened.
            if (!write(file)) {
                file.close();
                QFile::remove(path);
                path.clear();
            }
        }
    }
    const qint64 size = path.isEmpty() ? 0 : QFileInfo(path).size();
    if (size <= 0) {
        // Still set when the writer reported success but wrote nothing; the empty file is removed
        // before the refusal.
        if (!path.isEmpty())
            QFile::remove(path);
        return refuseEmptyUpload(progress, path);
    }
    CProgressInfo info(path, folder, description, size, progress);
    // Hands over the duty to delete the file: sendUploadTicket removes it if the request cannot be
    // sent, and otherwise it has to stay until the upload has ended.
    info.deleteAfter = true;
    return sendUploadTicket(otherCommandName(XpsCommand::UploadTicket),
                            supportParameters(folder, fileName, size, description), info);
}

long Xps::uploadPixmapForSupport(const QString &fileName, const QString &folder, const QString &description,
                                 const QPixmap &picture, IProgressUpdate *progress)
{
    // A null picture reports success without writing, so it ends as a file of size 0 and is
    // refused as empty. The writer runs before this call returns, which is why it may capture the
    // picture by reference.
    return uploadTemporaryForSupport(fileName, folder, description,
                                     [&](QFile &f) { return picture.isNull() || picture.save(&f, "png"); }, progress);
}

// Uploads a file that belongs to the caller, so deleteAfter is not set here. Missing files,
// folders and empty files are refused before a ticket is requested.
long Xps::uploadForSupport(const QString &fileName, const QString &folder, const QString &description,
                           const QString &localFile, IProgressUpdate *progress)
{
    const QFileInfo fi(localFile);
    if (localFile.isEmpty() || !fi.isFile() || fi.size() <= 0)
        return refuseEmptyUpload(progress, localFile);
    return sendUploadTicket(otherCommandName(XpsCommand::UploadTicket),
                            supportParameters(folder, fileName, fi.size(), description),
                            CProgressInfo(localFile, folder, description, fi.size(), progress));
}

long Xps::uploadFileForSupport(const QString &fileName, const QString &folder, const QString &description,
                               const QString &text, IProgressUpdate *progress)
{
    const QByteArray bytes = text.toUtf8();
    // The comparison is in bytes, not characters: "é" is one character but two bytes in UTF-8.
    // Empty text passes it with 0 equal to 0 and is then refused because the file is empty.
    return uploadTemporaryForSupport(fileName, folder, description,
                                     [&](QFile &f) { return f.write(bytes) == bytes.size(); }, progress);
}

long Xps::uploadFile(const QString &name, const QString &description, const QStringList &memberIds,
                     const QString &localFile, IProgressUpdate *progress)
{
    const QFileInfo fi(localFile);
    const QString fileName = fi.fileName();
    if (localFile.isEmpty() || !fi.isFile() || fi.size() <= 0)
        return refuseEmptyUpload(progress, fileName);
    // An empty name falls back to the file's own name. For "/tmp/a.txt" with no name given, both n
    // and fn are "a.txt"; with the name "Plan", n is "Plan" and fn remains "a.txt".
    const QString shownName = name.isEmpty() ? fileName : name;
    const QString params = QStringLiteral("&n=") + enc(shownName) + QStringLiteral("&fn=") + enc(fileName)
        + QStringLiteral("&s=") + QString::number(quint64(fi.size())) + QStringLiteral("&desc=") + enc(description)
        + idList("mid", memberIds);
    return sendUploadTicket(commandName(XpsCommand::UploadTicket), params,
                            CProgressInfo(localFile, shownName, description, fi.size(), progress));
}

// The progress bar object takes the place of the requester. The handle and the flag are sent in
// the query and also travel as data.
long Xps::uploadSuccess(const QString &h, bool b, QObject *progressBar)
{
    CProgressInfo info;
    info.handle = h;
    info.firstFlag = b;
    return sendUserCommand(XpsCommand::UploadSuccess,
                           QStringLiteral("&l=0&h=") + enc(h) + QStringLiteral("&b=") + flag(b), progressBar,
                           QVariant::fromValue(info));
}

// Repeats the parameter for each id: "did" with the ids 7 and 9 gives "&did=7&did=9". An empty
// list gives an empty string, so the parameter disappears altogether. The ids are encoded but the
// name is not, so pass only names that are valid in a query.
QString Xps::idList(const char *name, const QStringList &ids)
{
    QString out;
    const QString prefix = QStringLiteral("&") + QLatin1String(name) + QLatin1Char('=');
    for (const QString &id : ids)
        out += prefix + enc(id);
    return out;
}

// The dates need no encoding, since the format yields digits and hyphens only: 5 March 2024 gives
// "df=2024-03-05". Both parameters are always present, with an empty value for an invalid date.
QString Xps::fileDates(const QDate &from, const QDate &to)
{
    return QStringLiteral("&df=") + isoDate(from) + QStringLiteral("&dt=") + isoDate(to);
}

static QString ta(int t, int a)
{
    return QStringLiteral("&t=") + QString::number(t) + QStringLiteral("&a=") + QString::number(a);
}

// Handles dates differently from the other file commands: they are left out unless from is valid,
// and they use Qt's text format instead of year-month-day. An empty file list returns KR_S_FALSE
// here, where unshareFiles, deleteFiles and archiveFiles return KR_S_OK.
long Xps::shareFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                     const QStringList &memberIds, QObject *requester)
{
    if (fileIds.isEmpty())
        return KR_S_FALSE;
    QString params = ta(t, a);
    // The text format contains spaces, so the values must be encoded: "Sat May 20 1995" goes out
    // as "Sat%20May%2020%201995". Only from is tested; it decides for both dates.
    if (from.isValid())
        params += QStringLiteral("&df=") + enc(from.toString(Qt::TextDate)) + QStringLiteral("&dt=")
            + enc(to.toString(Qt::TextDate));
    params += idList("did", fileIds) + idList("mid", memberIds);
    return sendUserCommand(XpsCommand::ShareFiles, params, requester, QVariant(0));
}

long Xps::unshareFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                       const QStringList &memberIds, QObject *requester)
{
    // With no files there is nothing to undo, so this counts as success and no request is sent. A
    // caller that waits for a reply gets none in this case.
    if (fileIds.isEmpty())
        return KR_S_OK;
    return sendUserCommand(XpsCommand::UnshareFiles,
                           ta(t, a) + fileDates(from, to) + idList("did", fileIds) + idList("mid", memberIds),
                           requester, QVariant(0));
}

long Xps::listFiles(int t, int a, const QDate &from, const QDate &to, QObject *requester)
{
    return sendUserCommand(XpsCommand::ListFiles, ta(t, a) + fileDates(from, to), requester, QVariant(0));
}

long Xps::deleteFiles(int t, int a, const QDate &from, const QDate &to, const QStringList &fileIds,
                      QObject *requester)
{
    if (fileIds.isEmpty())
        return KR_S_OK;
    return sendUserCommand(XpsCommand::DeleteFiles, ta(t, a) + fileDates(from, to) + idList("did", fileIds), requester,
                           QVariant(0));
}

long Xps::archiveFiles(int t, int a, const QDate &from, const QDate &to, bool b, const QStringList &fileIds,
                       QObject *requester)
{
    if (fileIds.isEmpty())
        return KR_S_OK;
    return sendUserCommand(XpsCommand::ArchiveFiles,
                           ta(t, a) + fileDates(from, to) + QStringLiteral("&b=") + flag(b) + idList("did", fileIds),
                           requester, QVariant(0));
}

long Xps::editFile(qint64 fileId, const QString &h, const QString &name, const QString &description,
                   QObject *requester)
{
    // The new values travel as data in a CArchive, next to the same values in the query.
    CArchive file;
    file.id = quint64(fileId);
    file.h = h;
    file.n = name;
    file.desc = description;
    return sendUserCommand(XpsCommand::EditFile,
                           QStringLiteral("&did=") + QString::number(fileId) + QStringLiteral("&h=") + enc(h)
                               + QStringLiteral("&n=") + enc(name) + QStringLiteral("&desc=") + enc(description),
                           requester, QVariant::fromValue(file));
}

long Xps::getVideos(QObject *requester)
{
    return sendUserCommand(XpsCommand::GetVideos, QString(), requester, QVariant(0));
}

// The web service has no command that lists recordings. The answer comes at once (queued, as a
// reply would) with an empty list, so that whoever waits for it is not left waiting: the recorder
// cannot start or stop while a list request is pending.
long Xps::getRecordings(QObject *)
{
    KrLog::log(QStringLiteral("Xps: the service has no command that lists recordings; answering with an empty list"), 0);
    // Queuing lets this method return before the signal is emitted from the event loop. Naming
    // this as the context object makes Qt drop the call if the object is destroyed first. The
    // requester is ignored; whoever is connected to the signal gets the empty list.
    QMetaObject::invokeMethod(
        this, [this] { emit SignalXpsGetRecordings(true, CRecordedSessionVector()); }, Qt::QueuedConnection);
    return KR_S_OK;
}

long Xps::startRecording(const CRecordedSession &r, QObject *requester)
{
    // Only the access code is required; the other two values may be empty and are then sent as
    // empty parameters.
    if (r.ac.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::StartRecording,
                           QStringLiteral("&p=") + enc(r.ac) + QStringLiteral("&d=") + enc(r.d) + QStringLiteral("&n=")
                               + enc(r.n),
                           requester, QVariant::fromValue(r));
}

long Xps::stopRecording(const CRecordedSession &r, QObject *requester)
{
    return sendUserCommand(XpsCommand::StopRecording,
                           QStringLiteral("&p=") + enc(r.ac) + QStringLiteral("&recordingkey=") + enc(r.h), requester,
                           QVariant::fromValue(r));
}

long Xps::deleteRecording(const CRecordedSession &r, QObject *requester)
{
    if (r.h.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::DeleteRecording, QStringLiteral("&k=") + enc(r.h), requester,
                           QVariant::fromValue(r));
}

// Uses the delete command with bDelete=false added, whereas deleteRecording sends the key without
// that parameter. No requester is named and the data is an invalid QVariant, which sets it apart
// from a real deletion, whose data holds the recording.
long Xps::undeleteRecording(const CRecordedSession &r)
{
    if (r.h.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::DeleteRecording, QStringLiteral("&bDelete=false&k=") + enc(r.h), nullptr,
                           QVariant());
}

long Xps::updateRecording(const CRecordedSession &r, QObject *requester)
{
    if (r.h.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::UpdateRecording,
                           QStringLiteral("&k=") + enc(r.h) + QStringLiteral("&n=") + enc(r.n) + QStringLiteral("&d=")
                               + enc(r.d),
                           requester, QVariant::fromValue(r));
}

long Xps::updateRecordingDurations(bool all, QObject *requester)
{
    // This command takes the words "true" and "false" rather than the "1" and "0" that flag gives.
    return sendUserCommand(XpsCommand::UpdateRecordingDurations,
                           QStringLiteral("&all=") + enc(all ? QStringLiteral("true") : QStringLiteral("false")),
                           requester, QVariant(all));
}

long Xps::playRecording(const QString &accessCode, const QString &key, QObject *requester)
{
    if (accessCode.isEmpty() || key.isEmpty())
        return KR_E_INVALIDARG;
    return sendUserCommand(XpsCommand::PlayRecording,
                           QStringLiteral("&p=") + enc(accessCode) + QStringLiteral("&k=") + enc(key), requester,
                           QVariant(accessCode));
}

void Xps::supportRequest(int t, const QString &eMail, const QString &subject, const QString &description, bool logs,
                         bool screenshot, const QString &logName, const QString &screenName)
{
    QString params = QStringLiteral("&t=") + QString::number(t) + QStringLiteral("&e=") + enc(eMail)
        + QStringLiteral("&s=") + enc(subject) + QStringLiteral("&d=") + enc(description) + QStringLiteral("&logs=")
        + flag(logs) + QStringLiteral("&screenshot=") + flag(screenshot);
    // A name needs at least two characters to be sent, so both an empty string and a single
    // character count as "no name". The same rule holds for the screenshot name below.
    if (logName.size() > 1)
        params += QStringLiteral("&logname=") + enc(logName);
    if (screenName.size() > 1)
        params += QStringLiteral("&screenname=") + enc(screenName);
    QString query;
    // The method returns nothing, so a caller does not learn of a failed build or send.
    if (KR_SUCCEEDED(buildUserRequest(query, commandName(XpsCommand::SupportRequest), params)))
        sendRequest(query, XpsCommand::SupportRequest, nullptr, QVariant(0));
}

long Xps::shareRecording(const QString &accessCode, const QString &key, bool shared)
{
    // The three values are filled in by one call of arg, which replaces all the markers in a
    // single pass. Chained calls would search the inserted text again, and the "%3" in an encoded
    // '=' ("%3D") would be taken for the third marker.
    return sendUserCommand(
        XpsCommand::ShareRecording,
        QStringLiteral("&ac=%1&key=%2&b=%3")
            .arg(enc(accessCode), enc(key), shared ? QStringLiteral("true") : QStringLiteral("false")),
        nullptr, QVariant(0));
}

long Xps::sendEvent(const QString &eventText)
{
    if (eventText.isEmpty())
        return KR_E_INVALIDARG;
    // The event text is not part of the query; it is handed along as data, and the parameters stay
    // empty.
    return sendUserCommand(XpsCommand::SendEvent, QString(), nullptr, QVariant(eventText));
}

long Xps::requestUploadUrls(const QString &fileName, const QString &mimeType, qint64 size, QObject *requester,
                            const QVariant &data, const QString &guid)
{
    QString params = QStringLiteral("&filename=") + enc(fileName) + QStringLiteral("&mimetype=") + enc(mimeType)
        + QStringLiteral("&size=") + enc(QString::number(size));
    // The guid is optional and, like the names in supportRequest, is left out when it has fewer
    // than two characters.
    if (guid.size() > 1)
        params += QStringLiteral("&guid=") + enc(guid);
    return sendUserCommand(XpsCommand::RequestUploadUrls, params, requester, data);
}

void Xps::SlotwbImageCheck(const QString &guid, const QVariantMap &map)
{
    KrLog::log(QStringLiteral("Requesting Image Check for %1").arg(guid), 0);
    QString query;
    // A failed build ends the check without a message to the caller. On success the map travels as
    // data and is not part of the query, which names only the guid.
    if (KR_SUCCEEDED(
            buildUserRequest(query, commandName(XpsCommand::ImageCheck), QStringLiteral("&guid=") + enc(guid))))
        sendRequest(query, XpsCommand::ImageCheck, nullptr, QVariant(map));
}
