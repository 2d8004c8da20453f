/*
 * Carries pictures of the slides to storage and tells the participants where to fetch them.
 * uploadWorkbookImages marks pictures as pending and asks for a slot for each by signal;
 * uploadImage takes the slot and posts the picture as a PNG form. The end of the post leads to a
 * check request, and the answer to that, in SlotUploadVerified, sends the command, starts a second
 * try or warns the user. Two things tie these steps together: the pending ids kept on the slide,
 * without which uploadImage does nothing, and a record map that travels with the reply and holds
 * the ids, the addresses and the try count.
 */
#include "wbimageupload.h"

#include "document.h"
#include "picturenetwork.h"

#include "whiteboard/shapes/image.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtGui/QPixmap>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {
// Dynamic property of a reply that holds its record, so that several posts can run at once without
// a table of replies here.
const char *const RecordProperty = "imageData";

// An upload address as the log shows it: a storage service signs its upload slots in the query
// (a credential to write there until the slot expires), and the log goes out with support
// requests; the address without its query, fragment and user part names the slot well enough.
QString urlForLog(const QString &url)
{
    return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}
const QString WorkbookIdKey = QStringLiteral("workbookId");
// Requests for a slot name the slide under this key, while the records of a post use "sceneId" for
// the same value. slideOf reads only this one, so a record has to be translated before it is
// passed there.
const QString SlideIdKey = QStringLiteral("slideId");
const QString SceneIdKey = QStringLiteral("sceneId");
const QString ItemIdKey = QStringLiteral("itemId");
// Count of tries: 0 for the first post, 1 for the repeated one.
const QString TryKey = QStringLiteral("itry");

// The picture shapes that add commands of the slide put on it and that stand on it now.
QList<Image *> picturesOn(Document *slide)
{
    // The undo stack serves as the list of pictures. An undone or deleted picture is still named
    // by its command, so the scene is compared; a picture named by two commands is taken once.
    QList<Image *> out;
    UndoStack *stack = slide->getUndoStack();
    for (int i = 0; stack && i < stack->count(); ++i) {
        const auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i));
        auto *image = add ? Image::of(add->item()) : nullptr;
        if (image && image->scene() == slide && !out.contains(image))
            out << image;
    }
    return out;
}

// Looks the shape up anew at each use, since it may have left the slide while an answer was
// awaited; null then.
Image *pictureWithId(Document *slide, int itemId)
{
    for (Image *image : picturesOn(slide)) {
        if (image->id() == itemId)
            return image;
    }
    return nullptr;
}
} // namespace

WbImageUpload::WbImageUpload(SharedWhiteBoard *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_network(new PictureNetwork(QString(), this))
{
    // The manager's signals cover all its replies, so a post needs no connections of its own.
    connect(m_network, &QNetworkAccessManager::finished, this, &WbImageUpload::SlotNAMUploadFinished);
    connect(m_network, &QNetworkAccessManager::sslErrors, this, &WbImageUpload::handleSslErrors);
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this, &WbImageUpload::authenticationRequired);
}

WbImageUpload::~WbImageUpload() = default;

quint32 WbImageUpload::randomNumber()
{
    // The bound is exclusive: 0 to 999999999, nine digits at most.
    return QRandomGenerator::system()->bounded(1000000000u);
}

QString WbImageUpload::assetIdOf(const QString &link)
{
    static const QString marker = QStringLiteral("/asset/");
    const int at = link.indexOf(marker);
    if (at < 1 || link.size() < at + marker.size() + 36)
        return QString();
    return link.mid(at + marker.size(), 36);
}

QByteArray WbImageUpload::multipartBody(const QByteArray &boundary, const QString &fileName, const QByteArray &png)
{
    QByteArray body;
    body += "--" + boundary + "\r\n";
    // The first line break ends the header, the second is the blank line after it, and the third,
    // after the empty value, belongs to the next boundary.
    body += "Content-Disposition: form-data; name=\"extra\"\r\n\r\n\r\n";
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName.toUtf8() + "\"\r\n";
    body += "Content-Type: image/png\r\n";
    body += "Content-Transfer-Encoding: binary\r\n\r\n";
    body += png;
    // The line break before the boundary is part of the delimiter, not of the picture; the two
    // closing hyphens end the form.
    body += "\r\n--" + boundary + "--";
    return body;
}

