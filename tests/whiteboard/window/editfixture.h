#pragma once
// Shapes on a set-up window's current slide, the messages its presenter sends, and the slide's
// undo commands as the maps they send.

#include "windowfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"

struct EditBench
{
    EditBench()
        : window(setUpWindow())
    {
        window->sender = std::make_unique<RecordingSender>();
        window->setPresenter(true);
        window->setPasteEnabled(true);
    }
    KR::Document *slide() const { return window->currentDocument(); }
    KR::UndoStack *stack() const { return slide()->getUndoStack(); }

    template <class Shape>
    Shape *add(Shape *shape)
    {
        KR::pushCommand(std::make_unique<KR::AddShapeCommand>(slide(), shape, false, -1));
        return shape;
    }
    KR::Ellipse *ellipse(const QRectF &rect, int style = KR::Item::FilledStyle)
    {
        auto *e = add(slide()->newEllipse(rect, QBrush(Qt::red), QPen(Qt::black, 2), 1.0));
        e->setStyle(KR::Item::EItemStyle(style));
        return e;
    }
    KR::Polygon *polygon(const QPolygonF &points)
    {
        return add(slide()->newPolygon(points, QBrush(Qt::white), QPen(Qt::black, 2), 1.0));
    }
    KR::Line *line(const QLineF &l, int width = 2)
    {
        return add(slide()->newLine(l, QPen(Qt::black, width), 1.0));
    }
    // Only the given graphics items selected.
    void select(std::initializer_list<QGraphicsItem *> items)
    {
        slide()->clearSelection();
        for (QGraphicsItem *g : items)
            g->setSelected(true);
    }
    // The maps of the commands pushed since the stack had `from` commands.
    QList<QVariantMap> commandsFrom(int from) const
    {
        QList<QVariantMap> maps;
        for (int i = from; i < stack()->count(); ++i)
            maps << static_cast<const KR::AbstractCommand *>(stack()->command(i))->messageMap();
        return maps;
    }
    // What the presenter sent, as recorded calls; the sender is emptied.
    QList<QVariantList> takeSent()
    {
        WbRecorder recorder;
        KR::WbSave2Array reader(nullptr, window->sender->takeData());
        reader.setReadCallback(&recorder);
        reader.read();
        return recorder.calls;
    }

    QueueSeam seam;
    std::unique_ptr<TestWindow> window;
};
