// The video link downloader: its parsing of links and information replies, and whole downloads
// from the local HTTPS server (with a length, without one, stalled) into a safe temporary file.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"
#include "whiteboard/media/wbyoutubedownloader.h"

using KR::WbYoutubeDownloader;

namespace {

// Takes the place of the message boxes: the text is kept for the checks, and exec() returns Ok at
// once so that a warning cannot halt the run.
struct RecordingSeam : KrDialogSeam
{
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
};

// Gives the bytes 3, 10, 17 and so on, repeating every 251. A lost or shifted piece therefore
// shows in a comparison unless the shift is a multiple of 251. It has to yield the same bytes as
// the server's "body_pattern", since a download is compared with it.
QByteArray pattern(int n)
{
    QByteArray out(n, 0);
    for (int i = 0; i < n; ++i)
        out[i] = char((i * 7 + 3) % 251);
    return out;
}

QByteArray enc(const QString &s) { return QUrl::toPercentEncoding(s); }

// An information reply listing the given formats, each streaming from url.
QByteArray infoBody(const QString &token, const QList<QPair<int, QString>> &formats)
{
    // The stream addresses are encoded here and once more with the whole map below, so "&" in an
    // address becomes "%26" and then "%2526". This keeps its separators apart from those of the
    // entry, the list and the reply.
    QStringList entries;
    for (const auto &f : formats)
        entries << QStringLiteral("itag=%1&url=%2").arg(f.first).arg(QString::fromLatin1(enc(f.second)));
    QByteArray body = "status=ok";
    // A null string leaves the token out altogether, while an empty but non-null one would still
    // add "&token=".
    if (!token.isNull())
        body += "&token=" + enc(token);
    return body + "&url_encoded_fmt_stream_map=" + enc(entries.join(QLatin1Char(','))) + "&x=1";
}

// Matches on the path alone, so the same reply is given whatever the query says.
QJsonObject rule(const QString &path, const QJsonObject &reply)
{
    return {{QStringLiteral("match"), QJsonObject{{QStringLiteral("path"), path}}}, {QStringLiteral("reply"), reply}};
}

// Base64 lets a body with arbitrary bytes pass through JSON unchanged.
QJsonObject bodyReply(const QByteArray &body)
{
    return {{QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
}

} // namespace

class TestWbYoutubeDownloader : public QObject
{
    Q_OBJECT
private:
    // The directory and its files vanish with this object, so it has to last for the whole run:
    // the CA setting and the server both refer to files in it.
    QTemporaryDir m_certs;
    WebServiceSim m_sim;
    RecordingSeam m_seam;
    int m_startTimeoutMs = 600;

    // The port is known only once the server has started, so this cannot be used before
    // initTestCase() has done that.
    QString streamUrl(const QString &path) const { return QStringLiteral("https://localhost:%1%2").arg(m_sim.port()).arg(path); }
    // Counts over the server's request log. Tests that may run after other downloads take the
    // count first and compare the difference.
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const QJsonObject &r : m_sim.requests())
            n += r.value(QStringLiteral("path")).toString() == path;
        return n;
    }
    // The server's rules for one video: its information and its stream reply.
    void serve(const QJsonObject &streamReply, const QString &token = QStringLiteral("tok"))
    {
        // Format 18 is the one the downloader accepts. It stands between two others, so taking
        // simply the first or the last would be noticed, and "/hd" and "/small" have no stream
        // rule here.
        m_sim.setRules({rule(QStringLiteral("/get_video_info"),
                             bodyReply(infoBody(token, {{22, streamUrl(QStringLiteral("/hd"))},
                                                        {18, streamUrl(QStringLiteral("/video"))},
                                                        {5, streamUrl(QStringLiteral("/small"))}}))),
                        rule(QStringLiteral("/video"), streamReply)});
    }

private slots:
    void initTestCase()
    {
        // The order matters: settings must be set up before one is stored, the certificates must
        // exist before the server loads them, and the service address needs the running server's
        // port.
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
        QVERIFY(TestCertificates::make(m_certs.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_sim.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                            m_certs.filePath(QStringLiteral("server.key"))));
        WbYoutubeDownloader::setServiceUrl(QUrl(QStringLiteral("https://localhost:%1").arg(m_sim.port())));
    }
    void init()
    {
        m_seam.texts.clear();
        // Short for a quick test, and longer on a busy machine, where the first bytes of a healthy
        // download may take longer than that to come.
        m_startTimeoutMs = int(600 * krLoadStretch());
        // The value is also kept in the member because later tests derive their waits from it; a
        // fixed wait would be too short once the time-out is stretched.
        WbYoutubeDownloader::setStartTimeoutMs(m_startTimeoutMs);
    }

