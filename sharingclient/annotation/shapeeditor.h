#pragma once
// Annotation::ShapeEditor: paints the selection frame of a selected shape in the canvas's edit
// mode. Nothing selects a shape yet, so edit mode shows no selection.

#include <QtCore/QObject>
#include <QtGui/QPen>

class CAnnotationEngine;
class QImage;
class QPainter;

namespace Annotation {

class AnnotationToolbar;
struct ShapeItem;

class ShapeEditor : public QObject
{
    Q_OBJECT
public:
    ShapeEditor(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas);

    void setShapes(QList<ShapeItem *> *shapes) { m_shapes = shapes; }
    ShapeItem *selectedShape() const { return m_selected; }
    void paintSelection(QPainter *painter);

private:
    bool m_shown = false;
    bool m_outlineShown = false;
    ShapeItem *m_selected = nullptr;
    QImage *m_drawing;
    QList<ShapeItem *> *m_shapes = nullptr;
    QPen m_pen;
};

} // namespace Annotation
