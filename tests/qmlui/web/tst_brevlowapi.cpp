// The learning platform's file bridge: file names that lead out of the grading folder, the
// multipart body byte for byte, writes and deletions queued in one pass, Latin-1 text, opening
// what may run, and transfers against the local web-service simulator over TLS (credentials,
// redirects, no overwriting, upload order and unreadable files).

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "qmlui/web/brevlowapi.h"
#include "qmlui/web/brevlowfiles.h"
#include "qmlui/web/brevlownetwork.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

using namespace KR;

namespace {

// Builds one simulator rule in the form {"match": ..., "reply": ...}. The tests pass lists of
// these to setRules() or start(), so the two key names must stay as the simulator reads them.
QJsonObject rule(const QJsonObject &match, const QJsonObject &reply)
{
    return {{QStringLiteral("match"), match}, {QStringLiteral("reply"), reply}};
}
QJsonObject onPath(const QString &path) { return {{QStringLiteral("path"), path}}; }
// Gives a list of [name, value] pairs holding one pair, for example [["Location", "/final"]];
// redirectTo() puts it under the reply's "headers" key.
QJsonArray oneHeader(const QString &name, const QString &value)
{
    // The outer array is filled with append() because brace-initialising a QJsonArray from a
    // single QJsonArray can be taken as a copy, which would lose one level of nesting.
    QJsonArray headers;
    headers.append(QJsonArray{name, value});
    return headers;
}
// The location goes into the header exactly as given, so the caller decides whether the target is
// relative ("/r1") or absolute, and whether it stays on https.
QJsonObject redirectTo(int status, const QString &location)
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("body"), QStringLiteral("moved")},
            {QStringLiteral("headers"), oneHeader(QStringLiteral("Location"), location)}};
}
// The bytes travel as base64 because the rule is JSON, which cannot hold arbitrary bytes such as
// NUL or 0xff. With withLength false the rule asks for an answer without a declared length, so the
// receiver must find the end of the body by other means.
QJsonObject bodyReply(const QByteArray &bytes, bool withLength = true)
{
    return {{QStringLiteral("body_b64"), QString::fromLatin1(bytes.toBase64())},
            {QStringLiteral("content_type"), QStringLiteral("application/octet-stream")},
            {QStringLiteral("content_length"), withLength}};
}
// Returns the value of the first header with this name, ignoring case. An absent header and one
// with an empty value both give an empty string, which is what the credential checks compare
// against.
QString header(const QJsonObject &request, const QString &name)
{
    for (const QJsonValue &h : request.value(QStringLiteral("headers")).toArray()) {
        if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    }
    return QString();
}
// Unwraps the script that the bridge emits for the page and parses the JSON inside it. Anything
// not of the form Ext.app.onCmd(...) gives an empty map, so the caller's comparisons of fields
// then fail instead of the parsing.
QVariantMap parsedAnswer(const QString &script)
{
    const QString prefix = QStringLiteral("Ext.app.onCmd(");
    if (!script.startsWith(prefix) || !script.endsWith(QLatin1Char(')')))
        return {};
    // The prefix has 14 characters and the closing bracket one. For Ext.app.onCmd({"a":1}), 22
    // characters long, this takes 22 - 14 - 1 = 7 characters from position 14, which is {"a":1}.
    return BrevlowApi::jsonToVariantMap(script.mid(prefix.size(), script.size() - prefix.size() - 1));
}
// A file that cannot be opened gives the text "<missing>", so a comparison can tell it from an
// existing but empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// Creates the parent folders first, so a test can name a file in a sub-folder that does not exist
// yet. The QFile closes at the end of the function, so the bytes are written out before the caller
// goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// The value of "urls" is a string that itself holds the JSON text of the array, not a nested
// array. The list is therefore serialised twice; urlsGivenAsAnArrayDownloadNothing() covers the
// plain nested form.
QString downloadsJson(const QJsonArray &items)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{
        {QStringLiteral("urls"), QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}})
                                 .toJson(QJsonDocument::Compact));
}
// The size is 1 whatever the server sends. downloadsWriteNewFilesOnly() still expects result 0 for
// far larger bodies, so a download must not be rejected or cut because of this number.
QJsonObject downloadItem(const QString &url, const QString &name)
{
    return {{QStringLiteral("url"), url}, {QStringLiteral("filename"), name}, {QStringLiteral("size"), 1}};
}
// Serialised twice like downloadsJson(), but under the key "files"; the target address is a
// separate argument of uploadFiles().
QString uploadsJson(const QJsonArray &items)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{
        {QStringLiteral("files"), QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact))}})
                                 .toJson(QJsonDocument::Compact));
}
// With upload false the item asks for a post that carries only the extra text, and the named file
// need not exist.
QJsonObject uploadItem(const QString &name, const QString &extra, bool upload = true)
{
    return {{QStringLiteral("filename"), name}, {QStringLiteral("extra"), extra}, {QStringLiteral("upload"), upload}};
}

} // namespace

