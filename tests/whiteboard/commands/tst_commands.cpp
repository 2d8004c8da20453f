// Commands on the wire: what each sends (checked against messages assembled by hand from the
// field tables), truncation, who sends, the pause queue, unknown commands and the slide commands'
// undo and redo.

#include "../network/wbrecorder.h"
#include "../scene/slidefixture.h"

#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setbackgroundimagestylecommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/commands/unknowncommand.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// Plays a byte stream back through the reader with a recorder as its callback. Each call comes out
// as a list, its name first and then its arguments, so tests can compare whole messages by value
// instead of by bytes.
QList<QVariantList> decode(const QByteArray &stream)
{
    WbRecorder recorder;
    WbSave2Array reader(nullptr, stream);
    reader.setReadCallback(&recorder);
    reader.read();
    return recorder.calls;
}

// A whole message: 8-byte big-endian payload length, then the payload.
QByteArray framed(const QByteArray &payloadHex)
{
    const QByteArray payload = hexBytes(payloadHex.constData());
    QByteArray header(8, '\0');
    qint64 n = payload.size();
    // Fills the header from its last byte to its first, taking the low byte of n each time. A
    // payload of 300 bytes (0x012C) puts 2C in header[7] and 01 in header[6], and the rest stay
    // zero.
    for (int i = 7; i >= 0; --i, n >>= 8)
        header[i] = char(n & 0xFF);
    return header + payload;
}

// Command message head: kind 1, workbook 3, slide 1, then item id and stack position.
const char kHead[] = "01 0003 0001";
} // namespace

// Each test pushes commands on a slide of a test board and then reads what the board's sender, or
// the slide's pause queue, collected. Byte-exact rows pin the format; the later tests decode the
// bytes and look at fields.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void messagesMatchTheFieldTables_data();
    void messagesMatchTheFieldTables();
    void pushOverUndoneCommandsIsFollowedByAnUndoIndex();
    void onlyThePresenterSendsAndPausedSlidesQueue();
    void unsentCommandsStillApply();
    void unknownCommandKeepsAndResendsItsMap();
    void slideCommandsUndoAndRedo();
    void localBackgroundRemovalForgetsTheAddress();
};

void TestCommands::messagesMatchTheFieldTables_data()
{
    // Selects the command that the test's switch builds; the rows use the command's own id for it.
    QTest::addColumn<int>("which");
    // The sender's complete output. After the head come the item id (ffffffff is -1), the stack
    // position and a two-byte entry count. Each entry is an eight-byte key length, the key, a type
    // byte and the value. Entries stand in key order, since the map is sorted: "ck" before
    // "commandId", "newRect" before "oldRect". The width 800 is the double 4089000000000000,
    // written backwards as 0000000000008940.
    QTest::addColumn<QByteArray>("expected");
    // 18: "commandId" 18, "newRect" (0, 0, 800, 600), "oldRect" (0, 0, 400, 300); doubles little-endian.
    QTest::newRow("slide rect") << 18
                                << framed(QByteArray(kHead) + " ffffffff 00000001 0003"
                                          " 0000000000000009 636f6d6d616e644964 01 0000000000000012"
                                          " 0000000000000007 6e657752656374 06"
                                          " 0000000000000000 0000000000000000 0000000000008940 0000000000c08240"
                                          " 0000000000000007 6f6c6452656374 06"
                                          " 0000000000000000 0000000000000000 0000000000007940 0000000000c07240");
    // 8: "ck" 5, "commandId" 8; then 20 at the position below: "commandId" 20, "iex" "", "iurl" "".
    QTest::newRow("background picture and its address")
        << 8
        << framed(QByteArray(kHead) + " ffffffff 00000001 0002"
                  " 0000000000000002 636b 01 0000000000000005"
                  " 0000000000000009 636f6d6d616e644964 01 0000000000000008")
               + framed(QByteArray(kHead) + " ffffffff 00000000 0003"
                        " 0000000000000009 636f6d6d616e644964 01 0000000000000014"
                        " 0000000000000003 696578 05 0000000000000000"
                        " 0000000000000004 6975726c 05 0000000000000000");
    // 9: "commandId" 9, "newStyle" 3.
    QTest::newRow("background style") << 9
                                      << framed(QByteArray(kHead) + " ffffffff 00000001 0002"
                                                " 0000000000000009 636f6d6d616e644964 01 0000000000000009"
                                                " 0000000000000008 6e65775374796c65 01 0000000000000003");
    // Unknown 25 on item 7: the received map as it came, "commandId" 25, "x" "y".
    QTest::newRow("unknown") << 25
                             << framed(QByteArray(kHead) + " 00000007 00000001 0002"
                                       " 0000000000000009 636f6d6d616e644964 01 0000000000000019"
                                       " 0000000000000001 78 05 0000000000000001 79");
}

