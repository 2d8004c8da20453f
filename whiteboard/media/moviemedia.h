#pragma once
// MovieMedia: the player behind a movie item: plays a source, reports its position and state, and
// shows the picture. PhononMovieMedia is the real one; tests give movies their own.

#include <QtCore/QObject>
#include <phonon/phononnamespace.h>

class QWidget;

namespace KR {

class MovieMedia : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MovieMedia() override = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual qint64 currentTime() const = 0;
    virtual Phonon::State state() const = 0;
    virtual QString errorString() const = 0;
    // A local file or an address the framework plays directly.
    virtual void setSource(const QString &fileOrAddress) = 0;
    virtual void clearSource() = 0;
    // The file the source reads; empty for no source or a stream.
    virtual QString sourceFileName() const = 0;
    // The picture, and a slider bound to the position; made once, owned by whoever takes them.
    virtual QWidget *takeVideoWidget() = 0;
    virtual QWidget *createSeekSlider(QWidget *parent) = 0;

signals:
    // The position in ms, about once a second while playing.
    void tick(qint64 ms);
    void stateChanged(Phonon::State newState, Phonon::State oldState);
};

} // namespace KR
