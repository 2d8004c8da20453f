// Pacing of the local pointer and of live text on a fake clock.

#include "documentfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/network/wbmessage.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// What the message writer could not write: a value that would have gone out empty.
QStringList unencodable;
void recordUnencodable(const QString &what)
{
    unencodable << what;
}
} // namespace

class TestDocumentPointer : public QObject
{
    Q_OBJECT

    qint64 clock = 0;

    // The kinds of the messages the slide sent so far.
    static QStringList sent(CaptureSender &sender)
    {
        WbRecorder rec;
        WbSave2Array reader(nullptr, sender.data());
        reader.setReadCallback(&rec);
        reader.read();
        return rec.names();
    }

private slots:
    void initTestCase()
    {
        Document::setClock([this] { return clock; });
        WbMessage::setUnencodableHandler(&recordUnencodable);
    }
    void cleanupTestCase()
    {
        Document::setClock(nullptr);
        WbMessage::setUnencodableHandler(nullptr);
    }
    void init()
    {
        clock = 1000;
        Document::resetSendTimes();
        unencodable.clear();
    }
    void cleanup() { QVERIFY2(unencodable.isEmpty(), qPrintable(unencodable.join(QLatin1Char('\n')))); }

    void pointerGoesOutAtMostOncePer100msAndTheLastAlways()
    {
        DocumentFixture f;
        f.window.setPresenter(true);
        f.doc.setPointerActive(0, 0);
        f.doc.updatePointer(QPointF(1, 1)); // the first of the process: at once
        QCOMPARE(sent(f.window.sender).size(), 1);
        clock += 50;
        f.doc.updatePointer(QPointF(2, 2)); // too soon: waits for the timer
        QVERIFY(f.doc.isPointerPending());
        QCOMPARE(sent(f.window.sender).size(), 1);
        clock += 100;                       // 150 ms after the first send
        f.doc.updatePointer(QPointF(3, 3));
        QVERIFY(!f.doc.isPointerPending());
        QCOMPARE(sent(f.window.sender).size(), 2);
        clock += 500;
        f.doc.updatePointer(QPointF(3, 3)); // the same position always waits
        QVERIFY(f.doc.isPointerPending());
        QTRY_VERIFY(!f.doc.isPointerPending());
        QCOMPARE(sent(f.window.sender), (QStringList{"pointer", "pointer", "pointer"}));
        // The local pointer's own entry was updated before each send.
        QVERIFY(f.window.pointers().contains(f.window.localUserIdString()));
    }

    void hiddenPointerIsNotSent()
    {
        DocumentFixture f;
        f.window.setPresenter(true);
        QCOMPARE(f.doc.pointerMode(), 2);
        f.doc.updatePointer(QPointF(1, 1));
        f.doc.pointerTimerTimeout();
        QVERIFY(f.window.sender.data().isEmpty());
        // Not presenting and the own pointer not visible: nothing either.
        f.window.setPresenter(false);
        f.doc.setPointerActive(1, 0);
        f.doc.updatePointer(QPointF(4, 4));
        QVERIFY(f.window.sender.data().isEmpty());
        f.window.setPointerVisible(true);
        f.doc.updatePointer(QPointF(5, 5));
        QCOMPARE(sent(f.window.sender), QStringList{"pointer"});
    }

    void liveTextGoesOutAtMostOncePer300ms()
    {
        DocumentFixture f;
        f.window.setPresenter(true);
        f.doc.scheduleLiveText();
        QCOMPARE(sent(f.window.sender), QStringList{"liveText"});
        clock += 100;
        f.doc.scheduleLiveText();
        QVERIFY(f.doc.isLiveTextPending());
        clock += 201; // 301 ms after the first
        f.doc.scheduleLiveText();
        QVERIFY(!f.doc.isLiveTextPending());
        QCOMPARE(sent(f.window.sender).size(), 2);
        WbRecorder rec;
        WbSave2Array reader(nullptr, f.window.sender.data());
        reader.setReadCallback(&rec);
        reader.read();
        const QVariantMap map = rec.calls.last().last().toMap();
        QCOMPARE(map.keys(), (QStringList{"h", "name", "p", "pointerIdStr", "pr", "r", "tabspacing"}));
    }

    // The point where the edited text stands goes out as a point and reads back as that point.
    void liveTextCarriesTheEditedTextsPlace()
    {
        DocumentFixture f;
        f.window.setPresenter(true);
        auto *text = new Text(-1, QStringLiteral("<p>hi</p>"), &f.doc);
        text->setPos(QPointF(120, 80));
        f.doc.addItem(static_cast<QGraphicsTextItem *>(text));
        f.doc.openTextEditor(text, false);
        f.doc.scheduleLiveText();
        WbRecorder rec;
        WbSave2Array reader(nullptr, f.window.sender.data());
        reader.setReadCallback(&rec);
        reader.read();
        QCOMPARE(rec.names(), QStringList{"liveText"});
        const QVariant place = rec.calls.last().last().toMap().value(QStringLiteral("p"));
        QCOMPARE(place.userType(), int(QMetaType::QPointF));
        QCOMPARE(place.toPointF(), QPointF(120, 80));
    }

    void liveTextOnlyWhilePresentingUnpaused()
    {
        DocumentFixture f;
        f.doc.scheduleLiveText(); // own workbook, not presenting, not paused: nothing scheduled
        QVERIFY(!f.doc.isLiveTextPending());
        f.window.setPresenter(true);
        f.window.setPresentationPaused(true);
        f.doc.scheduleLiveText();
        QVERIFY(f.window.sender.data().isEmpty());
    }
};

QTEST_MAIN(TestDocumentPointer)
#include "tst_documentpointer.moc"
