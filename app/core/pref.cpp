/*
 * Moves settings between three places: the committed value in m_value, the editor widget that
 * shows it, and the settings store behind Kr. readStored brings a value in, apply pushes it to the
 * editor, widgetValue reads it back, and save commits it to m_value and then to the store. The
 * static functions find a Pref in g_registry by key and run these steps on one, a group or the
 * whole registry. loadWidget, saveWidget and unloadWidget work apart from this, tying a widget to
 * a key through g_bindings alone.
 */
#include "app/core/pref.h"
#include "app/core/kr.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

// Owned Prefs, ordered by key.
QMap<QString, Pref *> g_registry;
QList<Pref *> g_unnamed;
// Simple bindings: widget to key.
QMap<QWidget *, QString> g_bindings;

QPushButton *checkableButton(QObject *o)
{
    auto *b = qobject_cast<QPushButton *>(o);
    return b && b->isCheckable() ? b : nullptr;
}

} // namespace

Pref::Pref(const QString &key, const QVariant &def, int group, QObject *editor, bool scrambled, Callback *hook)
    : m_key(key), m_default(def), m_group(group), m_editor(editor), m_scrambled(scrambled), m_hook(hook)
{
    load();
    apply(m_value);
}

Pref::~Pref() = default;

Pref *Pref::registerPref(const QString &key, const QVariant &def, int group, QObject *editor, bool scrambled,
                         Callback *hook)
{
    if (!key.isEmpty()) {
        if (Pref *existing = g_registry.value(key)) {
            // The first registration wins; a hook offered again is not taken and must not leak.
            if (hook != existing->m_hook.get())
                delete hook;
            // The editor offered by a second registration is not taken either; the one already
            // held is refreshed from the store, which drops an edit not yet saved.
            existing->reloadWidget();
            return existing;
        }
    }
    auto *pref = new Pref(key, def, group, editor, scrambled, hook);
    if (key.isEmpty())
        g_unnamed.append(pref); // never found, but owned like the others
    else
        g_registry.insert(key, pref);
    return pref;
}

Pref *Pref::bind(const QString &key, const QVariant &def, QObject *editor, int group)
{
    return registerPref(key, def, group, editor, false, nullptr);
}

Pref *Pref::bindScrambled(const QString &key, const QVariant &def, QObject *editor, int group)
{
    return registerPref(key, def, group, editor, true, nullptr);
}

Pref *Pref::bindLater(const QString &key, const QVariant &def, int group, bool scrambled)
{
    const bool known = find(key) != nullptr;
    Pref *pref = registerPref(key, def, group, nullptr, scrambled, nullptr);
    // Only a Pref made just now waits for its editor; one registered before keeps the role it has.
    // The flag is set after construction, so the constructor's apply still wrote the stored value
    // to m_value, and m_shown starts equal to it.
    if (!known && !pref->m_editor) {
        pref->m_editorLater = true;
        pref->m_shown = pref->m_value;
    }
    return pref;
}

void Pref::attachEditor(QObject *editor)
{
    if (!m_editorLater || !editor)
        return;
    // Cleared before apply, which would otherwise put the value back into m_shown and leave the
    // new editor untouched.
    m_editorLater = false;
    m_editor = editor;
    apply(m_shown);
    if (auto *w = qobject_cast<QWidget *>(editor); w && m_shownEnabled >= 0)
        w->setEnabled(m_shownEnabled == 1);
    m_shown.clear();
}

void Pref::setEditorEnabled(bool enabled)
{
    if (auto *w = qobject_cast<QWidget *>(m_editor.data()))
        w->setEnabled(enabled);
    else if (m_editorLater)
        m_shownEnabled = enabled ? 1 : 0;
}

Pref *Pref::add(const QString &key, const QVariant &def) { return registerPref(key, def, 0, nullptr, false, nullptr); }

Pref *Pref::addScrambled(const QString &key, const QVariant &def)
{
    return registerPref(key, def, 0, nullptr, true, nullptr);
}

Pref *Pref::setCallback(const QString &key, Callback *hook)
{
    Pref *pref = find(key);
    if (!pref)
        return nullptr;
    // Resetting to the pointer already held would delete the hook and keep a dangling pointer to
    // it. A different or null hook frees the old one; the editor is not refreshed.
    if (pref->m_hook.get() != hook)
        pref->m_hook.reset(hook);
    return pref;
}

// The INI store gives back integers and booleans as text after a restart; a value that converts
// to its default's type takes that type again, so editors see what was stored (a combo box an
// index, not a text to look up).
QVariant Pref::readStored(const QVariant &def) const
{
    if (m_scrambled)
        return Kr::scrambledSettingString(m_key, def);
    QVariant v = Kr::settingValue(m_key, def, false);
    if (m_default.isValid() && v.userType() == QMetaType::QString && m_default.userType() != QMetaType::QString) {
        // The conversion runs on a copy because a failed convert clears the variant. With a
        // default of 5, a stored "12" becomes the integer 12, while "x" stays text.
        QVariant typed = v;
        if (typed.convert(m_default.userType()))
            v = typed;
    }
    return v;
}

