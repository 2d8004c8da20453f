#pragma once
// KrRect: a rectangle of the region editor with its enabled flag and a free label.

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QRect>
#include <QtCore/QString>

namespace KR {

struct KrRect {
    KrRect() = default;
    KrRect(const QRect &r, const QString &l, bool e) : rect(r), enabled(e), label(l) {}
    QRect rect;
    bool enabled = false;
    QString label;
};

} // namespace KR

Q_DECLARE_METATYPE(KR::KrRect)
Q_DECLARE_METATYPE(QList<KR::KrRect>)
