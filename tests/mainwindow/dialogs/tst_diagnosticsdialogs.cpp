// The About and support dialogs against a recording service: crash reports (which files count,
// the answer kept for the session, a failed upload keeping its report, an empty folder), the
// capture's file name and filter, a real capture on loopback during a TLS exchange with the
// web-service simulator, and the support request that follows its uploads exactly once.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/diagnostics/packetcapture.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/dialogs/isupportservice.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "meeting/meetingsession.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"
#include "widgets/krprogressbar.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>
#include <QtCore/QTranslator>
#include <QtCore/QUrlQuery>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Stands in for the service in these tests. Uploads and client events go to one list and support
// requests to another, so each can be counted alone. No upload ends by itself: a test emits
// SignalFileComplete on the dialog's progress bar to end it, with success or failure as it likes.
struct RecordingService : ISupportService
{
    QStringList calls;
    QStringList requests;
    // The map is ordered by key, so in the dialog's list index 0 is type 0, which needs an e-mail
    // address, and index 1 is type 7, which does not.
    QMap<int, QString> types{{0, QStringLiteral("Please respond to me by email.")}, {7, QStringLiteral("Feedback")}};
    QStringList addresses;
    // An address to capture on; a test sets it to null to make the start fail.
    QHostAddress local = QHostAddress::LocalHost;
    long uploadResult = 0;
    // The object the dialog gave to uploadLogs, kept just to compare it with the dialog's own log
    // bar; it is not owned here.
    QObject *logProgress = nullptr;

    long uploadForSupport(const QString &name, const QString &folder, const QString &description, const QString &,
                          IProgressUpdate *) override
    {
        calls << QStringLiteral("upload %1|%2|%3").arg(name, folder, description);
        return uploadResult;
    }
    long uploadPictureForSupport(const QString &name, const QString &folder, const QString &description,
                                 const QPixmap &picture, IProgressUpdate *) override
    {
        // The last field is 1 for a null picture, so a real screenshot ends in 0.
        calls << QStringLiteral("picture %1|%2|%3|%4").arg(name, folder, description).arg(picture.isNull());
        return 0;
    }
    void uploadLogs(const QString &folder, const QString &file, const QString &description, QObject *progress) override
    {
        calls << QStringLiteral("logs %1|%2|%3").arg(folder, file, description);
        logProgress = progress;
    }
    void supportRequest(int type, const QString &email, const QString &subject, const QString &details, bool logs,
                        bool screenshot, const QString &logName, const QString &screenName) override
    {
        // Eight fields: type, address, subject, details, the two upload flags, log file and
        // screenshot file. A request of type 7 with address "bad" and nothing else reads
        // "7|bad|||0|0||".
        requests << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                        .arg(type)
                        .arg(email, subject, details)
                        .arg(logs)
                        .arg(screenshot)
                        .arg(logName, screenName);
    }
    QMap<int, QString> supportRequestTypes() override { return types; }
    QString webServerBaseUrl() override { return QStringLiteral("https://web.test"); }
    QStringList serverAddresses() override { return addresses; }
    QHostAddress lastLocalAddress() override { return local; }
    void reportClientEvent(const QVariantMap &details) override
    {
        // Events share the list with the uploads, so one crash upload adds two lines: the upload
        // and then "event upload_initiated".
        calls << QStringLiteral("event ") + details.value(QStringLiteral("message")).toString();
    }
    void refreshLogInfoLater() override {}
};

// Answers every question box with one button and counts the boxes.
struct AnsweringSeam : KrDialogSeam
{
    int answer = QMessageBox::Save;
    QStringList texts;
    // Returns the chosen button without opening the box, so no test stops in a modal loop.
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return answer;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
};

// Whether the process can capture now: it looks at the effective set, not the permitted one, and a
// failed system call counts as no.
bool privileged()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the kernel's interface fills two of these structs, 32 capabilities in each;
    // CAP_NET_RAW is in the first.
    __user_cap_data_struct data[2] = {};
    return syscall(SYS_capget, &header, data) == 0 && (data[0].effective & (1u << CAP_NET_RAW));
}

