// Feeds arbitrary page texts to what the page bridge and the room page make of them. The input is
// cut at bytes 0x01:
//   1  a command for the scene: accepted only as one JSON object, which must then survive being
//      written as a script literal and read back unchanged
//   2  a room's access code: empty, or decimal digits that read back as the same number
//   3  an address: the trust check must agree with itself either way round
// Checks abort on a broken promise, so the fuzzer reports it.

#include <QtCore/QJsonDocument>
#include <QtCore/QList>
#include <QtCore/QUrl>

#include <cstdint>
#include <cstdlib>

#include "qmlui/web/krpagescript.h"
#include "qmlui/web/krwebtrust.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)).split('\x01');
    const QString command = QString::fromUtf8(parts.value(0));
    const QString code = QString::fromUtf8(parts.value(1));
    const QString address = QString::fromUtf8(parts.value(2));

    QJsonObject object;
    if (KrPageScript::isJsonObject(command, &object)) {
        // The literal may escape the line separators; JSON reads them back the same.
        const QString literal = KrPageScript::literal(object);
        QJsonObject again;
        if (!KrPageScript::isJsonObject(literal, &again) || again != object)
            std::abort();
        if (literal.contains(QChar(0x2028)) || literal.contains(QChar(0x2029)))
            std::abort();
    }

    const QString room = KrPageScript::accessCode(code);
    if (!room.isEmpty()) {
        bool ok = false;
        const int value = room.toInt(&ok, 10);
        if (!ok || value < 0 || QString::number(value) != room || code.toInt(nullptr, 10) != value)
            std::abort();
    }

    const QUrl a(address);
    const QUrl b(QString::fromUtf8(parts.value(3)));
    if (KrWebTrust::sameOrigin(a, b) != KrWebTrust::sameOrigin(b, a))
        std::abort();
    if (KrWebTrust::sameOrigin(a, b) && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) != 0)
        std::abort();
    return 0;
}
