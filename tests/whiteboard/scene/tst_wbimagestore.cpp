// The workbook image store: one entry per picture, links per slide, what reaches the
// participants and files, and ids that never replace a picture.

#include "../network/wbrecorder.h"
#include "slidefixture.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// Replays a captured stream through a reader and returns the calls it made, one argument list per
// call, in order of arrival. Tests can so compare messages by meaning and order instead of raw
// bytes; a message too many or too few shows up as a different list size.
QList<QVariantList> decode(const QByteArray &stream)
{
    WbRecorder recorder;
    WbSave2Array reader(nullptr, stream);
    reader.setReadCallback(&recorder);
    reader.read();
    return recorder.calls;
}

// The explicit length counts the eight signature bytes plus the four of the suffix. There is no
// image data after them, so the store can keep and compare these bytes, but decoding them gives a
// null picture.
const QByteArray kPng("\x89PNG\r\n\x1a\n-one", 12);
// Same length and same first eight bytes as kPng, so a lookup that compared just size or header
// would confuse the two.
const QByteArray kOther("\x89PNG\r\n\x1a\n-two", 12);
} // namespace

// The slots share no members: those that need a board build their own, so one test's links, sent
// marks or captured messages cannot leak into the next. Qt Test calls them by name, and the slot
// ending in _data supplies the rows for its namesake.
class TestWbImageStore : public QObject
{
    Q_OBJECT
private slots:
    void identicalPictureIsStoredOnceAndLinkedPerSlide();
    void equalBytesUnderAnotherNameAreAnotherPicture();
    void linkingTwiceChangesAndSendsNothing();
    void receivedLinksSendNothing();
    void newIdsNeverReplaceAPicture();
    void fullStoreRefusesInsteadOfReplacing();
    void picturesReachParticipantsOncePerPresenter();
    void savingWritesUsedPicturesAndUnlinksStaleOnes();
    void slideImagesToAnotherSenderComeInPairs();
    void removeAndClearForgetLinks();
    void picturesDecodedTogetherMatchThoseDecodedOneByOne();
    void picturesDecodedAheadServeOnlyTheirOwnBytes();
    void shownPixelsStayWithinTheBudgets_data();
    void shownPixelsStayWithinTheBudgets();
    void largePicturesAreShownScaledWithTheirBytesKept();
};

// Adding while presenting both stores and sends. The first call emits the picture and then its
// link; the second finds the same bytes under the same name, so it returns the old id and emits
// just a link for slide 2.
void TestWbImageStore::identicalPictureIsStoredOnceAndLinkedPerSlide()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    WbImageStore *store = wb.book.imageStore();
    const int id = store->addImageBytes(&wb, 1, kPng, QStringLiteral("png"));
    QVERIFY(id >= 0 && id <= WbImageStore::MaxImageId);
    QCOMPARE(store->addImageBytes(&wb, 2, kPng, QStringLiteral("png")), id);
    QCOMPARE(store->count(), 1);
    // The outer parentheses are required: the preprocessor does not treat braces as grouping, so
    // the comma in the list would otherwise split the macro's arguments.
    QCOMPARE(store->links(id), (QList<int>{1, 2}));
    QVERIFY(store->entry(id).sent);
    QCOMPARE(decode(wb.sender.data()), (QList<QVariantList>{
                                           {"imageData", 3, id, "png", kPng},
                                           {"imageLink", 3, 1, id, true},
                                           {"imageLink", 3, 2, id, true},
                                       }));
}

