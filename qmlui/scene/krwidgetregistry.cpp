/*
 * Moves each named widget between the holders that want to show it. An entry in m_entries pairs a
 * name with a widget and a list of holders, and either half may come first: a holder that claims a
 * name before registerWidget() waits in the list and embeds the widget once it is registered. A
 * hand-over runs in one order: the old holder releases the widget, then the next one embeds it, or
 * park() takes it when none is left.
 */
#include "qmlui/scene/krwidgetregistry.h"

#include <QtWidgets/QWidget>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgetholder.h"

KrWidgetRegistry *KrWidgetRegistry::of(KR::KrScene *scene)
{
    if (!scene)
        return nullptr;
    // The registry is a direct child of the scene, so it is found without a table of its own and
    // is deleted with the scene.
    if (auto *registry = scene->findChild<KrWidgetRegistry *>(QString(), Qt::FindDirectChildrenOnly))
        return registry;
    return new KrWidgetRegistry(scene);
}

void KrWidgetRegistry::park(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
}

void KrWidgetRegistry::registerWidget(const QString &name, QWidget *widget)
{
    Entry &e = m_entries[name];
    if (e.widget == widget)
        return;
    QWidget *old = e.widget;
    KrWidgetHolder *current = e.holders.isEmpty() ? nullptr : e.holders.last();
    if (old && current)
        current->releaseWidget(old);
    park(old);
    e.widget = widget;
    if (widget && current)
        current->embedWidget(widget);
}

QWidget *KrWidgetRegistry::widget(const QString &name) const
{
    const auto it = m_entries.constFind(name);
    return it == m_entries.cend() ? nullptr : it->widget.data();
}

QWidget *KrWidgetRegistry::claim(const QString &name, KrWidgetHolder *holder)
{
    if (name.isEmpty() || !holder)
        return nullptr;
    Entry &e = m_entries[name];
    if (!e.holders.isEmpty() && e.holders.last() == holder)
        return e.widget;
    // A holder that claims again moves to the end: with holders A, B, a claim by A gives B, A, and
    // B releases the widget.
    e.holders.removeAll(holder);
    KrWidgetHolder *previous = e.holders.isEmpty() ? nullptr : e.holders.last();
    e.holders.append(holder);
    if (e.widget) {
        if (previous)
            previous->releaseWidget(e.widget);
        holder->embedWidget(e.widget);
    }
    return e.widget;
}

void KrWidgetRegistry::unclaim(const QString &name, KrWidgetHolder *holder)
{
    auto it = m_entries.find(name);
    if (it == m_entries.end() || !it->holders.contains(holder))
        return;
    const bool wasCurrent = it->holders.last() == holder;
    it->holders.removeAll(holder);
    // An older holder shows nothing, so only the list changes: with A, B, when A leaves, B keeps
    // the widget.
    if (!wasCurrent || !it->widget)
        return;
    QWidget *w = it->widget;
    holder->releaseWidget(w);
    if (it->holders.isEmpty())
        park(w);
    else
        it->holders.last()->embedWidget(w);
}

KrWidgetHolder *KrWidgetRegistry::currentHolder(const QString &name) const
{
    const auto it = m_entries.constFind(name);
    return it == m_entries.cend() || it->holders.isEmpty() ? nullptr : it->holders.last();
}

KrWidgetHolder *KrWidgetRegistry::firstHolder(const QString &name) const
{
    const auto it = m_entries.constFind(name);
    return it == m_entries.cend() || it->holders.isEmpty() ? nullptr : it->holders.first();
}

#include "moc_krwidgetregistry.cpp"
