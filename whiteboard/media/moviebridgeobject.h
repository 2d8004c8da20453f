#pragma once
// MovieBridgeObject: receives the signals a movie needs (player, downloader, control actions) and
// calls the movie's operation of the same meaning.

#include <QtCore/QObject>
#include <phonon/phononnamespace.h>

class QAction;
class QFile;

namespace KR {

class Movie;
class MovieMedia;
class WbYoutubeDownloader;

class MovieBridgeObject : public QObject
{
    Q_OBJECT
public:
    MovieBridgeObject(MovieMedia *media, QAction *play, QAction *pause, QAction *stop,
                      WbYoutubeDownloader *downloader, Movie *movie);

public slots:
    void tick(qint64 t);
    void stateChanged(Phonon::State newState, Phonon::State oldState);
    void SlotDownloadAborted();
    void SlotVideoReady();
    void SlotProgress(qreal percent);
    void SlotSetCurrentSource(QFile *file);
    void play();
    void pause();
    void stop();

private:
    Movie *m_movie;
};

} // namespace KR
