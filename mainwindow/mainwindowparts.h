#pragma once
// MainWindowParts: every object that lives as long as the main window, built in dependency order
// and destroyed in reverse. Each part gets what it uses by constructor; nothing here is reached
// through a static instance(). The process-wide objects start-up makes (application, proxy list,
// web-service client, state store, telephony) are neighbours: handed in, never owned.
//
// Order of building: meeting state; the window (starts the state store's thread, owns the log
// window); the preferences dialog with its ISetupMainWindow adaptor; the updater's adaptor; the
// meeting's host adaptor, phone, dial and data-call controllers (the sharing client and the
// participant dock join them by attachMeeting once they exist); the wiring to the proxy list and
// the state store. initialize() then wires the application object, initialises the window and
// starts the updater. The destructor undoes it backwards: meeting controllers, updater,
// preferences dialog, window, preference registrations, adaptors, meeting state.
//
// Threads: GUI thread only.

#include "app/core/krresult.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class CorvaViewClient;
class DataCallController;
class DialController;
class KrProxyList;
class MeetingCallWindowHost;
class ParticipantListDockWidget;
class TqPhoneMeetingPhone;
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
    // --- meeting: dialling, joining, leaving and the data call's events ---
    MeetingCallWindowHost &callHost() const { return *m_callHost; }
    DialController &dial() const { return *m_dial; }
    DataCallController &dataCalls() const { return *m_dataCalls; }
    // The sharing client and the participant dock reach the controllers once they exist; the
    // client's events are wired then (once).
    void attachMeeting(CorvaViewClient *client, ParticipantListDockWidget *participants);

private:
    explicit MainWindowParts(const MainWindowNeighbours &neighbours);
    KrResult<void> buildParts();

    MainWindowNeighbours m_neighbours;
    std::unique_ptr<MeetingSession> m_session;
    QPointer<tq4> m_window;
    std::unique_ptr<SetupUpdaterWindow> m_setupWindow;
    QPointer<Setup> m_setup; // a child of the window, so that it is modal to it
    std::unique_ptr<MainWindowUpdaterHost> m_updaterHost;
    std::unique_ptr<MeetingCallWindowHost> m_callHost;
    std::unique_ptr<TqPhoneMeetingPhone> m_phone;
    std::unique_ptr<DialController> m_dial;
    std::unique_ptr<DataCallController> m_dataCalls;
    bool m_meetingWired = false;
};
