// Pictures on the whiteboard between two whole programs on a private X display: the host shares
// the board and pastes a picture onto the slide (the picture put on the clipboard, Ctrl+V on the
// slide). While the service hands out no picture storage, the picture reaches the guest in the
// message stream and nothing is checked. Then the service stores pictures on a page server of its
// own: the host switches "Open from Cloud" on and pastes a second picture; it is uploaded to the
// storage slot the service handed out, the upload is checked with the service ("wbImageCheck"),
// and the guest is told where the picture lies (command 20 with the link), where the same
// picture is found. The link is the picture's, not the slide background's: the guest's "Reload
// Slide" fetches that picture again from it, and no background. Each step is a user's (xdotool on the windows); each observation is what the
// clients logged, what the service and the page server received, and what the page server keeps.
#include "tq4e2e.h"
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

namespace {

// A picture of its own for each seed: bands of colour with a diagonal, so two differ everywhere.
QImage wbPicture(int seed)
{
    QImage picture(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 5 + seed * 70) % 256, (y * 7 + seed * 30) % 256, ((x + y) * 3 + seed * 110) % 256));
    return picture;
}

// The image shapes (type 3) the guest's shared slide added, by shape number, in arrival order.
QStringList guestPictureShapes(const Client &guest)
{
    QStringList shapes;
    const QRegularExpression line(QStringLiteral("Shared Slide \\d+: command 1 on shape (\\d+) \\(type 3,"));
    for (const QString &text : guest.logLines(QStringLiteral("WB receiver: Shared Slide "))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch() && !shapes.contains(m.captured(1)))
            shapes << m.captured(1);
    }
    return shapes;
}

// The picture on the display's clipboard as a PNG (xclip keeps serving it after it returns).
bool putOnClipboard(const QString &pngFile)
{
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                         QStringLiteral("image/png"), QStringLiteral("-i"), pngFile});
    return xclip.waitForFinished(20000) && xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0;
}

QJsonObject wbRule(const QString &command, const QString &body)
{
    return commandRule(command, QStringLiteral("<status>ok</status>") + body);
}

} // namespace

class TestWbPicturesEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("needs xclip (scripts/deps/test.txt)");
    }
    void cleanupTestCase() { m_windowManager.reset(); }

    void picturesReachTheGuestByTheCloud()
    {
        E2eMeeting m;
        SimulatorProcess pages;
        const auto report = [&] {
            m.report();
            std::fprintf(stderr, "--- page server:\n%s\n", qPrintable(pages.lines().join(QLatin1Char('\n'))));
        };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host, &guest = m.guest;
        QSize size;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = whiteboardE2eMainWindow(host, &size)).isEmpty(); }, 20000));
        MainWindowUser user(window);
        for (const QString &notice : host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself
        const QString shared = e2eHostSharesTheBoard(m, user, size);
        if (!shared.isEmpty())
            std::fprintf(stderr, "--- %s\n", qPrintable(shared));
        E2E_VERIFY(shared.isEmpty());

        // Ctrl+V on the slide, the select tool chosen, with the picture on the clipboard.
        const QPoint slide = Layout::boardOrigin + QPoint(35 + 300, Layout::paintTop + 260);
        const auto paste = [&](int seed) {
            const QString file = QDir(host.home()).filePath(QStringLiteral("picture-%1.png").arg(seed));
            return wbPicture(seed).save(file) && putOnClipboard(file) && user.click(Layout::paintTool(0))
                && user.click(slide) && !xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}).isEmpty();
        };

        // No picture storage at the service: the picture goes in the message stream alone.
        E2E_VERIFY(paste(1));
        E2E_VERIFY(waitUntil([&] { return guestPictureShapes(guest).size() == 1; }, 20000));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("s3")).isEmpty(); }, 20000));
        saveE2eShot(QStringLiteral("first-picture"));

        // The service stores pictures on its page server: a slot named by a fresh GUID, uploaded to
        // /upload/<GUID> and fetched from /asset/<GUID>; checks are confirmed.
        E2E_VERIFY(pages.start(QStringLiteral("pageserver/pageserver.py"),
                               {QStringLiteral("--certs"), m.certificates.path(), QStringLiteral("--lifetime"), QStringLiteral("600")}));
        const QString store = QStringLiteral("https://127.0.0.1:%1").arg(pages.port());
        m.addRulesFirst(QJsonArray{
            wbRule(QStringLiteral("s3"), QStringLiteral("<url_upload>%1/upload/${uuid}</url_upload><url_image>%1/asset/${uuid}</url_image>"
                                                        "<expire>2099-01-01 00:00:00</expire>")
                                             .arg(store)),
            wbRule(QStringLiteral("wbImageCheck"), QString())});
        const int slotsAskedBefore = requestsOf(m.service, QStringLiteral("s3")).size();

        // Settings > Open from Cloud (above the separator over Pointers... and Configure Text...).
        E2E_VERIFY(user.click(Layout::settingsMenu));
        QTest::qWait(300);
        saveE2eShot(QStringLiteral("settings-menu"));
        for (int i = 0; i < 3; ++i)
            E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Up")}).isEmpty());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isEmpty());

        E2E_VERIFY(paste(2));
        QStringList pictures;
        E2E_VERIFY(waitUntil([&] { return (pictures = guestPictureShapes(guest)).size() == 2; }, 20000));
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("s3")).size() > slotsAskedBefore; }, 20000));
        // The upload reached the slot, and its check the service, under the slot's GUID.
        QString guid;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : pages.lines())
                if (line.startsWith(QLatin1String("STORED ")))
                    guid = line.section(QLatin1Char(' '), 1, 1);
            return !guid.isEmpty();
        }, 20000));
        E2E_VERIFY(waitUntil([&] {
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("wbImageCheck")))
                if (queryValue(r, QStringLiteral("guid")).compare(guid, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }, 20000));
        // Every check asked is one of a stored picture: none while the service stored nothing.
        for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("wbImageCheck")))
            E2E_VERIFY(queryValue(r, QStringLiteral("guid")).compare(guid, Qt::CaseInsensitive) == 0);
        // The guest is told where the second picture lies.
        E2E_VERIFY(waitUntil([&] {
            return guest.logged(QStringLiteral(": command 20 on shape %1 (type 3,").arg(pictures.at(1)));
        }, 20000));
        E2E_VERIFY(host.logged(QStringLiteral("Image upload verified to %1/asset/").arg(store)));

        // What lies there is the host's second picture.
        QNetworkAccessManager net;
        QNetworkRequest request(QUrl(store + QStringLiteral("/asset/") + guid));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(m.ca));
        request.setSslConfiguration(tls);
        QNetworkReply *reply = net.get(request);
        QSignalSpy done(reply, &QNetworkReply::finished);
        E2E_VERIFY(reply->isFinished() || done.wait(20000));
        QImage stored;
        E2E_VERIFY(stored.loadFromData(reply->readAll(), "PNG"));
        reply->deleteLater();
        E2E_VERIFY(stored.convertToFormat(QImage::Format_RGB32) == wbPicture(2));
        saveE2eShot(QStringLiteral("second-picture"));

        // The link named the picture: the guest's picture has it, the slide's background has none.
        // The guest asks for the slide's pictures again (View, "Reload Slide", the last entry):
        // the picture is fetched from its link once more, and no background is.
        const auto fetched = [&] {
            int n = 0;
            for (const QString &line : pages.lines())
                n += line.startsWith(QLatin1String("FETCHED ")) && line.endsWith(guid, Qt::CaseInsensitive);
            return n;
        };
        const int fetchedBefore = fetched();
        QSize guestSize;
        QString guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(guestWindow = whiteboardE2eMainWindow(guest, &guestSize)).isEmpty(); }, 20000));
        MainWindowUser guestUser(guestWindow);
        E2E_VERIFY(guestUser.click(Layout::viewMenu));
        QTest::qWait(300);
        saveE2eShot(QStringLiteral("guest-view-menu"));
        E2E_VERIFY(guestUser.keys({QStringLiteral("Up"), QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("WB: Reloading current document")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("WB: Reloading image: ")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return fetched() == fetchedBefore + 1; }, 20000));
        E2E_VERIFY(!guest.logged(QStringLiteral("WB: Reloading background")));
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("guest-reloaded"));
        E2E_VERIFY(fetched() == fetchedBefore + 1);

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWbPicturesEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWbPicturesEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wbpicturesendtoend.moc"
