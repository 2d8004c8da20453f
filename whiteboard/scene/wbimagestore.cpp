/*
 * Keeps encoded pictures by id along with the slides that use them, and decodes them afresh each
 * time they are asked for. Bytes enter through addImageBytes or storeImageData, which read the
 * size from the header and refuse what would exceed the pixel budget. A change to the stored
 * entries must also correct m_pixels, because the budget and the size pictures are shown at both
 * rest on it. WbPicturesAhead decodes on its own pool under its own lock, and pictures collects
 * from it; the store itself has no lock. The links decide which pictures are sent and saved.
 */
#include "wbimagestore.h"

#include "ikr_workbook.h"
#include "sharedwhiteboard.h"

#include "whiteboard/network/wbnetworkimpl.h"

#include <QtCore/QBuffer>
#include <QtCore/QMutex>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

#include <cmath>
#include <future>
#include <mutex>
#include <memory>
#include <vector>

namespace KR {

WbImageStore::WbImageStore(IKR_Workbook *workbook, int workbookId)
    : m_workbookId(workbookId)
    , m_workbook(workbook)
{
}

WbImageStore::~WbImageStore() = default;

QImage WbImageStore::decodePicture(const QByteArray &bytes, qint64 maxPixels)
{
    // QBuffer wants a non-const array; this copy shares the caller's data, which is only read.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    // An invalid QSize is -1 by -1, whose product is 1, so the pixel limit alone would let it
    // through.
    if (!size.isValid() || size.isEmpty() || pixels > MaxPicturePixels)
        return QImage();
    if (maxPixels > 0 && pixels > maxPixels) {
        // The factor applies to both sides, hence the root: 8192 x 4096 with a limit of 16777216
        // gives 0.7071 and so 5792 x 2896. A very thin side is kept at 1, since 0 would leave
        // nothing to decode.
        const double factor = std::sqrt(double(maxPixels) / double(pixels));
        reader.setScaledSize(QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor))));
    }
    // A reader that cannot scale while it decodes (PNG) holds the whole picture for a moment:
    // such large pictures are decoded one at a time, whatever threads ask for them.
    static std::mutex largeDecode;
    // Locked only for large sources, judged by their full size and not the scaled one, and held
    // until the function returns.
    std::unique_lock<std::mutex> oneLarge(largeDecode, std::defer_lock);
    if (pixels > MaxShownPicturePixels)
        oneLarge.lock();
    QImage image = reader.read();
    // A reader may find another size once it decodes; what it handed back is checked too.
    if (qint64(image.width()) * image.height() > MaxPicturePixels)
        return QImage();
    return image;
}

qint64 WbImageStore::shownPixels(qint64 declaredPixels, qint64 workbookPixels)
{
    qint64 shown = declaredPixels;
    if (workbookPixels > MaxShownWorkbookPixels)
        shown = qint64(double(declaredPixels) * double(MaxShownWorkbookPixels) / double(workbookPixels));
    // The lower bound matters: decodePicture reads a limit of 0 as "do not scale". As an example
    // of the share, 16777216 declared pixels in a workbook of 67108864 are shown from 8388608.
    return qBound<qint64>(1, shown, MaxShownPicturePixels);
}

qint64 WbImageStore::declaredPixels(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? qint64(size.width()) * size.height() : 0;
}

QImage WbImageStore::picture(int imageId) const
{
    auto it = m_images.constFind(imageId);
    // The size follows the current total, so the same picture may come out smaller once others
    // have been stored.
    return it == m_images.constEnd() ? QImage() : decodePicture(it->bytes, shownPixels(it->pixels, m_pixels));
}

struct WbPicturesAhead::Private
{
    struct Job
    {
        QByteArray bytes;
        // Shared because QHash copies its values, which a plain std::future does not allow.
        std::shared_future<QImage> image;
        qint64 pixels = 0;
    };
    QMutex mutex;
    QHash<int, Job> jobs;
    // Announced by the pictures started and not yet taken.
    qint64 pixels = 0;
    QThreadPool pool;
};

