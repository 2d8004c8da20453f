/*
 * Drives the log from both ends: lines go in through KrLog::log and are read back from LogWindow
 * as messages, viewer text, log file or upload. They travel through the event queue, so tests run
 * pending events before they look. The clock, the header text and the uploader are replaced by
 * callbacks working on the test object's members, which init() resets together with the settings.
 * There is one window at a time; tests that depend on settings at its creation set them first and
 * then call freshWindow().
 */
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtGui/QImage>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"

// Stands in for the transfer progress window of the panels.
class FakeProgress : public QObject
{
    Q_OBJECT
public:
    // Holds one string for each started transfer, "title|file|upload|parent given", so a test can
    // compare a whole call at once.
    QStringList started;
    // Invokable by name, because the window gets its progress object as a plain QObject and cannot
    // call this class directly.
    Q_INVOKABLE void startTransfer(const QString &title, const QString &file, bool upload, QWidget *parent)
    {
        started << QStringLiteral("%1|%2|%3|%4").arg(title, file).arg(upload).arg(parent != nullptr);
    }
signals:
    void SignalFileComplete(bool ok, const QString &remote, const QString &file, bool upload);
};

// The log: level filter, date lines, lines from other threads, the log file, clearing, uploads,
// Qt's own messages and the removal of secrets.
class TestLogWindow : public QObject
{
    Q_OBJECT

    QDateTime m_now;
    // What the uploader callback was handed, in order; nothing is sent anywhere.
    QList<LogUpload> m_uploads;
    // Counts how often the header was asked for, which shows whether an upload built it anew.
    int m_infoCalls = 0;

