#pragma once
// CorvaViewClientHost: what the sharing client needs from subsystems built after it (telephony,
// preferences and updates, the participant list, the sharing-option panels, the window manager).
// The main window installs an implementation; the defaults answer from the settings store and do
// nothing else, so the client works on its own and in tests.

#include <QtCore/QString>

#include <functional>

class QWidget;
class Xps;

// The capture options applied once the library is ready, with their preference defaults.
struct CorvaViewCaptureOptions
{
    bool shareClipboard = true; // pref_shareClipboard
    bool autoRecord = false; // pref_autoRecord
    bool useCaptureDriver = false; // not pref_useGdiCapture2
    bool useGip = true; // pref_useGip2
    bool useJp2k = false; // pref_useJp2k
    int colorTolerance = 0; // custom_colorTolerance
    bool highQuality = true; // pref_useHighQuality
    bool goodQuality = true; // pref_useGoodQuality
    bool mediumQuality = true; // pref_useMediumQuality
    bool lowQuality = true; // pref_useLowQuality

    int qualityMask() const
    {
        return (highQuality ? 8 : 0) | (goodQuality ? 4 : 0) | (mediumQuality ? 2 : 0) | (lowQuality ? 1 : 0);
    }
};

class CorvaViewClientHost
{
public:
    // Participant attributes the sharing client sets.
    enum ParticipantAttribute { AttributeVoice = 0, AttributePresenter = 3, AttributeModerator = 4 };

    virtual ~CorvaViewClientHost() = default;

    // Preferences and updates.
    virtual bool isPhoneEnabled();
    virtual int networkSpeed();
    virtual bool isUpdateRequired();
    // The premium flag of the account validated at sign-in (handed to the library as allow-record).
    virtual bool accountPremium(const Xps &xps);
    virtual CorvaViewCaptureOptions captureOptions();

    // Telephony. dial answers like the telephony controller (0 when the dial was handed on).
    virtual long dial(const QString &id, const QString &number, const QString &server, int speed, bool mute);
    virtual bool isCallActive(int call);
    virtual bool isCallInProgress();

    // Participant list: 0 when found (1 for pseudo-participants), negative otherwise; *name is the
    // participant's name as it is drawn (CParticipant::shownName).
    virtual long findParticipantByCallGuid(const QString &call, QString *name);
    virtual long findParticipantByClientGuid(const QString &client, QString *call);
    virtual long setParticipantAttributeByGuid(const QString &call, ParticipantAttribute attribute, bool on);
    // Sets an attribute of the local participant; false when the list does not hold it.
    virtual bool setLocalParticipantAttribute(ParticipantAttribute attribute, bool on);
    // Whether the participant on call is the meeting's host or one of its moderators, who may hand
    // out the presentation and control rights. False for anyone the list does not hold.
    virtual bool isHostOrModerator(const QString &call);

    // Sharing-option panels shown on each screen while presenting. Null: no panels.
    virtual QWidget *createSharingOptionsPanel(QWidget *parent);
    // Calls showOptions when the user asks the panel for the share dialog and pinned when the
    // user pins or unpins it, for as long as the panel lives.
    virtual void connectSharingOptionsPanel(QWidget *panel, const std::function<void()> &showOptions,
                                            const std::function<void(bool pinned)> &pinned);
    virtual void setSharingOptionsPanelPinned(QWidget *panel, bool pinned);
    virtual void setSharingOptionsPanelText(QWidget *panel, const QString &text);

    // Window manager and keyboard.
    virtual void switchToMiniToolbarMode();
    virtual bool isShiftHeld();
};