// Identity is the pair of bytes and name. The same bytes as "png" and "jpeg" therefore take two
// ids, and findIdentical must match both parts or return -1.
void TestWbImageStore::equalBytesUnderAnotherNameAreAnotherPicture()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    const int a = store->addImageBytes(&wb, 1, kPng, QStringLiteral("png"));
    const int b = store->addImageBytes(&wb, 1, kPng, QStringLiteral("jpeg"));
    QVERIFY(a != b);
    QCOMPARE(store->count(), 2);
    QCOMPARE(store->findIdentical(kPng, QStringLiteral("jpeg")), b);
    QCOMPARE(store->findIdentical(kOther, QStringLiteral("png")), -1);
    QCOMPARE(store->entry(b).name, QStringLiteral("jpeg"));
    // Asking for an id that is not held gives an entry whose id is -1, which is how a caller tells
    // it from a real one.
    QCOMPARE(store->entry(-5).id, -1);
}

void TestWbImageStore::linkingTwiceChangesAndSendsNothing()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    WbImageStore *store = wb.book.imageStore();
    // Storing under a given id neither links nor sends: the stream compared at the end holds the
    // link message alone.
    store->storeImageData(4, kPng, QStringLiteral("png"));
    QVERIFY(store->setImageLink(&wb, 4, 1, true));
    QVERIFY(!store->setImageLink(&wb, 4, 1, true));
    // The return value says whether the link set changed, so removing a link that was never there
    // is false, just like adding one twice.
    QVERIFY(!store->setImageLink(&wb, 4, 2, false));
    QCOMPARE(store->links(4), QList<int>{1});
    QCOMPARE(decode(wb.sender.data()), (QList<QVariantList>{{"imageLink", 3, 1, 4, true}}));
}

// A null board stands for a link that came from elsewhere. The board is made presenter so that the
// empty stream is due to the null argument and not to the board being unable to send. No picture
// is stored under 4, which shows that a link may arrive before its picture.
void TestWbImageStore::receivedLinksSendNothing()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    WbImageStore *store = wb.book.imageStore();
    QVERIFY(store->setImageLink(nullptr, 4, 1, true));
    QVERIFY(!store->setImageLink(nullptr, 4, 1, true));
    QVERIFY(store->setImageLink(nullptr, 4, 1, false));
    QVERIFY(!store->isUsed(4));
    QVERIFY(wb.sender.data().isEmpty());
}

void TestWbImageStore::newIdsNeverReplaceAPicture()
{
    // Every id but one is taken: a new picture gets that one, and every other stays as it was.
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    const int freeId = 17171;
    for (int id = 0; id <= WbImageStore::MaxImageId; ++id) {
        // Each filler holds its own id as decimal text, so no two are identical and an overwritten
        // entry can be recognised by its bytes.
        if (id != freeId)
            store->storeImageData(id, QByteArray::number(id), QStringLiteral("raw"));
    }
    QCOMPARE(store->addImageBytes(&wb, 1, kPng, QStringLiteral("png")), freeId);
    QCOMPARE(store->count(), WbImageStore::MaxImageId + 1);
    // Samples both ends of the range and the two neighbours of the free id, where an off-by-one in
    // the search would do its damage.
    for (int id : {0, 1, 17170, 17172, WbImageStore::MaxImageId})
        QCOMPARE(store->entry(id).bytes, QByteArray::number(id));
}

void TestWbImageStore::fullStoreRefusesInsteadOfReplacing()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    for (int id = 0; id <= WbImageStore::MaxImageId; ++id)
        store->storeImageData(id, QByteArray::number(id), QStringLiteral("raw"));
    // With ids 0 to MaxImageId all taken, the result is -1 and nothing is stored or linked; id 0
    // is checked below because it would be the likeliest wrong fallback.
    QCOMPARE(store->addImageBytes(&wb, 1, kPng, QStringLiteral("png")), -1);
    QCOMPARE(store->findIdentical(kPng, QStringLiteral("png")), -1);
    QVERIFY(!store->isUsed(0));
    // An identical picture is still found and linked.
    QCOMPARE(store->addImageBytes(&wb, 1, QByteArray::number(7), QStringLiteral("raw")), 7);
}

