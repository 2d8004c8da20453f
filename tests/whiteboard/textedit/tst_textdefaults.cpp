// The text defaults dialog: what it shows without settings and for values outside its lists,
// what OK stores, and that Cancel stores nothing.

#include "whiteboard/textedit/textdefaults.h"

#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>

namespace {
// Checks the text defaults dialog against the user's settings, which the tests open afresh through
// a small helper whenever they read or write them. The store is emptied before each test, so
// nothing carries over from one to the next. Widgets are looked up by object name, and accept and
// reject take the place of clicks on OK and Cancel.
QSettings store()
{
    // QSettings can be neither copied nor moved, so this must stay a direct return of a temporary,
    // which C++17 builds in the caller.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}
} // namespace

class TestTextDefaults : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test. It removes every entry under this organisation and
    // application name, including any that were there before the run.
    void init() { store().clear(); }

    void withoutSettings()
    {
        // Nothing stored is the usual case, not a bad font description worth a warning.
        static QStringList warnings;
        // The list is static because a message handler is a plain function pointer, so its lambda
        // cannot capture a local variable.
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (text.contains(QLatin1String("QFont")))
                warnings << text;
        });
        TextDefaults dialog;
        dialog.show();
        // The old handler is put back before the checks, so that their failure messages are not
        // swallowed by the lambda, which drops whatever does not mention QFont.
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbFontFamily"))->currentText(),
                 QStringLiteral("Courier New"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbFontSize"))->currentText(), QStringLiteral("10"));
        QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("chkBold"))->isChecked());
        auto *tabs = dialog.findChild<QSpinBox *>(QStringLiteral("sbTabSpacing"));
        QCOMPARE(tabs->value(), 8);
        QCOMPARE(tabs->minimum(), 2);
        QCOMPARE(tabs->maximum(), 16);
    }

    void valuesOutsideTheListsAreShownEmpty()
    {
        store().setValue(QStringLiteral("wb_DefaultTextFont"), QFont(QStringLiteral("Verdana"), 13).toString());
        TextDefaults dialog;
        dialog.show();
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbFontFamily"))->currentIndex(), -1);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbFontSize"))->currentIndex(), -1);
        dialog.accept();
        // An empty family, and the size of a default font (the empty size is refused).
        QCOMPARE(store().value(QStringLiteral("wb_DefaultTextFont")).toString().section(QLatin1Char(','), 0, 1),
                 QStringLiteral(",%1").arg(QFont().pointSize()));
    }

    void okStoresAndCancelDoesNot()
    {
        TextDefaults dialog;
        dialog.show();
        dialog.findChild<QComboBox *>(QStringLiteral("cbFontFamily"))->setCurrentText(QStringLiteral("Arial"));
        dialog.findChild<QCheckBox *>(QStringLiteral("chkItalic"))->setChecked(true);
        dialog.findChild<QSpinBox *>(QStringLiteral("sbTabSpacing"))->setValue(4);
        dialog.reject();
        QVERIFY(!store().contains(QStringLiteral("wb_DefaultTextFont")));
        // The same dialog object is used again, so its widgets still hold the rejected edits until
        // show reloads them: the spacing must be 8, not 4.
        dialog.show(); // shown again: the stored values come back
        QCOMPARE(dialog.tabSpacing(), 8);
        dialog.findChild<QComboBox *>(QStringLiteral("cbFontFamily"))->setCurrentText(QStringLiteral("Arial"));
        dialog.findChild<QCheckBox *>(QStringLiteral("chkItalic"))->setChecked(true);
        dialog.findChild<QSpinBox *>(QStringLiteral("sbTabSpacing"))->setValue(4);
        dialog.accept();
        QFont saved;
        QVERIFY(saved.fromString(store().value(QStringLiteral("wb_DefaultTextFont")).toString()));
        QCOMPARE(saved.family(), QStringLiteral("Arial"));
        QVERIFY(saved.italic());
        // The size was never touched here, so the default of 10 is stored along with the edited
        // family and italics.
        QCOMPARE(saved.pointSize(), 10);
        QCOMPARE(store().value(QStringLiteral("wb_DefaultTabSpacing")).toInt(), 4);
    }
};

QTEST_MAIN(TestTextDefaults)
#include "tst_textdefaults.moc"
