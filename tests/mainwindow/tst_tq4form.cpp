#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4popupmenus.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/data/krtranslator.h"
#include "widgets/krdockwidget.h"

#include <QtCore/QSettings>
#include <QtCore/QTranslator>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include "panels/participants/participantlistdockwidget.h"
#include <QtWidgets/QMenu>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>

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

class FakeRecorder : public Tq4PopupMenus::Recorder
{
public:
    bool may = true, start = true, stop = false;
    QStringList calls;
    bool canRecord() override { return may; }
    bool canStartRecording() override { return start; }
    bool canStopRecording() override { return stop; }
    void startRecording() override { calls << QStringLiteral("start"); }
    void stopRecording() override { calls << QStringLiteral("stop"); }
    void initialize() override { calls << QStringLiteral("open"); }
    void manageMyLibrary() override { calls << QStringLiteral("manage"); }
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
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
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
        // Without the sharing library there is no presenter module to load, also after the
        // start's retranslation.
        QCOMPARE(ui.actionLoadPresenterModule->text(), QStringLiteral("Presenter &Module Unavailable"));
        QVERIFY(!ui.actionLoadPresenterModule->isEnabled());
        // No module can be installed here: the entry never shows in the Tools menu.
        QVERIFY(!ui.actionLoadPresenterModule->isVisible());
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
        QSignalSpy sceneTexts(m_parts->scene().translator(), &KR::KrTranslator::retranslate);
        QCoreApplication::installTranslator(&translator);
        w.RetranslateAll();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(sceneTexts.count(), 1); // the scene's bindings read their texts again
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
        // The pop-up menus are made on opening, in the language of the moment.
        QStringList menuTexts;
        w.popupMenus().setExec([&menuTexts](QMenu &menu, const QPoint &) {
            menuTexts << menu.title();
            for (QAction *a : menu.actions())
                menuTexts << a->text();
            return nullptr;
        });
        QCoreApplication::installTranslator(&translator);
        FakeRecorder recorder;
        w.setRecorder(&recorder);
        w.SlotMuteMenu(nullptr, {});
        w.SlotDisconnectMenu(nullptr, {});
        w.SlotPresentationMenu(nullptr, {});
        w.SlotRecordMenu(nullptr, {});
        QCoreApplication::removeTranslator(&translator);
        w.setRecorder(nullptr);
        QCOMPARE(menuTexts.size(), 4 + 3 + 2 + 1 + 3);
        for (const QString &text : menuTexts)
            QVERIFY2(bracketed(text), qPrintable(text));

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

    // In a data call the presentation-settings button is the presenter's, and a viewer's
    // view-presentation button tells whether the presentation window is up.
    void buttonsFollowTheCall_data()
    {
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("settingsEnabled");
        QTest::addColumn<QString>("viewText");
        QTest::newRow("no data call") << false << false << true << true << false << true << "View P&resentation";
        QTest::newRow("presenter") << true << true << true << true << false << true << "View P&resentation";
        QTest::newRow("viewer, window up") << true << false << true << true << false << false << "Hide P&resentation";
        QTest::newRow("viewer, minimised") << true << false << true << true << true << false << "View P&resentation";
        QTest::newRow("nobody presents") << true << false << false << true << false << false << "View P&resentation";
    }
    void buttonsFollowTheCall()
    {
        QFETCH(bool, data);
        QFETCH(bool, presenter);
        QFETCH(bool, granted);
        QFETCH(bool, visible);
        QFETCH(bool, minimized);
        QFETCH(bool, settingsEnabled);
        QFETCH(QString, viewText);
        start();
        Tq4ActionButtons &buttons = window().actionButtons();
        buttons.button(Tq4ActionButtons::ViewPresentation)->setText(window().texts().textViewPresentation);
        buttons.applyCallState({data, presenter, granted, visible, minimized});
        QCOMPARE(buttons.button(Tq4ActionButtons::PresentationSettings)->isEnabled(), settingsEnabled);
        QCOMPARE(buttons.button(Tq4ActionButtons::ViewPresentation)->text(), viewText);
    }

    // The menu bar lies over the window's top margin, as wide as the window, 22 pixels high; the
    // scene starts below the margin and, the status bar being detached with the form's other
    // widgets, reaches the bottom.
    void menuBarOverTheTopMargin()
    {
        start();
        tq4 &w = window();
        QMenuBar *bar = w.form().menuBar;
        QCOMPARE(bar->parentWidget(), &w);
        QVERIFY(!w.layout()->menuBar());
        QCOMPARE(bar->geometry(), QRect(0, 0, w.width(), 22));
        QTRY_VERIFY(w.isVisible());
        w.resize(w.width() + 40, w.height());
        QTRY_COMPARE(bar->geometry(), QRect(0, 0, w.width(), 22));
        QVERIFY(!w.form().statusBar->parent() && w.form().statusBar->isHidden());
        if (QWidget *content = w.centralWidget()) {
            QTRY_COMPARE(content->geometry().top(), 20);
            QTRY_COMPARE(content->geometry().bottom(), w.height() - 1);
        }
        QCOMPARE(bar->actions(), w.menuBarActions());
    }

