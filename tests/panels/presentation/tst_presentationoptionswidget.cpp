#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>

#include <QtWidgets/QPushButton>

#include "panels/presentation/presentationoptionswidget.h"

// The presenter's options tab: pin, roll-up and its guard, the quiet pin from outside.
class TestPresentationOptionsWidget : public QObject
{
    Q_OBJECT

    static void enter(QWidget &w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(&w, &e);
    }
    static void leave(QWidget &w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&w, &e);
    }
    static void waitRolledUp(QWidget &w) { QTRY_COMPARE_WITH_TIMEOUT(w.height(), 3, 3000); }

private slots:
    void startsPinnedAndOpen()
    {
        PresentationOptionsWidget tab;
        QCOMPARE(tab.fullHeight(), 49);
        QVERIFY(tab.isPinned());
        QCOMPARE(tab.pinButton()->geometry(), QRect(30, 24, 22, 22));
        // 179 wide at least, more when the font or the language needs it; the tab 30 beyond.
        const QRect options = tab.optionsButton()->geometry();
        QCOMPARE(options.topLeft(), QPoint(53, 24));
        QCOMPARE(options.height(), 22);
        QVERIFY(options.width() >= 179);
        QVERIFY(options.width() > tab.optionsButton()->fontMetrics().horizontalAdvance(tab.optionsButton()->text()) + 16);
        QCOMPARE(tab.size(), QSize(options.right() + 1 + 30, 49));
        // A longer text widens both.
        tab.setText(QStringLiteral("Einstellungen der Bildschirmfreigabe und mehr"));
        QVERIFY(tab.optionsButton()->width() > options.width());
        QCOMPARE(tab.width(), tab.optionsButton()->geometry().right() + 1 + 30);
        QVERIFY(tab.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(tab.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Offscreen there is no compositor: the tab is opaque.
        QVERIFY(!tab.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(tab.timeText().startsWith(QStringLiteral("Current Time: ")));
    }

    // The time reads in the interface's language, as that language's clock writes it. Used to be:
    // "Current Time: 11:01:AM" in every language.
    void theTimeIsWrittenAsTheLanguageWritesIt_data()
    {
        QTest::addColumn<QString>("language"); // empty: the program's own English
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << QString() << "en_US" << "Current Time: ";
        QTest::newRow("German") << "de" << "de_DE" << "Aktuelle Uhrzeit: ";
        QTest::newRow("Chinese") << "cn" << "zh_CN" << QStringLiteral("当前时间：");
    }
    void theTimeIsWrittenAsTheLanguageWritesIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, label);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/lang_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QLocale::setDefault(before);
        });
        const QTime from = QTime::currentTime();
        PresentationOptionsWidget tab;
        const QTime to = QTime::currentTime();
        const QLocale form(locale);
        const QStringList expected = {label + form.toString(from, QLocale::ShortFormat),
                                      label + form.toString(to, QLocale::ShortFormat)};
        QVERIFY2(expected.contains(tab.timeText()), qPrintable(tab.timeText()));
    }

    // Unpinning rolls up at once, even right after a pin change; the mouse over the tab during
    // the guard does not unroll it, afterwards it does, and leaving rolls it up again.
    void unpinRollsUpAndGuardRests()
    {
        PresentationOptionsWidget tab;
        tab.setPinGuardMs(3000); // long enough to look at the tab while it rests, on a slow machine too
        tab.show();
        QSignalSpy pinned(&tab, &PresentationOptionsWidget::SignalPinned);
        tab.pinButton()->click(); // unpin
        tab.pinButton()->click(); // pin again, within the guard
        tab.pinButton()->click(); // and unpin: rolls up regardless
        QCOMPARE(pinned.count(), 3);
        QCOMPARE(pinned.last().at(0).toBool(), false);
        QVERIFY(tab.isPinGuardSet());
        waitRolledUp(tab);
        enter(tab);
        QCOMPARE(tab.height(), 3); // guard still set
        QVERIFY(tab.isPinGuardSet());
        QTRY_VERIFY_WITH_TIMEOUT(!tab.isPinGuardSet(), 5000);
        enter(tab);
        QCOMPARE(tab.height(), 49);
        leave(tab);
        QElapsedTimer took;
        took.start();
        waitRolledUp(tab);
        QVERIFY(took.elapsed() < 1000);
    }

    // A pinned tab stays open when the mouse leaves.
    void pinnedStaysOpen()
    {
        PresentationOptionsWidget tab;
        tab.show();
        leave(tab);
        QTest::qWait(PresentationOptionsWidget::SlideMs * 2);
        QCOMPARE(tab.height(), 49);
    }

    // setPinned mirrors another tab's pin without a signal; the button's pin signals.
    void quietPinFromOutside()
    {
        PresentationOptionsWidget tab;
        tab.show();
        QSignalSpy pinned(&tab, &PresentationOptionsWidget::SignalPinned);
        tab.setPinned(false);
        QVERIFY(!tab.isPinned());
        waitRolledUp(tab);
        tab.setPinned(true);
        QCOMPARE(tab.height(), 49);
        QCOMPARE(pinned.count(), 0);
        tab.setPinned(false);
        waitRolledUp(tab);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.isPinGuardSet(), 1000);
        tab.pinButton()->click();
        QCOMPARE(pinned.count(), 1);
        QCOMPARE(pinned.at(0).at(0).toBool(), true);
        QCOMPARE(tab.height(), 49);
    }

    // A press on the tab over the settings button opens the settings; over the pin, toggles it.
    void pressOnTheTab()
    {
        PresentationOptionsWidget tab;
        tab.show();
        QSignalSpy settings(&tab, &PresentationOptionsWidget::SignalShowSharingOptions);
        QSignalSpy pinned(&tab, &PresentationOptionsWidget::SignalPinned);
        QTest::mouseClick(&tab, Qt::LeftButton, {}, QPoint(5, 5)); // the painted tab only
        QCOMPARE(settings.count() + pinned.count(), 0);
        QTest::mouseClick(tab.optionsButton(), Qt::LeftButton);
        QCOMPARE(settings.count(), 1);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tab, &press);
        QCOMPARE(pinned.count(), 1);
        QVERIFY(!tab.isPinned());
    }
};

QTEST_MAIN(TestPresentationOptionsWidget)
#include "tst_presentationoptionswidget.moc"