void TestCommands::messagesMatchTheFieldTables()
{
    QFETCH(int, which);
    QFETCH(QByteArray, expected);
    TestWhiteBoard wb;
    // Must come before the push: a board that is not the presenter sends nothing, and the
    // comparison would see an empty buffer.
    wb.setPresenter(true);
    // This size is what the slide rect row expects as "oldRect", so the two have to change
    // together.
    TestSlide *slide = wb.addSlide(1, QRectF(0, 0, 400, 300));
    switch (which) {
    case 18:
        // The old rect is read from the slide before the command is applied. The flag after the
        // new rect asks for sending, and -1 leaves the stack position open; the first push on this
        // slide lands on position 1.
        pushCommand(
            std::make_unique<SetBackgroundRectCommand>(slide, slide->sceneRect(), QRectF(0, 0, 800, 600), true, -1));
        break;
    case 8:
        // A single push that has to yield two messages: the picture at position 1, then its
        // address message at position 0, one below.
        pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, 5, true, -1, true));
        break;
    case 9:
        pushCommand(std::make_unique<SetBackgroundImageStyleCommand>(slide, 3, true, -1));
        break;
    default:
        // Item id 7 goes into the message head, not into the map, so the map still has just its
        // two entries on the wire.
        pushCommand(
            std::make_unique<UnknownCommand>(slide, 7, true, -1, QVariantMap{{"commandId", 25}, {"x", QStringLiteral("y")}}));
        break;
    }
    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(wb.sender.data().toHex(' '), expected.toHex(' '));
}

void TestCommands::pushOverUndoneCommandsIsFollowedByAnUndoIndex()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    TestSlide *slide = wb.addSlide(1);
    // These five are pushed without the last argument and leave nothing in the sender: the
    // expected list below starts with "over".
    for (int i = 0; i < 5; ++i)
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("c%1").arg(i), nullptr));
    // Leaves c0 to c2 applied and c3 and c4 undone, so the next push has to discard those two.
    slide->getUndoStack()->setIndex(3);
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("over"), nullptr, true));
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("top"), nullptr, true));
    const QVariantMap over{{"commandId", qlonglong(99)}, {"n", QStringLiteral("over")}};
    const QVariantMap top{{"commandId", qlonglong(99)}, {"n", QStringLiteral("top")}};
    // "over" lands on position 4, directly above the three applied commands, and the undo index 4
    // follows it because undone commands were dropped. "top" then goes on a stack with nothing
    // undone, takes position 5 and needs no index after it.
    QCOMPARE(decode(wb.sender.data()), (QList<QVariantList>{
                                           {"command", 3, 1, -1, 4, over},
                                           {"undoIndex", 3, 1, 4, true},
                                           {"command", 3, 1, -1, 5, top},
                                       }));
}

void TestCommands::onlyThePresenterSendsAndPausedSlidesQueue()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(1);
    // Asks to be sent, but the board is not the presenter yet.
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("viewer"), nullptr, true));
    wb.setPresenter(true);
    // Now the presenter condition holds and the missing connection alone has to stop the message.
    wb.sender.connected = false;
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("unconnected"), nullptr, true));
    QVERIFY(wb.sender.data().isEmpty());

    // While paused, the message goes to the slide's own queue instead of the sender, even though
    // the sender is still unconnected.
    wb.setPresentationPaused(true);
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("paused"), nullptr, true));
    QVERIFY(wb.sender.data().isEmpty());
    const QList<QVariantList> queued = decode(slide->pauseQueue()->data());
    QCOMPARE(queued.size(), 1);
    // Position 3, not 1: the two commands that were never sent still took positions 1 and 2 on the
    // stack.
    QCOMPARE(queued.first().at(4).toInt(), 3);
    QCOMPARE(queued.first().at(5).toMap().value("n").toString(), QStringLiteral("paused"));

    // A slide the window does not know sends nothing.
    TestSlide stray(&wb, &wb.book, 9, QRectF(0, 0, 10, 10));
    // Pause and connection are both put right again, so the unknown slide is the one reason left
    // for silence.
    wb.setPresentationPaused(false);
    wb.sender.connected = true;
    pushCommand(std::make_unique<LoggingCommand>(&stray, QStringLiteral("stray"), nullptr, true));
    QVERIFY(wb.sender.data().isEmpty());
}