WbPicturesAhead::WbPicturesAhead()
    : d(std::make_unique<Private>())
{
    // Whoever waits for the pictures is busy meanwhile, often with a reader thread beside it.
    d->pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 2));
}

WbPicturesAhead::~WbPicturesAhead()
{
    // Clearing first keeps waitForDone from working through the whole queue.
    d->pool.clear();
    d->pool.waitForDone();
}

bool WbPicturesAhead::start(int imageId, const QByteArray &bytes)
{
    // Decoded pictures wait here until taken: what is held stays within one workbook's budget.
    const qint64 pixels = WbImageStore::declaredPixels(bytes);
    {
        QMutexLocker lock(&d->mutex);
        // A restarted id gives back what its earlier job had reserved; an unknown id counts as 0.
        // Checking and reserving under one lock keeps two threads from both claiming the last of
        // the budget.
        const qint64 others = d->pixels - d->jobs.value(imageId).pixels;
        if (others + pixels > WbImageStore::MaxWorkbookPixels)
            return false;
        d->pixels = others + pixels;
    }
    // Shown from the workbook's share as it stands: the pictures read so far.
    qint64 shown = 0;
    {
        QMutexLocker lock(&d->mutex);
        shown = WbImageStore::shownPixels(pixels, d->pixels);
    }
    // A packaged_task can only be moved, while the pool's function must be copyable, so the task
    // is held by a shared pointer. It has its own copy of the bytes, so the caller's array may go.
    auto task = std::make_shared<std::packaged_task<QImage()>>(
        [bytes, shown] { return WbImageStore::decodePicture(bytes, shown); });
    Private::Job job{bytes, task->get_future().share(), pixels};
    {
        QMutexLocker lock(&d->mutex);
        // Listed before it is queued, so that a take finds the job even while it waits for a
        // thread.
        d->jobs.insert(imageId, job);
    }
    d->pool.start([task] { (*task)(); });
    return true;
}

bool WbPicturesAhead::take(int imageId, const QByteArray &bytes, QImage *image)
{
    Private::Job job;
    {
        QMutexLocker lock(&d->mutex);
        auto it = d->jobs.find(imageId);
        // The same bytes are nearly always the very same array, shared.
        if (it == d->jobs.end() || (it->bytes.constData() != bytes.constData() && it->bytes != bytes))
            return false;
        // The job is copied out so that the wait for its image happens without the lock, and other
        // threads can go on starting and taking. Bytes that did not match have left the job and
        // its reserved pixels in place. The image may still be null when the bytes could not be
        // decoded.
        job = it.value();
        d->pixels -= job.pixels;
        d->jobs.erase(it);
    }
    *image = job.image.get();
    return true;
}

QHash<int, QImage> WbImageStore::pictures(const QList<int> &imageIds, WbPicturesAhead *ahead) const
{
    QHash<int, QImage> decoded;
    QVector<int> ids;
    QVector<QByteArray> bytes;
    QVector<qint64> shown;
    QSet<int> seen;
    for (int id : imageIds) {
        auto it = m_images.constFind(id);
        if (it == m_images.constEnd() || seen.contains(id))
            continue;
        // An id asked for twice is handled once; a second take would find the job already gone and
        // decode the picture again.
        seen.insert(id);
        QImage image;
        if (ahead && ahead->take(id, it->bytes, &image)) {
            decoded.insert(id, image);
        } else {
            ids << id;
            bytes << it->bytes;
            shown << shownPixels(it->pixels, m_pixels);
        }
    }
    QVector<QImage> images(ids.size());
    // The vector has its final size and its data pointer is taken once, here, so workers write to
    // separate slots without touching the container.
    QImage *results = images.data();
    QAtomicInt next(0);
    // Each worker takes the next picture not yet taken; decodePicture touches nothing shared.
    const auto decodeSome = [&] {
        // The atomic counter hands each index to one worker. Relaxed order is enough, as the
        // results are read only after the helpers have been waited for.
        for (int i = next.fetchAndAddRelaxed(1); i < bytes.size(); i = next.fetchAndAddRelaxed(1))
            results[i] = decodePicture(bytes.at(i), shown.at(i));
    };
    std::vector<std::unique_ptr<QThread>> helpers;
    // The calling thread works too: 3 pictures on 8 threads make 2 helpers. With no pictures this
    // is -1 and the loop starts none.
    const int helperCount = qMin(QThread::idealThreadCount(), ids.size()) - 1;
    for (int i = 0; i < helperCount; ++i) {
        helpers.emplace_back(QThread::create(decodeSome));
        helpers.back()->start();
    }
    decodeSome();
    // The helpers use this function's locals by reference, so all must end before the results are
    // read or the function returns.
    for (const auto &helper : helpers)
        helper->wait();
    // A picture that could not be decoded is still listed, with a null image.
    for (int i = 0; i < ids.size(); ++i)
        decoded.insert(ids.at(i), images.at(i));
    return decoded;
}

