#pragma once
// FakeViewerControls: the sharing library's viewer controls as the stand-in viewers offer them: the
// playback commands do nothing, the listeners are kept, and tell() hands a report to each.

#include <QtCore/QList>

#include "corvaview/ui/iviewercontrols.h"

class FakeViewerControls : public IViewerControls
{
public:
    QList<IViewerListener *> listeners;

    // A receiver for the fake's signal that reports it to every listener: report(listener, args...).
    template <typename Report>
    auto tell(Report report)
    {
        return [this, report](const auto &...args) {
            for (IViewerListener *l : listeners)
                report(l, args...);
        };
    }

    void ViewerPlayGo() override {}
    void ViewerPauseGo() override {}
    void ViewerPlayGotoBegin() override {}
    void ViewerPlayStepBack() override {}
    void ViewerPlayStepForward() override {}
    void ViewerSetConnected(bool, bool) override {}
    void ViewerSetWasRecorded(bool, bool) override {}
    void AddViewerListener(IViewerListener *l) override
    {
        if (!listeners.contains(l))
            listeners << l;
    }
    void RemoveViewerListener(IViewerListener *l) override { listeners.removeAll(l); }
};
