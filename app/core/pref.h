#pragma once
// Pref: one registered preference (a settings key with its default, optional editor widget,
// optional scrambling and conversion hook), and the process-wide registry of them.
// Registered keys answer from their Pref; unregistered keys go straight to the settings store.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

#include "app/core/callback.h"

class QWidget;

class Pref : public QObject
{
    Q_OBJECT
public:
    Pref(const QString &key, const QVariant &def, int group, QObject *editor, bool scrambled, Callback *hook);
    ~Pref() override;

    // --- Registration; each returns the Pref, new or existing (the first registration wins) ---
    static Pref *registerPref(const QString &key, const QVariant &def, int group, QObject *editor, bool scrambled,
                              Callback *hook);
    static Pref *bind(const QString &key, const QVariant &def, QObject *editor, int group);
    static Pref *bindScrambled(const QString &key, const QVariant &def, QObject *editor, int group);
    // A preference whose editor is made later (a dialog made at its first need): until
    // attachEditor, it keeps what the editor would show, so an edit not yet saved behaves as one
    // typed into the editor (not committed until save, reported by isChanged).
    static Pref *bindLater(const QString &key, const QVariant &def, int group, bool scrambled = false);
    static Pref *add(const QString &key, const QVariant &def);
    static Pref *addScrambled(const QString &key, const QVariant &def);
    // Replaces the hook of a registered key; null (hook not taken) for an empty or unknown key.
    static Pref *setCallback(const QString &key, Callback *hook);

    // --- One preference ---
    void load();
    QVariant value() const { return m_value; }
    QVariant defaultValue() const { return m_default; }
    QString key() const { return m_key; }
    int group() const { return m_group; }
    QObject *editor() const { return m_editor; }
    // The editor of a preference bound later: shows what the preference holds, edit included.
    void attachEditor(QObject *editor);
    // Enables or disables the editor, made or not yet.
    void setEditorEnabled(bool enabled);
    bool isScrambled() const { return m_scrambled; }
    QVariant convert(const QVariant &value) const;
    int apply(const QVariant &value);
    QVariant widgetValue() const;
    void save();
    void updateWidget();
    void reloadWidget();
    bool isChanged() const;
    void setComboItems(const QStringList &items);

    // --- Program-wide ---
    static Pref *find(const QString &key);
    static bool keyChanged(const QString &key);
    static QVariant get(const QString &key, bool committed = true);
    static int getInt(const QString &key, bool committed = true);
    static QString getString(const QString &key, bool committed = true);
    static bool getBool(const QString &key, bool committed = true);
    static int set(const QString &key, const QVariant &value, bool save = true, int enable = -1, bool scrambled = false);
    static void saveAll();
    static void saveChanged(int group);
    static bool isGroupChanged(int group);
    static void updateAllWidgets();
    static void refreshComboBoxes();
    static void clearAll();
    // Registered keys in key order.
    static QStringList keys();

    // --- Simple bindings: widget to key, no Pref ---
    static void loadWidget(QWidget *widget, const QString &key, const QVariant &def);
    static void saveWidget(QWidget *widget);
    static int unloadWidget(QWidget *widget);

private:
    QVariant readStored(const QVariant &def) const;

    QString m_key;
    QVariant m_value = false;
    QVariant m_default;
    int m_group = 0;
    QPointer<QObject> m_editor;
    bool m_scrambled = false;
    std::unique_ptr<Callback> m_hook;
    // Bound later and its editor not made yet: m_shown stands in for the editor's value, and
    // m_shownEnabled (-1 untold) for its enabled state.
    bool m_editorLater = false;
    QVariant m_shown;
    int m_shownEnabled = -1;
};
