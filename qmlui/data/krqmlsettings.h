#pragma once
// KrQmlSettings: persistent values of the QML documents (panel sizes, last room, last join name),
// kept in the client's settings file apart from its other settings by the key prefix "qml_".

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QVariant>

class QSettings;

namespace KR {

class KrQmlSettings : public QObject
{
    Q_OBJECT
public:
    explicit KrQmlSettings(QObject *parent = nullptr);
    ~KrQmlSettings() override;

    static const QString Prefix;

public slots:
    void writeSetting(const QString &key, const QVariant &value);
    int readInt(const QString &key, int defaultValue);
    int readInt(const QString &key);
    double readDouble(const QString &key);
    QString readString(const QString &key);
    bool readBool(const QString &key);

private:
    // The key as given, else with the prefix in front.
    QVariant readValue(const QString &key) const;

    QScopedPointer<QSettings> m_store;
    bool m_syncPending = false;
};

} // namespace KR
