#include "mainwindow/hosts/sceneviewerlink.h"

namespace {
// Each of the viewer's playback signals and this link's signal of the same meaning.
const char *const forwarded[][2] = {
    {SIGNAL(SignalShowSliderToolTip(QPoint,QString)), SIGNAL(SignalShowSliderToolTip(QPoint,QString))},
    {SIGNAL(SignalPlayPositionChanged(QString)), SIGNAL(SignalPlayPositionChanged(QString))},
    {SIGNAL(SignalPlayDurationChanged(QString)), SIGNAL(SignalPlayDurationChanged(QString))},
    {SIGNAL(SignalPlaybackResume()), SIGNAL(SignalPlaybackResume())},
};
} // namespace

bool SceneViewerLink::setViewer(QObject *viewer)
{
    if (viewer == m_viewer)
        return false;
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_viewer = viewer;
    if (!viewer)
        return true;
    for (const auto &pair : forwarded) {
        // A viewer without one of the signals simply never reports it (Qt logs the miss).
        const QMetaObject::Connection connection = connect(viewer, pair[0], this, pair[1]);
        if (connection)
            m_connections << connection;
    }
    return true;
}
