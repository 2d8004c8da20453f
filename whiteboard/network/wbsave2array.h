#pragma once
// WbSave2Array: collects message blocks in a byte array (copied shapes, a paused slide's queue)
// and reads a message stream back from one.

#include "wbnetworkimpl.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <memory>

namespace KR {

class WbSave2Array : public QObject, public WbNetworkImpl
{
    Q_OBJECT
public:
    explicit WbSave2Array(SharedWhiteBoard *owner);
    WbSave2Array(SharedWhiteBoard *owner, const QByteArray &data);
    ~WbSave2Array() override;

    // Decodes every whole message of the data, from its start; a partial message at the end
    // is not delivered.
    void read();
    // Decodes the data in parts, at most `messages` more whole messages per call, from the start
    // at the first call (and after read()); true once nothing whole is left to read. The data
    // must not change between the parts.
    bool readSome(int messages);
    QByteArray takeData();
    QByteArray data() const { return m_data; }
    bool isEmpty() const { return m_data.isEmpty(); }
    int size() const { return m_data.size(); }
    // Room for that many bytes in all, so that a large history written in parts does not stop to
    // move megabytes into a larger buffer (and touch its fresh pages) all in one part.
    void reserve(int bytes) { m_data.reserve(qMax(bytes, m_data.size())); }

    bool sink(const QByteArray &block) override;

private:
    std::unique_ptr<WbMessage> m_decoder;
    QByteArray m_data;
    // Where readSome goes on from; -1 when it starts afresh.
    qint64 m_readOffset = -1;
};

} // namespace KR
