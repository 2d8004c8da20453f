// A movie on the real player (Phonon with the GStreamer back end) under X: a short clip made at
// test time plays, its controls follow the player's states and the time display runs.

#include "tests/support/x11testmain.h"

#include "whiteboard/media/movie.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGraphicsScene>

using namespace KR;

class TestMoviePhonon : public QObject
{
    Q_OBJECT
private slots:
    void clipPlaysAndControlsFollow()
    {
        const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
        if (gst.isEmpty())
            QSKIP("gst-launch-1.0 (gstreamer1.0-tools) is not installed");
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.ogv"));
        // Ten seconds of test picture at 10 frames a second.
        QProcess make;
        make.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=100"),
                         QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=10/1"),
                         QStringLiteral("!"), QStringLiteral("theoraenc"), QStringLiteral("!"), QStringLiteral("oggmux"),
                         QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + clip});
        QVERIFY(make.waitForFinished(30000));
        QCOMPARE(make.exitCode(), 0);

        QGraphicsScene scene;
        auto *movie = new Movie(1, nullptr, QString());
        scene.addItem(movie);
        movie->setSource(clip);
        movie->play();
        // Waits that end on success take what a busy machine needs; none of them times the player.
        QTRY_VERIFY_WITH_TIMEOUT(movie->isPauseEnabled() && movie->isStopEnabled(), 60000);
        QVERIFY(!movie->isPlayEnabled());
        // The display runs: it leaves zero while the clip plays (whichever second a loaded machine
        // shows first; the clip is long enough not to end meanwhile).
        QTRY_VERIFY_WITH_TIMEOUT(movie->timeText() != QStringLiteral("00:00"), 60000);
        movie->pause();
        QTRY_VERIFY_WITH_TIMEOUT(movie->isPlayEnabled() && !movie->isPauseEnabled(), 60000);
        movie->stop();
        QTRY_VERIFY_WITH_TIMEOUT(movie->isPlayEnabled() && !movie->isStopEnabled(), 60000);
        QCOMPARE(movie->timeText(), QStringLiteral("00:00"));
        // A tick still on its way after the stop leaves the time at zero.
        QTest::qWait(1500);
        QCOMPARE(movie->timeText(), QStringLiteral("00:00"));
    }
};

KR_X11_TEST_MAIN(TestMoviePhonon)
#include "tst_moviephonon.moc"
