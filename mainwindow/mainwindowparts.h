#pragma once
// MainWindowParts: every object that lives as long as the main window, built in dependency order
// and destroyed in reverse. Each part gets what it uses by constructor; nothing here is reached
// through a static instance(). The process-wide objects start-up makes (application, proxy list,
// web-service client, state store, telephony) are neighbours: handed in, never owned.
//
// Order of building: meeting state; the window (starts the state store's thread, owns the log
// window); the preferences dialog with its ISetupMainWindow adaptor; the updater's adaptor; the
// scene (list models, the scene's host); the wiring to the proxy list and the state store.
// initialize() then wires the application object, loads the scene, initialises the window and
// starts the updater. The destructor undoes it backwards: updater, preferences dialog, scene,
// window, preference registrations, adaptors, meeting state.
//
// Threads: GUI thread only.

#include "app/core/krresult.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class KrProxyList;
class MainScene;
class MainWindowUpdaterHost;
class MeetingSession;
class Setup;
class SetupUpdaterWindow;
class tq4;
class tqApp;

// The process-wide objects the window's parts talk to; any may be null (tests).
struct MainWindowNeighbours
{
    tqApp *application = nullptr;
    KrProxyList *proxyList = nullptr;
};

class MainWindowParts
{
public:
    // Fails when a main window exists already (it would not be ours to delete) or cannot be made.
    static KrResult<std::unique_ptr<MainWindowParts>> build(const MainWindowNeighbours &neighbours);
    ~MainWindowParts();
    MainWindowParts(const MainWindowParts &) = delete;
    MainWindowParts &operator=(const MainWindowParts &) = delete;

    // Second stage of set-up: dial message, argument list, restarted.
    void initialize(const QString &message, const QStringList &arguments, bool restarted);

    const MainWindowNeighbours &neighbours() const { return m_neighbours; }
    MeetingSession &session() const { return *m_session; }
    tq4 &window() const;
    Setup &setup() const;
    MainWindowUpdaterHost &updaterHost() const { return *m_updaterHost; }
    // The window's QtQuick scene (its central widget once initialize() loaded it).
    MainScene &scene() const { return *m_scene; }

private:
    explicit MainWindowParts(const MainWindowNeighbours &neighbours);
    KrResult<void> buildParts();

    MainWindowNeighbours m_neighbours;
    std::unique_ptr<MeetingSession> m_session;
    QPointer<tq4> m_window;
    std::unique_ptr<SetupUpdaterWindow> m_setupWindow;
    QPointer<Setup> m_setup; // a child of the window, so that it is modal to it
    std::unique_ptr<MainWindowUpdaterHost> m_updaterHost;
    // Goes before the window: its views first, then the form widgets it shows.
    std::unique_ptr<MainScene> m_scene;
};
