#include "qmlui/data/krqmlsettings.h"

#include <QtCore/QSettings>

namespace KR {

const QString KrQmlSettings::Prefix = QStringLiteral("qml_");

KrQmlSettings::KrQmlSettings(QObject *parent)
    : QObject(parent),
      m_store(new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                            QStringLiteral("CorvaView")))
{
}

KrQmlSettings::~KrQmlSettings() = default;

void KrQmlSettings::writeSetting(const QString &key, const QVariant &value)
{
    m_store->setValue(key.startsWith(Prefix) ? key : Prefix + key, value);
}

QVariant KrQmlSettings::readValue(const QString &key) const
{
    // Several instances (and the client's own settings object) share the file: see their writes.
    m_store->sync();
    const QVariant v = m_store->value(key);
    return v.isNull() ? m_store->value(Prefix + key) : v;
}

int KrQmlSettings::readInt(const QString &key, int defaultValue)
{
    bool ok = false;
    const int n = readValue(key).toInt(&ok);
    return ok ? n : defaultValue;
}

int KrQmlSettings::readInt(const QString &key) { return readInt(key, 0); }

double KrQmlSettings::readDouble(const QString &key) { return readValue(key).toDouble(); }

QString KrQmlSettings::readString(const QString &key) { return readValue(key).toString(); }

bool KrQmlSettings::readBool(const QString &key) { return readValue(key).toBool(); }

} // namespace KR

#include "moc_krqmlsettings.cpp"
