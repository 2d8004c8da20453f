#pragma once
// The shape table: one row per item kind and drawing tool (the numbers of Item::EItem), naming
// the class of the kind, how a blank item of it is made for a stored or received record to load,
// and what the tools, the properties bar and the receiver ask of the kind. Nothing else branches
// on the type: the receiver makes the items of participants' messages and workbook files from
// it, the tool bar takes a tool's text and icon from it, the properties bar its groups.
//
// Adding a shape kind:
//   1. a type id in Item::EItem (the number is on the wire and in workbook files: never reuse one);
//   2. its class, whose save() writes that id under "type" and whose load() reads its own map;
//   3. its row in shapetable.cpp: the id, the class name, make(), and the facts below.
// A record whose type has no row, or a row without make(), is refused by the receiver.

#include <QtCore/QPoint>

namespace KR {

class GraphicsScene;
class Item;
class SharedWhiteBoard;

struct ShapeRow
{
    // Groups of the properties bar.
    enum Group {
        NoGroup = 0,
        WidthGroup = 1,
        SidesGroup = 2,
        StyleGroup = 4,
        FontGroup = 8,
        RestoreSizeGroup = 16,
    };
    // What the bar's controls change on a selected item of the kind.
    enum Takes {
        TakesNothing = 0,
        TakesPenWidth = 1,
        TakesPenColor = 2,
        TakesFill = 4,
        TakesAll = TakesPenWidth | TakesPenColor | TakesFill,
    };
    // Which colours the bar's picker shows for one selected item of the kind.
    enum Colors {
        // The pen, and the fill unless the style draws none (outline, solid).
        PenAndFill,
        // The pen, and white behind it.
        PenOnWhite,
        // The pen only.
        PenOnly,
        // The pen, and the fill unless the style is the outline.
        PenAndStrokeFill,
        // The text's own colours.
        TextColors,
        // None: a picture has no colours of its own.
        NoColors,
    };

    struct Cursor
    {
        // A resource path; null for the plain arrow.
        const char *path;
        // Scaled to the cursor size (a brush image) rather than shown as it is.
        bool scaled;
        QPoint hotSpot;
    };

    int type;
    // The class of the kind (its typeName()), or the tool's name when it makes no item of its own.
    const char *name;
    // A blank item of the kind with the id given, in no scene yet, for a record to load; null for
    // tools that make no item of their own and kinds that come from no record.
    Item *(*make)(int itemId, GraphicsScene *slide);
    // A record of the kind may be made into its item on a reading thread, ahead of its slide: a
    // plain shape whose values are all it needs (no widget, no text layout, no picture to fetch).
    bool madeAhead;
    // The tool's button on the drawing tool bar: its text (translated in the tool bar's context)
    // and icon; null for kinds that have no button.
    const char *toolText;
    const char *toolIcon;
    // A tool that acts once when chosen (asks for a picture) and stays no drawing tool; null for
    // the drawing tools, which the slide keeps until another is chosen.
    void (*actOnce)(SharedWhiteBoard *window);
    Cursor cursor;
    // The properties bar's groups while the tool is chosen or one item of the kind is selected.
    int groups;
    Colors colors;
    int takes;
    // In a selection of several items the bar shows the groups all of them have; false: the kind
    // leaves the mixed selection's groups alone.
    bool narrowsMixedSelection;
    // The tool and the kind's items use the highlighter's palette.
    bool highlighterPalette;
};

// The row of a type id; null for an id that names no kind or tool (2, ids of a newer client).
const ShapeRow *shapeRow(int type);

// A blank item of a type for a record to load; null for a type no record may bring.
Item *makeShape(int type, int itemId, GraphicsScene *slide);

// The bar's groups for one selected item; an item of a kind without a row shows the shapes'
// width, sides and style.
int shapeGroups(const Item *item);
// Whether the bar's controls change this part of an item; a kind without a row takes them all.
bool shapeTakes(const Item *item, ShapeRow::Takes what);

} // namespace KR
