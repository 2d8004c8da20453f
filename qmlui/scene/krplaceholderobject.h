#pragma once
// KrPlaceholderObject: stands in for a non-visual type of the element module that has not been
// provided (the scene loads; the object does nothing).

#include <QtCore/QObject>

class KrPlaceholderObject : public QObject
{
    Q_OBJECT
public:
    explicit KrPlaceholderObject(QObject *parent = nullptr) : QObject(parent) {}
};