void WbImageUpload::uploadWorkbookImages(const QList<GraphicsScene *> &slides)
{
    struct Entry {
        Document *slide;
        int itemId;
        Image *image;
    };
    // Collected before anything is sent, because the total has to be announced ahead of the first
    // request.
    QList<Entry> entries;
    for (GraphicsScene *scene : slides) {
        auto *slide = qobject_cast<Document *>(scene);
        if (!slide)
            continue;
        for (Image *image : picturesOn(slide))
            entries << Entry{slide, image->id(), image};
        // Item id -1 with a null image stands for the slide's background from here to the final
        // command.
        if (slide->hasBackgroundPixmap())
            entries << Entry{slide, -1, nullptr};
    }
    m_total = entries.size();
    m_finished = 0;
    if (m_total == 0)
        return;
    emit SignalImagesUploadStarted(m_total);
    for (const Entry &e : qAsConst(entries)) {
        // Must come before the request signal: a directly connected receiver may call uploadImage
        // at once, and that returns early when the slide has nothing pending.
        e.slide->addPendingUpload(e.itemId);
        // Carries no try count, which makes uploadImage start at 0.
        const QVariantMap context{{WorkbookIdKey, e.slide->workbookId()},
                                  {SlideIdKey, e.slide->sceneId()},
                                  {ItemIdKey, e.itemId}};
        const QString link = e.image ? e.image->imageUrl() : e.slide->backgroundImageUrl();
        emit SignalUploadImageToS3(QString::number(e.itemId), QStringLiteral("image/png"),
                                   e.image ? e.image->imageSize() : 0, context, assetIdOf(link));
    }
}

Document *WbImageUpload::slideOf(const QVariantMap &context) const
{
    if (!m_window)
        return nullptr;
    // A context without a workbook id, or with ids that give no scene, falls back to the current
    // scene.
    GraphicsScene *scene = context.contains(WorkbookIdKey)
                               ? m_window->scene(context.value(WorkbookIdKey).toInt(), context.value(SlideIdKey).toInt())
                               : nullptr;
    if (!scene)
        scene = m_window->currentScene();
    // Null when there is no scene or it is not a Document, so callers have to test the result.
    return qobject_cast<Document *>(scene);
}

void WbImageUpload::uploadImage(const QString &uploadUrl, const QString &downloadUrl, const QString &expiry,
                                const QVariant &context)
{
    const QVariantMap map = context.toMap();
    // No count in the context gives 0; a count of 0, as SlotUploadVerified passes it, gives 1.
    const int attempt = map.contains(TryKey) ? map.value(TryKey).toInt() + 1 : 0;
    // Neither the background (-1) nor a valid shape id, so a context without an item id ends in
    // the refusal of the shape branch.
    int itemId = -2;
    if (map.contains(ItemIdKey))
        itemId = map.value(ItemIdKey).toInt();
    else
        log(QStringLiteral("WB: Uploading image, not ITEMID in mapping"));
    Document *slide = slideOf(map);
    if (!slide || slide->pendingUploads().isEmpty())
        return;
    // The slot comes from the service: its hosts are the meeting's storage.
    if (m_window) {
        // Has to happen before the post, since authenticationRequired checks the server against
        // these hosts.
        m_window->addStorageHost(QUrl(uploadUrl).host());
        m_window->addStorageHost(QUrl(downloadUrl).host());
    }
    // A copy, written back at the end of the method: ids added to the slide in between would be
    // lost.
    QList<int> pending = slide->pendingUploads();
    // All that a later repeat needs, so that neither a failed post nor a failed check has to ask
    // for a new slot.
    const QVariantMap record{{WorkbookIdKey, slide->workbookId()},
                             {SceneIdKey, slide->sceneId()},
                             {ItemIdKey, itemId},
                             {QStringLiteral("iurl"), downloadUrl},
                             {QStringLiteral("iex"), expiry},
                             {TryKey, attempt},
                             {QStringLiteral("url"), uploadUrl}};
    const QString shape = QString::number(itemId);
    if (itemId == -1) {
        slide->setBackgroundImageUrl(downloadUrl);
        slide->setBackgroundImageExpiry(expiry);
        if (!slide->hasBackgroundPixmap()) {
            log(QStringLiteral("WB: Not uploading empty background image (Wb=%1, Slide=%2, Shape=%4): %3")
                    .arg(slide->workbookId())
                    .arg(slide->sceneId())
                    .arg(urlForLog(uploadUrl), shape));
        } else {
            log(QStringLiteral("WB: Uploading BG image to: %1, download from: %2, expires: %3, SlideId: %5, ShapeId: %4")
                    .arg(urlForLog(uploadUrl), downloadUrl, expiry, shape)
                    .arg(slide->sceneId()));
            postPictureOf(slide, itemId, record);
        }
    } else {
        Image *image = pictureWithId(slide, itemId);
        // Shape ids from 0 to 30001 pass, both ends included, and the picture must have a size and
        // an image id that is not negative.
        if (!image || image->imageSize() < 1 || itemId < 0 || itemId > 30001 || image->imageId() < 0) {
            log(QStringLiteral("WB: Not uploading corrupted image: %1").arg(shape));
        } else if (image->pixmap().isNull()) {
            log(QStringLiteral("WB: Not uploading empty image: %1").arg(shape));
        } else {
            image->setImageUrl(downloadUrl);
            image->setImageExpiry(expiry);
            log(QStringLiteral("WB: Uploading image to: %1, download from: %2, expires: %3, SlideId: %5, ShapeId: %4")
                    .arg(urlForLog(uploadUrl), downloadUrl, expiry, shape)
                    .arg(slide->sceneId()));
            postPictureOf(slide, itemId, record);
        }
    }
    // The id is dropped whether the picture was posted or refused, so whoever calls uploadImage
    // again must add it again first.
    pending.removeAll(itemId);
    slide->setPendingUploads(pending);
}

