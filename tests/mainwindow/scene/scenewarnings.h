#pragma once
// Collects the warnings and errors of a QtQuick scene during a test: the engine's (with or without
// a document's name) and the documents' own; the offscreen platform's notes (no raise, no
// activation) are not the scene's. A test fails on any of them.
// Every message still reaches the handler installed before.

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace SceneWarnings {

inline QStringList g_warnings;
inline QtMessageHandler g_previous = nullptr;

inline void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Anything the QML engine or a document prints: a document's own words, the engine's errors
    // (a missing operation is a TypeError or ReferenceError), and the engine's and the scene
    // graph's warnings that name no document.
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    static const char *const markers[] = {".qml", "qrc:", "QQml", "QQuick", "QML ", "<Unknown File>",
                                          "ReferenceError", "TypeError", "SyntaxError", "RangeError"};
    bool fromScene = category.contains(QLatin1String("qml")) || category.startsWith(QLatin1String("qt.quick"))
        || category == QLatin1String("js");
    for (const char *marker : markers)
        fromScene = fromScene || text.contains(QLatin1String(marker));
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && fromScene)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace SceneWarnings
