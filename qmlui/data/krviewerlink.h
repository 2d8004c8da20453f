#pragma once
// KrViewerLink: the shared-screen viewer's playback reports as the scene sees them: the position
// slider's tool tip, the played position and the duration (as display texts), and a paused
// playback resuming. The main window forwards the viewer's signals.

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>

namespace KR {

class KrViewerLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void SignalShowSliderToolTip(const QPoint &point, const QString &text);
    void SignalPlayPositionChanged(const QString &text);
    void SignalPlayDurationChanged(const QString &text);
    void SignalPlaybackResume();
};

} // namespace KR
