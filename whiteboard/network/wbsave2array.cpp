#include "wbsave2array.h"

#include "wbmessage.h"

namespace KR {

WbSave2Array::WbSave2Array(SharedWhiteBoard *owner)
    : WbNetworkImpl(owner)
{
}

WbSave2Array::WbSave2Array(SharedWhiteBoard *owner, const QByteArray &data)
    : WbNetworkImpl(owner)
    , m_data(data)
{
}

WbSave2Array::~WbSave2Array() = default;

void WbSave2Array::read()
{
    // Every read starts at the beginning of the data, so it starts with a fresh decoder too: a
    // decoder left waiting inside a partial message would take the first header for a payload.
    m_decoder = std::make_unique<WbMessage>();
    m_readOffset = -1;
    readArray(*m_decoder, m_data);
}

bool WbSave2Array::readSome(int messages)
{
    if (m_readOffset < 0) {
        m_decoder = std::make_unique<WbMessage>();
        m_readOffset = 0;
    }
    const qint64 next = readArray(*m_decoder, m_data, m_readOffset, messages);
    // A refused header ends the data: nothing after it is read.
    m_readOffset = next < 0 ? m_data.size() : next;
    return m_data.size() - m_readOffset < m_decoder->wantedLength();
}

QByteArray WbSave2Array::takeData()
{
    QByteArray out;
    out.swap(m_data);
    return out;
}

bool WbSave2Array::sink(const QByteArray &block)
{
    m_data.append(block);
    return true;
}

} // namespace KR

#include "moc_wbsave2array.cpp"
