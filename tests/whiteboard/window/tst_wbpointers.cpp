// Pointers: the window's pointer table and messages, the peers' settings, and the pointer options
// dialog with its stored defaults.

#include "windowfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/window/dialogs/pointeroptionsdialog.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QSettings>
#include <QtGui/QFontMetricsF>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace KR;

namespace {

const QString Presenter = QStringLiteral("AAAA-PRESENTER");

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}

// A window on a connected recording sender, presenter or guest.
struct Setup
{
    explicit Setup(bool presenter)
    {
        window = setUpWindow();
        window->sender = std::make_unique<RecordingSender>();
        // Connected, someone presents; the presenter flag sits in the third byte.
        window->callStateChanged(0x01000001u | (presenter ? 0x00010000u : 0u));
        window->setPresenter(presenter);
        window->setWhiteboardPresenter(presenter ? QString() : Presenter);
        sent();
    }
    // Every message handed to the sender so far, decoded; the sender is emptied.
    QList<QVariantList> sent()
    {
        WbRecorder recorder;
        WbSave2Array reader(nullptr, window->sender->takeData());
        reader.setReadCallback(&recorder);
        reader.read();
        return recorder.calls;
    }
    PointerDialog *dialog() const { return window->pointerDialog(); }
    QueueSeam seam;
    std::unique_ptr<TestWindow> window;
};

ItemInfo record(bool presenter)
{
    ItemInfo info(7, QString(), QPointF(10, 10), QStringLiteral("n"), 0, 0);
    info.setPresenter(presenter);
    return info;
}

} // namespace

