// The updater against the web-service simulator over TLS: the check, the offer, the verified
// download into the private folder and the start of the installer, and every download that must
// be refused.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <sys/stat.h>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "platform/krhresult.h"
#include "preferences/updater/krupdater.h"
#include "preferences/updater/krupdaterhost.h"
#include "preferences/updater/updater.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

namespace {

// A widget of the dialog's form, by its object name.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    // Searches the whole tree below the dialog. A name or type that matches nothing gives a null
    // pointer, and the callers use the result at once, so the names passed in must follow the
    // form.
    return dialog->findChild<T *>(QLatin1String(name));
}

// Answers each box run through exec with Ok at once, so no modal loop holds up a test, and keeps
// its text for the checks. Boxes that go through show are dropped and leave nothing in texts.
class AnswerDialogs : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *) override {}
};

// Plays the client around the updater. The running version is fixed at 5.1.2, which the versions
// in the rules are chosen against; a test sets inCall itself, and reads back from closeAsked and
// balloons what the updater asked for or announced.
class Host : public KrUpdaterHost
{
public:
    bool inCall = false;
    int closeAsked = 0;
    QStringList balloons;
    QString clientVersion() override { return QStringLiteral("5.1.2"); }
    bool isInCall() override { return inCall; }
    bool promptDisconnectAndClose() override
    {
        ++closeAsked;
        return true;
    }
    void showUpdateInfo(const QString &title, const QString &text) override { balloons << title + ": " + text; }
};

// The reply parser hands the versions the service names to the updater, as the client's host does.
class ServiceHost : public XpsHost
{
public:
    QString currentSkin() override { return QStringLiteral("tq"); }
    // Looks the updater up at each call instead of keeping a pointer, because init() deletes the
    // instance before every test.
    void setServerVersions(const QString &minimum, const QString &recommended) override
    {
        KrUpdater::instance()->setVersionRequirements(minimum, recommended);
    }
    void errorDialog(const QString &) override {}
};

// Filled by the log receiver set in initTestCase and emptied as the last step of init(), so a test
// finds only the lines logged since its own start.
QStringList g_log;

} // namespace

// Apart from the plain version comparison, each test loads rules into m_sim, lets the updater ask,
// and judges it by signals, box texts, host counters, log lines and the requests the simulator
// saw. Servers, certificates and the installer file are made once, while init() gives every test
// and data row a new updater. Requests are counted as a difference from a number taken beforehand,
// so that those of earlier tests do not matter.
class TestKrUpdater : public QObject
{
    Q_OBJECT

    AnswerDialogs m_dialogs;
    Host m_host;
    ServiceHost m_serviceHost;
    QTemporaryDir m_certs;
    QTemporaryDir m_files;
    WebServiceSim m_sim;
    WebServiceSim m_rogue; // a TLS peer with a certificate nobody vouches for
    QByteArray m_installer;

    QString installerFile() const { return m_files.filePath(QStringLiteral("setup.bin")); }
    QString recordFile() const { return m_files.filePath(QStringLiteral("ran.txt")); }
    QString packageUrl() const { return QStringLiteral("https://127.0.0.1:%1/pkg/setup.bin").arg(m_sim.port()); }

    static QJsonObject moduleRule(const QString &version, const QString &url, qint64 size,
                                  const QString &minimum = QString())
    {
        // The address is escaped because it sits inside XML: the & in a query such as
        // ?sig=t0kenX&exp=1 would otherwise break the document. A minimum left out gives an empty
        // minversion element.
        const QString body =
            QStringLiteral("<corvaview><status>ok</status><module>tq5</module><filename>setup.bin</filename>"
                           "<url>%1</url><version>%2</version><last-modified>today</last-modified><size>%3</size>"
                           "<minversion>%4</minversion><recversion></recversion></corvaview>")
                .arg(url.toHtmlEscaped(), version)
                .arg(size)
                .arg(minimum);
        return QJsonObject{ { "match", QJsonObject{ { "query", QJsonObject{ { "command", "getModuleDetails" } } } } },
                            { "reply", QJsonObject{ { "body", body } } } };
    }

