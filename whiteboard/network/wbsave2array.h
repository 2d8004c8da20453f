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
    QByteArray takeData();
    QByteArray data() const { return m_data; }
    bool isEmpty() const { return m_data.isEmpty(); }

    bool sink(const QByteArray &block) override;

private:
    std::unique_ptr<WbMessage> m_decoder;
    QByteArray m_data;
};

} // namespace KR
