/*
 * Puts progress windows through uploads and downloads, either by handing one to the web-service
 * client as the transfer's observer or by calling its transfer methods directly. A test starts the
 * window with startTransfer, lets the transfer report to it, then reads back the title, bar,
 * buttons and SignalFileComplete. An upload has one step more than a download: the window confirms
 * success or failure to the service and completes after that. The simulator and the records of
 * dialogs and opened addresses are shared by the tests, so init empties the records; the
 * simulator's rules stay until a test sets its own.
 */
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "app/core/logwindow.h"
#include "widgetpeer.h"
#include "widgets/krprogressbar.h"

// The transfer progress window observing real uploads and downloads of the web-service client
// against the web-service simulator, and its own edge cases driven through its interface.
class TestKrProgressBar : public QObject
{
    Q_OBJECT

    WidgetPeer m_peer;
    // Removed with the test object, so files left behind by a test that stopped early go too.
    QTemporaryDir m_files;

    // Null when the window has no button of that name; callers dereference the result at once, so
    // these names must match the window's object names.
    static QPushButton *button(KrProgressBar &bar, const char *name) { return bar.findChild<QPushButton *>(name); }
    static int barValue(KrProgressBar &bar) { return bar.findChild<QProgressBar *>("barProgress")->value(); }

    // Writes size bytes of a repeating a to z (byte 25 is z, byte 26 is a again) and returns the
    // full path, or a null string when the file cannot be opened. An existing file of that name is
    // replaced.
    QString writeFile(const QString &name, int size)
    {
        QFile f(m_files.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        f.write(bytes);
        // The file is closed and flushed as f goes out of scope, so the caller finds all the bytes
        // on disk.
        return f.fileName();
    }

    // The ticket, the file server's reply to the upload and the confirmation.
    void uploadRules(const QJsonObject &uploadReply, const QString &confirmation = QStringLiteral("<status>ok</status>"))
    {
        // The handle ties the three together: the ticket names /upload/s-1, the second rule serves
        // a POST to that path, and the confirmation must carry the same handle as its parameter h.
        m_peer.sim.setRules({
            WidgetPeer::commandRule(QStringLiteral("file.uploadForSupport"),
                                    m_peer.fileServerXml() + QStringLiteral("<handle>/upload/s-1</handle>")),
            WidgetPeer::rule(QJsonObject{{"path", "/upload/s-1"}, {"method", "POST"}}, uploadReply),
            WidgetPeer::commandRule(QStringLiteral("file.uploadSuccess"), confirmation),
        });
    }
    void downloadRules(const QJsonObject &fileReply)
    {
        // The values return in the remote name the tests expect, /file/hh?kk&id=9: hh in the path,
        // kk at the start of the query. The second rule matches the path alone, without the query.
        m_peer.sim.setRules({
            WidgetPeer::commandRule(QStringLiteral("file.getDownloadKey"),
                                    m_peer.fileServerXml() + QStringLiteral("<did>9</did><h>hh</h><key>kk</key>")),
            WidgetPeer::rule(QJsonObject{{"path", "/file/hh"}}, fileReply),
        });
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase keeps Qt Test from running the test functions at all.
        QVERIFY(m_files.isValid());
        // Tests close their windows as they go; by default, closing the last visible one would ask
        // the application to quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false); // as the program runs
        QVERIFY(m_peer.start());
    }
    void cleanupTestCase() { m_peer.stop(); }
    // Runs before each test function and each data row. The tests compare whole lists and exact
    // counts, so a dialog or request left from the row before would fail the next one.
    void init()
    {
        m_peer.dialogs.texts.clear();
        m_peer.urls.opened.clear();
        m_peer.clearRequests();
    }

    void uploadRunsToTheEnd_data()
    {
        QTest::addColumn<bool>("replyLength");
        QTest::newRow("reply with Content-Length") << true;
        QTest::newRow("reply without Content-Length") << false;
    }
    void uploadRunsToTheEnd()
    {
        QFETCH(bool, replyLength);
        // Only the reply's header differs between the rows; the upload must end in the same way
        // with and without it.
        uploadRules(QJsonObject{{"body", "<corvaview><status>ok</status></corvaview>"}, {"content_length", replyLength}});
        const QString local = writeFile(QStringLiteral("shot.png"), 30000);
        KrProgressBar bar;
        QSignalSpy complete(&bar, &KrProgressBar::SignalFileComplete);
        // The third argument is true for an upload and false for a download, and comes back as the
        // last value of SignalFileComplete.
        bar.startTransfer(QStringLiteral("Uploading shot.png"), local, true, nullptr);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.findChild<QLabel *>("lblInfo")->text(), QStringLiteral("Uploading shot.png"));
        QVERIFY(button(bar, "btnOpen")->isHidden()); // nothing to open after an upload
        QVERIFY(KR_SUCCEEDED(m_peer.xps->uploadForSupport(QStringLiteral("shot.png"), QStringLiteral("Screenshot"),
                                                          QString(), local, &bar)));
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        QCOMPARE(complete.size(), 1);
        // In order: success, remote name, the local name given to startTransfer, and the upload
        // flag.
        QCOMPARE(complete.first(), (QVariantList{true, QStringLiteral("/upload/s-1"), local, true}));
        QCOMPARE(bar.windowTitle(), QStringLiteral("100% Uploaded"));
        QVERIFY(!bar.isInProgress());
        QVERIFY(!button(bar, "btnCancel")->isEnabled());
        QVERIFY(button(bar, "btnOK")->isEnabled());
        const QList<QJsonObject> confirmations = m_peer.commands(QStringLiteral("file.uploadSuccess"));
        QCOMPARE(confirmations.size(), 1);
        // The confirmation names the upload by its handle in h and gives the outcome in b, 1 for
        // success and 0 for failure.
        QCOMPARE(WidgetPeer::parameter(confirmations.first(), "h"), QStringLiteral("/upload/s-1"));
        QCOMPARE(WidgetPeer::parameter(confirmations.first(), "b"), QStringLiteral("1"));

        // Closed afterwards: the upload stays a success and is not confirmed again.
        button(bar, "btnOK")->click();
        QVERIFY(!bar.isVisible());
        // Gives a wrongly repeated confirmation time to reach the simulator before the requests
        // are counted.
        QTest::qWait(300);
        QCOMPARE(m_peer.commands(QStringLiteral("file.uploadSuccess")).size(), 1);
        QCOMPARE(complete.size(), 1);
        QFile::remove(local);
    }

