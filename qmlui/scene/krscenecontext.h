#pragma once
// KrSceneContext: the scene's side of the main window. The main window gives it its interface, the
// facades the proxies call (by name: "sessionOptions", "notifications", "participantModel",
// "chatDock", "viewer", "recordDialog"), the audio controller, and emits its announcements through
// the signals below; the scene's elements connect to these. Menus run through a seam so that
// tests do not block.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>

#include <functional>

class IKrSceneMainWindow;
class KrAudioControl;
class KrWindowManager;
class QAction;
class QMenu;
class QWidget;

class KrSceneContext : public QObject
{
    Q_OBJECT
public:
    static KrSceneContext *instance();

    void setMainWindow(IKrSceneMainWindow *mainWindow) { m_mainWindow = mainWindow; }
    IKrSceneMainWindow *mainWindow() const { return m_mainWindow; }
    // The main window widget, or null.
    QWidget *mainWidget() const;

    void setAudio(KrAudioControl *audio) { m_audio = audio; }
    KrAudioControl *audio() const { return m_audio; }

    void setObject(const QString &name, QObject *object) { m_objects.insert(name, object); }
    QObject *object(const QString &name) const { return m_objects.value(name).data(); }

    // The first window manager created registers here; later ones do not.
    void setWindowManager(KrWindowManager *manager);
    KrWindowManager *windowManager() const;

    // Runs a menu at a global point (modal); tests replace it.
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    QAction *execMenu(QMenu *menu, const QPoint &at);

signals:
    void SignalQmlViewFinishedLoaded();
    void SignalIsMinimized(bool minimized);
    void SignalWindowDeactivated();
    void SignalConnectedCall(bool connected);
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalPlaybackStarted(bool started);
    void SignalAddedAudioTuningButton();
    // The audio tuning wizard opened or closed; the preferences changed the audio devices.
    void SignalAudioTunerOpened();
    void SignalAudioTunerClosed();
    void SignalAudioDevicesChanged();
    // The whiteboard window's history announcements.
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalUseCustomHistoryView(bool useCustom);
    // The scene asks the whiteboard window to hide its history.
    void SignalHideHistoryRequested();

private:
    KrSceneContext() = default;

    IKrSceneMainWindow *m_mainWindow = nullptr;
    KrAudioControl *m_audio = nullptr;
    QPointer<QObject> m_windowManager;
    QHash<QString, QPointer<QObject>> m_objects;
    MenuRunner m_menuRunner;
};