void TestWbImageStore::picturesReachParticipantsOncePerPresenter()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    const int id = store->addImageBytes(&wb, 1, kPng, QStringLiteral("png"));
    QVERIFY(!store->entry(id).sent); // not presenting: offered later
    wb.setPresenter(true);
    store->sendSlideImages(&wb, 2);
    QVERIFY(wb.sender.data().isEmpty()); // slide 2 does not use it
    store->sendSlideImages(&wb, 1);
    // The first call marks the picture as sent, so this one must add nothing. takeData then
    // empties the capture, which lets later checks count new messages alone.
    store->sendSlideImages(&wb, 1);
    QCOMPARE(decode(wb.sender.takeData()), (QList<QVariantList>{{"imageData", 3, id, "png", kPng}}));
    store->resetSent(); // a new presenter: the new audience gets it again
    store->sendSlideImages(&wb, 1);
    QCOMPARE(decode(wb.sender.takeData()).size(), 1);
    // A workbook marked for a resend (a late joiner) offers its slide's pictures once more, once.
    wb.book.setResendMark(true);
    // This call uses up the resend mark, although the picture already counts as sent; the next
    // call finds the mark cleared and stays silent.
    store->sendSlideImages(&wb, 1);
    store->sendSlideImages(&wb, 1);
    QCOMPARE(decode(wb.sender.takeData()).size(), 1);
    QVERIFY(!wb.book.resendMark());

    // While paused the picture waits in the current slide's queue.
    TestSlide *slide = wb.addSlide(1);
    // Without this reset the picture would still count as sent and the pause queue would stay
    // empty for the wrong reason.
    store->resetSent();
    wb.setPresentationPaused(true);
    store->sendSlideImages(&wb, 1);
    QVERIFY(wb.sender.data().isEmpty());
    QCOMPARE(decode(slide->pauseQueue()->data()), (QList<QVariantList>{{"imageData", 3, id, "png", kPng}}));
}

void TestWbImageStore::savingWritesUsedPicturesAndUnlinksStaleOnes()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    WbImageStore *store = wb.book.imageStore();
    store->storeImageData(10, kPng, QStringLiteral("png"));
    store->storeImageData(20, kOther, QStringLiteral("png"));
    store->storeImageData(30, kOther, QStringLiteral("gif")); // never linked
    store->setImageLink(nullptr, 10, 1, true);
    store->setImageLink(nullptr, 20, 2, true); // its add command is gone
    // Usage lists picture 10 alone, so the link of picture 20 is stale although the store still
    // has it.
    wb.book.usage.insert(10, 1);

    CaptureSender file;
    // Saving has two outputs: the used picture goes to the file, while the unlink of the stale one
    // goes to the participants through the board's own sender. Picture 30 had no link, so it
    // causes neither.
    store->saveImages(&wb, &file);
    QCOMPARE(decode(file.data()), (QList<QVariantList>{{"imageData", 0, 10, "png", kPng}}));
    QCOMPARE(decode(wb.sender.data()), (QList<QVariantList>{{"imageLink", 3, 2, 20, false}}));
    QVERIFY(store->contains(20)); // kept, only left out of files
    QVERIFY(!store->isUsed(20));
}

void TestWbImageStore::slideImagesToAnotherSenderComeInPairs()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    store->storeImageData(30, kOther, QStringLiteral("png"));
    store->storeImageData(5, kPng, QStringLiteral("png"));
    store->setImageLink(nullptr, 30, 1, true);
    store->setImageLink(nullptr, 5, 1, true);
    CaptureSender copy;
    // Reads the links of slide 1 but writes them as slide 4, with 7 leading each message. Pictures
    // come in ascending id, 5 before 30, although 30 was stored first, and each is directly
    // followed by its link.
    store->sendSlideImagesTo(&copy, 7, 1, 4);
    QCOMPARE(decode(copy.data()), (QList<QVariantList>{
                                      {"imageData", 7, 5, "png", kPng},
                                      {"imageLink", 7, 4, 5, true},
                                      {"imageData", 7, 30, "png", kOther},
                                      {"imageLink", 7, 4, 30, true},
                                  }));
}

