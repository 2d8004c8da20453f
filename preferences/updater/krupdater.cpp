/*
 * Finds a newer client version through the web service, offers it in a dialog or a host notice,
 * downloads the installer into a private cache folder and launches it. SlotXpsModuleInfo() stores
 * the offered name, address and size; the dialog's start signal leads through
 * SlotXpsDownloadFile() to startDownload(), and SlotConnectionResponse() decides whether the
 * result may be installed. The steps share m_cancelled, m_received, m_expectedSize and m_verified,
 * so each must be reset before a new attempt. Installing passes through runAsReplacement(), which
 * launches after a short delay and repeats the file checks first.
 */
#include "preferences/updater/krupdater.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtWidgets/QInputDialog>

#include <sys/stat.h>
#include <unistd.h>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/skin.h"
#include "app/startup/krstate.h"
#include "platform/krhresult.h"
#include "preferences/updater/krupdaterhost.h"
#include "preferences/updater/updater.h"
#include "service/krconnection.h"
#include "service/xps.h"

namespace {

// Null until the first instance() call and again after deletion, so a later instance() call builds
// a new updater and a new dialog.
KrUpdater *g_instance = nullptr;
// Not owned: it is stored and used but never deleted here, so whoever sets it must keep it alive
// or set it back to null.
KrUpdaterHost *g_host = nullptr;

const char kModule[] = "tq5";
const char kProduct[] = "TQ5";

// The offered address as logged: its query (and fragment) may carry a download token.
QString addressForLog(const QString &url)
{
    const int cut = url.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return cut < 0 ? url : url.left(cut);
}

// Any character but an ASCII digit separates two parts of a version.
int separatorAt(const QString &text, int from)
{
    // Returns the text's size when only digits remain. compareVersions() appends a dot to both
    // texts, so there a separator is found for every part.
    for (int i = from; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return i;
    }
    return text.size();
}

// A character outside the basic plane is one separator, not two halves.
int separatorLength(const QString &text, int at)
{
    // Skipping only the first half of a surrogate pair would leave the second half as another
    // separator, adding an empty part that counts as 0 and shifting all later parts.
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

// Empty parts and numbers too large for 64 bits count as 0, so "1..2" reads as 1, 0, 2. Leading
// zeros don't matter: "05" equals "5".
qint64 versionPart(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

// Before C++17 a static constexpr array member needs this definition outside the class, because
// passing it to QLatin1String uses its address.
constexpr char KrUpdater::InstallerFileName[];

KrUpdater *KrUpdater::instance()
{
    if (!g_instance)
        g_instance = new KrUpdater();
    return g_instance;
}

void KrUpdater::deleteInstance()
{
    // The destructor runs while g_instance still points to the object, so an instance() call made
    // during it gets the dying updater and does not create a second one.
    delete g_instance;
    g_instance = nullptr;
}

void KrUpdater::setHost(KrUpdaterHost *host) { g_host = host; }

KrUpdaterHost *KrUpdater::host()
{
    // Stands in while no host is set, so callers can use host() without a null check.
    static KrUpdaterHost fallback;
    return g_host ? g_host : &fallback;
}

// The dialog is created without a parent, so the destructor has to delete it.
KrUpdater::KrUpdater() : m_dialog(new updater())
{
    connect(this, &KrUpdater::SignalReadyToInstall, m_dialog, &updater::SlotReadyToInstall);
    connect(this, &KrUpdater::SignalNewUpdate, m_dialog, &updater::SlotNewUpdate);
    connect(this, &KrUpdater::SignalProgress, m_dialog, &updater::SlotProgress);
    connect(this, &KrUpdater::SignalError, m_dialog, &updater::SlotError);
    connect(m_dialog, &updater::SignalUpdateCancelled, this, &KrUpdater::SlotUpdateCancelled);
    // Queued, so the download starts from the event loop after the dialog's own handler has
    // returned. A direct call could send SignalError back into the dialog while it is still
    // emitting.
    connect(m_dialog, &updater::SignalUpdateStarted, this, &KrUpdater::SlotUpdateStarted, Qt::QueuedConnection);
    connect(m_dialog, &updater::SignalInstallStarted, this, &KrUpdater::SlotInstallStarted);
    m_runningVersion = host()->clientVersion();
}

KrUpdater::~KrUpdater()
{
    // The dialog goes first: closing it must not reach an updater that is half gone.
    m_dialog->disconnect(this);
    delete m_dialog;
    m_dialog = nullptr;
    // The member is cleared before the connection is ended, so a response delivered during
    // SlotTimeOut() fails the pointer test in SlotConnectionResponse().
    if (m_download) {
        KrConnection *c = m_download;
        m_download = nullptr;
        c->disconnect(this);
        c->SlotTimeOut();
    }
    // Covers a direct delete that bypasses deleteInstance(), which would otherwise leave a
    // dangling pointer.
    if (g_instance == this)
        g_instance = nullptr;
}

// --- Versions ---

int KrUpdater::compareVersions(const QString &running, const QString &offered)
{
    // The result is 1 when the running version is older, -1 when it is newer and 0 when they
    // match. An empty offer gives 0, so a requirement that was not set never asks for an update.
    if (offered.isEmpty())
        return 0;
    // Both texts end with a separator, so every part has one after it and each turn moves on.
    const QString o = offered + QLatin1Char('.');
    const QString r = running + QLatin1Char('.');
    int po = 0, pr = 0;
    // Only parts that both versions have are compared: "5.1" against "5.1.3" ends after two equal
    // parts with 0.
    while (po < o.size() && pr < r.size()) {
        const int io = separatorAt(o, po);
        const int ir = separatorAt(r, pr);
        const qint64 no = versionPart(o.mid(po, io - po));
        const qint64 nr = versionPart(r.mid(pr, ir - pr));
        // Parts compare as numbers, not text: running "5.9" against offered "5.10" finds 9 < 10
        // and returns 1. The first difference decides.
        if (no != nr)
            return nr < no ? 1 : -1;
        po = io + separatorLength(o, io);
        pr = ir + separatorLength(r, ir);
    }
    return 0;
}

int KrUpdater::compareVersion(const QString &offered) const
{
    // m_runningVersion may hold a version typed into checkAsVersion() instead of the real one, and
    // the result then refers to that.
    return compareVersions(m_runningVersion, offered);
}

void KrUpdater::setVersionRequirements(const QString &minimum, const QString &recommended)
{
    // Both flags are worked out once, against the running version held at this moment; a later
    // change of m_runningVersion does not update them. A call also replaces a requirement set by
    // forceUpdate().
    m_minimumVersion = minimum;
    m_recommendedVersion = recommended;
    m_updateRequired = compareVersion(minimum) == 1;
    m_updateRecommended = compareVersion(recommended) == 1;
}

bool KrUpdater::isUpdateRequired()
{
    // This query has a side effect: the first call that finds an update required also requests the
    // module details. The flag is set before the check, so repeated queries send no further
    // requests from here.
    if (m_updateRequired && !m_requiredCheckStarted) {
        m_requiredCheckStarted = true;
        checkForUpdate(false);
    }
    return m_updateRequired;
}

// --- Checks ---

bool KrUpdater::initialize()
{
    const bool isHost = Xps::instance()->account().isHost;
    KrLog::log(QStringLiteral("Updater: %1 version %2%3")
                   .arg(QLatin1String(kProduct), host()->clientVersion(),
                        isHost ? QString() : QStringLiteral(" (guest)")),
               0);
    m_interactive = false;
    // Forgets any existing timer, so createCheckTimer() belongs after this call; otherwise a
    // second timer could be created beside the first.
    m_checkTimer = nullptr;
    removeOldDownloads();
    // On the very first run the notes are not shown and the file stays. On a later run they are
    // shown and the file is then removed, so they don't appear at every start.
    if (Kr::settingBool(QStringLiteral("mem_wasRunBefore"), false)) {
        QFile whatsNew(KrState::exeDir(false) + QStringLiteral("cv-whatsnew.txt"));
        if (whatsNew.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QString text = QString::fromLocal8Bit(whatsNew.readAll());
            Kr::infoDialog(QStringLiteral("%1 %2").arg(QLatin1String(kProduct), host()->clientVersion()), text);
            whatsNew.close();
            whatsNew.remove();
        }
    }
    // Written only after the test above, which needs the old value to recognise a first run.
    Kr::setSetting(QStringLiteral("mem_wasRunBefore"), true);
    return true;
}

void KrUpdater::createCheckTimer()
{
    if (m_checkTimer)
        return;
    // The timer is created but not started. Being single-shot, it runs again only when
    // SlotXpsModuleInfo() or a check put off by a call restarts it, so the interval counts from
    // the last answer.
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    connect(m_checkTimer, &QTimer::timeout, this, &KrUpdater::CheckForUpdate);
}

void KrUpdater::dropCheckTimer()
{
    if (!m_checkTimer)
        return;
    m_checkTimer->stop();
    // Deferred deletion lets this run even inside the timer's own timeout. With the pointer null,
    // later answers no longer schedule checks until createCheckTimer() is called again.
    m_checkTimer->deleteLater();
    m_checkTimer = nullptr;
}

int KrUpdater::checkForUpdate(bool prompt)
{
    // Reads the real version again, which undoes one typed into checkAsVersion().
    m_runningVersion = host()->clientVersion();
    const int level = Kr::settingInt(QStringLiteral("pref_miscUpdateLevel2"), 1);
    // Level 0 switches off only optional background checks; an upgrade, a required update or a
    // check asked for by the user goes out regardless. Returns 0 when a request was sent and 1
    // when it was suppressed.
    if (KrState::isUpgrade() || m_updateRequired || level != 0 || prompt) {
        if (m_firstCheckUnlogged) {
            KrLog::log(QStringLiteral("Updater: Checking for New Update"), 0);
            m_firstCheckUnlogged = false;
        }
        // Kept for SlotXpsModuleInfo(), which receives the answer later and must know whether the
        // user is waiting for a result.
        m_interactive = prompt;
        Xps::instance()->getModuleDetails(QLatin1String(kModule), Skin::currentSkin(), this, QString());
        return 0;
    }
    if (m_firstCheckUnlogged) {
        KrLog::log(QStringLiteral("Updater: Ignoring Check for New Update"), 2);
        m_firstCheckUnlogged = false;
    }
    return 1;
}

// A check that falls into a call is put off, not given up: the timer tries again shortly and
// checks once the call is over.
long KrUpdater::CheckForUpdate()
{
    if (host()->isInCall()) {
        if (m_checkTimer)
            m_checkTimer->start(InCallRetryMs);
        return KR_E_FAIL;
    }
    // Clears an earlier cancel or failure, because a set flag would keep SlotXpsDownloadFile()
    // from starting a download.
    m_cancelled = false;
    return checkForUpdate(false);
}

// Handles an update, a latest-version answer and an unusable answer. All three reach the timer
// restart at the end, so one failed request does not stop the periodic checks.
void KrUpdater::SlotXpsModuleInfo(bool bSuccess, const CFileInfo &fileInfo)
{
    // An answer that names no version tells neither of an update nor that this one is the latest.
    if (bSuccess && fileInfo.version.trimmed().isEmpty()) {
        bSuccess = false;
        if (m_firstResultUnlogged) {
            m_firstResultUnlogged = false;
            KrLog::log(QStringLiteral("Updater: The service names no %1 version.  Your Version: %2")
                           .arg(QLatin1String(kProduct), m_runningVersion),
                       0);
        }
    }
    // A required update accepts whatever version the service names, even one that is not newer
    // than the running one.
    if (bSuccess && (m_updateRequired || compareVersion(fileInfo.version) == 1)) {
        m_offeredFileName = fileInfo.filename;
        m_offeredUrl = fileInfo.url;
        m_expectedSize = fileInfo.size;
        // Counts left from an earlier download would otherwise be measured against the new
        // expected size.
        m_received = 0;
        m_cancelled = false;
        KrLog::log(QStringLiteral("Updater: New %1 Update Available: %2 '%3' at %4 %5 bytes")
                       .arg(QLatin1String(kProduct), fileInfo.version, fileInfo.filename, addressForLog(fileInfo.url))
                       .arg(fileInfo.size),
                   0);
        // Only a check the user asked for, or a required update, goes to the dialog; a background
        // find is announced through the host.
        if (m_interactive || m_updateRequired)
            emit SignalNewUpdate(false);
        else
            host()->showUpdateInfo(tr("New Update Available"),
                                   tr("Click here to download %1 version %2").arg(QLatin1String(kProduct), fileInfo.version));
    } else if (bSuccess) {
        if (m_firstResultUnlogged) {
            m_firstResultUnlogged = false;
            KrLog::log(QStringLiteral("Updater: You have the latest %1 version: %2.  Your Version: %3")
                           .arg(QLatin1String(kProduct), fileInfo.version, m_runningVersion),
                       0);
            // The file details are kept although nothing newer exists, so a download started
            // later, for example after forceUpdate(), finds a name, an address and a size.
            m_offeredFileName = fileInfo.filename;
            m_offeredUrl = fileInfo.url;
            m_expectedSize = fileInfo.size;
            m_received = 0;
            m_cancelled = false;
        }
        if (m_interactive)
            Kr::productInfoDialog(QStringLiteral("%1 %2.\n\n%3:\t%4\n%5:\t%6")
                                      .arg(tr("You have the latest version of"), QLatin1String(kProduct),
                                           tr("Latest version"), fileInfo.version, tr("Your version"), m_runningVersion),
                                  host()->mainWindow());
    }
    if (m_checkTimer)
        m_checkTimer->start(CheckIntervalMs);
}

void KrUpdater::showNewUpdate()
{
    // Must come before the offer: with m_cancelled set, the dialog's start request would end in
    // SlotXpsDownloadFile() without a download.
    m_cancelled = false;
    emit SignalNewUpdate(true);
}

void KrUpdater::forceUpdate()
{
    // The flag stays set, so later checks ignore the update preference and offer any version the
    // service names, until setVersionRequirements() works it out anew.
    m_updateRequired = true;
    m_cancelled = false;
    m_dialog->show();
    m_dialog->SlotNewUpdate(true);
}

void KrUpdater::checkAsVersion()
{
    m_cancelled = false;
    bool ok = false;
    const QString text = QInputDialog::getText(m_dialog, tr("Version Number"), tr("Version To Appear As:"),
                                               QLineEdit::Normal, m_runningVersion, &ok);
    // The call state is tested after the input dialog closes, because a call may have begun while
    // it was open.
    if (!ok || text.isEmpty() || host()->isInCall())
        return;
    // Replaces the running version for the comparison in SlotXpsModuleInfo(). It lasts until the
    // next checkForUpdate() reads the real one again.
    m_runningVersion = text;
    m_interactive = true;
    Xps::instance()->getModuleDetails(QLatin1String(kModule), Skin::currentSkin(), this, text);
}

// --- Download ---

QString KrUpdater::downloadFolder()
{
    // removeOldDownloads() deletes everything in this folder, so nothing meant to last may be
    // stored here. The launch step also compares against this path to recognise downloaded
    // programs.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/Quillmark/CorvaView/updates");
}

// The folder must be a real folder of this user that nobody else may enter.
bool KrUpdater::preparePrivateFolder(const QString &folder)
{
    if (!Kr::makePrivateDir(folder))
        return false;
    struct stat st;
    // lstat() does not follow links, so a link to a folder fails S_ISDIR. The mask rejects any
    // right for group or others: 0700 passes, while 0750 leaves 050 and fails.
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Only the updater's own folder is emptied; nothing else is touched, and links are removed,
// never followed.
void KrUpdater::removeOldDownloads()
{
    // Reset before the early return below, so the mark never outlives the file it vouched for,
    // even when the folder is missing.
    m_verified = false;
    const QString folder = downloadFolder();
    const QFileInfo self(folder);
    // isDir() follows links, so a link to a folder needs the separate isSymLink() test.
    if (!self.isDir() || self.isSymLink())
        return;
    // Hidden and System include dot files and broken links. Leaving out "." and ".." keeps the
    // deletion from reaching the folder itself or its parent.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : entries) {
        if (e.isDir() && !e.isSymLink())
            Kr::deleteDirTree(e.filePath());
        else
            Kr::deleteFile(e.filePath());
    }
}

void KrUpdater::SlotUpdateStarted()
{
    // Emptying the folder also clears m_verified, so a file from an earlier download cannot pass
    // as the new one.
    removeOldDownloads();
    // Success with an empty progress record acts as the start request: with an offer present and
    // no cancel, SlotXpsDownloadFile() goes on to startDownload().
    SlotXpsDownloadFile(true, CProgressInfo());
}

void KrUpdater::SlotXpsDownloadFile(const bool bSuccess, const CProgressInfo &rProgressInfo)
{
    if (!bSuccess) {
        KrLog::log(QStringLiteral("Updater: FAILED Downloading New Update to: '%1'").arg(rProgressInfo.localFile), 0);
        emit SignalError(QStringLiteral("%1.\n%2.").arg(tr("Download failed"), tr("Please try again")));
        m_cancelled = true;
        emit SignalDownloadComplete(false);
        return;
    }
    // With a cancel set or no file offered, nothing is started. The installer is reported ready
    // only if a verified file of the full size is already there; otherwise the attempt ends as
    // failed.
    if (m_cancelled || m_offeredFileName.isEmpty()) {
        if (m_expectedSize > 0 && m_received == m_expectedSize && m_verified) {
            KrLog::log(QStringLiteral("Updater: Ready to Install Update"), 0);
            emit SignalReadyToInstall();
        } else {
            KrLog::log(QStringLiteral("Updater: FAILED Downloaded only %1 of %2 bytes of '%3'")
                           .arg(m_received)
                           .arg(m_expectedSize)
                           .arg(rProgressInfo.localFile),
                       3);
            emit SignalDownloadComplete(false);
        }
        return;
    }
    const QString folder = downloadFolder();
    if (!preparePrivateFolder(folder)) {
        refuseDownload(QStringLiteral("no private folder at '%1'").arg(folder));
        return;
    }
    // The local name is fixed. The name sent by the service is only tested for being empty and
    // never becomes part of a path.
    m_downloadTarget = QDir(folder).filePath(QLatin1String(InstallerFileName));
    // Stops the periodic check during the download, since its answer could overwrite the expected
    // size and reset the byte count midway.
    dropCheckTimer();
    KrLog::log(QStringLiteral("Updater: Downloading New Update to: '%1'").arg(m_downloadTarget), 0);
    startDownload(m_downloadTarget, m_offeredUrl);
}

void KrUpdater::refuseDownload(const QString &why)
{
    KrLog::log(QStringLiteral("Updater: FAILED Downloading New Update: %1").arg(why), 0);
    removeOldDownloads();
    emit SignalError(QStringLiteral("%1.\n%2.").arg(tr("Download failed"), tr("Please try again")));
    // Remains set until a new check, an offer, showNewUpdate() or forceUpdate() clears it; until
    // then a start request downloads nothing.
    m_cancelled = true;
    emit SignalDownloadComplete(false);
}

// The installer is fetched only over https with a verified certificate, through the client's
// own transport and proxies; a plain http address is refused, never tried.
void KrUpdater::startDownload(const QString &target, const QString &url)
{
    KrLog::log(QStringLiteral("Updater: Starting Download of %1 to %2").arg(addressForLog(url), target), 3);
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || u.host().isEmpty()) {
        refuseDownload(QStringLiteral("'%1' is not an https address").arg(addressForLog(url)));
        return;
    }
    // Without an announced size, neither the upper limit in transferMore() nor the final
    // comparison would have anything to measure against.
    if (m_expectedSize <= 0) {
        refuseDownload(QStringLiteral("no size announced for '%1'").arg(addressForLog(url)));
        return;
    }
    // transferMore() adds to this count, so it has to start at zero for each download.
    m_received = 0;
    m_verified = false;
    KrConnection *c = KrConnection::create(this, u.host(), u.port(443), true, false, nullptr, QVariant());
    if (!c) {
        refuseDownload(QStringLiteral("no connection to '%1'").arg(u.host()));
        return;
    }
    // Set before the request goes out, because SlotConnectionResponse() accepts only the
    // connection stored here.
    m_download = c;
    QString path = u.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        path = QStringLiteral("/");
    if (u.hasQuery())
        path += QLatin1Char('?') + u.query(QUrl::FullyEncoded);
    if (KR_FAILED(c->downloadFile(path, KrConnection::CommandDownload, target, this, this, QVariant(target)))) {
        // The member is cleared and the signals are cut before the release, so the abandoned
        // connection can no longer report to this updater.
        m_download = nullptr;
        c->disconnect(this);
        c->release();
        refuseDownload(QStringLiteral("'%1' cannot be written").arg(target));
    }
}

void KrUpdater::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesTotal);
    // Expects the running total, not the newest bytes; transferMore() does the adding.
    m_received = bytesReceived;
    if (m_expectedSize > 0)
        emit SignalProgress(m_received, m_expectedSize);
}