    static QStringList lines(const QString &messages)
    {
        // The text ends with a line end, so splitting leaves an empty piece behind: "a\r\nb\r\n"
        // gives "a", "b" and "". That last piece is dropped, while empty lines in the middle stay.
        QStringList out = messages.split(QStringLiteral("\r\n"));
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

    static QStringList texts(const QString &messages)
    {
        QStringList out;
        for (const QString &line : lines(messages))
            out << line.mid(9); // after "hh:mm:ss "
        return out;
    }

    // instance() hands back a window that already exists, so the old one has to go first for the
    // new one to start with the current settings and an empty log.
    LogWindow *freshWindow()
    {
        delete LogWindow::existing();
        return LogWindow::instance();
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // The callback reads m_now at each call, so a test moves the time by assigning to it. The
        // callbacks are set once and serve the windows of all tests.
        LogWindow::setClockForTest([this] { return m_now; });
        LogWindow::setInfoProvider([this](const QString &lineEnd) -> QString {
            ++m_infoCalls;
            return QStringLiteral("Header one") + lineEnd + QStringLiteral("Header two") + lineEnd;
        });
        LogWindow::setUploader([this](const LogUpload &u) { m_uploads << u; });
    }

    void init()
    {
        // Without this, a log level or the saving of logs switched on by one test would carry over
        // into the next.
        Kr::settingsStore()->clear();
        // Two seconds before midnight, so that a small step reaches the next day.
        m_now = QDateTime(QDate(2026, 3, 4), QTime(23, 59, 58));
        m_uploads.clear();
        m_infoCalls = 0;
    }

    void cleanup() { delete LogWindow::existing(); }

    void droppedWithoutWindow()
    {
        // log() answers 0 although no window took the line, so the answer alone does not show that
        // a line was kept; wants() tells the two cases apart.
        QCOMPARE(KrLog::log(QStringLiteral("early"), 0), 0);
        QVERIFY(!KrLog::wants(0));
        LogWindow *w = LogWindow::instance();
        QCoreApplication::processEvents();
        // "early" was not held back for a later window: the new one starts empty.
        QVERIFY(w->messages().isEmpty());
        delete w;
        QCOMPARE(KrLog::log(QStringLiteral("late"), 0), 0);
        QVERIFY(!KrLog::wants(0));
        // Logging after the window has gone does not bring a new one into being.
        QVERIFY(!LogWindow::existing());
    }

    void levelFilter_data()
    {
        QTest::addColumn<QVariant>("maxLevel");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("logged");
        // An invalid QVariant leaves the setting unset, so these two rows test the built-in limit:
        // 99 is the last level that passes and 100 is dropped.
        QTest::newRow("default passes 99") << QVariant() << false << 99 << true;
        QTest::newRow("default drops 100") << QVariant() << false << 100 << false;
        QTest::newRow("max 0 drops 3") << QVariant(0) << false << 3 << false;
        QTest::newRow("max 0 keeps 0") << QVariant(0) << false << 0 << true;
        QTest::newRow("max 3 keeps 3") << QVariant(3) << false << 3 << true;
        // Level 99 is far above the maximum of 0 and passes because the debug setting is on.
        QTest::newRow("debug lets all pass") << QVariant(0) << true << 99 << true;
    }
    void levelFilter()
    {
        QFETCH(QVariant, maxLevel);
        QFETCH(bool, debug);
        QFETCH(int, level);
        QFETCH(bool, logged);
        if (maxLevel.isValid())
            Kr::setSetting(QStringLiteral("pref_miscLogLevel"), maxLevel);
        Kr::setSetting(QStringLiteral("custom_debug"), debug);
        // Made after the settings above, so that the window starts with them.
        LogWindow *w = freshWindow();
        // Callers skip building a line exactly when the window would drop it.
        QCOMPARE(KrLog::wants(level), logged);
        // log() answers 0 for a line it takes and the line's own level for one it drops: level 3
        // with a maximum of 0 gives 3.
        QCOMPARE(KrLog::log(QStringLiteral("line"), level), logged ? 0 : level);
        QCoreApplication::processEvents();
        QCOMPARE(texts(w->messages()).contains(QStringLiteral("line")), logged);
    }

    void setLogLevelActsOnTheWindow()
    {
        freshWindow();
        // The limit itself still passes: with 3 set, level 3 is wanted and level 4 is not. This
        // acts on a window that already exists.
        LogWindow::setLogLevel(3);
        QCOMPARE(LogWindow::logLevel(), 3);
        QCOMPARE(KrLog::log(QStringLiteral("x"), 4), 4);
        QVERIFY(!KrLog::wants(4));
        QVERIFY(KrLog::wants(3));
    }

    void dateLines()
    {
        LogWindow *w = freshWindow();
        KrLog::log(QStringLiteral("first"), 0);
        KrLog::log(QStringLiteral("second"), 0);
        // 23:59:58 plus 3 seconds is 00:00:01 on the following day.
        m_now = m_now.addSecs(3); // past midnight
        KrLog::log(QStringLiteral("third"), 0);
        QCoreApplication::processEvents();
        // A date line comes before the first line of each day and carries that line's time.
        // "second" falls on the same day as "first" and gets none.
        QCOMPARE(lines(w->messages()),
                 QStringList({"23:59:58 Date: 2026-03-04", "23:59:58 first", "23:59:58 second",
                              "00:00:01 Date: 2026-03-05", "00:00:01 third"}));
    }

    void linesFromOtherThreadsArriveInOrder()
    {
        LogWindow *w = freshWindow();
        QThread *t = QThread::create([] {
            for (int i = 0; i < 50; ++i)
                KrLog::log(QStringLiteral("t%1").arg(i), 0);
        });
        t->start();
        // All lines have been handed over once the thread has ended; running the pending events
        // then brings them into the window.
        QVERIFY(t->wait(5000));
        delete t;
        QCoreApplication::processEvents();
        QStringList got = texts(w->messages());
        got.removeFirst(); // the date line
        QStringList want;
        for (int i = 0; i < 50; ++i)
            want << QStringLiteral("t%1").arg(i);
        // Comparing the whole list shows that no line is lost, doubled or out of order.
        QCOMPARE(got, want);
    }

    void windowGoesWhileOtherThreadsLog()
    {
        // Worker threads keep logging while the window (and its memory) goes at shutdown; a line
        // either reaches the window or is dropped, never written into a freed one.
        delete LogWindow::existing();
        QAtomicInt stop(0);
        QAtomicInt logged(0);
        QList<QThread *> threads;
        for (int n = 0; n < 3; ++n) {
            threads << QThread::create([&stop, &logged] {
                // Each worker logs without a pause until told to stop, so that some calls fall
                // into the moments when a window is being made or deleted.
                while (!stop.loadAcquire()) {
                    KrLog::log(QStringLiteral("busy"), 0);
                    // Counts the calls, whether the line was taken or dropped.
                    logged.fetchAndAddRelaxed(1);
                }
            });
            threads.last()->start();
        }
        QElapsedTimer clock;
        clock.start();
        int lives = 0;
        // Runs for at least 300 windows. On a slow machine the workers may hardly have started by
        // then, so it goes on until they have logged 1000 lines, but for no more than about 5
        // seconds in all.
        while (lives < 300 || (logged.loadAcquire() < 1000 && clock.elapsed() < 5000)) {
            LogWindow *w = LogWindow::instance();
            // Gives the workers a chance to log into this window before it is deleted.
            QThread::yieldCurrentThread();
            delete w;
            ++lives;
        }
        stop.storeRelease(1);
        for (QThread *t : threads) {
            QVERIFY(t->wait(5000));
            delete t;
        }
        QVERIFY(logged.loadAcquire() > 0);
        // After all the deletions a new window must still take lines. The end of the text is
        // checked because the date line comes first.
        LogWindow *w = LogWindow::instance();
        KrLog::log(QStringLiteral("after"), 0);
        QTRY_VERIFY(w->messages().endsWith(QStringLiteral(" after\r\n")));
    }

    void logFileFollowsSaveLogs()
    {
        LogWindow *w = freshWindow();
        // Logged before the file is open, so the file must not contain it. The date line goes out
        // with it and is missing from the file for the same reason.
        KrLog::log(QStringLiteral("before the file"), 0);
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        LogWindow::refreshInfoLater();
        // refreshInfoLater() does its work on a later turn of the event loop, so the file name is
        // waited for.
        QTRY_VERIFY(!w->logFileName().isEmpty());
        const QString name = w->logFileName();
        QCOMPARE(QFileInfo(name).absolutePath(), QDir::homePath() + QStringLiteral("/Documents/tq5/logs"));
        QCOMPARE(QFileInfo(name).fileName(), QStringLiteral("tq5log_Wed Mar 4 2026_23_59_58.log"));
        KrLog::log(QStringLiteral("into the file"), 0);
        QCoreApplication::processEvents();

        // Clearing the log leaves the file alone.
        w->SlotPressedClear();
        QVERIFY(w->messages().isEmpty());
        // Clearing removes the lines and leaves the header in the viewer.
        QCOMPARE(w->viewerText(), QStringLiteral("Header one\nHeader two"));

        Kr::setSetting(QStringLiteral("pref_saveLogs"), false);
        // The refresh looks at the setting again, closes the file and empties its name; the line
        // logged next stays out of the file.
        w->SlotRefreshInfo();
        QVERIFY(w->logFileName().isEmpty());
        KrLog::log(QStringLiteral("after the file"), 0);
        QCoreApplication::processEvents();

        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file starts with the header and then holds just the line logged while it was open.
        // Neither clearing the log nor closing the file removed anything.
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("Header one\r\nHeader two\r\n23:59:58 into the file\r\n"));
        f.close();

        // Logging switched on again within the same second (or a second client) takes the next
        // free name instead of emptying the first file.
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        w->SlotRefreshInfo();
        // The clock has not moved, so the plain name is taken and the new file gets "_2" in front
        // of its ending.
        QCOMPARE(QFileInfo(w->logFileName()).fileName(), QStringLiteral("tq5log_Wed Mar 4 2026_23_59_58_2.log"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("into the file\r\n"));
        Kr::setSetting(QStringLiteral("pref_saveLogs"), false);
        w->SlotRefreshInfo();
    }

    // Logs hold meeting data: created for the user alone, and older ones made so at start.
    void logFilesAreTheUsersAlone()
    {
        const QString folder = QDir::homePath() + QStringLiteral("/Documents/tq5/logs");
        const QString older = folder + QStringLiteral("/tq5log_older.log");
        QVERIFY(QDir().mkpath(folder));
        // Qt gives each group of permissions a hex digit: owner, current user, group and others.
        // 0x7755 thus lets group and others read and enter the folder.
        QFile::setPermissions(folder, QFile::Permissions(0x7755)); // 0755
        QFile f(older);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::setPermissions(older, QFile::Permissions(0x6644)); // 0644
        // All rights of group and others together; ANDing with it must leave nothing.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;

        // Another time than in the other tests gives this log file a name of its own.
        m_now = QDateTime(QDate(2026, 3, 5), QTime(1, 2, 3));
        // Creating the window is enough to close the folder and the older file to others; saving
        // is switched on later, for the new file.
        LogWindow *w = freshWindow();
        QCOMPARE(QFile::permissions(folder) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(older) & others, QFile::Permissions());
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        w->SlotRefreshInfo();
        const QString name = w->logFileName();
        QVERIFY(!name.isEmpty());
        QCOMPARE(QFile::permissions(name) & others, QFile::Permissions());
        QVERIFY(QFile::permissions(name) & QFile::WriteOwner);
        Kr::setSetting(QStringLiteral("pref_saveLogs"), false);
        w->SlotRefreshInfo();
        QFile::remove(name);
        QFile::remove(older);
    }

    void unwritableLogFolderKeepsLinesInMemory()
    {
        LogWindow *w = freshWindow();
        const QString folder = w->logFolder();
        // The folder has to go before a plain file can take its place. With a file there no folder
        // can be created, which also holds when the tests run as root, whom permission bits would
        // not stop.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        w->SlotRefreshInfo();
        QVERIFY(w->logFileName().isEmpty());
        KrLog::log(QStringLiteral("kept"), 0);
        QCoreApplication::processEvents();
        QVERIFY(texts(w->messages()).contains(QStringLiteral("kept")));
        // Puts the folder back for the tests that follow.
        QFile::remove(folder);
        QDir().mkpath(folder);
    }

    void viewerShowsHeaderAndLines()
    {
        LogWindow *w = freshWindow();
        KrLog::log(QStringLiteral("hidden line"), 0);
        QCoreApplication::processEvents();
        w->SlotRefreshInfo();
        // "hidden line" was logged before the viewer was open and is filled in when it shows;
        // "shown line" is added to the open viewer. The text below must hold both, in order.
        w->show();
        KrLog::log(QStringLiteral("shown line"), 0);
        QCoreApplication::processEvents();
        // The viewer's text separates lines with "\n" and has no line end after the last one,
        // whereas messages() ends each line with "\r\n".
        QCOMPARE(w->viewerText(), QStringLiteral("Header one\nHeader two\n23:59:58 Date: 2026-03-04\n"
                                                 "23:59:58 hidden line\n23:59:58 shown line"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Log Window"));
        QPushButton *clear = w->findChild<QPushButton *>(QStringLiteral("btnClear"));
        QVERIFY(clear);
        QCOMPARE(clear->text(), QStringLiteral("Reset Logs"));
        QVERIFY(w->findChild<QTextEdit *>(QStringLiteral("editText"))->isReadOnly());
        clear->click();
        QTRY_VERIFY(w->messages().isEmpty());
    }

    // A participant's name is written into lines as it is; the open viewer shows it as the text
    // it is: a picture tag loads nothing, a break tag or entity forges no further line.
    void viewerShowsMarkupAsWritten()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("p.png"));
        // A real picture on disk: if the tag were taken as markup, there would be something to
        // load.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        LogWindow *w = freshWindow();
        w->show();
        QCoreApplication::processEvents();
        auto *edit = w->findChild<QTextEdit *>(QStringLiteral("editText"));
        QVERIFY(edit);
        // Holds a picture tag, a break followed by what looks like a log line, an entity and a
        // bold tag, so each of them would alter the text if it were interpreted.
        const QString name = QStringLiteral("<img src=\"%1\">Eve<br>23:59:58 Data: Participant Leave: Ann &amp; <b>x</b>")
                                 .arg(picture);
        KrLog::log(QStringLiteral("Data: Participant Enter: %1").arg(name), 0);
        QCoreApplication::processEvents();
        // The date line and this one, each one paragraph, shown as written.
        QCOMPARE(edit->document()->lastBlock().text(), QStringLiteral("23:59:58 Data: Participant Enter: ") + name);
        QCOMPARE(edit->document()->lastBlock().previous().text(), QStringLiteral("23:59:58 Date: 2026-03-04"));
        // In a text document a picture appears as the object replacement character and a break tag
        // as a line separator; neither may occur.
        QVERIFY(!edit->document()->toRawText().contains(QChar::ObjectReplacementCharacter));
        QVERIFY(!edit->document()->toRawText().contains(QChar::LineSeparator));
        QVERIFY(w->viewerText().endsWith(QStringLiteral("\n23:59:58 Data: Participant Enter: ") + name));
        // Showing the window again writes the same text.
        w->hide();
        // Showing the window fills the viewer by a different route than adding a line to an open
        // one, so the text is checked again.
        w->show();
        QCOMPARE(edit->document()->lastBlock().text(), QStringLiteral("23:59:58 Data: Participant Enter: ") + name);
    }

    void uploadBuildsHeaderFirst()
    {
        LogWindow *w = freshWindow();
        w->uploadCurrentLog(QStringLiteral("logs.txt"), QStringLiteral("why"));
        // No refresh came before, so the upload itself asks for the header, once.
        QCOMPARE(m_infoCalls, 1);
        QCOMPARE(m_uploads.size(), 1);
        // The reference is used up before the next upload, which appends to the list and may move
        // its entries.
        const LogUpload &u = m_uploads.first();
        QCOMPARE(u.fileName, QStringLiteral("logs.txt"));
        QCOMPARE(u.folderName, QStringLiteral("LogWindow"));
        QCOMPARE(u.description, QStringLiteral("why"));
        // The provider ends the header with a line end, but the uploaded text does not end with
        // one.
        QCOMPARE(u.text, QStringLiteral("Header one\r\nHeader two"));
        QVERIFY(!u.progress);

        // The header is built once; a later upload reuses it.
        QObject receiver;
        // Any QObject can be named to follow the upload; it is passed on to the uploader
        // unchanged.
        w->uploadLogs(QStringLiteral("Support"), QStringLiteral("a.txt"), QString(), &receiver);
        QCOMPARE(m_infoCalls, 1);
        QCOMPARE(m_uploads.last().folderName, QStringLiteral("Support"));
        QCOMPARE(m_uploads.last().progress, &receiver);
    }

    // The viewer's widgets and the progress window wait for their first need; the log runs
    // without them, and the viewer made later shows every line so far.
    void widgetsWaitForFirstNeed()
    {
        int made = 0;
        LogWindow::setProgressWindowFactory([&made](LogWindow *) -> QObject * {
            ++made;
            return new FakeProgress;
        });
        LogWindow *w = freshWindow();
        // Reset at once so that later windows do not use a factory that refers to this test's
        // locals. The window made above still uses it below, so it keeps the factory it was
        // created with.
        LogWindow::setProgressWindowFactory(nullptr);
        KrLog::log(QStringLiteral("before the viewer"), 0);
        QCoreApplication::processEvents();
        w->SlotRefreshInfo();
        // Neither logging nor refreshing the header has created the text widget.
        QVERIFY(!w->findChild<QTextEdit *>());
        QCOMPARE(made, 0);

        w->show();
        QVERIFY(w->findChild<QTextEdit *>());
        QCOMPARE(w->windowTitle(), QStringLiteral("Log Window"));
        QCOMPARE(w->viewerText(), QStringLiteral("Header one\nHeader two\n23:59:58 Date: 2026-03-04\n"
                                                 "23:59:58 before the viewer"));
        QCOMPARE(made, 0);
        w->SlotPressedUpload();
        // The second press reuses the progress window of the first, so the factory has run once.
        w->SlotPressedUpload();
        QCOMPARE(made, 1);
        QVERIFY(qobject_cast<FakeProgress *>(m_uploads.last().progress));
    }

    void uploadOfHiddenWindowHoldsEveryLine()
    {
        // Lines logged after the last refresh reach a hidden viewer only when it is shown; an upload
        // (a crash log is sent without the window ever being opened) must still carry them.
        LogWindow *w = freshWindow();
        w->SlotRefreshInfo();
        KrLog::log(QStringLiteral("after the refresh"), 0);
        // Waits for the line to arrive in the log, so that a missing line in the upload cannot be
        // put down to one still on its way.
        QTRY_VERIFY(w->messages().contains(QStringLiteral("after the refresh")));
        QVERIFY(!w->isVisible());
        w->uploadCrashLogs({QStringLiteral("abc.dmp")});
        QCOMPARE(m_uploads.size(), 1);
        QVERIFY(m_uploads.first().text.startsWith(QStringLiteral("Header one\r\nHeader two\r\n")));
        QVERIFY(m_uploads.first().text.endsWith(QStringLiteral(" after the refresh")));
    }

    void ownProgressWindow()
    {
        FakeProgress *fake = nullptr;
        LogWindow::setProgressWindowFactory([&fake](LogWindow *log) -> QObject * {
            fake = new FakeProgress;
            // Queued, so the slot runs on a later turn of the event loop and not inside the emit;
            // the check for the file therefore has to wait.
            connect(fake, &FakeProgress::SignalFileComplete, log, &LogWindow::SlotFileComplete, Qt::QueuedConnection);
            return fake;
        });
        LogWindow *w = freshWindow();
        LogWindow::setProgressWindowFactory(nullptr);
        QObject *progress = w->progressWindow();
        QVERIFY(fake);
        QCOMPARE(progress, fake);

        w->SlotPressedUpload();
        // The title is set, the file name is empty, the upload flag is 1 and no parent widget was
        // given.
        QCOMPARE(fake->started, QStringList{"Uploading logs||1|0"});
        QCOMPARE(m_uploads.size(), 1);
        QCOMPARE(m_uploads.first().progress, fake);
        QCOMPARE(m_uploads.first().fileName, QStringLiteral("logs.txt"));

        // The end of an upload deletes the file it was started with.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sent.txt"));
        // Opening for writing creates the empty file that is to be deleted.
        QFile(file).open(QIODevice::WriteOnly);
        emit fake->SignalFileComplete(true, QString(), file, true);
        QTRY_VERIFY(!QFile::exists(file));
    }

    void crashLogUploadName()
    {
        LogWindow *w = freshWindow();
        w->uploadCrashLogs({});
        // Without crash files there is nothing to accompany, and no upload starts.
        QVERIFY(m_uploads.isEmpty());
        w->uploadCrashLogs({QStringLiteral("/tmp/reports/abc.x.dmp"), QStringLiteral("other.dmp")});
        QCOMPARE(m_uploads.size(), 1);
        // The name comes from the first file: its folder and last ending are dropped and ".txt" is
        // added, so "abc.x.dmp" gives "abc.x.txt". The second file has no part in it.
        QCOMPARE(m_uploads.first().fileName, QStringLiteral("abc.x.txt"));
        QCOMPARE(m_uploads.first().description, QStringLiteral("Logs to accompany crash"));
    }

    void finishedUploadDeletesFileOnRequest()
    {
        LogWindow *w = freshWindow();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("up.txt"));
        QFile(file).open(QIODevice::WriteOnly);
        // The last argument decides about the file: false leaves it in place even after a
        // successful upload, true deletes it.
        w->SlotFileComplete(true, QString(), file, false);
        QVERIFY(QFile::exists(file));
        w->SlotFileComplete(true, QString(), file, true);
        QVERIFY(!QFile::exists(file));
    }

