/*
 * Wraps Phonon's media object, with one path to the picture and one to the sound, behind the
 * interface that a movie uses. Calls go straight to the media object, and its tick and state
 * signals are passed on as they come.
 */
#include "phononmoviemedia.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <phonon/AudioOutput>
#include <phonon/MediaObject>
#include <phonon/MediaSource>
#include <phonon/SeekSlider>
#include <phonon/VideoWidget>

namespace KR {

PhononMovieMedia::PhononMovieMedia()
    : m_media(std::make_unique<Phonon::MediaObject>())
    , m_video(std::make_unique<Phonon::VideoWidget>())
    , m_audio(std::make_unique<Phonon::AudioOutput>(Phonon::VideoCategory))
{
    // Phonon sends no ticks by default. Movie::tick relies on this spacing to tell a jump from
    // normal playing.
    m_media->setTickInterval(1000);
    Phonon::createPath(m_media.get(), m_video.get());
    Phonon::createPath(m_media.get(), m_audio.get());
    connect(m_media.get(), &Phonon::MediaObject::tick, this, &MovieMedia::tick);
    connect(m_media.get(), &Phonon::MediaObject::stateChanged, this, &MovieMedia::stateChanged);
}

PhononMovieMedia::~PhononMovieMedia()
{
    // The media object first, then the picture (unless a container took it) and the sound.
    m_media.reset();
    m_video.reset();
    m_audio.reset();
}

void PhononMovieMedia::play() { m_media->play(); }
void PhononMovieMedia::pause() { m_media->pause(); }
void PhononMovieMedia::stop() { m_media->stop(); }
void PhononMovieMedia::seek(qint64 ms) { m_media->seek(ms); }
qint64 PhononMovieMedia::currentTime() const { return m_media->currentTime(); }
Phonon::State PhononMovieMedia::state() const { return m_media->state(); }
QString PhononMovieMedia::errorString() const { return m_media->errorString(); }

void PhononMovieMedia::setSource(const QString &fileOrAddress)
{
    const QUrl url(fileOrAddress);
    if (url.isValid() && url.scheme().size() > 1)
        m_media->setCurrentSource(Phonon::MediaSource(url));
    else
        m_media->setCurrentSource(Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(fileOrAddress).absoluteFilePath())));
}

void PhononMovieMedia::clearSource()
{
    m_media->stop();
    m_media->clear();
}

QString PhononMovieMedia::sourceFileName() const
{
    const Phonon::MediaSource source = m_media->currentSource();
    return source.type() == Phonon::MediaSource::LocalFile ? source.fileName() : QString();
}

// Gives ownership away: a second call returns null, and the destructor then leaves the widget
// alone.
QWidget *PhononMovieMedia::takeVideoWidget() { return m_video.release(); }

QWidget *PhononMovieMedia::createSeekSlider(QWidget *parent) { return new Phonon::SeekSlider(m_media.get(), parent); }

} // namespace KR

#include "moc_phononmoviemedia.cpp"