// These stay empty because bytes are counted in transferMore() and the end is handled in
// SlotConnectionResponse().
void KrUpdater::transferStarted(qint64, const QString *, const QString *) {}
void KrUpdater::transferProgress(qint64) {}
void KrUpdater::transferStatus(int) {}
void KrUpdater::transferFinished(const QString *) {}

// The transport reports the bytes just received; more than announced ends the download.
bool KrUpdater::transferMore(qint64 bytes)
{
    if (m_cancelled)
        return false;
    // With 1000 bytes announced and 900 received, another 200 make 1100 and the result is false,
    // while another 100 make exactly 1000 and pass. The excess stays in m_received, so the final
    // report can tell that the file was too long.
    downloadProgress(m_received + bytes, m_expectedSize);
    return m_received <= m_expectedSize;
}

// The end of a download: it counts only when the server answered 200 over the verified
// connection and exactly the announced bytes arrived. Anything else is removed; the dialog
// reports a wrong size by its byte counts, every other failure as a failed download.
void KrUpdater::SlotConnectionResponse(const KrConnection *connection, const QString &url, const int status,
                                       const QString &body, const int command, QObject *requester,
                                       const QVariant &data)
{
    Q_UNUSED(command);
    Q_UNUSED(requester);
    Q_UNUSED(data);
    // After a cancel m_download is null, and after a restart it is another connection, so late
    // responses are dropped here.
    if (!connection || connection != m_download)
        return;
    // Cleared before any signal goes out, so a slot that cancels in reply finds no running
    // download to end.
    m_download = nullptr;
    const bool answered = status == 200 && body.contains(QLatin1String("<status>ok</status>"));
    const QFileInfo file(m_downloadTarget);
    // The size is checked twice, as bytes counted in transit and as the file's length on disk, so
    // an incomplete write is caught too.
    if (answered && m_expectedSize > 0 && m_received == m_expectedSize && file.isFile() && !file.isSymLink()
        && file.size() == m_expectedSize) {
        // The installer must be executable to be launched, so failing to set its rights counts as
        // a failed download. Group and others get no rights.
        m_verified = QFile::setPermissions(m_downloadTarget, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                 | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        if (m_verified) {
            KrLog::log(QStringLiteral("Updater: Ready to Install Update"), 0);
            emit SignalReadyToInstall();
            emit SignalDownloadComplete(true);
            return;
        }
    }
    // Also clears m_verified, so the signals below cannot lead to an install.
    removeOldDownloads();
    if (m_cancelled) {
        emit SignalDownloadComplete(false);
        return;
    }
    // With 1000 bytes expected, 1100 is too long, and 400 with status -1 is too short. 400 bytes
    // with status 404 are an ordinary failure, as is a download without any bytes.
    const bool shortOrLong = m_received > m_expectedSize
        || ((answered || status == -1) && m_received > 0 && m_received < m_expectedSize);
    KrLog::log(QStringLiteral("Updater: FAILED Downloading New Update from '%1': status %2, %3 of %4 bytes")
                   .arg(addressForLog(url))
                   .arg(status)
                   .arg(m_received)
                   .arg(m_expectedSize),
               0);
    if (shortOrLong) {
        emit SignalProgress(m_received, m_expectedSize);
        // Despite its name, the signal here only lets the dialog show the mismatch; m_verified is
        // false, so isVerifiedInstaller() would still refuse the file.
        emit SignalReadyToInstall();
    } else {
        emit SignalError(QStringLiteral("%1.\n%2.").arg(tr("Download failed"), tr("Please try again")));
    }
    m_cancelled = true;
    emit SignalDownloadComplete(false);
}

// Cancelling stops a running download at once, whether bytes arrived or not, and removes what
// was downloaded.
void KrUpdater::SlotUpdateCancelled()
{
    // Set first, so transferMore() refuses further bytes while the connection is being ended.
    m_cancelled = true;
    if (m_download) {
        KrConnection *c = m_download;
        m_download = nullptr;
        // Ends the exchange as run out of time: the transport drops the partial file itself.
        c->SlotTimeOut();
    }
    removeOldDownloads();
}

// --- Install ---

void KrUpdater::SlotInstallStarted()
{
    // Taken from the download target, so the launch step recognises the updater's own folder and
    // applies the installer checks.
    const QString folder = QFileInfo(m_downloadTarget).absolutePath();
    KrLog::log(QStringLiteral("Updater: Starting install at %1 (file=%2)").arg(folder, QLatin1String(InstallerFileName)),
               0);
    runAsReplacement(m_launchWindow, folder, QLatin1String(InstallerFileName), QStringList(), false);
}

int KrUpdater::runAsReplacement(WId window, const QString &folder, const QString &program,
                                const QStringList &arguments, bool elevated)
{
    // The launch happens later, so its arguments are kept in members. A second call within the
    // delay replaces them for both pending launches.
    m_launchWindow = window;
    m_launchFolder = folder;
    m_launchProgram = program;
    m_launchArguments = arguments;
    m_launchElevated = elevated;
    // Lets the calling slot return before the host is asked to disconnect and close. The 0
    // returned means only that a launch was scheduled.
    QTimer::singleShot(100, this, &KrUpdater::SlotRunApplicationAsReplacement);
    return 0;
}

bool KrUpdater::isVerifiedInstaller(const QString &folder, const QString &program) const
{
    // The path must be the download target itself, so another file in the same folder fails. Type
    // and size are read from disk again because the file may have changed since the download
    // ended.
    const QFileInfo file(QDir(folder).filePath(program));
    return m_verified && file.absoluteFilePath() == QFileInfo(m_downloadTarget).absoluteFilePath() && file.isFile()
        && !file.isSymLink() && file.size() == m_expectedSize;
}

// A downloaded installer is started only when it passed every check; it runs as this user, with
// an argument list and no shell.
void KrUpdater::SlotRunApplicationAsReplacement()
{
    // If the host does not agree, nothing is launched, and a verified installer stays in place for
    // another attempt.
    if (!host()->promptDisconnectAndClose())
        return;
    const QString downloads = QFileInfo(downloadFolder()).absoluteFilePath();
    // The checks apply only to programs launched from the download folder; a program that
    // runAsReplacement() was given from another folder is started without them.
    if (QFileInfo(m_launchFolder).absoluteFilePath() == downloads && !isVerifiedInstaller(m_launchFolder, m_launchProgram)) {
        KrLog::log(QStringLiteral("Updater: '%1' did not pass the download checks; not started").arg(m_launchProgram), 0);
        return;
    }
    KrWin::launchProgram(m_launchWindow, m_launchFolder, m_launchProgram, m_launchArguments, m_launchElevated, false);
}

#include "moc_krupdater.cpp"
