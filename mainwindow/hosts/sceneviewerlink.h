#pragma once
// SceneViewerLink: the sharing library's shared-screen viewer as the scene sees it
// (KR::KrViewerLink). The viewer's class is the library's own and not exported, so its playback
// signals are joined by name; a new viewer replaces the old one's connections, and a viewer that
// goes takes them along.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "qmlui/data/krviewerlink.h"

class SceneViewerLink : public KR::KrViewerLink
{
    Q_OBJECT
public:
    using KR::KrViewerLink::KrViewerLink;

    // The viewer whose playback reports the scene follows; null forgets it. Returns whether the
    // viewer changed.
    bool setViewer(QObject *viewer);
    QObject *viewer() const { return m_viewer; }

private:
    QPointer<QObject> m_viewer;
    QList<QMetaObject::Connection> m_connections;
};
