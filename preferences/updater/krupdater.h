#pragma once
// KrUpdater: keeps the client up to date. It asks the web service for the details of the client
// module "tq5", compares the offered version with the running one, offers a newer one (tray
// balloon or the update dialog), downloads it over verified https into a private folder, checks
// it, and starts it once the client may close. It also tracks whether the service requires a
// newer client than this one (then dialling and joining are refused). After every answer of the
// service it checks again an hour later, until a download starts.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/qwindowdefs.h>

#include "service/cfileinfo.h"
#include "service/cprogressinfo.h"
#include "service/iprogressupdate.h"

class KrConnection;
class KrUpdaterHost;
class QTimer;
class updater;

class KrUpdater : public QObject, public IProgressUpdate
{
    Q_OBJECT
public:
    // The file name the downloaded installer is saved under.
    static constexpr char InstallerFileName[] = "setup-tq5-updater.exe";
    static constexpr int CheckIntervalMs = 3600000;
    // How soon a check put off by a running call is tried again.
    static constexpr int InCallRetryMs = 60000;

    static KrUpdater *instance();
    static void deleteInstance();
    ~KrUpdater() override;

    // Not owned; null restores the default host.
    static void setHost(KrUpdaterHost *host);
    static KrUpdaterHost *host();

    bool initialize();
    void createCheckTimer();
    QTimer *checkTimer() const { return m_checkTimer; }
    int checkForUpdate(bool prompt);
    bool isUpdateRequired();
    void setVersionRequirements(const QString &minimum, const QString &recommended);
    // 1 when offered is newer than the running version, -1 when older, 0 when equal as far as
    // both go.
    int compareVersion(const QString &offered) const;
    static int compareVersions(const QString &running, const QString &offered);
    void showNewUpdate();
    void forceUpdate();
    void checkAsVersion();
    int runAsReplacement(WId window, const QString &folder, const QString &program, const QStringList &arguments,
                         bool elevated);
    void removeOldDownloads();
    void startDownload(const QString &target, const QString &url);
    bool updateRequiredFlag() const { return m_updateRequired; }
    bool isCancelled() const { return m_cancelled; }
    // The updater's own folder for downloads: private to the user (0700).
    static QString downloadFolder();
    QString downloadTarget() const { return m_downloadTarget; }
    updater *dialog() const { return m_dialog; }

    // IProgressUpdate, as the transport reports the download.
    void transferStarted(qint64 total, const QString *source, const QString *target) override;
    void transferProgress(qint64 total) override;
    void transferStatus(int status) override;
    bool transferMore(qint64 bytes) override;
    void transferFinished(const QString *result) override;

signals:
    void SignalProgress(qint64 llReceived, qint64 llTotal);
    void SignalError(QString errorMessage);
    void SignalNewUpdate(bool autoStart);
    void SignalReadyToInstall();
    void SignalDownloadComplete(bool success);

public slots:
    void SlotRunApplicationAsReplacement();
    long CheckForUpdate();
    void SlotUpdateCancelled();
    void SlotUpdateStarted();
    void SlotInstallStarted();
    void SlotConnectionResponse(const KrConnection *connection, const QString &url, const int status,
                                const QString &body, const int command, QObject *requester, const QVariant &data);
    void SlotXpsModuleInfo(const bool bSuccess, const CFileInfo &fileInfo);
    void SlotXpsDownloadFile(const bool bSuccess, const CProgressInfo &rProgressInfo);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    KrUpdater();
    static bool preparePrivateFolder(const QString &folder);
    void refuseDownload(const QString &why);
    void dropCheckTimer();
    bool isVerifiedInstaller(const QString &folder, const QString &program) const;

    QPointer<KrConnection> m_download;
    bool m_firstCheckUnlogged = true;
    bool m_firstResultUnlogged = true;
    bool m_interactive = false;
    bool m_cancelled = false;
    QTimer *m_checkTimer = nullptr;
    WId m_launchWindow = 0;
    QString m_launchFolder;
    QString m_launchProgram;
    QStringList m_launchArguments;
    bool m_launchElevated = false;
    QString m_downloadTarget;
    QString m_offeredFileName;
    QString m_offeredUrl;
    qint64 m_expectedSize = 0;
    qint64 m_received = 0;
    // The file at the download target passed every check (status, size, TLS, folder).
    bool m_verified = false;
    updater *m_dialog = nullptr;
    QString m_minimumVersion;
    QString m_recommendedVersion;
    bool m_updateRequired = false;
    bool m_requiredCheckStarted = false;
    bool m_updateRecommended = false;
    QString m_runningVersion;
};
