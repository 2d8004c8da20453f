#pragma once
// KrWhiteboardLink: what the scene and its session facade use of the whiteboard window: who
// presents the whiteboard and whether the presentation is paused, its announcements of both, and
// the rebuild of the custom history list when the scene shows it. The whiteboard window (through
// the main window) implements it; tests use a fake.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrWhiteboardLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isPresentationPaused() const = 0;
    // The call GUID of the whiteboard's presenter, upper case; empty without one.
    virtual QString presenterCallGuid() const = 0;
    // The custom history list takes its rows from the undo stack again.
    virtual void rebuildCustomHistory() = 0;

signals:
    void SignalPresenterChanged(bool present);
    void SignalWhiteboardPresentationStarted(bool started);
    void SignalPresentationPausedChanged();
};

} // namespace KR
