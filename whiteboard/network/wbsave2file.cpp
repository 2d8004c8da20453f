/*
 * Writes message blocks to one device, remembering any failure until the saver asks, and decodes
 * messages from whichever device each read is given.
 */
#include "wbsave2file.h"

#include "wbmessage.h"

#include "app/core/krlog.h"

#include <QtCore/QFileDevice>

namespace KR {

WbSave2File::WbSave2File(SharedWhiteBoard *owner, QIODevice *output)
    : WbNetworkImpl(owner)
    , m_output(output)
{
}

WbSave2File::~WbSave2File() = default;

void WbSave2File::read(QIODevice *input)
{
    // Kept between calls, since it may be waiting inside a partial message that the next read
    // continues.
    if (!m_decoder)
        m_decoder = std::make_unique<WbMessage>();
    readStream(*m_decoder, input);
}

bool WbSave2File::sink(const QByteArray &block)
{
    bool ok = m_output && m_output->write(block) == block.size();
    // A file buffers what it is given; push it out now so that a full disk shows here.
    if (ok) {
        if (auto *file = qobject_cast<QFileDevice *>(m_output))
            ok = file->flush();
    }
    if (ok)
        return true;
    // Only the first failure is logged; the flag then stays set even if later blocks succeed.
    if (!m_writeError)
        KrLog::log(QStringLiteral("Whiteboard: writing %1 bytes failed: %2")
                           .arg(block.size())
                           .arg(m_output ? m_output->errorString() : QStringLiteral("no device")), 0);
    m_writeError = true;
    return false;
}

} // namespace KR

#include "moc_wbsave2file.cpp"
