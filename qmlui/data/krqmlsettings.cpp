#include "qmlui/data/krqmlsettings.h"
#include "app/core/krfilewriter.h"

#include <QtCore/QSettings>
#include <QtCore/QTimer>

namespace KR {

namespace {

QSettings *newStore()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                         QStringLiteral("CorvaView"));
}

} // namespace

const QString KrQmlSettings::Prefix = QStringLiteral("qml_");

KrQmlSettings::KrQmlSettings(QObject *parent)
    : QObject(parent),
      m_store(newStore())
{
}

KrQmlSettings::~KrQmlSettings() = default;

void KrQmlSettings::writeSetting(const QString &key, const QVariant &value)
{
    m_store->setValue(key.startsWith(Prefix) ? key : Prefix + key, value);
    // Writes made together (the defaults a document stores as it loads) reach the file in one
    // sync when the event loop turns: a sync per write costs a locked rewrite of the whole file.
    if (!m_syncPending) {
        m_syncPending = true;
        QTimer::singleShot(0, this, [this] {
            m_syncPending = false;
            // A settings object keeps the first error it met for good; a fresh one over the same
            // file starts clean and the changes not written yet, held by the file, stay.
            if (m_store->status() != QSettings::NoError)
                m_store.reset(newStore());
            KrFileWriter::syncSettings(*m_store);
        });
    }
}

QVariant KrQmlSettings::readValue(const QString &key) const
{
    // Other processes share the file: see their writes. With a write of ours waiting, the sync
    // comes with it; in this process every settings object reads the same values meanwhile.
    if (!m_syncPending)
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
