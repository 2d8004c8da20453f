/*
 * Gives the signals of player, downloader and buttons one receiver, which passes each on to the
 * movie. The constructor makes all connections, and its choice between immediate and queued
 * delivery decides what the movie may find changed when a call arrives. The movie owns this
 * object, so the plain pointer back to it stays valid.
 */
#include "moviebridgeobject.h"

#include "movie.h"
#include "wbyoutubedownloader.h"

#include <QtWidgets/QAction>

namespace KR {

MovieBridgeObject::MovieBridgeObject(MovieMedia *media, QAction *play, QAction *pause, QAction *stop,
                                     WbYoutubeDownloader *downloader, Movie *movie)
    : m_movie(movie)
{
    // Queued connections copy their arguments into an event, which needs these types registered by
    // name.
    qRegisterMetaType<Phonon::State>("Phonon::State");
    qRegisterMetaType<QFile *>("QFile*");
    connect(media, &MovieMedia::tick, this, &MovieBridgeObject::tick);
    // Delivered from the event loop, so the message box for an error does not open inside the
    // player's own signal.
    connect(media, &MovieMedia::stateChanged, this, &MovieBridgeObject::stateChanged, Qt::QueuedConnection);
    connect(downloader, &WbYoutubeDownloader::SignalDownloadAborted, this, &MovieBridgeObject::SlotDownloadAborted);
    connect(downloader, &WbYoutubeDownloader::SignalReadyForPlayback, this, &MovieBridgeObject::SlotVideoReady);
    connect(downloader, &WbYoutubeDownloader::SignalProgress, this, &MovieBridgeObject::SlotProgress);
    // The file may be deleted before this arrives, so Movie::setCurrentSource compares the pointer
    // before using it.
    connect(downloader, &WbYoutubeDownloader::SignalSetCurrentSource, this, &MovieBridgeObject::SlotSetCurrentSource,
            Qt::QueuedConnection);
    connect(play, &QAction::triggered, this, &MovieBridgeObject::play, Qt::QueuedConnection);
    connect(pause, &QAction::triggered, this, &MovieBridgeObject::pause, Qt::QueuedConnection);
    connect(stop, &QAction::triggered, this, &MovieBridgeObject::stop, Qt::QueuedConnection);
}

void MovieBridgeObject::tick(qint64 t) { m_movie->tick(t); }
void MovieBridgeObject::stateChanged(Phonon::State n, Phonon::State o) { m_movie->stateChanged(n, o); }
void MovieBridgeObject::SlotDownloadAborted() { m_movie->downloadAborted(); }
void MovieBridgeObject::SlotVideoReady() { m_movie->videoReady(); }
void MovieBridgeObject::SlotProgress(qreal percent) { m_movie->progress(percent); }
void MovieBridgeObject::SlotSetCurrentSource(QFile *file) { m_movie->setCurrentSource(file); }
void MovieBridgeObject::play() { m_movie->play(); }
void MovieBridgeObject::pause() { m_movie->pause(); }
void MovieBridgeObject::stop() { m_movie->stop(); }

} // namespace KR

#include "moc_moviebridgeobject.cpp"
