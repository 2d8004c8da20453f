#pragma once
// WbImageUpload: the whiteboard window's cloud upload of pictures. The presenter's pictures
// (picture shapes and slide backgrounds) are posted as PNG files to storage slots that the service
// hands out, each upload is verified by the service, and then the participants are told where to
// download the picture with command 20 carrying the download address and its expiry. A failed
// post and a failed verification are each tried once more.

#include <QtCore/QObject>
#include <QtCore/QVariant>

class QAuthenticator;
class QNetworkReply;
class QPixmap;
class QSslError;
class QUrl;

namespace KR {

class Document;
class GraphicsScene;
class PictureNetwork;
class SharedWhiteBoard;

class WbImageUpload : public QObject
{
    Q_OBJECT
public:
    explicit WbImageUpload(SharedWhiteBoard *window, QObject *parent = nullptr);
    ~WbImageUpload() override;

    // Requests a storage slot for every picture of the workbook's slides (those on a slide now,
    // and backgrounds with a picture), whatever their current links.
    void uploadWorkbookImages(const QList<GraphicsScene *> &slides);
    // A storage slot from the service: uploads the picture that the context names, when its
    // slide still waits for it.
    void uploadImage(const QString &uploadUrl, const QString &downloadUrl, const QString &expiry,
                     const QVariant &context);
    // Posts one picture as a multipart form; null when nothing could be posted.
    QNetworkReply *postImage(const QUrl &uploadUrl, const QPixmap &picture);

    int uploadFinished() const { return m_finished; }
    PictureNetwork *network() const { return m_network; }

    // The 36 characters after "/asset/" in a download address; empty when there are none.
    static QString assetIdOf(const QString &link);
    // The form: an empty "extra" field and the file with its name, type "image/png".
    static QByteArray multipartBody(const QByteArray &boundary, const QString &fileName, const QByteArray &png);

public slots:
    void SlotNAMUploadFinished(QNetworkReply *reply);
    void SlotUploadVerified(bool ok, const QVariantMap &record);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);

signals:
    void SignalUploadImageToS3(const QString &name, const QString &contentType, int size, const QVariantMap &context,
                               const QString &assetId);
    void SignalwbImageCheck(const QString &uploadId, const QVariantMap &record);
    void SignalImagesUploadStarted(int total);
    void SignalImagesUploadProgress(int finished, int total);
    void SignalLogMessage(const QString &text);

protected:
    // Random numbers of file names and boundaries, from the system's generator.
    virtual quint32 randomNumber();

private:
    Document *slideOf(const QVariantMap &context) const;
    // Posts the background (item id -1) or the picture shape of a slide, with the record.
    bool postPictureOf(Document *slide, int itemId, const QVariantMap &record);
    void log(const QString &text) { emit SignalLogMessage(text); }

    SharedWhiteBoard *m_window;
    PictureNetwork *m_network;
    int m_total = 0;
    int m_finished = 0;
    bool m_testingCloudAccess = false;
};

} // namespace KR
