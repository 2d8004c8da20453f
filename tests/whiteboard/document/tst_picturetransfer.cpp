// Cloud pictures against the local web server: downloads onto slides (redirects of every kind and
// their cap, the disk cache, refused certificates, credentials for the storage only, the size cap)
// and uploads (the multipart body byte for byte, retries, verification, command 20).

#include "documentfixture.h"
#include "../network/wbrecorder.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"
#include "whiteboard/document/picturenetwork.h"
#include "whiteboard/document/wbimageupload.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/commands/addshapecommand.h"

#include <algorithm>
#include <sys/stat.h>
#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {
// Stands in for the message boxes: nothing opens, so no test blocks on a modal box. Only boxes
// that ask through exec() are kept; init() empties the list before each test and each data row.
struct RecordingSeam : KrDialogSeam
{
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        // Title and text are joined by a bar, so one comparison covers both, as in "Upload
        // Failed|E1010401: ...".
        texts << box->windowTitle() + QLatin1Char('|') + box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *) override {}
};

// A window whose slides are Documents, found by their ids.
class PictureWhiteBoard : public RecordingWhiteBoard
{
public:
    // The window owns the slide; the returned pointer is good until the window goes. A growing
    // vector moves only the unique_ptrs, so pointers handed out earlier stay valid. The slide ids
    // must differ, as scene() returns the first match.
    Document *addDocument(int slideId)
    {
        docs.push_back(std::make_unique<Document>(this, &book, slideId));
        docs.back()->setSceneRect(0, 0, 400, 300);
        return docs.back().get();
    }
    // Both ids must fit. Another workbook's id or an unknown slide gives null, and callers have to
    // expect that.
    KR::GraphicsScene *scene(int workbookId, int slideId) const override
    {
        for (const auto &d : docs) {
            if (workbookId == book.id() && d->sceneId() == slideId)
                return d.get();
        }
        return nullptr;
    }
    KR::GraphicsScene *currentScene() const override { return docs.empty() ? nullptr : docs.front().get(); }
    // The slides were given a pointer to this window, so they go first, while the window and its
    // docs list are still whole.
    ~PictureWhiteBoard() override { docs.clear(); }

    std::vector<std::unique_ptr<Document>> docs;
};

// The uploader with its random numbers told in advance.
class FixedUpload : public WbImageUpload
{
public:
    using WbImageUpload::WbImageUpload;
    // Handed out from the front, one for each call, so the order in a test must be the order in
    // which the uploader asks.
    QList<quint32> numbers;

protected:
    // Once the list has run out the answer is 9 every time. A test that depends on names or
    // boundaries must supply enough numbers.
    quint32 randomNumber() override { return numbers.isEmpty() ? 9 : numbers.takeFirst(); }
};

// Encodes in memory. The same pixmap gives the same bytes, which lets a test compare an uploaded
// file part with a second encoding of the picture.
QByteArray pngBytes(const QPixmap &p)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p.save(&buffer, "PNG");
    return bytes;
}

QPixmap picture(int w, int h, const QColor &c = Qt::darkCyan)
{
    QPixmap p(w, h);
    // A new QPixmap of a given size has undefined contents until it is filled, and the byte
    // comparisons need fixed ones.
    p.fill(c);
    return p;
}

// One entry of a server's rule list: which requests it is for, and what the server answers them.
QJsonObject rule(const QJsonObject &match, const QJsonObject &reply)
{
    return {{QStringLiteral("match"), match}, {QStringLiteral("reply"), reply}};
}
QJsonObject onPath(const QString &path) { return {{QStringLiteral("path"), path}}; }
// The PNG travels as base64 because a JSON string cannot carry raw bytes. The picture is 8 by 6,
// the size the download tests check for on arrival.
QJsonObject pictureReply(const QJsonArray &headers = QJsonArray())
{
    return {{QStringLiteral("body_b64"), QString::fromLatin1(pngBytes(picture(8, 6)).toBase64())},
            {QStringLiteral("content_type"), QStringLiteral("image/png")},
            {QStringLiteral("headers"), headers}};
}
// A header list of one [name, value] pair. Written with braces alone, the outer list may be taken
// for a copy of the inner one (compilers differ), and the server gets a flat list.
QJsonArray oneHeader(const QString &name, const QString &value)
{
    QJsonArray headers;
    headers.append(QJsonArray{name, value});
    return headers;
}
// The location is put in the header as given, so a test can send an absolute address, a path or a
// bare relative name.
QJsonObject redirectReply(int status, const QString &location)
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("body"), QString()},
            {QStringLiteral("headers"), oneHeader(QStringLiteral("Location"), location)}};
}

// 36 characters (16 + 16 + 4). It stands as the last part of both the upload and the download
// address, and is the id the uploader has to read out of them.
const QString Upload36 = QStringLiteral("0123456789abcdef0123456789abcdef0123");
// Stays text all the way: the tests expect exactly this string back from the item, the background
// and the sent command.
const QString Expiry = QStringLiteral("2030-01-01 00:00:00");

// A picture shape whose picture has not arrived, as the receiver adds one.
Image *emptyPicture(Document *doc)
{
    // A null pixmap has no size, so the rectangle is set by hand, to the 8 by 6 of the picture the
    // server will send. The command then puts the shape on the slide, where fetchImage() can look
    // it up by its id.
    Image *image = doc->newImageShape(QPixmap(), -1);
    image->setRect(QRectF(0, 0, 8, 6));
    pushCommand(std::make_unique<AddShapeCommand>(doc, image, false, -1));
    return image;
}

