#pragma once
// Annotation::WhiteBoard: the full-screen drawing window of the annotation tool, one per screen.
// It shows a background (the still image of its screen, part of a loaded picture, or plain white)
// with the user's shapes and texts on top. Only the primary screen's canvas talks back to the tool
// bar: it asks for captures, waits for them and reports when it is shown or hidden.

#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class CAnnotationEngine;

namespace Annotation {

class AnnotationToolbar;
class ShapeEditor;
class ShapeMaker;
class TextInput;
struct ShapeItem;

class WhiteBoard : public QWidget
{
    Q_OBJECT
public:
    enum BackgroundKind { BackgroundNone = 0, BackgroundPlain = 1, BackgroundScreen = 2, BackgroundFile = 3 };
    enum EditState { EditDrawing = 0, EditSelecting = 1, EditDeleted = 2 };
    static constexpr int CaptureWaitMs = 10000;
    // Two Clear All presses closer than this only bring the canvas back.
    static constexpr int ClearAllGuardMs = 1500;

    WhiteBoard(CAnnotationEngine *engine, AnnotationToolbar *toolbar, bool primary);
    ~WhiteBoard() override;

    void showCanvas(bool waitForCapture);
    void resetCanvas(bool clear);
    void clearDrawing();
    void redrawShapes();
    void setTool(int code);
    void updateCursor();
    QPixmap penPreview(int width) const;
    void loadScreenImage(const QString &file, const QPoint &offset);

    bool isPrimary() const { return m_primary; }
    int tool() const { return m_tool; }
    int previousTool() const { return m_previousTool; }
    int editState() const { return m_editState; }
    int backgroundKind() const { return m_backgroundKind; }
    const QImage &drawing() const { return m_drawing; }
    const QPixmap &screenImage() const { return m_screenImage; }
    const QPen &pen() const { return m_pen; }
    QPoint screenOffset() const { return m_screenOffset; }
    bool isWaitingForCapture() const { return m_captureTimer.isActive(); }
    QList<ShapeItem *> *shapes() const { return m_shapes; }
    ShapeMaker *shapeMaker() const { return m_shapeMaker; }
    TextInput *textInput() const { return m_textInput; }

signals:
    void signalTextChanged(QString text);
    void SignalWhiteBoardVisible(bool visible);
    void SignalCaptureRequest();

public slots:
    void SlotClearAll();
    void SetEditMode();
    void DrawText();
    void DrawFreeHand();
    void drawStraightLine();
    void DrawArrow();
    void drawEllipse();
    void SlotDrawRectangle();
    void drawOctagon();
    void drawHighLight();
    void drawNothing();
    void SlotCaptureConfirm(const QPixmap &image);
    void SlotCaptureTimeout();
    void SlotShowPenColorDialog();
    // The accepted width, or 0 when the dialog was cancelled.
    int ShowPenWidthDialog();
    void SlotDeleteShape();
    void SlotLoadScreen();
    void SlotSaveScreen();
    void SlotSetPenWidth(int width);
    void SlotBackgroundPlain();
    void SlotBackgroundImage();
    void SetScreenOffset(const QPoint &offset);
    void SetPenColor(const QColor &color);
    QColor GetPenColor() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setBusy(bool busy);
    void commitTextEdit();

    CAnnotationEngine *m_engine;
    AnnotationToolbar *m_toolbar;
    bool m_backgroundDirty = true;
    int m_backgroundKind = BackgroundNone;
    QList<ShapeItem *> *m_shapes = nullptr;
    ShapeMaker *m_shapeMaker = nullptr;
    ShapeEditor *m_shapeEditor = nullptr;
    QPixmap m_screenImage;
    QPixmap m_whiteImage;
    const QPixmap *m_background = nullptr;
    int m_tool = 1;
    QImage m_drawing;
    int m_editState = EditDrawing;
    QPen m_pen;
    TextInput *m_textInput = nullptr;
    int m_previousTool = 1;
    qint64 m_clearClock = 0;
    QTimer m_captureTimer;
    bool m_primary;
    QPoint m_screenOffset;
    bool m_busy = false;
    bool m_ownToolbar = false; // the tool bar is to be put above the canvas at its next paint
};

} // namespace Annotation
