#include <QtTest/QtTest>

#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>

#include "../sharingclient/fakecorvaview.h"
#include "app/core/kr.h"
#include "mainwindow/hosts/sharingclientwindowhost.h"
#include "panels/presentation/presentationoptionswidget.h"
#include "sharingclient/corvapresenter.h"

// The presenter's options tabs as the sharing client makes them through the hub's host: one per
// screen at its top centre, kept out of the shared image, asking for the share dialog, gone when
// the presentation ends.
class TestSharingOptionsTabs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void tabsFollowThePresentation()
    {
        FakeCorvaView fake;
        fake.answers.insert(QStringLiteral("IsPresenting"), true);
        fake.answers.insert(QStringLiteral("CanPresent"), true);
        QWidget viewer;
        CorvaPresenter presenter;
        CorvaViewClient::Seams seams;
        seams.presenter = &presenter;
        seams.library = fakeLibrary(&fake, &viewer);
        CorvaViewClient client(nullptr, seams);
        SharingClientWindowHost host;
        host.setClient(&client);
        client.setHost(&host);
        QCoreApplication::processEvents();

        fake.clearCalls();
        client.presentation()->onMyStatusPresenter(true, true, false);
        const QList<PresentationOptionsWidget *> tabs = [] {
            QList<PresentationOptionsWidget *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *tab = qobject_cast<PresentationOptionsWidget *>(w))
                    found << tab;
            return found;
        }();
        QCOMPARE(tabs.size(), QGuiApplication::screens().size());
        QCOMPARE(fake.callsOf({QStringLiteral("HideWindow")}).size(), tabs.size());
        PresentationOptionsWidget *tab = tabs.first();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(tab->pos(), QPoint(screen.left() + (screen.width() - tab->width()) / 2, screen.top()));
        QVERIFY(tab->isVisible());

        // The pin is the user's: the tab that was pressed keeps its own state.
        tab->pinButton()->click();
        QVERIFY(!tab->isPinned());

        fake.clearCalls();
        tab->optionsButton()->click();
        QTRY_COMPARE(fake.callsOf({QStringLiteral("ShowShareDialog")}).size(), 1);

        const QPointer<PresentationOptionsWidget> gone(tab);
        client.presentation()->onMyStatusPresenter(false, false, false);
        QVERIFY(gone.isNull());
        client.setHost(nullptr);
    }
};

QTEST_MAIN(TestSharingOptionsTabs)
#include "tst_sharingoptionstabs.moc"