class TestWbPointers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings s = store();
        s.clear();
    }

    // On: "cp" true before the guest permission; off: the removal of the own pointer, then the
    // permission false, and the own record leaves the table.
    void presenterSwitchesPointingOnAndOff()
    {
        Setup s(true);
        s.window->setLocalUser(0x200, QStringLiteral("ME"));
        s.window->pointerTriggered(true);
        QVERIFY(s.window->isPointerOn());
        const QList<QVariantList> on = s.sent();
        QCOMPARE(on.value(0), (QVariantList{"pointer", 0xFFFF, 0xFFFF, 0xFF, false, QVariantMap{{"cp", true}}}));
        QCOMPARE(on.value(1), (QVariantList{"currentSlide", 0xFFFE, 0xFFFE, false}));

        Document *slide = s.window->currentDocument();
        s.window->updatePointer(slide->workbookId(), slide->sceneId(), s.window->pointerNumber(), QPointF(5, 5),
                                QString(), true, QStringLiteral("ME"), false);
        QVERIFY(s.window->pointers().contains(QStringLiteral("ME")));
        s.window->pointerTriggered(false);
        const QList<QVariantList> off = s.sent();
        // 0x200 has a low byte of 0, the number of a viewer's own pointer: it points as 1.
        QCOMPARE(off.value(0).value(3).toInt(), 1);
        QCOMPARE(off.value(0).value(4).toBool(), false);
        QCOMPARE(off.value(0).value(5).toMap(), (QVariantMap{{"pointerIdStr", "ME"}}));
        QCOMPARE(off.value(1), (QVariantList{"currentSlide", 0xFFFE, 0xFFFE, false}));
        QVERIFY(s.window->pointers().isEmpty());
        QCOMPARE(slide->pointerMode(), 2);
    }

    // Pointing carries over when the presenter switches slides: a slide pointed on before shows the
    // presenter's pointer where it was left.
    void presenterPointingFollowsSlideSwitches()
    {
        Setup s(true);
        s.window->setLocalUser(0x201, QStringLiteral("ME"));
        s.window->pointerTriggered(true);
        Document *first = s.window->currentDocument();
        first->setPointerPos(QPoint(30, 40));
        auto *book = dynamic_cast<Workbook *>(first->workbook());
        QVERIFY(book);
        QVERIFY(s.window->addSlide(false, book->id(), -1, 0));
        book->setCurrentSlideIndex(book->count() - 1);
        Document *second = s.window->currentDocument();
        QVERIFY(second && second != first);
        QVERIFY(s.window->isPointerOn());
        s.sent();

        book->setCurrentSlideIndex(book->indexOf(first->firstView()));
        const auto positionSent = [&s](QVariantMap *found) {
            for (const QVariantList &m : s.sent()) {
                if (m.value(0).toString() == "pointer" && m.value(5).toMap().contains("p"))
                    *found = m.value(5).toMap();
            }
            return !found->isEmpty();
        };
        QVariantMap pointer;
        QTRY_VERIFY(positionSent(&pointer));
        QCOMPARE(pointer.value("p").toPointF(), QPointF(30, 40));
        QCOMPARE(pointer.value("pointerIdStr").toString(), QStringLiteral("ME"));

        // Without pointing the slide's old position stays hidden.
        s.window->pointerTriggered(false);
        first->setPointerMode(1);
        book->setCurrentSlideIndex(book->indexOf(second->firstView()));
        book->setCurrentSlideIndex(book->indexOf(first->firstView()));
        QTest::qWait(300);
        pointer.clear();
        QVERIFY(!positionSent(&pointer));
    }

    void pointerNumber_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("number");
        QTest::newRow("low byte") << 0x1234 << 0x34;
        QTest::newRow("low byte 0") << 0x300 << 1;
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("255") << 0x1FF << 0xFF;
    }
    void pointerNumber()
    {
        QFETCH(int, id);
        QFETCH(int, number);
        Setup s(true);
        s.window->setLocalUser(id, QStringLiteral("X"));
        QCOMPARE(s.window->pointerNumber(), number);
    }

    void clearingKeepsPresenterRecordsUnlessAll()
    {
        Setup s(false);
        s.window->setPointer(QStringLiteral("guest"), record(false));
        s.window->setPointer(QStringLiteral("host"), record(true));
        s.window->currentDocument()->setPointerPos(QPoint(30, 30));
        s.window->clearPointers(false);
        QCOMPARE(s.window->pointers().keys(), QStringList{QStringLiteral("host")});
        QCOMPARE(s.window->currentDocument()->pointerPos(), QPointF(-50, -50));
        s.window->clearPointers(true);
        QVERIFY(s.window->pointers().isEmpty());
    }

    // A guest pointing loses the permission: it stops, its dialog hides, the table empties and the
    // pointer button is disabled.
    void guestLosingPermissionStopsPointing()
    {
        Setup s(false);
        s.window->setGuestPointersAllowed(true);
        QVERIFY(s.window->form()->actionPointerButton->isEnabled());
        s.window->pointerTriggered(true, true);
        QVERIFY(!s.dialog()->isHidden());
        s.window->setPointer(QStringLiteral("host"), record(true));
        s.window->setGuestPointersAllowed(false);
        QVERIFY(!s.window->isPointerOn());
        QVERIFY(s.dialog()->isHidden());
        QVERIFY(s.window->pointers().isEmpty());
        QVERIFY(!s.window->form()->actionPointerButton->isEnabled());
    }

    // Settings act only from the presenter's call; "gpp" is answered only by the presenter; a
    // guest's position is kept under the sender's own call id, whatever key it names.
    void receivedFromPeers()
    {
        const auto receive = [](TestWindow *window, const QString &sender, int wb, int slide, int number,
                                bool visible, const QVariantMap &map) {
            WhiteboardNetworkCallback receiver(window, true, -1, -1);
            receiver.setSender(sender);
            receiver.onPointer(quint16(wb), quint16(slide), quint8(number), visible, map);
        };
        Setup guest(false);
        guest.window->setPointer(QStringLiteral("host"), record(true));
        receive(guest.window.get(), QStringLiteral("FORGER"), -1, -1, -1, false, {{"cp", true}});
        QCOMPARE(guest.window->pointers().size(), 1);
        receive(guest.window.get(), QStringLiteral("OTHER"), -1, -1, -1, false, {{"gpp", true}});
        QVERIFY(guest.sent().isEmpty());
        receive(guest.window.get(), Presenter, -1, -1, -1, false, {{"cp", true}});
        QVERIFY(guest.window->pointers().isEmpty());

        Setup host(true);
        Document *slide = host.window->currentDocument();
        receive(host.window.get(), QStringLiteral("EVE-CALL"), slide->workbookId(), slide->sceneId(), 9, true,
                {{"p", QPointF(20, 20)}, {"name", "Eve"}, {"pointerIdStr", "SOMEONE-ELSE"}, {"pr", true}});
        QCOMPARE(host.window->pointers().keys(), QStringList{QStringLiteral("EVE-CALL")});
        QVERIFY(!host.window->pointers().value(QStringLiteral("EVE-CALL")).isPresenter());
        receive(host.window.get(), QStringLiteral("EVE-CALL"), -1, -1, -1, false, {{"gpp", true}});
        QStringList answered;
        for (const QVariantList &m : host.sent())
            answered << m.value(0).toString();
        QCOMPARE(answered, (QStringList{"currentSlide", "pointer", "pointer"}));
    }

    void lockingFromThePresenter()
    {
        Setup s(false);
        s.dialog()->setPointerMode(0);
        s.window->setPointersLocked(true);
        QCOMPARE(s.dialog()->windowTitle(), QStringLiteral("Pointers Locked"));
        QVERIFY(!s.dialog()->isEnabled());
        QCOMPARE(s.dialog()->pointerMode(), 1);
        s.window->setPointersLocked(false);
        QCOMPARE(s.dialog()->windowTitle(), QStringLiteral("Pointers Unlocked"));
        QVERIFY(s.dialog()->isEnabled());
        QCOMPARE(s.dialog()->pointerMode(), 1);
    }

    // Settings go out only from the presenter, paused or not; positions not while paused.
    void whatGoesOut()
    {
        Setup guest(false);
        guest.window->sendPointerNamesShown(true);
        guest.window->sendPointersLocked(true);
        guest.window->sendClearPointers(true);
        QVERIFY(guest.sent().isEmpty());

        Setup s(true);
        s.window->setPresentationPaused(true);
        s.window->sendPointersLocked(true);
        s.window->sendPointerMessage(0, 0, 3, false, {{"pointerIdStr", "X"}});
        const QList<QVariantList> sent = s.sent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.value(0).value(5).toMap(), (QVariantMap{{"lp", true}}));
    }

    // "Visible to others" relays the table labelled with the local name; off stops the relay.
    void visibleToOthersRelays()
    {
        Setup s(true);
        s.window->setLocalDisplayName(QStringLiteral("Ann"));
        s.window->setInCall(true);
        ItemInfo guest(4, QStringLiteral("G"), QPointF(12, 13), QStringLiteral("Bob"), 0, 0);
        s.window->setPointer(QStringLiteral("G"), guest);
        s.dialog()->cbVisibleToOthers->setChecked(true);
        QVERIFY(s.window->relayPointers());
        const QList<QVariantList> sent = s.sent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.value(0).value(5).toMap(),
                 (QVariantMap{{"p", QPointF(12, 13)}, {"pr", true}, {"name", "Ann"}, {"pointerIdStr", "G"}}));
        s.window->updatePointer(0, 0, 4, QPointF(20, 20), QStringLiteral("Bob"), true, QStringLiteral("G"), false);
        QCOMPARE(s.sent().size(), 1);
        s.dialog()->cbVisibleToOthers->setChecked(false);
        s.window->updatePointer(0, 0, 4, QPointF(30, 30), QStringLiteral("Bob"), true, QStringLiteral("G"), false);
        QVERIFY(s.sent().isEmpty());
    }

    void dialogLayouts()
    {
        Setup s(false);
        s.window->move(300, 200);
        PointerDialog dialog(s.window.get(), false);
        QCOMPARE(dialog.size(), QSize(253, 76));
        QVERIFY(dialog.frameGuestPointers->isHidden());
        QCOMPARE(dialog.geometry().topLeft(), s.window->pos() - QPoint(20, 0));
        dialog.setPresenterLayout(true);
        QCOMPARE(dialog.size(), QSize(353, 276));
        QVERIFY(!dialog.frameGuestPointers->isHidden());
        // Without stored settings nothing changes and nothing is sent.
        dialog.loadSettings();
        QVERIFY(dialog.rbClickToPoint->isChecked());
        QVERIFY(dialog.rbDontDisplayNames->isChecked());
        QVERIFY(!dialog.cbGuestPointers->isChecked() && !dialog.cbVisibleToOthers->isChecked());
        QVERIFY(!dialog.isLocked());
        QVERIFY(s.sent().isEmpty());
        dialog.setPointerMode(5);
        QCOMPARE(dialog.pointerMode(), 5);
        QVERIFY(!dialog.rbClickToPoint->isChecked() && !dialog.rbFollowsMouse->isChecked());
        // A peer's names choice false wins over a checked "Display names".
        dialog.rbDisplayNames->setChecked(true);
        dialog.setShowPointerNames(false);
        QVERIFY(dialog.rbDontDisplayNames->isChecked());
        QVERIFY(!dialog.pointerNamesShown());
    }

    void storedDefaults()
    {
        {
            QSettings s = store();
            s.setValue(QStringLiteral("wb_LockedPointers"), true);
            s.setValue(QStringLiteral("wb_PointerDialogPos"), QPoint(40, 50));
            s.setValue(QStringLiteral("wb_PointersVisibleToOthers"), true);
        }
        Setup s(true);
        PointerDialog dialog(s.window.get(), true);
        dialog.loadSettings();
        QVERIFY(dialog.isLocked());
        QCOMPARE(dialog.btnLockPointers->text(), QStringLiteral("Unlock Pointers"));
        QCOMPARE(s.sent().value(0).value(5).toMap(), (QVariantMap{{"lp", true}}));
        dialog.loadSettings();
        QVERIFY(dialog.isLocked());
        QVERIFY(s.sent().isEmpty());
        QCOMPARE(dialog.geometry().topLeft(), QPoint(40, 50));
        QVERIFY(dialog.cbVisibleToOthers->isChecked());
        dialog.setPresenterLayout(false);
        QCOMPARE(dialog.size(), QSize(253, 76));
        QCOMPARE(dialog.geometry().topLeft(), QPoint(40, 50));

        // Restore changes the dialog, not the store; Set as Default then stores exactly that.
        dialog.setPresenterLayout(true);
        dialog.slotResetToDefaultSettings();
        QVERIFY(!dialog.isLocked() && dialog.rbClickToPoint->isChecked() && dialog.rbDontDisplayNames->isChecked());
        QCOMPARE(store().value(QStringLiteral("wb_LockedPointers")).toBool(), true);
        dialog.move(70, 80);
        dialog.btnSetAsDefault->click();
        QSettings after = store();
        QCOMPARE(after.value(QStringLiteral("wb_LockedPointers")).toBool(), false);
        QCOMPARE(after.value(QStringLiteral("wb_PointersClickToMove")).toBool(), true);
        QCOMPARE(after.value(QStringLiteral("wb_ShowPointerNames")).toBool(), false);
        QCOMPARE(after.value(QStringLiteral("wb_AllowGuestPointers")).toBool(), false);
        QCOMPARE(after.value(QStringLiteral("wb_PointersVisibleToOthers")).toBool(), false);
        QCOMPARE(after.value(QStringLiteral("wb_PointerDialogPos")).toPoint(), dialog.geometry().topLeft());
    }

    void clearButtonAndClosing()
    {
        Setup s(true);
        s.window->pointerTriggered(true, true);
        s.sent();
        s.window->setPointer(QStringLiteral("host"), record(true));
        s.dialog()->btnClearPointers->click();
        QVERIFY(s.window->pointers().isEmpty());
        const QList<QVariantList> sent = s.sent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.value(0).value(5).toMap(), (QVariantMap{{"cp", true}}));

        s.window->setPointer(QStringLiteral("host"), record(true));
        QVERIFY(!s.dialog()->close());
        QVERIFY(s.dialog()->isHidden());
        QVERIFY(s.window->pointers().isEmpty());
        QVERIFY(!s.window->isPointerOn());
    }

    // Pointers that move repaint only the areas they covered and cover, each on its own: the view
    // must come out as a whole repaint draws it, the pointers where zoom and scroll put them.
    void movedPointersPaintAsAWholeRepaint()
    {
        Setup host(true);
        host.window->resize(900, 700);
        host.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        Document *slide = host.window->currentDocument();
        slide->setSceneRect(0, 0, 1024, 768);
        for (int i = 0; i < 300; ++i) {
            const QRectF at((i % 30) * 33.0, (i / 30) * 70.0, 40, 25);
            Ellipse *shape = slide->newEllipse(at, QBrush(QColor(40, 120, 200, 120)), QPen(Qt::black), 1.0);
            pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
        }
        auto *view = qobject_cast<GraphicsView *>(slide->views().value(0));
        QVERIFY(view);
        view->setTransform(QTransform::fromScale(2, 2));
        QApplication::processEvents();
        view->horizontalScrollBar()->setValue(70);
        view->verticalScrollBar()->setValue(50);
        QApplication::processEvents();
        QCOMPARE(view->mapFromScene(QPointF(100, 100)), QPoint(130, 150));
        QWidget *port = view->viewport();
        const int wb = slide->workbookId(), id = slide->sceneId();
        // What the slide repaints for a pointer: its picture and its name under it.
        const auto area = [&](const QPointF &at, const QString &name) {
            const qreal width = qMax<qreal>(24, QFontMetricsF(slide->font()).horizontalAdvance(name));
            return view->mapFromScene(QRectF(at - QPointF(2, 2), QSizeF(width + 4, 44))).boundingRect();
        };
        const QList<QPair<QString, QPointF>> before = {{"Ann", QPointF(100, 100)}, {"Bob", QPointF(300, 250)}};
        const QImage empty = port->grab().toImage();
        for (const auto &p : before)
            host.window->updatePointer(wb, id, 3, p.second, p.first, true, p.first, false);
        QImage shown = port->grab().toImage();
        QVERIFY(shown != empty);
        // The first pointer's picture is at its place, twice its size.
        const QPoint corner = view->mapFromScene(before.first().second);
        QVERIFY(shown.copy(QRect(corner, QSize(48, 48))) != empty.copy(QRect(corner, QSize(48, 48))));

        // Twice: just after the slide changed (each area drawn from the slide), then with the slide
        // still for a while (the slide kept without the pointers, the pointers drawn over it).
        slide->update();
        QApplication::processEvents();
        shown = port->grab().toImage();
        QList<QPair<QString, QPointF>> from = before;
        // A third time after the shapes changed: the slide kept without the pointers is not used.
        for (const QPointF shift : {QPointF(40, 12), QPointF(-30, 50), QPointF(25, -20)}) {
            if (shift == QPointF(25, -20)) {
                for (QGraphicsItem *item : slide->items())
                    item->setOpacity(0.4);
                QApplication::processEvents();
                shown = port->grab().toImage();
            }
            QRegion dirty;
            for (int i = 0; i < from.size(); ++i) {
                const QPointF to = from.at(i).second + (i ? -shift : shift);
                const QString name = from.at(i).first;
                host.window->updatePointer(wb, id, 3, to, name, true, name, false);
                dirty += area(from.at(i).second, name);
                dirty += area(to, name);
                from[i].second = to;
            }
            QVERIFY(dirty.rectCount() > 1);
            // Just those areas painted over what was shown, as the window's next paint does.
            port->render(&shown, dirty.boundingRect().topLeft(), dirty);
            const QImage whole = port->grab().toImage();
            QCOMPARE(shown, whole);
            QTest::qWait(400);
            shown = port->grab().toImage();
        }
    }
};

QTEST_MAIN(TestWbPointers)
#include "tst_wbpointers.moc"
