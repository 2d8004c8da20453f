#pragma once
// SupportDialogHead: what the about box and the support dialog share around their own contents:
// the head (the product's logo beside the product and version line), the account line, and the
// foot (the link to the service's support pages and the copyright line).
//
// Threads: GUI thread only.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class CAccountInfo;
class QBoxLayout;
class QLabel;
class QWidget;

class SupportDialogHead
{
    Q_DECLARE_TR_FUNCTIONS(SupportDialogHead)
public:
    // The head row, added to top; returns the version line.
    static QLabel *addHead(QWidget *dialog, QBoxLayout *top);
    // The foot, added to top: the support link (returned) above the copyright line.
    static QLabel *addFoot(QWidget *dialog, QBoxLayout *top);
    // The head's and foot's texts in the present language; base is the web server's address.
    static void retranslate(QWidget *dialog, QLabel *version, QLabel *supportLink, const QString &base);
    // The account type the service names once it validated the account, else empty; the tooltip
    // is its plain text.
    static void showAccount(QLabel *accountType, const CAccountInfo &account);
};
