// The movie item against a fake player: time display, the command maps it sends (seek only on a
// jump), peers' commands, where each kind of source goes, geometry and the state table.

#include "../network/wbrecorder.h"
#include "../scene/slidefixture.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/media/wbyoutubedownloader.h"
#include "whiteboard/scene/graphicsview.h"

#include <QtCore/QTemporaryFile>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {

// Stands in for the real dialogs: exec() answers Ok at once without opening a box, so a modal
// message cannot block the run. The texts pile up until init() clears them.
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

// A player that plays nothing. Each command is written to calls as text in the order it arrives,
// so comparing the whole list checks the order and also that no further command was sent. What the
// player reports back comes from fields the tests set by hand.
class FakeMedia : public MovieMedia
{
public:
    QStringList calls;
    // The position reported to the movie, in milliseconds; it ends up behind the comma of an
    // outgoing command, as in "play,15000".
    qint64 time = 0;
    QString file;
    QString error = QStringLiteral("no codec");

    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void seek(qint64 ms) override { calls << QStringLiteral("seek %1").arg(ms); }
    qint64 currentTime() const override { return time; }
    // Emitting stateChanged() from a test does not alter this field, so a test that needs state()
    // to agree with the signal must set both.
    Phonon::State current = Phonon::LoadingState;
    Phonon::State state() const override { return current; }
    QString errorString() const override { return error; }
    void setSource(const QString &s) override
    {
        calls << QStringLiteral("source ") + s;
        file = s;
    }
    void clearSource() override
    {
        calls << QStringLiteral("clear");
        file.clear();
    }
    QString sourceFileName() const override { return file; }
    // The fake keeps no pointer to the widget it hands out, and the widget has no parent, while
    // the slider below is owned by the parent passed in.
    QWidget *takeVideoWidget() override { return new QWidget; }
    QWidget *createSeekSlider(QWidget *parent) override { return new QWidget(parent); }
};

// The player made most recently. Making another movie, a clone included, redirects it, so a test
// with two movies must check the first player, or save its pointer, before making the second. It
// does not own the player.
FakeMedia *g_lastMedia = nullptr;

} // namespace

class TestMovie : public QObject
{
    Q_OBJECT
private:
    RecordingSeam m_seam;
    std::unique_ptr<TestWhiteBoard> m_board;
    std::unique_ptr<GraphicsView> m_view;
    // Borrowed from the board, and replaced by init() before each test function or data row.
    TestSlide *m_slide = nullptr;

    // The generic maps the presenter sent so far.
    QList<QVariantMap> sentMaps()
    {
        WbRecorder r;
        WbSave2Array reader(nullptr, m_board->sender.data());
        reader.setReadCallback(&r);
        reader.read();
        QList<QVariantMap> out;
        for (const QVariantList &c : r.calls)
            if (c.first() == QLatin1String("generic"))
                out << c.at(1).toMap();
        return out;
    }
    // A map without a "videoCommand" entry still adds an empty string, so an unexpected generic
    // message shows up in the comparison.
    QStringList sentCommands()
    {
        QStringList out;
        for (const QVariantMap &m : sentMaps())
            out << m.value(QStringLiteral("videoCommand")).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The seam is registered by address and only once, which works because m_seam lives as
        // long as the test object.
        Kr::setDialogSeam(&m_seam);
        // The assignment both records the new player in g_lastMedia and returns it to the movie.
        Movie::setMediaFactory([] { return g_lastMedia = new FakeMedia; });
        // A link may only ever reach a dead loopback port.
        WbYoutubeDownloader::setServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:1")));
    }

    void init()
    {
        // Runs before each data row too, so every row starts with no recorded texts and a new
        // board. The 3 and the 5 below come back as "workbookId" and "sceneId" in the maps sent.
        m_seam.texts.clear();
        m_board = std::make_unique<TestWhiteBoard>(3);
        m_board->setPresenter(true);
        m_slide = m_board->addSlide(5);
        m_view = std::make_unique<GraphicsView>(m_board.get(), &m_board->book, m_slide, QStringLiteral("s"));
    }
    void cleanup()
    {
        // The view was built with pointers to the board, its book and the slide, so it has to go
        // before the board does.
        m_view.reset();
        m_board.reset();
    }

