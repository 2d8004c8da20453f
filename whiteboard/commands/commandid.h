#pragma once
// The command ids: the "commandId" of every command message and what QUndoCommand::id answers.

namespace KR {

enum CommandId : int {
    AddShapeCommandId = 1,
    RemoveShapeCommandId = 2,
    SetShapeTextCommandId = 3,
    SetShapeLineCommandId = 4,
    SetShapeRectCommandId = 5,
    SetShapeOpacityCommandId = 6,
    SetShapePolygonCommandId = 7,
    SetBackgroundImageCommandId = 8,
    SetBackgroundImageStyleCommandId = 9,
    SetShapeRotateAngleCommandId = 10,
    SetShapeZOrderCommandId = 11,
    MoveShapeCommandId = 12,
    SetShapeClosedCommandId = 13,
    SetShapePenCommandId = 14,
    SetShapeBrushCommandId = 15,
    MirrorShapeHorizontalCommandId = 16,
    MirrorShapeVerticalCommandId = 17,
    SetBackgroundRectCommandId = 18,
    SetShapeStyleCommandId = 19,
    // Not a command on the stack: the cloud address of a slide's background picture.
    BackgroundImageAddressId = 20,
};

} // namespace KR
