#pragma once
// KrRecordingOptions: the scene's facade for recording a meeting and playing recordings back. It
// keeps the two flags the playback controls show (playing, paused) and forwards the scene's
// commands to the recordings model, the recorder dialog and the sharing client's recorder.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlParserStatus>

namespace KR {

class KrScene;

class KrRecordedVideoList;
class KrRecorderLink;

class KrRecordingOptions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool isPlayingRecording READ isPlayingRecording)
    Q_PROPERTY(bool isPlaybackPaused READ isPlaybackPaused)
public:
    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrRecordingOptions(QObject *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrRecordingOptions(KrScene *scene, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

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
    // Joins the scene: its announcements and the main window's parts it follows.
    void start(KrScene *scene);
    void setPlaying(bool playing);

    QPointer<KrRecordedVideoList> m_recordings;
    QPointer<KrRecorderLink> m_recorder;
    bool m_playing = false;
    bool m_paused = false;
    bool m_viewerConnected = false;
    QPointer<KrScene> m_scene;
};

} // namespace KR
