#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "widgets/krdockwidget.h"

// The dock base: remembered floating geometry, docks that cannot be closed or hidden while they
// float, temporary hiding, and the help hint.
class TestKrDockWidget : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        QMainWindow window;
        KrDockWidget *dock;
        explicit Fixture(const QString &name = QStringLiteral("test"))
            : dock(new KrDockWidget(&window, name))
        {
            window.setCentralWidget(new QWidget);
            window.addDockWidget(Qt::RightDockWidgetArea, dock);
            window.resize(600, 400);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // Floats the dock and waits until its saved geometry has been put back.
        void floatIt()
        {
            dock->setFloating(true);
            dock->show();
            QTRY_VERIFY(!dock->isRestorePending());
        }
    };

private slots:
    void initTestCase() { Kr::initSettings(); }

    void closingDocksAFloatingDock()
    {
        Fixture f;
        f.floatIt();
        f.dock->close();
        QVERIFY(!f.dock->isFloating());
        QVERIFY(f.dock->isVisible());
        QVERIFY(f.dock->isRestorePending());
        f.dock->close(); // docked: closes normally
        QVERIFY(!f.dock->isVisible());
    }

    void hidingAFloatingDockShowsItAgain()
    {
        Fixture f;
        f.floatIt();
        f.dock->hide();
        QVERIFY(!f.dock->isVisible());
        QTRY_VERIFY(f.dock->isVisible());

        f.dock->setTemporarilyHidden(true);
        QTest::qWait(50);
        QVERIFY(!f.dock->isVisible());
        f.dock->setTemporarilyHidden(true); // a second hide remembers nothing new
        f.dock->setTemporarilyHidden(false);
        QVERIFY(f.dock->isVisible());
        QVERIFY(f.dock->isFloating());
    }

    void temporaryHideKeepsAnInvisibleDockHidden()
    {
        Fixture f;
        f.dock->close();
        f.dock->setTemporarilyHidden(true);
        f.dock->setTemporarilyHidden(false);
        QVERIFY(!f.dock->isVisible());
        f.dock->setTemporarilyHidden(false); // not hidden for a while: simply shown
        QVERIFY(f.dock->isVisible());
    }

    // A dock taken out of its window for the scene: every way of showing it (the panel toggles,
    // the return from a temporary hide that remembers it as floating, the re-show of a hidden
    // floating dock) leaves it without a window; inside a parent it shows as before.
    void sceneHostedDockOpensNoWindowOfItsOwn()
    {
        Fixture f;
        f.floatIt();
        f.dock->setSceneHosted(true);
        f.dock->setTemporarilyHidden(true);
        f.dock->setParent(nullptr);
        f.dock->setTemporarilyHidden(false);
        QVERIFY(!f.dock->isVisible());
        f.dock->show();
        f.dock->SlotShow();
        f.dock->setVisible(true);
        QTest::qWait(50);
        QVERIFY(!f.dock->isVisible());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w == &f.window || !w->isVisible(), qPrintable(w->windowTitle()));

        QWidget holder;
        f.dock->setParent(&holder);
        f.dock->show();
        QVERIFY(f.dock->isVisibleTo(&holder));
        f.dock->setParent(nullptr);
        QVERIFY(!f.dock->isVisible());
        delete f.dock;
    }

    void floatingGeometryIsRemembered()
    {
        Kr::settingsStore()->remove(QStringLiteral("pref_geometry_geo"));
        Fixture f(QStringLiteral("geo"));
        QCOMPARE(f.dock->geometryKey(), QStringLiteral("pref_geometry_geo"));
        f.dock->setFloating(true);
        f.dock->show();
        f.dock->move(f.dock->pos() + QPoint(5, 5)); // still pending: nothing written
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_geometry_geo")));
        QTRY_VERIFY(!f.dock->isRestorePending());
        f.dock->setGeometry(120, 130, 220, 180);
        QTRY_VERIFY(Kr::settingsStore()->contains(QStringLiteral("pref_geometry_geo")));
        const QRect saved = f.dock->geometry();

        // A dock of the same name in a new run floats where this one was.
        Fixture g(QStringLiteral("geo"));
        g.floatIt();
        QCOMPARE(g.dock->geometry(), saved);
    }

    void helpHint_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("shownButton");
        QTest::newRow("create session") << 2 << "" << "" << "Please Create a Session." << "Add New Meeting";
        QTest::newRow("account setup") << 1 << "" << "" << "Please Complete Account Setup." << "Setup My Account";
        QTest::newRow("upgrade, own text") << 3 << "Go premium" << "" << "Go premium" << "Upgrade to Premium";
        QTest::newRow("none") << 0 << "x" << "y" << "" << "";
    }

    void helpHint()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, shownText);
        QFETCH(QString, shownButton);
        KrDockWidget dock(nullptr, QStringLiteral("list"));
        dock.setHelpPanel(HelpPanelUpgrade, QString(), QString()); // before a container: ignored
        QCOMPARE(dock.helpPanelId(), HelpPanelNone);
        QWidget container;
        dock.setHelpPanelWidget(&container);
        container.show();
        QSignalSpy fromDock(&dock, &KrDockWidget::SignalHelpPanel);
        QSignalSpy fromPanel(dock.helpPanel(), &KrHelpPanel::SignalHelpPanel);
        dock.setHelpPanel(EHelpPanel(id), text, button);
        QCOMPARE(dock.helpPanelId(), EHelpPanel(id));
        QLabel *label = container.findChild<QLabel *>();
        QPushButton *push = container.findChild<QPushButton *>();
        QCOMPARE(label->isVisible(), id != 0);
        QCOMPARE(push->isVisible(), id != 0);
        if (id != 0) {
            QCOMPARE(label->text(), shownText);
            QCOMPARE(push->text(), shownButton);
            push->click();
        }
        dock.helpPanel()->SlotButtonClicked();
        const int expected = id != 0 ? 2 : 0;
        QCOMPARE(fromDock.size(), expected);
        QCOMPARE(fromPanel.size(), expected);
        if (expected)
            QCOMPARE(fromDock.first().first().value<EHelpPanel>(), EHelpPanel(id));
    }
};

QTEST_MAIN(TestKrDockWidget)
#include "tst_krdockwidget.moc"
