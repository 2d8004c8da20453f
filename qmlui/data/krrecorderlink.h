#pragma once
// KrRecorderLink: what the recording facade and the recordings model use of the recorder dialog
// (recording and playback through the sharing client's recorder) and of the recordings table.

#include <QtCore/QObject>
#include <QtCore/QString>

#include "service/crecordedsession.h"

namespace KR {

class KrRecorderLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool playbackPaused() const = 0;
    virtual bool recordStartConfirmed() const = 0;
    virtual void setSelectedKey(const QString &key) = 0;
    virtual void recordStart(bool start) = 0;
    virtual void stopRecording() = 0;
    virtual void playStart() = 0;
    virtual void playStop() = 0;
    virtual void stopPlayback() = 0;
    virtual void pausePlayback() = 0;
    virtual void playbackStartGo() = 0;
    virtual void setViewerWasRecorded(bool recorded, bool flag) = 0;
    virtual void setViewerConnected(bool connected, bool flag) = 0;
    virtual void playGotoBegin() = 0;
    virtual void playStepBack() = 0;
    virtual void playStepForward() = 0;
    virtual void manageMyLibrary() = 0;
    virtual void editSession(CRecordedSession &recording) = 0;
    virtual void refresh(bool reload) = 0;
    // The recordings table's copy of a listed recording; false when the key is not listed.
    virtual bool copyRecording(const QString &key, CRecordedSession &out) const = 0;

signals:
    void SignalIsPlayingRecordingChanged(bool playing);
    void SignalRecordStartConfirmedChanged();
    // Every play-timer tick while playing: true while paused.
    void SignalPaused(bool paused);
    // The recordings table's announcements: a recording listed, changed or removed (by key), and
    // the end of a (re)load of the list. The recording is valid during the call only.
    void SignalSessionAdded(const CRecordedSession *recording);
    void SignalSessionUpdated(const CRecordedSession *recording);
    void SignalSessionRemoved(const QString &key);
    void SignalListLoaded();
};

} // namespace KR
