#pragma once
// LibPCap: the packet-capture library (libpcap), loaded by name at run time and never linked, so
// the client runs without it. Its entry points stay null when missing.

#include "corvaview/base/cdllmodule.h"

#include <pcap/pcap.h>

class LibPCap : public KR::CDLLModule
{
public:
    // The soname the system ships.
    static QString libraryName();

    bool Load(const QString &libraryName) override;
    bool Unload() override;

protected:
    decltype(&::pcap_findalldevs) m_pcap_findalldevs = nullptr;
    decltype(&::pcap_freealldevs) m_pcap_freealldevs = nullptr;
    decltype(&::pcap_open_live) m_pcap_open_live = nullptr;
    decltype(&::pcap_create) m_pcap_create = nullptr;
    decltype(&::pcap_set_snaplen) m_pcap_set_snaplen = nullptr;
    decltype(&::pcap_set_timeout) m_pcap_set_timeout = nullptr;
    decltype(&::pcap_set_immediate_mode) m_pcap_set_immediate_mode = nullptr;
    decltype(&::pcap_activate) m_pcap_activate = nullptr;
    decltype(&::pcap_compile) m_pcap_compile = nullptr;
    decltype(&::pcap_setfilter) m_pcap_setfilter = nullptr;
    decltype(&::pcap_dump_fopen) m_pcap_dump_fopen = nullptr;
    decltype(&::pcap_loop) m_pcap_loop = nullptr;
    decltype(&::pcap_dump) m_pcap_dump = nullptr;
    decltype(&::pcap_breakloop) m_pcap_breakloop = nullptr;
    decltype(&::pcap_dump_close) m_pcap_dump_close = nullptr;
    decltype(&::pcap_close) m_pcap_close = nullptr;
    decltype(&::pcap_freecode) m_pcap_freecode = nullptr;
    decltype(&::pcap_geterr) m_pcap_geterr = nullptr;
};
