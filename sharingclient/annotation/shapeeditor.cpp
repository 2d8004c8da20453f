/*
 * Draws a selected shape's optional outline, dotted frame and two handles with the painter the
 * caller passes in.
 */
#include "sharingclient/annotation/shapeeditor.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeitem.h"

#include <QtGui/QPainter>

namespace Annotation {

ShapeEditor::ShapeEditor(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas)
    : QObject(canvas), m_drawing(toolbar ? toolbar->drawingImage() : nullptr),
      m_pen(QBrush(Qt::red), 2, Qt::DotLine)
{
}

void ShapeEditor::paintSelection(QPainter *painter)
{
    // Without a selection, or while it is not shown, the painter is left untouched.
    if (!m_selected || !m_shown)
        return;
    if (m_outlineShown)
        painter->drawPath(m_selected->path);
    // The outline above uses the caller's pen; the frame and handle settings from here on are
    // undone by restore().
    painter->save();
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    if (m_selected->bounds.isValid())
        painter->drawRect(m_selected->bounds);
    painter->setBrush(QBrush(QColor(255, 100, 110, 80), Qt::SolidPattern));
    painter->drawEllipse(m_selected->secondHandle);
    painter->drawEllipse(m_selected->firstHandle);
    painter->restore();
}

} // namespace Annotation

#include "moc_shapeeditor.cpp"