void TestCommands::unsentCommandsStillApply()
{
    TestWhiteBoard wb;
    wb.setPresenter(true);
    TestSlide *slide = wb.addSlide(1, QRectF(0, 0, 400, 300));
    // The board is the presenter here, so it is the false send flag that keeps the sender empty.
    // The new rect is in force as soon as the push returns.
    pushCommand(std::make_unique<SetBackgroundRectCommand>(slide, slide->sceneRect(), QRectF(0, 0, 50, 60), false, -1));
    QCOMPARE(slide->sceneRect(), QRectF(0, 0, 50, 60));
    QVERIFY(wb.sender.data().isEmpty());
}

void TestCommands::unknownCommandKeepsAndResendsItsMap()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(1);
    const QVariantMap received{{"commandId", qlonglong(25)}, {"extra", 1.5}};
    // The command takes its id from "commandId" in the map, while the item id 4 is passed beside
    // it.
    auto *unknown = pushCommand(std::make_unique<UnknownCommand>(slide, 4, false, 1, received));
    QCOMPARE(unknown->id(), 25);
    QCOMPARE(unknown->text(), QStringLiteral("Unknown Command"));
    QCOMPARE(unknown->parameterMap(), received);
    QCOMPARE(unknown->itemId(), 4);
    // Undoing and redoing a command whose effect is unknown must neither fail nor drop it from the
    // stack.
    slide->getUndoStack()->setIndex(0);
    slide->getUndoStack()->setIndex(1);
    QCOMPARE(slide->getUndoStack()->count(), 1);

    // Without "commandId" the id falls back to 0. Position -1 means next on the stack, which is 2
    // after the one command above.
    auto *bare = pushCommand(std::make_unique<UnknownCommand>(slide, -1, false, -1, QVariantMap{{"x", 1}}));
    QCOMPARE(bare->id(), 0);
    QCOMPARE(bare->stackPos(), 2);
}

void TestCommands::slideCommandsUndoAndRedo()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(1, QRectF(0, 0, 400, 300));
    UndoStack *stack = slide->getUndoStack();
    // Picture 2 is in the store before a command names it; its data is empty because the test
    // looks at ids, not pixels.
    wb.book.imageStore()->storeImageData(2, QByteArray(), QStringLiteral("png"));

    // The three commands take stack positions 1 to 3 in this order, which the index jumps below
    // rely on. The returned pointers stay usable after the push because the stack keeps the
    // commands.
    auto *rect = pushCommand(
        std::make_unique<SetBackgroundRectCommand>(slide, slide->sceneRect(), QRectF(0, 0, 640, 480), false, -1));
    auto *style = pushCommand(std::make_unique<SetBackgroundImageStyleCommand>(slide, 1, false, -1));
    auto *image = pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, 2, false, -1, false));
    QCOMPARE(rect->text(), QStringLiteral("Set document's rect"));
    QCOMPARE(style->text(), QStringLiteral("Set slide's backgroundStyle"));
    QCOMPARE(image->text(), QStringLiteral("Set slide's background"));
    QCOMPARE(rect->id(), 18);
    QCOMPARE(style->id(), 9);
    QCOMPARE(image->id(), 8);
    QCOMPARE(image->slideId(), 1);
    // The slide had no picture, so the command remembers -1, and undoing has to put that back.
    QCOMPARE(image->oldImageId(), -1);
    QCOMPARE(slide->backgroundImageId(), 2);
    QCOMPARE(slide->backgroundStyle(), 1);

    // Undoes all three in one jump. Style 4 and the 400 x 300 rect are what the slide had before
    // the first push.
    stack->setIndex(0);
    QCOMPARE(slide->backgroundImageId(), -1);
    QCOMPARE(slide->backgroundStyle(), 4);
    QCOMPARE(slide->sceneRect(), QRectF(0, 0, 400, 300));
    // Redoes all three; each must bring its own value back without touching those of the others.
    stack->setIndex(3);
    QCOMPARE(slide->backgroundImageId(), 2);
    QCOMPARE(slide->backgroundStyle(), 1);
    QCOMPARE(slide->sceneRect(), QRectF(0, 0, 640, 480));
}

void TestCommands::localBackgroundRemovalForgetsTheAddress()
{
    TestWhiteBoard wb;
    // The new slide has no picture, so both pushes below set -1 over -1 and the address is the one
    // thing that can change.
    TestSlide *slide = wb.addSlide(1);
    slide->setBackgroundImageUrl(QStringLiteral("https://storage.example/a.png"));
    pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, -1, false, 4, false)); // received: keeps the address
    QCOMPARE(slide->backgroundImageUrl(), QStringLiteral("https://storage.example/a.png"));
    // Differs from the push above in two arguments: the send flag is now true and the position is
    // -1 instead of 4. That marks the removal as made here, and the address goes.
    pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, -1, true, -1, false));
    QCOMPARE(slide->backgroundImageUrl(), QString());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
