#pragma once
// Monitor: one screen offered for sharing.

#include "corvaview/base/debugobject.h"
#include <QtCore/QRect>

namespace KR {

class Monitor : public DebugObject
{
public:
    Monitor() : DebugObject(QStringLiteral("Monitor")) {}

    QString Name; // "Monitor #n", counted from 1
    QRect ScreenRect;
    QRect WorkRect;
    bool Primary = false;
    bool Shared = false;
    quint32 Reserved = 0;
};

} // namespace KR