void Pref::load() { m_value = readStored(m_default); }

QVariant Pref::convert(const QVariant &value) const
{
    if (!m_hook)
        return value;
    // The last argument tells the hook the direction: 1 for a value going to the editor, 0 in
    // widgetValue for one coming back.
    return m_hook->call(m_key, m_value, value, value, 1);
}

// Returns 1 if the value became the committed one and 0 if it was only shown, to be committed by a
// later save.
int Pref::apply(const QVariant &value)
{
    if (m_editorLater) {
        m_shown = value;
        return 0;
    }
    // m_editor is a QPointer, so a Pref whose editor was destroyed ends up here too and goes on
    // with m_value alone.
    if (!m_editor) {
        m_value = value;
        return 1;
    }
    const QVariant v = convert(value);
    QObject *e = m_editor;
    if (qobject_cast<QDateEdit *>(e)) {
        // A date editor bound to a preference shows nothing from it.
    } else if (auto *combo = qobject_cast<QComboBox *>(e)) {
        // An integer is taken as an index and a text is looked up exactly. A text not in the list
        // gives -1, which clears the selection and makes widgetValue fall back to m_value. Other
        // types leave the box alone.
        if (v.type() == QVariant::Int || v.type() == QVariant::UInt || v.type() == QVariant::LongLong)
            combo->setCurrentIndex(v.toInt());
        else if (v.type() == QVariant::String)
            combo->setCurrentIndex(combo->findText(v.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto *line = qobject_cast<QLineEdit *>(e)) {
        line->setText(v.toString());
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(e)) {
        slider->setValue(v.toInt());
    } else if (auto *check = qobject_cast<QCheckBox *>(e)) {
        check->setChecked(v.toBool());
    } else if (auto *button = checkableButton(e)) {
        button->setChecked(v.toBool());
    }
    return 0;
}

QVariant Pref::widgetValue() const
{
    if (m_editorLater)
        return m_shown;
    if (!m_editor)
        return m_value;
    QVariant primary;
    QVariant secondary;
    QObject *e = m_editor;
    if (auto *date = qobject_cast<QDateEdit *>(e)) {
        primary = date->date();
    } else if (auto *combo = qobject_cast<QComboBox *>(e)) {
        if (combo->currentIndex() == -1)
            return m_value;
        primary = combo->currentIndex();
        secondary = combo->currentText();
    } else if (auto *line = qobject_cast<QLineEdit *>(e)) {
        primary = line->text().trimmed();
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(e)) {
        primary = slider->value();
    } else if (auto *check = qobject_cast<QCheckBox *>(e)) {
        primary = check->isChecked();
    } else if (auto *button = checkableButton(e)) {
        primary = button->isChecked();
    }
    if (m_hook)
        return m_hook->call(m_key, m_value, primary, secondary, 0);
    return primary;
}

void Pref::save()
{
    // The value is read back from the editor, or from m_shown while the editor is awaited, so this
    // is the point where an edit becomes committed.
    if (m_editor || m_editorLater)
        m_value = widgetValue();
    // Only a value that really equals the default is removed: one that does not convert to the
    // default's type (a port field holding "8o8o") is kept as it is, not taken for the default.
    QVariant held = m_value;
    bool isDefault = false;
    // When the types differ, the held value is converted first: with a default of 8080, the text
    // "8080" from a line edit becomes the integer 8080, counts as the default, and its key is
    // removed. m_value itself keeps the text.
    if (m_default.isValid() && held.isValid() && held.userType() != m_default.userType())
        isDefault = held.convert(m_default.userType()) && held == m_default;
    else
        isDefault = held == m_default;
    if (isDefault) {
        Kr::removeSetting(m_key);
    } else if (m_scrambled) {
        Kr::setScrambledSetting(m_key, m_value.toString());
    } else {
        Kr::setSetting(m_key, m_value);
    }
}

void Pref::updateWidget() { apply(m_value); }

void Pref::reloadWidget()
{
    // With an editor only the display changes and m_value stays, so a stored value that differs
    // counts as an edit; without one, m_value takes the stored value.
    apply(readStored(m_value));
}

// Groups below 1 never count as changed, so saveChanged skips their preferences and leaves them to
// save, set and saveAll.
bool Pref::isChanged() const { return m_group >= 1 && widgetValue() != m_value; }

void Pref::setComboItems(const QStringList &items)
{
    if (auto *combo = qobject_cast<QComboBox *>(m_editor.data())) {
        combo->clear();
        for (const QString &t : items)
            combo->addItem(t, 0);
    }
    // Clearing the box lost its selection, so the committed value is chosen again from the new
    // items; an unsaved choice is not restored.
    apply(m_value);
}

Pref *Pref::find(const QString &key) { return key.isEmpty() ? nullptr : g_registry.value(key); }

bool Pref::keyChanged(const QString &key)
{
    const Pref *p = find(key);
    return p && p->isChanged();
}

QVariant Pref::get(const QString &key, bool committed)
{
    if (const Pref *p = find(key))
        return committed ? p->value() : p->widgetValue();
    return Kr::settingValue(key, QString(), false);
}

int Pref::getInt(const QString &key, bool committed) { return get(key, committed).toInt(); }
QString Pref::getString(const QString &key, bool committed) { return get(key, committed).toString(); }
bool Pref::getBool(const QString &key, bool committed) { return get(key, committed).toBool(); }

int Pref::set(const QString &key, const QVariant &value, bool save, int enable, bool scrambled)
{
    Pref *p = find(key);
    // An unregistered key has no Pref to hold the value, so it is written at once whatever save
    // says. For a registered key its own m_scrambled counts, not the argument.
    if (!p) {
        if (scrambled)
            Kr::setScrambledSetting(key, value.toString());
        else
            Kr::setSetting(key, value);
        return 1;
    }
    // apply must come before save, which reads the value back from the editor. Without a hook,
    // setting a combo box to 3 selects index 3, and save then commits 3.
    const int result = p->apply(value);
    if (save)
        p->save();
    if (enable == 0 || enable == 1)
        p->setEditorEnabled(enable == 1);
    return result;
}

void Pref::saveAll()
{
    for (Pref *p : qAsConst(g_registry))
        p->save();
}

void Pref::saveChanged(int group)
{
    for (Pref *p : qAsConst(g_registry)) {
        if (p->m_group == group && p->isChanged())
            p->save();
    }
}

bool Pref::isGroupChanged(int group)
{
    if (group < 1)
        return false;
    for (const Pref *p : qAsConst(g_registry)) {
        if (p->m_group == group && p->isChanged())
            return true;
    }
    return false;
}

void Pref::updateAllWidgets()
{
    for (Pref *p : qAsConst(g_registry))
        p->updateWidget();
}

void Pref::refreshComboBoxes()
{
    for (Pref *p : qAsConst(g_registry)) {
        if (auto *combo = qobject_cast<QComboBox *>(p->m_editor.data())) {
            const QVariant v = p->convert(p->m_value);
            // Unlike apply, this does not look up a text. The selection comes from m_value, so an
            // unsaved choice is replaced.
            if (v.type() == QVariant::Int)
                combo->setCurrentIndex(v.toInt());
        }
    }
}

// Nothing is saved on the way, so saveAll or saveChanged must come first. Pointers handed out by
// find and the registration functions are dead afterwards.
void Pref::clearAll()
{
    qDeleteAll(g_registry);
    g_registry.clear();
    qDeleteAll(g_unnamed);
    g_unnamed.clear();
}

QStringList Pref::keys() { return g_registry.keys(); }

void Pref::loadWidget(QWidget *widget, const QString &key, const QVariant &def)
{
    if (!widget)
        return;
    g_bindings.insert(widget, key);
    const QVariant v = Kr::settingValue(key, def, false);
    bool isInt = false;
    const int n = v.toInt(&isInt);
    if (auto *date = qobject_cast<QDateEdit *>(widget)) {
        const QDate d = v.toDate();
        if (d.isValid())
            date->setDate(d);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (isInt)
            combo->setCurrentIndex(n);
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        line->setText(v.toString());
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        if (isInt)
            slider->setValue(n);
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        if (isInt)
            check->setCheckState(Qt::CheckState(n));
    } else if (auto *button = checkableButton(widget)) {
        button->setChecked(v.toBool());
    }
}

void Pref::saveWidget(QWidget *widget)
{
    const auto it = g_bindings.constFind(widget);
    if (it == g_bindings.constEnd())
        return;
    const QString &key = it.value();
    // Unlike Pref::save, this writes the value even if it equals the default, and a line edit's
    // text is not trimmed.
    if (auto *date = qobject_cast<QDateEdit *>(widget))
        Kr::setSetting(key, date->date());
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        Kr::setSetting(key, combo->currentIndex());
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        Kr::setSetting(key, line->text());
    else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        Kr::setSetting(key, slider->value());
    else if (auto *check = qobject_cast<QCheckBox *>(widget))
        Kr::setSetting(key, int(check->checkState()));
    else if (auto *button = checkableButton(widget))
        Kr::setSetting(key, button->isChecked());
}

// Saves first, because saveWidget finds the key through the binding removed next. Call it while
// the widget still exists. Returns 1 if the widget was bound, otherwise 0.
int Pref::unloadWidget(QWidget *widget)
{
    saveWidget(widget);
    return g_bindings.remove(widget);
}

#include "moc_pref.cpp"
