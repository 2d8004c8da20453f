#pragma once
// KrRecordingOptions: the scene's facade for recording a meeting and playing recordings back. It
// keeps the two flags the playback controls show (playing, paused) and forwards the scene's
// commands to the recordings model, the recorder dialog and the sharing client's recorder.

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace KR {

class KrRecordedVideoList;
class KrRecorderLink;

class KrRecordingOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPlayingRecording READ isPlayingRecording)
    Q_PROPERTY(bool isPlaybackPaused READ isPlaybackPaused)
public:
    explicit KrRecordingOptions(QObject *parent = nullptr);

    bool isPlayingRecording() const { return m_playing; }
    bool isPlaybackPaused() const { return m_paused; }

signals:
    void isPlayingRecordingChanged();

public slots:
    void refreshList();
    void recordSession();
    void gotoBeginning();
    void lastSection();
    void nextSection();
    void manageOnline();
    void renameCurrent();
    void removeSelected();
    void getRecordingsForSession(const QString &accessCode);
    void playCurrent();
    void stopAndDisconnectPlayback();
    void stopRecording();
    void pausePlayback();
    void resumePlayback();
    void SlotIsPlayingRecordingChanged(bool playing);
    void SlotConnectedChanged(bool connected);
    void SlotPlaybackResumed();
    void initializeViewerConnections();

private:
    void setPlaying(bool playing);

    QPointer<KrRecordedVideoList> m_recordings;
    QPointer<KrRecorderLink> m_recorder;
    bool m_playing = false;
    bool m_paused = false;
    bool m_viewerConnected = false;
};

} // namespace KR
