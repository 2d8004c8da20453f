#pragma once
// ScreenRegionWidget: the region editor. One see-through, stay-on-top window per screen: the
// primary covers the primary screen and owns a sibling for every other screen. The presenter
// draws regions to share with the left button and masks to hide with the right button (or
// Ctrl and the left button), moves and resizes them, and deletes them with the delete button
// or the keyboard. Lists held by the primary are in desktop coordinates; a sibling's are local
// to its screen.

#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/krrect.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace KR {

class KrHoveringNotifyPushButton;
class ResizeRHandle;

class ScreenRegionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenRegionWidget(QWidget *parent = nullptr);
    ~ScreenRegionWidget() override;

    // Marks the widget primary and makes the connections of its own signals to its slots.
    void SetPrimary(bool primary);
    void SetDialog(CAppChooser *dialog) { m_dialog = dialog; }

    QList<KrRect> Regions() const { return m_regions; }
    QList<KrRect> Masks() const { return m_masks; }
    QList<QRect> ScreenRects() const { return m_screenRects; }
    void SetRegions(const QList<KrRect> &list);
    void SetMasks(const QList<KrRect> &list);
    void ChooseScreen(int screen);
    void UnchooseScreen(int screen);
    bool IsScreenChosen(int screen) const;
    void SetRegionEnabled(const QRect &rect, bool enabled);
    void SetMaskEnabled(const QRect &rect, bool enabled);
    void HighlightRect(const QRect &rect);
    void ResetForLayoutChange();
    QPoint PrimaryScreenCentre() const;
    // The full-screen rectangle of a screen: its geometry less 1 pixel at the left and top and
    // 2 at the right and bottom.
    static QRect FullScreenRect(int screen);
    // Where the hint box of a content size goes beside the cursor: below right of it, or on the
    // other side where it would leave the area.
    static QRect HintBox(const QPoint &cursor, const QSize &content, const QRect &area);
    // The box beside the cursor that shows its coordinates, and its text.
    static QRect PositionBox(const QPoint &cursor, const QFontMetrics &metrics);
    static QString PositionText(const QPoint &cursor);

    // State, as the dialog and tests read it.
    int SelectedIndex() const { return m_selectedIndex; }
    bool IsRegionSelected() const { return m_regionSelected; }
    bool IsMaskSelected() const { return m_maskSelected; }
    QRect DrawingRect() const { return m_drawingRect; }
    QRect Highlighted() const { return m_highlightRect; }
    bool HandlesVisible() const;
    ResizeRHandle *Handle(int position) const;
    KrHoveringNotifyPushButton *DeleteButton() const { return m_deleteButton; }

signals:
    void closing();
    void acceptRegions(const QList<KR::KrRect> &regions);
    void acceptMasks(const QList<KR::KrRect> &masks);
    void emptyRegions(bool empty);
    void SignalRegionsChanged();
    void SignalDrawingRectChanged();
    void SignalDrawingModeChanged(bool regionMode, bool maskMode);
    void SignalSiblingRegionsChanged();
    void SignalSiblingActivate();
    void SignalSiblingSelectedIndexChanged();

public slots:
    void SlotClearAll();
    void resizeHandleMoved(const QPoint &globalPos, const QPoint &grab);
    void SlotEmptyRegions(bool) {}
    void SlotSiblingsRegionsChanged();
    void SlotPrimaryRegionsChanged();
    void SlotDrawingRectChanged();
    void SlotDrawingModeChanged(bool regionMode, bool maskMode);
    void SlotDeleteRegionPressed();
    void SlotHighlightTimerTimeout();
    void SlotSiblingSelectedIndexChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowHandles(bool show);
    void PlaceHandles();
    void RepaintAll();
    QRect *SelectedRect();
    void ConnectSibling(ScreenRegionWidget *sibling);
    void SetDialogHidden(bool hidden);
    static QList<KrRect> Translated(const QList<KrRect> &list, const QPoint &by);

    bool m_drawingRegion = false;
    bool m_drawingMask = false;
    bool m_regionSelected = false;
    bool m_maskSelected = false;
    bool m_primary = false;
    bool m_regionMode = false;
    bool m_maskMode = false;
    int m_selectedIndex = -1;
    QRect m_drawingRect;
    QPoint m_drawStart;
    QPoint m_dragOffset;
    QPoint m_screenOffset;
    QList<KrRect> m_regions;
    QList<KrRect> m_masks;
    QList<QRect> m_screenRects;
    QList<ScreenRegionWidget *> m_siblings;
    QVector<qreal> m_dashPattern{4, 4};
    int m_dashOffset = 0;
    QTimer m_highlightTimer;
    QRect m_highlightRect;
    QPointer<CAppChooser> m_dialog;
    ResizeRHandle *m_handles[8] = {};
    KrHoveringNotifyPushButton *m_deleteButton = nullptr;
    bool m_selfConnected = false;
};

} // namespace KR
