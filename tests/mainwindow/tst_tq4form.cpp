#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "panels/widgets/krdockwidget.h"

#include <QtCore/QTranslator>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include "panels/participants/participantlistdockwidget.h"
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
class SilentSeam : public KrDialogSeam
{
public:
    int exec(QMessageBox *) override { return QMessageBox::No; }
    void show(QMessageBox *) override {}
};

// Every text of every context becomes "[" + text + "]".
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? QStringLiteral("[%1]").arg(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

bool bracketed(const QString &text) { return text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')); }
} // namespace

// The window's form: its actions, docks, menus and buttons, their texts in every language, and the
// handlers behind the form that do not need a meeting.
class TestTq4Form : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
    }

    void init()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build({nullptr, nullptr, false});
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        m_parts = std::move(built).value();
    }

    void cleanup() { m_parts.reset(); }

    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void formHasEveryActionDockAndMenu()
    {
        start();
        tq4 &w = window();
        tq4Class &ui = w.form();
        const QList<QAction *> actions = ui.actions();
        QCOMPARE(actions.size(), 64);
        QSet<QString> names;
        for (QAction *a : actions) {
            QVERIFY(a->parent() == &w);
            QVERIFY2(!a->text().isEmpty(), qPrintable(a->objectName()));
            QVERIFY(a->shortcut().isEmpty());
            names << a->objectName();
            // An icon the form names is a real picture of the resources.
            if (!a->icon().isNull())
                QVERIFY2(!a->icon().pixmap(16).isNull(), qPrintable(a->objectName()));
        }
        QCOMPARE(names.size(), 64);
        QCOMPARE(ui.docks().size(), 7);
        QStringList titles;
        for (QAction *a : w.menuBarActions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Tools", "&Audio", "&Help"}));
        QVERIFY(ui.actionSIP_TCP->isChecked());
        QVERIFY(!ui.actionRunAsAdmin->isVisible());
        QCOMPARE(ui.actionLangPolish->text(), QString::fromUtf8("język polski"));
        QCOMPARE(w.minimumSize(), QSize(800, 600));
        QCOMPARE(w.windowTitle().left(3), QStringLiteral("TQ "));
    }

    // A language change resets every text of the form, the window's texts and the buttons.
    void retranslationResetsEveryText()
    {
        start();
        tq4 &w = window();
        tq4Class &ui = w.form();
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        w.RetranslateAll();
        QCoreApplication::removeTranslator(&translator);
        for (QAction *a : ui.actions())
            QVERIFY2(bracketed(a->text()), qPrintable(a->objectName() + QLatin1Char(' ') + a->text()));
        for (QMenu *m : {ui.menuOptions, ui.menuSelect_Language, ui.menuProfileManage, ui.menuSetup, ui.menuAudio,
                         ui.menuHelp})
            QVERIFY2(bracketed(m->title()), qPrintable(m->title()));
        for (KrDockWidget *d : ui.docks())
            QVERIFY2(bracketed(d->windowTitle()), qPrintable(d->objectName()));
        for (const QString &text : w.texts().all())
            QVERIFY2(bracketed(text), qPrintable(text));
        for (int i = 0; i < Tq4ActionButtons::Count; ++i)
            QVERIFY(bracketed(w.actionButtons().button(Tq4ActionButtons::Button(i))->text()));
        QVERIFY(bracketed(ui.lblChat->text()) && bracketed(ui.btnDial->text()) && bracketed(ui.chkAutoAccept->text()));

        // And back: nothing keeps the old language.
        w.RetranslateAll();
        QCOMPARE(ui.actionExit->text(), QStringLiteral("E&xit"));
        QCOMPARE(ui.menuHelp->title(), QStringLiteral("&Help"));
        QCOMPARE(w.texts().textExit, QStringLiteral("E&xit Application"));
    }

    // The clear-web-cache action re-emits the window's signal instead of calling a slot.
    void formRowsReachTheirReceivers()
    {
        start();
        tq4 &w = window();
        QSignalSpy cleared(&w, &tq4::SignalQmlClearWebCache);
        w.form().actionClear_Web_Cache->trigger();
        QCOMPARE(cleared.count(), 1);
        // The current language ("en" here) is the checked one, its flag the menu's icon.
        QVERIFY(w.form().actionLangEnglish->isChecked());
        for (QAction *a : {w.form().actionLangPolish, w.form().actionLangPortuguese, w.form().actionLangNew,
                           w.form().actionLangChinese, w.form().actionLangKorean})
            QVERIFY(a->isCheckable() && !a->isChecked());
    }

    // The ten once-buttons keep their identity; a rebuild replaces exactly the seven others.
    void rebuildReplacesOnlyTheRebuiltButtons()
    {
        start();
        tq4 &w = window();
        Tq4ActionButtons &buttons = w.actionButtons();
        QList<QPointer<KrPushButton>> before;
        for (int i = 0; i < Tq4ActionButtons::Count; ++i)
            before << buttons.button(Tq4ActionButtons::Button(i));
        QSignalSpy announced(&w, &tq4::SignalAddedAudioTuningButton);
        w.SlotUpdateActionsWidget(false);
        QCOMPARE(announced.count(), 0);
        for (int i = 0; i < Tq4ActionButtons::Count; ++i)
            QCOMPARE(buttons.button(Tq4ActionButtons::Button(i)), before.at(i).data());
        w.SlotUpdateActionsWidget(true);
        QCOMPARE(announced.count(), 1);
        for (int i = 0; i < Tq4ActionButtons::Count; ++i) {
            const auto which = Tq4ActionButtons::Button(i);
            QCOMPARE(before.at(i).isNull(), Tq4ActionButtons::isRebuilt(which));
            QVERIFY(!buttons.button(which)->isVisible());
            QVERIFY(!buttons.button(which)->parent());
        }
        QCOMPARE(buttons.button(Tq4ActionButtons::PausePresentation)->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
        QCOMPARE(buttons.button(Tq4ActionButtons::ResumePresentation)->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
    }

    // Showing a panel needs its right; hiding a shown one does not.
    void panelTogglesFollowTheirRights()
    {
        start();
        tq4 &w = window();
        QDockWidget *dock = w.form().dockParticipants;
        dock->hide();
        w.setPanelRights(false, false, false);
        w.SlotActionPList();
        QVERIFY(dock->isHidden());
        dock->show();
        w.SlotActionPList();
        QVERIFY(dock->isHidden());
        w.setPanelRights(true, false, false);
        w.SlotActionPList();
        QVERIFY(!dock->isHidden());
    }

    void audioMenuOffersMutingAllExceptForOneSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("entries");
        QTest::newRow("default skin") << QString() << 5;
        QTest::newRow("hvk") << "hvk" << 3;
    }
    void audioMenuOffersMutingAllExceptForOneSkin()
    {
        QFETCH(QString, skin);
        QFETCH(int, entries);
        Kr::setSetting(QStringLiteral("pref_acctSkin"), skin);
        start();
        tq4 &w = window();
        w.SlotAudioMenuOpening();
        w.SlotAudioMenuOpening(); // the moderator entries are replaced, never added twice
        QCOMPARE(w.form().menuAudio->actions().size(), entries);
        Kr::removeSetting(QStringLiteral("pref_acctSkin"));
    }

    // Every start floats whatever was stored; a minimised start goes to the tray instead of showing.
    void firstDockPosition_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("shown") << false;
        QTest::newRow("minimised") << true;
    }
    void firstDockPosition()
    {
        QFETCH(bool, minimized);
        m_parts.reset();
        Kr::setSetting(QStringLiteral("tq5_pref_dockPostition"), 0);
        Kr::setSetting(QStringLiteral("pref_startMinimized"), minimized);
        init();
        QSignalSpy tray(&window(), &tq4::SignalIsMinimized);
        m_parts->initialize(QString(), {}, false);
        QTRY_VERIFY(window().isVisible() || window().isMinimizedToTray());
        QCOMPARE(window().dockPosition(), 5);
        QCOMPARE(window().isVisible(), !minimized);
        QCOMPARE(window().isMinimizedToTray(), minimized);
        QCOMPARE(tray.count(), minimized ? 1 : 0);
        QVERIFY(window().form().actionDockFloat->isChecked());
        Kr::removeSetting(QStringLiteral("tq5_pref_dockPostition"));
        Kr::removeSetting(QStringLiteral("pref_startMinimized"));
    }

    // The auto-login page opens for one skin, without a user name and without a requested dial.
    void autoLoginPage_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<bool>("dialRequested");
        QTest::addColumn<bool>("page");
        QTest::newRow("hvk") << "hvk" << QString() << false << true;
        QTest::newRow("config dial") << "hvk" << "corvaview:config7" << true << false;
        QTest::newRow("config without digit") << "hvk" << "corvaview:configx" << false << true;
        QTest::newRow("other skin") << QString() << QString() << false << false;
    }
    void autoLoginPage()
    {
        QFETCH(QString, skin);
        QFETCH(QString, dial);
        QFETCH(bool, dialRequested);
        QFETCH(bool, page);
        Kr::setSetting(QStringLiteral("file__skin"), skin);
        QWidget login;
        bool available = false;
        int opened = 0;
        Tq4StartHooks &hooks = window().startHooks();
        hooks.loginWindow = [&login] { return &login; };
        hooks.setAutoLoginAvailable = [&available](bool on) { available = on; };
        hooks.showAutoLoginPage = [&opened] { ++opened; };
        m_parts->initialize(dial, {}, false);
        QCOMPARE(window().isInitialDialRequested(), dialRequested);
        QCOMPARE(window().isAutoLoginPage(), page);
        QCOMPARE(opened, page ? 1 : 0);
        QCOMPARE(available, skin == QLatin1String("hvk"));
        QVERIFY(login.isVisible());
        hooks.loginWindow = nullptr;
        Kr::removeSetting(QStringLiteral("file__skin"));
    }

    // A PIN shorter than 4 is no PIN; automatic remote support needs an access code longer than 4.
    void autoRemoteSettings_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("accessCode");
        QTest::addColumn<QString>("heldPin");
        QTest::addColumn<bool>("armed");
        QTest::newRow("short pin, code of 4") << "123" << "1234" << QString() << false;
        QTest::newRow("pin of 4, code of 5") << "1234" << "12345" << "1234" << true;
    }
    void autoRemoteSettings()
    {
        QFETCH(QString, pin);
        QFETCH(QString, accessCode);
        QFETCH(QString, heldPin);
        QFETCH(bool, armed);
        m_parts.reset();
        Kr::setSetting(QStringLiteral("pref_autoRemote"), true);
        Kr::setSetting(QStringLiteral("pref_autoRemotePin"), pin);
        Kr::setSetting(QStringLiteral("pref_autoRemoteAC"), accessCode);
        init();
        QStringList steps;
        tq4::setTrace([&steps](const QString &step) { steps << step; });
        start();
        tq4::setTrace(nullptr);
        QCOMPARE(window().autoRemotePin(), heldPin);
        QCOMPARE(steps.contains(QStringLiteral("automatic remote support armed")), armed);
        for (const char *key : {"pref_autoRemote", "pref_autoRemotePin", "pref_autoRemoteAC"})
            Kr::removeSetting(QLatin1String(key));
    }

    // A workbook named at start opens after the deferral, not during the initialisation.
    void workbookArgumentWaitsForTheDeferral()
    {
        QStringList steps;
        tq4::setTrace([&steps](const QString &step) { steps << step; });
        m_parts->initialize(QStringLiteral("/tmp/plan.krd"), {}, false);
        QVERIFY(!steps.contains(QStringLiteral("initialized later")));
        QTRY_VERIFY(steps.contains(QStringLiteral("initialized later")));
        tq4::setTrace(nullptr);
    }

private:
    tq4 &window() { return m_parts->window(); }
    void start() { m_parts->initialize(QString(), {}, false); }

    SilentSeam m_seam;
    std::unique_ptr<MainWindowParts> m_parts;
};

QTEST_MAIN(TestTq4Form)
#include "tst_tq4form.moc"
