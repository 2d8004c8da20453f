/*
 * Binds libpcap's functions to typed pointers at run time. Load first drops what an earlier load
 * left, then looks up each entry point; Unload clears the pointers before the library goes, so
 * none is left pointing into unmapped code.
 */
#include "app/diagnostics/libpcap.h"

QString LibPCap::libraryName() { return QStringLiteral("libpcap.so.0.8"); }

bool LibPCap::Load(const QString &libraryName)
{
    LibPCap::Unload();
    if (!LoadModule(libraryName))
        return false;
    // Takes the function type from the member it is given, so one lambda serves all the
    // signatures.
    auto bind = [this](auto &entry, const char *name) { entry = reinterpret_cast<std::decay_t<decltype(entry)>>(Resolve(name)); };
    bind(m_pcap_findalldevs, "pcap_findalldevs");
    bind(m_pcap_freealldevs, "pcap_freealldevs");
    bind(m_pcap_open_live, "pcap_open_live");
    bind(m_pcap_create, "pcap_create");
    bind(m_pcap_set_snaplen, "pcap_set_snaplen");
    bind(m_pcap_set_timeout, "pcap_set_timeout");
    bind(m_pcap_set_immediate_mode, "pcap_set_immediate_mode");
    bind(m_pcap_activate, "pcap_activate");
    bind(m_pcap_compile, "pcap_compile");
    bind(m_pcap_setfilter, "pcap_setfilter");
    bind(m_pcap_dump_fopen, "pcap_dump_fopen");
    bind(m_pcap_loop, "pcap_loop");
    bind(m_pcap_dump, "pcap_dump");
    bind(m_pcap_breakloop, "pcap_breakloop");
    bind(m_pcap_dump_close, "pcap_dump_close");
    bind(m_pcap_close, "pcap_close");
    bind(m_pcap_freecode, "pcap_freecode");
    bind(m_pcap_geterr, "pcap_geterr");
    // Success means that the library was loaded, not that every function was found: callers test
    // the pointers they use.
    return true;
}

bool LibPCap::Unload()
{
    m_pcap_findalldevs = nullptr;
    m_pcap_freealldevs = nullptr;
    m_pcap_open_live = nullptr;
    m_pcap_create = nullptr;
    m_pcap_set_snaplen = nullptr;
    m_pcap_set_timeout = nullptr;
    m_pcap_set_immediate_mode = nullptr;
    m_pcap_activate = nullptr;
    m_pcap_compile = nullptr;
    m_pcap_setfilter = nullptr;
    m_pcap_dump_fopen = nullptr;
    m_pcap_loop = nullptr;
    m_pcap_dump = nullptr;
    m_pcap_breakloop = nullptr;
    m_pcap_dump_close = nullptr;
    m_pcap_close = nullptr;
    m_pcap_freecode = nullptr;
    m_pcap_geterr = nullptr;
    return CDLLModule::Unload();
}
