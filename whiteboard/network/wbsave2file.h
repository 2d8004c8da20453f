#pragma once
// WbSave2File: writes message blocks to a device (workbook files, slide duplication) and reads a
// message stream back from one.

#include "wbnetworkimpl.h"

#include <QtCore/QObject>
#include <memory>

namespace KR {

class WbSave2File : public QObject, public WbNetworkImpl
{
    Q_OBJECT
public:
    WbSave2File(SharedWhiteBoard *owner, QIODevice *output);
    ~WbSave2File() override;

    // Decodes every whole message the device holds now; a partial one stays unread for later.
    void read(QIODevice *input);
    // True once a block could not be written whole; the senders themselves always answer true,
    // so whoever saves checks this before calling the file good.
    bool hasWriteError() const { return m_writeError; }

    bool sink(const QByteArray &block) override;

private:
    std::unique_ptr<WbMessage> m_decoder;
    QIODevice *m_output = nullptr;
    bool m_writeError = false;
};

} // namespace KR
