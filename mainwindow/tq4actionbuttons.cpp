/*
 * Builds the window's action buttons from one table, kButtons, whose rows are indexed by the
 * Button enum. build() decides which slots of m_buttons to fill, make() turns a table row into a
 * button through create(), and applyCallState() later adjusts two of the results. Texts are read
 * through m_texts each time, so a rebuild picks up whatever the window has put there. Slots are
 * QPointers, which turn null when a button is destroyed elsewhere.
 */
#include "mainwindow/tq4actionbuttons.h"

#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "mainwindow/tq4texts.h"
#include "widgets/krpushbutton.h"

#include <QtGui/QKeySequence>

namespace {
// The icons are files of ":/Images/Resources/".
struct ButtonRow
{
    // Names a field of Tq4Texts, not a string, so the row stays valid when the language changes.
    QString Tq4Texts::*text;
    const char *shortcut;
    const char *icon;
    // The receivers that exist on the window today; the dialling, presenting, moderation, voice and
    // account controllers connect the others when they join the hub:
    //   AudioTuning SlotActionAudioWizard, Lock SlotActionLock, ViewPresentation
    //   SlotActionViewPresentation, HandRaise SlotActionHandRaise, Mute SlotActionMute,
    //   AccountSetup SlotActionAccountSetup, NetworkSettings SlotActionConfigureProxy.
    void (tq4::*clicked)();
    // A non-null menu receiver also sets the flag that create() passes to the KrPushButton
    // constructor.
    void (tq4::*menu)(QPushButton *, const QPoint &);
};

// Row order must match the Button enum: kButtons[Disconnect] is row 3, textDisconnect. The
// compiler accepts a missing row and fills it with nulls, so a new enum value needs its row at the
// same position.
const ButtonRow kButtons[Tq4ActionButtons::Count] = {
    {&Tq4Texts::textAudioWizard, "Alt+W", "headset.png", nullptr, nullptr},
    {&Tq4Texts::textJoinMeeting, "Alt+J", "users1.png", &tq4::SlotActionJoinSession, nullptr},
    {&Tq4Texts::textAddMeeting, "Alt+N", "window_new.png", &tq4::SlotActionAddSession, nullptr},
    {&Tq4Texts::textDisconnect, "Alt+D", "error.png", &tq4::SlotActionDisconnect, nullptr},
    {&Tq4Texts::textDisconnectAll, "Alt+E", "stop.png", nullptr, &tq4::SlotDisconnectMenu},
    {&Tq4Texts::textStartPresenting, "Alt+S", "scroll_add.png", &tq4::SlotActionStartPresentation, nullptr},
    {&Tq4Texts::textPausePresentation, "Alt+P", "scroll_pause.png", &tq4::SlotActionPausePresentation, nullptr},
    {&Tq4Texts::textResumePresentation, "Alt+P", "scroll_run.png", &tq4::SlotActionPausePresentation, nullptr},
    {&Tq4Texts::textLock, "Alt+L", "lock_open.png", nullptr, nullptr},
    {&Tq4Texts::textInvite, "Alt+I", "businessman_add.png", &tq4::SlotActionInvite, nullptr},
    {&Tq4Texts::textPresentationSettings, "Alt+T", "scroll_add.png", &tq4::SlotActionChooseApps, nullptr},
    {&Tq4Texts::textViewPresentation, "Alt+R", "console_network.png", nullptr, nullptr},
    {&Tq4Texts::textHostMeeting, "Alt+O", "magician.png", &tq4::SlotActionHostSession, nullptr},
    {&Tq4Texts::textRaiseHand, "Alt+H", "hand_offer.png", nullptr, nullptr},
    {&Tq4Texts::textMuteMe, "Alt+M", "microphone2_off.png", nullptr, &tq4::SlotMuteMenu},
    {&Tq4Texts::textAccountSettings, "", "gears.png", nullptr, nullptr},
    {&Tq4Texts::textNetworkSettings, "", "client_network.png", nullptr, nullptr},
};

// SlotActionDisconnectAll takes a bool, so it doesn't fit the clicked column; make() connects this
// wrapper instead.
void disconnectAllClicked(tq4 *window) { window->SlotActionDisconnectAll(true); }
} // namespace