    void qtMessagesRoutedIn()
    {
        LogWindow *w = freshWindow();
        // Installing the handler and letting messages through are separate steps; the switch below
        // turns the logging on and off while the handler stays installed.
        LogWindow::installQtMessageHandler();
        LogWindow::setQtMessagesLogged(true);
        qDebug("not this");
        qWarning("something odd");
        LogWindow::setQtMessagesLogged(false);
        qWarning("not this either");
        QCoreApplication::processEvents();
        QStringList got = texts(w->messages());
        got.removeFirst();
        // One warning makes three lines: the message between two rows of 40 "#". The debug message
        // and the warning sent after switching off add none.
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.at(0), QString(40, QLatin1Char('#')));
        QVERIFY2(QRegularExpression(QStringLiteral("^### Qt Warning: \\d{1,5} something odd ###$")).match(got.at(1)).hasMatch(),
                 qPrintable(got.at(1)));
        QCOMPARE(got.at(2), got.at(0));
    }

    void secretsRedacted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        // The value ends at the next "&", so the parameters behind it stay readable.
        QTest::newRow("query") << "GET /Control?command=validateLogin&password=hunter2&voip=1"
                               << "GET /Control?command=validateLogin&password=***&voip=1";
        // An unquoted value after a colon ends at the next blank.
        QTest::newRow("sentence") << "Proxy login user bob password: s3cr3t now"
                                  << "Proxy login user bob password: *** now";
        QTest::newRow("key in query") << "&locationkey=ABCD-1234&eMail=a@b.c" << "&locationkey=***&eMail=a@b.c";
        // A quoted value is hidden up to its closing quote, blanks included, and the quotes
        // themselves stay.
        QTest::newRow("pass phrase quoted") << "{\"passPhrase\": \"open sesame\"}" << "{\"passPhrase\": \"***\"}";
        QTest::newRow("pwd header") << "PWD=abc" << "PWD=***";
        QTest::newRow("nothing secret") << "Dial corvaview:4711 user=bob" << "Dial corvaview:4711 user=bob";
        // Every name of a secret, in any case: lines are looked at for these words first.
        QTest::newRow("upper case passwd") << "PASSWD=abc" << "PASSWD=***";
        QTest::newRow("otp") << "Otp: 123456" << "Otp: ***";
        QTest::newRow("secret") << "client SECRET='x y'" << "client SECRET='***'";
        QTest::newRow("login key") << "LoginKey=77&x=1" << "LoginKey=***&x=1";
        // The name of a secret may also be written as two words.
        QTest::newRow("private key") << "Private Key: abc" << "Private Key: ***";
    }
    void secretsRedacted()
    {
        QFETCH(QString, text);
        QFETCH(QString, logged);
        LogWindow *w = freshWindow();
        KrLog::log(text, 0);
        QCoreApplication::processEvents();
        QCOMPARE(texts(w->messages()).last(), logged);
    }

    // A participant's name or text, quoted into a line, reads in the log as it was written: the
    // characters that turn text around or break it into lines arrive escaped; other scripts and
    // the tab stay as they are.
    void peerTextEscaped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logged");
        // The character is replaced by six visible ones, a backslash, "u" and four hex digits, and
        // so no longer turns the text behind it around.
        QTest::newRow("right-to-left override") << QString::fromUtf8("Eve\u202Egnp.exe") << "Eve\\u202Egnp.exe";
        QTest::newRow("embedding and its end") << QString::fromUtf8("a\u202Bb\u202Cc") << "a\\u202Bb\\u202Cc";
        QTest::newRow("isolates") << QString::fromUtf8("\u2066x\u2067y\u2068z\u2069") << "\\u2066x\\u2067y\\u2068z\\u2069";
        QTest::newRow("direction marks") << QString::fromUtf8("\u200E\u200F\u061C") << "\\u200E\\u200F\\u061C";
        // Carriage return and line feed get the short forms "\r" and "\n"; the other characters
        // escaped here are written with four hex digits.
        QTest::newRow("forged line") << "Bob\r\n23:59:58 Data: Participant Leave: Host"
                                     << "Bob\\r\\n23:59:58 Data: Participant Leave: Host";
        QTest::newRow("line separators") << QString::fromUtf8("a\u2028b\u2029c\u0085d") << "a\\u2028b\\u2029c\\u0085d";
        // The null character is added as a QChar of its own, and the "end" behind it shows that
        // the line is not cut off there.
        QTest::newRow("C0 controls") << QStringLiteral("bell\a esc\x1b[2J nul") + QChar(0) + QStringLiteral("end")
                                     << "bell\\u0007 esc\\u001B[2J nul\\u0000end";
        QTest::newRow("delete") << QStringLiteral("x\x7fy") << "x\\u007Fy";
        QTest::newRow("tab and other scripts stay") << QString::fromUtf8("Zoë\tשלום 李 😀") << QString::fromUtf8("Zoë\tשלום 李 😀");
    }
    void peerTextEscaped()
    {
        QFETCH(QString, name);
        QFETCH(QString, logged);
        LogWindow *w = freshWindow();
        KrLog::log(QStringLiteral("Data: Participant Enter: %1 ({a})").arg(name), 0);
        QCoreApplication::processEvents();
        const QStringList got = texts(w->messages());
        // A third entry would mean that the name had broken the line in two.
        QCOMPARE(got.size(), 2); // the date line, then this one
        QCOMPARE(got.last(), QStringLiteral("Data: Participant Enter: %1 ({a})").arg(logged));
        // printable() gives the same escaped form when called by itself, without a window.
        QCOMPARE(KrLog::printable(name), logged);
    }

    // The one-time password of a dial string ("code;password", options after it) never shows.
    void dialStringForLog_data()
    {
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << "corvaview:4711:d+" << "corvaview:4711:d+";
        QTest::newRow("password") << "corvaview:4711;pw77" << "corvaview:4711;***";
        QTest::newRow("password, then options") << "corvaview:4711;pw77:d+" << "corvaview:4711;***:d+";
        QTest::newRow("link form") << "corvaview:4711;pw77|s" << "corvaview:4711;***|s";
        // The hidden part runs from the first semicolon to the start of the options, here "?", so
        // a further semicolon belongs to the password. In the rows above the options start with
        // ":" or "|".
        QTest::newRow("password holding a semicolon") << "!4711;a;b?x" << "!4711;***?x";
        // With nothing behind the semicolon there is nothing to hide, and no stars are put in.
        QTest::newRow("empty password") << "corvaview:4711;" << "corvaview:4711;";
    }
    void dialStringForLog()
    {
        QFETCH(QString, dial);
        QFETCH(QString, logged);
        QCOMPARE(KrLog::dialStringForLog(dial), logged);
    }
};

// The log window and its viewer are widgets, so the tests run with a full application object.
QTEST_MAIN(TestLogWindow)
#include "tst_logwindow.moc"
