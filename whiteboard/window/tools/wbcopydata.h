#pragma once
// WbCopyData: the whiteboard's private clipboard format for copied shapes. The data is a message
// stream holding one add-shape command message per shape, each addressed to no workbook, slide,
// item or stack position (all -1), with nothing between the messages.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace KR {

class WbCopyData
{
public:
    static QString mimeType() { return QStringLiteral("WBCOPY"); }
    // Shapes a paste takes at most; more is no copy this whiteboard made.
    static constexpr int MaxShapes = 100000;
    // Whether the data is wholly such a stream: every header within the message limits and within
    // the data, every payload a command message of the copy address whose map reads back whole,
    // and no bytes left over. Anything else pastes nothing.
    static bool isWellFormed(const QByteArray &data);
};

} // namespace KR
