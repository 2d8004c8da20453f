#pragma once
// Reading the relay harness's peers: commands as JSON, and the parts of a peer's "state" reply
// (see peer/wbpeer.cpp) the tests look at.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>

namespace WbPeerState {

inline QJsonObject cmd(const QString &name, QJsonObject more = {})
{
    more.insert(QStringLiteral("cmd"), name);
    return more;
}

inline QJsonArray workbooks(const QJsonObject &state) { return state.value(QStringLiteral("workbooks")).toArray(); }

inline QJsonObject viewerWorkbook(const QJsonObject &state)
{
    for (const QJsonValue &book : workbooks(state)) {
        if (book.toObject().value(QStringLiteral("viewer")).toBool())
            return book.toObject();
    }
    return {};
}

// The viewer's shared slide (the one it shows of the presenter's), or an empty object.
inline QJsonObject sharedSlide(const QJsonObject &state)
{
    const int id = state.value(QStringLiteral("sharedSlide")).toInt(-1);
    for (const QJsonValue &slide : viewerWorkbook(state).value(QStringLiteral("slides")).toArray()) {
        if (slide.toObject().value(QStringLiteral("id")).toInt() == id)
            return slide.toObject();
    }
    return {};
}

// The slide a peer has open in one of its own workbooks, or an empty object.
inline QJsonObject currentSlide(const QJsonObject &state)
{
    const int book = state.value(QStringLiteral("currentWorkbook")).toInt(-1);
    const int id = state.value(QStringLiteral("currentSlide")).toInt(-1);
    for (const QJsonValue &b : workbooks(state)) {
        if (b.toObject().value(QStringLiteral("id")).toInt() != book)
            continue;
        for (const QJsonValue &slide : b.toObject().value(QStringLiteral("slides")).toArray()) {
            if (slide.toObject().value(QStringLiteral("id")).toInt() == id)
                return slide.toObject();
        }
    }
    return {};
}

inline int shapes(const QJsonObject &slide) { return slide.value(QStringLiteral("shapes")).toInt(-1); }

// The pointer table's entry under this key, or an empty object.
inline QJsonObject pointer(const QJsonObject &state, const QString &key)
{
    for (const QJsonValue &entry : state.value(QStringLiteral("pointers")).toArray()) {
        if (entry.toObject().value(QStringLiteral("key")).toString() == key)
            return entry.toObject();
    }
    return {};
}

inline QStringList pointerKeys(const QJsonObject &state)
{
    QStringList keys;
    for (const QJsonValue &entry : state.value(QStringLiteral("pointers")).toArray())
        keys << entry.toObject().value(QStringLiteral("key")).toString();
    return keys;
}

} // namespace WbPeerState