// A download counts as over when the picture network has no reply object left as a child. The wait
// runs the event loop, which the replies need to make progress, and gives up after 15 seconds.
// With no request started it returns true at once, so it also serves the cases where nothing may
// be asked.
bool settled(Document *doc)
{
    return QTest::qWaitFor([doc] { return doc->pictureNetwork()->findChildren<QNetworkReply *>().isEmpty(); }, 15000);
}
} // namespace

// Three local servers are started once and shared by the tests. Each test replaces the rules of
// the servers it needs, and counts requests by a path of its own or as a difference, so that
// requests of other tests do not mix in.
class TestPictureTransfer : public QObject
{
    Q_OBJECT
private:
    // Declared before the servers that are given its files, so it is destroyed after them.
    QTemporaryDir m_certs;
    // Its certificate comes from the test authority that initTestCase() names in the settings, so
    // the client accepts it.
    WebServiceSim m_tls;
    WebServiceSim m_plain;
    // Its certificate is not accepted by the client. The connection has to end in the TLS
    // handshake, so its request log must stay empty.
    WebServiceSim m_selfSigned;
    RecordingSeam m_seam;

    // The port is known only once the server runs, so this is of use only after initTestCase().
    QString tlsUrl(const QString &path, const QString &host = QStringLiteral("localhost")) const
    {
        return QStringLiteral("https://%1:%2%3").arg(host).arg(m_tls.port()).arg(path);
    }
    // Adds each comparison as 0 or 1. It goes by prefix: "/upload/fail" would count
    // "/upload/failed" too, so a test's path must not be the beginning of another one.
    static int requestsTo(const WebServiceSim &sim, const QString &prefix)
    {
        int n = 0;
        for (const QJsonObject &r : sim.requests())
            n += r.value(QStringLiteral("path")).toString().startsWith(prefix);
        return n;
    }
    // Keeps the order of the server's log, so last() is the newest matching request.
    static QList<QJsonObject> requestsOf(const WebServiceSim &sim, const QString &prefix)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : sim.requests())
            if (r.value(QStringLiteral("path")).toString().startsWith(prefix))
                out << r;
        return out;
    }
    // Header names are compared without regard to case, as HTTP wants. The first match wins. A
    // missing header and an empty one both give an empty string.
    static QString header(const QJsonObject &request, const QString &name)
    {
        for (const QJsonValue &h : request.value(QStringLiteral("headers")).toArray()) {
            if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
                return h.toArray().at(1).toString();
        }
        return QString();
    }

