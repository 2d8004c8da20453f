#pragma once
// KrWidgetRegistry: the widgets that the scene may embed, by the names QML uses for them. A widget
// lives in one place at a time: the newest holder that claims it shows it and the previous one
// shows nothing; when the newest goes (an undocked panel closes), the widget returns to the holder
// before it. A widget that no holder shows is hidden and parentless; its owner keeps it.
// Each scene (KR::KrScene) has one registry: its items and the main window's scene part share it.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

namespace KR {
class KrScene;
}

class KrWidgetHolder;
class QWidget;

class KrWidgetRegistry : public QObject
{
    Q_OBJECT
public:
    // The scene's registry, made on its first use (null without a scene).
    static KrWidgetRegistry *of(KR::KrScene *scene);

    // Makes widget the one shown under name (null removes it); the current holder shows the new one.
    void registerWidget(const QString &name, QWidget *widget);
    QWidget *widget(const QString &name) const;

    // holder becomes the newest holder of name and shows its widget (when one is registered);
    // the previous holder releases it. Returns the widget or null.
    QWidget *claim(const QString &name, KrWidgetHolder *holder);
    // holder stops holding name; when it was the current holder, the widget goes back to the one
    // before it, or is hidden and parentless when none is left.
    void unclaim(const QString &name, KrWidgetHolder *holder);

    KrWidgetHolder *currentHolder(const QString &name) const;
    // The first holder that claimed name and still exists (the "primary" one).
    KrWidgetHolder *firstHolder(const QString &name) const;

private:
    explicit KrWidgetRegistry(QObject *parent) : QObject(parent) {}

    struct Entry
    {
        QPointer<QWidget> widget;
        QVector<KrWidgetHolder *> holders; // oldest first; the last one shows the widget
    };
    void park(QWidget *widget);

    QHash<QString, Entry> m_entries;
};
