#pragma once
// KrTranslator: the context property "translator" of every QML view. Texts are bound as
// translator.translate(text) + translator.emptyString, so each binding depends on emptyString and is
// evaluated again when the interface language changes (retranslate()).

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class KrTranslator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY retranslate)
public:
    explicit KrTranslator(QObject *parent = nullptr) : QObject(parent) {}

    QString emptyString() const { return QString(); }

signals:
    void retranslate();

public slots:
    QString translate(const QString &str, const QString &context);
    QString translate(const QString &str);
};

} // namespace KR
