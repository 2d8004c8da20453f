#include "app/core/krbidi.h"

bool KrBidi::isDirectionControl(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x061c // Arabic letter mark
           || u == 0x200e || u == 0x200f // left-to-right and right-to-left marks
           || (u >= 0x202a && u <= 0x202e) // embeddings, overrides, their end
           || (u >= 0x2066 && u <= 0x2069); // isolates, their end
}

bool KrBidi::isInvisible(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x00ad // soft hyphen
           || (u >= 0x200b && u <= 0x200d) // zero-width space, non-joiner, joiner
           || u == 0x2060 // word joiner
           || u == 0xfeff // byte-order mark (zero-width no-break space)
           || u == 0x115f || u == 0x1160 || u == 0x3164 || u == 0xffa0; // Hangul fillers
}

QString KrBidi::isolated(const QString &name)
{
    QString shown;
    shown.reserve(name.size() + 2);
    bool rightToLeft = false;
    const int size = name.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = name.at(i);
        if (isDirectionControl(c) || isInvisible(c)) {
            shown += QLatin1String("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            continue;
        }
        // A letter beyond the basic plane (Adlam, Hanifi Rohingya, ...) is a pair of code units
        // whose own direction says nothing: its direction is the code point's.
        uint code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && name.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, name.at(i + 1));
            shown += c;
            shown += name.at(++i);
        } else {
            shown += c;
        }
        const QChar::Direction d = QChar::direction(code);
        rightToLeft = rightToLeft || d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN;
    }
    // First strong isolate ... pop directional isolate.
    return rightToLeft ? QChar(0x2068) + shown + QChar(0x2069) : shown;
}

QString KrBidi::drawnKey(const QString &name)
{
    return isolated(name).normalized(QString::NormalizationForm_C);
}

Qt::LayoutDirection KrBidi::direction(const QString &text)
{
    int isolates = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        uint code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        switch (QChar::direction(code)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            isolates = qMax(0, isolates - 1);
            break;
        case QChar::DirL:
            if (isolates == 0)
                return Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates == 0)
                return Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    return Qt::LayoutDirectionAuto;
}
