#pragma once
// SceneWhiteboardLink: the whiteboard window as the scene and its session facade see it
// (KR::KrWhiteboardLink): who presents, whether sharing is paused, the custom history list, the
// sharing and guest-copy requests, and the window's announcements passed on. A window that goes
// first leaves the link answering "none".
//
// The scene's facades connect to the link when the scene loads; the window itself is made after
// the login window's first paint. Until then the questions answer "none" (nothing is presented,
// paused or open yet), a request that changes the window's state (guest marker, command) has the
// window made first through the link's maker, and the paste switch is kept for the window to come:
// nothing asked early is lost.
//
// The guest copy marker is the window's handed-over flag: when the guest who got the whiteboard
// right or a slide copy loses the right again, the moderator keeps the shared slide in the markups
// workbook (whiteboardRightChanged).
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include <functional>
#include <optional>

#include "qmlui/data/krwhiteboardlink.h"

namespace KR {
class WhiteBoardWindow;
}

class SceneWhiteboardLink : public KR::KrWhiteboardLink
{
    Q_OBJECT
public:
    using Maker = std::function<KR::WhiteBoardWindow *()>;
    // make returns the window, making it when it does not exist yet (null: none can be made).
    explicit SceneWhiteboardLink(Maker make, QObject *parent = nullptr);

    // The window once made: its announcements reach the scene from then on.
    void setWindow(KR::WhiteBoardWindow *window);

    bool isPresentationPaused() const override;
    QString whiteboardPresenterCallGuid() const override;
    void rebuildCustomHistory() override;
    void pausePresentation() override;
    void setGuestCopyMarker(bool on) override;
    void sendGenericCommand(const QVariantMap &map) override;
    void setPasteEnabled(bool enabled) override;
    bool isCurrentWorkbookShared() const override;
    bool currentSlide(QString *slideName, QString *workbookName) const override;

    // The whiteboard right of a call moved. A right taken from another participant while the
    // marker is set (and the local user moderates) keeps the shared slide in the markups workbook
    // and clears the marker.
    void whiteboardRightChanged(const QString &callGuid, bool granted, const QString &localCallGuid,
                                bool localModerates);

private:
    // The window, made now when it was not yet.
    KR::WhiteBoardWindow *madeWindow();

    Maker m_make;
    QPointer<KR::WhiteBoardWindow> m_window;
    std::optional<bool> m_pasteEnabled; // the scene's last word, for a window made later
};
