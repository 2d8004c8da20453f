/*
 * Exercises the Pref registry against a real settings store and real widgets. Each test binds keys
 * to editors that are local variables, changes a value through the editor or through Pref, and
 * then checks the editor, the Pref getters and the stored entry. Registry and store are shared
 * static state, so init opens and empties the store before a test and cleanup empties the registry
 * and closes the store after it. HookOwner supplies the conversion method for the one test that
 * installs a callback on a preference.
 */
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/pref.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

// Stands in for the preferences dialog's conversion hooks: a combo box that stores its text.
class HookOwner
{
public:
    // With dir 1 an empty primary becomes the number 0, which the combo box shows as its first
    // entry, and other text passes through unchanged. With any other dir the secondary argument is
    // handed back as it came.
    QVariant textCombo(const QString &, const QVariant &, const QVariant &primary, const QVariant &secondary, int dir)
    {
        // Recorded so that the test can prove the hook ran in both directions.
        calls << dir;
        if (dir == 1)
            return primary.toString().isEmpty() ? QVariant(0) : primary;
        return secondary;
    }
    QList<int> calls;
};

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls around each
// test function and around each data row, and the _data slot, which supplies the rows.
class TestPref : public QObject
{
    Q_OBJECT

    bool stored(const QString &key) { return Kr::settingsStore()->contains(key); }

private slots:
    void init()
    {
        // The store must be open before it can be cleared; clearing drops entries left by an
        // earlier test or run, which would otherwise be loaded in place of the defaults.
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    void cleanup()
    {
        // Data rows reuse the key pref_k with different defaults, and the first registration of a
        // key wins. Without this call the second row would still get the Pref of the first. The
        // editors are already destroyed here, as they are locals of the test functions.
        Pref::clearAll();
        Kr::closeSettings();
    }

    // Saving a value equal to the default removes the key; anything else is stored.
    void saveRemovesDefault_data()
    {
        QTest::addColumn<QVariant>("def");
        QTest::addColumn<QVariant>("before"); // stored before registration, invalid: nothing
        QTest::addColumn<QVariant>("value");  // applied before saving, invalid: keep the loaded one
        QTest::addColumn<bool>("kept");
        QTest::newRow("stored equals default int") << QVariant(5) << QVariant(5) << QVariant() << false;
        QTest::newRow("stored text equals default int") << QVariant(5) << QVariant("5") << QVariant() << false;
        QTest::newRow("differs from default") << QVariant(5) << QVariant() << QVariant(6) << true;
        // Loads 7, applies 5 and saves: the value equals the default again, so the entry that held
        // 7 has to disappear.
        QTest::newRow("back to default") << QVariant(5) << QVariant(7) << QVariant(5) << false;
        QTest::newRow("bool default") << QVariant(true) << QVariant(false) << QVariant(true) << false;
        // The text "true" converts to a bool that differs from the default false, so the entry
        // stays.
        QTest::newRow("bool stored as text") << QVariant(false) << QVariant("true") << QVariant() << true;
        QTest::newRow("empty text default") << QVariant(QString()) << QVariant("x") << QVariant(QString()) << false;
        // A text that does not convert to the default's type is not the default, whatever Qt's
        // failed conversion (a null 0) compares equal to.
        QTest::newRow("text not a number, default 0") << QVariant(0) << QVariant() << QVariant("8o8o") << true;
        QTest::newRow("text not a number, stored") << QVariant(0) << QVariant("8o8o") << QVariant() << true;
        // Counterpart of the rows above: "0" does convert to the number 0, equals the default and
        // is not kept.
        QTest::newRow("text of the default number") << QVariant(0) << QVariant() << QVariant("0") << false;
    }
    void saveRemovesDefault()
    {
        QFETCH(QVariant, def);
        QFETCH(QVariant, before);
        QFETCH(QVariant, value);
        QFETCH(bool, kept);
        // Must come before the registration, because add reads the stored value at that moment.
        if (before.isValid())
            Kr::setSetting(QStringLiteral("pref_k"), before);
        Pref *p = Pref::add(QStringLiteral("pref_k"), def);
        if (before.isValid())
            QCOMPARE(p->value(), before);
        if (value.isValid())
            p->apply(value);
        p->save();
        QCOMPARE(stored(QStringLiteral("pref_k")), kept);
        // With the entry gone the getter falls back to the default. Both sides are compared as
        // text because the value may have another type, such as "0" against the number 0.
        if (!kept)
            QCOMPARE(Pref::get(QStringLiteral("pref_k")).toString(), def.toString());
    }

    // The editor shows plain text while the store holds the scrambled form. Saving also trims: two
    // leading spaces and one trailing space are gone from both the stored and the returned text.
    void scrambledWithEditor()
    {
        QLineEdit edit;
        Pref::bindScrambled(QStringLiteral("pref_acctUsername"), QString(), &edit, 1);
        edit.setText(QStringLiteral("  j\u00f6rg "));
        QVERIFY(Pref::keyChanged(QStringLiteral("pref_acctUsername")));
        Pref::saveChanged(1);
        // Reads the store directly, since getString would unscramble the text and hide what was
        // written.
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("pref_acctUsername")).toString(),
                 Kr::scramble(QStringLiteral("j\u00f6rg")));
        QCOMPARE(Pref::getString(QStringLiteral("pref_acctUsername")), QStringLiteral("j\u00f6rg"));
        // A second registration re-reads the store and shows the plain text.
        edit.clear();
        // The key keeps its editor although nullptr is passed here, and the stored text wins over
        // the default "other".
        Pref::bindScrambled(QStringLiteral("pref_acctUsername"), QStringLiteral("other"), nullptr, 0);
        QCOMPARE(edit.text(), QStringLiteral("j\u00f6rg"));
        QVERIFY(!Pref::keyChanged(QStringLiteral("pref_acctUsername")));
    }

    // A later add with the same key returns the existing Pref; its default false is ignored, and
    // editor and group 2 stay as bound.
    void firstRegistrationWins()
    {
        QCheckBox box;
        Pref *first = Pref::bind(QStringLiteral("pref_b"), true, &box, 2);
        QVERIFY(box.isChecked());
        Pref *again = Pref::add(QStringLiteral("pref_b"), false);
        QCOMPARE(again, first);
        QCOMPARE(first->defaultValue(), QVariant(true));
        QCOMPARE(first->editor(), &box);
        QCOMPARE(first->group(), 2);
    }

    void unregisteredKeys()
    {
        QCOMPARE(Pref::get(QStringLiteral("nothing")), QVariant(QString()));
        QCOMPARE(Pref::getInt(QStringLiteral("nothing")), 0);
        // A key without a registration is written straight to the store, and the result 1 reports
        // the write.
        QCOMPARE(Pref::set(QStringLiteral("direct"), 4), 1);
        QCOMPARE(Kr::settingInt(QStringLiteral("direct")), 4);
        // The last argument asks for scrambling. The literal below pins the stored form, so a
        // change to the scrambling fails here.
        QCOMPARE(Pref::set(QStringLiteral("secret"), QStringLiteral("abc"), true, -1, true), 1);
        QCOMPARE(Kr::settingString(QStringLiteral("secret")), QStringLiteral("Ozg5"));
        QCOMPARE(Pref::find(QString()), nullptr);
    }

    void setWithoutSaveOnlyShows()
    {
        QSlider slider;
        // A slider clamps to its range, so the range is set before any value is shown.
        slider.setRange(0, 100);
        Kr::setSetting(QStringLiteral("pref_s"), 10);
        Pref::bind(QStringLiteral("pref_s"), 0, &slider, 1);
        QCOMPARE(slider.value(), 10);
        // The third argument false skips the store and gives the result 0; the fourth, 0, disables
        // the editor.
        QCOMPARE(Pref::set(QStringLiteral("pref_s"), 42, false, 0), 0);
        QCOMPARE(slider.value(), 42);
        QVERIFY(!slider.isEnabled());
        // The flag picks the source: true gives the held value 10, false gives what the editor
        // shows, 42.
        QCOMPARE(Pref::getInt(QStringLiteral("pref_s"), true), 10);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_s"), false), 42);
        QVERIFY(Pref::keyChanged(QStringLiteral("pref_s")));
        QVERIFY(Pref::isGroupChanged(1));
        QVERIFY(!Pref::isGroupChanged(0));
        Pref::updateAllWidgets(); // revert
        QCOMPARE(slider.value(), 10);
        QVERIFY(!Pref::isGroupChanged(1));
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_s")), 10);
    }

    // Bound before its editor exists, a preference behaves as it would with the editor: an
    // unsaved value is pending (shown, changed, reverted or saved), and the editor made later
    // shows it, enabled state included.
    void editorMadeLater()
    {
        Kr::setSetting(QStringLiteral("pref_l"), 10);
        Pref *pref = Pref::bindLater(QStringLiteral("pref_l"), 0, 1);
        QVERIFY(pref && !pref->editor());
        QCOMPARE(Pref::set(QStringLiteral("pref_l"), 42, false, 0), 0);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_l"), true), 10);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_l"), false), 42);
        QVERIFY(Pref::isGroupChanged(1));
        Pref::updateAllWidgets(); // revert
        QVERIFY(!Pref::isGroupChanged(1));
        QCOMPARE(Pref::getInt(QStringLiteral("pref_l"), false), 10);

        // A pending value is stored by saving its group, as one typed into the editor.
        Pref::set(QStringLiteral("pref_l"), 43, false);
        Pref::saveChanged(1);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_l")), 43);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_l")), 43);

        // The value 44 and the disabled state are both set while no editor exists; attachEditor
        // must carry both over to the slider.
        Pref::set(QStringLiteral("pref_l"), 44, false, 0);
        QSlider slider;
        slider.setRange(0, 100);
        pref->attachEditor(&slider);
        QCOMPARE(pref->editor(), &slider);
        QCOMPARE(slider.value(), 44);
        QVERIFY(!slider.isEnabled());
        QVERIFY(Pref::keyChanged(QStringLiteral("pref_l")));
        // Once attached, the editor is the source of the pending value, so 45 replaces 44.
        slider.setValue(45);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_l"), false), 45);

        // Registered with an editor already, a key keeps it.
        QLineEdit edit;
        Pref::bind(QStringLiteral("pref_e"), QString(), &edit, 0);
        QCOMPARE(Pref::bindLater(QStringLiteral("pref_e"), QString(), 0)->editor(), &edit);
    }

    // Group 0 is left out of change tracking: the edit from "a" to "b" is not reported and
    // saveChanged(0) writes nothing. Only saveAll stores it.
    void groupZeroNeverChanged()
    {
        QLineEdit edit;
        Pref::bind(QStringLiteral("pref_z"), QStringLiteral("a"), &edit, 0);
        edit.setText(QStringLiteral("b"));
        QVERIFY(!Pref::keyChanged(QStringLiteral("pref_z")));
        Pref::saveChanged(0);
        QVERIFY(!stored(QStringLiteral("pref_z")));
        Pref::saveAll();
        QCOMPARE(Kr::settingString(QStringLiteral("pref_z")), QStringLiteral("b"));
    }

    void comboBoxes()
    {
        QComboBox combo;
        combo.addItems({ QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two") });
        // As the file holds it after a restart: the store gives back text ("2"), and the index
        // must still be shown.
        const QString file = Kr::settingsStore()->fileName();
        // The file name is fetched first and the store closed before the file is rewritten, so
        // that the reopened store reads the new content.
        Kr::closeSettings();
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[General]\npref_c=2\n");
        ini.close();
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView")), KR_S_OK);
        Kr::syncSettings();
        QCOMPARE(Kr::settingValue(QStringLiteral("pref_c")).userType(), int(QMetaType::QString));
        Pref *p = Pref::bind(QStringLiteral("pref_c"), 0, &combo, 1);
        QCOMPARE(combo.currentIndex(), 2);
        // The default 0 is an int, so the loaded text "2" is held as the number 2.
        QCOMPARE(p->value(), QVariant(2));
        // No current item reads as the held value, so it is never a change.
        combo.setCurrentIndex(-1);
        QVERIFY(!p->isChanged());
        Pref::refreshComboBoxes();
        QCOMPARE(combo.currentIndex(), 2);
        // A text no item has leaves the box without a selection.
        p->apply(QStringLiteral("three"));
        QCOMPARE(combo.currentIndex(), -1);
        // New items select index 2 again, the number loaded from the file, although the box had no
        // selection just before.
        p->setComboItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.currentIndex(), 2);
    }

    void hookConvertsBothWays()
    {
        HookOwner owner;
        QComboBox combo;
        combo.addItems({ QStringLiteral("Default"), QStringLiteral("USB Mic") });
        Pref *p = Pref::bind(QStringLiteral("pref_voiceInputdevice"), QString(), &combo, 1);
        QVERIFY(Pref::setCallback(QStringLiteral("pref_voiceInputdevice"),
                                  new TCallback<HookOwner>(&owner, &HookOwner::textCombo)));
        auto *unused = new TCallback<HookOwner>(&owner, &HookOwner::textCombo);
        // For an unknown key setCallback returns null and does not take the object, so the caller
        // still has to delete it.
        QCOMPARE(Pref::setCallback(QStringLiteral("unknown"), unused), nullptr);
        delete unused;
        // bind filled the box before the hook was installed, so it has to be shown again through
        // the hook.
        p->updateWidget();
        QCOMPARE(combo.currentIndex(), 0); // empty stored text shows the first entry
        combo.setCurrentIndex(1);
        QCOMPARE(p->widgetValue(), QVariant(QStringLiteral("USB Mic")));
        Pref::saveChanged(1);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voiceInputdevice")), QStringLiteral("USB Mic"));
        p->reloadWidget();
        QCOMPARE(combo.currentIndex(), 1);
        QVERIFY(owner.calls.contains(0) && owner.calls.contains(1));
        // A callback without a method returns -1 instead of calling anything.
        TCallback<HookOwner> empty(&owner, nullptr);
        QCOMPARE(empty.call(QString(), {}, {}, {}, 0), QVariant(-1));
    }

    void checkableButtonAndPlainButton()
    {
        QPushButton toggle;
        // Set before bind, since a push button is treated as an on/off editor only if it is
        // checkable.
        toggle.setCheckable(true);
        QPushButton plain;
        Pref::bind(QStringLiteral("pref_t"), true, &toggle, 1);
        Pref::bind(QStringLiteral("pref_p"), 3, &plain, 1);
        QVERIFY(toggle.isChecked());
        QCOMPARE(Pref::get(QStringLiteral("pref_p"), false), QVariant()); // unclassified editor reads nothing
    }

    // Simple bindings: load, save and unload by widget kind.
    void simpleBindings()
    {
        QLineEdit line;
        QCheckBox check;
        QComboBox combo;
        combo.addItems({ QStringLiteral("a"), QStringLiteral("b") });
        QDateEdit date;
        Kr::setSetting(QStringLiteral("w_line"), QStringLiteral(" text "));
        // A check box is stored as its Qt check state: 1 is partially checked and 2 is checked,
        // hence the 2 expected after unloading.
        Kr::setSetting(QStringLiteral("w_check"), 1);
        Pref::loadWidget(&line, QStringLiteral("w_line"), QString());
        Pref::loadWidget(&check, QStringLiteral("w_check"), 0);
        // Nothing is stored for the combo box and the date, so both show their defaults; unloading
        // then writes these to the store.
        Pref::loadWidget(&combo, QStringLiteral("w_combo"), 1);
        Pref::loadWidget(&date, QStringLiteral("w_date"), QDate(2020, 2, 29));
        QCOMPARE(line.text(), QStringLiteral(" text "));
        QCOMPARE(check.checkState(), Qt::PartiallyChecked);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(date.date(), QDate(2020, 2, 29));
        check.setCheckState(Qt::Checked);
        QCOMPARE(Pref::unloadWidget(&line), 1);
        QCOMPARE(Pref::unloadWidget(&check), 1);
        QCOMPARE(Pref::unloadWidget(&combo), 1);
        QCOMPARE(Pref::unloadWidget(&date), 1);
        // The first unload removed the binding, so a second one finds nothing and returns 0.
        QCOMPARE(Pref::unloadWidget(&date), 0);
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("w_line")).toString(), QStringLiteral(" text "));
        QCOMPARE(Kr::settingInt(QStringLiteral("w_check")), 2);
        QCOMPARE(Kr::settingInt(QStringLiteral("w_combo")), 1);
        QCOMPARE(Kr::settingValue(QStringLiteral("w_date")).toDate(), QDate(2020, 2, 29));
    }

    // Keys come back sorted, not in order of registration: "b" is added first but listed second.
    void clearAllEmptiesRegistry()
    {
        Pref::add(QStringLiteral("b"), 1);
        Pref::add(QStringLiteral("a"), 1);
        QCOMPARE(Pref::keys(), QStringList({ QStringLiteral("a"), QStringLiteral("b") }));
        Pref::clearAll();
        QVERIFY(Pref::keys().isEmpty());
        QCOMPARE(Pref::find(QStringLiteral("a")), nullptr);
    }
};

// Creates the application object that widgets need before running the tests. The moc output is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPref)
#include "tst_pref.moc"
