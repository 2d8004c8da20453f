#pragma once
// KrSharedScreen: the scene's item for the presenter's shared screen. It hosts the sharing
// library's viewer widget (registered under the table's "sharedScreen" name; the library does not
// export the viewer's class, so it is read and set by its properties' names and heard through its
// IViewerControls) and
// offers the scene zooming, scaling to fit, the size of the shared region, the hand cursors for
// panning and the remote-control state. The item never owns the viewer.

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include "corvaview/ui/iviewercontrols.h"
#include "qmlui/scene/krproxyitem.h"

class QCursor;
namespace KR {
class IKrSceneCallHost;
}

class KrSharedScreen : public KrProxyItem, private IViewerListener
{
    Q_OBJECT
    Q_PROPERTY(bool isSharingScreen READ isSharingScreen NOTIFY sharingChanged)
    Q_PROPERTY(bool hasPresenter READ hasPresenter NOTIFY presenterChanged)
public:
    // Zoom steps of the unscaled view, in percent.
    enum : int { ZoomStep = 25, ZoomInLimit = 500, ZoomOutLimit = 50, DefaultZoom = 100 };

    explicit KrSharedScreen(QQuickItem *parent = nullptr);
    ~KrSharedScreen() override;

    QString widgetName() const override;
    QWidget *viewer() const;
    bool isSharingScreen() const { return m_sharing; }
    bool hasPresenter() const;

    // A region counts as too large when it is at least 1.25 times the viewer's size in either
    // direction; an empty region or viewer never does.
    static bool isRemoteShareTooLarge(const QSize &viewer, const QRect &region);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sharingChanged();
    void presenterChanged();
    void sharedScreenRoiChanged();
    void controlChanged();
    void gotTile();
    void showHideToolbarsToolTip();
    // QQuickItem's scaleChanged() is emitted too when remote control turns scaling off.

public slots:
    void refreshTabs();
    bool isScaled();
    int getZoom();
    void zoomIn();
    void zoomOut();
    void enableScaling();
    void disableScaling();
    // 0 before a viewer is embedded.
    int widthROI();
    int heightROI();
    void enableScalingIfRemoteShareTooLarge();
    bool isControlling() { return m_controlling; }
    void initialize();
    void SlotPresentationGrantedChanged(bool granted);
    void SlotConnectedCall(bool connected);
    void SlotSetCursor(const QCursor &cursor);
    void SlotUpdateViewer();
    void SlotRemoteControlEnabledChanged();
    void SlotMaximiseOnScaling();

protected:
    // Follows the scene's loading, the presentation grant and the meeting's call.
    void sceneJoined(KR::KrScene *scene) override;
    void widgetEmbedded(QWidget *widget) override;
    void widgetReleased(QWidget *widget) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // IViewerListener: what the embedded viewer reports.
    void ViewerRemoteResize() override { emit sharedScreenRoiChanged(); }
    void ViewerRepaintQml() override { SlotUpdateViewer(); }
    void ViewerSetCursor(const QCursor &cursor) override { SlotSetCursor(cursor); }
    void ViewerRemoteControlEnabledChanged() override { SlotRemoteControlEnabledChanged(); }
    void ViewerGotTile() override { emit gotTile(); }
    // Stops hearing the viewer heard so far (while it still exists).
    void releaseViewer();
    // The scene's call seam; null before the item joined a scene or without a host.
    KR::IKrSceneCallHost *callHost() const;

    void setScaling(bool scaled);
    void changeZoom(int delta);
    void canvasResizeSoon();
    void setViewerCursor(const QCursor &cursor);
    QRect regionOfInterest();

    QPointer<QWidget> m_connected; // the viewer heard
    bool m_sharing = false;
    bool m_buttonHeld = false;
    bool m_controlling = false;
};
