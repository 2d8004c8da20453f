/*
 * Plain value record with no logic of its own: SharedWhiteBoard::updatePointer() creates an entry,
 * then changes its position, name and relay state in place.
 */
#pragma once
// ItemInfo: one participant's pointer in the window's pointer table, keyed by its id text.

#include <QtCore/QPointF>
#include <QtCore/QString>

namespace KR {

class ItemInfo
{
public:
    // Needed because the pointer table is accessed with operator[], which must be able to create
    // an empty value.
    ItemInfo() = default;
    ItemInfo(int pointerId, const QString &pointerIdStr, const QPointF &position, const QString &name, int workbookId,
             int slideId)
        : m_pointerId(pointerId)
        , m_pointerIdStr(pointerIdStr)
        , m_workbookId(workbookId)
        , m_slideId(slideId)
        , m_position(position)
        , m_name(name)
    {
    }

    // The ids have no setters: they stay as given at construction.
    int pointerId() const { return m_pointerId; }
    QString pointerIdStr() const { return m_pointerIdStr; }
    int workbookId() const { return m_workbookId; }
    int slideId() const { return m_slideId; }
    // (0, 0) is a pointer that is not drawn.
    QPointF position() const { return m_position; }
    void setPosition(const QPointF &p) { m_position = p; }
    QPointF lastRelayedPosition() const { return m_lastRelayedPosition; }
    void setLastRelayedPosition(const QPointF &p) { m_lastRelayedPosition = p; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // False in a new entry, so the first update of a pointer already in the table passes the relay
    // test even if it has not moved.
    bool isRelayed() const { return m_relayed; }
    void setRelayed(bool on) { m_relayed = on; }
    bool isPresenter() const { return m_presenter; }
    void setPresenter(bool on) { m_presenter = on; }

private:
    int m_pointerId = 0;
    QString m_pointerIdStr;
    int m_workbookId = 0;
    int m_slideId = 0;
    QPointF m_position;
    QPointF m_lastRelayedPosition;
    QString m_name;
    bool m_relayed = false;
    bool m_presenter = false;
};

} // namespace KR
