#pragma once
// A downloadable module as the service describes it.

#include <QtCore/QMetaType>
#include <QtCore/QString>

class CFileInfo
{
public:
    QString version;
    QString minversion;
    QString recversion;
    QString filename;
    QString lastModified;
    QString module;
    QString url;
    qint64 size = 0;
};

Q_DECLARE_METATYPE(CFileInfo)
