#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <functional>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "preferences/updater/krupdater.h"
#include "preferences/updater/krupdaterhost.h"
#include "preferences/updater/updater.h"

namespace {

// A widget of the dialog's form, by its object name.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    // The lookup matches both type and object name and gives null otherwise. Callers use the
    // result unchecked, so the names here must stay in step with the form.
    return dialog->findChild<T *>(QLatin1String(name));
}

// Answers OK at once instead of opening a modal box, so no test waits for a user, and keeps the
// texts in order of appearance.
class AnswerDialogs : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    // Boxes shown without waiting are not recorded, so texts holds just those that went through
    // exec().
    void show(QMessageBox *) override {}
};

class Host : public KrUpdaterHost
{
public:
    bool mayClose = true;
    int asked = 0;
    bool promptDisconnectAndClose() override
    {
        ++asked;
        return mayClose;
    }
};

} // namespace

// The update dialog on its own: how it shows progress, judges a finished download and moves
// between its states.
class TestUpdateDialog : public QObject
{
    Q_OBJECT

    AnswerDialogs m_dialogs;
    Host m_host;
    updater *m_dialog = nullptr;

    // A fresh dialog with the updater's flags as given; the updater's own connections are cut
    // so only the dialog's behaviour is seen.
    void reset(bool required, bool cancelled)
    {
        KrUpdater *u = KrUpdater::instance();
        // The tests rely on "999" making the update required and on a null string leaving it
        // optional.
        u->setVersionRequirements(required ? QStringLiteral("999") : QString(), QString());
        // The flag lives in the singleton and outlasts a test, so both branches set it explicitly.
        if (cancelled)
            u->SlotUpdateCancelled();
        else
            u->showNewUpdate(); // clears the cancelled flag
        delete m_dialog;
        m_dialog = new updater();
        // Cleared last, so that nothing the calls above may have recorded counts towards the
        // coming test.
        m_dialogs.texts.clear();
        m_host.asked = 0;
        m_host.mayClose = true;
    }

private slots:
    void initTestCase()
    {
        Kr::setDialogSeam(&m_dialogs);
        KrUpdater::setHost(&m_host);
    }

    void cleanupTestCase()
    {
        delete m_dialog;
        KrUpdater::deleteInstance();
        KrUpdater::setHost(nullptr);
        Kr::setDialogSeam(nullptr);
    }

