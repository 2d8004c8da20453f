// "What Am I Sending": snapshots are asked for only while presenting, fill a quarter of the
// desktop, are asked for again 3 s later while "Auto View Snapshots" is ticked, and the window
// goes with every refresh of the call controls.

#include "mainwindow/dialogs/localsendingview.h"
#include "../silentseam.h"

#include "app/core/kr.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

namespace {

struct Fixture
{
    bool holds = true;
    bool presenting = true;
    int requests = 0;
    QList<QWidget *> hidden;
    LocalSendingView view{LocalSendingView::Hooks{[this] { return holds; }, [this] { return presenting; },
                                                  [this] { return ++requests > 0; },
                                                  [this](QWidget *w) { hidden << w; }, [] { return nullptr; },
                                                  [] { return QSize(1600, 1200); }}};
};

} // namespace

class TestLocalSendingView : public QObject
{
    Q_OBJECT
    SilentSeam m_seam;

private slots:
    void initTestCase() { Kr::setDialogSeam(&m_seam); }
    void cleanupTestCase() { Kr::setDialogSeam(nullptr); }
    void init() { m_seam.asked.clear(); }

    // Asking without presenting tells the user and asks the library for nothing.
    void asksOnlyWhilePresenting_data()
    {
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("presenting");
        QTest::addColumn<int>("requests");
        QTest::newRow("presenting") << true << true << 1;
        QTest::newRow("right, library idle") << true << false << 0;
        QTest::newRow("library, no right") << false << true << 0;
    }
    void asksOnlyWhilePresenting()
    {
        QFETCH(bool, holds);
        QFETCH(bool, presenting);
        QFETCH(int, requests);
        Fixture f;
        f.holds = holds;
        f.presenting = presenting;
        f.view.SlotAutoViewLocalBitmap();
        QCOMPARE(f.requests, requests);
        QCOMPARE(m_seam.asked.size(), requests ? 0 : 1);
        if (!requests)
            QVERIFY(m_seam.asked.first().startsWith(QStringLiteral("E3010105: You are not presenting")));
    }

    // A snapshot makes the window once, kept out of the share, with the picture in a quarter of
    // the desktop; the next one is asked for after 3 s while ticked and presenting.
    void snapshotShowsAndRepeats()
    {
        Fixture f;
        QImage wide(1920, 1080, QImage::Format_RGB32);
        wide.fill(Qt::red);
        f.view.SlotLocalBitmap(wide);
        QDialog *dialog = f.view.dialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(f.hidden, QList<QWidget *>{dialog});
        QCOMPARE(f.view.picture()->size(), QSize(400, 225));
        QVERIFY(f.view.timer()->isActive());
        QCOMPARE(f.view.timer()->interval(), 3000);
        f.view.SlotTimerUpdateBitmap();
        QCOMPARE(f.requests, 1);

        f.view.SlotLocalBitmap(wide);
        QCOMPARE(f.view.dialog(), dialog); // the same window
        QCOMPARE(f.hidden.size(), 1);

        // Unticked, or no longer holding the right: no further snapshot.
        f.view.autoView()->setChecked(false);
        f.view.SlotLocalBitmap(wide);
        QVERIFY(!f.view.timer()->isActive());
        f.view.SlotTimerUpdateBitmap();
        f.view.autoView()->setChecked(true);
        f.holds = false;
        f.view.SlotLocalBitmap(wide);
        QVERIFY(!f.view.timer()->isActive());
        QCOMPARE(f.requests, 1);
    }

    // Close and the call controls' refresh take the window down; the next snapshot makes it anew.
    void closeAndRefreshTearDown()
    {
        Fixture f;
        f.view.SlotLocalBitmap(QImage(8, 8, QImage::Format_RGB32));
        QPointer<QDialog> first = f.view.dialog();
        f.view.SlotHideLocalBitmap();
        QVERIFY(first.isNull());
        QVERIFY(!f.view.timer());
        f.view.SlotLocalBitmap(QImage(8, 8, QImage::Format_RGB32));
        QVERIFY(f.view.dialog());
        QCOMPARE(f.view.SlotCreateLocalBitmapDialog(), 1);
        f.view.SlotDestroyLocalBitmapDialog();
        QVERIFY(!f.view.dialog());
    }
};

QTEST_MAIN(TestLocalSendingView)
#include "tst_localsendingview.moc"
