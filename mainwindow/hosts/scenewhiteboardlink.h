#pragma once
// SceneWhiteboardLink: the whiteboard window as the scene and its session facade see it
// (KR::KrWhiteboardLink): who presents, whether sharing is paused, the custom history list, the
// sharing and guest-copy requests, and the window's announcements passed on. A window that goes
// first leaves the link answering "none".
//
// The guest copy marker is the window's handed-over flag: when the guest who got the whiteboard
// right or a slide copy loses the right again, the moderator keeps the shared slide in the markups
// workbook (whiteboardRightChanged).
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "qmlui/data/krwhiteboardlink.h"

namespace KR {
class WhiteBoardWindow;
}

class SceneWhiteboardLink : public KR::KrWhiteboardLink
{
    Q_OBJECT
public:
    explicit SceneWhiteboardLink(KR::WhiteBoardWindow &window, QObject *parent = nullptr);

    bool isPresentationPaused() const override;
    QString presenterCallGuid() const override;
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
    QPointer<KR::WhiteBoardWindow> m_window;
};