    void showsPercentOfTheAnnouncedSize_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << qint64(1) << qint64(3) << 33;
        // A total of zero must give 0 percent, not a division by zero.
        QTest::newRow("nothing announced") << qint64(5) << qint64(0) << 0;
        QTest::newRow("all") << qint64(3) << qint64(3) << 100;
        // 12884901888 of 17179869184 bytes is 75 percent. The low 32 bits of both numbers are
        // zero, so narrowing them to 32 bits would lose the ratio.
        QTest::newRow("beyond 32 bits") << qint64(3) * (qint64(1) << 32) << qint64(4) * (qint64(1) << 32) << 75;
    }

    void showsPercentOfTheAnnouncedSize()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        reset(false, false);
        m_dialog->SlotProgress(received, total);
        QCOMPARE(child<QProgressBar>(m_dialog, "barDownloadProgress")->value(), percent);
        // Just "%1" is replaced and the second percent sign stays, so 33 gives "33% Downloaded".
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("%1% Downloaded").arg(percent));
    }

    // The finished download is judged by the last progress: equal offers the install, more is a
    // size error, fewer is an incomplete download unless the update was cancelled.
    void judgesTheFinishedDownload_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("error"); // empty: none
        QTest::addColumn<bool>("ready");

        QTest::newRow("complete") << qint64(10) << qint64(10) << false << QString() << true;
        // Zero equals zero, so this counts as complete although the progress bar would show 0
        // percent.
        QTest::newRow("nothing announced, nothing came") << qint64(0) << qint64(0) << false << QString() << true;
        QTest::newRow("more than announced") << qint64(11) << qint64(10) << false
                                             << "E3010708: Download size error.  Expected 10 bytes, but received 11 "
                                                "bytes.  Please try again"
                                             << false;
        QTest::newRow("fewer than announced") << qint64(9) << qint64(10) << false
                                              << "E3010707: Incomplete download.  Please try again" << false;
        QTest::newRow("fewer, but cancelled") << qint64(9) << qint64(10) << true << QString() << false;
    }

    void judgesTheFinishedDownload()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(bool, cancelled);
        QFETCH(QString, error);
        QFETCH(bool, ready);
        reset(false, cancelled);
        m_dialog->SlotNewUpdate(false);
        // The spy is tied to one dialog object, so it has to be made after reset() has replaced
        // the dialog.
        QSignalSpy cancels(m_dialog, &updater::SignalUpdateCancelled);
        m_dialog->SlotProgress(received, total);
        // This slot carries no sizes, so the progress call must come before it.
        m_dialog->SlotReadyToInstall();

        QCOMPARE(m_dialogs.texts, error.isEmpty() ? QStringList() : QStringList{ error });
        QCOMPARE(child<QPushButton>(m_dialog, "btnDownloadStart")->text(),
                 ready ? QStringLiteral("&Start Install") : QStringLiteral("&Start Download"));
        QVERIFY(child<QPushButton>(m_dialog, "btnDownloadStart")->isEnabled());
        if (ready)
            QVERIFY(!child<QPushButton>(m_dialog, "btnDownloadCancel")->isEnabled());
        QCOMPARE(m_dialog->isVisible(), error.isEmpty());
        // An error also cancels the update. In the cancelled row the cancelling took place inside
        // reset(), before the spy existed, so none is seen here.
        QCOMPARE(cancels.isEmpty(), error.isEmpty());
    }

    // A required update starts downloading at once; an optional one waits for the user.
    void offersOrStartsTheDownload_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("label");
        const QString optional = QStringLiteral("A new version of the client software is available for download.");
        const QString needed = QStringLiteral("A required update must be installed before you can continue.");
        QTest::newRow("offered") << false << false << false << optional;
        QTest::newRow("auto start") << false << true << true << optional;
        QTest::newRow("required") << true << false << true << needed;
    }

    void offersOrStartsTheDownload()
    {
        QFETCH(bool, required);
        QFETCH(bool, autoStart);
        QFETCH(bool, started);
        QFETCH(QString, label);
        reset(required, false);
        QSignalSpy starts(m_dialog, &updater::SignalUpdateStarted);
        m_dialog->SlotNewUpdate(autoStart);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(child<QLabel>(m_dialog, "lblNewClient")->text(), label);
        QCOMPARE(starts.count(), started ? 1 : 0);
        // The two buttons swap: once a download runs, Start is disabled and Cancel enabled.
        QCOMPARE(child<QPushButton>(m_dialog, "btnDownloadStart")->isEnabled(), !started);
        QCOMPARE(child<QPushButton>(m_dialog, "btnDownloadCancel")->isEnabled(), started);
    }

    // In the ready state the start button starts the installer, once the main window agrees.
    void installStartsOnlyWhenTheClientMayClose()
    {
        for (bool mayClose : { false, true }) {
            reset(false, false);
            // Must follow reset(), which sets the answer back to true.
            m_host.mayClose = mayClose;
            QSignalSpy installs(m_dialog, &updater::SignalInstallStarted);
            m_dialog->SlotNewUpdate(false);
            // Equal sizes bring the dialog to the ready state; without them the button would still
            // offer the download.
            m_dialog->SlotProgress(4, 4);
            m_dialog->SlotReadyToInstall();
            QTest::mouseClick(child<QPushButton>(m_dialog, "btnDownloadStart"), Qt::LeftButton);
            QCOMPARE(m_host.asked, 1);
            QCOMPARE(installs.count(), mayClose ? 1 : 0);
            // After a refusal the button stays enabled, so the user can try again.
            QCOMPARE(child<QPushButton>(m_dialog, "btnDownloadStart")->isEnabled(), !mayClose);
            QVERIFY(!child<QPushButton>(m_dialog, "btnDownloadCancel")->isEnabled());
        }
    }

    // Cancelling, an error and closing the window all end in a cancelled update and a hidden window.
    void everyWayOutCancels()
    {
        // The dialog is passed as an argument because reset() makes a new one for each pass.
        const QList<std::function<void(updater *)>> ways{
            [](updater *d) { QTest::mouseClick(child<QPushButton>(d, "btnDownloadCancel"), Qt::LeftButton); },
            [](updater *d) { d->SlotError(QStringLiteral("E0000000: boom")); },
            [](updater *d) { d->close(); },
        };
        for (int i = 0; i < ways.size(); ++i) {
            reset(false, false);
            // Starting the download enables the Cancel button, which the first way needs in order
            // to be clicked.
            m_dialog->SlotNewUpdate(true);
            QSignalSpy cancels(m_dialog, &updater::SignalUpdateCancelled);
            ways.at(i)(m_dialog);
            // At least one signal is required, not exactly one.
            QVERIFY(!cancels.isEmpty());
            QVERIFY(!m_dialog->isVisible());
            QVERIFY(child<QPushButton>(m_dialog, "btnDownloadStart")->isEnabled());
            // Index 1 is the SlotError entry, the one way that shows a message, so reordering the
            // list means changing this number.
            QCOMPARE(m_dialogs.texts, i == 1 ? QStringList{ QStringLiteral("E0000000: boom") } : QStringList());
        }
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