    void uploadWithoutOkReplyDoesNotFinish()
    {
        uploadRules(QJsonObject{{"body", "<corvaview><status>busy</status></corvaview>"}});
        const QString local = writeFile(QStringLiteral("notes.txt"), 5000);
        KrProgressBar bar;
        QSignalSpy complete(&bar, &KrProgressBar::SignalFileComplete);
        QSignalSpy uploaded(m_peer.xps, &Xps::SignalXpsUploadFile);
        // The window gets an empty local name while the client gets the real file. The completion
        // below therefore carries an empty string: it repeats what startTransfer was told, not
        // what was sent.
        bar.startTransfer(QStringLiteral("Uploading"), QString(), true, nullptr);
        QVERIFY(KR_SUCCEEDED(m_peer.xps->uploadForSupport(QStringLiteral("notes.txt"), QStringLiteral("Logs"),
                                                          QString(), local, &bar)));
        QVERIFY(uploaded.wait(10000)); // every byte went out and the server answered
        QCOMPARE(bar.windowTitle(), QStringLiteral("0% Uploaded")); // as last shown
        QVERIFY(bar.isVisible());
        QVERIFY(button(bar, "btnCancel")->isEnabled());
        QVERIFY(m_peer.commands(QStringLiteral("file.uploadSuccess")).isEmpty());

        // The end of the exchange closes it as stopped: the service hears of a failed upload.
        bar.transferStatus(0);
        QVERIFY(!bar.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        QCOMPARE(complete.first(), (QVariantList{false, QStringLiteral("/upload/s-1"), QString(), true}));
        const QList<QJsonObject> confirmations = m_peer.commands(QStringLiteral("file.uploadSuccess"));
        QCOMPARE(confirmations.size(), 1);
        QCOMPARE(WidgetPeer::parameter(confirmations.first(), "b"), QStringLiteral("0"));
        // Status 0 ends the transfer without a dialog, unlike the status 5 used in failedUploads.
        QVERIFY(m_peer.dialogs.texts.isEmpty());
    }

    void failedUploads_data()
    {
        QTest::addColumn<bool>("throughServer");
        QTest::newRow("failure code 5 from the transport") << false;
        QTest::newRow("server answers 500") << true;
    }
    // Reaches the same failure by two ways: the server answers the POST with 500, or the test
    // reports status 5 itself after 1000 of 4000 bytes. Both must give one dialog, a confirmation
    // with b set to 0, and then a single completion. The confirmation is itself answered with an
    // error here, so a refused confirmation must still let the window complete.
    void failedUploads()
    {
        QFETCH(bool, throughServer);
        uploadRules(QJsonObject{{"status", 500}, {"html", "Internal Server Error"}},
                    QStringLiteral("<error>500 no such upload</error>"));
        const QString local = writeFile(QStringLiteral("crash.zip"), 4000);
        KrProgressBar bar;
        QSignalSpy complete(&bar, &KrProgressBar::SignalFileComplete);
        bar.startTransfer(QStringLiteral("Uploading"), local, true, nullptr);
        if (throughServer) {
            QVERIFY(KR_SUCCEEDED(m_peer.xps->uploadForSupport(QStringLiteral("crash.zip"), QStringLiteral("Crash"),
                                                              QString(), local, &bar)));
            // Waits for the dialog and not for the completion, which follows later, once the
            // confirmation has been answered.
            QTRY_VERIFY_WITH_TIMEOUT(!m_peer.dialogs.texts.isEmpty(), 10000);
        } else {
            const QString remote = QStringLiteral("/upload/s-1");
            bar.transferStarted(4000, &local, &remote);
            // The return value tells the transport whether to go on: true while the transfer runs,
            // false once it has failed or been stopped.
            QVERIFY(bar.transferMore(1000));
            bar.transferStatus(5);
            QCOMPARE(complete.size(), 0); // nothing directly: the confirmation answers
        }
        QCOMPARE(m_peer.dialogs.texts, QStringList{QStringLiteral("E3010706: Upload Failed")});
        QCOMPARE(bar.windowTitle(), QStringLiteral("Upload Failed"));
        QVERIFY(bar.isCancelled());
        QVERIFY(!bar.transferMore(10)); // the transport is told to stop
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        QCOMPARE(complete.first().at(0).toBool(), false);
        const QList<QJsonObject> confirmations = m_peer.commands(QStringLiteral("file.uploadSuccess"));
        QCOMPARE(confirmations.size(), 1);
        QCOMPARE(WidgetPeer::parameter(confirmations.first(), "b"), QStringLiteral("0"));
    }

    void downloadAndOpenFile_data()
    {
        QTest::addColumn<bool>("length");
        QTest::newRow("with Content-Length") << true;
        QTest::newRow("without Content-Length") << false;
    }
    void downloadAndOpenFile()
    {
        QFETCH(bool, length);
        downloadRules(QJsonObject{{"body_pattern", 50000}, {"content_type", "application/octet-stream"},
                                  {"content_length", length}, {"split_at", QJsonArray{20000}}});
        const QString local = m_files.filePath(QStringLiteral("got.bin"));
        // The row before leaves its file here, and the size check below could pass on that old
        // copy.
        QFile::remove(local);
        KrProgressBar bar;
        QSignalSpy complete(&bar, &KrProgressBar::SignalFileComplete);
        bar.startTransfer(QStringLiteral("Downloading"), local, false, nullptr);
        QVERIFY(!button(bar, "btnOpen")->isHidden());
        QVERIFY(!button(bar, "btnOpen")->isEnabled());
        QList<int> shown;
        // Connected before the download is requested, so no step is missed. The bar signals only
        // real changes: the 0 it starts from is not in the list, and a run without a length lists
        // just 100.
        connect(bar.findChild<QProgressBar *>("barProgress"), &QProgressBar::valueChanged, this,
                [&shown](int v) { shown << v; });
        QVERIFY(KR_SUCCEEDED(m_peer.xps->getDownloadKey(9, QStringLiteral("hh"), local, &bar, nullptr)));
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        // Without a length the transport does not announce the start, nor so the remote name.
        const QString remote = length ? QStringLiteral("/file/hh?kk&id=9") : QString();
        QCOMPARE(complete.first(), (QVariantList{true, remote, local, false}));
        QCOMPARE(QFileInfo(local).size(), qint64(50000));
        QCOMPARE(bar.windowTitle(), QStringLiteral("100% Downloaded"));
        // The reply is split at 20000 of 50000 bytes, so a value near 40 can show before 100. The
        // check asks for two changes and no exact values, because the network may cut the pieces
        // differently.
        if (length)
            QVERIFY(shown.size() >= 2); // it moved on the way
        else
            QCOMPARE(shown, QList<int>{100}); // without a length only the end shows
        QVERIFY(button(bar, "btnOpen")->isEnabled());
        QVERIFY(button(bar, "btnOK")->isEnabled());
        QVERIFY(!button(bar, "btnCancel")->isEnabled());

        button(bar, "btnOpen")->click();
        QCOMPARE(m_peer.urls.opened, QList<QUrl>{QUrl::fromLocalFile(local)});
        QVERIFY(!bar.isVisible());
        QCOMPARE(complete.size(), 1);
    }

    // Opening has two conditions: the download has finished, and the file written is the one the
    // window was started with. The first part stops at 60 of 100 bytes; the second finishes, but
    // wrote partial.bin where the window was started with other.sh.
    void openFileOpensOnlyTheCompletedDownload()
    {
        const QString local = m_files.filePath(QStringLiteral("partial.bin"));
        const QString other = writeFile(QStringLiteral("other.sh"), 10);
        const QString remote = QStringLiteral("/file/x");
        KrProgressBar bar;
        bar.startTransfer(QStringLiteral("Downloading"), local, false, nullptr);
        // The file is already on disk in full, so its mere presence must not make it open.
        writeFile(QStringLiteral("partial.bin"), 100);
        // Gives the total that percentages are counted from: 60 bytes of 100 show as 60.
        bar.transferProgress(100);
        bar.transferStarted(100, &local, &remote);
        QVERIFY(bar.transferMore(60));
        QVERIFY(bar.isInProgress());
        QCOMPARE(barValue(bar), 60);
        QVERIFY(!button(bar, "btnOpen")->isEnabled());
        bar.on_btnOpen_clicked(); // even asked directly: not finished, nothing opens
        QVERIFY(m_peer.urls.opened.isEmpty());

        // A download that wrote another file than the one the window was started with.
        bar.startTransfer(QStringLiteral("Downloading"), other, false, nullptr);
        bar.transferProgress(100);
        bar.transferStarted(100, &local, &remote);
        QVERIFY(bar.transferMore(100));
        const QString ok = QStringLiteral("<status>ok</status>");
        bar.transferFinished(&ok);
        QVERIFY(bar.isFinished());
        // A click on a disabled button does nothing, so the check holds whether the button or its
        // handler refuses.
        button(bar, "btnOpen")->click();
        QVERIFY(m_peer.urls.opened.isEmpty());
    }

    // In progress means a percentage strictly between 0 and 100. The amounts given to transferMore
    // add up: 3 of 300 bytes is 1 percent, and 3 + 294 = 297 of 300 is 99.
    void inProgressOnlyBetweenTheEnds()
    {
        KrProgressBar bar;
        const QString local = QStringLiteral("/tmp/none"), remote = QStringLiteral("/r");
        bar.startTransfer(QStringLiteral("t"), QString(), false, nullptr);
        QVERIFY(!bar.isInProgress()); // 0
        bar.transferProgress(300);
        bar.transferStarted(300, &local, &remote);
        QVERIFY(bar.transferMore(3));
        QVERIFY(bar.isInProgress()); // 1
        QVERIFY(bar.transferMore(294));
        QVERIFY(bar.isInProgress()); // 99
        bar.setPercent(100);
        QVERIFY(!bar.isInProgress());

        // Without an announced length the bar holds still after the first refresh.
        bar.startTransfer(QStringLiteral("t"), QString(), false, nullptr);
        // The window is used a second time: startTransfer must bring it back from 100 to 0.
        QCOMPARE(bar.windowTitle(), QStringLiteral("0% Downloaded"));
        // The length passed here does not count as the total; without transferProgress, 150 of 300
        // bytes leave the bar at 0 and not at 50.
        bar.transferStarted(300, &local, &remote);
        QVERIFY(bar.transferMore(150));
        QCOMPARE(barValue(bar), 0);
        QCOMPARE(bar.windowTitle(), QStringLiteral("0% Downloaded"));
    }

    void stopEndsTheTransferWithoutAPartialFile()
    {
        // Half of the file, then a pause in which the user stops; the transport hears of it with
        // the next block.
        downloadRules(QJsonObject{{"body_pattern", 40000}, {"content_type", "application/octet-stream"},
                                  {"split_at", QJsonArray{20000}}, {"split_delay_ms", 1500}});
        const QString local = m_files.filePath(QStringLiteral("stopped.bin"));
        QFile::remove(local);
        KrProgressBar bar;
        QSignalSpy complete(&bar, &KrProgressBar::SignalFileComplete);
        QSignalSpy downloaded(m_peer.xps, &Xps::SignalXpsDownloadFile);
        bar.startTransfer(QStringLiteral("Downloading"), local, false, nullptr);
        QVERIFY(KR_SUCCEEDED(m_peer.xps->getDownloadKey(9, QStringLiteral("hh"), local, &bar, nullptr)));
        // True once the first 20000 of 40000 bytes are counted. The 1500 ms pause in the reply
        // then leaves time for the click before the rest arrives.
        QTRY_VERIFY_WITH_TIMEOUT(bar.isInProgress(), 10000);
        button(bar, "btnCancel")->click();
        QVERIFY(!bar.isVisible());
        // Checked without waiting: a stopped download has no confirmation to wait for, so the
        // click itself completes it.
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first(), (QVariantList{false, QString("/file/hh?kk&id=9"), local, false}));
        QTRY_COMPARE_WITH_TIMEOUT(downloaded.size(), 1, 10000);
        QVERIFY(!downloaded.first().first().toBool());
        QVERIFY(!QFile::exists(local));
        // The pattern and the Hidden filter also catch a temporary file whose name adds an ending
        // to the target's.
        QVERIFY(QDir(m_files.path()).entryList({"stopped.bin*"}, QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(m_peer.dialogs.texts.isEmpty()); // stopping is no failure to report
        // The client's own end of the transfer, reported after the click, must not complete the
        // window a second time.
        QCOMPARE(complete.size(), 1);
    }

    void logUploadEndToEnd()
    {
        uploadRules(QJsonObject{{"body", "<corvaview><status>ok</status></corvaview>"}});
        KrProgressBar *bar = nullptr;
        // As the program makes the log window's own progress window.
        LogWindow::setProgressWindowFactory([&bar](LogWindow *log) -> QObject * {
            bar = new KrProgressBar(nullptr);
            // Queued, so the log's slot runs from the event loop, after the code that emitted the
            // signal has returned.
            QObject::connect(bar, &KrProgressBar::SignalFileComplete, log, &LogWindow::SlotFileComplete,
                             Qt::QueuedConnection);
            return bar;
        });
        LogWindow *log = LogWindow::instance();
        // The lambda writes to the local variable bar, so it must not stay installed beyond this
        // test. The log made above still has to create its window by it, as the next lines check.
        LogWindow::setProgressWindowFactory(nullptr);
        QVERIFY(!bar); // made at its first need
        QObject *progress = log->progressWindow();
        QVERIFY(bar);
        QCOMPARE(progress, bar);
        log->addMessage(QStringLiteral("a line for support"), 0);
        // Lets work queued by the log run before the upload reads its text.
        QCoreApplication::processEvents();
        QSignalSpy complete(bar, &KrProgressBar::SignalFileComplete);
        log->uploadCurrentLog(QStringLiteral("logs.txt"), QStringLiteral("from the test"));
        QVERIFY(bar->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, 10000);
        QVERIFY(complete.first().first().toBool());
        QCOMPARE(bar->windowTitle(), QStringLiteral("100% Uploaded"));

        const QList<QJsonObject> tickets = m_peer.commands(QStringLiteral("file.uploadForSupport"));
        QCOMPARE(tickets.size(), 1);
        const qint64 announced = WidgetPeer::parameter(tickets.first(), "s").toLongLong();
        QVERIFY(announced > 0);
        QJsonObject post;
        // Keeps the last request to the upload path.
        for (const QJsonObject &r : m_peer.sim.requests())
            if (r.value("path").toString() == QLatin1String("/upload/s-1"))
                post = r;
        const QByteArray body = WebServiceSim::body(post);
        // The size announced in the ticket covers the file alone; the body adds the multipart
        // framing around it.
        QCOMPARE(qint64(body.size()), announced + KrConnection::multipartFramingLength());
        QVERIFY(WebServiceSim::extra(post).isEmpty());
        QVERIFY(body.contains("a line for support"));
        delete log;
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output is included here,
// after the class.
QTEST_MAIN(TestKrProgressBar)
#include "tst_krprogressbar.moc"
