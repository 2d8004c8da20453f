#pragma once
// BrevlowApi: the learning platform's page working on the user's grading folder. The page lists,
// reads, writes, deletes, opens and reveals files there, has files downloaded into it from the
// platform's server and uploaded from it, and asks whether the client is online. Every answer is a
// script text "Ext.app.onCmd(<JSON>)" in one of the link's signals.
//
// The page is outside input: a file name is taken only when it names a file inside the grading
// folder (BrevlowFiles::resolve); a download never replaces an existing file; opening a file that
// could run something asks the user first; the password headers and HTTP authentication go only
// to the trusted hosts (the web service's and the learning platform's) over https; redirects are
// followed by hand, at most five, to https only.
//
// Downloads and uploads run one at a time in the page's order; a reply is matched to its own
// request, so a new list from the page while one runs cannot mix their answers up. Writes and
// deletions wait for the next pass of the event loop, each call queued, so that two calls in one
// pass both act. GUI thread only.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtNetwork/QNetworkRequest>

#include <functional>
#include <memory>

#include "qmlui/data/krlearningplatformlink.h"

class QAuthenticator;
class QNetworkReply;
class QSslError;
class QTemporaryFile;

namespace KR {

class BrevlowNetwork;

class BrevlowApi : public KrLearningPlatformLink
{
    Q_OBJECT
public:
    // What the bridge asks of the desktop and the rest of the client; tests replace them.
    struct Hooks
    {
        // The room page works from its cache only.
        std::function<bool()> isOffline;
        // An https page of the web service or of the learning platform: the only servers given
        // the account's credentials.
        std::function<bool(const QUrl &url)> isTrusted;
        // A modal folder chooser; an empty answer when the user cancels.
        std::function<QString(const QString &startFolder)> chooseFolder;
        std::function<void(const QString &title, const QString &text)> warn;
        // Asked before a file that may run something is opened; true to open it.
        std::function<bool(const QString &path)> confirmRun;
        std::function<bool(const QUrl &url)> openUrl;
        // Shows the file selected in the file manager; false when none answers.
        std::function<bool(const QString &path)> showInFileManager;
        // The multipart boundary; by default 27 "-" and three random numbers.
        std::function<QByteArray()> boundary;
    };
    // Copied by every bridge made afterwards; the main window fills in what it knows.
    static Hooks &defaultHooks();

    struct DownloadItem
    {
        QUrl url;
        qint32 size = 0;
        QString fileName;
    };
    struct UploadItem
    {
        QUrl url;
        qint32 size = 0;
        QString fileName;
        QString extra;
        bool upload = false;
        qint32 key = 0;
    };

    explicit BrevlowApi(QObject *parent = nullptr);
    ~BrevlowApi() override;

    Hooks &hooks() { return m_hooks; }
    QString gradingFolder() const { return m_gradingFolder; }

    // --- KrLearningPlatformLink ---
    void downloadFiles(const QString &json) override;
    QString getItem(const QString &fileName) override;
    bool updateItem(const QString &fileName, const QString &text) override;
    void openFile(const QString &fileName) override;
    void revealFile(const QString &fileName) override;
    void changeDirectory() override;
    bool uploadFiles(const QString &url, const QString &json) override;
    void listFiles() override;
    void deleteFile(const QString &fileName) override;
    void checkIfOnline(const QString &id) override;
    void setAccount(const QString &user, const QString &password, const QString &userAgent,
                    const QString &accountName) override;

    // The JSON conversion the client uses for its page answers: compact, members in ascending
    // key order. jsonToVariantMap answers an empty map for a text that is no JSON object.
    static QString variantMapToJson(const QVariantMap &map);
    static QVariantMap jsonToVariantMap(const QString &text);
    static QString script(const QVariantMap &answer);
    // The page's lists: "urls" and "files" each hold the text of a JSON array. Download items
    // without a web address are left out; *count is the array's length.
    static QList<DownloadItem> parseDownloads(const QString &json, int *count);
    static QList<UploadItem> parseUploads(const QString &json, int *count);

    // The request every transfer uses (credentials only to a trusted host over https).
    QNetworkRequest buildRequest(const QUrl &url) const;

public slots:
    void SlotNAMFinished(QNetworkReply *reply);
    void SlotNAMUploadFinished(QNetworkReply *reply);
    void ExecuteDownload();
    void ExecuteUpload();
    void ExecuteListFilesToJson();
    void ExecuteDeleteFileToJson();
    void ExecuteUpdateItem();
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

private:
    struct Transfer;
    using Answer = QPair<QString, QString>; // result, reason

    // The grading folder for a base folder and the account.
    QString folderFor(const QString &base) const;
    void makeFolder();
    // A failure answer, or none when the request went out.
    std::unique_ptr<Answer> startDownload(const DownloadItem &item, const QUrl &url, int redirects);
    std::unique_ptr<Answer> postUpload(const UploadItem &item, const QUrl &url, int redirects);
    void answerDownload(const QString &fileName, const QString &result, const QString &reason);
    void answerUpload(const UploadItem &item, const QString &result, const QString &reason);
    void endDownload();
    void endUpload();
    void writeAvailable();

    Hooks m_hooks;
    BrevlowNetwork *m_downloads;
    BrevlowNetwork *m_uploads;
    QList<DownloadItem> m_pendingDownloads;
    QList<UploadItem> m_pendingUploads;
    QString m_gradingFolder;
    QString m_user = QStringLiteral("defaultUser");
    QString m_accountName = QStringLiteral("default");
    QString m_password;
    QString m_userAgent;
    QStringList m_filesToDelete;
    QList<QPair<QString, QString>> m_updates; // file name, text
    std::unique_ptr<Transfer> m_download;
    std::unique_ptr<Transfer> m_upload;
};

} // namespace KR
