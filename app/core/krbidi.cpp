#include "app/core/krbidi.h"

bool KrBidi::isDirectionControl(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x061c // Arabic letter mark
           || u == 0x200e || u == 0x200f // left-to-right and right-to-left marks
           || (u >= 0x202a && u <= 0x202e) // embeddings, overrides, their end
           || (u >= 0x2066 && u <= 0x2069); // isolates, their end
}

QString KrBidi::isolated(const QString &name)
{
    QString shown;
    shown.reserve(name.size() + 2);
    bool rightToLeft = false;
    for (const QChar c : name) {
        if (isDirectionControl(c)) {
            shown += QLatin1String("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            continue;
        }
        const QChar::Direction d = c.direction();
        rightToLeft = rightToLeft || d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
        shown += c;
    }
    // First strong isolate ... pop directional isolate.
    return rightToLeft ? QChar(0x2068) + shown + QChar(0x2069) : shown;
}