void TestWbImageStore::removeAndClearForgetLinks()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    const int id = store->addImageBytes(&wb, 1, kPng, QStringLiteral("png"));
    // The result is the number of pictures removed, so a repeated call returns 0 and is harmless.
    // The links go with the picture.
    QCOMPARE(store->removeImage(id), 1);
    QCOMPARE(store->removeImage(id), 0);
    QVERIFY(!store->isLinked(id, 1));
    store->addImageBytes(&wb, 1, kOther, QStringLiteral("png"));
    store->clear();
    QCOMPARE(store->count(), 0);
    QVERIFY(store->links(id).isEmpty());
}

void TestWbImageStore::picturesDecodedTogetherMatchThoseDecodedOneByOne()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    QList<int> ids;
    for (int i = 0; i < 12; ++i) {
        // Width and colour both vary with i, from 20 to 31 pixels wide, so the pictures are
        // distinct and a result filed under the wrong id would not compare equal.
        QImage image(20 + i, 10, QImage::Format_RGB32);
        image.fill(qRgb(i * 20, 0, 255 - i * 20));
        ids << store->addPixmap(&wb, 1, QPixmap::fromImage(image));
    }
    // Bytes that hold no picture decode to a null image, as one by one.
    ids << store->addImageBytes(&wb, 1, kPng, QStringLiteral("png"));
    // Asks for 15 ids: the 13 stored, the first one again, and 31000, which is not stored. The
    // repeat collapses and the unknown id is left out, so 13 results remain, the undecodable
    // picture among them as a null image.
    const QHash<int, QImage> decoded = store->pictures(ids + QList<int>{ids.first(), 31000});
    QCOMPARE(decoded.size(), ids.size());
    for (int id : ids)
        QCOMPARE(decoded.value(id), store->picture(id));
    QVERIFY(decoded.value(ids.last()).isNull());
    QCOMPARE(decoded.value(ids.first()).size(), QSize(20, 10));
    QVERIFY(store->pictures({}).isEmpty());
}

void TestWbImageStore::picturesDecodedAheadServeOnlyTheirOwnBytes()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const int redId = store->addPixmap(&wb, 1, QPixmap::fromImage(red));
    const int blueId = store->addPixmap(&wb, 1, QPixmap::fromImage(blue));
    const QByteArray redBytes = store->entry(redId).bytes;
    const QByteArray blueBytes = store->entry(blueId).bytes;

    {
        // The inner scope ends the object's life inside the test, while work started in the last
        // loop may still be pending.
        WbPicturesAhead ahead;
        // This constructor makes a deep copy, so a match here has to come from comparing contents,
        // not from shared data.
        ahead.start(redId, QByteArray(redBytes.constData(), redBytes.size())); // equal bytes, own copy
        ahead.start(blueId, redBytes);                                         // not what the store holds
        ahead.start(777, kPng);                                                // an id the store lacks
        const QHash<int, QImage> decoded = store->pictures({redId, blueId, 777}, &ahead);
        QCOMPARE(decoded.size(), 2);
        QCOMPARE(decoded.value(redId), store->picture(redId));
        QCOMPARE(decoded.value(blueId), store->picture(blueId)); // decoded from the stored bytes
        QImage taken;
        QVERIFY(!ahead.take(redId, redBytes, &taken));           // taken once
        // The id was skipped by pictures() and so is still waiting. The return value tells whether
        // a result was held for these bytes; whether they decoded is told by the image alone.
        QVERIFY(ahead.take(777, kPng, &taken));
        QVERIFY(taken.isNull());                                 // undecodable: a null picture, as one by one
        // A later start for an id replaces the earlier one.
        ahead.start(blueId, redBytes);
        ahead.start(blueId, blueBytes);
        // A take with the wrong bytes fails without using up the result, as the matching take
        // right after it shows.
        QVERIFY(!ahead.take(blueId, redBytes, &taken));
        QVERIFY(ahead.take(blueId, blueBytes, &taken));
        QCOMPARE(taken, store->picture(blueId));
        // Dropped untaken: the destructor waits for what is under way.
        for (int i = 0; i < 50; ++i)
            ahead.start(i, redBytes);
    }
}