// Switches the two capture capabilities off and on again for this process. Only the effective set
// changes; the permitted set stays as read, and that is what makes switching back on possible.
// False means that the kernel refused.
bool setCaptureCapabilities(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 bits = (1u << CAP_NET_RAW) | (1u << CAP_NET_ADMIN);
    // On adds just those bits that are permitted, because the kernel rejects an effective bit
    // outside the permitted set. Off clears both bits and leaves the others as they were.
    data[0].effective = on ? (data[0].effective | (bits & data[0].permitted)) : (data[0].effective & ~bits);
    return syscall(SYS_capset, &header, data) == 0;
}

void touch(const QString &path)
{
    QFile f(path);
    // A failure here marks the test as failed but returns from this helper alone; the calling test
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("report");
}

QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    // QDir sorts without regard to case, while the lists in the tests are sorted by QStringList,
    // which puts upper case first: TQ5_a.dmp, crash.zip, tq5_b.ZIP. Sorting again makes both
    // comparable.
    names.sort();
    return names;
}

// The addresses the desktop was asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    // Has to be a slot, as QDesktopServices calls its handler by the method's name.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};
} // namespace

// The tests play both the user and the service: they call the dialogs' slots or click, then emit
// the end of an upload on the progress bar. Results are read from the service's lists, the texts
// of the message boxes and the files left in a temporary folder.
class TestDiagnosticsDialogs : public QObject
{
    Q_OBJECT

    AnsweringSeam seam;

private slots:
    void initTestCase()
    {
        QVERIFY(Kr::initSettings() >= 0);
        // Kr keeps a pointer to this member, so the seam is set once here, refilled by init and
        // taken out in cleanupTestCase.
        Kr::setDialogSeam(&seam);
    }
    void cleanupTestCase() { Kr::setDialogSeam(nullptr); }
    void init()
    {
        seam = AnsweringSeam();
        // Removes the skin that hvkHidesTheAccountGroup sets and leaves behind; otherwise it would
        // reach the dialogs of later tests.
        Kr::removeSetting(QStringLiteral("pref_acctSkin"));
    }

    // Which files count, one upload at a time, deletion only after success, a failed upload kept.
    void crashReportsUploadOnlyAfterSaveAndDeleteOnlyAfterSuccess()
    {
        QTemporaryDir dir;
        // Two of the four count: prefix and extension match in either case, so tq5_b.ZIP is in.
        // crash.zip lacks the prefix and TQ5_a.dmp the extension.
        for (const char *name : {"TQ5_a.zip", "tq5_b.ZIP", "crash.zip", "TQ5_a.dmp"})
            touch(dir.filePath(QLatin1String(name)));
        RecordingService service;
        DialogAbout about(service);
        about.setDataFolder(dir.path());
        QSignalSpy complete(&about, &DialogAbout::SignalCrashSendComplete);
        seam.answer = QMessageBox::Save;
        about.startCrashSend();
        // Two lines are one upload and its event. The second file has to wait until the first
        // upload has ended.
        QTRY_COMPARE(service.calls.size(), 2);
        QCOMPARE(seam.texts.size(), 1);
        // The test does not rely on which file comes first; it reads the name from the recorded
        // call.
        const QString first = service.calls.first();
        QVERIFY2(first.endsWith(QStringLiteral("|Crash Report|Zip containing crash details")), qPrintable(first));
        QCOMPARE(service.calls.at(1), QStringLiteral("event upload_initiated"));
        // From "upload TQ5_a.zip|Crash Report|..." the part after the first space is taken, and of
        // that the part before the first bar: TQ5_a.zip.
        const QString firstName = first.section(QLatin1Char(' '), 1).section(QLatin1Char('|'), 0, 0);
        // The first upload succeeds: its report goes, the other one is offered next.
        emit about.progress()->SignalFileComplete(true, QStringLiteral("remote1"), dir.filePath(firstName), true);
        // Two more lines for the second file, with no new question to the user.
        QTRY_COMPARE(service.calls.size(), 4);
        const QString secondName = service.calls.at(2).section(QLatin1Char(' '), 1).section(QLatin1Char('|'), 0, 0);
        QVERIFY(secondName != firstName);
        // The second fails: it stays on disk, and the round ends without offering it again.
        emit about.progress()->SignalFileComplete(false, QString(), dir.filePath(secondName), true);
        QTRY_COMPARE(complete.size(), 1);
        // The signal names just the report that was sent, not the one that failed.
        QCOMPARE(complete.first().first().toStringList(), QStringList{dir.filePath(firstName)});
        QStringList kept{QStringLiteral("TQ5_a.dmp"), QStringLiteral("crash.zip"), secondName};
        kept.sort();
        QCOMPARE(filesIn(dir.path()), kept);
        QCOMPARE(seam.texts.size(), 1);
        // A later round offers the kept report again, without asking.
        about.startCrashSend();
        // Four lines so far and two for the new upload; the failed one added none when it ended.
        // Index 4 is therefore the new upload.
        QTRY_COMPARE(service.calls.size(), 6);
        QVERIFY(service.calls.at(4).contains(secondName));
        QCOMPARE(seam.texts.size(), 1);
    }

