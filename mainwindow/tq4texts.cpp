/*
 * Fills the window's text members from one table that pairs each member with its English source
 * text. retranslate() walks the table to assign translations, and all() walks the same table to
 * read them back, so both follow the row order. The members stay empty until retranslate() has run
 * once.
 */
#include "mainwindow/tq4texts.h"

#include "meeting/cparticipant.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace {
// Looks the text up at call time in the translators installed then; without a match Qt returns the
// English source.
QString tq4Text(const char *text) { return QCoreApplication::translate("tq4", text); }

struct TextRow
{
    // A pointer to member names the field, not an object, so one constant table serves any
    // Tq4Texts instance.
    QString Tq4Texts::*member;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the literal for Qt's extraction tool, which cannot see through the
// variable passed to tq4Text(). A member without a row here would stay empty and be missing from
// all().
const TextRow kTexts[] = {
    {&Tq4Texts::hangUpToDialPrompt, QT_TRANSLATE_NOOP("tq4", "Do you want to hang up the current call to dial another call?")},
    {&Tq4Texts::voicemailWord, QT_TRANSLATE_NOOP("tq4", "voicemail")},
    {&Tq4Texts::voicemailsWord, QT_TRANSLATE_NOOP("tq4", "voicemails")},
    {&Tq4Texts::textAddMeeting, QT_TRANSLATE_NOOP("tq4", "Add &New Meeting")},
    {&Tq4Texts::textHostMeeting, QT_TRANSLATE_NOOP("tq4", "H&ost a Meeting")},
    {&Tq4Texts::textJoinMeeting, QT_TRANSLATE_NOOP("tq4", "&Join a Meeting")},
    {&Tq4Texts::textAccountSettings, QT_TRANSLATE_NOOP("tq4", "Account Settings")},
    {&Tq4Texts::textNetworkSettings, QT_TRANSLATE_NOOP("tq4", "Network Settings")},
    {&Tq4Texts::textAudioWizard, QT_TRANSLATE_NOOP("tq4", "Audio Tuning &Wizard")},
    {&Tq4Texts::textInvite, QT_TRANSLATE_NOOP("tq4", "&Invite Others")},
    {&Tq4Texts::textLock, QT_TRANSLATE_NOOP("tq4", "&Lock Meeting")},
    {&Tq4Texts::textUnlock, QT_TRANSLATE_NOOP("tq4", "Un&lock Meeting")},
    {&Tq4Texts::textUpdating, QT_TRANSLATE_NOOP("tq4", "Updating...")},
    {&Tq4Texts::textRaiseHand, QT_TRANSLATE_NOOP("tq4", "Raise &Hand")},
    {&Tq4Texts::textLowerHand, QT_TRANSLATE_NOOP("tq4", "Lower &Hand")},
    {&Tq4Texts::textMuteMe, QT_TRANSLATE_NOOP("tq4", "Mute My &Mic")},
    {&Tq4Texts::textUnmuteMe, QT_TRANSLATE_NOOP("tq4", "Unmute My &Mic")},
    {&Tq4Texts::textMuteAll, QT_TRANSLATE_NOOP("tq4", "Mute E&veryone")},
    {&Tq4Texts::textUnmuteAll, QT_TRANSLATE_NOOP("tq4", "&Unmute Everyone")},
    {&Tq4Texts::textDisconnect, QT_TRANSLATE_NOOP("tq4", "&Disconnect")},
    {&Tq4Texts::textDisconnectMyself, QT_TRANSLATE_NOOP("tq4", "&Disconnect Myself")},
    {&Tq4Texts::textDisconnectAll, QT_TRANSLATE_NOOP("tq4", "Disconnect &Everyone")},
    {&Tq4Texts::textExit, QT_TRANSLATE_NOOP("tq4", "E&xit Application")},
    {&Tq4Texts::textViewPresentation, QT_TRANSLATE_NOOP("tq4", "View P&resentation")},
    {&Tq4Texts::textHidePresentation, QT_TRANSLATE_NOOP("tq4", "Hide P&resentation")},
    {&Tq4Texts::textStartPresenting, QT_TRANSLATE_NOOP("tq4", "&Start Presenting")},
    {&Tq4Texts::textStopPresenting, QT_TRANSLATE_NOOP("tq4", "&Stop Presenting")},
    {&Tq4Texts::textPresentationSettings, QT_TRANSLATE_NOOP("tq4", "Presentation Set&tings")},
    {&Tq4Texts::textPausePresentation, QT_TRANSLATE_NOOP("tq4", "Pause &Presentation")},
    {&Tq4Texts::textResumePresentation, QT_TRANSLATE_NOOP("tq4", "Resume &Presentation")},
};
} // namespace

void Tq4Texts::retranslate()
{
    for (const TextRow &row : kTexts)
        this->*row.member = tq4Text(row.text);
    // The six words are matched by position and share one type, so a swapped pair would still
    // compile. They have no table row, and all() leaves them out.
    CParticipant::setRoleWords(QCoreApplication::translate("tq4", "Host"), QCoreApplication::translate("tq4", "Guest"), QCoreApplication::translate("tq4", "Moderator"), QCoreApplication::translate("tq4", "Presenting"), QCoreApplication::translate("tq4", "Supported"),
                               QCoreApplication::translate("tq4", "Supporting"));
}

// Returns copies as of the last retranslate(); index 0 is hangUpToDialPrompt and index 10 is
// textLock.
QStringList Tq4Texts::all() const
{
    QStringList out;
    for (const TextRow &row : kTexts)
        out << this->*row.member;
    return out;
}
