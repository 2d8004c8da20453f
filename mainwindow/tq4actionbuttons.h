#pragma once
// Tq4ActionButtons: the 17 push buttons the scene's tool bars embed. Ten are made once and keep
// their identity for the window's life (the proxies take them); seven are made again on every
// rebuild so that they pick up new texts. No button has a parent until a proxy takes it; this
// object deletes them all when the window goes.

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "widgets/krpushbutton.h"

#include <array>
#include <functional>

class QPushButton;
class QPoint;
class tq4;
struct Tq4Texts;

class Tq4ActionButtons
{
public:
    enum Button {
        AudioTuning, JoinSession, AddSession, Disconnect, DisconnectAll, StartPresentation, PausePresentation,
        ResumePresentation, Lock, Invite,
        // rebuilt
        PresentationSettings, ViewPresentation, HostSession, HandRaise, Mute, AccountSetup, NetworkSettings,
        Count
    };

    Tq4ActionButtons(tq4 &window, const Tq4Texts &texts, int width);
    ~Tq4ActionButtons();
    Tq4ActionButtons(const Tq4ActionButtons &) = delete;
    Tq4ActionButtons &operator=(const Tq4ActionButtons &) = delete;

    // One build pass: with rebuild the seven rebuilt buttons are deleted first; the once-buttons
    // are made when missing, the rebuilt ones always. audioTuningMade runs right after the
    // audio-tuning button's place in the order (the window announces it).
    void build(bool rebuild, const std::function<void()> &audioTuningMade);
    bool isBuilt() const { return m_buttons[AddSession] != nullptr; }

    KrPushButton *button(Button which) const { return m_buttons[which]; }

    // What the buttons show depends on (read by the window before each update).
    struct CallState
    {
        bool dataConnected = false;
        bool localPresenter = false;
        bool presentationGranted = false; // to somebody
        bool presentationVisible = false;
        bool presentationMinimized = false;
    };
    // While data is connected: presentation settings only for the presenter; a viewer's
    // view-presentation button says whether the presentation window is up.
    void applyCallState(const CallState &state);
    static bool isRebuilt(Button which) { return which >= PresentationSettings; }

    // Makes one hidden button: icon, text, shortcut, clicked and menu receivers of the window
    // (a null receiver is not connected).
    KrPushButton *create(const QString &text, void (tq4::*clicked)(), const QString &shortcut, const QString &icon,
                         void (tq4::*menu)(QPushButton *, const QPoint &));

private:
    void make(Button which);

    tq4 &m_window;
    const Tq4Texts &m_texts;
    int m_width;
    std::array<QPointer<KrPushButton>, Count> m_buttons;
};
