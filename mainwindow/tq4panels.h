#pragma once
// Tq4Panels: the form's docks as the menus and tool bars show and hide them. The three library
// docks (My Sessions, How-to Videos, My Recordings) share one docked place: at most one of them
// is shown docked at a time, floating ones are left alone. The participant, hand-raise and chat
// docks are toggled, and shown only with their right.

#include <QtCore/QTimer>

class QDockWidget;
class tq4Class;

class Tq4Panels
{
public:
    explicit Tq4Panels(tq4Class &form);

    // Shows target docked (the other docked ones hide); with an initial dial pending, arms the
    // 10 s initial-dial timer once.
    void showLibraryDock(QDockWidget *target, bool initialDialPending);
    void sessionDockFloat(bool floating, bool inMeeting);
    void videoDockFloat(bool floating, bool initialDialPending);
    void recordingDockFloat(bool floating);

    void setRights(bool participantList, bool handRaiseList, bool textChat);
    void setHandRaiseListRight(bool on) { m_handRaiseList = on; }
    // Hides a shown panel; shows a hidden one only with its right.
    void toggle(QDockWidget *dock);

    // The phone dock is put away (remembering how it was shown) when it is shown docked and either
    // no call runs while the phone feature is on, or a call runs while it is off; the Call action
    // goes with it in the second case.
    void putAwayPhone(bool callConnected, bool phoneEnabled);

private:
    tq4Class &m_ui;
    bool m_participantList = true;
    bool m_handRaiseList = false;
    bool m_textChat = true;
    QTimer m_initialDial;
};
