#pragma once
// A directory (caller-id) lookup result.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CFour11
{
public:
    QString id;
    QString cnam;
    QString number;
    QString company;
    QString fname;
    QString lname;
    QString type;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString show;
};

Q_DECLARE_METATYPE(CFour11)
