// A slide's history and the info maps as they reach a receiver: what is written for each
// command, in which order, and what a compressed history leaves out and renumbers.

#include "../network/wbrecorder.h"
#include "workbookfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/commands/moveshapecommand.h"
#include "whiteboard/commands/removeshapecommand.h"
#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/commands/setshapebrushcommand.h"
#include "whiteboard/commands/setshapeopacitycommand.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/commands/setshapezordercommand.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/commands/unknowncommand.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {

// What a writer hands a sender, decoded again.
QList<QVariantList> decoded(WbSave2Array &sink)
{
    // Reads the sender's bytes with a second WbSave2Array, which replays them as calls on the
    // recorder. Each call becomes a list that starts with its name. For a command, element 3 is
    // the shape id, element 4 its position in the history and the last element its map.
    WbRecorder recorder;
    WbSave2Array reader(nullptr, sink.data());
    reader.setReadCallback(&recorder);
    reader.read();
    return recorder.calls;
}

QList<QVariantList> history(GraphicsScene *slide, bool compressed)
{
    // Each call starts with an empty sender, so two histories can be compared without bytes of an
    // earlier one in front.
    WbSave2Array sink(nullptr);
    slide->writeHistory(&sink, 0, compressed);
    return decoded(sink);
}

QVariantMap mapOf(const QVariantList &call)
{
    // The map is the last element of a call. A call that ends in something else gives an empty
    // map, so a lookup finds no key and the check fails cleanly; the list itself must not be
    // empty.
    return call.last().toMap();
}

} // namespace

