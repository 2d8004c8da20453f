#pragma once
// NetMonitor: a worker thread that tells its owner whether the machine can reach the Internet,
// once at start and again whenever that changes. "Available" means an IPv4 default route
// exists; changes of links, addresses and routes arrive on a netlink route socket. When watching
// cannot be set up it reports "available" once and stays quiet. The setting "custom_netMonitor"
// (default true) switches it off.

#include "corvaview/base/refcountobject.h"
#include <QtCore/QThread>

class QIODevice;

class NetMonitor : public QThread, public KR::RefCountObject
{
    Q_OBJECT
public:
    NetMonitor();
    // The owner's slot SlotInternetAvailable(bool) receives every report, queued.
    template<class Owner>
    explicit NetMonitor(Owner *owner) : NetMonitor()
    {
        if (owner)
            connect(this, &NetMonitor::SignalInternetAvailable, owner, &Owner::SlotInternetAvailable,
                    Qt::QueuedConnection);
    }
    // Stops the thread and waits for it.
    ~NetMonitor() override;

    // E_FAIL when the thread already runs.
    long startMonitor();
    // S_FALSE when the thread does not run; otherwise asks it to end (it does not wait).
    long stopMonitor();
    // Signals when this is the first report or the value changed. Always S_FALSE.
    long report(bool available);

    // Whether the IPv4 routing table of this network namespace holds a default route.
    static bool hasDefaultRoute();
    // The same for a table in the kernel's text form (/proc/net/route) read from table.
    static bool hasDefaultRoute(QIODevice &table);
    // Reads and drops every message waiting on the route socket fd; returns how many there were.
    static int dropMessages(int fd);

signals:
    void SignalInternetAvailable(const bool available);

protected:
    void run() override;

private:
    long watch();

    bool m_firstReport = true;
    bool m_lastReported = false;
};
