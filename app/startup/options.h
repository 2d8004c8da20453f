#pragma once
// Options: the option letters of the current dial string ("corvaview:4711|mv-").
// Each letter is a switch written alone or with "+" (on) or "-" (off) behind it.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class Options
{
    Q_DECLARE_TR_FUNCTIONS(Options)
public:
    static QString text();
    // Stores the letters in lower case; a letter d in any form also keeps the auto-share choice.
    static void setText(const QString &text);
    // 0 for "x-", 1 for "x+" or a bare "x", -1 when the letter is absent.
    static int value(QChar letter);

    static bool startMinimized();
    static bool flagN();
    static bool flagC();
    static bool autoAccept();
    static bool reconnectAlways();
    static int voice();

    static QString helpText();
};
