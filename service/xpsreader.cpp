#include "service/xpsreader.h"

#include "service/htmlentities.h"

bool XpsReader::findDirect(const QString &name, int &begin, int &length, int &end) const
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const int openAt = m_text.indexOf(open, m_pos);
    if (openAt < 0)
        return false;
    begin = openAt + open.size();
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const int closeAt = m_text.indexOf(close, begin);
    if (closeAt < 0)
        return false;
    length = closeAt - begin;
    end = closeAt + close.size();
    return true;
}

bool XpsReader::find(const QString &name, int &begin, int &length, int &end) const
{
    // The index knows tags of plain names only; anything else is looked up literally.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('<'))
        || name.contains(QLatin1Char('>')))
        return findDirect(name, begin, length, end);
    if (m_indexFrom != m_pos) {
        m_index.clear();
        m_indexFrom = m_scanned = m_pos;
    }
    auto it = m_index.constFind(QStringView(name));
    if (it == m_index.constEnd() || it->close < 0) {
        scanFor(name);
        it = m_index.constFind(QStringView(name));
        if (it == m_index.constEnd() || it->close < 0)
            return false;
    }
    begin = it->begin;
    length = it->close - it->begin;
    end = it->close + name.size() + 3;
    return true;
}

void XpsReader::scanFor(QStringView name) const
{
    // A tag "<x>" is a '>' with the last '<' before it, after the previous tag: exactly the
    // places where a literal search for "<x>" would match.
    const QStringView text(m_text);
    while (m_scanned < text.size()) {
        const int lt = text.indexOf(QLatin1Char('<'), m_scanned);
        const int gt = lt < 0 ? -1 : text.indexOf(QLatin1Char('>'), lt + 1);
        if (gt < 0) {
            m_scanned = int(text.size());
            return;
        }
        const int start = int(text.left(gt).lastIndexOf(QLatin1Char('<')));
        m_scanned = gt + 1;
        const QStringView tag = text.mid(start + 1, gt - start - 1);
        if (tag.startsWith(QLatin1Char('/'))) {
            const QStringView closed = tag.mid(1);
            auto it = m_index.find(closed);
            if (it != m_index.end() && it->close < 0) {
                it->close = start;
                if (closed == name)
                    return;
            }
        } else {
            Element &element = m_index[tag];
            if (element.begin < 0)
                element.begin = gt + 1;
        }
    }
}

QString XpsReader::raw(const QString &name, const QString &def) const
{
    int begin = 0, length = 0, end = 0;
    if (!find(name, begin, length, end))
        return def.trimmed();
    return QStringView(m_text).mid(begin, length).trimmed().toString();
}

QString XpsReader::text(const QString &name, const QString &def) const
{
    int begin = 0, length = 0, end = 0;
    if (!find(name, begin, length, end))
        return def.trimmed();
    return decodeHtml(QStringView(m_text).mid(begin, length).trimmed().toString()).trimmed();
}

QString XpsReader::take(const QString &name)
{
    // Walking through repeated elements moves the position each time: a literal search.
    int begin = 0, length = 0, end = 0;
    if (!findDirect(name, begin, length, end))
        return QString();
    m_pos = end;
    return QStringView(m_text).mid(begin, length).trimmed().toString();
}

bool XpsReader::boolean(const QString &name, bool def) const
{
    const QString t = text(name).toLower();
    if (t.isEmpty())
        return def;
    return t == QLatin1String("true") || t == QLatin1String("1");
}

int XpsReader::integer(const QString &name, int def) const
{
    const QString t = text(name).toLower();
    if (t.isEmpty())
        return def;
    if (t == QLatin1String("false"))
        return 0;
    if (t == QLatin1String("true"))
        return 1;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    return ok ? v : def;
}

quint16 XpsReader::u16(const QString &name, quint16 def) const
{
    return text(name, QString::number(def)).toUShort(nullptr, 10);
}

qint64 XpsReader::i64(const QString &name, qint64 def) const
{
    return text(name, QString::number(def)).toLongLong(nullptr, 10);
}

quint64 XpsReader::u64(const QString &name, quint64 def) const
{
    return text(name, QString::number(def)).toULongLong(nullptr, 10);
}

// Character references become characters; markup (a tag inside the element) is dropped, as a
// plain-text rendering of the HTML would. Text between them is copied in runs, and a text with
// nothing to decode is handed back as it is.
QString XpsReader::decodeHtml(const QString &text)
{
    if (!text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('<')))
        return text;
    QString out;
    int copied = 0;
    bool changed = false;
    // Appends what lies between the last replacement and 'upto'.
    const auto copyUpTo = [&](int upto) {
        if (!changed) {
            out.reserve(text.size());
            changed = true;
        }
        out.append(text.constData() + copied, upto - copied);
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0)
                break;
            copyUpTo(i);
            const QStringView tag = QStringView(text).mid(i + 1, close - i - 1).trimmed();
            if (tag.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0
                || tag.compare(QLatin1String("br/"), Qt::CaseInsensitive) == 0
                || tag.compare(QLatin1String("br /"), Qt::CaseInsensitive) == 0)
                out += QLatin1Char('\n');
            i = close;
            copied = close + 1;
            continue;
        }
        if (c != QLatin1Char('&'))
            continue;
        // A reference is short and made of letters, digits and "#": look for its end only that
        // far, so that a text full of lone ampersands is not searched to its end for each of them.
        int semi = -1;
        const int longest = HtmlEntities::longestName() + 1;
        for (int j = i + 1; j < n && j - i <= longest; ++j) {
            const ushort u = text.at(j).unicode();
            if (u == ';')
                semi = j;
            if (u == ';' || !(u == '#' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
                break;
        }
        if (semi < 0)
            continue;
        const QStringView ref = QStringView(text).mid(i + 1, semi - i - 1);
        char32_t chars[2];
        int count = 0;
        if (ref.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = (ref.size() > 1 && (ref.at(1) == QLatin1Char('x') || ref.at(1) == QLatin1Char('X')))
                                  ? ref.mid(2).toString().toUInt(&ok, 16)
                                  : ref.mid(1).toString().toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                chars[0] = code;
                count = 1;
            }
        } else {
            count = HtmlEntities::lookup(ref, chars);
        }
        if (count == 0)
            continue;
        copyUpTo(i);
        out += QString::fromUcs4(chars, count);
        i = semi;
        copied = semi + 1;
    }
    if (!changed)
        return text;
    out.append(text.constData() + copied, n - copied);
    return out;
}