int WbImageStore::newImageId() const
{
    if (m_images.size() > MaxImageId)
        return -1;
    // Ids are drawn at random so that pictures added by several participants rarely meet; one
    // that is taken is drawn again, never replacing the picture that has it. Once the store is
    // crowded the first free id is taken, so this ends however full it is.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // The bound is exclusive, hence the + 1. With half of the ids taken, all 64 draws fail
        // about once in 2^64 calls.
        const int id = int(QRandomGenerator::system()->bounded(quint32(MaxImageId + 1)));
        if (!m_images.contains(id))
            return id;
    }
    for (int id = 0; id <= MaxImageId; ++id) {
        if (!m_images.contains(id))
            return id;
    }
    return -1;
}

void WbImageStore::offer(SharedWhiteBoard *owner, WbImageEntry &entry)
{
    // The mark is set only when the picture was handed on; otherwise sendSlideImages offers it
    // again later.
    if (owner && owner->sendImageData(quint16(m_workbookId), quint16(entry.id), entry.name, entry.bytes))
        entry.sent = true;
}

int WbImageStore::addImageBytes(SharedWhiteBoard *owner, int slideId, const QByteArray &bytes, const QString &name)
{
    int id = findIdentical(bytes, name);
    if (id < 0) {
        const qint64 pixels = declaredPixels(bytes);
        id = newImageId();
        // Both refusals come before anything is inserted, so -1 leaves the store as it was.
        if (id < 0 || m_pixels + pixels > MaxWorkbookPixels)
            return -1;
        WbImageEntry &e = m_images[id];
        e.id = id;
        e.name = name;
        e.bytes = bytes;
        e.pixels = pixels;
        m_pixels += pixels;
        // Offered before the link below, so that the picture goes out ahead of the link that names
        // it.
        offer(owner, e);
    }
    setImageLink(owner, id, slideId, true);
    return id;
}

int WbImageStore::addPixmap(SharedWhiteBoard *owner, int slideId, const QPixmap &pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "png");
    return addImageBytes(owner, slideId, bytes, QStringLiteral("png"));
}

bool WbImageStore::storeImageData(int imageId, const QByteArray &bytes, const QString &name)
{
    WbImageEntry e;
    e.id = imageId;
    e.name = name;
    e.bytes = bytes;
    e.pixels = declaredPixels(bytes);
    // The picture being replaced no longer counts: with 100 stored, 40 of them under this id, a
    // new one of 50 makes 110. Links to the id stay as they are.
    const qint64 others = m_pixels - m_images.value(imageId).pixels;
    if (others + e.pixels > MaxWorkbookPixels)
        return false;
    m_images.insert(imageId, e);
    m_pixels = others + e.pixels;
    return true;
}

WbImageEntry WbImageStore::entry(int imageId) const
{
    return m_images.value(imageId);
}

int WbImageStore::findIdentical(const QByteArray &bytes, const QString &name) const
{
    // Entries are walked in id order, so the lowest id wins when received pictures hold the same
    // bytes twice.
    for (const WbImageEntry &e : m_images) {
        // QByteArray's equality compares the sizes before the contents.
        if (e.name == name && e.bytes == bytes)
            return e.id;
    }
    return -1;
}

