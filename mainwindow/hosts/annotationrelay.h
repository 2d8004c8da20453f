#pragma once
// AnnotationRelay: the main window's part between the desktop annotation tool and the rest of the
// client. The tool asks for still images of the screens: the client's windows are hidden, and
// after the capture delay ("pref_captureDelay") every screen is captured and the images handed
// back; the tool's visibility brings the client's windows back (or the login window, when nobody
// is signed in); the share-settings dialog closing shows the windows again.
//
// The screens, the capture and the client's windows go through hooks, so that tests run it
// without a display to grab or a window manager.
//
// Threads: GUI thread only; the images reach the tool queued.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>

#include <functional>

#include "sharingclient/annotation/cannotationengine.h"

class KrWindowManager;
class QWidget;
namespace Annotation {
class AnnotationToolbar;
}

class AnnotationRelay : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The scene's window manager, or null (then the main window alone is hidden and shown).
        std::function<KrWindowManager *()> windowManager;
        QWidget *window = nullptr;
        std::function<bool()> accountValidated;
        // Brings the main window back from its hidden state.
        std::function<void()> restoreWindow;
        // The login window, shown normal, raised and activated.
        std::function<void()> showLogin;
        // The number of screens and the capture of one (negative on failure); by default the
        // desktop's screens through the sharing library.
        std::function<int()> screenCount;
        std::function<long(int screen, QPixmap &out)> capture;
    };

    AnnotationRelay(Annotation::AnnotationToolbar *tool, Hooks hooks, QObject *parent = nullptr);
    ~AnnotationRelay() override;

    bool isCaptureRequested() const { return m_captureRequested; }
    bool isAnnotationVisible() const { return m_annotationVisible; }

public slots:
    // The tool wants the screens: hide the client's windows, capture once the delay has passed.
    void SlotCaptureRequest();
    // Captures every screen; nothing without a pending request.
    void SlotCaptureRequestInternal();
    void SlotAnnotationVisible(bool visible);
    void SlotShowAnnotationToolBar();
    // The share-settings dialog closed: the hidden windows come back.
    void SlotSharingSettingsClosed();

signals:
    void SignalCaptureConfirm(AnnotateScreenCaptureHash captures);

private:
    QPointer<Annotation::AnnotationToolbar> m_tool;
    Hooks m_hooks;
    bool m_captureRequested = false;
    bool m_annotationVisible = false;
};