// Takes the picture from the slide at the time of the call, so a repeat sends it as it looks then.
// When the shape is gone the pixmap stays null, postImage refuses it and the result is false.
bool WbImageUpload::postPictureOf(Document *slide, int itemId, const QVariantMap &record)
{
    QPixmap picture;
    if (itemId == -1) {
        picture = slide->backgroundPixmap();
    } else if (Image *image = pictureWithId(slide, itemId)) {
        picture = image->pixmap();
    }
    QNetworkReply *reply = postImage(QUrl(record.value(QStringLiteral("url")).toString()), picture);
    if (!reply)
        return false;
    reply->setProperty(RecordProperty, record);
    return true;
}

QNetworkReply *WbImageUpload::postImage(const QUrl &uploadUrl, const QPixmap &picture)
{
    if (picture.isNull()) {
        log(QStringLiteral("WB: Could not save image shape to file for upload. QPixmap is null!"));
        return nullptr;
    }
    if (!PictureNetwork::isWebUrl(uploadUrl)) {
        log(QStringLiteral("WB: image upload refused, not a web address: %1").arg(urlForLog(uploadUrl.toString())));
        return nullptr;
    }
    // The picture passes through a file of its own: a new name each time, never one that exists.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5");
    QDir().mkpath(folder);
    QFile file;
    // NewOnly makes the opening fail on an existing name; up to 20 names are tried, and the loop
    // stops at the first that opens.
    for (int i = 0; i < 20 && !file.isOpen(); ++i) {
        file.setFileName(folder + QStringLiteral("/uploadimage_%1.png").arg(randomNumber()));
        file.open(QIODevice::ReadWrite | QIODevice::NewOnly);
    }
    // Saving leaves the position at the end of the file, and without the seek readAll would return
    // nothing.
    if (!file.isOpen() || !picture.save(&file, "PNG") || !file.seek(0)) {
        log(QStringLiteral("WB: Could not save image shape to file for upload."));
        if (file.isOpen())
            file.remove();
        return nullptr;
    }
    const QByteArray png = file.readAll();
    const QString fileName = QFileInfo(file).fileName();
    // The bytes are in memory by now, so the file need not outlive the call while the post runs.
    file.remove();

    // 27 hyphens and three numbers of one to nine digits make 30 to 54 characters, within the 70
    // that a multipart boundary may have.
    QByteArray boundary(27, '-');
    for (int i = 0; i < 3; ++i)
        boundary += QByteArray::number(randomNumber());
    const QByteArray body = multipartBody(boundary, fileName, png);
    QNetworkRequest request = PictureNetwork::pictureRequest(uploadUrl);
    // Has to name the same boundary that the body was built with, or the server cannot split the
    // form.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(QByteArray("multipart/form-data; boundary=") + boundary));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    return m_network->postBody(request, body);
}

