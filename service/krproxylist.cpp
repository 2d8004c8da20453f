#include "service/krproxylist.h"

#include "app/krresult.h"
#include "service/krproxyinfo.h"

namespace {
KrProxyList *g_instance = nullptr;
}

KrProxyList *KrProxyList::instance()
{
    if (!g_instance)
        g_instance = new KrProxyList();
    return g_instance;
}

KrProxyList::KrProxyList(QObject *parent) : QObject(parent) {}

KrProxyList::~KrProxyList()
{
    if (g_instance == this)
        g_instance = nullptr;
}

long KrProxyList::proxyMode(int *mode) { if (mode) *mode = 0; return KR_S_OK; }
long KrProxyList::specificProxy(bool, KrProxyInfo **out) { if (out) *out = nullptr; return KR_E_FAIL; }
long KrProxyList::proxyFor(bool, KrProxyInfo **out) { if (out) *out = nullptr; return KR_E_FAIL; }
long KrProxyList::nextProxyFor(bool, KrProxyInfo **out) { if (out) *out = nullptr; return KR_E_FAIL; }
long KrProxyList::findByKey(const QString &, KrProxyInfo **out) { if (out) *out = nullptr; return KR_E_FAIL; }
long KrProxyList::addCandidate(KrProxyInfo *entry) { delete entry; return KR_S_FALSE; }
long KrProxyList::setSpecific(int, const QString &, int, const QString &, int) { return KR_E_NOTIMPL; }
long KrProxyList::accept(bool) { return KR_E_NOTIMPL; }
long KrProxyList::save() { return KR_E_NOTIMPL; }
long KrProxyList::load(int) { return KR_E_NOTIMPL; }
long KrProxyList::connectListener(QObject *) { return KR_E_NOTIMPL; }
long KrProxyList::detectProxies(const QString &) { return KR_E_NOTIMPL; }
int KrProxyList::candidateCount() { return 0; }
KrProxyInfo *KrProxyList::candidate(int) { return nullptr; }
void KrProxyList::noteCredentialsRequested(const QString &) {}
QString KrProxyList::credentialsRequestedBy() { return QString(); }
void KrProxyList::SlotPromptHasNewCredentials(const QString &, const QString &) {}
