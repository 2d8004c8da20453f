/*
 * Gives a web page a folder of files on this computer and carries files between that folder and
 * web addresses. The page's requests arrive as method calls with plain or JSON text, and answers
 * go back as a script call wrapped around a JSON object, nearly all through signals. Writes,
 * deletions, listings and transfers run later from zero timers, using the folder and account that
 * setAccount or changeDirectory have set by then. Downloads and uploads each have a waiting list
 * and a single slot for the request in progress: the Execute method takes items until one starts,
 * and the finished slot frees the transfer, answers and calls Execute again. File names from the
 * page pass through BrevlowFiles::resolve before the disk is touched.
 */
#include "qmlui/web/brevlowapi.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include <limits>
#include <utility>

#include "app/core/kr.h"
#include "app/core/krfilewriter.h"
#include "app/core/krlog.h"
#include "qmlui/web/brevlowfiles.h"
#include "qmlui/web/brevlownetwork.h"
#include "qmlui/web/krwebtrust.h"

namespace KR {

namespace {

const int LogLevel = 3;
// A download is written in pieces of this size, and the network thread reads at most this far
// ahead of the file.
constexpr int kDownloadPiece = 64 * 1024;
// Four pieces of 64 KiB, so the reply holds at most this much while the file catches up.
constexpr qint64 kDownloadReadAhead = 256 * 1024;
// Results travel as text. Local outcomes are zero or negative, while network failures use the
// positive QNetworkReply error number, for example "203" for content not found, so the two ranges
// do not meet.
const QString ResultSuccess = QStringLiteral("0");
const QString ResultUnwritable = QStringLiteral("-1");
const QString ResultExists = QStringLiteral("-2");
const QString ResultRefused = QStringLiteral("-3");
const char *const ReasonExists = "Filename already exists";
const char *const ReasonUnwritable = "Could not write to local filesystem";
const char *const ReasonUnreadable = "Could not read from local filesystem";
const char *const ReasonNameRefused = "Filename not allowed";
const char *const ReasonAddressRefused = "Address not allowed";
const char *const ReasonNotLatin1 = "Text outside Latin-1";
// The count is a dynamic property of the reply itself, so it ends with the reply, and the new
// request made for a redirect starts again from zero.
const char *const AuthCountProperty = "krBrevlowAuthCount";

void log(const QString &text) { KrLog::log(text, LogLevel); }

// An encoded address is pure ASCII, so reading it as Latin-1 loses nothing.
QString encoded(const QUrl &url) { return QString::fromLatin1(url.toEncoded()); }

// A name given by the service for one folder level: never a path of its own.
QString folderLevel(const QString &name)
{
    // Separators become underscores, so "a/b" gives "a_b" and "../x" gives the harmless single
    // name ".._x".
    QString level = name;
    level.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    level.remove(QChar(0));
    // Tested after the null characters are gone, because removing them can leave "." or ".."
    // behind. An empty level would drop out of the path and move the folder one step up.
    if (level.isEmpty() || level == QLatin1String(".") || level == QLatin1String(".."))
        level = QStringLiteral("_");
    return level;
}

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The page hands a list as the text of a JSON array inside a member.
QJsonArray arrayInMember(const QString &json, const QString &member)
{
    // The member must be a string that holds JSON itself, as in {"urls":"[{...}]"}. A real array
    // in that place, a missing member or malformed text all give an empty array.
    const QVariant text = BrevlowApi::jsonToVariantMap(json).value(member);
    if (text.type() != QVariant::String)
        return QJsonArray();
    return QJsonDocument::fromJson(text.toString().toUtf8()).array();
}

bool showWithFileManager(const QString &path)
{
    // Blocks the calling thread for up to five seconds. An error reply or a timeout gives false,
    // which makes revealFile fall back to opening the folder.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs, not paths, and a startup id, which stays empty here.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

// One request in progress: its reply, its item, the redirects followed so far and, for a
// download, the hidden file the bytes go into until they are complete.
struct BrevlowApi::Transfer
{
    // Turns null by itself if the reply is destroyed first, which is why the destructor tests it.
    QPointer<QNetworkReply> reply;
    // A transfer fills either this item or the upload item, depending on which slot holds it.
    DownloadItem download;
    UploadItem upload;
    QString target;
    // The temporary file deletes itself with the transfer unless auto-remove has been switched off
    // after a successful rename.
    std::unique_ptr<QTemporaryFile> file;
    // Tells a failed local write from a network error: aborting the reply after such a write
    // leaves an error on the reply too.
    bool writeFailed = false;
    // Passed on by hand, since each redirect is followed with a new Transfer.
    int redirects = 0;

    ~Transfer()
    {
        // Disconnecting comes first because abort emits finished, which would re-enter the
        // finished slots during teardown. The reply is deleted later, not at once, since this
        // often runs inside a slot that the same reply has triggered.
        if (reply) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
        }
    }
};

BrevlowApi::Hooks &BrevlowApi::defaultHooks()
{
    // Built on the first call and returned by reference, so a change made through the reference is
    // seen by later callers.
    static Hooks hooks = [] {
        Hooks h;
        // A bridge made for a session facade asks the facade's scene (KrPageApis).
        h.isOffline = [] { return false; };
        // Decides which addresses receive the account's user name and password, in buildRequest
        // and authenticationRequired.
        h.isTrusted = [](const QUrl &url) { return KrWebTrust::isTrustedPage(url); };
        // The dialog returns an empty string when the user cancels, and changeDirectory relies on
        // that.
        h.chooseFolder = [](const QString &start) {
            return QFileDialog::getExistingDirectory(nullptr, BrevlowApi::tr("Select Grading Base Folder"), start,
                                                     QFileDialog::ShowDirsOnly);
        };
        h.warn = [](const QString &title, const QString &text) {
            QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
        };
        // No is the default button, so pressing Enter without reading does not run the file.
        h.confirmRun = [](const QString &path) {
            return QMessageBox::question(nullptr, BrevlowApi::tr("Open File"),
                                         BrevlowApi::tr("The file %1 may run a program on this computer. Open it?")
                                             .arg(QDir::toNativeSeparators(path)),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes;
        };
        h.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
        h.showInFileManager = showWithFileManager;
        h.boundary = [] {
            QRandomGenerator *random = QRandomGenerator::global();
            // bounded leaves out its upper limit, so each number lies between 0 and RAND_MAX - 1.
            const quint32 r1 = random->bounded(quint32(RAND_MAX)), r2 = random->bounded(quint32(RAND_MAX)),
                          r3 = random->bounded(quint32(RAND_MAX));
            return BrevlowFiles::boundary(r1, r2, r3);
        };
        return h;
    }();
    return hooks;
}

// Two network managers keep the traffic apart: each one's finished signal leads to its own slot,
// so a download and an upload can run side by side.
BrevlowApi::BrevlowApi(QObject *parent)
    : KrLearningPlatformLink(parent), m_hooks(defaultHooks()), m_downloads(new BrevlowNetwork(this)),
      m_uploads(new BrevlowNetwork(this))
{
    connect(m_downloads, &QNetworkAccessManager::finished, this, &BrevlowApi::SlotNAMFinished);
    connect(m_uploads, &QNetworkAccessManager::finished, this, &BrevlowApi::SlotNAMUploadFinished);
    for (BrevlowNetwork *network : {m_downloads, m_uploads}) {
        connect(network, &QNetworkAccessManager::sslErrors, this, &BrevlowApi::handleSslErrors);
        connect(network, &QNetworkAccessManager::authenticationRequired, this, &BrevlowApi::authenticationRequired);
    }
    // With the user "defaultUser" setAccount only works out a folder path; it creates nothing on
    // disk and shows no warning.
    setAccount(QStringLiteral("defaultUser"), QString(), QString(), QStringLiteral("default"));
}

BrevlowApi::~BrevlowApi() = default;

// --- JSON ---------------------------------------------------------------------------------------------

QString BrevlowApi::variantMapToJson(const QVariantMap &map)
{
    QString text = QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
    // Line and paragraph separators end a string literal in older script engines: the answer is
    // placed into a script text, so they travel escaped.
    text.replace(QChar(0x2028), QLatin1String("\\u2028")).replace(QChar(0x2029), QLatin1String("\\u2029"));
    return text;
}

QVariantMap BrevlowApi::jsonToVariantMap(const QString &text)
{
    // Malformed text, or JSON whose top level is not an object, gives an empty map instead of an
    // error.
    return QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
}

QString BrevlowApi::script(const QVariantMap &answer)
{
    // An answer with only an action becomes, for example,
    // Ext.app.onCmd({"action":"onGbListFiles"}). The JSON is inserted in a single pass, so percent
    // signs inside it are left alone.
    return QStringLiteral("Ext.app.onCmd(%1)").arg(variantMapToJson(answer));
}

// count receives the number of elements the page sent, before filtering. With three elements, one
// of them a file address, count is 3 and the list holds 2.
QList<BrevlowApi::DownloadItem> BrevlowApi::parseDownloads(const QString &json, int *count)
{
    QList<DownloadItem> items;
    const QJsonArray urls = arrayInMember(json, QStringLiteral("urls"));
    *count = urls.size();
    for (const QJsonValue &value : urls) {
        const QJsonObject element = value.toObject();
        DownloadItem item;
        item.fileName = element.value(QStringLiteral("filename")).toString();
        item.size = element.value(QStringLiteral("size")).toInt();
        item.url = QUrl(element.value(QStringLiteral("url")).toString());
        // Only web addresses: a file or resource address would copy local data into the folder.
        if (BrevlowNetwork::isWebUrl(item.url))
            items.append(item);
    }
    return items;
}

// Nothing is filtered here, as the items carry no address of their own. uploadFiles fills in size,
// address and key afterwards.
QList<BrevlowApi::UploadItem> BrevlowApi::parseUploads(const QString &json, int *count)
{
    QList<UploadItem> items;
    const QJsonArray files = arrayInMember(json, QStringLiteral("files"));
    *count = files.size();
    for (const QJsonValue &value : files) {
        const QJsonObject element = value.toObject();
        UploadItem item;
        item.extra = element.value(QStringLiteral("extra")).toString();
        item.upload = element.value(QStringLiteral("upload")).toBool();
        item.fileName = element.value(QStringLiteral("filename")).toString();
        items.append(item);
    }
    return items;
}

// --- Account and folder ---------------------------------------------------------------------------------

QString BrevlowApi::folderFor(const QString &base) const
{
    // With base "/home/u/Documents", account "School" and user "a/b" this gives
    // "/home/u/Documents/tq5/brevlow/School/a_b". cleanPath also removes the double slash that a
    // base ending in a slash would cause.
    return QDir::cleanPath(QDir::fromNativeSeparators(base) + QStringLiteral("/tq5/brevlow/") + folderLevel(m_accountName)
                           + QLatin1Char('/') + folderLevel(m_user));
}

void BrevlowApi::makeFolder()
{
    // mkpath creates missing parents too and succeeds when the folder already exists. A failure is
    // only logged, and m_gradingFolder keeps the path.
    if (!QDir().mkpath(m_gradingFolder))
        log(QStringLiteral("Brevlow: could not create: ") + m_gradingFolder);
}

void BrevlowApi::setAccount(const QString &user, const QString &password, const QString &userAgent,
                            const QString &accountName)
{
    // The stored values are read when a request is built, so items still waiting in a queue go out
    // with the new account and resolve against the new folder.
    m_user = user;
    m_password = password;
    m_userAgent = userAgent;
    m_accountName = accountName;
    const QString setting = Kr::settingString(QStringLiteral("pref_gradingFolder"), QStringLiteral("default"));
    const bool defaultUser = user == QLatin1String("defaultUser");
    bool create = !defaultUser;
    QString base = documentsFolder();
    // "default" means the documents folder, and a setting of fewer than two characters counts as
    // not set. The default user always gets the documents folder.
    if (setting != QLatin1String("default") && !defaultUser && setting.size() > 1) {
        base = setting;
        // The path still points below the configured base, but nothing is created there: mkpath
        // would otherwise build the missing base folder as well.
        if (!QFileInfo(setting).isDir()) {
            m_hooks.warn(tr("Cannot Access Folder"), tr("Cannot access the Grading Folder : %1").arg(setting));
            create = false;
        }
    }
    m_gradingFolder = folderFor(base);
    if (create && !QFileInfo(m_gradingFolder).isDir())
        makeFolder();
}

void BrevlowApi::changeDirectory()
{
    QString start = Kr::settingString(QStringLiteral("pref_gradingFolder"), QStringLiteral("default"));
    if (start == QLatin1String("default") || start.size() < 2)
        start = documentsFolder();
    const QString chosen = m_hooks.chooseFolder(start);
    // Cancelled: both the setting and the current folder stay as they were.
    if (chosen.isEmpty())
        return;
    Kr::setSetting(QStringLiteral("pref_gradingFolder"), chosen);
    // Only the path switches. Files already in the previous folder are not moved.
    m_gradingFolder = folderFor(chosen);
    if (!QFileInfo(m_gradingFolder).isDir())
        makeFolder();
}

// --- Files --------------------------------------------------------------------------------------------

QString BrevlowApi::getItem(const QString &fileName)
{
    // Stays empty when the name is refused or the file is missing or unreadable, so the page
    // receives the same empty content as for an empty file.
    QByteArray bytes;
    if (const auto path = BrevlowFiles::resolve(m_gradingFolder, fileName)) {
        QFile file(*path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // Returned directly, without a signal. Latin-1 maps each byte to the character with the same
    // number, so byte 0xE9 arrives as U+00E9 and any byte sequence survives; ExecuteUpdateItem
    // reverses this when writing.
    return script({{QStringLiteral("action"), QStringLiteral("onGbItem")},
                   {QStringLiteral("content"), QString::fromLatin1(bytes)},
                   {QStringLiteral("filename"), fileName}});
}

bool BrevlowApi::updateItem(const QString &fileName, const QString &text)
{
    // The timer is started only when the queue goes from empty to filled, so several calls in a
    // row are handled by one pass, in the order they came.
    if (m_updates.isEmpty())
        QTimer::singleShot(0, this, &BrevlowApi::ExecuteUpdateItem);
    m_updates.append({fileName, text});
    // True means queued, not written; the outcome of the write appears only in the log.
    return true;
}

void BrevlowApi::ExecuteUpdateItem()
{
    // Emptied before the work starts, so that an update arriving meanwhile finds an empty queue
    // and starts a timer of its own.
    const auto updates = std::exchange(m_updates, {});
    for (const auto &update : updates) {
        const QString &fileName = update.first;
        const auto path = BrevlowFiles::resolve(m_gradingFolder, fileName);
        // Text with a character that does not fit Latin-1 is not written at all, so the existing
        // file keeps its content.
        const auto bytes = BrevlowFiles::latin1(update.second);
        if (!path) {
            log(QStringLiteral("Brevlow: Could not open %1 for writing: %2").arg(fileName, QLatin1String(ReasonNameRefused)));
            continue;
        }
        if (!bytes) {
            log(QStringLiteral("Brevlow: Could not open %1 for writing: %2").arg(fileName, QLatin1String(ReasonNotLatin1)));
            continue;
        }
        const KrResult<void> written = KrFileWriter::writeWhole(*path, *bytes, KrFileWriter::CallerTells);
        if (written)
            log(QStringLiteral("Brevlow: Successfully updated file: %1").arg(fileName));
        else
            log(QStringLiteral("Brevlow: Could not open %1 for writing: %2").arg(fileName, written.errorText()));
    }
}

void BrevlowApi::deleteFile(const QString &fileName)
{
    // Queued like updateItem, with one timer for a whole series of calls.
    if (m_filesToDelete.isEmpty())
        QTimer::singleShot(0, this, &BrevlowApi::ExecuteDeleteFileToJson);
    m_filesToDelete.append(fileName);
}

void BrevlowApi::ExecuteDeleteFileToJson()
{
    // Taken out first because a receiver of the signal below may call deleteFile again; that call
    // must see an empty queue to start a new pass.
    const QStringList names = std::exchange(m_filesToDelete, {});
    for (const QString &fileName : names) {
        const auto path = BrevlowFiles::resolve(m_gradingFolder, fileName);
        // Only files: a folder of the grading folder is no item of the page.
        const bool removed = path && !QFileInfo(*path).isDir() && QFile::remove(*path);
        log(removed ? QStringLiteral("Brevlow: Successfully deleted file: %1").arg(fileName)
                    : QStringLiteral("Brevlow: Could not delete file: %1").arg(fileName));
        // One answer for each name, whether or not the deletion worked. The success member is the
        // text "true" or "false", not a JSON boolean.
        emit SignalMethodResult(script({{QStringLiteral("action"), QStringLiteral("onGbDeletedFile")},
                                        {QStringLiteral("filename"), fileName},
                                        {QStringLiteral("success"), removed ? QStringLiteral("true") : QStringLiteral("false")}}));
    }
}

// Calls are not merged: each one leads to its own answer.
void BrevlowApi::listFiles() { QTimer::singleShot(0, this, &BrevlowApi::ExecuteListFilesToJson); }

void BrevlowApi::ExecuteListFilesToJson()
{
    QVariantList files;
    const QDir folder(m_gradingFolder);
    // Hidden entries are left out because QDir::Hidden is not given, which also keeps the hidden
    // part file of a running download off the page's list.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        // A link that leads out of the folder is no file of the page.
        if (info.isSymLink() && !BrevlowFiles::resolve(m_gradingFolder, info.fileName()))
            continue;
        // Not every file system records a creation time; the time of the last metadata change
        // takes its place then.
        QDateTime created = info.birthTime();
        if (!created.isValid())
            created = info.metadataChangeTime();
        // Times are milliseconds since 1970. They and the size go as doubles, which is what a JSON
        // number becomes in a script, exact for whole numbers up to 2^53.
        files.append(QVariantMap{{QStringLiteral("created"), double(created.toMSecsSinceEpoch())},
                                 {QStringLiteral("filename"), info.fileName()},
                                 {QStringLiteral("lastmodified"), double(info.lastModified().toMSecsSinceEpoch())},
                                 {QStringLiteral("size"), double(info.size())}});
    }
    emit SignalMethodResult(script({{QStringLiteral("action"), QStringLiteral("onGbListFiles")},
                                    {QStringLiteral("files"), files}}));
}

void BrevlowApi::openFile(const QString &fileName)
{
    const auto path = BrevlowFiles::resolve(m_gradingFolder, fileName);
    // Folders are turned away here, whereas revealFile accepts them.
    if (!path || !QFileInfo(*path).isFile()) {
        log(QStringLiteral("Brevlow: Failed to open file, does not exist: %1")
                .arg(path ? *path : m_gradingFolder + QLatin1Char('/') + fileName));
        return;
    }
    // A downloaded program, script or desktop entry runs only when the user says so.
    if (BrevlowFiles::mayRun(*path) && !m_hooks.confirmRun(*path)) {
        log(QStringLiteral("Brevlow: Not opened, the user declined to run: %1").arg(*path));
        return;
    }
    // Success means the desktop accepted the request, not that a program has shown the file.
    if (m_hooks.openUrl(QUrl::fromLocalFile(*path)))
        log(QStringLiteral("Brevlow: Opened file: %1").arg(*path));
    else
        log(QStringLiteral("Brevlow: Failed to opened file: %1").arg(*path));
}

void BrevlowApi::revealFile(const QString &fileName)
{
    const auto path = BrevlowFiles::resolve(m_gradingFolder, fileName);
    // The path is empty when the name was refused, so the log then shows the name merely joined to
    // the folder.
    if (!path || !QFileInfo::exists(*path)) {
        log(QStringLiteral("Brevlow: Failed to open file, does not exist: %1")
                .arg(path ? *path : m_gradingFolder + QLatin1Char('/') + fileName));
        return;
    }
    log(QStringLiteral("Brevlow: Opening directory for file: %1").arg(fileName));
    // Without a file manager that selects files, the folder opens.
    if (!m_hooks.showInFileManager(*path))
        m_hooks.openUrl(QUrl::fromLocalFile(QFileInfo(*path).absolutePath()));
}

void BrevlowApi::checkIfOnline(const QString &id)
{
    // Unlike the list and delete requests, this one is answered before the call returns.
    const bool online = !m_hooks.isOffline();
    QVariantMap answer{{QStringLiteral("action"), QStringLiteral("onGbOnlineStatus")},
                       {QStringLiteral("isOnline"), online}};
    // With the id "-123" the answer has no id member; any other id is handed back unchanged.
    if (id != QLatin1String("-123"))
        answer.insert(QStringLiteral("id"), id);
    if (online)
        emit SignalOnlineMode(script(answer));
    else
        emit SignalOfflineMode(script(answer));
}

// --- Requests -------------------------------------------------------------------------------------------

QNetworkRequest BrevlowApi::buildRequest(const QUrl &url) const
{
    QNetworkRequest request = BrevlowNetwork::baseRequest(url);
    // Checked for the address of this very request. Since redirects are followed by building a new
    // request, a hop to an address that is not trusted goes out without the account headers.
    if (m_hooks.isTrusted(url)) {
        request.setRawHeader("X-Quillmark-eMail", m_user.toUtf8());
        // The password is sent in upper case here, while authenticationRequired hands it over as
        // stored.
        request.setRawHeader("X-Quillmark-pAssword", m_password.toUpper().toUtf8());
    }
    request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    return request;
}

void BrevlowApi::authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // Left unanswered, the request fails with an authentication error.
    if (!reply || !m_hooks.isTrusted(reply->url()))
        return;
    // Qt asks again when a server rejects the credentials, so without this limit a wrong password
    // would be offered over and over.
    const int count = reply->property(AuthCountProperty).toInt();
    if (count >= BrevlowNetwork::MaxAuthentications)
        return;
    reply->setProperty(AuthCountProperty, count + 1);
    authenticator->setUser(m_user);
    authenticator->setPassword(m_password);
}

void BrevlowApi::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: the request fails with the TLS error.
    for (const QSslError &error : errors)
        log(QStringLiteral("Brevlow: TLS error for %1: %2").arg(reply ? encoded(reply->url()) : QString(), error.errorString()));
}

// --- Downloads ------------------------------------------------------------------------------------------

void BrevlowApi::downloadFiles(const QString &json)
{
    int count = 0;
    // Replaces the items still waiting from an earlier call; a download already in progress
    // carries on.
    m_pendingDownloads = parseDownloads(json, &count);
    log(QStringLiteral("Brevlow: Download requested, file count: %1").arg(count));
    // If a download is running when the timer fires, ExecuteDownload does nothing, and
    // SlotNAMFinished continues with the new list later.
    QTimer::singleShot(0, this, &BrevlowApi::ExecuteDownload);
}

void BrevlowApi::ExecuteDownload()
{
    // A started download fills m_download and ends the loop. A refused item is answered at once
    // and the next one is tried, so one bad name does not stop the rest.
    while (!m_download && !m_pendingDownloads.isEmpty()) {
        const DownloadItem item = m_pendingDownloads.takeFirst();
        if (const auto failure = startDownload(item, item.url, 0))
            answerDownload(item.fileName, failure->first, failure->second);
    }
}

// Returns null when the request is on its way, and otherwise the result and reason for the page,
// with m_download untouched. A redirect passes the same item with another address, so the target
// name still comes from the page.
std::unique_ptr<BrevlowApi::Answer> BrevlowApi::startDownload(const DownloadItem &item, const QUrl &url, int redirects)
{
    const auto refuse = [](const QString &result, const char *reason) {
        return std::make_unique<Answer>(result, QString::fromLatin1(reason));
    };
    // An empty name is the grading folder itself, which is there already.
    if (item.fileName.isEmpty())
        return refuse(ResultExists, ReasonExists);
    const auto path = BrevlowFiles::resolve(m_gradingFolder, item.fileName);
    if (!path)
        return refuse(ResultRefused, ReasonNameRefused);
    const QFileInfo target(*path);
    // exists follows links and is false for a link whose target is missing; the second test
    // catches that case, so the download does not take the link's name.
    if (target.exists() || target.isSymLink())
        return refuse(ResultExists, ReasonExists);
    // The bytes go into a hidden file beside the target and take its name only when complete.
    auto file = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.brevlow-XXXXXX.part"));
    // Opening creates the file under its random name. Lying in the target's folder, it can later
    // be renamed within one file system instead of being copied.
    if (!file->open()) {
        log(QStringLiteral("Brevlow: Could not open %1 for writing: %2").arg(*path, file->errorString()));
        return refuse(ResultUnwritable, ReasonUnwritable);
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->download = item;
    transfer->target = *path;
    transfer->file = std::move(file);
    transfer->redirects = redirects;
    transfer->reply = m_downloads->get(buildRequest(url));
    // The limit makes the network side pause when the buffer is full, so the transfer moves on
    // only as long as writeAvailable keeps draining it.
    transfer->reply->setReadBufferSize(kDownloadReadAhead);
    connect(transfer->reply.data(), &QIODevice::readyRead, this, &BrevlowApi::writeAvailable);
    m_download = std::move(transfer);
    log(QStringLiteral("Brevlow: Download requested, filename: %1 url: %2").arg(item.fileName, encoded(url)));
    return nullptr;
}

void BrevlowApi::writeAvailable()
{
    // Runs for each readyRead and once more from SlotNAMFinished for the remainder. After a failed
    // write nothing more may be added to the file.
    if (!m_download || !m_download->reply || m_download->writeFailed)
        return;
    QNetworkReply *reply = m_download->reply;
    // A redirect's own body is not the file.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) {
        // Read and thrown away, because with a limited buffer an unread body could hold up the end
        // of the reply.
        reply->readAll();
        return;
    }
    // Fixed pieces through one buffer: taking everything at once gathers megabytes into a fresh
    // allocation whenever this thread falls behind the network thread, and those copies and page
    // faults then keep it behind.
    char piece[kDownloadPiece];
    for (;;) {
        // With 150000 bytes waiting, the rounds take 65536, 65536 and 18928 bytes; the next read
        // returns 0, or -1 on an error, and ends the loop.
        const qint64 got = reply->read(piece, sizeof piece);
        if (got <= 0)
            break;
        // A short write, as on a full disk, counts as a failure. The flag is set before the abort
        // because abort can lead straight into SlotNAMFinished, which reads the flag and frees
        // m_download; nothing of the transfer may be touched afterwards.
        if (m_download->file->write(piece, got) != got) {
            m_download->writeFailed = true;
            reply->abort();
            return;
        }
    }
}

void BrevlowApi::SlotNAMFinished(QNetworkReply *reply)
{
    if (!m_download || reply != m_download->reply) {
        // An answer to a request that is no longer the one in progress.
        if (reply->error() != QNetworkReply::NoError)
            log(QStringLiteral("Brevlow: Download of %1 failed: %2").arg(encoded(reply->url()), reply->errorString()));
        reply->deleteLater();
        return;
    }
    // Copied, because endDownload destroys the transfer before the answer is sent.
    const QString fileName = m_download->download.fileName;
    bool refused = false;
    // Either next is valid and should be followed, or refused is set; if neither holds, this reply
    // is the final one.
    const QUrl next = BrevlowNetwork::redirectTarget(reply, &refused);
    if (next.isValid() || refused) {
        // A refused target takes precedence over the redirect limit, so the page is told of the
        // insecure redirect even when both apply.
        if (refused || m_download->redirects >= BrevlowNetwork::MaxRedirects) {
            const bool tooMany = !refused;
            log(QStringLiteral("Brevlow: Download of %1 failed: %2")
                    .arg(encoded(reply->url()), tooMany ? QStringLiteral("too many redirects")
                                                        : QStringLiteral("redirect to a non-https address")));
            endDownload();
            answerDownload(fileName,
                           QString::number(tooMany ? QNetworkReply::TooManyRedirectsError : QNetworkReply::InsecureRedirectError),
                           tooMany ? QStringLiteral("Too many redirects") : QStringLiteral("Insecure redirect"));
        } else {
            const DownloadItem item = m_download->download;
            const int redirects = m_download->redirects + 1;
            // Removes the part file of this hop; startDownload creates a new one and checks the
            // name and the target afresh.
            endDownload();
            if (const auto failure = startDownload(item, next, redirects))
                answerDownload(fileName, failure->first, failure->second);
        }
        // After a followed redirect m_download is filled again, so this returns without touching
        // the waiting items.
        ExecuteDownload();
        return;
    }
    // Collects what is still in the reply's buffer. It has to come before the test below, since
    // this last write can fail too.
    writeAvailable();
    if (reply->error() != QNetworkReply::NoError || m_download->writeFailed) {
        // The local failure wins, because the reply's own error would then only report the abort.
        const bool local = m_download->writeFailed;
        log(QStringLiteral("Brevlow: Download of %1 failed: %2")
                .arg(encoded(reply->url()), local ? m_download->file->errorString() : reply->errorString()));
        // Result and reason are put together before endDownload releases the reply and the file
        // they come from.
        const QString result = local ? ResultUnwritable : QString::number(reply->error());
        const QString reason = local ? QString::fromLatin1(ReasonUnwritable) : reply->errorString();
        endDownload();
        answerDownload(fileName, result, reason);
        ExecuteDownload();
        return;
    }
    Transfer &t = *m_download;
    const qint64 written = t.file->size();
    // Pushes buffered bytes out before the rename, so a write error surfaces while the file still
    // has its hidden name.
    bool ok = t.file->flush();
    // Taking the target's name never replaces a file that appeared meanwhile.
    ok = ok && QFile::rename(t.file->fileName(), t.target);
    if (ok) {
        // The content now belongs to the target name, so the temporary file object must no longer
        // try to remove anything when it is destroyed.
        t.file->setAutoRemove(false);
        // Temporary files are created for the owner alone; this gives the finished file the usual
        // 0644 access.
        QFile::setPermissions(t.target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                            | QFile::ReadGroup | QFile::ReadOther);
        log(QStringLiteral("Brevlow: File written to disk, filename:%1, writtenBytes: %2").arg(fileName).arg(written));
        // Address and target are copied for the log line that follows endDownload, when t no
        // longer refers to a living object.
        const QString url = encoded(reply->url());
        const QString target = t.target;
        endDownload();
        answerDownload(fileName, ResultSuccess, QStringLiteral("success"));
        log(QStringLiteral("Brevlow: Download of %1 succeeded (saved to %2)").arg(url, target));
    } else {
        // Tells the two causes of a failed rename apart: a target that appeared during the
        // download gives "-2", anything else "-1".
        const bool exists = QFileInfo::exists(t.target);
        log(QStringLiteral("Brevlow: Could not open %1 for writing: %2").arg(t.target, t.file->errorString()));
        endDownload();
        answerDownload(fileName, exists ? ResultExists : ResultUnwritable,
                       QString::fromLatin1(exists ? ReasonExists : ReasonUnwritable));
    }
    ExecuteDownload();
}

void BrevlowApi::answerDownload(const QString &fileName, const QString &result, const QString &reason)
{
    // Callers have already freed the transfer, or never started one, so a receiver may ask for
    // further downloads from within this signal.
    emit SignalDownloadFinished(script({{QStringLiteral("action"), QStringLiteral("onGbDownloadFinished")},
                                        {QStringLiteral("filename"), fileName},
                                        {QStringLiteral("reason"), reason},
                                        {QStringLiteral("result"), result}}));
}

// Destroying the transfer releases the reply and deletes the part file if it was not renamed.
void BrevlowApi::endDownload() { m_download.reset(); }

// --- Uploads --------------------------------------------------------------------------------------------

bool BrevlowApi::uploadFiles(const QString &url, const QString &json)
{
    int count = 0;
    m_pendingUploads = parseUploads(json, &count);
    for (UploadItem &item : m_pendingUploads) {
        if (const auto path = BrevlowFiles::resolve(m_gradingFolder, item.fileName)) {
            const QFileInfo info(*path);
            // Capped to fit 32 bits: a file of 3 GiB is noted as 2147483647. The number only feeds
            // the log line in postUpload; the body is built from the bytes read at that time.
            if (info.isFile())
                item.size = qint32(qMin<qint64>(info.size(), std::numeric_limits<qint32>::max()));
        }
        // All items of one call share this address. It is checked in postUpload, so a bad address
        // is answered for each item instead of failing the call.
        item.url = QUrl(url);
        item.key = qint32(QRandomGenerator::global()->generate());
    }
    log(QStringLiteral("Brevlow: Upload requested, file count: %1").arg(count));
    QTimer::singleShot(0, this, &BrevlowApi::ExecuteUpload);
    return true;
}

void BrevlowApi::ExecuteUpload()
{
    // Same scheme as ExecuteDownload with its own slot: one post at a time, and refused items are
    // answered on the way.
    while (!m_upload && !m_pendingUploads.isEmpty()) {
        const UploadItem item = m_pendingUploads.takeFirst();
        if (const auto failure = postUpload(item, item.url, 0))
            answerUpload(item, failure->first, failure->second);
    }
}

// Null means the post is under way; otherwise the pair is the answer for the page and m_upload is
// unchanged.
std::unique_ptr<BrevlowApi::Answer> BrevlowApi::postUpload(const UploadItem &item, const QUrl &url, int redirects)
{
    const auto refuse = [](const QString &result, const char *reason) {
        return std::make_unique<Answer>(result, QString::fromLatin1(reason));
    };
    // Redirect targets pass through here as well, so each hop has to be a web address.
    if (!BrevlowNetwork::isWebUrl(url))
        return refuse(ResultRefused, ReasonAddressRefused);
    const auto extra = BrevlowFiles::latin1(item.extra);
    const auto fileName = BrevlowFiles::latin1(item.fileName);
    // The body is made of single bytes, so text that does not fit is refused rather than sent with
    // replaced characters.
    if (!extra || !fileName)
        return refuse(ResultRefused, ReasonNotLatin1);
    // Without the upload flag or a name the post still goes out, carrying the extra text but no
    // file bytes.
    const bool withFile = item.upload && !item.fileName.isEmpty();
    QByteArray bytes;
    if (withFile) {
        // The name goes into a header line of the body between quotation marks.
        const auto path = BrevlowFiles::resolve(m_gradingFolder, item.fileName);
        // A name such as a"b.txt would end the quoted value early, and a line break would begin a
        // new header line in the body.
        if (!path || fileName->contains('"') || fileName->contains('\r') || fileName->contains('\n'))
            return refuse(ResultRefused, ReasonNameRefused);
        QFile file(*path);
        if (!QFileInfo(*path).isFile() || !file.open(QIODevice::ReadOnly)) {
            log(QStringLiteral("Brevlow: Could not read %1: %2").arg(item.fileName, file.errorString()));
            return refuse(ResultUnwritable, ReasonUnreadable);
        }
        // The whole file is held in memory, as the body is posted in one piece.
        bytes = file.readAll();
        // readAll returns what it got so far when reading breaks off; this test keeps a cut-off
        // file from being posted as complete.
        if (file.error() != QFileDevice::NoError) {
            log(QStringLiteral("Brevlow: Could not read %1: %2").arg(item.fileName, file.errorString()));
            return refuse(ResultUnwritable, ReasonUnreadable);
        }
    }
    const QByteArray boundary = m_hooks.boundary();
    const QByteArray body = BrevlowFiles::multipartBody(boundary, *extra, *fileName, withFile, bytes);
    QNetworkRequest request = buildRequest(url);
    request.setRawHeader("Host", url.host(QUrl::FullyEncoded).toLatin1());
    // The header must name the very boundary used in the body, or the server cannot find the
    // parts.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=" + boundary));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    log(QStringLiteral("Brevlow: Upload posted - filename: %1, size: %2, upload:%3, extra:%4, url: %5")
            .arg(item.fileName)
            .arg(item.size)
            .arg(item.upload ? 1 : 0)
            .arg(item.extra, encoded(url)));
    auto transfer = std::make_unique<Transfer>();
    transfer->upload = item;
    transfer->redirects = redirects;
    transfer->reply = m_uploads->post(request, body);
    m_upload = std::move(transfer);
    return nullptr;
}

void BrevlowApi::SlotNAMUploadFinished(QNetworkReply *reply)
{
    // A reply other than the current one is only logged if it failed, then released; the upload in
    // progress is not affected.
    if (!m_upload || reply != m_upload->reply) {
        if (reply->error() != QNetworkReply::NoError)
            log(QStringLiteral("Brevlow: Upload of %1 failed: %2").arg(encoded(reply->url()), reply->errorString()));
        reply->deleteLater();
        return;
    }
    // The whole item is copied, since both a repeated post and the answer need it after endUpload.
    const UploadItem item = m_upload->upload;
    bool refused = false;
    const QUrl next = BrevlowNetwork::redirectTarget(reply, &refused);
    if (next.isValid() || refused) {
        const bool tooMany = !refused && m_upload->redirects >= BrevlowNetwork::MaxRedirects;
        // Read before endUpload, which destroys the transfer holding the count.
        const int redirects = m_upload->redirects + 1;
        log(QStringLiteral("Brevlow: Upload of %1 redirected to %2").arg(item.fileName, encoded(next)));
        // Frees the slot first; a permitted redirect then goes through postUpload again, which
        // reads the file anew and builds a new body and boundary for the next address.
        endUpload();
        if (refused || tooMany) {
            answerUpload(item,
                         QString::number(tooMany ? QNetworkReply::TooManyRedirectsError : QNetworkReply::InsecureRedirectError),
                         tooMany ? QStringLiteral("Too many redirects") : QStringLiteral("Insecure redirect"));
        } else if (const auto failure = postUpload(item, next, redirects)) {
            answerUpload(item, failure->first, failure->second);
        }
        // Moves on to the next item after a failed redirect, and does nothing when the repeated
        // post has filled the slot.
        ExecuteUpload();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("Brevlow: Upload of %1 failed: %2").arg(encoded(reply->url()), reply->errorString()));
        // Taken from the reply before endUpload lets go of it.
        const QString result = QString::number(reply->error()), reason = reply->errorString();
        endUpload();
        answerUpload(item, result, reason);
    } else {
        log(QStringLiteral("Brevlow: Upload of %1 succeeded to: %2").arg(item.fileName, encoded(reply->url())));
        endUpload();
        answerUpload(item, ResultSuccess, QStringLiteral("success"));
    }
    ExecuteUpload();
}

void BrevlowApi::answerUpload(const UploadItem &item, const QString &result, const QString &reason)
{
    // The extra text goes back exactly as the page sent it, next to the file name, so the answer
    // can be matched to its request.
    emit SignalUploadFinished(script({{QStringLiteral("action"), QStringLiteral("onGbUploadFinished")},
                                      {QStringLiteral("extra"), item.extra},
                                      {QStringLiteral("filename"), item.fileName},
                                      {QStringLiteral("reason"), reason},
                                      {QStringLiteral("result"), result}}));
}

// Uploads have no temporary file, so this only releases the reply and frees the slot for
// ExecuteUpload.
void BrevlowApi::endUpload() { m_upload.reset(); }

} // namespace KR

#include "moc_brevlowapi.cpp"