int WbImageStore::removeImage(int imageId)
{
    m_links.remove(imageId);
    // Read before the entry goes; an unknown id subtracts 0.
    m_pixels -= m_images.value(imageId).pixels;
    return m_images.remove(imageId);
}

void WbImageStore::clear()
{
    m_images.clear();
    m_links.clear();
    m_pixels = 0;
}

void WbImageStore::resetSent()
{
    for (WbImageEntry &e : m_images)
        e.sent = false;
}

bool WbImageStore::setImageLink(SharedWhiteBoard *owner, int imageId, int slideId, bool link)
{
    // This creates an empty list for an id without one, even when the unlink is then refused, so
    // isUsed has to test for emptiness and not just for the key.
    QList<int> &slides = m_links[imageId];
    if (link) {
        if (slides.contains(slideId))
            return false;
        slides.append(slideId);
    } else {
        if (!slides.removeOne(slideId))
            return false;
    }
    if (!owner)
        return true;
    return owner->sendImageLink(quint16(m_workbookId), quint16(slideId), quint16(imageId), link);
}

bool WbImageStore::isLinked(int imageId, int slideId) const
{
    auto it = m_links.constFind(imageId);
    return it != m_links.constEnd() && it->contains(slideId);
}

bool WbImageStore::isUsed(int imageId) const
{
    auto it = m_links.constFind(imageId);
    return it != m_links.constEnd() && !it->isEmpty();
}

void WbImageStore::sendSlideImages(SharedWhiteBoard *owner, int slideId)
{
    IKR_Workbook *book = owner ? owner->workbook(m_workbookId) : nullptr;
    // The workbook's resend mark makes this call send the slide's pictures even if already sent;
    // it is cleared afterwards, so it serves one call.
    const bool again = book && book->resendMark();
    for (WbImageEntry &e : m_images) {
        if ((again || !e.sent) && isLinked(e.id, slideId))
            offer(owner, e);
    }
    if (again)
        book->setResendMark(false);
}

void WbImageStore::sendSlideImagesTo(WbNetworkImpl *sender, int workbookId, int slideId, int targetSlideId) const
{
    if (!sender)
        return;
    // Sent marks are neither read nor set here: this sender gets each picture whatever the
    // participants already have.
    for (const WbImageEntry &e : m_images) {
        if (!isLinked(e.id, slideId))
            continue;
        sender->sendImageData(quint16(workbookId), quint16(e.id), e.name, e.bytes);
        sender->sendImageLink(quint16(workbookId), quint16(targetSlideId), quint16(e.id), true);
    }
}

void WbImageStore::saveImages(SharedWhiteBoard *owner, WbNetworkImpl *sender)
{
    // Comes first because isUsed below goes by the links. With an owner, the unlinking is also
    // sent to the participants.
    dropStaleLinks(owner);
    if (!sender)
        return;
    for (const WbImageEntry &e : qAsConst(m_images)) {
        if (isUsed(e.id))
            sender->sendImageData(0, quint16(e.id), e.name, e.bytes);
    }
}

void WbImageStore::dropStaleLinks(SharedWhiteBoard *owner)
{
    // Starts as a copy of all links and loses each pair still in use; what remains is stale. Links
    // 5: [1, 2] with picture 5 used on slide 1 leave 5: [2]. The copy also lets setImageLink
    // change m_links during the last loop.
    QMap<int, QList<int>> stale = m_links;
    if (m_workbook) {
        const QMultiMap<int, int> used = m_workbook->imageUsage();
        for (auto it = used.constBegin(); it != used.constEnd(); ++it) {
            auto s = stale.find(it.key());
            if (s != stale.end())
                s->removeAll(it.value());
        }
    }
    for (auto it = stale.constBegin(); it != stale.constEnd(); ++it) {
        for (int slideId : it.value())
            setImageLink(owner, it.key(), slideId, false);
    }
}

} // namespace KR