// Drives BrevlowApi as the page would: a test calls its methods with names or JSON text, then
// reads the scripts it emits through QSignalSpy and parsedAnswer(). Two simulators, m_tls and
// m_plain, run for the whole class and log the requests they receive, while init() gives each test
// a new API object, an empty folder tree and empty logs. The hooks set in initTestCase() replace
// dialogs and launching with records in m_asked and m_opened.
class TestBrevlowApi : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_certs;
    WebServiceSim m_tls;
    WebServiceSim m_plain;
    QTemporaryDir m_root;
    QString m_folder; // the grading folder
    // Lies beside the base folder, not below it, so a file that appears or changes here shows that
    // a name or a link led out of the grading folder.
    QString m_outside;
    std::unique_ptr<BrevlowApi> m_api;
    QStringList m_opened;
    QStringList m_asked;
    // The answer that the confirmRun hook gives. init() sets it back to false, so opening is
    // declined unless a test allows it.
    bool m_allowRun = false;

    QString tls(const QString &path) const { return QStringLiteral("https://localhost:%1%2").arg(m_tls.port()).arg(path); }
    QString plain(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_plain.port()).arg(path);
    }
    // Answers of one kind until count arrived (or the time-out).
    QList<QVariantMap> waitAnswers(QSignalSpy &spy, int count)
    {
        // The callers check what arrived.
        static_cast<void>(QTest::qWaitFor([&] { return spy.size() >= count; }, 20000));
        // Takes everything that has arrived, not just count answers. A shorter list means the 20
        // seconds ran out, and a longer one means extra answers came, so callers compare the size
        // or the whole list.
        QList<QVariantMap> out;
        for (const QList<QVariant> &args : spy)
            out << parsedAnswer(args.at(0).toString());
        return out;
    }

