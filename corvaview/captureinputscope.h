#pragma once
// CaptureInputScope: what remote input may reach, read from the capture configuration of the
// presentation: the shared desktop or the shared processes, the clipboard switch and the origin
// of the shared area.

#include "corvaview/engine/iinputhandler.h"

namespace KR {

class CaptureConfig;

class CaptureInputScope : public IInputScope
{
public:
    explicit CaptureInputScope(CaptureConfig *config) : m_config(config) {}

    bool SharesDesktop() override;
    bool IsProcessShared(qint64 process) override;
    bool AllowsClipboard() override;
    QPoint SharedOrigin() override;
    qint64 ProcessAt(int x, int y) override;
    qint64 ForegroundProcess() override;

private:
    CaptureConfig *m_config;
};

} // namespace KR
