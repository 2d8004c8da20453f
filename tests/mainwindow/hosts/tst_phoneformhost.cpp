/*
 * Checks that the form host drives whichever phone controls it was given and copes with those it
 * was not. Each test fills a Controls struct with plain Qt widgets, hands it over with
 * setControls, then calls the host and reads the result from the widgets themselves. The host
 * works on the widgets it is given, which the tests own and may delete while it still refers to
 * them. Number completion needs a second step after setControls, since the completer arrives with
 * the first list of recent numbers.
 */
#include <QtTest/QtTest>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QAction>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include "mainwindow/hosts/phoneformhost.h"
#include "widgets/krlineedit.h"

// The phone controls as the window's form has them, and as the phone side leaves them.
class TestPhoneFormHost : public QObject
{
    Q_OBJECT

private slots:
    // The number field completes from the recent numbers, inline and whatever their letter case;
    // a field that completes already keeps its own list.
    void recentNumbers()
    {
        // Declared before the form, so it is destroyed after it.
        KrLineEdit number;
        PhoneFormHost form;
        QVERIFY(!form.hasNumberField());
        PhoneFormHost::Controls controls;
        controls.number = &number;
        form.setControls(controls);
        QVERIFY(!form.hasNumberField()); // not yet completing
        form.setRecentNumbers({QStringLiteral("100")});
        QVERIFY(form.hasNumberField());
        // Kept to prove by address that the second setRecentNumbers call does not swap in another
        // completer.
        QCompleter *completer = number.completer();
        QCOMPARE(completer->completionMode(), QCompleter::InlineCompletion);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        form.setRecentNumbers({QStringLiteral("other")});
        QCOMPARE(number.completer(), completer);
        QAbstractItemModel *model = completer->model();
        form.addRecentNumber(QStringLiteral("201"));
        // One entry was there before, and 201 is appended behind it at row 1.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("201"));
        // The model pointer taken earlier is read again, so clearing has to empty that same model.
        form.clearRecentNumbers();
        QCOMPARE(model->rowCount(), 0);
    }

    // Every control may be missing, or gone: nothing happens, and the questions answer no.
    void missingControls()
    {
        PhoneFormHost form;
        // On the heap and without a parent, so that the test can delete it while the form still
        // refers to it.
        auto *accept = new QPushButton;
        PhoneFormHost::Controls controls;
        controls.accept = accept;
        form.setControls(controls);
        // Shows that the button is really connected to the form before it is deleted; otherwise
        // the later calls would prove nothing.
        form.setAcceptEnabled(false);
        QVERIFY(!accept->isEnabled());
        delete accept;
        // The form has to notice by itself that the button is gone, as nobody calls setControls
        // again.
        form.setAcceptEnabled(true);
        form.setDialReady();
        form.setNumberText(QStringLiteral("1"));
        form.showMicGain(3);
        form.setGainControlsVisible(true, true);
        form.showMicMuted(true);
        form.setSpeakerPhoneChecked(true);
        form.showVoipAction(true, true);
        form.setPhoneDockTemporarilyHidden(true);
        // Unlike the other questions this one answers yes: without a field there is nothing to
        // type into.
        QVERIFY(form.isNumberReadOnly());
        QVERIFY(form.numberText().isEmpty());
        QVERIFY(!form.isSpeakerPhoneChecked());
        QVERIFY(!form.isPhoneDockVisible());
    }

    void controls()
    {
        QPushButton dial;
        KrLineEdit number;
        QAction speakerPhone(nullptr), enableVoip(nullptr);
        // An action that is not checkable never reports itself as checked, so the speaker phone
        // check below would fail without this.
        speakerPhone.setCheckable(true);
        // The sliders and pictures in a shown window, so that their visibility tells.
        QWidget window;
        auto *mic = new QSlider(&window);
        auto *speaker = new QSlider(&window);
        auto *micImage = new QLabel(&window);
        auto *speakerImage = new QLabel(&window);
        // A slider clamps its value to its range; 40 lies within 0 to 100 and comes back
        // unchanged.
        mic->setRange(0, 100);
        // Shown after the children are made, so they appear together with it.
        window.show();
        PhoneFormHost form;
        PhoneFormHost::Controls controls;
        controls.dial = &dial;
        controls.number = &number;
        controls.micSlider = mic;
        controls.speakerSlider = speaker;
        controls.micImage = micImage;
        controls.speakerImage = speakerImage;
        controls.speakerPhone = &speakerPhone;
        controls.enableVoip = &enableVoip;
        form.setControls(controls);

        // Both start in the opposite of the ready state, so the checks cannot pass on defaults.
        dial.setEnabled(false);
        number.setReadOnly(true);
        form.setDialReady();
        QVERIFY(dial.isEnabled());
        QCOMPARE(dial.toolTip(), QStringLiteral("Press to Dial"));
        QVERIFY(!form.isNumberReadOnly());
        form.setNumberText(QStringLiteral("12"));
        QCOMPARE(number.text(), QStringLiteral("12"));

        form.showMicGain(40);
        QCOMPARE(mic->value(), 40);
        // The first flag is for the microphone, the second for the speaker, and each covers the
        // slider and its picture. Different values reveal a mix-up.
        form.setGainControlsVisible(true, false);
        QVERIFY(mic->isVisible() && micImage->isVisible());
        QVERIFY(!speaker->isVisible() && !speakerImage->isVisible());
        form.showMicMuted(true);
        // The label was made without a picture, so one that is not null was put there by the form.
        QVERIFY(!micImage->pixmap(Qt::ReturnByValue).isNull());

        form.setSpeakerPhoneChecked(true);
        QVERIFY(form.isSpeakerPhoneChecked());
        form.setSpeakerPhoneVisible(false);
        QVERIFY(!speakerPhone.isVisible());

        // The first flag says whether VoIP is on, and the text offers the opposite; the second
        // enables the action. The two calls use (true, false) and (false, true), so exchanged
        // arguments would fail.
        form.showVoipAction(true, false);
        QCOMPARE(enableVoip.text(), QStringLiteral("Disable &VoIP"));
        QVERIFY(!enableVoip.isEnabled());
        form.showVoipAction(false, true);
        QCOMPARE(enableVoip.text(), QStringLiteral("Enable &VoIP"));
        QVERIFY(enableVoip.isEnabled());
        form.setVoipActionVisible(false);
        QVERIFY(!enableVoip.isVisible());
    }
};

QTEST_MAIN(TestPhoneFormHost)
#include "tst_phoneformhost.moc"