    QJsonObject packageRule(QJsonObject reply = QJsonObject()) const
    {
        // Only the presence of the key counts, so an empty body, as in the redirect row, is kept.
        // A reply without a body gets the installer file, even with status 500. Just the path goes
        // into the rule, which is why initTestCase can build one before the file is written.
        if (!reply.contains(QStringLiteral("body")) && !reply.contains(QStringLiteral("body_b64")))
            reply.insert(QStringLiteral("body_file"), installerFile());
        reply.insert(QStringLiteral("content_type"), QStringLiteral("application/octet-stream"));
        return QJsonObject{ { "match", QJsonObject{ { "path", "/pkg/setup.bin" } } }, { "reply", reply } };
    }

    int requestsFor(const QString &path) const
    {
        int n = 0;
        // Only the list of m_sim is read, so a download aimed at m_rogue adds nothing here.
        for (const QJsonObject &r : m_sim.requests())
            if (r.value(QStringLiteral("path")).toString() == path)
                ++n;
        return n;
    }

    static QStringList downloads()
    {
        // Hidden and system entries are asked for too, so that a partial file under a dot name or
        // a dangling link would also show up as a leftover. A folder that does not exist gives an
        // empty list.
        return QDir(KrUpdater::downloadFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
    }

    // Asks as the user does and answers the offer with the start button.
    bool offerAndStart(KrUpdater *u)
    {
        // The spy has to exist before the check is sent, or a quick answer could be missed.
        // Callers have the same duty: a spy on the end of the download must be set up before this
        // method is called, since the click can end it at once.
        QSignalSpy offered(u, &KrUpdater::SignalNewUpdate);
        if (u->checkForUpdate(true) != 0 || !offered.wait(10000))
            return false;
        QTest::mouseClick(child<QPushButton>(u->dialog(), "btnDownloadStart"), Qt::LeftButton);
        return true;
    }

private slots:
    void initTestCase()
    {
        KrLog::setReceiver([](const QString &text, int) {
            g_log << text;
            return 0;
        });
        // Lets QSignalSpy store signal arguments of this type.
        qRegisterMetaType<CFileInfo>();
        Kr::initSettings();
        Kr::setDialogSeam(&m_dialogs);
        KrUpdater::setHost(&m_host);
        Xps::setHost(&m_serviceHost);
        KrConnection::setTimeouts(5000, 5000);

        QVERIFY(TestCertificates::make(m_certs.path()));
        // Makes the test authority the one the client trusts, which is what lets the certificate
        // of m_sim pass and that of m_rogue fail.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_sim.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                            m_certs.filePath(QStringLiteral("server.key"))));
        QVERIFY(m_rogue.start(QJsonArray{ packageRule() }, m_certs.filePath(QStringLiteral("selfsigned.pem")),
                              m_certs.filePath(QStringLiteral("selfsigned.key"))));
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_sim.port())));
        Xps::instance()->setLocationKey(QStringLiteral("LK"));

        // The test installer writes down how it was started: its argument count, its arguments
        // and its working folder.
        m_installer = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" \"$PWD\" > '" + QFile::encodeName(recordFile()) + "'\n";
        // This copy is only what the simulator serves; the script that runs is the one the updater
        // downloads. The bytes stay in m_installer as well, for the announced size and for the
        // comparison after the download.
        QFile f(installerFile());
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(m_installer) == m_installer.size());
    }

    void init()
    {
        KrUpdater::deleteInstance();
        m_dialogs.texts.clear();
        // Assigns into the same object instead of making another, because the updater was given
        // the address of m_host once, in initTestCase.
        m_host = Host();
        Kr::removeSetting(QStringLiteral("pref_miscUpdateLevel2"));
        QFile::remove(recordFile());
        g_log.clear();
    }

    void cleanupTestCase()
    {
        // The updater goes first, while its host is still registered. The pointers to members of
        // this object are then withdrawn before the object itself is destroyed.
        KrUpdater::deleteInstance();
        KrUpdater::setHost(nullptr);
        Xps::setHost(nullptr);
        Kr::setDialogSeam(nullptr);
        KrLog::setReceiver(nullptr);
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("offered");
        // 1 stands for an offer newer than the running version, -1 for an older one and 0 for no
        // difference.
        QTest::addColumn<int>("result");
        // Only the parts the offer names count: 5 and 1 match, and the 2 of the running version is
        // not weighed.
        QTest::newRow("shorter equal part") << "5.1.2" << "5.1" << 0;
        QTest::newRow("newer") << "5.1.2" << "5.1.3" << 1;
        QTest::newRow("older") << "5.1.2" << "5.0.9" << -1;
        QTest::newRow("empty offer") << "5.1.2" << "" << 0;
        // As text 5.9 would sort after 5.10; as numbers 9 is less than 10, so the offer is newer.
        QTest::newRow("numbers, not text") << "5.9" << "5.10" << 1;
        QTest::newRow("leading zeros") << "5.1" << "5.01" << 0;
        QTest::newRow("any separator") << "5.1.3" << "5.1b3" << 0;
        // The empty part between the dots reads as 0, so 5..2 is 5, 0, 2 and wins over 5, 0, 1 in
        // the third part.
        QTest::newRow("two separators make a 0") << "5.0.1" << "5..2" << 1;
        QTest::newRow("longer running version") << "5.1.7" << "5.1" << 0;
        QTest::newRow("no number is 0") << "1.0" << "x.1" << -1;
        // Digits that do not fit a number count as 0, like text, and 0 against 5 makes the offer
        // older.
        QTest::newRow("too long to be a number") << "5" << "99999999999999999999999" << -1;
        // A separator outside the basic plane once split into halves and the comparison never ended.
        QTest::newRow("separator outside the basic plane") << "5.1" << QString::fromUtf8("5\xF0\x9F\x98\x80" "2") << 1;
        // The unpaired half acts as a single separator, so the offer reads as 5.1 and equals the
        // running version.
        QTest::newRow("lone surrogate") << "5.1" << (QStringLiteral("5") + QChar(0xD83D) + QStringLiteral("1")) << 0;
    }

    void versionComparison()
    {
        QFETCH(QString, running);
        QFETCH(QString, offered);
        QFETCH(int, result);
        QCOMPARE(KrUpdater::compareVersions(running, offered), result);
    }

    // The main road: offer, download over verified TLS into the private folder, then the
    // installer runs as this user with no arguments; the hourly check ended with the download.
    void downloadsChecksAndRunsTheInstaller()
    {
        // The offered address carries a token in its query: the log names the address without it.
        const QString offered = packageUrl() + QStringLiteral("?sig=t0kenX&exp=1");
        // The package rule matches by path alone, so it answers the address with its query as
        // well.
        m_sim.setRules({ moduleRule(QStringLiteral("5.2"), offered, m_installer.size()), packageRule() });
        KrUpdater *u = KrUpdater::instance();
        // Started only so that the check further down can show that a finished download removes
        // the timer.
        u->createCheckTimer();
        QSignalSpy complete(u, &KrUpdater::SignalDownloadComplete);
        QVERIFY(offerAndStart(u));
        QVERIFY(complete.wait(15000));
        QCOMPARE(complete.at(0).at(0).toBool(), true);
        // The plain address is also the beginning of the one with the query, so this line alone
        // would accept a logged token; the next line rules that out.
        QVERIFY2(g_log.filter(packageUrl()).size() >= 2, qPrintable(g_log.join('\n')));
        QVERIFY2(g_log.filter(QStringLiteral("t0kenX")).isEmpty(), qPrintable(g_log.join('\n')));
        QVERIFY(!u->checkTimer());
        QVERIFY2(m_dialogs.texts.isEmpty(), qPrintable(m_dialogs.texts.join('\n')));

        const QString target = u->downloadTarget();
        QCOMPARE(QFileInfo(target).absolutePath(), QFileInfo(KrUpdater::downloadFolder()).absoluteFilePath());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(KrUpdater::downloadFolder()).constData(), &st), 0);
        // The mask leaves the permission bits, and 0700 means that only the owner can list, enter
        // or change the folder.
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QFile downloaded(target);
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), m_installer);
        QCOMPARE(child<QPushButton>(u->dialog(), "btnDownloadStart")->text(), QStringLiteral("&Start Install"));

        // The same button as before, but its task has changed: the first click began the download,
        // this one starts the installer.
        QTest::mouseClick(child<QPushButton>(u->dialog(), "btnDownloadStart"), Qt::LeftButton);
        // Waits for content rather than existence, because the shell creates the file for the
        // redirection before printf writes into it.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recordFile()).size() > 0, 10000);
        QFile record(recordFile());
        QVERIFY(record.open(QIODevice::ReadOnly));
        // With no arguments the script writes just two lines, the count 0 and its working folder.
        // The expected folder has its links resolved.
        QCOMPARE(record.readAll(), "0\n" + QFile::encodeName(QFileInfo(KrUpdater::downloadFolder()).canonicalFilePath()) + "\n");
        QCOMPARE(m_host.closeAsked, 2); // the dialog's question, then the launch's own
        const QList<QJsonObject> requests = m_sim.requests();
        QVERIFY(!requests.isEmpty());
        QVERIFY(requests.last().value(QStringLiteral("tls")).toBool());
    }

    // Every download that fails a check is refused with the dialog's error and leaves nothing
    // behind; nothing is started.
    void refusesABadDownload_data()
    {
        QTest::addColumn<QString>("url"); // %1: the simulator's port, %2: the untrusted peer's
        QTest::addColumn<qint64>("sizeDelta"); // announced size minus the real one
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("error");
        // How often the simulator itself is asked for the package: 1 where the refusal follows
        // from its reply, 0 where it comes before such a request.
        QTest::addColumn<int>("packageRequests");

        const QString ours = QStringLiteral("https://127.0.0.1:%1/pkg/setup.bin");
        const QString failed = QStringLiteral("Download failed.\nPlease try again.");
        QTest::newRow("short") << ours << qint64(10) << QJsonObject() << "E3010707: " << 1;
        QTest::newRow("oversized") << ours << qint64(-10) << QJsonObject() << "E3010708: " << 1;
        // This reply names no body, so the complete installer is sent along with the 500. Size and
        // bytes are right, and the status alone has to cause the refusal.
        QTest::newRow("wrong status") << ours << qint64(0) << QJsonObject{ { "status", 500 } } << failed << 1;
        QTest::newRow("redirected to http")
            << ours << qint64(0)
            << QJsonObject{ { "status", 302 },
                            { "body", "" },
                            { "headers", QJsonArray() << QJsonValue(QJsonArray{ "Location", "http://127.0.0.1:1/pkg/setup.bin" }) } }
            << failed << 1;
        QTest::newRow("plain http address") << QStringLiteral("http://127.0.0.1:%1/pkg/setup.bin") << qint64(0)
                                            << QJsonObject() << failed << 0;
        QTest::newRow("tampered: untrusted peer") << QStringLiteral("https://127.0.0.1:%2/pkg/setup.bin") << qint64(0)
                                                  << QJsonObject() << failed << 0;
        QTest::newRow("no size announced") << ours << qint64(-1) << QJsonObject() << failed << 0;
    }

    void refusesABadDownload()
    {
        QFETCH(QString, url);
        QFETCH(qint64, sizeDelta);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, error);
        QFETCH(int, packageRequests);

        // Plain replacement, because QString::arg fills the lowest marker it finds: in the row
        // that has only %2, the simulator's port would land where the port of m_rogue belongs.
        const QString address = QString(url).replace(QLatin1String("%1"), QString::number(m_sim.port()))
                                    .replace(QLatin1String("%2"), QString::number(m_rogue.port()));
        // A delta of -1 is a marker, not a difference: it announces size 0. Other values are added
        // to the real length, so 10 announces ten bytes too many and -10 ten too few. A row for
        // one byte too few would need another marker.
        const qint64 size = sizeDelta == -1 ? 0 : m_installer.size() + sizeDelta;
        m_sim.setRules({ moduleRule(QStringLiteral("5.2"), address, size), packageRule(reply) });
        const int before = requestsFor(QStringLiteral("/pkg/setup.bin"));
        KrUpdater *u = KrUpdater::instance();
        QSignalSpy complete(u, &KrUpdater::SignalDownloadComplete);
        QSignalSpy ready(u, &KrUpdater::SignalReadyToInstall);
        QVERIFY(offerAndStart(u));
        // A download refused at once may have sent its signal during the click in offerAndStart.
        // Waiting on the spy would then wait for a second signal, so its contents are polled
        // instead.
        QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 15000);
        QCOMPARE(complete.at(0).at(0).toBool(), false);
        QCOMPARE(m_dialogs.texts.size(), 1);
        // Compares the beginning only, since the rows with an error number give just that prefix
        // and not the text after it.
        QVERIFY2(m_dialogs.texts.at(0).startsWith(error), qPrintable(m_dialogs.texts.at(0)));
        QVERIFY(!u->dialog()->isVisible());
        QCOMPARE(requestsFor(QStringLiteral("/pkg/setup.bin")) - before, packageRequests);
        QVERIFY2(downloads().isEmpty(), qPrintable(downloads().join(' ')));

        // Nothing that failed can be started afterwards.
        u->SlotInstallStarted();
        // Gives an installer started by mistake time to write its record, which init() had
        // removed, before its absence is checked.
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(recordFile()));
        Q_UNUSED(ready);
    }

    // Cancelling before the first byte ends the request at once; nothing arrives later.
    void cancelBeforeTheFirstByteAborts()
    {
        m_sim.setRules({ moduleRule(QStringLiteral("5.2"), packageUrl(), m_installer.size()),
                         packageRule(QJsonObject{ { "stall_ms", 1500 } }) });
        const int before = requestsFor(QStringLiteral("/pkg/setup.bin"));
        KrUpdater *u = KrUpdater::instance();
        QSignalSpy ready(u, &KrUpdater::SignalReadyToInstall);
        QVERIFY(offerAndStart(u));
        // The click must come after the request has reached the simulator and before the reply,
        // which is held back for 1500 ms. Cancelling earlier would not show that a running request
        // is ended.
        QTRY_VERIFY_WITH_TIMEOUT(requestsFor(QStringLiteral("/pkg/setup.bin")) > before, 10000);
        QTest::mouseClick(child<QPushButton>(u->dialog(), "btnDownloadCancel"), Qt::LeftButton);
        QVERIFY(u->isCancelled());
        // Checked straight after the click with no wait between, so the connection has to be
        // dropped by the cancel itself and not by some later event.
        QCOMPARE(KrConnection::activeCount(), 0);
        // Outlasts the 1500 ms stall by a second, so a reply that still got through would show in
        // the checks below.
        QTest::qWait(2500);
        QVERIFY(ready.isEmpty());
        QVERIFY(m_dialogs.texts.isEmpty());
        QVERIFY2(downloads().isEmpty(), qPrintable(downloads().join(' ')));
    }

    // A required update is offered even at the running version and downloads at once; the
    // silent check behind isUpdateRequired is sent once.
    void requiredUpdateDownloadsAtOnce()
    {
        // The offered 5.1.2 equals the running version, so only the minimum of 6.0 can be the
        // reason for this download.
        m_sim.setRules({ moduleRule(QStringLiteral("5.1.2"), packageUrl(), m_installer.size(), QStringLiteral("6.0")),
                         packageRule() });
        KrUpdater *u = KrUpdater::instance();
        QVERIFY(!u->isUpdateRequired());
        u->setVersionRequirements(QStringLiteral("6.0"), QString());
        // Counted before the first call that finds the update required, because that call is the
        // one that sends the check.
        const int before = m_sim.requests().size();
        QSignalSpy complete(u, &KrUpdater::SignalDownloadComplete);
        QVERIFY(u->isUpdateRequired());
        // Asked again on purpose before the answer is awaited: the total of two requests below
        // holds only if this call sends no second check.
        QVERIFY(u->isUpdateRequired());
        // No button is clicked in this test, so the download must have begun by itself.
        QVERIFY(complete.wait(15000));
        QCOMPARE(complete.at(0).at(0).toBool(), true);
        QCOMPARE(m_sim.requests().size() - before, 2); // one check, one download
        QCOMPARE(child<QLabel>(u->dialog(), "lblNewClient")->text(),
                 QStringLiteral("A required update must be installed before you can continue."));
        QVERIFY(m_host.balloons.isEmpty());
    }

    // Automatic checks follow the setting; a manual one always asks. An automatic answer offers
    // by balloon, a manual one with the dialog.
    void checksFollowTheSettingAndTheAsker()
    {
        m_sim.setRules({ moduleRule(QStringLiteral("5.2"), packageUrl(), m_installer.size()) });
        KrUpdater *u = KrUpdater::instance();
        // Level 0 turns the automatic checks off; they then return 1 and send nothing.
        Kr::setSetting(QStringLiteral("pref_miscUpdateLevel2"), 0);
        const int before = m_sim.requests().size();
        QCOMPARE(u->checkForUpdate(false), 1);
        QCOMPARE(u->checkForUpdate(false), 1);
        // count looks for entries equal to the whole text, unlike filter, which accepts a part.
        // Two ignored checks in a row must leave one such line, not two.
        QCOMPARE(g_log.count(QStringLiteral("Updater: Ignoring Check for New Update")), 1);
        // Leaves time for a request sent by mistake to arrive before the number is compared.
        QTest::qWait(200);
        QCOMPARE(m_sim.requests().size(), before);

        // Without the setting the default applies, under which the same automatic call goes out
        // and returns 0.
        Kr::removeSetting(QStringLiteral("pref_miscUpdateLevel2"));
        QCOMPARE(u->checkForUpdate(false), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_host.balloons.size(), 1, 10000);
        QCOMPARE(m_host.balloons.at(0), QStringLiteral("New Update Available: Click here to download TQ5 version 5.2"));
        QVERIFY(!u->dialog()->isVisible());

        // Up to date: a manual check says so, an automatic one does not.
        m_sim.setRules({ moduleRule(QStringLiteral("5.1"), packageUrl(), m_installer.size()) });
        // An automatic check that finds nothing newer opens no box and no balloon, so the
        // service's own answer signal is the only thing to wait for. The offered 5.1 counts as
        // equal to 5.1.2, as only its two parts are compared.
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsModuleInfo);
        QCOMPARE(u->checkForUpdate(false), 0);
        QVERIFY(answers.wait(10000));
        QVERIFY(m_dialogs.texts.isEmpty());
        QCOMPARE(u->checkForUpdate(true), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.texts.size(), 1, 10000);
        QCOMPARE(m_dialogs.texts.at(0),
                 QStringLiteral("You have the latest version of TQ5.\n\nLatest version:\t5.1\nYour version:\t5.1.2"));
    }

    // An answer without a version offers nothing and claims nothing: no "latest version: ." line,
    // no box saying so to a user who asked.
    void answerWithoutVersionClaimsNothing()
    {
        m_sim.setRules({ moduleRule(QString(), packageUrl(), m_installer.size()) });
        KrUpdater *u = KrUpdater::instance();
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsModuleInfo);
        QSignalSpy offered(u, &KrUpdater::SignalNewUpdate);
        QCOMPARE(u->checkForUpdate(true), 0);
        QVERIFY(answers.wait(10000));
        // Lets work queued by the answer run before the checks that nothing was offered or shown.
        QTest::qWait(50);
        QVERIFY(m_dialogs.texts.isEmpty());
        QVERIFY(m_host.balloons.isEmpty());
        QCOMPARE(offered.count(), 0);
        QCOMPARE(g_log.filter(QStringLiteral("latest")), QStringList());
        QCOMPARE(g_log.filter(QStringLiteral("Updater: The service names no TQ5 version")).size(), 1);
    }

    // A check that falls into a call is put off and tried again, never given up; an answer
    // restarts the hourly check.
    void checkDuringACallIsPutOff()
    {
        m_sim.setRules({ moduleRule(QStringLiteral("5.1"), packageUrl(), m_installer.size()) });
        KrUpdater *u = KrUpdater::instance();
        u->createCheckTimer();
        m_host.inCall = true;
        const int before = m_sim.requests().size();
        // During a call the method fails without sending anything, but leaves the timer running at
        // the shorter retry interval. The cast gives both sides of the comparison the same type.
        QCOMPARE(u->CheckForUpdate(), long(KR_E_FAIL));
        QVERIFY(u->checkTimer()->isActive());
        QCOMPARE(u->checkTimer()->interval(), KrUpdater::InCallRetryMs);
        m_host.inCall = false;
        // Called directly in place of the timer, so the test need not sit out the retry interval.
        QCOMPARE(u->CheckForUpdate(), long(0));
        // The interval changes back only when the answer has arrived, hence the polling.
        QTRY_COMPARE_WITH_TIMEOUT(u->checkTimer()->interval(), KrUpdater::CheckIntervalMs, 10000);
        QVERIFY(u->checkTimer()->isActive());
        // One request in all, which shows that the attempt during the call sent none.
        QCOMPARE(m_sim.requests().size() - before, 1);
    }
};

QTEST_MAIN(TestKrUpdater)
#include "tst_krupdater.moc"