// Both references are kept, so the window and the texts must outlive this object. No button exists
// until build().
Tq4ActionButtons::Tq4ActionButtons(tq4 &window, const Tq4Texts &texts, int width)
    : m_window(window), m_texts(texts), m_width(width)
{
}

Tq4ActionButtons::~Tq4ActionButtons()
{
    // Slots whose button is already gone hold null, and deleting null does nothing.
    for (QPointer<KrPushButton> &b : m_buttons)
        delete b.data();
}

// The result is not stored in m_buttons, so a direct caller has to take ownership of it.
KrPushButton *Tq4ActionButtons::create(const QString &text, void (tq4::*clicked)(), const QString &shortcut,
                                       const QString &icon, void (tq4::*menu)(QPushButton *, const QPoint &))
{
    auto *button = new KrPushButton(nullptr, m_width, 25, QIcon(icon), menu != nullptr, false, text);
    // Set after construction because setting a Qt button's text replaces its shortcut.
    if (!shortcut.isEmpty())
        button->setShortcut(QKeySequence(shortcut));
    if (clicked)
        QObject::connect(button, &QPushButton::clicked, &m_window, clicked);
    if (menu)
        QObject::connect(button, &KrPushButton::SignalMenuSelected, &m_window, menu);
    // Shown without a parent, the button would be a top-level window of its own.
    button->hide();
    return button;
}

// Overwrites the slot without deleting what it held, so callers first delete the old button or
// check that the slot is null.
void Tq4ActionButtons::make(Button which)
{
    const ButtonRow &row = kButtons[which];
    m_buttons[which] = create(m_texts.*row.text, row.clicked, QLatin1String(row.shortcut),
                              tq4Class::imagePath(row.icon), row.menu);
    // The row's clicked receiver is null here, so a click disconnects once, not twice.
    if (which == DisconnectAll) {
        tq4 *window = &m_window;
        QObject::connect(m_buttons[which].data(), &QPushButton::clicked, window, [window] { disconnectAllClicked(window); });
    }
}

// A second build(false) keeps slots 0 to 9 and Mute but replaces the other six, so pointers
// fetched earlier through button() can go stale.
void Tq4ActionButtons::build(bool rebuild, const std::function<void()> &audioTuningMade)
{
    if (rebuild) {
        // Mute is made below only when its slot is null, so this loop is what gets it replaced.
        for (int i = PresentationSettings; i < Count; ++i) {
            delete m_buttons[i].data();
            m_buttons[i] = nullptr;
        }
        // The once-buttons keep their identity (the scene holds them) but not the old language.
        for (int i = 0; i < PresentationSettings; ++i)
            if (m_buttons[i])
                m_buttons[i]->setText(m_texts.*kButtons[i].text);
    }
    if (!m_buttons[AudioTuning])
        make(AudioTuning);
    // Runs on every pass, even if the button already existed. On the first pass isBuilt() is still
    // false here, as AddSession comes later.
    if (audioTuningMade)
        audioTuningMade();
    for (int i = JoinSession; i <= Invite; ++i)
        if (!m_buttons[i])
            make(Button(i));
    // These are replaced even without rebuild, which drops the state applyCallState() gave them.
    for (int i : {PresentationSettings, ViewPresentation, HostSession, HandRaise}) {
        delete m_buttons[i].data();
        make(Button(i));
    }
    if (!m_buttons[Mute])
        make(Mute);
    for (int i : {AccountSetup, NetworkSettings}) {
        delete m_buttons[i].data();
        make(Button(i));
    }
}

void Tq4ActionButtons::applyCallState(const CallState &state)
{
    if (!state.dataConnected)
        return;
    if (KrPushButton *settings = m_buttons[PresentationSettings])
        settings->setEnabled(state.localPresenter);
    KrPushButton *view = m_buttons[ViewPresentation];
    // A visible but minimized presentation still gets textViewPresentation; only visible and not
    // minimized gives textHidePresentation. For the presenter, or with nothing granted, the text
    // stays as it was.
    if (view && !state.localPresenter && state.presentationGranted)
        view->setText(state.presentationVisible && !state.presentationMinimized ? m_texts.textHidePresentation
                                                                                 : m_texts.textViewPresentation);
}
