#pragma once
// KrBidi: text direction in names from outside. A participant's or a file's name may carry the
// characters that reorder text (a right-to-left override makes "Eve" + U+202E + "gnp.exe" read
// "Eveexe.png"); the log escapes them (KrLog::printable) and the windows show names through
// isolated().

#include <QtCore/QString>

class KrBidi
{
public:
    // Whether the character reorders or marks text direction: the embeddings, overrides and
    // isolates, their ends, and the direction marks.
    static bool isDirectionControl(QChar c);

    // A name from outside (a participant's, a file's) as the windows show it, so that it reads as
    // what it is and cannot turn the text around it: its direction controls show as the log
    // writes them ("\u202E"), and a name with right-to-left letters is isolated (U+2068 ...
    // U+2069), its direction ending with it. Any other name comes back as it was. For showing only:
    // names are looked up, stored and sent as they came.
    static QString isolated(const QString &name);
};
