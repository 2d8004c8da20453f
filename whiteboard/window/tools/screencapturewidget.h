#pragma once
// ScreenCaptureWidget: the viewfinder with which the user picks a region of the desktop for the
// whiteboard. A frameless, translucent top-level dialog; its own rectangle is the region. The
// user drags it, resizes it with eight grips and finishes with one of the buttons on its top
// edge. On every result it hides itself, waits CaptureDelay so that none of it is left on the
// screen, grabs the desktop under its rectangle and reports by signal; a cancel reports at once
// with a null picture. What becomes of the picture is the whiteboard window's business.
//
// The desktop is grabbed through a seam: tests give their own grabber; the desktop grabber
// answers a null picture where there is no screen to read (the offscreen platform). GUI thread
// only.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>
#include <array>
#include <functional>

class QPushButton;

namespace KR {

class ResizeHandle;

class ScreenCaptureWidget : public QDialog
{
    Q_OBJECT
public:
    static constexpr int InitialSize = 450;
    static constexpr int MinimumSize = 30;
    // Between hiding the viewfinder and grabbing what lies under it.
    static constexpr int CaptureDelay = 100;
    // Where a viewfinder that lies on no screen is put when shown.
    static constexpr int FallbackPosition = 25;

    ScreenCaptureWidget(QWidget *parent, const QPoint &position);
    ~ScreenCaptureWidget() override;

    // The last grabbed region; null after a cancel or a grab that failed.
    QPixmap capturedPixmap() const { return m_captured; }

    // Grabs a rectangle of the desktop (global coordinates); a null picture when it cannot.
    using Grabber = std::function<QPixmap(const QRect &globalRect)>;
    // Tests give their own; an empty grabber restores the desktop's.
    static void setGrabber(Grabber grabber);
    static QPixmap grabDesktop(const QRect &globalRect);

    // The grip with that index (ResizeHandle::Index) and the buttons, for the tests.
    ResizeHandle *handle(int index) const;
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *restoreWindowsButton() const { return m_restoreButton; }
    QPushButton *saveAsBackgroundButton() const { return m_saveAsBackgroundButton; }
    // The size label's text and rectangle, as painted.
    QString sizeText() const;
    QRect sizeLabelRect() const;

signals:
    // Accepted (with a picture) or cancelled (with a null picture).
    void closing();
    void SignalRestoreWindows();
    void SignalSaveInNewWorkbook();
    void SignalSaveAsBackground();

public slots:
    void accept() override;
    void reject() override;
    void resizeHandleMoved(QPoint globalPos, QPoint pressOffset);
    void closeNow();
    void SlotRestoreWindows();
    void SlotSaveInNewWorkbook();
    void SlotCloseSaveInNewWorkbook();
    void SlotSaveAsBackground();
    void SlotCloseSaveAsBackground();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createButtons();
    void placeButtons();
    void createHandles();
    void placeHandles();
    void grabRegion();
    void setControlsVisible(bool visible);
    // Hides the viewfinder and runs the finishing step once it is off the screen.
    void hideThenGrab(void (ScreenCaptureWidget::*finish)());

    bool m_dragging = false;
    QPoint m_pressPoint;
    // By grip index.
    std::array<ResizeHandle *, 8> m_handles{};
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_saveInNewWorkbookButton = nullptr;
    QPushButton *m_saveAsBackgroundButton = nullptr;
    QPixmap m_captured;
};

} // namespace KR
