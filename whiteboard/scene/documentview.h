#pragma once
// DocumentView: the view of a normal slide, without rubber-band selection (the slide's own
// tools select) and with the viewport tracking the mouse.

#include "graphicsview.h"

namespace KR {

class DocumentView : public GraphicsView
{
    Q_OBJECT
public:
    // document: the normal slide the view shows.
    DocumentView(SharedWhiteBoard *owner, IKR_Workbook *workbook, GraphicsScene *document, const QString &name);
    ~DocumentView() override;

    GraphicsScene *document() const { return m_document; }

private:
    GraphicsScene *m_document;
};

} // namespace KR
