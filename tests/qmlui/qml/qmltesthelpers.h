#pragma once
// Helpers of the QML module tests: every warning of the run collected (a test fails on any), a
// stand-in window manager that records the tool tips asked for, and a small document loaded into a shown view.

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krwidgethost.h"

namespace QmlTest {

inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

inline void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

inline void installWarningCollector() { qInstallMessageHandler(collect); }

// Takes the warnings collected so far.
inline QStringList takeWarnings() { return std::exchange(warnings(), {}); }

} // namespace QmlTest

// The window manager as the controls see it: only its tool tips.
class ToolTipRecorder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QStringList shown;
    Q_INVOKABLE void showToolTip(const QString &text) { shown << text; }
    Q_INVOKABLE void showToolTip(int x, int y, const QString &text, QObject *item)
    {
        shown << QStringLiteral("%1,%2 %3 %4").arg(x).arg(y).arg(text, item ? item->objectName() : QString());
    }
};

// A view with the scene's import path and the context names the documents read.
class QmlTestView : public QQuickView
{
public:
    explicit QmlTestView(QObject *windowManager = nullptr)
    {
        if (!KrElementModule::isRegistered())
            KrElementModule::registerTypes();
        engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
        rootContext()->setContextProperty(QStringLiteral("windowManager"), windowManager);
    }
    // Loads qml (a document's text) at size and shows it.
    bool load(const QByteArray &qml, const QSize &size = QSize(400, 300))
    {
        auto *component = new QQmlComponent(engine(), this);
        component->setData(qml, QUrl(QStringLiteral("qrc:/qml/qml/test.qml")));
        if (component->isError()) {
            qWarning("%s", qPrintable(component->errorString()));
            return false;
        }
        auto *root = qobject_cast<QQuickItem *>(component->create(rootContext()));
        if (!root)
            return false;
        setContent(QUrl(), component, root);
        resize(size);
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    // Loads a document of the resources at its own size and shows it.
    bool loadSource(const QUrl &url)
    {
        setSource(url);
        if (status() != QQuickView::Ready) {
            for (const QQmlError &e : errors())
                qWarning("%s", qPrintable(e.toString()));
            return false;
        }
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    template<class T = QQuickItem>
    T *item(const char *name) const
    {
        return rootObject() ? rootObject()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
};

// A document's text loaded into a widget host (for scenes with hosted widgets), from a file in
// dir so that it finds the scene's modules on the import path.
inline bool loadHosted(KrWidgetHost *host, const QTemporaryDir &dir, const QByteArray &qml,
                       const QSize &size = QSize(400, 300))
{
    if (!KrElementModule::isRegistered())
        KrElementModule::registerTypes();
    QFile file(dir.filePath(QStringLiteral("scene.qml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(qml) != qml.size())
        return false;
    file.close();
    host->engine()->addImportPath(QStringLiteral("qrc:/qml/qml"));
    host->resize(size);
    host->setSource(QUrl::fromLocalFile(file.fileName()));
    if (host->status() != QQuickWidget::Ready) {
        for (const QQmlError &e : host->errors())
            qWarning("%s", qPrintable(e.toString()));
        return false;
    }
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        return false;
    QTest::qWait(30);
    host->synchronize();
    return true;
}
