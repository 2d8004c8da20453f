// The rows of the command table (see commandtable.h): what each command's message carries and
// how the command is built from it. Keys are named once, in commandkeys.h.

#include "commandtable.h"

#include "commandkeys.h"
#include "mirrorshapehorizontalcommand.h"
#include "mirrorshapeverticalcommand.h"
#include "moveshapecommand.h"
#include "removeshapecommand.h"
#include "setbackgroundimagecommand.h"
#include "setbackgroundimagestylecommand.h"
#include "setbackgroundrectcommand.h"
#include "setshapebrushcommand.h"
#include "setshapeclosedcommand.h"
#include "setshapelinecommand.h"
#include "setshapeopacitycommand.h"
#include "setshapepencommand.h"
#include "setshapepolygoncommand.h"
#include "setshaperectcommand.h"
#include "setshaperotateanglecommand.h"
#include "setshapestylecommand.h"
#include "setshapetextcommand.h"
#include "setshapezordercommand.h"

#include "whiteboard/scene/graphicsscene.h"

#include <QtGui/QColor>
#include <cmath>

namespace KR {

namespace {

// Map keys are QStrings while the rows hold C strings; Latin-1 is enough because the key texts are
// plain ASCII.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// Whether a received value reads as the type the command needs. A point list must be a list
// whose every element is a point.
bool readable(const QVariant &value, int type)
{
    // A key can be present and still hold an invalid value; that counts as unreadable.
    if (!value.isValid())
        return false;
    if (type == QMetaType::QVariantList) {
        // The type must match exactly here, because QVariant would also convert other types, such
        // as a string list, to a list.
        if (value.userType() != QMetaType::QVariantList)
            return false;
        const QVariantList list = value.toList();
        // An empty list passes, as there is no element to refuse. The call for each element goes
        // one level deep and takes the conversion path below.
        for (const QVariant &element : list) {
            if (!readable(element, QMetaType::QPointF))
                return false;
        }
        return true;
    }
    // convert() changes the variant in place, so it works on a copy. It also tells whether the
    // content fits: the text "12" reads as an int, the text "abc" does not.
    QVariant copy = value;
    if (!copy.convert(type))
        return false;
    if (type != QMetaType::QRectF)
        return true;
    // A rect is refused before anything converts it further: a number that is no number, or one
    // beyond the coordinates items take, has no defined whole-pixel value.
    const auto onSlide = [](qreal v) { return std::isfinite(v) && qAbs(v) <= kMaxCommandCoordinate; };
    const QRectF r = copy.toRectF();
    // Right and bottom are tested as well, since a left edge and a width that are each within the
    // limit can add up to an edge beyond it.
    return onSlide(r.left()) && onSlide(r.top()) && onSlide(r.right()) && onSlide(r.bottom());
}

// Keeps the points in list order. A missing key gives an invalid value, which reads as an empty
// list and so as an empty polygon; that is what an absent oldPoly becomes.
QPolygonF polygonOf(const QVariant &value)
{
    QPolygonF polygon;
    const QVariantList list = value.toList();
    for (const QVariant &element : list)
        polygon.append(element.toPointF());
    return polygon;
}

// Only width and colour come from the map; the other pen settings stay at Qt's defaults. If the
// keys are absent, as the old ones may be, the width is 0 and the colour invalid.
QPen penOf(const QVariantMap &map, const QString &width, const QString &color)
{
    QPen pen;
    pen.setWidth(map.value(width).toInt());
    pen.setColor(map.value(color).value<QColor>());
    return pen;
}

// The style is the number of a Qt::BrushStyle: 1 is a solid fill, and an absent key reads as 0, no
// brush.
QBrush brushOf(const QVariantMap &map, const QString &style, const QString &color)
{
    QBrush brush;
    brush.setStyle(Qt::BrushStyle(map.value(style).toInt()));
    brush.setColor(map.value(color).value<QColor>());
    return brush;
}

using K = CommandKeyRule;
namespace N = CommandKeyName;

// A canvas from a message or a file is never larger than the canvas-size dialog can make.
QRectF boundedCanvas(const QRectF &rect)
{
    // Width and height are capped separately, so the proportions can change: 20000 by 4000 becomes
    // 16000 by 4000. The top left corner stays.
    return QRectF(rect.topLeft(), QSizeF(qMin(rect.width(), 16000.0), qMin(rect.height(), 8000.0)));
}
using namespace CommandKey;

// One row per command id, in id order.
const CommandRow kRows[] = {
    {AddShapeCommandId, "AddShapeCommand", false, -1, false, {}, nullptr},
    {RemoveShapeCommandId, "RemoveShapeCommand", true, -1, false, {},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // The message carries no values of its own, so the row has no key rules, and its -1 makes
         // keepsMap() answer false.
         return std::make_unique<RemoveShapeCommand>(a.scene, a.item, a.send, a.stackPos);
     }},
    {SetShapeTextCommandId, "SetShapeTextCommand", true, 4, false,
     {{N::oldHtml, QMetaType::QString, K::Optional},
      {N::newHtml, QMetaType::QString, K::Required},
      {N::oldTextImage, QMetaType::QByteArray, K::Extra},
      {N::newTextImage, QMetaType::QByteArray, K::Extra},
      {N::urlLink, QMetaType::QString, K::Extra}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // Only the two HTML texts reach the command. The Extra keys are type-checked by badKey()
         // when present but are not used here.
         return std::make_unique<SetShapeTextCommand>(a.scene, a.item, a.map.value(oldHtml()).toString(),
                                                      a.map.value(newHtml()).toString(), a.send, a.stackPos);
     }},
    {SetShapeLineCommandId, "SetShapeLineCommand", true, 2, false,
     {{N::oldLine, QMetaType::QLineF, K::Optional}, {N::newLine, QMetaType::QLineF, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // An absent oldLine reads as a null line, which the command then gets as its old value.
         return std::make_unique<SetShapeLineCommand>(a.scene, a.item, a.map.value(oldLine()).toLineF(),
                                                      a.map.value(newLine()).toLineF(), a.send, a.stackPos);
     }},
    {SetShapeRectCommandId, "SetShapeRectCommand", true, 2, true,
     {{N::oldRect, QMetaType::QRectF, K::Optional}, {N::newRect, QMetaType::QRectF, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // Because the rules name the type QRectF, badKey() also checks these rects against the
         // coordinate limit.
         return std::make_unique<SetShapeRectCommand>(a.scene, a.item, a.map.value(oldRect()).toRectF(),
                                                      a.map.value(newRect()).toRectF(), a.send, a.stackPos);
     }},
    {SetShapeOpacityCommandId, "SetShapeOpacityCommand", true, 2, false,
     {{N::oldOpacity, QMetaType::Double, K::Optional}, {N::newOpacity, QMetaType::Double, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<SetShapeOpacityCommand>(a.scene, a.item, a.map.value(oldOpacity()).toReal(),
                                                         a.map.value(newOpacity()).toReal(), a.send, a.stackPos);
     }},
    {SetShapePolygonCommandId, "SetShapePolygonCommand", true, 2, false,
     {{N::oldPoly, QMetaType::QVariantList, K::Optional}, {N::newPoly, QMetaType::QVariantList, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // The points travel as a plain list of variants, so both polygons are rebuilt point by
         // point.
         return std::make_unique<SetShapePolygonCommand>(a.scene, a.item, polygonOf(a.map.value(oldPoly())),
                                                         polygonOf(a.map.value(newPoly())), a.send, a.stackPos);
     }},
    {SetBackgroundImageCommandId, "SetBackgroundImageCommand", false, 1, false,
     {{N::backgroundImageId, QMetaType::Int, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // Backgrounds belong to the slide, so this builder does not read a.item; the same goes
         // for the other two background rows.
         return std::make_unique<SetBackgroundImageCommand>(a.scene, a.map.value(backgroundImageId()).toInt(), a.send,
                                                            a.stackPos, false);
     }},
    {SetBackgroundImageStyleCommandId, "SetBackgroundImageStyleCommand", false, 1, false,
     {{N::newStyle, QMetaType::Int, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // In Qt, update() only schedules a repaint, so it can be asked for before the command
         // exists.
         a.scene->update();
         return std::make_unique<SetBackgroundImageStyleCommand>(a.scene, a.map.value(newStyle()).toInt(), a.send,
                                                                 a.stackPos);
     }},
    {SetShapeRotateAngleCommandId, "SetShapeRotateAngleCommand", true, 4, false,
     {{N::oldAngle, QMetaType::Double, K::Optional},
      {N::oldPos, QMetaType::QPointF, K::Optional},
      {N::newAngle, QMetaType::Double, K::Required},
      {N::newPos, QMetaType::QPointF, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // A rotation carries a position along with the angle. The constructor takes both angles
         // first and then both positions, old before new; swapping two values of one type would
         // still compile.
         return std::make_unique<SetShapeRotateAngleCommand>(
             a.scene, a.item, a.map.value(oldAngle()).toReal(), a.map.value(newAngle()).toReal(),
             a.map.value(oldPos()).toPointF(), a.map.value(newPos()).toPointF(), a.send, a.stackPos);
     }},
    {SetShapeZOrderCommandId, "SetShapeZOrderCommand", true, 2, false,
     {{N::oldZValue, QMetaType::Double, K::Optional}, {N::newZValue, QMetaType::Double, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<SetShapeZOrderCommand>(a.scene, a.item, a.map.value(oldZValue()).toReal(),
                                                        a.map.value(newZValue()).toReal(), a.send, a.stackPos);
     }},
    {MoveShapeCommandId, "MoveShapeCommand", true, 2, true,
     {{N::oldPos, QMetaType::QPointF, K::Optional}, {N::newPos, QMetaType::QPointF, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<MoveShapeCommand>(a.scene, a.item, a.map.value(oldPos()).toPointF(),
                                                   a.map.value(newPos()).toPointF(), a.send, a.stackPos);
     }},
    {SetShapeClosedCommandId, "SetShapeClosedCommand", true, 1, false,
     {{N::newClosed, QMetaType::Bool, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // No old state is sent. With a limit of 1, keepsMap() is false for a map of newClosed
         // alone and true once there is a second entry.
         return std::make_unique<SetShapeClosedCommand>(a.scene, a.item, a.map.value(newClosed()).toBool(), a.send,
                                                        a.stackPos);
     }},
    {SetShapePenCommandId, "SetShapePenCommand", true, 4, true,
     {{N::oldWidth, QMetaType::Int, K::Optional},
      {N::oldColor, QMetaType::QColor, K::Optional},
      {N::newWidth, QMetaType::Int, K::Required},
      {N::newColor, QMetaType::QColor, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // Both pens come from the same helper; only the key names differ.
         return std::make_unique<SetShapePenCommand>(a.scene, a.item, penOf(a.map, oldWidth(), oldColor()),
                                                     penOf(a.map, newWidth(), newColor()), a.send, a.stackPos);
     }},
    {SetShapeBrushCommandId, "SetShapeBrushCommand", true, 4, false,
     {{N::oldStyle, QMetaType::Int, K::Optional},
      {N::oldColor, QMetaType::QColor, K::Optional},
      {N::newStyle, QMetaType::Int, K::Required},
      {N::newColor, QMetaType::QColor, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // The keys oldStyle and newStyle also occur in the shape style row, so their meaning
         // depends on the command id.
         return std::make_unique<SetShapeBrushCommand>(a.scene, a.item, brushOf(a.map, oldStyle(), oldColor()),
                                                       brushOf(a.map, newStyle(), newColor()), a.send, a.stackPos);
     }},
    {MirrorShapeHorizontalCommandId, "MirrorShapeHorizontalCommand", true, -1, false, {},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<MirrorShapeHorizontalCommand>(a.scene, a.item, a.send, a.stackPos);
     }},
    {MirrorShapeVerticalCommandId, "MirrorShapeVerticalCommand", true, -1, false, {},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<MirrorShapeVerticalCommand>(a.scene, a.item, a.send, a.stackPos);
     }},
    {SetBackgroundRectCommandId, "SetBackgroundRectCommand", false, 2, false,
     {{N::oldRect, QMetaType::QRectF, K::Optional}, {N::newRect, QMetaType::QRectF, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         // The old rect is capped like the new one, so an undo cannot bring back a larger canvas.
         // An absent oldRect stays a null rect.
         return std::make_unique<SetBackgroundRectCommand>(a.scene, boundedCanvas(a.map.value(oldRect()).toRectF()),
                                                           boundedCanvas(a.map.value(newRect()).toRectF()), a.send,
                                                           a.stackPos);
     }},
    {SetShapeStyleCommandId, "SetShapeStyleCommand", true, 2, false,
     {{N::oldStyle, QMetaType::Int, K::Optional}, {N::newStyle, QMetaType::Int, K::Required}},
     [](const CommandArgs &a) -> std::unique_ptr<AbstractCommand> {
         return std::make_unique<SetShapeStyleCommand>(a.scene, a.item, a.map.value(oldStyle()).toInt(),
                                                       a.map.value(newStyle()).toInt(), a.send, a.stackPos);
     }},
};

} // namespace

// Finds a row by its id, whatever the order of the table. The pointer stays valid for the whole
// run, as the rows are static. Ids without a row give null, for example BackgroundImageAddressId.
// The row for AddShapeCommandId has a null builder, so callers must test for that before calling
// it.
const CommandRow *commandRow(int commandId)
{
    for (const CommandRow &row : kRows) {
        if (row.id == commandId)
            return &row;
    }
    return nullptr;
}

// Returns the first key, in rule order, that stops the message from being used, or an empty string
// when there is none. For SetShapeLineCommand, a map with only newLine passes, one without newLine
// returns "newLine", and one whose oldLine is the text "abc" returns "oldLine". Keys that no rule
// names are ignored.
QString CommandRow::badKey(const QVariantMap &map) const
{
    for (const CommandKeyRule &k : keys) {
        // A single lookup tells an absent key from one that is present with an invalid value.
        const auto it = map.constFind(key(k.key));
        if (it == map.constEnd()) {
            // Absence matters only for Required keys, but a key that is present must be readable
            // whatever its presence rule.
            if (k.presence == CommandKeyRule::Required)
                return key(k.key);
        } else if (!readable(it.value(), k.type)) {
            return key(k.key);
        }
    }
    return QString();
}

// Tells whether the map differs from the plain set of keys the row expects, by having too many
// entries or by lacking one. With the polygon row's limit of 2, oldPoly and newPoly together give
// false; a third entry gives true by size; newPoly alone gets past the size test but gives true
// because oldPoly is missing.
bool CommandRow::keepsMap(const QVariantMap &map) const
{
    // A negative limit switches the test off, as in the add, remove and mirror rows.
    if (keptUnlessAtMost < 0)
        return false;
    if (map.size() > keptUnlessAtMost)
        return true;
    // An absent Optional key counts here, since the builder would fill in a default that the
    // sender never sent. Extra keys may be absent: oldHtml, newHtml and urlLink make three
    // entries, within the text row's limit of 4, so that map gives false.
    for (const CommandKeyRule &k : keys) {
        if (k.presence != CommandKeyRule::Extra && !map.contains(key(k.key)))
            return true;
    }
    return false;
}

} // namespace KR
