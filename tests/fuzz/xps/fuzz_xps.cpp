// Feeds arbitrary bytes, as a reply body, to every reader of web-service replies.

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

#include "service/xps.h"
#include "service/xpsreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    Xps::readMeetings(body);
    Xps::readRecordings(body);
    Xps::readArchives(body);
    Xps::readVoiceParticipants(body);
    Xps::readFour11(body);
    CActiveSession session;
    Xps::readActiveSession(body, session);
    CAccountInfo account;
    Xps::readAccount(body, account);
    CFileInfo info;
    Xps::readModuleInfo(body, info);
    XpsReader::decodeHtml(body);
    QString text = body;
    while (!Xps::takeText(QStringLiteral("r"), text).isEmpty()) {
    }
    return 0;
}
