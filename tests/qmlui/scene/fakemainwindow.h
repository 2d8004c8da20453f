/*
 * Answers the scene's questions from fields that a test sets beforehand, and notes each command as
 * text in calls, in the order it came. Commands change nothing else:
 * setLocalParticipantMuted(true) leaves micMuted as it was.
 */
#pragma once
// A main window for the scene tests: a plain widget window that records what the scene asks.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include "qmlui/scene/ikrscenemainwindow.h"

class FakeMainWindow : public IKrSceneMainWindow
{
public:
    QWidget widget;
    QStringList calls;
    bool showMain = true;
    bool tunerVisible = false;
    bool micMuted = false;

    // The widget is a member, so whoever gets this pointer must not delete it.
    QWidget *window() override { return &widget; }
    bool shouldShowMainWindow() override { return showMain; }
    void showLoginWindow() override { calls << QStringLiteral("showLogin"); }
    void hideLoginWindow() override { calls << QStringLiteral("hideLogin"); }
    void hideLoginAfterLoginIfRequested() override { calls << QStringLiteral("hideLoginIfRequested"); }
    bool isAudioTunerVisible() override { return tunerVisible; }
    // The flag is written as a number, so opening the tuner is noted as "tunerOpen 1".
    void setAudioTunerOpen(bool open) override { calls << QStringLiteral("tunerOpen %1").arg(open); }
    void hangUpAll() override { calls << QStringLiteral("hangUpAll"); }
    bool isMicMuted() override { return micMuted; }
    void setLocalParticipantMuted(bool muted) override { calls << QStringLiteral("muted %1").arg(muted); }
    void restoreFromMinimized() override { calls << QStringLiteral("restore"); }
    void setToolTipsDisabled(bool disabled) override { calls << QStringLiteral("toolTipsDisabled %1").arg(disabled); }
};
