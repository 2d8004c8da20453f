#pragma once
// PhononMovieMedia: a movie's player on Phonon: a media object with a tick of one second, its
// video widget and an audio output of the video category.

#include "moviemedia.h"

#include <memory>

namespace Phonon {
class AudioOutput;
class MediaObject;
class VideoWidget;
} // namespace Phonon

namespace KR {

class PhononMovieMedia : public MovieMedia
{
    Q_OBJECT
public:
    PhononMovieMedia();
    ~PhononMovieMedia() override;

    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 ms) override;
    qint64 currentTime() const override;
    Phonon::State state() const override;
    QString errorString() const override;
    void setSource(const QString &fileOrAddress) override;
    void clearSource() override;
    QString sourceFileName() const override;
    QWidget *takeVideoWidget() override;
    QWidget *createSeekSlider(QWidget *parent) override;

    Phonon::MediaObject *mediaObject() const { return m_media.get(); }

private:
    std::unique_ptr<Phonon::MediaObject> m_media;
    std::unique_ptr<Phonon::VideoWidget> m_video;
    std::unique_ptr<Phonon::AudioOutput> m_audio;
};

} // namespace KR