    void tickShowsMinutesAndSecondsAndSendsSeekOnlyOnJumps_data()
    {
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("sent");
        // The first tick is measured against a start at zero, so one second in is ordinary
        // progress and sends nothing.
        QTest::newRow("first second from the start") << QList<qint64>{1000} << "00:01" << QStringList();
        QTest::newRow("steady play") << QList<qint64>{1000, 2000, 3000, 4000, 5000} << "00:05" << QStringList();
        // A step of one second is normal play, a step of four is a jump: 1000 sends nothing, then
        // 5000 and 9000 are each four seconds on and send one seek apiece.
        QTest::newRow("jump forward") << QList<qint64>{1000, 5000, 9000} << "00:09"
                                      << QStringList{"seek,5000", "seek,9000"};
        // Two seeks, since 65000 is already a jump from zero before the step back to 2000.
        QTest::newRow("jump back") << QList<qint64>{65000, 2000} << "00:02" << QStringList{"seek,65000", "seek,2000"};
        QTest::newRow("minutes") << QList<qint64>{65000} << "01:05" << QStringList{"seek,65000"};
        // 3600000 ms is 60 minutes, and the display has no hours, so the minutes start over at 00.
        // The seek still carries the full position.
        QTest::newRow("an hour wraps") << QList<qint64>{3600000} << "00:00" << QStringList{"seek,3600000"};
    }
    void tickShowsMinutesAndSecondsAndSendsSeekOnlyOnJumps()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QString, shown);
        QFETCH(QStringList, sent);
        Movie movie(Item::NoId, m_slide, QString());
        // No events are processed before the checks, so this relies on ticks being handled during
        // the emit, unlike the state changes further down.
        for (qint64 t : ticks)
            emit movie.mediaObject()->tick(t);
        QCOMPARE(movie.timeText(), shown);
        QCOMPARE(sentCommands(), sent);
    }

    void controlsSendTheirCommandMapWithThePosition()
    {
        Movie movie(Item::NoId, m_slide, QString());
        // Made with NoId on a fresh slide, the movie gets the number 0, which is the "itemId"
        // expected below.
        QCOMPARE(movie.id(), 0);
        // The position is set before each control because the command carries the player's time at
        // the moment of the call.
        g_lastMedia->time = 15000;
        movie.play();
        g_lastMedia->time = 16000;
        movie.pause();
        g_lastMedia->time = 0;
        movie.stop();
        QCOMPARE(g_lastMedia->calls, (QStringList{"play", "pause", "stop"}));
        const QList<QVariantMap> maps = sentMaps();
        QCOMPARE(maps.size(), 3);
        // Identifiers travel as strings, not numbers, so the expected values are quoted.
        QCOMPARE(maps.first(), (QVariantMap{{"itemId", "0"}, {"workbookId", "3"}, {"sceneId", "5"},
                                            {"videoCommand", "play,15000"}}));
        QCOMPARE(sentCommands(), (QStringList{"play,15000", "pause,16000", "stop,0"}));

        // Not the presenter, or a movie without a slide view: nothing leaves.
        m_board->setPresenter(false);
        movie.play();
        m_board->setPresenter(true);
        // The board is presenting again here, so it is the null slide alone that keeps this movie
        // silent. The count stays at 3 after both attempts.
        Movie loose(7, nullptr, QString());
        loose.play();
        QCOMPARE(sentMaps().size(), 3);
    }

    void peerCommandsDriveTheMovieOnly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QStringList>("calls");
        // A command is a name, a comma and a position in milliseconds. The action reaches the
        // player first and the seek follows it; the "seek" command does only the latter.
        QTest::newRow("play") << "play,15000" << true << QStringList{"play", "seek 15000"};
        QTest::newRow("seek") << "seek,0" << true << QStringList{"seek 0"};
        QTest::newRow("stop") << "stop,0" << true << QStringList{"stop", "seek 0"};
        QTest::newRow("pause") << "pause,2500" << true << QStringList{"pause", "seek 2500"};
        QTest::newRow("unknown") << "rewind,5" << false << QStringList();
        // Returns false without touching the player, just as for an unknown name, which leaves the
        // caller to deal with it.
        QTest::newRow("delete is the receiver's") << "delete" << false << QStringList();
    }
    void peerCommandsDriveTheMovieOnly()
    {
        QFETCH(QString, command);
        QFETCH(bool, applied);
        QFETCH(QStringList, calls);
        Movie movie(4, nullptr, QString());
        QCOMPARE(Movie::applyVideoCommand(&movie, command), applied);
        QCOMPARE(g_lastMedia->calls, calls);
    }

    void commandForAnotherKindOfItemIsIgnored()
    {
        // Has an ordinary id but is not a Movie, so the refusal comes from the kind of item. The
        // null case below must also return false without a crash.
        TestItem rect(4);
        QVERIFY(!Movie::applyVideoCommand(&rect, QStringLiteral("play,0")));
        QVERIFY(!Movie::applyVideoCommand(nullptr, QStringLiteral("play,0")));
    }

    void sourcesGoWhereTheyBelong()
    {
        Movie link(1, nullptr, QString());
        // The host is written in mixed case, so recognising a video link must not depend on letter
        // case. This movie's player is checked before the next movie replaces g_lastMedia.
        link.setSource(QStringLiteral("https://www.YouTube.COM/watch?v=abc"));
        QVERIFY(g_lastMedia->calls.isEmpty()); // to the downloader, not to the player
        Movie local(2, nullptr, QString());
        local.setSource(QStringLiteral("C:/films/talk.avi"));
        QCOMPARE(g_lastMedia->calls, QStringList{"source C:/films/talk.avi"});
    }

    void sourceFromAMapNeverOpensALocalPath_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("played");
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("file url") << "file:///home/user/secret.avi" << false;
        // The same path that setSource() hands to the player in the test above. The difference is
        // the way in: load() takes its map from outside and refuses local paths.
        QTest::newRow("drive path") << "C:/films/talk.avi" << false;
        QTest::newRow("other scheme") << "smb://host/share/a.avi" << false;
        QTest::newRow("web address") << "https://media.test/a.ogv" << true;
    }
    void sourceFromAMapNeverOpensALocalPath()
    {
        QFETCH(QString, url);
        QFETCH(bool, played);
        Movie movie(1, nullptr, QString());
        // Saved now because clone() below makes another player and moves g_lastMedia to it.
        FakeMedia *media = g_lastMedia;
        movie.load({{"url", url}});
        // A refused address is still remembered, so source() returns it although the player was
        // not told.
        QCOMPARE(movie.source(), url);
        QCOMPARE(media->calls, played ? QStringList{"source " + url} : QStringList());
        // Nor does a copy of such a movie.
        std::unique_ptr<Item> copy(movie.clone());
        QCOMPARE(g_lastMedia->calls, played ? QStringList{"source " + url} : QStringList());
    }

    void saveAndLoadKeepPlaceAndSource()
    {
        Movie movie(1, nullptr, QString());
        movie.setPos(QPointF(12, 34));
        movie.setOpacity(0.5);
        movie.setZValue(3);
        movie.setRotation(90);
        movie.load({{"url", "https://media.test/a.ogv"}});
        const QVariantMap map = movie.save();
        // QVariantMap sorts its keys, so this list is alphabetical and independent of the order in
        // which save() inserts them.
        QCOMPARE(map.keys(), (QStringList{"o", "p", "ro", "type", "url", "z"}));
        QCOMPARE(map.value("type").toInt(), 19);
        Movie other(2, nullptr, QString());
        other.load(map);
        // The two movies have different ids yet save equal maps, so the id is not part of what is
        // saved and loading does not carry it over.
        QCOMPARE(other.save(), map);
        QCOMPARE(other.type(), 19);
        // The graphics base has a type() of its own; the cast selects that one, and both must give
        // the same number.
        QCOMPARE(static_cast<QGraphicsItem &>(other).type(), 19);
    }

    void geometryOnTheSlide()
    {
        auto *movie = new Movie(Item::NoId, m_slide, QString());
        QCOMPARE(movie->pos(), QPointF(10, 10));
        m_slide->addShape(movie);
        // Adding the movie to the slide moves it from its initial (10, 10) to the origin.
        QCOMPARE(movie->pos(), QPointF(0, 0));
        QCOMPARE(m_slide->itemById(movie->id()), static_cast<Item *>(movie));
        movie->setRect(QRectF(0, 0, 300, 200));
        QCOMPARE(movie->pos(), QPointF(0, 0));
        QCOMPARE(movie->rect().size(), QSizeF(300, 200));
        // The rectangle's top left corner becomes the position and its size the item's size, so
        // one call moves and resizes.
        movie->setRect(QRectF(30, 40, 300, 200));
        QCOMPARE(movie->pos(), QPointF(30, 40));
        QVERIFY(movie->handleRects().isEmpty());
        // Five points describe a closed rectangle: the four corners and the first one again.
        QCOMPARE(movie->outlinePolygon().size(), 5);

        // The control bar shows only while the movie is selected.
        movie->setSelected(true);
        QVERIFY(movie->isToolBarVisible());
        movie->setSelected(false);
        QVERIFY(!movie->isToolBarVisible());
        movie->setSelected(true);
        QVERIFY(movie->isToolBarVisible());
    }

    void stateTableDrivesTheControls()
    {
        Movie movie(1, m_slide, QString());
        QVERIFY(!movie.isPlayEnabled() && !movie.isPauseEnabled() && !movie.isStopEnabled());
        // Reports a new state, lets the queued slot run, and returns whether play, pause and stop
        // are enabled, in that order. Without processEvents() the answer would still be that of
        // the previous state.
        auto state = [&](Phonon::State s) {
            emit movie.mediaObject()->stateChanged(s, Phonon::LoadingState);
            QCoreApplication::processEvents(); // queued, as the player reports
            return QList<bool>{movie.isPlayEnabled(), movie.isPauseEnabled(), movie.isStopEnabled()};
        };
        QCOMPARE(state(Phonon::PlayingState), (QList<bool>{false, true, true}));
        QCOMPARE(state(Phonon::PausedState), (QList<bool>{true, false, true}));
        QCOMPARE(state(Phonon::BufferingState), (QList<bool>{true, false, true}));
        // Moves the display off zero first; otherwise the 00:00 after the stop would prove
        // nothing.
        emit movie.mediaObject()->tick(7000);
        QCOMPARE(state(Phonon::StoppedState), (QList<bool>{true, false, false}));
        QCOMPARE(movie.timeText(), QStringLiteral("00:00"));
        // A tick the player sent before it stopped, arriving after the stop: the time stays at zero.
        g_lastMedia->current = Phonon::StoppedState;
        emit movie.mediaObject()->tick(8000);
        QCOMPARE(movie.timeText(), QStringLiteral("00:00"));
        g_lastMedia->current = Phonon::LoadingState;
        QVERIFY(m_seam.texts.isEmpty());
        // The message comes from the player's errorString(), here the fake's "no codec". The check
        // just before shows that none of the earlier states opened a box.
        state(Phonon::ErrorState);
        QCOMPARE(m_seam.texts, QStringList{"no codec"});
    }

    void offerOfAFileThatIsNotTheDownloadersIsIgnored()
    {
        Movie movie(1, nullptr, QString());
        QTemporaryFile stale;
        QVERIFY(stale.open());
        // An open, valid file, but not one this movie's downloader made, so it must not become the
        // source and play stays disabled.
        movie.setCurrentSource(&stale);
        QVERIFY(!movie.isPlayEnabled());
        movie.downloadAborted();
        QCOMPARE(m_seam.texts, QStringList{"Download aborted - couldn't retrieve information from server"});
    }
};

QTEST_MAIN(TestMovie)
#include "tst_movie.moc"