// The tests push commands on a slide's undo stack, write the slide through history() and compare
// the decoded calls with what was pushed. A history ends with an "undoIndex" call that says how
// many of the written commands are done. The later tests write the same history in parts, or keep
// it for reuse, and require the same bytes.
class TestSlideHistory : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandIsWrittenWithItsOldValues()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        Ellipse *shape = doc->newEllipse(QRectF(0, 0, 40, 30), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 1.0, 0.5, false, -1));
        pushCommand(std::make_unique<SetShapeZOrderCommand>(doc, shape, 1.0, 4.0, false, -1));
        pushCommand(std::make_unique<SetShapeBrushCommand>(doc, shape, QBrush(Qt::red),
                                                           QBrush(Qt::blue, Qt::Dense3Pattern), false, -1));
        pushCommand(std::make_unique<MoveShapeCommand>(doc, shape, QPointF(0, 0), QPointF(5, 6), false, -1));

        const QList<QVariantList> calls = history(doc, false);
        // Five commands and the closing "undoIndex" call make six.
        QCOMPARE(calls.size(), 6);
        // One entry per command in the order pushed. The first is empty because adding a shape has
        // no old and new value to look for, so its inner loop does nothing.
        const QStringList expectedOld[] = {{},
                                           {"oldOpacity", "newOpacity"},
                                           {"oldZValue", "newZValue"},
                                           {"oldStyle", "newStyle", "oldColor", "newColor"},
                                           {"oldPos", "newPos"}};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(calls.at(i).at(0).toString(), QStringLiteral("command"));
            QCOMPARE(calls.at(i).at(3).toInt(), shape->id());
            // Positions count from 1 while the list counts from 0: the opacity command at index 1
            // has position 2.
            QCOMPARE(calls.at(i).at(4).toInt(), i + 1);
            for (const QString &key : expectedOld[i])
                QVERIFY2(mapOf(calls.at(i)).contains(key), qPrintable(key));
        }
        QCOMPARE(mapOf(calls.at(1)).value("oldOpacity").toDouble(), 1.0);
        QCOMPARE(mapOf(calls.at(3)).value("oldColor").value<QColor>(), QColor(Qt::red));
        QCOMPARE(calls.at(5), (QVariantList{"undoIndex", 0, 0, 5, false}));
    }

    void textEditsCarryTheirHtmlWhoeverWrites()
    {
        WorkbookWindow window;
        // The writer is not the moderator here; the edit must still carry both texts and both text
        // images.
        window.setModerator(false);
        Document *doc = window.newWorkbook(0)->documentById(0);
        Text *text = doc->createTextItem(QStringLiteral("<p>one</p>"), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, text, false, -1));
        pushCommand(std::make_unique<SetShapeTextCommand>(doc, text, QStringLiteral("<p>one</p>"),
                                                          QStringLiteral("<p>two</p>"), false, -1));

        // Index 0 is the command that added the text item, index 1 the edit.
        const QVariantMap map = mapOf(history(doc, false).at(1));
        QCOMPARE(map.value("commandId").toInt(), 3);
        QVERIFY(map.value("oldHtml").toString().contains("one"));
        QVERIFY(map.value("newHtml").toString().contains("two"));
        QVERIFY(!map.value("oldTextImage").toByteArray().isEmpty());
        QVERIFY(!map.value("newTextImage").toByteArray().isEmpty());
    }

    void undoneCommandsAreWrittenAndTheIndexSaysWhere()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        Ellipse *shape = doc->newEllipse(QRectF(0, 0, 40, 30), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 1.0, 0.5, false, -1));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 0.5, 0.2, false, -1));
        // Undoes both opacity commands without taking them off the stack. All three commands are
        // still written, the last with position 3, and the index 1 at the end tells the receiver
        // that only the first is done.
        doc->getUndoStack()->setIndex(1);

        const QList<QVariantList> calls = history(doc, false);
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls.at(2).at(4).toInt(), 3);
        QCOMPARE(calls.last(), (QVariantList{"undoIndex", 0, 0, 1, false}));
    }

    // A slide sent whole to the participants (held) goes out as its history now: written the first
    // time, the same bytes again while nothing changed, and written anew after a new step, an undo
    // or a change made without a step.
    void heldHistoryIsTheHistoryAsItIsNow()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        Ellipse *shape = doc->newEllipse(QRectF(0, 0, 40, 30), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 1.0, 0.5, false, -1));
        // Writes the history between a "hold" that starts and one that ends, and returns the calls
        // between them. If either is missing it returns an empty list, which can't equal a real
        // history because that has at least its "undoIndex" call, so the comparison fails.
        const auto held = [doc] {
            WbSave2Array sink(nullptr);
            sink.sendHold(0, 0, true);
            doc->writeHistory(&sink, 0, false);
            sink.sendHold(0, 0, false);
            QList<QVariantList> calls = decoded(sink);
            if (calls.size() < 2 || calls.first() != QVariantList{"hold", 0, 0, true}
                || calls.last() != QVariantList{"hold", 0, 0, false})
                return QList<QVariantList>();
            return calls.mid(1, calls.size() - 2);
        };
        QCOMPARE(held(), history(doc, false));
        // The second call with nothing changed in between is the one that may repeat the bytes
        // already written; it must give the same calls.
        QCOMPARE(held(), history(doc, false));
        pushCommand(std::make_unique<MoveShapeCommand>(doc, shape, QPointF(0, 0), QPointF(5, 6), false, -1));
        QCOMPARE(held(), history(doc, false));
        QCOMPARE(held().size(), 4);
        // Undoing the move changes the index but not the number of commands, so a held history
        // can't be judged current by the count alone.
        doc->getUndoStack()->setIndex(2);
        QCOMPARE(held(), history(doc, false));
        QCOMPARE(held().last(), (QVariantList{"undoIndex", 0, 0, 2, false}));
        // Moves the shape directly, with no command, so neither the count nor the index of the
        // stack changes. The add command's map has to show the new place all the same: its "p"
        // becomes (70, 80).
        shape->setPos(QPointF(70, 80));
        QCOMPARE(mapOf(held().first()).value("p").toPointF(), QPointF(70, 80));
        QCOMPARE(held(), history(doc, false));
    }

    void emptySlideWritesItsIndexAndBackgroundAddress()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        // With no commands, only the closing call is written, with index 0.
        QCOMPARE(history(doc, false), (QList<QVariantList>{{"undoIndex", 0, 0, 0, false}}));

        doc->setBackgroundImageUrl(QStringLiteral("https://store.example/b.png"));
        doc->setBackgroundImageExpiry(QStringLiteral("2030-01-01"));
        const QList<QVariantList> calls = history(doc, true);
        QCOMPARE(calls.size(), 2);
        // The background address is written as a command with shape id -1 and position 0, ahead of
        // the real commands, which start at 1. It is not on the undo stack, so it adds nothing to
        // the undo index.
        QCOMPARE(calls.at(0).mid(0, 5), (QVariantList{"command", 0, 0, -1, 0}));
        QCOMPARE(mapOf(calls.at(0)),
                 (QVariantMap{{"commandId", 20}, {"iurl", "https://store.example/b.png"}, {"iex", "2030-01-01"}}));
    }

    void picturesAreLinkedBeforeTheirShapeAndAfterTheirBackground()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        Document *doc = book->documentById(0);
        QImage red(4, 4, QImage::Format_ARGB32);
        red.fill(Qt::red);
        const int id = book->imageStore()->addPixmap(nullptr, 0, QPixmap::fromImage(red));
        pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newImageShape(QPixmap::fromImage(red), id), false, -1));
        // Uses the same picture id as the image shape above, so one stored picture is needed by
        // two commands.
        pushCommand(std::make_unique<SetBackgroundImageCommand>(doc, id, false, -1, false));

        const QStringList names = [&] {
            QStringList out;
            for (const QVariantList &c : history(doc, false))
                out << c.first().toString();
            return out;
        }();
        // The first link comes before the command that adds the image shape, the second after the
        // background command. The shared picture is linked again for its second use.
        QCOMPARE(names, (QStringList{"imageLink", "command", "command", "imageLink", "undoIndex"}));
    }

    void compressedHistoryLeavesOutAndRenumbers()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        Document *doc = book->documentById(0);
        // This shape is added, moved and removed again, so nothing of it is left on the slide and
        // the compressed history can drop all three commands.
        Ellipse *gone = doc->newEllipse(QRectF(0, 0, 10, 10), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, gone, false, -1)); // 1 left out
        pushCommand(
            std::make_unique<MoveShapeCommand>(doc, gone, QPointF(0, 0), QPointF(5, 5), false, -1)); // 2 left out
        pushCommand(std::make_unique<RemoveShapeCommand>(doc, gone, false, -1));                     // 3 left out
        Ellipse *kept = doc->newEllipse(QRectF(0, 0, 20, 20), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, kept, false, -1)); // 4 -> 1
        pushCommand(
            std::make_unique<MoveShapeCommand>(doc, kept, QPointF(0, 0), QPointF(7, 7), false, -1)); // 5 left out
        pushCommand(std::make_unique<SetBackgroundRectCommand>(doc, doc->sceneRect(), QRectF(0, 0, 900, 700), false,
                                                               -1));                                      // 6 -> 2
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, kept, 1.0, 0.4, false, -1));            // 7 -> 3
        pushCommand(std::make_unique<UnknownCommand>(doc, 99, false, -1, QVariantMap{{"commandId", 12}, {"x", 1}})); // 8 -> 4
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, kept, 0.4, 0.3, false, -1)); // 9 -> 5, undone
        // Undoes the ninth command. It stays on the stack and is still written, as position 5, but
        // lies beyond the undo index.
        doc->getUndoStack()->setIndex(8);
        // Sets the limit behind command 5. Of commands 1 to 5 only the fourth is kept, so the
        // compressed slide info below reports a limit of 1.
        doc->getUndoStack()->setHistoryMode(5);

        const QList<QVariantList> calls = history(doc, true);
        QList<int> positions;
        QList<int> ids;
        for (const QVariantList &c : calls) {
            if (c.first() == "command") {
                positions << c.at(4).toInt();
                ids << mapOf(c).value("commandId").toInt();
            }
        }
        QCOMPARE(positions, (QList<int>{1, 2, 3, 4, 5}));
        // In order: the kept shape's add, the background rectangle, the opacity, the unknown
        // command under the id in its own map, and the undone opacity.
        QCOMPARE(ids, (QList<int>{1, 18, 6, 12, 6}));
        // The kept shape's own map carries where the left-out move put it.
        QCOMPARE(mapOf(calls.first()).value("p").toPointF(), QPointF(7, 7));
        // Of the eight commands done, numbers 4, 6, 7 and 8 are kept, so the index 8 becomes 4.
        // Written without this renumbering, it would point past the five commands the receiver
        // gets.
        QCOMPARE(calls.last(), (QVariantList{"undoIndex", 0, 0, 4, false}));

        // The slide info counts the same way.
        WbSave2Array sink(nullptr);
        book->saveAdditionalInfo(&sink, 0, QStringLiteral("f.krd"), QStringLiteral("client"), true, true);
        const QVariantMap info = mapOf(decoded(sink).at(1));
        QCOMPARE(info.value("undoIndex").toInt(), 4);
        QCOMPARE(info.value("undoIndexLimit").toInt(), 1);
        // Uncompressed, nothing moves.
        QCOMPARE(history(doc, false).last(), (QVariantList{"undoIndex", 0, 0, 8, false}));
    }

    // A history written some commands at a time is the history written at once, byte for byte,
    // whole and compressed; a stack that changed between the parts is not written on.
    void historyWrittenInParts()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        Ellipse *gone = doc->newEllipse(QRectF(0, 0, 10, 10), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, gone, false, -1));
        pushCommand(std::make_unique<RemoveShapeCommand>(doc, gone, false, -1));
        Ellipse *kept = doc->newEllipse(QRectF(0, 0, 20, 20), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, kept, false, -1));
        pushCommand(std::make_unique<MoveShapeCommand>(doc, kept, QPointF(0, 0), QPointF(7, 7), false, -1));
        pushCommand(std::make_unique<UnknownCommand>(doc, 99, false, -1, QVariantMap{{"commandId", 12}, {"x", 1}}));
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, kept, 1.0, 0.4, false, -1));
        // Leaves the sixth command undone, so the parts have to carry an undone command too. The
        // background address set next adds the call that belongs to no command on the stack.
        doc->getUndoStack()->setIndex(5);
        doc->setBackgroundImageUrl(QStringLiteral("https://example.invalid/asset/bg"));

        for (const bool compressed : {false, true}) {
            WbSave2Array whole(nullptr);
            doc->writeHistory(&whole, 3, compressed);
            for (const int step : {1, 2, 100}) {
                WbSave2Array parts(nullptr);
                GraphicsScene::HistoryCursor cursor;
                int calls = 1;
                // writeHistoryPart() returns true once the history is complete, and the cursor
                // carries the place from one call to the next. The count starts at 1 to include
                // the call that finishes. The limit of 20 ends the test if the cursor stops
                // advancing.
                while (!doc->writeHistoryPart(&parts, 3, compressed, cursor, step))
                    QVERIFY(++calls < 20);
                // A step of 100 covers all six commands in one call; steps of 1 and 2 must need
                // several, or the test would not exercise the cursor.
                QVERIFY(step == 100 ? calls == 1 : calls > 1);
                QCOMPARE(parts.data(), whole.data());
            }
        }

        WbSave2Array parts(nullptr);
        GraphicsScene::HistoryCursor cursor;
        QVERIFY(!doc->writeHistoryPart(&parts, 3, false, cursor, 2));
        const QByteArray before = parts.data();
        // Redoes the last command first, so that the push below appends a seventh instead of
        // replacing the undone sixth.
        doc->getUndoStack()->setIndex(6);
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, kept, 0.4, 0.2, false, -1));
        // The step would be large enough to finish, but the cursor belongs to the stack as it was.
        // The call reports that it is not done and leaves the bytes already written untouched.
        QVERIFY(!doc->writeHistoryPart(&parts, 3, false, cursor, 100));
        QCOMPARE(parts.data(), before);
    }

    // A history an autosave keeps in parts is what the slide writes at once, also when the slide
    // changed between the parts without its number of commands changing (one undone, another done).
    void historyKeptInParts()
    {
        WorkbookWindow window;
        Document *doc = window.newWorkbook(0)->documentById(0);
        Ellipse *shape = doc->newEllipse(QRectF(0, 0, 10, 10), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
        // Each command starts at the opacity where the one before ended: the first goes from 1.0
        // to 0.9975, the last from 0.5025 to 0.5. With the add command that makes 201, enough that
        // keeping the history takes more than one part.
        for (int i = 0; i < 200; ++i)
            pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 1.0 - i / 400.0, 1.0 - (i + 1) / 400.0,
                                                                 false, -1));
        // Writes the whole slide with the window's serializing flag on or off, so the two results
        // can be compared byte for byte. The flag is off again before it returns, so later steps
        // are not affected by it.
        const auto written = [&](bool serializing) {
            window.setSerializing(serializing);
            WbSave2Array sink(nullptr);
            doc->writeHistory(&sink, 0, false);
            window.setSerializing(false);
            return sink.data();
        };
        // Calls keepHistoryPart() until it reports completion and returns the number of calls. It
        // gives up at 100, so a history that never completes shows up as a failed check instead of
        // an endless loop.
        const auto keep = [&] {
            int calls = 1;
            while (!doc->keepHistoryPart(0, false, 0) && calls < 100)
                ++calls;
            return calls;
        };

        QVERIFY(keep() > 1);
        QVERIFY(doc->hasKeptHistory(0, false));
        QCOMPARE(written(true), written(false));

        // Drops the finished history so that a new one is begun, and stops after its first part so
        // that the slide can change in the middle.
        doc->dropKeptHistory();
        QVERIFY(!doc->keepHistoryPart(0, false, 0));
        const int count = doc->getUndoStack()->count();
        // Undoing the last command and pushing another replaces it: 201 commands before and after,
        // with the index back at the end. Only the replaced command differs, so going on from the
        // first part on the strength of the count would miss the change.
        doc->getUndoStack()->setIndex(count - 1);
        pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, shape, 0.6, 0.1, false, -1));
        QCOMPARE(doc->getUndoStack()->count(), count);
        const int calls = keep();
        // More than one call is still needed after the change, and staying under 100 shows that
        // keep() ended because the history was complete and not because it gave up.
        QVERIFY(calls > 1 && calls < 100);
        QVERIFY(doc->hasKeptHistory(0, false));
        QCOMPARE(written(true), written(false));
    }

    void infoMaps()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(2);
        book->addSlide(-1);
        for (GraphicsView *view : book->slideViews())
            view->graphicsScene()->setSceneRect(0, 0, 320, 240);
        // With both variables unset the saved info has no owner. USER is set to "ann" only after
        // the save and before the send, so the two maps differ in this, and the order of these
        // lines matters.
        qunsetenv("USERNAME");
        const QByteArray user = qgetenv("USER");
        qunsetenv("USER");
        WbSave2Array sink(nullptr);
        // A file keeps where it was written; the participants learn the file's name alone.
        book->saveAdditionalInfo(&sink, 0, QStringLiteral("/home/ann/plans/a.krd"), QStringLiteral("client 1"), true);
        qputenv("USER", "ann");
        book->sendWorkbookInfo(&sink, QStringLiteral("/home/ann/plans/a.krd"), QStringLiteral("client 1"), true);
        if (!user.isEmpty())
            qputenv("USER", user);
        window.currentName = QStringLiteral("Plans*");
        book->sendSlideInfo(&sink, book->sceneById(0), true);

        const QList<QVariantList> calls = decoded(sink);
        // The save writes the workbook's info and one for each of the two slides, then the two
        // sends add one call each: indexes 0 to 2 are the file's, 3 and 4 the participants'.
        QCOMPARE(calls.size(), 5);
        const QVariantMap workbookInfo = mapOf(calls.at(0));
        QCOMPARE(calls.at(0).mid(0, 3), (QVariantList{"info", 0, 0xFFFF}));
        QCOMPARE(workbookInfo.value("slideIndex").toInt(), 1);
        QCOMPARE(workbookInfo.value("fileName").toString(), QStringLiteral("/home/ann/plans/a.krd"));
        QCOMPARE(mapOf(calls.at(3)).value("fileName").toString(), QStringLiteral("a.krd"));
        QVERIFY(!workbookInfo.contains("owner"));
        QCOMPARE(mapOf(calls.at(3)).value("owner").toString(), QStringLiteral("ann"));
        // The save wrote the id 0 it was given, while the send to the participants uses the
        // workbook's own id, 2.
        QCOMPARE(calls.at(3).at(1).toInt(), 2);
        const QVariantMap slide0 = mapOf(calls.at(1));
        QCOMPARE(slide0.value("name").toString(), QStringLiteral("slide1"));
        QCOMPARE(slide0.value("position").toInt(), 0);
        QCOMPARE(mapOf(calls.at(2)).value("position").toInt(), 1);
        QVERIFY(!slide0.value("thumbnail").toByteArray().isEmpty());
        const QVariantMap sent = mapOf(calls.at(4));
        // The window's name was "Plans*"; the star at its end is not sent.
        QCOMPARE(sent.value("workbookName").toString(), QStringLiteral("Plans"));
        // The info is about scene 0, whose own name is "slide1", yet slideName is "slide2": the
        // two keys do not mean the same slide here.
        QCOMPARE(sent.value("slideName").toString(), QStringLiteral("slide2"));
        QCOMPARE(sent.value("name").toString(), QStringLiteral("slide1"));
    }

    void slideInfoIsAppliedInPositionOrder()
    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook(0);
        Document *doc = book->documentById(0);
        // Puts one command on the stack, so its index is 1 and the move to 0 checked at the end
        // can be seen.
        pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newEllipse(QRectF(0, 0, 9, 9), QBrush(), QPen(), 1.0),
                                                      false, -1));
        book->addSlide(-1);
        // The positions run against the ids: scene 0 is to come second and scene 1 first. Tabs are
        // then checked by position, but the scenes are still found by their ids, so sceneById(0)
        // remains the slide with the 300 x 200 rectangle.
        book->sceneById(0)->setSlideInfo({{"position", 1}, {"name", "Second"}, {"slideRect", QRectF(0, 0, 300, 200)},
                                          {"undoIndexLimit", 0}});
        book->sceneById(1)->setSlideInfo({{"position", 0}, {"name", "First"}});
        // Besides ordering the slides, this gives the workbook the path as its name.
        book->applySlideInfos(QStringLiteral("/tmp/w.krd"));
        QCOMPARE(book->slideTabText(0), QStringLiteral("First"));
        QCOMPARE(book->slideTabText(1), QStringLiteral("Second"));
        QCOMPARE(book->sceneById(0)->sceneRect(), QRectF(0, 0, 300, 200));
        // No undo index in the map moves the stack to 0.
        QCOMPARE(doc->getUndoStack()->index(), 0);
        QCOMPARE(doc->getUndoStack()->historyMode(), 0);
        QCOMPARE(book->name(), QStringLiteral("/tmp/w.krd"));
    }
};

// The slides hold pixmaps and text items, which need the application object that this main()
// creates before the tests run.
QTEST_MAIN(TestSlideHistory)
#include "tst_slidehistory.moc"
