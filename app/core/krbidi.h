#pragma once
// KrBidi: text direction in names from outside. A participant's or a file's name may carry the
// characters that reorder text (a right-to-left override makes "Eve" + U+202E + "gnp.exe" read
// "Eveexe.png") or characters that draw nothing ("Anna" + U+200B looks like "Anna"); the log
// escapes the first (KrLog::printable) and the windows show names through isolated().

#include <QtCore/QString>

class KrBidi
{
public:
    // Whether the character reorders or marks text direction: the embeddings, overrides and
    // isolates, their ends, and the direction marks.
    static bool isDirectionControl(QChar c);

    // Whether the character is drawn as nothing at all, so that a name holding it looks like one
    // without: the zero-width space and joiners, the word joiner, the byte-order mark, the soft
    // hyphen and the Hangul fillers.
    static bool isInvisible(QChar c);

    // The one form in which a peer's name (a participant's, a file's) is drawn, so that it reads
    // as what it is and cannot turn the text around it: its direction controls and invisible
    // characters show as the log writes them ("\u202E"), and a name with right-to-left letters
    // (those beyond the basic plane too) is isolated (U+2068 ... U+2069), its direction ending
    // with it. Any other name comes back as it was. For showing only: names are looked up, stored,
    // sorted and sent as they came.
    static QString isolated(const QString &name);

    // The direction a paragraph of this text takes: that of its first letter with a strong
    // direction, isolated parts (a name shown through isolated()) skipped; LayoutDirectionAuto
    // for a text without one.
    static Qt::LayoutDirection direction(const QString &text);

    // What two names look like side by side: equal for two names drawn alike (the same letters
    // composed or decomposed), different whenever isolated() draws them differently. For telling
    // names apart, never for showing.
    static QString drawnKey(const QString &name);
};
