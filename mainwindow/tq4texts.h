#pragma once
// Tq4Texts: the window's translated texts beside its form: the hang-up prompt, the voice-mail words
// and the texts of the action buttons and their menus. Other parts read them (lock state, exit,
// presenting, voice-mail counts); retranslate() sets them all again after a language change, and
// hands the participant lists their six role words.

#include <QtCore/QString>

struct Tq4Texts
{
    QString hangUpToDialPrompt;
    QString voicemailWord;
    QString voicemailsWord;
    QString textAddMeeting;
    QString textHostMeeting;
    QString textJoinMeeting;
    QString textAccountSettings;
    QString textNetworkSettings;
    QString textAudioWizard;
    QString textInvite;
    QString textLock;
    QString textUnlock;
    QString textUpdating;
    QString textRaiseHand;
    QString textLowerHand;
    QString textMuteMe;
    QString textUnmuteMe;
    QString textMuteAll;
    QString textUnmuteAll;
    QString textDisconnect;
    QString textDisconnectMyself;
    QString textDisconnectAll;
    QString textExit;
    QString textViewPresentation;
    QString textHidePresentation;
    QString textStartPresenting;
    QString textStopPresenting;
    QString textPresentationSettings;
    QString textPausePresentation;
    QString textResumePresentation;

    // Every text from its translation (context "tq4"), in the listed order, then the role words.
    void retranslate();
    // All text members, in the listed order.
    QStringList all() const;
};