private slots:
    // Runs once, before the first init(). The settings, certificates, simulators and default hooks
    // are therefore in place before the first BrevlowApi is made.
    void initTestCase()
    {
        QVERIFY(Kr::initSettings() >= 0);
        QVERIFY(TestCertificates::make(m_certs.path()));
        // The client must accept the test CA, or every https transfer to m_tls would end in a
        // handshake error. The self-signed server in untrustedCertificateFails() is not covered by
        // this CA.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_tls.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                            m_certs.filePath(QStringLiteral("server.key"))));
        // Started without a certificate and key, this one serves plain http, the target of the
        // downgrade and credential tests.
        QVERIFY(m_plain.start());
        BrevlowApi::Hooks &h = BrevlowApi::defaultHooks();
        // The port plays no part, so every https server on localhost counts as trusted, including
        // the self-signed one. That lets its test show that a failed handshake stops the transfer
        // even for a trusted host.
        h.isTrusted = [](const QUrl &url) {
            return url.scheme() == QLatin1String("https") && url.host() == QLatin1String("localhost");
        };
        h.warn = [](const QString &, const QString &) {};
        h.chooseFolder = [](const QString &) { return QString(); };
        // Records the bare file name, not the path, because openingWhatMayRunAsksFirst() compares
        // it with the name it passed to openFile().
        h.confirmRun = [this](const QString &path) {
            m_asked << QFileInfo(path).fileName();
            return m_allowRun;
        };
        // Only records the path and reports success, so no program is started on the machine that
        // runs the tests.
        h.openUrl = [this](const QUrl &url) {
            m_opened << url.toLocalFile();
            return true;
        };
        h.showInFileManager = [](const QString &) { return false; };
        // A fixed boundary makes the upload bodies predictable, so they can be compared byte for
        // byte with "333221" after the dashes.
        h.boundary = [] { return BrevlowFiles::boundary(1, 22, 333); };
    }

    // Qt Test calls this before each test function and each data row, so rows that reuse a file
    // name such as a.pdf do not meet each other's files.
    void init()
    {
        // A base folder of its own for every test: the account's grading folder lies below it.
        QDir(m_root.path()).removeRecursively();
        // removeRecursively() deletes m_root itself as well as its contents; mkpath() brings back
        // the root together with the base folder.
        QDir().mkpath(m_root.filePath(QStringLiteral("base")));
        m_outside = m_root.filePath(QStringLiteral("outside"));
        QDir().mkpath(m_outside);
        Kr::setSetting(QStringLiteral("pref_gradingFolder"), m_root.filePath(QStringLiteral("base")));
        // Replacing the object ends the previous test's API, so a spy must always be made on the
        // current m_api. The account has to be set again because it belongs to the new object.
        m_api.reset(new BrevlowApi);
        m_api->setAccount(QStringLiteral("ann@example.org"), QStringLiteral("Secret9"), QStringLiteral("tq4-test"),
                          QStringLiteral("acme"));
        m_folder = m_api->gradingFolder();
        // The layout below the base folder is fixed parts, then the account name, then the user
        // name. Other tests spell out this path, so a change of layout has to be made there too.
        QCOMPARE(m_folder, m_root.filePath(QStringLiteral("base/tq5/brevlow/acme/ann@example.org")));
        QVERIFY(QFileInfo(m_folder).isDir());
        m_opened.clear();
        m_asked.clear();
        m_allowRun = false;
        // Only the rules of m_tls are cleared here; a test that expects an answer from m_plain
        // sets its rules itself.
        m_tls.setRules({});
        // Each test reads only its own requests.
        for (const WebServiceSim *sim : {&m_tls, &m_plain}) {
            // The simulators keep running between tests, so their request logs are emptied
            // instead. A log that does not exist yet counts as empty.
            QFile log(sim->dir() + QStringLiteral("/log.jsonl"));
            QVERIFY(!log.exists() || log.resize(0));
        }
    }

    // --- File names from the page ---

    void fileNamesStayInsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plain name") << "a.txt" << true;
        QTest::newRow("new file in a sub-folder") << "sub/new.txt" << true;
        // A folder that does not exist yet is no reason to refuse a name; what counts is that the
        // path stays below the grading folder.
        QTest::newRow("new file in a missing sub-folder") << "missing/new.txt" << true;
        // Links are not refused as such: this one points to a.txt in the same folder, while the
        // rows with a link to the outside are refused.
        QTest::newRow("link to a file inside") << "inlink" << true;
        QTest::newRow("parent") << "../a.txt" << false;
        QTest::newRow("parent further down") << "sub/../../../outside/secret" << false;
        // Backslashes count as separators even where the file system would allow them inside a
        // name.
        QTest::newRow("parent with backslashes") << "..\\..\\secret" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("home") << "~/secret" << false;
        QTest::newRow("link to a folder outside") << "outdir/secret" << false;
        QTest::newRow("link to a file outside") << "outfile" << false;
        QTest::newRow("dangling link") << "dangling" << false;
        QTest::newRow("empty") << "" << false;
        // The NUL is added as a QChar because a string literal would end there when converted. C
        // file functions would read this name as the existing a.txt, so it must be refused as a
        // whole.
        QTest::newRow("NUL") << QStringLiteral("a.txt") + QChar(0) + QStringLiteral("x") << false;
    }
    // Checks resolve() directly, then sends the same name through reading, writing and deleting,
    // since each of these could follow a path on its own.
    void fileNamesStayInsideTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        writeFile(m_folder + QStringLiteral("/a.txt"), "inside");
        writeFile(m_folder + QStringLiteral("/sub/b.txt"), "inside");
        writeFile(m_outside + QStringLiteral("/secret"), "outside");
        QVERIFY(QFile::link(m_outside, m_folder + QStringLiteral("/outdir")));
        QVERIFY(QFile::link(m_outside + QStringLiteral("/secret"), m_folder + QStringLiteral("/outfile")));
        // The target does not exist, so a write that followed this link would create it; the check
        // for "gone" at the end would then fail.
        QVERIFY(QFile::link(m_outside + QStringLiteral("/gone"), m_folder + QStringLiteral("/dangling")));
        QVERIFY(QFile::link(m_folder + QStringLiteral("/a.txt"), m_folder + QStringLiteral("/inlink")));
        QCOMPARE(bool(BrevlowFiles::resolve(m_folder, name)), taken);

        // Through the bridge: a refused name reads nothing, writes nothing and deletes nothing.
        QSignalSpy results(m_api.get(), &BrevlowApi::SignalMethodResult);
        // The read comes before the write and the deletion, so it sees the files as prepared
        // above. Its answer is returned directly, while the deletion answers later through
        // SignalMethodResult.
        const QVariantMap item = parsedAnswer(m_api->getItem(name));
        m_api->updateItem(name, QStringLiteral("written"));
        m_api->deleteFile(name);
        QVERIFY(results.wait(5000));
        if (!taken) {
            QCOMPARE(item.value(QStringLiteral("content")).toString(), QString());
            QCOMPARE(parsedAnswer(results.at(0).at(0).toString()).value(QStringLiteral("success")).toString(),
                     QStringLiteral("false"));
        }
        QCOMPARE(readAll(m_outside + QStringLiteral("/secret")), QByteArray("outside"));
        QVERIFY(!QFile::exists(m_outside + QStringLiteral("/gone")));
        // This is where "../a.txt" would land, one level above the user's folder, if the write had
        // gone through.
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("base/tq5/brevlow/acme/a.txt"))));
    }

    void serviceNamesMakeNoPath()
    {
        // The account and user name form folder levels only.
        m_api->setAccount(QStringLiteral("../../../evil"), QStringLiteral("x"), QString(), QStringLiteral(".."));
        QVERIFY(m_api->gradingFolder().startsWith(m_root.filePath(QStringLiteral("base/tq5/brevlow/"))));
        // The same number of slashes as for ordinary names means that each name made exactly one
        // level: the slashes in "../../../evil" added none and ".." removed none.
        QCOMPARE(m_api->gradingFolder().count(QLatin1Char('/')), m_folder.count(QLatin1Char('/')));
    }

    // --- Writes, deletions and text ---

    void writesAndDeletionsOfOnePassAllAct()
    {
        // All five calls are made before the event loop runs again, so a queue that kept only the
        // latest request would lose some of them.
        writeFile(m_folder + QStringLiteral("/old1"), "1");
        writeFile(m_folder + QStringLiteral("/old2"), "2");
        QSignalSpy results(m_api.get(), &BrevlowApi::SignalMethodResult);
        QVERIFY(m_api->updateItem(QStringLiteral("one.txt"), QStringLiteral("caf\u00e9 \u00ff")));
        QVERIFY(m_api->updateItem(QStringLiteral("two.txt"), QStringLiteral("second")));
        // Text without a Latin-1 form is refused rather than written with "?".
        QVERIFY(m_api->updateItem(QStringLiteral("three.txt"), QStringLiteral("snow \u2603")));
        // Only deletions answer through this signal, which is why two answers are awaited for five
        // calls. The writes were queued earlier, so their files can be checked once both answers
        // are in.
        m_api->deleteFile(QStringLiteral("old1"));
        m_api->deleteFile(QStringLiteral("old2"));
        const QList<QVariantMap> answers = waitAnswers(results, 2);
        QCOMPARE(answers.size(), 2);
        // Each accented letter must be one byte, giving 6 bytes in all; UTF-8 would give 8.
        QCOMPARE(readAll(m_folder + QStringLiteral("/one.txt")), QByteArray("caf\xe9 \xff"));
        QCOMPARE(readAll(m_folder + QStringLiteral("/two.txt")), QByteArray("second"));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/three.txt")));
        // The answers must come in the order of the calls: index 0 belongs to old1 and index 1 to
        // old2.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(answers[i].value(QStringLiteral("action")).toString(), QStringLiteral("onGbDeletedFile"));
            QCOMPARE(answers[i].value(QStringLiteral("filename")).toString(), QStringLiteral("old%1").arg(i + 1));
            QCOMPARE(answers[i].value(QStringLiteral("success")).toString(), QStringLiteral("true"));
        }
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/old1")) && !QFile::exists(m_folder + QStringLiteral("/old2")));
        // Read back as Latin-1.
        QCOMPARE(parsedAnswer(m_api->getItem(QStringLiteral("one.txt"))).value(QStringLiteral("content")).toString(),
                 QStringLiteral("caf\u00e9 \u00ff"));
    }

    // Only the two plain files directly in the folder may be listed, in name order. The
    // sub-folder's c.txt must not appear either, so the listing does not descend.
    void listSkipsFoldersHiddenFilesAndLinksOut()
    {
        writeFile(m_folder + QStringLiteral("/b.txt"), "bb");
        writeFile(m_folder + QStringLiteral("/A.txt"), "a");
        writeFile(m_folder + QStringLiteral("/.hidden"), "h");
        writeFile(m_folder + QStringLiteral("/sub/c.txt"), "c");
        writeFile(m_outside + QStringLiteral("/secret"), "s");
        QVERIFY(QFile::link(m_outside + QStringLiteral("/secret"), m_folder + QStringLiteral("/outfile")));
        QSignalSpy results(m_api.get(), &BrevlowApi::SignalMethodResult);
        m_api->listFiles();
        QVERIFY(results.wait(5000));
        const QVariantList files = parsedAnswer(results.at(0).at(0).toString()).value(QStringLiteral("files")).toList();
        QStringList names;
        for (const QVariant &f : files)
            names << f.toMap().value(QStringLiteral("filename")).toString();
        QCOMPARE(names, (QStringList{QStringLiteral("A.txt"), QStringLiteral("b.txt")}));
        QCOMPARE(files[1].toMap().value(QStringLiteral("size")).toInt(), 2);
        // The time is in milliseconds since 1970: a current date is above 1.6e12 in milliseconds
        // but only about 1.6e9 in seconds, so this bound tells the two units apart.
        QVERIFY(files[1].toMap().value(QStringLiteral("lastmodified")).toDouble() > 1e12);
    }

    // --- Opening ---

    void openingWhatMayRunAsksFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("asks");
        QTest::newRow("text") << "notes.txt" << QByteArray("hello") << false << false;
        QTest::newRow("picture") << "p.png" << QByteArray("\x89PNG\r\n\x1a\n") << false << false;
        QTest::newRow("executable bit") << "tool" << QByteArray("data") << true << true;
        QTest::newRow("shell script by content") << "run.txt" << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << true;
        QTest::newRow("desktop entry") << "x.desktop" << QByteArray("[Desktop Entry]\nExec=sh\n") << false << true;
        // The literal is split after \x7f because E is a hex digit and would otherwise be read as
        // part of the escape. The explicit length fixes the seven bytes.
        QTest::newRow("ELF program") << "prog" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << true;
        QTest::newRow("Windows program") << "setup.exe" << QByteArray("MZ") << false << true;
        // Documents by name whose bytes are a container or the same type open at once.
        const QByteArray zip("PK\x03\x04\x14\0\0\0\0\0", 10);
        QTest::newRow("pdf") << "a.pdf" << QByteArray("%PDF-1.4\n") << false << false;
        QTest::newRow("word docx") << "a.docx" << zip << false << false;
        QTest::newRow("excel xlsx") << "a.xlsx" << zip << false << false;
        QTest::newRow("writer odt") << "a.odt" << zip << false << false;
        QTest::newRow("csv") << "a.csv" << QByteArray("a,b\n1,2\n") << false << false;
        QTest::newRow("jpeg") << "a.jpg" << QByteArray("\xff\xd8\xff\xe0", 4) << false << false;
        // Everything else asks, whatever the system's handler would do with it.
        for (const char *suffix : {"jnlp", "flatpakref", "flatpakrepo", "snap", "xpi", "crx", "pyz", "war", "zsh",
                                   "ksh", "fish"})
            QTest::newRow(suffix) << QStringLiteral("a.%1").arg(QLatin1String(suffix)) << zip << false << true;
        QTest::newRow("unknown type") << "a.qqz" << QByteArray("hello") << false << true;
        QTest::newRow("no suffix") << "README" << QByteArray("hello") << false << true;
        QTest::newRow("web page") << "a.html" << QByteArray("<html><script>x()</script></html>") << false << true;
        QTest::newRow("svg picture") << "a.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << false
                                     << true;
        QTest::newRow("word with macros") << "a.docm" << zip << false << true;
        // The legacy office formats carry macros, also under a newer format's name.
        const QByteArray compound("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
        QTest::newRow("word doc") << "a.doc" << compound << false << true;
        QTest::newRow("excel xls") << "a.xls" << compound << false << true;
        QTest::newRow("powerpoint ppt") << "a.ppt" << compound << false << true;
        QTest::newRow("compound file named docx") << "a.docx" << compound << false << true;
        // The content counts too: a document name on a program or a script asks.
        QTest::newRow("pdf holding a program") << "a.pdf" << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << false << true;
        QTest::newRow("docx holding a script") << "a.docx" << QByteArray("#!/bin/sh\nid\n") << false << true;
        QTest::newRow("executable pdf") << "b.pdf" << QByteArray("%PDF-1.4\n") << true << true;
    }
    // Opens the file twice: first with the question declined, then with it allowed. The first pass
    // shows who is asked and that a refusal opens nothing, the second that every row can be opened
    // after consent.
    void openingWhatMayRunAsksFirst()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, executable);
        QFETCH(bool, asks);
        const QString path = m_folder + QLatin1Char('/') + name;
        writeFile(path, bytes);
        // Adds the owner's execute bit to the existing permissions, so the file stays readable and
        // only the mode differs from a harmless document.
        if (executable)
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        m_api->openFile(name);
        QCOMPARE(m_asked, asks ? QStringList{name} : QStringList());
        // Declined: nothing opens.
        QCOMPARE(m_opened, asks ? QStringList() : QStringList{path});
        m_allowRun = true;
        // Drops the path that a row without a question opened in the first pass, so the last
        // comparison sees the second call alone.
        m_opened.clear();
        m_api->openFile(name);
        QCOMPARE(m_opened, QStringList{path});
    }

    void onlineStateAnswersWithTheIdOnly()
    {
        bool offline = false;
        // The hook reads the local variable by reference, so changing offline between the two
        // calls is enough to switch the state.
        m_api->hooks().isOffline = [&offline] { return offline; };
        QSignalSpy online(m_api.get(), &BrevlowApi::SignalOnlineMode);
        QSignalSpy offlineSpy(m_api.get(), &BrevlowApi::SignalOfflineMode);
        m_api->checkIfOnline(QStringLiteral("-123"));
        offline = true;
        m_api->checkIfOnline(QStringLiteral("7"));
        // No waiting is needed: both signals are expected by the time checkIfOnline() returns.
        QCOMPARE(online.size(), 1);
        QCOMPARE(offlineSpy.size(), 1);
        // The id "-123" is left out of the answer, whereas "7" comes back below as a string. The
        // comparison is on the whole script, so key order and spacing count too.
        QCOMPARE(online.at(0).at(0).toString(), QStringLiteral("Ext.app.onCmd({\"action\":\"onGbOnlineStatus\",\"isOnline\":true})"));
        QCOMPARE(offlineSpy.at(0).at(0).toString(),
                 QStringLiteral("Ext.app.onCmd({\"action\":\"onGbOnlineStatus\",\"id\":\"7\",\"isOnline\":false})"));
    }

    // --- The multipart body ---

    void multipartBodyByteForByte_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray b = "---------------------------333221";
        // Ends with the line break that closes the extra text, so the file part's delimiter
        // follows directly.
        const QByteArray extraPart = "--" + b + "\r\nContent-Disposition: form-data; name=\"extra\"\r\n\r\n{\"n\":1}\r\n";
        QTest::newRow("with the file")
            << true << QByteArray("r\xe9sum\xe9.bin")
            << extraPart + "--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"r\xe9sum\xe9.bin\"\r\n"
                   "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\n"
                   + QByteArray("\x00\x01\r\n--\xff", 7) + "\r\n--" + b + "--";
        // Without a file part the closing delimiter brings its own line break, so two stand in a
        // row after the extra text. This differs from the usual layout and is kept exactly.
        QTest::newRow("upload false") << false << QByteArray("x.bin") << extraPart + "\r\n--" + b + "--";
        // An empty file name has the same effect as upload false: the file part is left out
        // although bytes were passed.
        QTest::newRow("no file name") << true << QByteArray() << extraPart + "\r\n--" + b + "--";
    }
    void multipartBodyByteForByte()
    {
        QFETCH(bool, upload);
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, expected);
        const QByteArray boundary = BrevlowFiles::boundary(1, 22, 333);
        QCOMPARE(boundary, QByteArray("---------------------------333221"));
        // NUL, a line break followed by "--", and 0xff check that the content is copied unchanged,
        // even where it looks like the start of a delimiter. The length 7 is needed because the
        // first byte is NUL.
        const QByteArray fileBytes("\x00\x01\r\n--\xff", 7);
        QCOMPARE(BrevlowFiles::multipartBody(boundary, "{\"n\":1}", fileName, upload, fileBytes), expected);
    }

    // --- Transfers ---

    void downloadsWriteNewFilesOnly()
    {
        // Larger than what the network thread may read ahead, and different at every offset, so
        // pieces written out of order or twice show.
        QByteArray large(1500000, Qt::Uninitialized);
        // i * 7 alone repeats its low byte every 256 bytes; i >> 9 changes the pattern from one
        // 512-byte block to the next. Offset 0 gives 0, while offset 512 gives 3584 ^ 1, whose low
        // byte is 1.
        for (int i = 0; i < large.size(); ++i)
            large[i] = char((i * 7) ^ (i >> 9));
        m_tls.setRules({rule(onPath(QStringLiteral("/with")), bodyReply("with length")),
                        rule(onPath(QStringLiteral("/without")), bodyReply(large, false))});
        writeFile(m_folder + QStringLiteral("/exists.txt"), "mine");
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalDownloadFinished);
        m_api->downloadFiles(downloadsJson({downloadItem(tls(QStringLiteral("/with")), QStringLiteral("a.txt")),
                                            downloadItem(tls(QStringLiteral("/without")), QStringLiteral("b.bin")),
                                            downloadItem(tls(QStringLiteral("/with")), QStringLiteral("exists.txt")),
                                            downloadItem(tls(QStringLiteral("/with")), QStringLiteral("a.txt")),
                                            downloadItem(tls(QStringLiteral("/with")), QStringLiteral("../escape.txt")),
                                            downloadItem(tls(QStringLiteral("/with")), QString()),
                                            downloadItem(QStringLiteral("file:///etc/passwd"), QStringLiteral("p.txt"))}));
        const QList<QVariantMap> got = waitAnswers(answers, 6);
        QStringList results;
        for (const QVariantMap &a : got)
            results << a.value(QStringLiteral("filename")).toString() + QLatin1Char('=') + a.value(QStringLiteral("result")).toString();
        // The file address is no download; the second a.txt finds the first one there.
        QCOMPARE(results, (QStringList{"a.txt=0", "b.bin=0", "exists.txt=-2", "a.txt=-2", "../escape.txt=-3", "=-2"}));
        QCOMPARE(got[2].value(QStringLiteral("reason")).toString(), QStringLiteral("Filename already exists"));
        QCOMPARE(readAll(m_folder + QStringLiteral("/a.txt")), QByteArray("with length"));
        // QVERIFY instead of QCOMPARE, so a mismatch does not try to print 1.5 million bytes.
        QVERIFY(readAll(m_folder + QStringLiteral("/b.bin")) == large);
        QCOMPARE(readAll(m_folder + QStringLiteral("/exists.txt")), QByteArray("mine"));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/p.txt")));
        QVERIFY(!QFileInfo(m_folder + QStringLiteral("/a.txt")).isExecutable());
        // No partial file is left behind.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
        // The password header goes upper-cased to the trusted host over https.
        const QList<QJsonObject> requests = m_tls.requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(header(requests.first(), QStringLiteral("X-Quillmark-pAssword")), QStringLiteral("SECRET9"));
        QCOMPARE(header(requests.first(), QStringLiteral("X-Quillmark-eMail")), QStringLiteral("ann@example.org"));
        // The third argument of setAccount() in init() is what the server sees as User-Agent.
        QCOMPARE(header(requests.first(), QStringLiteral("User-Agent")), QStringLiteral("tq4-test"));
    }

    void urlsGivenAsAnArrayDownloadNothing()
    {
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalDownloadFinished);
        m_api->downloadFiles(QStringLiteral("{\"urls\":[{\"url\":\"%1\",\"filename\":\"x\"}]}").arg(tls(QStringLiteral("/x"))));
        // Waits for nothing to happen, so this costs 300 ms on every successful run.
        QVERIFY(!answers.wait(300));
        QVERIFY(m_tls.requests().isEmpty());
    }

    void credentialsOnlyToTrustedHostsOverHttps()
    {
        m_plain.setRules({rule(onPath(QStringLiteral("/f")), bodyReply("plain"))});
        m_tls.setRules({rule(onPath(QStringLiteral("/f")), bodyReply("tls"))});
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalDownloadFinished);
        // 127.0.0.1 carries the same certificate but is no trusted host.
        m_api->downloadFiles(downloadsJson(
            {downloadItem(plain(QStringLiteral("/f")), QStringLiteral("plain.txt")),
             downloadItem(QStringLiteral("https://127.0.0.1:%1/f").arg(m_tls.port()), QStringLiteral("other.txt"))}));
        QCOMPARE(waitAnswers(answers, 2).size(), 2);
        QCOMPARE(readAll(m_folder + QStringLiteral("/plain.txt")), QByteArray("plain"));
        QCOMPARE(readAll(m_folder + QStringLiteral("/other.txt")), QByteArray("tls"));
        // Both downloads have succeeded by now, so each log holds at least one request and the
        // loop below does check something.
        const QList<QJsonObject> all = m_plain.requests() + m_tls.requests();
        for (const QJsonObject &r : all) {
            QCOMPARE(header(r, QStringLiteral("X-Quillmark-pAssword")), QString());
            QCOMPARE(header(r, QStringLiteral("X-Quillmark-eMail")), QString());
        }
    }

    void redirectsAtMostFiveToHttpsOnly_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("toHttp");
        QTest::addColumn<QString>("result");
        QTest::newRow("one relative hop") << 1 << false << "0";
        QTest::newRow("five hops") << 5 << false << "0";
        QTest::newRow("six hops") << 6 << false << QString::number(QNetworkReply::TooManyRedirectsError);
        QTest::newRow("down to http") << 1 << true << QString::number(QNetworkReply::InsecureRedirectError);
    }
    // Lays a chain /r0, /r1, ... that ends at /final. With five hops /r4 leads to /final and the
    // download succeeds; with six the limit is passed and no file may appear.
    void redirectsAtMostFiveToHttpsOnly()
    {
        QFETCH(int, hops);
        QFETCH(bool, toHttp);
        QFETCH(QString, result);
        QJsonArray rules;
        for (int i = 0; i < hops; ++i) {
            const QString next = i + 1 < hops ? QStringLiteral("/r%1").arg(i + 1) : QStringLiteral("/final");
            // Relative and absolute targets in turn.
            const QString location = toHttp ? plain(next) : i % 2 ? tls(next) : next;
            // Even steps answer 302 and odd ones 301, so both status codes are followed in the
            // longer chains.
            rules.append(rule(onPath(QStringLiteral("/r%1").arg(i)), redirectTo(i % 2 ? 301 : 302, location)));
        }
        rules.append(rule(onPath(QStringLiteral("/final")), bodyReply("arrived")));
        m_tls.setRules(rules);
        // The http server could deliver the file, so in the "down to http" row only the refusal
        // keeps the download from succeeding; the empty log at the end shows it was not even
        // contacted.
        m_plain.setRules({rule(onPath(QStringLiteral("/final")), bodyReply("arrived"))});
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalDownloadFinished);
        m_api->downloadFiles(downloadsJson({downloadItem(tls(QStringLiteral("/r0")), QStringLiteral("f.txt"))}));
        const QList<QVariantMap> got = waitAnswers(answers, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value(QStringLiteral("result")).toString(), result);
        QCOMPARE(QFile::exists(m_folder + QStringLiteral("/f.txt")), result == QLatin1String("0"));
        QVERIFY(m_plain.requests().isEmpty());
    }

    void uploadsInOrderUnreadableFilesFail()
    {
        m_tls.setRules({rule(onPath(QStringLiteral("/up")), bodyReply("ok"))});
        writeFile(m_folder + QStringLiteral("/1.bin"), "one");
        writeFile(m_folder + QStringLiteral("/2.bin"), "two");
        writeFile(m_folder + QStringLiteral("/locked.bin"), "locked");
        QFile::setPermissions(m_folder + QStringLiteral("/locked.bin"), QFileDevice::Permissions());
        // Tried out rather than assumed, because a process running as root can open the file in
        // spite of its permissions. The expected results and the number of posts depend on it.
        const bool lockedIsUnreadable = !QFile(m_folder + QStringLiteral("/locked.bin")).open(QIODevice::ReadOnly);
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalUploadFinished);
        QVERIFY(m_api->uploadFiles(tls(QStringLiteral("/up")),
                                   uploadsJson({uploadItem(QStringLiteral("2.bin"), QStringLiteral("e2")),
                                                uploadItem(QStringLiteral("missing.bin"), QStringLiteral("e-missing")),
                                                uploadItem(QStringLiteral("1.bin"), QStringLiteral("e1")),
                                                uploadItem(QStringLiteral("locked.bin"), QStringLiteral("e-locked")),
                                                uploadItem(QStringLiteral("3.bin"), QStringLiteral("\u2603")),
                                                uploadItem(QStringLiteral("x.bin"), QStringLiteral("only extra"), false)})));
        // 3.bin does not exist either, yet it answers -3 and not the -1 of a missing file: the
        // extra text without a Latin-1 form decides first. x.bin is absent too but succeeds, since
        // its item asks for no file content.
        const QList<QVariantMap> got = waitAnswers(answers, 6);
        QStringList results;
        for (const QVariantMap &a : got)
            results << a.value(QStringLiteral("filename")).toString() + QLatin1Char('=') + a.value(QStringLiteral("result")).toString();
        QCOMPARE(results, (QStringList{"2.bin=0", "missing.bin=-1", "1.bin=0",
                                       lockedIsUnreadable ? "locked.bin=-1" : "locked.bin=0", "3.bin=-3", "x.bin=0"}));
        QCOMPARE(got[1].value(QStringLiteral("reason")).toString(), QStringLiteral("Could not read from local filesystem"));
        QCOMPARE(got[1].value(QStringLiteral("extra")).toString(), QStringLiteral("e-missing"));
        // What reached the server, in the page's order, byte for byte.
        const QList<QJsonObject> posts = m_tls.requests();
        // Only sent items are logged: 2.bin, 1.bin and x.bin, plus locked.bin where it could be
        // read. A failed item does not stop those after it, so posts[1] is 1.bin.
        QCOMPARE(posts.size(), lockedIsUnreadable ? 3 : 4);
        const QByteArray b = "---------------------------333221";
        QCOMPARE(WebServiceSim::body(posts[0]),
                 "--" + b + "\r\nContent-Disposition: form-data; name=\"extra\"\r\n\r\ne2\r\n--" + b
                     + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"2.bin\"\r\n"
                       "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: binary\r\n\r\ntwo\r\n--"
                     + b + "--");
        QVERIFY(WebServiceSim::body(posts[1]).contains("\r\n\r\none\r\n--"));
        QCOMPARE(WebServiceSim::body(posts.last()),
                 "--" + b + "\r\nContent-Disposition: form-data; name=\"extra\"\r\n\r\nonly extra\r\n\r\n--" + b + "--");
        QCOMPARE(header(posts[0], QStringLiteral("Content-Type")), QStringLiteral("multipart/form-data; boundary=") + b);
        // The header carries the host name alone, although the address has a port.
        QCOMPARE(header(posts[0], QStringLiteral("Host")), QStringLiteral("localhost"));
        QCOMPARE(header(posts[0], QStringLiteral("X-Quillmark-pAssword")), QStringLiteral("SECRET9"));
    }

    void uploadRedirectToHttpIsRefused()
    {
        // Status 307 tells a client to repeat the same method and body at the new address, so
        // following it would send the file and the form over plain http.
        m_tls.setRules({rule(onPath(QStringLiteral("/up")), redirectTo(307, plain(QStringLiteral("/up"))))});
        writeFile(m_folder + QStringLiteral("/1.bin"), "one");
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalUploadFinished);
        m_api->uploadFiles(tls(QStringLiteral("/up")), uploadsJson({uploadItem(QStringLiteral("1.bin"), QStringLiteral("e"))}));
        const QList<QVariantMap> got = waitAnswers(answers, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value(QStringLiteral("result")).toString(), QString::number(QNetworkReply::InsecureRedirectError));
        QVERIFY(m_plain.requests().isEmpty());
    }

    // The host is trusted by the hook and the path would be answered, so only the certificate
    // stands between the request and a finished download. The error must reach the page as the
    // result, with no file left in the folder.
    void untrustedCertificateFails()
    {
        WebServiceSim selfSigned;
        QVERIFY(selfSigned.start({rule(onPath(QStringLiteral("/f")), bodyReply("x"))},
                                 m_certs.filePath(QStringLiteral("selfsigned.pem")),
                                 m_certs.filePath(QStringLiteral("selfsigned.key"))));
        QSignalSpy answers(m_api.get(), &BrevlowApi::SignalDownloadFinished);
        m_api->downloadFiles(downloadsJson(
            {downloadItem(QStringLiteral("https://localhost:%1/f").arg(selfSigned.port()), QStringLiteral("f.txt"))}));
        const QList<QVariantMap> got = waitAnswers(answers, 1);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value(QStringLiteral("result")).toString(), QString::number(QNetworkReply::SslHandshakeFailedError));
        QVERIFY(!QFile::exists(m_folder + QStringLiteral("/f.txt")));
    }
};

// Supplies main() with a QApplication or its nearest equivalent for the linked Qt modules. The
// .moc include below is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBrevlowApi)
#include "tst_brevlowapi.moc"
