#pragma once
// WbImageStore: a workbook's pictures, each kept once however many slides and shapes show it,
// with the slides that use each picture. Pictures go to the participants once (kind 5) and each
// use as a link (kind 8). Everything is kept in image id order, so what the store sends and
// writes never depends on hashing.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>

class QPixmap;

namespace KR {

class IKR_Workbook;
class SharedWhiteBoard;
class WbNetworkImpl;

struct WbImageEntry
{
    int id = -1;
    // The format the picture came as ("png" for stored pixmaps) or the name it was received with.
    QString name;
    QByteArray bytes;
    // Handed to a sender for the participants.
    bool sent = false;
    // The pixels the bytes decode to, as their header tells (0 when it tells none).
    qint64 pixels = 0;
};

// Pictures decoded on worker threads while the caller goes on with something else (a workbook
// file's pictures come after all of its shapes), for the image store to take instead of decoding
// them again. Safe to use from several threads.
class WbPicturesAhead
{
public:
    WbPicturesAhead();
    // Drops what has not started and waits for what has.
    ~WbPicturesAhead();
    WbPicturesAhead(const WbPicturesAhead &) = delete;
    WbPicturesAhead &operator=(const WbPicturesAhead &) = delete;

    // Starts decoding (WbImageStore::decodePicture); a later start for an id replaces the earlier.
    // Pictures beyond a workbook's pixel budget (WbImageStore::MaxWorkbookPixels) are not
    // started: the store refuses them anyway. False when not started.
    bool start(int imageId, const QByteArray &bytes);
    // The picture decoded from exactly these bytes, waited for if still being decoded, and
    // forgotten here; false when none was started for them.
    bool take(int imageId, const QByteArray &bytes, QImage *image);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class WbImageStore
{
public:
    // Image ids are 0 to MaxImageId; they travel as unsigned 16-bit numbers.
    static constexpr int MaxImageId = 29999;
    // Pictures come from the participants: a few bytes may announce gigabytes of pixels, so a
    // picture is decoded only when it tells its size first and that size is at most this.
    static constexpr qint64 MaxPicturePixels = qint64(8192) * 8192;
    // The pixels all pictures of a workbook decode to together (4 bytes each once decoded).
    static constexpr qint64 MaxWorkbookPixels = 4 * MaxPicturePixels;
    // What is decoded to be shown is less: a picture keeps its bytes as they came, but is shown
    // from at most this many pixels (scaled down, keeping its proportions)...
    static constexpr qint64 MaxShownPicturePixels = qint64(4096) * 4096;
    // ...and once a workbook's pictures hold more than this many pixels together, each is shown
    // from its share of this many, so that a file or a participant cannot fill the memory with
    // pictures of few bytes.
    static constexpr qint64 MaxShownWorkbookPixels = qint64(32) * 1024 * 1024;

    // The picture the bytes hold, scaled down to at most maxPixels when it has more (0: never);
    // a null image when they hold none, do not tell its size before decoding, or tell a size
    // above MaxPicturePixels.
    static QImage decodePicture(const QByteArray &bytes, qint64 maxPixels = MaxShownPicturePixels);
    // The pixels a picture of declaredPixels is shown from in a workbook whose pictures declare
    // workbookPixels together (MaxShownPicturePixels and MaxShownWorkbookPixels); at least 1.
    static qint64 shownPixels(qint64 declaredPixels, qint64 workbookPixels);
    // The pixels the bytes' header announces without decoding them; 0 when it tells no size.
    static qint64 declaredPixels(const QByteArray &bytes);

    WbImageStore(IKR_Workbook *workbook, int workbookId);
    ~WbImageStore();
    WbImageStore(const WbImageStore &) = delete;
    WbImageStore &operator=(const WbImageStore &) = delete;

    // Stores a picture for a slide, or finds the identical one already stored, links it to the
    // slide and answers its id; -1 when the store has no free id left or the picture would take
    // the workbook's pictures beyond MaxWorkbookPixels.
    int addImageBytes(SharedWhiteBoard *owner, int slideId, const QByteArray &bytes, const QString &name);
    int addPixmap(SharedWhiteBoard *owner, int slideId, const QPixmap &pixmap);
    // A received picture: replaces whatever the id held. False, with nothing changed, when it
    // would take the workbook's pictures beyond MaxWorkbookPixels.
    bool storeImageData(int imageId, const QByteArray &bytes, const QString &name);
    // The pixels of every stored picture together.
    qint64 pixels() const { return m_pixels; }
    WbImageEntry entry(int imageId) const;
    // The stored picture decoded to be shown (decodePicture at shownPixels); a null image for an
    // unknown id.
    QImage picture(int imageId) const;
    // The stored pictures of these ids decoded, several at a time (a large picture takes long to
    // decode); unknown ids are left out. Pictures that ahead decoded from the stored bytes are
    // taken from it.
    QHash<int, QImage> pictures(const QList<int> &imageIds, WbPicturesAhead *ahead = nullptr) const;
    bool contains(int imageId) const { return m_images.contains(imageId); }
    int count() const { return m_images.size(); }
    int findIdentical(const QByteArray &bytes, const QString &name) const;
    int removeImage(int imageId);
    void clear();
    void resetSent();

    // Records (link true) or drops the use of a picture by a slide. With an owner the change
    // goes to the participants and the answer is whether it was handed on; without one (a
    // received link) the answer is whether the list changed. A repeated link or an unlink of a
    // slide that is not linked changes and sends nothing.
    bool setImageLink(SharedWhiteBoard *owner, int imageId, int slideId, bool link);
    bool isLinked(int imageId, int slideId) const;
    bool isUsed(int imageId) const;
    QList<int> links(int imageId) const { return m_links.value(imageId); }

    // The unsent pictures a slide uses, to the participants.
    void sendSlideImages(SharedWhiteBoard *owner, int slideId);
    // Every picture the slide uses as a picture and a link to targetSlideId, picture after picture.
    void sendSlideImagesTo(WbNetworkImpl *sender, int workbookId, int slideId, int targetSlideId) const;
    // The image section of a workbook file: stale links dropped, then every used picture.
    void saveImages(SharedWhiteBoard *owner, WbNetworkImpl *sender);
    // Unlinks every (picture, slide) pair that the workbook no longer uses.
    void dropStaleLinks(SharedWhiteBoard *owner);

private:
    int newImageId() const;
    void offer(SharedWhiteBoard *owner, WbImageEntry &entry);

    QMap<int, WbImageEntry> m_images;
    QMap<int, QList<int>> m_links;
    qint64 m_pixels = 0;
    int m_workbookId;
    IKR_Workbook *m_workbook;
};

} // namespace KR
