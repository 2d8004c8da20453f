#pragma once
// XpsReader: takes a web-service reply apart by element name. An element is found by its literal
// opening tag "<name>" (no attributes, case-sensitive, first occurrence) and the closing tag
// "</name>" after it. The reader keeps a position instead of cutting the text, so walking
// through repeated elements with take() stays linear in the size of the reply. Fields read
// from one record come from an index of its tags, built in one forward pass as far as the
// fields asked for need it.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringView>

class XpsReader
{
public:
    explicit XpsReader(const QString &text) : m_text(text) {}

    // Content trimmed, HTML entities decoded and markup dropped, trimmed again; def when missing.
    QString text(const QString &name, const QString &def = QString()) const;
    // Content trimmed, undecoded; def (trimmed) when missing.
    QString raw(const QString &name, const QString &def = QString()) const;
    // Like raw, and moves past the closing tag; empty (and no move) when missing.
    QString take(const QString &name);
    bool boolean(const QString &name, bool def) const;
    int integer(const QString &name, int def) const;
    quint16 u16(const QString &name, quint16 def) const;
    qint64 i64(const QString &name, qint64 def) const;
    quint64 u64(const QString &name, quint64 def) const;

    // Calls f with each repeated element in turn, up to the first missing or empty one.
    template <typename F>
    void forEach(const QString &name, F &&f)
    {
        while (!atEnd()) {
            const QString item = take(name);
            if (item.isEmpty())
                return;
            f(item);
        }
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // What take() has not consumed yet.
    QString remaining() const { return m_text.mid(m_pos); }

    static QString decodeHtml(const QString &text);

private:
    // Index of the content and its length; false when a tag is missing.
    bool find(const QString &name, int &begin, int &length, int &end) const;
    bool findDirect(const QString &name, int &begin, int &length, int &end) const;
    // Extends the tag index until name's element is complete or the text ends.
    void scanFor(QStringView name) const;

    // The first element of a name at or after the index's start: where its content begins and
    // where its closing tag starts (-1 while not seen).
    struct Element
    {
        int begin = -1;
        int close = -1;
    };

    QString m_text;
    int m_pos = 0;
    mutable QHash<QStringView, Element> m_index;
    mutable int m_indexFrom = -1; // the index holds the tags from here ...
    mutable int m_scanned = 0;    // ... up to here
};