// The class declaration has to precede this line, but the slots may be defined after it. The tests
// use QPixmap, which needs the GUI application object to exist first.
QTEST_MAIN(TestWbImageStore)
void TestWbImageStore::shownPixelsStayWithinTheBudgets_data()
{
    // Columns are the pixels of one picture, those of the whole workbook, and the expected result.
    // Row values must be exactly qint64, in this order, since QFETCH checks the type; hence the
    // casts on plain numbers.
    QTest::addColumn<qint64>("declared");
    QTest::addColumn<qint64>("workbook");
    QTest::addColumn<qint64>("shown");
    const qint64 picture = WbImageStore::MaxShownPicturePixels;
    const qint64 book = WbImageStore::MaxShownWorkbookPixels;
    QTest::newRow("small, small workbook") << qint64(640 * 480) << qint64(640 * 480) << qint64(640 * 480);
    QTest::newRow("large picture alone") << 4 * picture << 4 * picture << picture;
    QTest::newRow("workbook at the budget") << book / 4 << book << book / 4;
    // Over the workbook budget a picture is cut in proportion: at twice the budget, book / 4 is
    // halved to book / 8.
    QTest::newRow("workbook twice the budget") << book / 4 << 2 * book << book / 8;
    QTest::newRow("workbook at the pixel budget")
        << WbImageStore::MaxPicturePixels << WbImageStore::MaxWorkbookPixels
        << qMin(picture, WbImageStore::MaxPicturePixels * book / WbImageStore::MaxWorkbookPixels);
    // Scaling a single pixel by a ratio below one rounds down to 0 in integers, so the result has
    // a floor of 1.
    QTest::newRow("never none") << qint64(1) << WbImageStore::MaxWorkbookPixels << qint64(1);
}

void TestWbImageStore::shownPixelsStayWithinTheBudgets()
{
    QFETCH(qint64, declared);
    QFETCH(qint64, workbook);
    QFETCH(qint64, shown);
    QCOMPARE(WbImageStore::shownPixels(declared, workbook), shown);
}

// A picture beyond what is shown decodes scaled, in its proportions, one by one and together
// alike; the store keeps the bytes it was given.
void TestWbImageStore::largePicturesAreShownScaledWithTheirBytesKept()
{
    TestWhiteBoard wb;
    WbImageStore *store = wb.book.imageStore();
    // One bit per pixel keeps this 32-million-pixel image at about 4 MB in memory, against 128 MB
    // at 32 bits.
    QImage wide(8000, 4000, QImage::Format_Mono);
    wide.fill(1);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && wide.save(&buffer, "png"));
    const int id = store->addImageBytes(&wb, 1, png, QStringLiteral("png"));
    QVERIFY(id >= 0);
    QCOMPARE(store->entry(id).bytes, png);
    const QImage shown = store->picture(id);
    QVERIFY(qint64(shown.width()) * shown.height() <= WbImageStore::MaxShownPicturePixels);
    // A lower bound as well, so that shrinking far more than the budget asks, such as to half the
    // width, also fails.
    QVERIFY(shown.width() > 4000);
    // Compares in whole hundreds to leave room for rounding of the scaled sides: 6050 by 3024
    // gives 60 on both sides.
    QCOMPARE(shown.width() / 100, 2 * shown.height() / 100);
    QCOMPARE(store->pictures({id}).value(id).size(), shown.size());
    QCOMPARE(WbImageStore::decodePicture(png, 0).size(), wide.size()); // 0: whole
}

#include "tst_wbimagestore.moc"
