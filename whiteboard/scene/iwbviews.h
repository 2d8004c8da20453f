#pragma once
// IWbViews: how the slides, the receiver and the workbooks find the window's workbooks and slides
// and have what shows them brought up to date. Look-ups answer null when there is none.

class QWidget;

namespace KR {

class GraphicsScene;
class IKR_Workbook;

class IWbViews
{
public:
    virtual IKR_Workbook *workbook(int workbookId) const = 0;
    virtual GraphicsScene *scene(int workbookId, int slideId) const = 0;
    virtual GraphicsScene *currentScene() const = 0;
    // Brings the workbook to the front at the slide (-1: the workbook's current one).
    virtual void setCurrentDocument(int workbookId, int slideId) = 0;
    // Asks the window to repaint what shows the current slide, and to update its actions.
    virtual void RequestQmlViewUpdate() = 0;
    virtual void updateActions() = 0;
    // The widget that owns the window: parent of the slides' dialogs and text editors.
    virtual QWidget *ownerWidget() const = 0;

protected:
    ~IWbViews() = default;
};

} // namespace KR
