/*
 * Records, as plain strings in call order, what a viewer asks of its owner and reports to its
 * sink, so that a test can compare whole lists. The owner's commands all go through one helper
 * that appends the string and reports success, so a refused command can't be played here. Booleans
 * are written as 1 or 0: RecorderPlay(true) leaves "play 1".
 */
#pragma once
// Stand-ins for what owns the viewer: the presentation's recorder commands and the client's sink.

#include "corvaview/ui/iviewerowner.h"
#include "platform/krhresult.h"
#include <QtCore/QStringList>

class FakeOwner : public KR::IViewerOwner
{
public:
    long HangUp() override { return add(QStringLiteral("hangup")); }
    long RecorderPlay(bool on) override { return add(QStringLiteral("play %1").arg(on)); }
    long RecorderPause(bool on) override { return add(QStringLiteral("pause %1").arg(on)); }
    long RecorderPlayFast(bool on) override { return add(QStringLiteral("fast %1").arg(on)); }
    long RecorderJump(bool forward) override { return add(QStringLiteral("jump %1").arg(forward)); }
    long RecorderJumpTo(int seconds) override { return add(QStringLiteral("jumpto %1").arg(seconds)); }
    QStringList commands;

private:
    long add(const QString &c)
    {
        commands << c;
        return KR_S_OK;
    }
};

class FakeSink : public KR::IViewerEventSink
{
public:
    void EventLog(const QString &text) override { log << text; }
    void EventPresentationVisible(bool visible, bool minimized) override
    {
        visibility << QStringLiteral("%1 %2").arg(visible).arg(minimized);
    }
    QStringList log;
    QStringList visibility;
};
