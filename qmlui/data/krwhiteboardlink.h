#pragma once
// KrWhiteboardLink: what the scene and its session facade use of the whiteboard window: who
// presents the whiteboard and whether the presentation is paused, its announcements of both, and
// the rebuild of the custom history list when the scene shows it. The whiteboard window (through
// the main window) implements it; tests use a fake.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace KR {

class KrWhiteboardLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isPresentationPaused() const = 0;
    // The call GUID of the whiteboard's presenter, upper case; empty without one.
    virtual QString whiteboardPresenterCallGuid() const = 0;
    // The custom history list takes its rows from the undo stack again.
    virtual void rebuildCustomHistory() = 0;

    // --- Sharing the whiteboard and copies of its shared slide; by default nothing happens ---
    // Starts sharing on the first call, toggles the paused state afterwards.
    virtual void pausePresentation() {}
    // Marks that a guest got the whiteboard right or a slide copy: revoking that guest's right
    // later saves the shared slide into the markups workbook.
    virtual void setGuestCopyMarker(bool on) { Q_UNUSED(on) }
    // A generic command to the other participants (queued on the current slide while paused).
    virtual void sendGenericCommand(const QVariantMap &map) { Q_UNUSED(map) }
    // Whether pasting into the whiteboard is allowed (while the presentation area shows).
    virtual void setPasteEnabled(bool enabled) { Q_UNUSED(enabled) }
    // The current workbook tab is the shared whiteboard.
    virtual bool isCurrentWorkbookShared() const { return false; }
    // The current slide's tab text and its workbook's name; false without a current slide.
    virtual bool currentSlide(QString *slideName, QString *workbookName) const
    {
        Q_UNUSED(slideName)
        Q_UNUSED(workbookName)
        return false;
    }

signals:
    void SignalPresenterChanged(bool present);
    void SignalWhiteboardPresentationStarted(bool started);
    void SignalPresentationPausedChanged();
};

} // namespace KR
