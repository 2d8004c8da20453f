#pragma once
// Monitors: the screens offered for sharing. Screens that show the primary screen's picture
// (their rectangle meets the primary's) are left out.

#include "corvaview/base/debugobject.h"
#include "corvaview/capture/monitor.h"
#include "platform/krhresult.h"
#include <QtCore/QList>
#include <QtCore/QRect>
#include <memory>

namespace KR {

class CaptureConfig;

class Monitors : public DebugObject
{
public:
    explicit Monitors(CaptureConfig *config);
    ~Monitors() override;

    long Refresh();
    long Clear();

    const QList<Monitor *> &List() const { return m_monitors; }

    // The indexes of the screens offered: the primary screen, and every other screen whose
    // rectangle does not meet the primary's, in screen order.
    static QList<int> SharableScreens(const QList<QRect> &screens, int primary);

private:
    QList<Monitor *> m_monitors;
};

} // namespace KR