void WbImageUpload::SlotNAMUploadFinished(QNetworkReply *reply)
{
    // Deferred deletion keeps the reply usable for the rest of this slot.
    reply->deleteLater();
    QVariantMap record = reply->property(RecordProperty).toMap();
    const QString url = reply->url().toString();
    if (reply->error() != QNetworkReply::NoError) {
        log(QStringLiteral("WB: image upload failed to url: %1, with message: %2").arg(urlForLog(url), reply->errorString()));
        if (record.value(TryKey).toInt() == 0) {
            // Set before the repeat, so a second failure ends here. Verification reads the same
            // count: a post repeated here whose check then fails brings the warning, not another
            // try.
            record.insert(TryKey, 1);
            QVariantMap context = record;
            // The record has the slide under "sceneId", where slideOf does not look.
            context.insert(SlideIdKey, record.value(SceneIdKey));
            if (Document *slide = slideOf(context))
                postPictureOf(slide, record.value(ItemIdKey).toInt(), record);
        }
        return;
    }
    log(QStringLiteral("WB: image upload success to url: %1").arg(urlForLog(url)));
    static const QString marker = QStringLiteral("/upload/");
    const int at = url.lastIndexOf(marker);
    if (at < 1)
        return;
    emit SignalwbImageCheck(url.mid(at + marker.size(), 36), record);
}

void WbImageUpload::SlotUploadVerified(bool ok, const QVariantMap &verified)
{
    QVariantMap record = verified;
    record.insert(QStringLiteral("commandId"), int(BackgroundImageAddressId));
    const QString iurl = record.value(QStringLiteral("iurl")).toString();
    const int attempt = record.value(TryKey).toInt();
    const int workbookId = record.value(WorkbookIdKey).toInt();
    const int slideId = record.value(SceneIdKey).toInt();
    const int itemId = record.value(ItemIdKey).toInt();
    if (ok) {
        log(QStringLiteral("Image upload verified to %1").arg(iurl));
        // Sent only after verification, so that participants are not pointed to a picture the
        // service has not confirmed.
        if (m_window)
            m_window->sendCommand(workbookId, slideId, itemId, -1, record, false);
    } else if (attempt != 0) {
        log(QStringLiteral("Image upload FAILED to %1").arg(iurl));
        QMessageBox box(QMessageBox::Warning, tr("Upload Failed"),
                        QStringLiteral("E1010401: ") + tr("The image failed the upload to the server."),
                        QMessageBox::Ok, m_window ? m_window->ownerWidget() : nullptr);
        Kr::dialogSeam()->exec(&box);
    } else {
        log(QStringLiteral("Image upload FAILED to %1, retrying.").arg(iurl));
        // The 0 is deliberate: uploadImage adds one, and a second failed check then takes the
        // warning branch.
        const QVariantMap context{{WorkbookIdKey, workbookId}, {SlideIdKey, slideId}, {ItemIdKey, itemId}, {TryKey, 0}};
        if (Document *slide = slideOf(context)) {
            // The first pass removed this id; with nothing pending, uploadImage would return
            // without posting.
            slide->addPendingUpload(itemId);
            uploadImage(record.value(QStringLiteral("url")).toString(), iurl,
                        record.value(QStringLiteral("iex")).toString(), context);
        }
    }
    ++m_finished;
    emit SignalImagesUploadProgress(m_finished, m_total);
}

void WbImageUpload::handleSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    // Never ignored: pictures go only to a server that proves its name.
    if (!m_testingCloudAccess)
        return;
    // The switch only adds log lines. In both cases the reply is not told to ignore the errors, so
    // Qt ends the connection.
    for (const QSslError &error : errors)
        log(QStringLiteral("Download File SSL ERROR: %1").arg(error.errorString()));
}

void WbImageUpload::authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    log(QStringLiteral("WB Upload, Authentication Required: %1").arg(reply->errorString()));
    // Left unanswered, the request fails: the credentials go to the storage over https only.
    if (!m_window || !PictureNetwork::mayAuthenticate(reply->url(), m_window->storageHosts()))
        return;
    // Qt repeats the request with these values once the slot returns.
    authenticator->setUser(m_window->authUser());
    authenticator->setPassword(m_window->authPassword());
}

} // namespace KR

#include "moc_wbimageupload.cpp"
