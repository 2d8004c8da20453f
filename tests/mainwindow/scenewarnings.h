#pragma once
// Collects the warnings of a QtQuick scene during a test: the engine's (naming a document) and the
// documents' own; the offscreen platform's notes (no raise, no activation) are not the scene's.
// Every message still reaches the handler installed before.

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace SceneWarnings {

inline QStringList g_warnings;
inline QtMessageHandler g_previous = nullptr;

inline void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QLatin1String category(context.category ? context.category : "");
    const bool fromScene = text.contains(QLatin1String(".qml")) || category.contains(QLatin1String("qml"))
        || category == QLatin1String("js");
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromScene)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace SceneWarnings
