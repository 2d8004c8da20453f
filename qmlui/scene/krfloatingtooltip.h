#pragma once
// KrFloatingToolTip: a tool-tip text in a small frameless window of its own, above every other
// window, near a point or near a scene item. The window ("FloatingToolTip.qml") is built when the
// main window's scene has loaded; a press on it hides it and reports the click.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlParserStatus>

#include "qmlui/scene/krwidgethost.h"

namespace KR {
class KrScene;
}

class KrFloatingToolTip : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrFloatingToolTip(QObject *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrFloatingToolTip(KR::KrScene *scene, QObject *parent = nullptr);
    ~KrFloatingToolTip() override;

    void classBegin() override;
    void componentComplete() override {}

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The tool-tip window, null until the scene has loaded.
    KrWidgetHost *window() const { return m_window; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void clicked();

public slots:
    void showFloatingToolTip(int x = 0, int y = 0, bool useGlobalCoordinates = false);
    void showFloatingToolTip(int x, int y, QObject *obj);
    void hide();

private slots:
    void hide(bool b);
    void initialize();

private:
    void start(KR::KrScene *scene);
    void activateMainWindow();
    QWidget *mainWidget() const;

    QPointer<KR::KrScene> m_scene;

    QPointer<KrWidgetHost> m_window;
    QString m_text;
};
