#pragma once
// The command table: one row per command id, naming the class that applies it, the keys its
// message carries with their types, and how its message is read. The receiver checks and builds
// the commands of participants' messages and workbook files from it; a slide's history reads from
// it which commands a compressed history leaves out.
//
// Adding a command:
//   1. an id in commandid.h (the number is on the wire and in workbook files: never reuse one);
//   2. its keys in commandkeys.h, when it brings new ones;
//   3. its class here in commands/ (a ShapeCommand when it changes one item, an AbstractCommand
//      when it changes the slide), whose commandMap() writes those keys;
//   4. its row in commandtable.cpp: the id, whether it needs an item, its keys, and make().
// Nothing else names the command: the receiver and the history find it by its id.

#include "commandid.h"

#include <QtCore/QVariantMap>
#include <initializer_list>
#include <memory>

namespace KR {

class AbstractCommand;
class GraphicsScene;
class Item;

// Rect values are refused beyond the coordinates items take (DocumentItem::MaxCoordinate).
constexpr double kMaxCommandCoordinate = 1 << 24;

// What a key of a received message must be.
struct CommandKeyRule
{
    enum Presence {
        // The value the command applies: without it the command cannot be built.
        Required,
        // An old value: older writers may have left it out; when there it must be readable.
        Optional,
        // Read when present, and not counted when deciding whether the message is kept (a text's
        // renderings and link).
        Extra,
    };
    const char *key;
    int type; // a QMetaType::Type; QVariantList means a list of points
    Presence presence;
};

// What make() builds a command from: a message whose keys passed the row's rules.
struct CommandArgs
{
    GraphicsScene *scene;
    Item *item; // the item the message names; null for a slide command
    const QVariantMap &map;
    bool send;
    int stackPos;
};

struct CommandRow
{
    CommandId id;
    // The class, for reading the table and for logs.
    const char *className;
    // The command changes an item of the slide; false: the slide itself.
    bool needsItem;
    // A received message is kept on the command (and written again as it came) unless it holds
    // every non-extra key and no more than this many entries; -1: never kept.
    int keptUnlessAtMost;
    // A compressed history leaves it out: the shape's own map carries its result.
    bool leftOutWhenCompressed;
    std::initializer_list<CommandKeyRule> keys;
    // Builds the command, not yet pushed; null for the add command, whose shape the receiver
    // makes from the message's type.
    std::unique_ptr<AbstractCommand> (*make)(const CommandArgs &args);

    // The first key the command needs and the map lacks, or that does not read as its type;
    // empty when the map is good.
    QString badKey(const QVariantMap &map) const;
    // Whether the received map is kept on the command (see keptUnlessAtMost).
    bool keepsMap(const QVariantMap &map) const;
};

// The row of a command id; null for an id that is no command of the table (0, the background
// picture's address, unknown ids).
const CommandRow *commandRow(int commandId);

} // namespace KR
