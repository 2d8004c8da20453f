#pragma once
// TextEditing: what a text item and the text editor ask of the slide they work on: opening the
// editor, the link bar, live text and where a slide point stands on the screen. The slide that
// draws (built on the items and the editor) implements it.

#include <QtCore/QPoint>

namespace KR {

class Item;

class TextEditing
{
public:
    // Opens the slide's editor on a text item; isNew when the text is not on the slide yet.
    virtual void openTextEditor(Item *text, bool isNew) = 0;
    // The text whose editing is sent to the participants.
    virtual void setEditedTextId(int itemId) = 0;
    virtual void showUrlMiniToolbar(Item *text) = 0;
    // A button of the link bar: 0 open for everyone, 1 open here, 2 edit.
    virtual void urlMiniToolbarButtonPressed(int button) = 0;
    // The edited text changed: the participants get it soon.
    virtual void scheduleLiveText() = 0;
    // Screen position of a slide point.
    virtual QPoint slideToScreen(const QPoint &slidePoint) const = 0;

protected:
    ~TextEditing() = default;
};

} // namespace KR
