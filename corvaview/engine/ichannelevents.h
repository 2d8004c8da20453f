#pragma once
// What the chat and whiteboard channels report to their listeners.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace KR {

class IChatEvents : public IBaseObject
{
public:
    virtual long OnChat(const QUuid &sender, const QString &text, bool isPrivate) = 0;

protected:
    ~IChatEvents() = default;
};

class IWhiteboardEvents : public IBaseObject
{
public:
    virtual long OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate) = 0;

protected:
    ~IWhiteboardEvents() = default;
};

} // namespace KR
