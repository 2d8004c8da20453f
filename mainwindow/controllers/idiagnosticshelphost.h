#pragma once
// IDiagnosticsHelpHost: the help the diagnostics controller shows: the participant list's hint,
// the scene's feedback panel, the help panels of the sessions, videos and recordings docks and the
// Help menu's web pages in the browser.
// Answered by the hub's DiagnosticsWindowHost.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/qglobal.h>

class IDiagnosticsHelpHost
{
public:
    virtual ~IDiagnosticsHelpHost() = default;

    // --- Help hints ---
    virtual bool isNotGuestAccount() = 0;
    virtual int counter(const QString &key) = 0;
    virtual void setCounter(const QString &key, int value) = 0;
    virtual void showParticipantListHint() = 0;
    virtual void hideHint() = 0;

    // --- Feedback panel ---
    // The feedback view takes the title and loads the address; the session facade keeps the title.
    virtual void loadFeedbackPanel(const QString &title, const QString &url) = 0;
    virtual void hideUndockedFeedbackPanel() = 0;
    // The feedback address of the current meeting; empty when it has none.
    virtual QString meetingFeedbackUrl() = 0;
    virtual void showFeedbackPanel() = 0;
    // The session facade keeps the feedback panel's height (and tells the scene).
    virtual void setFeedbackHeight(int height) { Q_UNUSED(height) }

    // --- Help panels of the sessions, videos and recordings docks ---
    virtual void promptForAccountInfo() = 0;
    virtual void addPlannedSession() = 0;
    virtual void openAccountPage() = 0;

    // --- The Help menu's web pages (What's New, live support) ---
    // The web service's base address, without a trailing slash.
    virtual QString webServerBaseUrl() = 0;
    virtual QString clientVersion() = 0;
    virtual QString osName() = 0;
    // False when no web browser could be started.
    virtual bool openUrl(const QString &url) = 0;
};
