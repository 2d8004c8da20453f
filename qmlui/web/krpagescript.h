#pragma once
// Script texts the client runs in its pages. Values never become script: they travel as JSON
// literals, and the page's answer function gets one JSON object.

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace KrPageScript {

// A JSON value as a script literal: compact, keys ascending, and the two line separators that older
// script engines refuse inside strings escaped.
QString literal(const QJsonValue &value);
// "Ext.app.onCmd(<object>)".
QString onCmd(const QJsonObject &answer);
// A room's access code as pages get it: decimal digits that fit a 32-bit number, written without
// leading zeros ("007" is "7"). Anything else (letters, a sign, an overflow) gives an empty text.
QString accessCode(const QString &text);
// The showRoom command for accessCode.
QString showRoom(const QString &accessCode);
// A text that parses as one JSON object; script literals ({a:'b'}), arrays and trailing text do not.
bool isJsonObject(const QString &text, QJsonObject *out = nullptr);

} // namespace KrPageScript