    void discardIsRememberedForTheSession()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("TQ5_1.zip")));
        touch(dir.filePath(QStringLiteral("TQ5_2.zip")));
        RecordingService service;
        DialogAbout about(service);
        about.setDataFolder(dir.path());
        QSignalSpy complete(&about, &DialogAbout::SignalCrashSendComplete);
        seam.answer = QMessageBox::Discard;
        about.startCrashSend();
        QTRY_COMPARE(complete.size(), 1);
        QCOMPARE(filesIn(dir.path()), QStringList());
        // One event for each deleted file, and no upload.
        QCOMPARE(service.calls, (QStringList{QStringLiteral("event discarded"), QStringLiteral("event discarded")}));
        touch(dir.filePath(QStringLiteral("TQ5_3.zip")));
        // If the box did come up again, the new report would be uploaded and kept; that it
        // disappears shows that the first answer still holds.
        seam.answer = QMessageBox::Save; // not asked again
        about.startCrashSend();
        QTRY_COMPARE(complete.size(), 2);
        QCOMPARE(filesIn(dir.path()), QStringList());
        QCOMPARE(seam.texts.size(), 1);
    }

    void emptyFolderCompletesAtOnce()
    {
        QTemporaryDir dir;
        RecordingService service;
        DialogAbout about(service);
        about.setDataFolder(dir.path());
        QSignalSpy complete(&about, &DialogAbout::SignalCrashSendComplete);
        about.startCrashSend();
        QTRY_COMPARE(complete.size(), 1);
        // The signal comes even with nothing to send, with an empty list, so that whoever waits
        // for the end of the round gets it.
        QCOMPARE(complete.first().first().toStringList(), QStringList());
        QVERIFY(seam.texts.isEmpty());
        QVERIFY(service.calls.isEmpty());
    }

    // Shown, every button and label has the room its text needs, and no two buttons overlap.
    void aboutDialogFitsItsContents()
    {
        RecordingService service;
        DialogAbout about(service);
        about.show();
        // Sizes are final only after the window has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QList<QWidget *> shown;
        for (QWidget *w : about.findChildren<QWidget *>())
            if (w->isVisible() && (qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w)))
                shown << w;
        // Without this floor the loop below would pass on an empty list.
        QVERIFY(shown.size() >= 8);
        for (QWidget *w : qAsConst(shown)) {
            // Children may sit inside other widgets, so each rectangle is moved into the dialog's
            // coordinates before any two are compared.
            const QRect inDialog(w->mapTo(&about, QPoint(0, 0)), w->size());
            QVERIFY2(about.rect().contains(inDialog), qPrintable(w->objectName()));
            QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(w->objectName()));
            // Only pairs of buttons are checked against each other; a label may share room with
            // another widget.
            for (QWidget *other : qAsConst(shown))
                if (other != w && qobject_cast<QPushButton *>(w) && qobject_cast<QPushButton *>(other))
                    QVERIFY2(!inDialog.intersects(QRect(other->mapTo(&about, QPoint(0, 0)), other->size())),
                             qPrintable(static_cast<QPushButton *>(w)->text() + QStringLiteral(" / ") + static_cast<QPushButton *>(other)->text()));
        }
        const QLabel *copyright = about.findChild<QLabel *>(QStringLiteral("lblCopyRight"));
        QVERIFY(copyright);
        QVERIFY(copyright->height() >= copyright->sizeHint().height());
    }

    // In German, whose texts run longest, the support and about dialogs show every text whole.
    void dialogsFitGermanTexts_data()
    {
        QTest::addColumn<bool>("support");
        QTest::newRow("support") << true;
        QTest::newRow("about") << false;
    }
    void dialogsFitGermanTexts()
    {
        QFETCH(bool, support);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/lang_de.qm")));
        // Installed before the dialogs are built; retranslate then sets their texts again with the
        // translator in place.
        QCoreApplication::installTranslator(&german);
        RecordingService service;
        std::unique_ptr<QDialog> dialog;
        if (support) {
            auto *d = new DialogSupport(service);
            // An empty picture instead of a grab of the real screen.
            d->setGrabber([] { return QPixmap(); });
            d->retranslate();
            dialog.reset(d);
        } else {
            auto *d = new DialogAbout(service);
            d->retranslate();
            dialog.reset(d);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Collects all texts that are cut off, so one failing run names them all.
        QStringList cut;
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            auto *button = qobject_cast<QAbstractButton *>(w);
            auto *label = qobject_cast<QLabel *>(w);
            auto *group = qobject_cast<QGroupBox *>(w);
            if (button && w->width() < w->sizeHint().width())
                cut << QStringLiteral("%1 (%2 < %3)").arg(button->text()).arg(w->width()).arg(w->sizeHint().width());
            // A label that wraps takes more lines instead of more width, so its width says nothing
            // about a cut text.
            if (label && !label->wordWrap() && w->width() < w->sizeHint().width())
                cut << label->text();
            // The minimum width of a group box takes in its title, which is the text that could be
            // cut here.
            if (group && w->width() < w->minimumSizeHint().width())
                cut << group->title();
        }
        QCoreApplication::removeTranslator(&german);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }

    void captureNameAndFilter()
    {
        // The dots of the version become underscores, as its dots would otherwise mix with that of
        // the extension; parts of date and time are filled to two digits, so 9:05:01 gives
        // 09_05_01.
        QCOMPARE(DialogAbout::captureFileName(QStringLiteral("5.0.62.20"),
                                              QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1))),
                 QStringLiteral("tq5-5_0_62_20-2024_03_07-09_05_01.cap"));
        RecordingService service;
        DialogAbout about(service);
        QCOMPARE(about.captureFilter(), QString());
        // Only addresses reach the filter's text.
        service.addresses = QStringList{QStringLiteral("10.0.0.1"), QStringLiteral("1.2.3.4 or port 22"),
                                        QStringLiteral("::1")};
        QCOMPARE(about.captureFilter(), QStringLiteral("host 10.0.0.1 or host ::1"));
    }

    // The capture help page is the service's, for this client and its skin; false when the
    // desktop has nothing that opens it.
    void captureHelpPageOpensInTheBrowser()
    {
        RecordingService service;
        DialogAbout about(service);
        UrlCatcher catcher;
        // While this is set, https addresses opened through QDesktopServices go to the catcher
        // instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QVERIFY(about.openCaptureHelpPage());
        // Taken back before the comparisons, which leave the function when they fail, and before
        // the catcher goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        const QUrl page = catcher.urls.first();
        QCOMPARE(page.host(), QStringLiteral("web.test"));
        QCOMPARE(page.path(), QStringLiteral("/capture"));
        QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("client")), QStringLiteral("tq5"));
    }

    // A capture on loopback while a client talks TLS to the web-service simulator: tcpdump reads
    // the file, the service's port is in it, the file is its owner's alone, and the window's
    // diagnostics learn of the capture without the service leaving https.
    void captureDuringATlsExchange()
    {
        if (!privileged())
            QSKIP("capturing needs root or CAP_NET_RAW");
        if (QStandardPaths::findExecutable(QStringLiteral("tcpdump")).isEmpty())
            QSKIP("tcpdump is not installed");
        QTemporaryDir dir;
        // Writes the files used below: server.pem and server.key for the simulator, ca.pem for the
        // client.
        QVERIFY(TestCertificates::make(dir.path()));
        WebServiceSim sim;
        // A single rule: a request whose query has command=ping gets this body.
        const QJsonObject ping{{QStringLiteral("match"), QJsonObject{{QStringLiteral("query"),
                                                                    QJsonObject{{QStringLiteral("command"), QStringLiteral("ping")}}}}},
                               {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview/>")}}}};
        QVERIFY(sim.start(QJsonArray{ping}, dir.filePath(QStringLiteral("server.pem")),
                          dir.filePath(QStringLiteral("server.key"))));
        RecordingService service;
        service.addresses = QStringList{QStringLiteral("127.0.0.1")};
        DialogAbout about(service);
        about.setDataFolder(dir.filePath(QStringLiteral("data")));
        // A fixed time makes the capture's file name predictable.
        about.setClock([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)); });
        // One object for all three host interfaces of the controller. It does nothing and answers
        // with empty values, apart from a few yes answers such as an existing About dialog and an
        // available capture.
        struct NoHost : IDiagnosticsHost, IDiagnosticsToolsHost, IDiagnosticsHelpHost
        {
            SystemInformation systemInformation() override { return {}; }
            void log(const QString &, int) override {}
            bool hasLogWindow() override { return false; }
            void showLogWindow() override {}
            void uploadLogs(const QString &, const QString &, const QString &) override {}
            void uploadCrashLogs(const QStringList &) override {}
            bool hasUpdater() override { return false; }
            bool shiftDown() override { return false; }
            bool ctrlDown() override { return false; }
            void forceUpdate() override {}
            void checkAsVersion() override {}
            void checkForUpdate(bool) override {}
            void loadTranslation(const QString &) override {}
            void retranslateAll() override {}
            bool isNotGuestAccount() override { return false; }
            int counter(const QString &) override { return 0; }
            void setCounter(const QString &, int) override {}
            void showParticipantListHint() override {}
            void hideHint() override {}
            bool isPhoneEnabled() override { return false; }
            void updateSpeakerPhoneAction() override {}
            void setPhoneActionVisible(bool) override {}
            bool isPhonePanelFloating() override { return false; }
            void putAwayPhonePanel() override {}
            QString accountSkin() override { return {}; }
            void setAccountSetupTabShown(bool) override {}
            void setHandRaiseActionVisible(bool) override {}
            void updateCallControls() override {}
            bool hasAboutDialog() override { return true; }
            void startCrashSend() override {}
            bool isPacketCaptureAvailable() override { return true; }
            void captureDetect() override {}
            void captureStart() override {}
            void captureStartFailed() override {}
            void captureStop() override {}
            void captureSend() override {}
            bool openCaptureHelpPage() override { return false; }
            QString webServerBaseUrl() override { return {}; }
            QString clientVersion() override { return {}; }
            QString osName() override { return {}; }
            bool openUrl(const QString &) override { return true; }
            bool openSystemInformationTool() override { return true; }
            void showNotice(const QString &, const QString &, const QString &) override {}
            void showCallInfoDialog() override {}
            void hideCallInfoDialog() override {}
            void runShortcutDialog() override {}
            void loadFeedbackPanel(const QString &, const QString &) override {}
            void hideUndockedFeedbackPanel() override {}
            QString meetingFeedbackUrl() override { return {}; }
            void showFeedbackPanel() override {}
            void promptForAccountInfo() override {}
            void addPlannedSession() override {}
            void openAccountPage() override {}
        } host;
        MeetingSession session;
        DiagnosticsController diagnostics(host, host, host, session);
        // The controller learns of the capture through this signal alone, so isCapturingPackets
        // below shows that the dialog sent it.
        connect(&about, &DialogAbout::SignalCapturingPackets, &diagnostics, &DiagnosticsController::SlotCapturingPackets);

        // Detection comes first: it is what enables Start, and a start without it fails.
        about.SlotCaptureDetect();
        QVERIFY(about.btnCaptureStart->isEnabled());
        about.SlotCaptureStart();
        QVERIFY(about.btnCaptureStop->isEnabled());
        // Stop is usable as soon as Start returns, but the report that packets are being captured
        // comes later through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(diagnostics.isCapturingPackets(), 20000);
        QCOMPARE(about.captureName(), QStringLiteral("tq5-") + QString(ClientVersion()).replace(QLatin1Char('.'), QLatin1Char('_'))
                                          + QStringLiteral("-2024_03_07-09_05_01.cap"));

        QNetworkAccessManager net;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(dir.filePath(QStringLiteral("ca.pem"))));
        // Requests go on until the capture counted some of their packets (it sees them in batches).
        // A few go out whatever the count says: the capture also counts other programs' packets on
        // a busy machine, and may have counted twenty before the first request.
        QElapsedTimer timer;
        timer.start();
        // At least three requests, then more until the count reaches 20 or 30 seconds are over.
        for (int i = 0; (i < 3 || about.lblCount->text().toInt() < 20) && timer.elapsed() < 30000; ++i) {
            QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/Control?cmdseq=%2&command=ping")
                                             .arg(sim.port())
                                             .arg(i + 1)));
            // The simulator's certificate comes from the test's own authority, so without this the
            // handshake would fail.
            request.setSslConfiguration(tls);
            QNetworkReply *reply = net.get(request);
            // Created after get, yet in time: the reply reports its end from the event loop, which
            // first runs in wait.
            QSignalSpy finished(reply, &QNetworkReply::finished);
            QVERIFY(finished.wait(10000));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            reply->deleteLater();
            QTest::qWait(20);
        }
        // The loop may also have ended by its time limit, so the count is checked once more.
        QVERIFY2(about.lblCount->text().toInt() >= 20, qPrintable(about.lblCount->text()));
        QVERIFY(!sim.requests().isEmpty());
        QVERIFY(sim.requests().last().value(QStringLiteral("tls")).toBool());

        about.SlotCaptureStop();
        QTRY_VERIFY(!diagnostics.isCapturingPackets());
        QVERIFY(about.btnCaptureSend->isEnabled());
        const QString path = about.capturePath();
        // With the owner's read and write bits masked out nothing may be left: no right for group
        // or others, and none to execute.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
        QProcess tcpdump;
        // -r reads the file instead of the network; -n keeps ports and addresses as numbers, which
        // the search below needs.
        tcpdump.start(QStringLiteral("tcpdump"), {QStringLiteral("-n"), QStringLiteral("-r"), path});
        QVERIFY(tcpdump.waitForFinished(30000));
        QCOMPARE(tcpdump.exitCode(), 0);
        const QString lines = QString::fromLocal8Bit(tcpdump.readAllStandardOutput());
        // tcpdump writes an address and its port joined by a dot, so port 4433 would appear as
        // 127.0.0.1.4433.
        QVERIFY2(lines.contains(QStringLiteral(".%1").arg(sim.port())), qPrintable(lines.left(2000)));

        // Sending goes to the service's support upload.
        about.SlotCaptureSend();
        QCOMPARE(service.calls.last(), QStringLiteral("upload %1|Packet Capture|").arg(about.captureName()));
    }

    // A capture that cannot start reports the failure at once: before the driver was detected, and
    // before any connection to the service gave a local address to capture on.
    void captureStartFailsAtOnceWithoutAddressOrDriver()
    {
        QTemporaryDir dir;
        RecordingService service;
        DialogAbout about(service);
        about.setDataFolder(dir.path());
        QSignalSpy failed(&about, &DialogAbout::SignalPacketCaptureStartFailed);
        about.SlotCaptureStart();
        // Compared without waiting: the failure has to be reported before SlotCaptureStart
        // returns.
        QCOMPARE(failed.count(), 1);

        // Detection now succeeds or not, but with no local address there is nothing to capture on,
        // so the second start must fail too.
        service.local = QHostAddress();
        about.SlotCaptureDetect();
        about.SlotCaptureStart();
        QCOMPARE(failed.count(), 2);
        QVERIFY(!about.btnCaptureStop->isEnabled());
        QVERIFY(!about.btnCaptureSend->isEnabled());
        // A start that failed leaves no empty capture file behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // Without the capability the capture cannot run: the user is told why, Start is usable again.
    void captureWithoutPrivilegeSaysWhy()
    {
        // Remembers whether there was anything to give back; a process without the capability must
        // not fail when it cannot gain it.
        const bool restore = privileged();
        QVERIFY(setCaptureCapabilities(false));
        QTemporaryDir dir;
        RecordingService service;
        DialogAbout about(service);
        about.setDataFolder(dir.path());
        about.SlotCaptureDetect();
        // Detect stays enabled when the library was not found. The capabilities are given back
        // before the skip, because QSKIP leaves the function.
        if (about.btnCaptureDetect->isEnabled()) {
            if (restore)
                setCaptureCapabilities(true);
            QSKIP("the capture library is not installed");
        }
        about.SlotCaptureStart();
        // The message comes later through the event loop, so the wait ends with the first box the
        // seam has seen.
        QTRY_VERIFY_WITH_TIMEOUT(!seam.texts.isEmpty(), 20000);
        // Given back before the checks below, which leave the function when they fail; later tests
        // would otherwise run without the capability.
        if (restore)
            QVERIFY(setCaptureCapabilities(true));
        QVERIFY2(seam.texts.last().contains(QStringLiteral("CAP_NET_RAW")), qPrintable(seam.texts.last()));
        QVERIFY(about.btnCaptureStart->isEnabled());
        QVERIFY(!about.btnCaptureStop->isEnabled());
        // The path has been chosen, but no file may exist there.
        QVERIFY(!QFileInfo::exists(about.capturePath()));
    }

    void emailAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two letters") << "ann@example.de" << true;
        QTest::newRow("four letters, upper case") << "ANN.B@EXAMPLE.INFO" << true;
        // The last part of the domain has to have two to four letters; this row and the next lie
        // just outside at either end.
        QTest::newRow("one letter") << "ann@example.c" << false;
        QTest::newRow("five letters") << "ann@example.abcde" << false;
        QTest::newRow("no at") << "ann.example.com" << false;
        QTest::newRow("empty") << "" << false;
        // The whole text has to be an address; one that merely contains an address is refused.
        QTest::newRow("text around it") << "x ann@example.com" << false;
    }
    void emailAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(DialogSupport::isValidEmail(address), valid);
    }

    // An e-mail type refuses a bad address; types are added once; the frame follows the field.
    void emailTypeAndRequestTypes()
    {
        RecordingService service;
        DialogSupport support(service);
        support.setGrabber([] { return QPixmap(); });
        support.showDialog();
        // The second call must not add the types again: the count stays at the service's two.
        support.showDialog();
        QCOMPARE(support.actionType->count(), 2);
        QCOMPARE(support.actionType->currentText(), QStringLiteral("Please respond to me by email."));
        support.textEmail->setText(QStringLiteral("bad"));
        QVERIFY(support.textEmail->styleSheet().contains(QStringLiteral("red")));
        support.SlotSubmit();
        // Type 0 needs an address, so the submit ends in one message box and no request.
        QCOMPARE(seam.texts.size(), 1);
        QVERIFY(service.requests.isEmpty());
        support.actionType->setCurrentIndex(1); // feedback: no address needed
        QVERIFY(support.textEmail->styleSheet().contains(QStringLiteral("gray")));
        support.SlotSubmit();
        // The text in the address field goes along as it stands, even if it is no address, since
        // type 7 does not check it.
        QCOMPARE(service.requests, QStringList{QStringLiteral("7|bad|||0|0||")});
        QVERIFY(!support.buttonSubmit->isEnabled());
        // Submit stays disabled until the service answers; this slot is that answer and makes it
        // usable again.
        support.SlotXpsSupportRequest(true, QString());
        QVERIFY(support.buttonSubmit->isEnabled());
    }

    void hvkHidesTheAccountGroup()
    {
        // Set before the dialog is built; the next init removes it.
        Kr::setSetting(QStringLiteral("pref_acctSkin"), QStringLiteral("hvk"));
        RecordingService service;
        DialogSupport support(service);
        // isHidden and not isVisible: the dialog was not shown, so isVisible would be false for
        // each of its children anyway.
        QVERIFY(support.groupAccount->isHidden());
    }

    // Both uploads ticked: one request, after the last one ended, naming both files; the order
    // of the endings and where the other bar stands do not matter.
    void twoUploadsGiveOneRequest_data()
    {
        QTest::addColumn<bool>("logFirst");
        // Where the bar of the upload still running stands when the first one ends. 100 and 0 make
        // sure that the dialog goes by the end signal and not by the percentage.
        QTest::addColumn<int>("otherPercent");
        QTest::newRow("log first, screenshot running") << true << 50;
        QTest::newRow("log first, screenshot bar full") << true << 100;
        QTest::newRow("screenshot first, log bar empty") << false << 0;
    }
    void twoUploadsGiveOneRequest()
    {
        QFETCH(bool, logFirst);
        QFETCH(int, otherPercent);
        RecordingService service;
        DialogSupport support(service);
        // A real picture of 40 by 30, so the recorded upload ends in 0 for "not null".
        support.setGrabber([] {
            QPixmap p(40, 30);
            p.fill(Qt::blue);
            return p;
        });
        support.showDialog();
        support.actionType->setCurrentIndex(1);
        // The spaces tell two uses apart: the upload descriptions have the trimmed subject, the
        // request has it as typed.
        support.textSubject->setText(QStringLiteral("  Sound  "));
        support.chkUploadLogs->setChecked(true);
        support.chkUploadScreenShot->setChecked(true);
        QTest::mouseClick(support.buttonSubmit, Qt::LeftButton);
        QTRY_COMPARE(service.calls.size(), 2);
        QCOMPARE(service.calls, (QStringList{QStringLiteral("logs Support|logs.txt|Support Request: Sound"),
                                             QStringLiteral("picture screenshot.png|ScreenShot|Support Request: Sound|0")}));
        QCOMPARE(service.logProgress, support.logProgress());
        KrProgressBar *first = logFirst ? support.logProgress() : support.screenShotProgress();
        KrProgressBar *second = logFirst ? support.screenShotProgress() : support.logProgress();
        second->setPercent(otherPercent);
        emit first->SignalFileComplete(true, QStringLiteral("first.bin"), QString(), true);
        // Gives a request sent too early the time to show up before the check that there is none.
        QTest::qWait(50);
        QVERIFY(service.requests.isEmpty());
        second->setPercent(100);
        // The second upload fails, and the request still goes out and still names its file: what
        // counts is that both have ended.
        emit second->SignalFileComplete(false, QStringLiteral("second.bin"), QString(), true);
        QTRY_COMPARE(service.requests.size(), 1);
        const QString logName = logFirst ? QStringLiteral("first.bin") : QStringLiteral("second.bin");
        const QString shotName = logFirst ? QStringLiteral("second.bin") : QStringLiteral("first.bin");
        QCOMPARE(service.requests.first(), QStringLiteral("7||  Sound  ||1|1|%1|%2").arg(logName, shotName));
        // Waits again, so that a second request for the same submit would be seen.
        QTest::qWait(50);
        QCOMPARE(service.requests.size(), 1);
        QVERIFY(!support.isVisible());
        // After the request the dialog is closed and its fields are back to empty for the next
        // use.
        QVERIFY(!support.chkUploadLogs->isChecked() && !support.chkUploadScreenShot->isChecked());
        QVERIFY(support.textSubject->text().isEmpty());
    }

    void noUploadSendsAtOnce()
    {
        RecordingService service;
        DialogSupport support(service);
        support.setGrabber([] { return QPixmap(); });
        support.showDialog();
        support.textEmail->setText(QStringLiteral("ann@example.com"));
        support.textSubject->setText(QStringLiteral("Hi"));
        support.SlotSubmit();
        QCOMPARE(service.calls, QStringList());
        // Compared without waiting, as with no box ticked the request is sent inside SlotSubmit.
        // The address is valid, so type 0 lets it through.
        QCOMPARE(service.requests, QStringList{QStringLiteral("0|ann@example.com|Hi||0|0||")});
    }
};

// The dialogs need the QApplication this makes. Both classes with Q_OBJECT are defined in this
// source, so their generated code is included below.
QTEST_MAIN(TestDiagnosticsDialogs)
#include "tst_diagnosticsdialogs.moc"