    // Showing a panel needs its right; hiding a shown one does not.
    void panelTogglesFollowTheirRights()
    {
        start();
        tq4 &w = window();
        QDockWidget *dock = w.form().dockParticipants;
        QCOMPARE(w.participantListDock(), w.form().dockParticipants);
        QCOMPARE(w.handRaiseDock(), w.form().dockHandRaise);
        QCOMPARE(w.chatDock(), w.form().dockChat);
        // Taken out of the form for the scene, a dock shows only where it has a place.
        QWidget place;
        dock->setParent(&place);
        place.show();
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
        dock->setParent(nullptr); // the window deletes its docks
        w.SlotActionPList();
        w.SlotActionPList();
        QVERIFY(dock->isHidden()); // and without a place it opens no window of its own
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
        // Only a change of the tray state is announced: the first show was never in the tray.
        QCOMPARE(tray.count(), minimized ? 1 : 0);
        if (minimized)
            QCOMPARE(tray.last().at(0).toBool(), true);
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
        // Without a valid PIN the stored mode itself is switched off.
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("pref_autoRemote")).toBool(), armed);
        for (const char *key : {"pref_autoRemote", "pref_autoRemotePin", "pref_autoRemoteAC"})
            Kr::removeSetting(QLatin1String(key));
    }

    // Each pop-up menu lists its entries for the state it opens in; an entry without a receiver
    // yet is disabled, and choosing an enabled one calls its receiver once.
    void popupMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("may");
        QTest::addColumn<bool>("host");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries"); // text, "+" enabled or "-" disabled
        QTest::addColumn<int>("choose");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("disconnect") << "disconnect" << false << false << "Disconnect Menu"
                                    << QStringList{"Disconnect &Everyone+", "&Disconnect Myself+"} << -1 << QStringList{};
        QTest::newRow("mute, receivers to come") << "mute" << false << false << "Mute Menu"
            << QStringList{"Mute My &Mic-", "Mute E&veryone-", "&Unmute Everyone-"} << 0 << QStringList{};
        QTest::newRow("presentation, not sharing") << "presentation" << false << false << "Presentation Menu"
                                                   << QStringList{"Resume &Presentation+"} << -1 << QStringList{};
        QTest::newRow("record, may record, host") << "record" << true << true << "Recording Menu"
            << QStringList{"Start Recording+", "Stop Recording-", "Open Recording Dialog...+",
                           "Manage My Recordings Online...+"} << 0 << QStringList{"start"};
        QTest::newRow("record, disabled entry chosen") << "record" << true << false << "Recording Menu"
            << QStringList{"Start Recording+", "Stop Recording-", "Open Recording Dialog...+"} << 1 << QStringList{};
        QTest::newRow("record, may not record") << "record" << false << true << "Recording Menu"
            << QStringList{"Open Recording Dialog...+", "Manage My Recordings Online...+"} << 1
            << QStringList{"manage"};
        QTest::newRow("record, no recorder") << "no recorder" << false << false << "Recording Menu"
            << QStringList{"Open Recording Dialog...-"} << 0 << QStringList{};
    }
    void popupMenus()
    {
        QFETCH(QString, menu);
        QFETCH(bool, may);
        QFETCH(bool, host);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        QFETCH(int, choose);
        QFETCH(QStringList, calls);
        start();
        tq4 &w = window();
        QPushButton button;
        QString shownTitle;
        QStringList shown;
        QWidget *proxyWhileOpen = nullptr;
        w.popupMenus().setExec([&](QMenu &m, const QPoint &) -> QAction * {
            shownTitle = m.title();
            proxyWhileOpen = button.focusProxy();
            for (QAction *a : m.actions())
                shown << a->text() + (a->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
            return choose >= 0 ? m.actions().value(choose) : nullptr;
        });
        FakeRecorder recorder;
        recorder.may = may;
        if (menu == QLatin1String("record") || menu == QLatin1String("no recorder"))
            w.popupMenus().record(&button, {}, menu == QLatin1String("record") ? &recorder : nullptr, host);
        else if (menu == QLatin1String("mute"))
            w.popupMenus().mute(&button, {}, false, {});
        else if (menu == QLatin1String("presentation"))
            w.SlotPresentationMenu(&button, {});
        else
            w.SlotDisconnectMenu(&button, {});
        QCOMPARE(shownTitle, title);
        QCOMPARE(shown, entries);
        QVERIFY(proxyWhileOpen); // the menu took the button's focus while it ran
        QVERIFY(!button.focusProxy());
        QCOMPARE(recorder.calls, calls);
    }

    // The idle limit is read in seconds with its default written back; the timer looks every 2 s.
    void userIdleLimit_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("limit");
        QTest::newRow("absent") << QVariant() << 900;
        QTest::newRow("stored") << QVariant(60) << 60;
    }
    void userIdleLimit()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, limit);
        if (stored.isValid())
            Kr::setSetting(QStringLiteral("pref_userIdleTime"), stored);
        else
            Kr::removeSetting(QStringLiteral("pref_userIdleTime"));
        start();
        QCOMPARE(window().idleLimit(), limit);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_userIdleTime"), -1), limit);
        QVERIFY(window().userIdleTimer().isActive());
        Kr::removeSetting(QStringLiteral("pref_userIdleTime"));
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