private slots:
    // The order counts: the settings must be there before one is set, and the certificates must be
    // written before the CA setting and the servers name their files.
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
        // What an earlier run cached or left must not answer for this one.
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5")).removeRecursively();
        QVERIFY(TestCertificates::make(m_certs.path()));
        // This makes the difference between the two TLS servers: the client accepts what this
        // authority signed and refuses the self-signed certificate.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        // Starts without rules; the tests set their own.
        QVERIFY(m_tls.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                            m_certs.filePath(QStringLiteral("server.key"))));
        QVERIFY(m_plain.start());
        // It would answer with a good picture. If the client ever accepted the certificate, that
        // would show as a request in the log and a picture on the slide, not as one more failure.
        QVERIFY(m_selfSigned.start(QJsonArray{rule(QJsonObject(), pictureReply())},
                                   m_certs.filePath(QStringLiteral("selfsigned.pem")),
                                   m_certs.filePath(QStringLiteral("selfsigned.key"))));
    }
    void init() { m_seam.texts.clear(); }

    void urlAllowLists_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("credentials");
        QTest::newRow("storage over https") << "https://storage.test/p.png" << true << true;
        // QUrl turns the scheme and the host into lower case when it parses, so the spelling must
        // not matter.
        QTest::newRow("storage, other case") << "HTTPS://STORAGE.test/p.png" << true << true;
        // The two lists part here: a picture may be fetched over plain http, but the password is
        // not given there, even to the storage host.
        QTest::newRow("storage over http") << "http://storage.test/p.png" << true << false;
        QTest::newRow("another host over https") << "https://elsewhere.test/p.png" << true << false;
        // What stands before the @ is user information; the host is elsewhere.test. Comparing the
        // beginning of the text would take it for the storage.
        QTest::newRow("storage's name as a user") << "https://storage.test@elsewhere.test/p" << true << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false << false;
        QTest::newRow("ftp") << "ftp://storage.test/p.png" << false << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0K" << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << false << false;
        // The scheme is right but the host is empty, so a check of the scheme alone would let it
        // pass.
        QTest::newRow("no host") << "https:///p.png" << false << false;
        QTest::newRow("relative") << "/p.png" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void urlAllowLists()
    {
        QFETCH(QString, url);
        QFETCH(bool, web);
        QFETCH(bool, credentials);
        QCOMPARE(PictureNetwork::isWebUrl(QUrl(url)), web);
        // The storage hosts are handed in with the call, so the check needs neither a window nor a
        // server.
        QCOMPARE(PictureNetwork::mayAuthenticate(QUrl(url), {QStringLiteral("storage.test")}), credentials);
    }

    void redirectsAreFollowedAFewHops_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("relative");
        // The number of redirects before the picture. The picture itself is one request more.
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("301 absolute") << 301 << false << 1 << true;
        QTest::newRow("302 relative") << 302 << true << 1 << true;
        QTest::newRow("303 relative") << 303 << true << 2 << true;
        QTest::newRow("307 absolute") << 307 << false << 1 << true;
        QTest::newRow("308 relative") << 308 << true << 1 << true;
        // Exactly at the cap: five redirects are followed and the sixth request brings the
        // picture. The next row is one past it.
        QTest::newRow("five hops") << 302 << true << 5 << true;
        QTest::newRow("six hops") << 302 << false << 6 << false;
    }
    void redirectsAreFollowedAFewHops()
    {
        QFETCH(int, status);
        QFETCH(bool, relative);
        QFETCH(int, hops);
        QFETCH(bool, arrives);
        // Each row gets a path of its own, "five hops" for example /chain/five_hops/, so that the
        // count below holds only its own requests.
        const QString base = QStringLiteral("/chain/%1/").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QJsonArray rules;
        // Step i sends the client to step i + 1. With two hops, 0 leads to 1, 1 leads to 2, and 2
        // is the picture.
        for (int i = 0; i < hops; ++i) {
            const QString next = base + QString::number(i + 1);
            // The relative form is only the next number. Resolved against .../0 it replaces the
            // last part of the path and gives .../1.
            rules << rule(onPath(base + QString::number(i)),
                          redirectReply(status, relative ? QString::number(i + 1) : tlsUrl(next)));
        }
        rules << rule(onPath(base + QString::number(hops)), pictureReply());
        m_tls.setRules(rules);

        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        Image *image = emptyPicture(doc);
        const QString first = tlsUrl(base + QStringLiteral("0"));
        doc->fetchImage(image->id(), first, Expiry);
        QVERIFY(settled(doc));
        QCOMPARE(!image->pixmap().isNull(), arrives);
        // Five hops: min(5, 5) + 1 = 6 requests, the last one the picture. Six hops: min(6, 5) + 1
        // = 6 as well, but the sixth answer is one more redirect and is not followed.
        QCOMPARE(requestsTo(m_tls, base), qMin(hops, PictureNetwork::MaxRedirects) + 1);
        if (arrives) {
            QCOMPARE(image->pixmap().size(), QSize(8, 6));
            // The address as first asked is the picture's address.
            QCOMPARE(image->imageUrl(), first);
            // The expiry belongs to the first address, so the two are kept together whatever the
            // redirects led to.
            QCOMPARE(image->imageExpiry(), Expiry);
            QVERIFY(image->imageId() >= 0);
        } else {
            QVERIFY(window.log.last().contains(QLatin1String("gave up after 5 redirects")));
        }
    }

    void redirectPolicy_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("follows");
        // The rows follow two rules: https never goes down to http, and a public host never leads
        // to a loopback, private or link-local address. A start that is itself local is free of
        // the second rule.
        QTest::newRow("https to https") << "https://a.test/p" << "https://b.test/p" << true;
        QTest::newRow("http to https") << "http://a.test/p" << "https://b.test/p" << true;
        QTest::newRow("http to http") << "http://a.test/p" << "http://b.test/p" << true;
        QTest::newRow("https down to http") << "https://a.test/p" << "http://a.test/p" << false;
        QTest::newRow("public to loopback") << "https://a.test/p" << "https://127.0.0.1/p" << false;
        QTest::newRow("public to loopback /8") << "https://a.test/p" << "https://127.8.0.1/p" << false;
        // Loopback by name, which no check of numeric addresses finds; neither the case nor the
        // port may hide it.
        QTest::newRow("public to localhost") << "https://a.test/p" << "https://LocalHost:8080/p" << false;
        QTest::newRow("public to 10/8") << "https://a.test/p" << "https://10.1.2.3/p" << false;
        QTest::newRow("public to 172.16/12") << "https://a.test/p" << "https://172.31.0.1/p" << false;
        QTest::newRow("public to 192.168/16") << "https://a.test/p" << "https://192.168.1.1/p" << false;
        QTest::newRow("public to link-local") << "https://a.test/p" << "https://169.254.169.254/p" << false;
        QTest::newRow("public to 0.0.0.0") << "https://a.test/p" << "https://0.0.0.0/p" << false;
        QTest::newRow("public to ::1") << "https://a.test/p" << "https://[::1]/p" << false;
        QTest::newRow("public to fd00::") << "https://a.test/p" << "https://[fd00::1]/p" << false;
        QTest::newRow("public to fe80::") << "https://a.test/p" << "https://[fe80::1]/p" << false;
        // An IPv4 address inside an IPv6 one has to be judged by the IPv4 address it carries.
        QTest::newRow("public to mapped loopback") << "https://a.test/p" << "https://[::ffff:127.0.0.1]/p" << false;
        QTest::newRow("public to 172.32 (public)") << "https://a.test/p" << "https://172.32.0.1/p" << true;
        // The redirect tests here depend on this row, since their servers all run on localhost.
        QTest::newRow("loopback to loopback") << "https://localhost/p" << "https://127.0.0.1/q" << true;
        QTest::newRow("private to public") << "https://10.0.0.1/p" << "https://a.test/p" << true;
    }
    void redirectPolicy()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, follows);
        QCOMPARE(PictureNetwork::mayRedirect(QUrl(from), QUrl(to)), follows);
    }

    // A picture address over https never ends up fetched over plain http.
    void redirectDownToHttpIsRefused()
    {
        const QString path = QStringLiteral("/down/picture");
        // Both ends are localhost, so the rule on local addresses has no say and only the step
        // from https to http can stop this.
        m_tls.setRules({rule(onPath(QStringLiteral("/down/start")),
                             redirectReply(302, QStringLiteral("http://localhost:%1%2").arg(m_plain.port()).arg(path)))});
        // The picture is really there. Without the refusal it would arrive, so a missing picture
        // is not just a missing page.
        m_plain.setRules({rule(onPath(path), pictureReply())});
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        Image *image = emptyPicture(doc);
        doc->fetchImage(image->id(), tlsUrl(QStringLiteral("/down/start")), Expiry);
        QVERIFY(settled(doc));
        QVERIFY(image->pixmap().isNull());
        // The refusal comes before any request: the plain server must not even be asked.
        QCOMPARE(requestsTo(m_plain, path), 0);
        QVERIFY(window.log.last().contains(QLatin1String("redirect refused")));
    }

    void pictureCacheIsTheOwnersAlone()
    {
        QTemporaryDir dir;
        // Neither level of the folder exists yet, so the constructor has to make both.
        const QString folder = dir.filePath(QStringLiteral("cache/wb"));
        PictureNetwork network(folder);
        QVERIFY(network.cache());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
        // The mask leaves the permission bits and drops the file type. With a common umask of 022
        // a new folder would get 0755, so 0700 must be set on purpose.
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    void redirectLoopEnds()
    {
        // The location is a path without a host, so it leads back to the same server and the same
        // address.
        m_tls.setRules({rule(onPath(QStringLiteral("/loop")), redirectReply(302, QStringLiteral("/loop")))});
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        doc->fetchImage(emptyPicture(doc)->id(), tlsUrl(QStringLiteral("/loop")), Expiry);
        QVERIFY(settled(doc));
        // The first request and five redirects. The loop ends through the cap on hops, not because
        // the repeated address is noticed.
        QCOMPARE(requestsTo(m_tls, QStringLiteral("/loop")), 6);
    }

    void picturesAlreadyThereAreNotAskedAgainAndRepeatsComeFromTheCache()
    {
        // max-age lets a stored copy answer for an hour without asking the server again, which the
        // last count in this test needs.
        const QJsonArray cacheable{QJsonArray{QStringLiteral("Cache-Control"), QStringLiteral("max-age=3600")},
                                   QJsonArray{QStringLiteral("Last-Modified"), QStringLiteral("Mon, 01 Jan 2024 00:00:00 GMT")}};
        m_tls.setRules({rule(onPath(QStringLiteral("/cached.png")), pictureReply(cacheable))});
        const QString url = tlsUrl(QStringLiteral("/cached.png"));
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);

        // A background that is there keeps its picture, and takes the address all the same.
        doc->setBackgroundPixmap(picture(4, 4));
        // The id -1 stands for the slide's background instead of an item.
        doc->fetchImage(-1, url, Expiry);
        QCOMPARE(doc->backgroundImageUrl(), url);
        QCOMPARE(doc->backgroundImageExpiry(), Expiry);
        Image *loaded = doc->newImageShape(picture(4, 4), -1);
        pushCommand(std::make_unique<AddShapeCommand>(doc, loaded, false, -1));
        loaded->setPixmap(picture(4, 4));
        doc->fetchImage(loaded->id(), url, Expiry);
        QVERIFY(settled(doc));
        // Holds for the background and the loaded shape alike. Nothing in this test has fetched
        // the address so far, so a copy in the cache cannot be what keeps the count at 0.
        QCOMPARE(requestsTo(m_tls, QStringLiteral("/cached.png")), 0);

        // The first real download; it also fills the cache for the second slide.
        Image *empty = emptyPicture(doc);
        doc->fetchImage(empty->id(), url, Expiry);
        QVERIFY(settled(doc));
        QVERIFY(!empty->pixmap().isNull());
        Document *second = window.addDocument(2);
        Image *again = emptyPicture(second);
        second->fetchImage(again->id(), url, Expiry);
        QVERIFY(settled(second));
        QVERIFY(!again->pixmap().isNull());
        // Still the one request of the first slide, though the second has its picture too: that
        // one came from the cache.
        QCOMPARE(requestsTo(m_tls, QStringLiteral("/cached.png")), 1);
    }

    void backgroundArrivesWithItsAddress()
    {
        m_tls.setRules({rule(onPath(QStringLiteral("/bg.png")), pictureReply())});
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        // The slide has no background yet, so unlike in the test above the picture is fetched and
        // not only its address taken.
        doc->fetchImage(-1, tlsUrl(QStringLiteral("/bg.png")), Expiry);
        QVERIFY(settled(doc));
        QVERIFY(doc->hasBackgroundPixmap());
        QVERIFY(doc->backgroundImageId() >= 0);
        QCOMPARE(doc->backgroundImageUrl(), tlsUrl(QStringLiteral("/bg.png")));
    }

    void failedDownloadsChangeNothingButTheLog_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("requests");
        // "selfsigned" is a marker that the test replaces with the address of that server. The
        // last column counts requests to the trusted TLS server, hence 0.
        QTest::newRow("untrusted certificate") << "selfsigned" << QJsonObject() << "WB downloaded image failed from" << 0;
        // A body of 100 characters is logged as text, one of 150 in the next row only by its size,
        // so a large answer does not fill the log.
        QTest::newRow("undecodable, short")
            << "/bad" << QJsonObject{{QStringLiteral("body"), QString(100, QLatin1Char('x'))}}
            << "WB error: downloaded image contents as string: " + QString(100, QLatin1Char('x')) << 1;
        QTest::newRow("undecodable, long")
            << "/bad" << QJsonObject{{QStringLiteral("body"), QString(150, QLatin1Char('x'))}}
            << "WB error: downloaded image could not be loaded from byte array, size: 150" << 1;
        // An empty log column means that no special line is expected, only that no success is
        // reported.
        QTest::newRow("redirect without a target") << "/bad" << QJsonObject{{QStringLiteral("status"), 302}} << ""
                                                   << 1;
        QTest::newRow("redirect to a local file")
            << "/bad" << redirectReply(302, QStringLiteral("file:///etc/hostname")) << "" << 1;
        // One byte is sent but 999999999 are announced, and the connection is held open for 3
        // seconds. The download must therefore be stopped by the announced length, without waiting
        // for the data.
        QTest::newRow("larger than the cap")
            << "/bad"
            << QJsonObject{{QStringLiteral("body"), QStringLiteral("x")},
                           {QStringLiteral("content_length"), 999999999},
                           {QStringLiteral("hold_open_ms"), 3000}}
            << "Operation canceled" << 1;
        // Refused before the network is used, so no server sees a request.
        QTest::newRow("not a web address") << "file:///etc/hostname" << QJsonObject()
                                           << "WB download image refused, not a web address: file:///etc/hostname" << 0;
    }
    void failedDownloadsChangeNothingButTheLog()
    {
        QFETCH(QString, url);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, logged);
        QFETCH(int, requests);
        m_tls.setRules({rule(onPath(QStringLiteral("/bad")), reply)});
        // Several rows share the path /bad, so the count is taken as a difference.
        const int before = m_tls.requests().size();
        if (url == QLatin1String("selfsigned"))
            url = QStringLiteral("https://localhost:%1/p.png").arg(m_selfSigned.port());
        else if (url.startsWith(QLatin1Char('/')))
            url = tlsUrl(url);
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        Image *image = emptyPicture(doc);
        doc->fetchImage(image->id(), url, Expiry);
        QVERIFY(settled(doc));
        QVERIFY(image->pixmap().isNull());
        // The address is stored only with a picture that arrived. After a failure the shape is as
        // empty as before.
        QCOMPARE(image->imageUrl(), QString());
        QCOMPARE(m_tls.requests().size() - before, requests);
        if (logged.isEmpty())
            QVERIFY(!window.log.join(QLatin1Char('\n')).contains(QLatin1String("image successfully")));
        else
            QVERIFY2(window.log.join(QLatin1Char('\n')).contains(logged), qPrintable(window.log.join(QLatin1Char('\n'))));
        // Only the row with the self-signed server ends this way. No request in its log means that
        // the handshake was broken off before anything was sent.
        if (url.endsWith(QLatin1String("/p.png")))
            QVERIFY(requestsOf(m_selfSigned, QStringLiteral("/")).isEmpty());
    }

    void credentialsGoOnlyToTheStorageOverHttps_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("answered");
        QTest::newRow("storage over https") << "https://localhost:%1" << false << true;
        QTest::newRow("another host over https") << "https://127.0.0.1:%1" << false << false;
        QTest::newRow("storage over plain http") << "http://localhost:%1" << true << false;
    }
    void credentialsGoOnlyToTheStorageOverHttps()
    {
        QFETCH(QString, base);
        QFETCH(bool, plain);
        QFETCH(bool, answered);
        // The exact header a client sends for this user and password under HTTP basic
        // authentication.
        const QString basic = QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("user:secret").toBase64());
        const QString path = QStringLiteral("/auth/%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        // The narrower rule stands first: a request with the right header gets the picture, any
        // other falls through to the 401 that asks for the password.
        const QJsonArray rules{
            rule({{QStringLiteral("path"), path}, {QStringLiteral("header"), QJsonObject{{QStringLiteral("authorization"), basic}}}},
                 pictureReply()),
            rule(onPath(path), {{QStringLiteral("status"), 401},
                                {QStringLiteral("body"), QStringLiteral("no")},
                                {QStringLiteral("headers"), oneHeader(QStringLiteral("WWW-Authenticate"), QStringLiteral("Basic realm=\"pictures\""))}})};
        // Both servers get the same rules, so the outcome depends only on whether the client is
        // willing to answer the 401.
        m_tls.setRules(rules);
        m_plain.setRules(rules);
        PictureWhiteBoard window;
        window.setAuthentication(QStringLiteral("user"), QStringLiteral("secret"));
        window.addStorageHost(QStringLiteral("localhost"));
        Document *doc = window.addDocument(1);
        Image *image = emptyPicture(doc);
        doc->fetchImage(image->id(), base.arg(plain ? m_plain.port() : m_tls.port()) + path, Expiry);
        QVERIFY(settled(doc));
        QCOMPARE(!image->pixmap().isNull(), answered);
        bool sent = false;
        // Looks through both logs. A single request with the header is enough, whichever server it
        // went to.
        for (const QJsonObject &r : requestsOf(m_tls, path) + requestsOf(m_plain, path))
            sent = sent || !header(r, QStringLiteral("Authorization")).isEmpty();
        // Goes beyond the missing picture: where no answer is expected, the password must not have
        // left the client at all.
        QCOMPARE(sent, answered);
    }

    // --- Uploads ---

    void uploadBodyIsTheMultipartFormByteForByte()
    {
        m_tls.setRules({rule(onPath(QStringLiteral("/upload/") + Upload36), {{QStringLiteral("body"), QStringLiteral("ok")}})});
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5");
        QVERIFY(QDir().mkpath(folder));
        // Takes the file name that the first random number, 424242, will lead to.
        QFile taken(folder + QStringLiteral("/uploadimage_424242.png"));
        QVERIFY(taken.open(QIODevice::WriteOnly) && taken.write("keep") == 4);
        taken.close();

        PictureWhiteBoard window;
        // Uses up five numbers: 424242 gives the taken name, 515151 the free one, and 1, 22 and
        // 333 make the boundary.
        FixedUpload upload(&window);
        // The first name is taken: the next one is used, the file there stays as it was.
        upload.numbers = {424242, 515151, 1, 22, 333};
        const QPixmap p = picture(3, 2, Qt::red);
        // The spy must be in place before the post, or an early log line would be lost.
        QSignalSpy log(&upload, &WbImageUpload::SignalLogMessage);
        QVERIFY(upload.postImage(QUrl(tlsUrl(QStringLiteral("/upload/") + Upload36)), p));
        QVERIFY(QTest::qWaitFor([&] { return !log.isEmpty(); }, 15000));
        QVERIFY(log.first().first().toString().startsWith(QLatin1String("WB: image upload success")));

        // The last three numbers written one after another: 1, 22, 333 give 122333.
        const QByteArray boundary = "---------------------------122333";
        // An empty field "extra" comes first, then the file. Each delimiter is "--" and the
        // boundary; the closing one has "--" behind it as well and no line break after it.
        const QByteArray expected = "--" + boundary + "\r\n"
                                    "Content-Disposition: form-data; name=\"extra\"\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "--" + boundary + "\r\n"
                                    "Content-Disposition: form-data; name=\"file\"; filename=\"uploadimage_515151.png\"\r\n"
                                    "Content-Type: image/png\r\n"
                                    "Content-Transfer-Encoding: binary\r\n"
                                    "\r\n" + pngBytes(p) + "\r\n"
                                    "--" + boundary + "--";
        // Other tests may have posted below /upload/ too, so the newest request is taken.
        const QJsonObject logged = requestsOf(m_tls, QStringLiteral("/upload/")).last();
        QCOMPARE(WebServiceSim::body(logged), expected);
        QCOMPARE(header(logged, QStringLiteral("Content-Type")), QString::fromLatin1("multipart/form-data; boundary=" + boundary));
        QCOMPARE(header(logged, QStringLiteral("Content-Length")), QString::number(expected.size()));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), QByteArray("keep"));
        // Only the file that was there before is left: the uploader removed its own
        // uploadimage_515151.png.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("uploadimage_424242.png")});
    }

    void workbookUploadEndsInCommandTwenty()
    {
        m_tls.setRules({rule(onPath(QStringLiteral("/upload/") + Upload36), {{QStringLiteral("body"), QStringLiteral("ok")}})});
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        doc->addImageShape(picture(30, 20), true);
        // The first item on a new slide has the id 0, on which the requests, the pending list and
        // the command below rely.
        auto *image = dynamic_cast<Image *>(doc->itemById(0));
        QVERIFY(image && image->imageSize() > 0);
        // An undone picture is not uploaded.
        doc->addImageShape(picture(10, 10), false);
        // Takes the second picture off the slide, though the undo stack could still bring it back.
        // That leaves item 0 and the background, two uploads in all.
        doc->getUndoStack()->qUndoStack()->undo();
        doc->setBackgroundPixmap(picture(5, 5));

        WbImageUpload upload(&window);
        QSignalSpy started(&upload, &WbImageUpload::SignalImagesUploadStarted);
        QSignalSpy requested(&upload, &WbImageUpload::SignalUploadImageToS3);
        QSignalSpy checks(&upload, &WbImageUpload::SignalwbImageCheck);
        upload.uploadWorkbookImages({doc});
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first().toInt(), 2);
        QCOMPARE(requested.size(), 2);
        QCOMPARE(requested.at(0).at(0).toString(), QStringLiteral("0"));
        QCOMPARE(requested.at(0).at(1).toString(), QStringLiteral("image/png"));
        QCOMPARE(requested.at(0).at(2).toInt(), image->imageSize());
        QCOMPARE(requested.at(1).at(0).toString(), QStringLiteral("-1"));
        // The size is reported for the item only; the background goes out with 0.
        QCOMPARE(requested.at(1).at(2).toInt(), 0);
        // Items first, the background last. uploadImage() acts only on ids in this list.
        QCOMPARE(doc->pendingUploads(), (QList<int>{0, -1}));

        const QString uploadUrl = tlsUrl(QStringLiteral("/upload/") + Upload36);
        const QString downloadUrl = tlsUrl(QStringLiteral("/asset/") + Upload36);
        // The fourth argument of each request is its context. It is handed back unchanged, and the
        // uploader finds the slide and item by it.
        for (const QList<QVariant> &s : qAsConst(requested))
            upload.uploadImage(uploadUrl, downloadUrl, Expiry, s.at(3));
        // Checked before the test waits for the server: an entry leaves the list, and the address
        // is set, when the upload starts and not when it has succeeded.
        QVERIFY(doc->pendingUploads().isEmpty());
        QCOMPARE(image->imageUrl(), downloadUrl);
        QCOMPARE(doc->backgroundImageUrl(), downloadUrl);
        QVERIFY(QTest::qWaitFor([&] { return checks.size() == 2; }, 15000));
        QCOMPARE(checks.first().first().toString(), Upload36);
        // A later picture's link names its asset.
        QCOMPARE(WbImageUpload::assetIdOf(downloadUrl), Upload36);

        QSignalSpy progress(&upload, &WbImageUpload::SignalImagesUploadProgress);
        // Switched on only now, so the stream read below holds what the verification sends and
        // nothing from the uploads before it.
        window.setPresenter(true);
        // The two uploads answer in either order: verify the picture item's (id 0).
        const auto itemCheck = std::find_if(checks.cbegin(), checks.cend(), [](const QList<QVariant> &c) {
            return c.at(1).toMap().value(QStringLiteral("itemId")).toInt() == 0;
        });
        // find_if gives the end when nothing fits, and that must not be read from.
        QVERIFY(itemCheck != checks.cend());
        upload.SlotUploadVerified(true, itemCheck->at(1).toMap());
        // One of two pictures done; the background is not verified in this test.
        QCOMPARE(progress.first(), (QList<QVariant>{1, 2}));
        WbRecorder r;
        WbSave2Array reader(nullptr, window.sender.data());
        reader.setReadCallback(&r);
        reader.read();
        QCOMPARE(r.names(), QStringList{QStringLiteral("command")});
        // In a recorded "command" call the argument at index 5 is the map of values, and the one
        // at index 3 is the item's id.
        const QVariantMap sent = r.calls.first().at(5).toMap();
        QCOMPARE(sent.value(QStringLiteral("commandId")).toInt(), 20);
        QCOMPARE(sent.value(QStringLiteral("iurl")).toString(), downloadUrl);
        QCOMPARE(sent.value(QStringLiteral("iex")).toString(), Expiry);
        QCOMPARE(r.calls.first().at(3).toInt(), 0);
    }

    void slotsThatFindNothingToUploadPostNothing()
    {
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        WbImageUpload upload(&window);
        QSignalSpy log(&upload, &WbImageUpload::SignalLogMessage);
        const QString uploadUrl = tlsUrl(QStringLiteral("/upload/none"));
        // The context a real request would carry, written by hand: workbook 3, slide 1, and -1 for
        // the background.
        const QVariantMap background{{QStringLiteral("workbookId"), 3}, {QStringLiteral("slideId"), 1}, {QStringLiteral("itemId"), -1}};
        // Nothing pending: the slot is ignored.
        upload.uploadImage(uploadUrl, QStringLiteral("https://x.test/a"), Expiry, background);
        // Without an entry in the pending list not even the address is taken.
        QCOMPARE(doc->backgroundImageUrl(), QString());
        // A background without a picture takes the address, and nothing is posted.
        doc->addPendingUpload(-1);
        upload.uploadImage(uploadUrl, QStringLiteral("https://x.test/a"), Expiry, background);
        QCOMPARE(doc->backgroundImageUrl(), QStringLiteral("https://x.test/a"));
        // The entry is used up although nothing was posted, so the slide does not go on waiting
        // for it.
        QVERIFY(doc->pendingUploads().isEmpty());
        // A context without an item id.
        doc->addPendingUpload(5);
        upload.uploadImage(uploadUrl, QStringLiteral("https://x.test/a"), Expiry,
                           QVariantMap{{QStringLiteral("workbookId"), 3}, {QStringLiteral("slideId"), 1}});
        // A missing item id is treated as -2, which is neither the background (-1) nor an item, so
        // there is no picture to send. The line about the missing id comes just before this one.
        QCOMPARE(log.last().first().toString(), QStringLiteral("WB: Not uploading corrupted image: -2"));
        QCOMPARE(log.at(log.size() - 2).first().toString(), QStringLiteral("WB: Uploading image, not ITEMID in mapping"));
        // A post that was started by mistake gets time to reach the server; counting at once would
        // miss it.
        QTest::qWait(200);
        QCOMPARE(requestsTo(m_tls, QStringLiteral("/upload/none")), 0);
    }

    void failedPostsAndVerificationsAreTriedOnceMore()
    {
        m_tls.setRules({rule(onPath(QStringLiteral("/upload/fail")), {{QStringLiteral("status"), 500}, {QStringLiteral("body"), QStringLiteral("no")}}),
                        rule(onPath(QStringLiteral("/upload/") + Upload36), {{QStringLiteral("body"), QStringLiteral("ok")}})});
        PictureWhiteBoard window;
        Document *doc = window.addDocument(1);
        doc->setBackgroundPixmap(picture(5, 5));
        WbImageUpload upload(&window);
        QSignalSpy checks(&upload, &WbImageUpload::SignalwbImageCheck);
        const QVariantMap background{{QStringLiteral("workbookId"), 3}, {QStringLiteral("slideId"), 1}, {QStringLiteral("itemId"), -1}};

        // A refused post goes once more, then ends.
        doc->addPendingUpload(-1);
        upload.uploadImage(tlsUrl(QStringLiteral("/upload/fail")), QStringLiteral("https://x.test/a"), Expiry, background);
        QVERIFY(QTest::qWaitFor([&] { return requestsTo(m_tls, QStringLiteral("/upload/fail")) == 2; }, 15000));
        // Two posts are expected. The extra 300 ms let a third one show itself before the count is
        // checked again.
        QTest::qWait(300);
        QCOMPARE(requestsTo(m_tls, QStringLiteral("/upload/fail")), 2);
        // The check is asked for only after a post that the server accepted.
        QVERIFY(checks.isEmpty());

        // A failed verification posts again as the second attempt; its failure is shown.
        doc->addPendingUpload(-1);
        // The entry had to be added again, because the first call took it out of the list.
        upload.uploadImage(tlsUrl(QStringLiteral("/upload/") + Upload36), QStringLiteral("https://x.test/a"), Expiry, background);
        QVERIFY(QTest::qWaitFor([&] { return checks.size() == 1; }, 15000));
        // The attempts count from 0 and travel in the context, so the answer to a check tells
        // which attempt it is about.
        QCOMPARE(checks.last().at(1).toMap().value(QStringLiteral("itry")).toInt(), 0);
        upload.SlotUploadVerified(false, checks.last().at(1).toMap());
        QVERIFY(QTest::qWaitFor([&] { return checks.size() == 2; }, 15000));
        QCOMPARE(checks.last().at(1).toMap().value(QStringLiteral("itry")).toInt(), 1);
        // The first failed verification is silent and only leads to the second post.
        QVERIFY(m_seam.texts.isEmpty());
        upload.SlotUploadVerified(false, checks.last().at(1).toMap());
        QCOMPARE(m_seam.texts, QStringList{QStringLiteral("Upload Failed|E1010401: The image failed the upload to the server.")});
        // Counts uploads that have ended, not posts: four posts were made here, two for the
        // refused upload and two for the one that failed its verification.
        QCOMPARE(upload.uploadFinished(), 2);
    }

    void uploadsRefuseUntrustedServersAndForeignCredentials_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("logged");
        // The slot's signature (its query) never reaches the log.
        QTest::newRow("untrusted certificate") << "https://localhost:%1/upload/x?X-Amz-Signature=s1gnature" << false
                                               << "WB: image upload failed to url";
        // The server asks for a password and the window has one, but over plain http it must not
        // be given.
        QTest::newRow("credentials over plain http") << "http://localhost:%1/upload/x?X-Amz-Signature=s1gnature" << true
                                                     << "WB Upload, Authentication Required";
    }
    void uploadsRefuseUntrustedServersAndForeignCredentials()
    {
        QFETCH(QString, url);
        QFETCH(bool, plain);
        QFETCH(QString, logged);
        m_plain.setRules({rule(onPath(QStringLiteral("/upload/x")),
                               {{QStringLiteral("status"), 401},
                                {QStringLiteral("body"), QStringLiteral("no")},
                                {QStringLiteral("headers"), oneHeader(QStringLiteral("WWW-Authenticate"), QStringLiteral("Basic realm=\"up\""))}})});
        PictureWhiteBoard window;
        // Credentials are there to be used, so a missing Authorization header below comes from a
        // refusal and not from having nothing to send.
        window.setAuthentication(QStringLiteral("user"), QStringLiteral("secret"));
        Document *doc = window.addDocument(1);
        doc->setBackgroundPixmap(picture(5, 5));
        WbImageUpload upload(&window);
        QSignalSpy log(&upload, &WbImageUpload::SignalLogMessage);
        QSignalSpy checks(&upload, &WbImageUpload::SignalwbImageCheck);
        doc->addPendingUpload(-1);
        upload.uploadImage(url.arg(plain ? m_plain.port() : m_selfSigned.port()), QStringLiteral("https://x.test/a"), Expiry,
                           QVariantMap{{QStringLiteral("workbookId"), 3}, {QStringLiteral("slideId"), 1}, {QStringLiteral("itemId"), -1}});
        // Both attempts fail.
        QVERIFY(QTest::qWaitFor([&] {
            // Counted afresh on each pass over all lines so far. The first attempt and its one
            // repeat log a failure each, hence 2.
            int failed = 0;
            for (const QList<QVariant> &l : qAsConst(log))
                failed += l.first().toString().startsWith(QLatin1String("WB: image upload failed"));
            return failed == 2;
        }, 15000));
        QVERIFY(checks.isEmpty());
        QStringList lines;
        for (const QList<QVariant> &l : qAsConst(log))
            lines << l.first().toString();
        QVERIFY(lines.join(QLatin1Char('\n')).contains(logged));
        // The query carries the signature that gives access to the upload slot. It must be cut off
        // in each line, also in those that report errors.
        QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QLatin1String("s1gnature")), qPrintable(lines.join(QLatin1Char('\n'))));
        // The path stays in the log, so a failed upload can still be told from others.
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("/upload/x")));
        // Checks each attempt, since the repeat could send what the first one held back.
        for (const QJsonObject &r : requestsOf(m_plain, QStringLiteral("/upload/x")))
            QVERIFY(header(r, QStringLiteral("Authorization")).isEmpty());
        QVERIFY(requestsOf(m_selfSigned, QStringLiteral("/")).isEmpty());
    }
};

// Makes a QApplication, which QPixmap needs, and runs the private slots. The moc file is included
// afterwards because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPictureTransfer)
#include "tst_picturetransfer.moc"