    void videoIdOfLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("id");
        // The id runs from "v=" to the next "&", so "&t=1" is cut off, while "-" and "_" belong to
        // it.
        QTest::newRow("plain") << "https://www.YOUTUBE.com/watch?v=Ab_3-x&t=1" << "Ab_3-x";
        QTest::newRow("last v= wins") << "https://y.test/watch?v=first&v=second" << "second";
        // An empty last "v=" does not count, and the search falls back to the one before it.
        QTest::newRow("empty last v=") << "https://y.test/watch?v=first&v=" << "first";
        QTest::newRow("none") << "https://y.test/watch?list=1" << "";
        QTest::newRow("v= at start, nothing after") << "v=" << "";
    }
    void videoIdOfLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, id);
        QCOMPARE(WbYoutubeDownloader::videoIdOf(link), id);
    }

    void decodingEndsOnLoneOrBrokenEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        // Decoding repeats until the text stops changing: "a%252Fb" gives "a%2Fb", which gives
        // "a/b".
        QTest::newRow("twice encoded") << "a%252Fb" << "a/b";
        // A percent sign without two digits after it must stay as it is and must not keep the loop
        // going.
        QTest::newRow("lone percent at the end") << "abc%" << "abc%";
        QTest::newRow("percent before one digit") << "ab%4" << "ab%4";
        // One pass turns this into "x%", which is then a lone percent, so decoding has to stop
        // there.
        QTest::newRow("escape of a percent") << "x%25" << "x%";
    }
    void decodingEndsOnLoneOrBrokenEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(WbYoutubeDownloader::decodeRepeatedly(text), decoded);
    }

    void informationReplyPicksThePlayableWebStream()
    {
        // The token already contains an escape and infoBody() encodes it again, so "t/k" comes out
        // only with repeated decoding. The address for 18 has its own "&" and "=", which must
        // survive the splitting of the reply.
        const auto info = WbYoutubeDownloader::parseVideoInfo(
            infoBody(QStringLiteral("t%2Fk"), {{22, QStringLiteral("https://h.test/22")},
                                                {18, QStringLiteral("https://h.test/18?a=b&c=d")},
                                                {5, QStringLiteral("https://h.test/5")}}));
        QVERIFY(info.hasToken);
        QCOMPARE(info.token, QStringLiteral("t/k"));
        QVERIFY(info.hasStreamMap);
        QCOMPARE(info.streamUrl, QStringLiteral("https://h.test/18?a=b&c=d"));

        // A map that is present but offers nothing playable differs from a missing map:
        // hasStreamMap stays true and only streamUrl is empty. The downloader retries in the first
        // case and warns in the second.
        const auto none = WbYoutubeDownloader::parseVideoInfo(
            infoBody(QString(), {{22, QStringLiteral("https://h.test/22")}, {5, QStringLiteral("https://h.test/5")}}));
        QVERIFY(!none.hasToken);
        QVERIFY(none.hasStreamMap);
        QVERIFY(none.streamUrl.isEmpty());

        // A reply never names a local file or another scheme for the player.
        for (const QString &bad : {QStringLiteral("file:///etc/passwd"), QStringLiteral("/etc/passwd"),
                                   QStringLiteral("ftp://h.test/18")})
            QVERIFY(WbYoutubeDownloader::parseVideoInfo(infoBody(QStringLiteral("t"), {{18, bad}})).streamUrl.isEmpty());

        QVERIFY(!WbYoutubeDownloader::parseVideoInfo("status=ok&token=x").hasStreamMap);
        // The explicit length of 10 keeps the zero byte and the 8 characters after it in the
        // array. The token behind the zero byte must not be found.
        QVERIFY(!WbYoutubeDownloader::parseVideoInfo(QByteArray("a\0&token=x", 10)).hasToken);
    }

    void linkWithoutIdWarnsAndRequestsNothing()
    {
        m_sim.setRules({});
        const int before = m_sim.requests().size();
        WbYoutubeDownloader d;
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch"));
        QCOMPARE(m_seam.texts, QStringList{QStringLiteral("Cannot get video id for https://www.youtube.com/watch")});
        // The warning comes during the call, but a request would go out only later, so the log is
        // compared after a short wait.
        QTest::qWait(200);
        QCOMPARE(m_sim.requests().size(), before);
    }

    void downloadWithLengthLandsInCacheAndIsOffered()
    {
        const QByteArray video = pattern(300000);
        // This token decodes to "../../escape", a name that would climb out of the cache directory
        // if it were used as a path.
        serve(QJsonObject{{QStringLiteral("body_pattern"), video.size()}}, QStringLiteral("..%2F..%2Fescape"));
        // A file where the network-given name would have pointed is left alone.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(cache);
        // What "../../escape" becomes when its slashes are dropped: the file that a name built
        // from the token would overwrite.
        QFile existing(cache + QStringLiteral("/....escape"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("keep");
        existing.close();

        auto d = std::make_unique<WbYoutubeDownloader>();
        // The spies are attached before the request so that no early signal is missed.
        QSignalSpy offered(d.get(), &WbYoutubeDownloader::SignalSetCurrentSource);
        QSignalSpy progress(d.get(), &WbYoutubeDownloader::SignalProgress);
        QSignalSpy aborted(d.get(), &WbYoutubeDownloader::SignalDownloadAborted);
        d->requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=abc123"));
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 10000);
        // A QPointer turns null when the file object is destroyed, which is how the end of this
        // test sees that the downloader deleted it.
        QPointer<QFile> file = offered.first().first().value<QFile *>();
        QCOMPARE(file.data(), d->readingFile());
        QCOMPARE(QFileInfo(file->fileName()).absolutePath(), QDir(cache).absolutePath());
        // The file is offered while data may still be arriving, so the test waits for the full
        // size on disk before it reads.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(file->fileName()).size(), qint64(video.size()), 10000);
        QCOMPARE(file->readAll(), video);
        QCOMPARE(progress.last().first().toReal(), 100.0);
        QTest::qWait(m_startTimeoutMs + 200); // past the start time-out: nothing restarts
        // An absolute count works here because no earlier test requests anything from this server.
        // The check of the first logged request below rests on the same fact, so a downloading
        // test placed ahead of this one could upset both.
        QCOMPARE(requestsTo(QStringLiteral("/video")), 1);
        QVERIFY(aborted.isEmpty());
        QCOMPARE(m_sim.requests().first().value(QStringLiteral("target")).toString(),
                 QStringLiteral("/get_video_info?video_id=abc123&el=embedded&ps=default&eurl=&gl=US&hl=en"));

        // Copied now, because after the reset there is no file object left to ask for its name.
        const QString name = file->fileName();
        QVERIFY(existing.exists());
        QCOMPARE(QFile::exists(name), true);
        // Destroying the downloader removes both the QFile object and the file on disk, so whoever
        // was offered the file must let go of it before then.
        d.reset();
        QVERIFY(file.isNull());
        QVERIFY(!QFile::exists(name));
        QVERIFY(existing.remove());
    }

    void downloadWithoutLengthIsOfferedAndNeverRestarted()
    {
        // 250 KiB without a length, spread over about 1.5 s.
        serve(QJsonObject{{QStringLiteral("body_pattern"), 250 * 1024},
                          {QStringLiteral("content_length"), false},
                          {QStringLiteral("split_at"), QJsonArray{20000, 60000, 100000, 200000, 230000}},
                          {QStringLiteral("split_delay_ms"), 300}});
        const int before = requestsTo(QStringLiteral("/video"));
        WbYoutubeDownloader d;
        QSignalSpy offered(&d, &WbYoutubeDownloader::SignalSetCurrentSource);
        QSignalSpy failed(&d, &WbYoutubeDownloader::SignalDownloadAttemptFailed);
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=nolength"));
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 10000);
        // With a time-out of 600 ms this waits 600 * 10 / 3 = 2000 ms, longer than the five pauses
        // of 300 ms that the transfer takes.
        QTest::qWait(m_startTimeoutMs * 10 / 3); // several start time-outs' worth
        QCOMPARE(requestsTo(QStringLiteral("/video")) - before, 1);
        QVERIFY(failed.isEmpty());
        // Neither the later pieces nor the end of the download offers the file a second time.
        QCOMPARE(offered.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(d.currentFileName()).size(), qint64(250 * 1024), 5000);
    }

    void stalledDownloadRestartsBoundedThenAborts()
    {
        // The head arrives, then nothing for longer than the test.
        serve(QJsonObject{{QStringLiteral("body_pattern"), 100000}, {QStringLiteral("split_at"), QJsonArray{150}},
                          {QStringLiteral("split_delay_ms"), 30000}});
        const int before = requestsTo(QStringLiteral("/video"));
        WbYoutubeDownloader d;
        QSignalSpy offered(&d, &WbYoutubeDownloader::SignalSetCurrentSource);
        QSignalSpy aborted(&d, &WbYoutubeDownloader::SignalDownloadAborted);
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=stall"));
        // Seven starts at 600 ms each come to about 4.2 s, which leaves ample room within the
        // limit.
        QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 15000);
        // The first start and six restarts.
        QCOMPARE(requestsTo(QStringLiteral("/video")) - before, 7);
        QVERIFY(offered.isEmpty());
        // Longer than one unstretched start time-out, so a timer still running after the abort
        // would show up as an eighth request.
        QTest::qWait(900);
        QCOMPARE(requestsTo(QStringLiteral("/video")) - before, 7);
    }

    void unplayableFormatsAreRequestedAgainThenAbort()
    {
        // The reply is well formed but lists only format 22, so there is nothing the downloader
        // will take.
        m_sim.setRules({rule(QStringLiteral("/get_video_info"),
                             bodyReply(infoBody(QStringLiteral("t"), {{22, streamUrl(QStringLiteral("/hd"))}})))});
        const int before = requestsTo(QStringLiteral("/get_video_info"));
        WbYoutubeDownloader d;
        QSignalSpy aborted(&d, &WbYoutubeDownloader::SignalDownloadAborted);
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=hdonly"));
        QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 10000);
        // The same bound as for stalled streams: one request and six repeats, then the abort. The
        // unusable stream itself is not fetched.
        QCOMPARE(requestsTo(QStringLiteral("/get_video_info")) - before, 7);
        QCOMPARE(requestsTo(QStringLiteral("/hd")), 0);
    }

    void replyWithoutStreamMapWarnsOnce()
    {
        m_sim.setRules({rule(QStringLiteral("/get_video_info"), bodyReply("status=ok&token=abc"))});
        WbYoutubeDownloader d;
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=nomap"));
        QTRY_COMPARE_WITH_TIMEOUT(m_seam.texts.size(), 1, 5000);
        QCOMPARE(m_seam.texts.first(), QStringLiteral("Error processing youtube information"));
        // Leaves time for a second warning to appear, so that "once" is really tested.
        QTest::qWait(300);
        QCOMPARE(m_seam.texts.size(), 1);
        QVERIFY(d.currentFileName().isEmpty());
    }

    void untrustedServerGetsNoRequest()
    {
        // A second server whose self-signed certificate is not the CA file named in the settings,
        // so the downloader has to break off during the TLS handshake.
        WebServiceSim bad;
        QVERIFY(bad.start({rule(QStringLiteral("/get_video_info"), bodyReply(infoBody(QStringLiteral("t"), {})))},
                          m_certs.filePath(QStringLiteral("selfsigned.pem")), m_certs.filePath(QStringLiteral("selfsigned.key"))));
        // The service address is static and shared by all downloaders, so it is redirected for
        // this test and has to be put back.
        WbYoutubeDownloader::setServiceUrl(QUrl(QStringLiteral("https://localhost:%1").arg(bad.port())));
        WbYoutubeDownloader d;
        QSignalSpy failed(&d, &WbYoutubeDownloader::SignalFailedToGetVideoInfo);
        d.requestVideoInfo(QStringLiteral("https://www.youtube.com/watch?v=x"));
        // The server also logs a failed handshake, so waiting for an entry shows that a connection
        // was tried. The entry must carry "tls_error" and not be a request that got through.
        QTRY_VERIFY_WITH_TIMEOUT(!bad.requests().isEmpty(), 5000);
        QTest::qWait(200);
        // Restored ahead of the checks below, because a failing one returns from the function and
        // would leave later downloads pointing at the wrong server.
        WbYoutubeDownloader::setServiceUrl(QUrl(QStringLiteral("https://localhost:%1").arg(m_sim.port())));
        QVERIFY(bad.requests().first().contains(QStringLiteral("tls_error")));
        // A refused certificate stays quiet in the 200 ms allowed: neither the failure signal nor
        // a message box.
        QVERIFY(failed.isEmpty());
        QVERIFY(m_seam.texts.isEmpty());
    }
};

QTEST_MAIN(TestWbYoutubeDownloader)
#include "tst_wbyoutubedownloader.moc"
