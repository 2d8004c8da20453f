/*
 * Gives callers access to the phone form's controls without their having to know whether a control
 * exists: each method tests its control first and otherwise does nothing or returns a neutral
 * answer. The recent numbers live in the model of the number field's completer, which
 * setRecentNumbers creates. Adding and clearing numbers work only after that. The rest sets gains,
 * icons, texts and visibility from values the caller passes in; no call state is kept here.
 */
#include "mainwindow/hosts/phoneformhost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringListModel>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAction>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLabel>

#include "widgets/krdockwidget.h"
#include "widgets/krlineedit.h"

namespace {
QString phoneImage(const char *file) { return QStringLiteral(":/Images/Resources/") + QLatin1String(file); }
} // namespace

void PhoneFormHost::setAcceptEnabled(bool enabled)
{
    if (m_controls.accept)
        m_controls.accept->setEnabled(enabled);
}

void PhoneFormHost::setDialReady()
{
    if (m_controls.dial) {
        m_controls.dial->setEnabled(true);
        // The text is translated in the "tq4" context, so translations are looked up under that
        // name and changing it would lose them.
        m_controls.dial->setToolTip(QCoreApplication::translate("tq4", "Press to Dial"));
    }
    if (m_controls.number)
        m_controls.number->setReadOnly(false);
}

// True only once the field has a completer, so a number field alone is not enough:
// setRecentNumbers must have run or a completer must have been set otherwise.
bool PhoneFormHost::hasNumberField() { return completer() != nullptr; }

// A missing field counts as read-only, so callers do not try to write into it.
bool PhoneFormHost::isNumberReadOnly() { return !m_controls.number || m_controls.number->isReadOnly(); }

QString PhoneFormHost::numberText() { return m_controls.number ? m_controls.number->text() : QString(); }

void PhoneFormHost::setNumberText(const QString &text)
{
    if (m_controls.number)
        m_controls.number->setText(text);
}

QCompleter *PhoneFormHost::completer() const { return m_controls.number ? m_controls.number->completer() : nullptr; }

void PhoneFormHost::setRecentNumbers(const QStringList &numbers)
{
    // A field that already has a completer keeps it, and the numbers passed in are ignored; later
    // ones come in through addRecentNumber.
    if (!m_controls.number || m_controls.number->completer())
        return;
    // The field owns the completer and the completer owns the model, so all of them go together
    // and nothing needs deleting here.
    auto *completer = new QCompleter(m_controls.number);
    completer->setModel(new QStringListModel(numbers, completer));
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_controls.number->setCompleter(completer);
}

void PhoneFormHost::addRecentNumber(const QString &number)
{
    QCompleter *completer = this->completer();
    if (!completer)
        return;
    if (QAbstractItemModel *model = completer->model()) {
        // The row count is the index just past the last row: with three numbers in rows 0 to 2,
        // the new one goes into row 3. insertRow only makes an empty row, which setData then
        // fills. Duplicates are not checked for.
        const int row = model->rowCount();
        model->insertRow(row);
        model->setData(model->index(row, 0), number);
    }
    recentNumbersChanged(completer);
}

void PhoneFormHost::clearRecentNumbers()
{
    QCompleter *completer = this->completer();
    if (!completer)
        return;
    if (QAbstractItemModel *model = completer->model())
        model->removeRows(0, model->rowCount());
    recentNumbersChanged(completer);
}

// Applies the same completion mode and sorting as setRecentNumbers, so a change to either setting
// has to be made in both places.
void PhoneFormHost::recentNumbersChanged(QCompleter *completer)
{
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
}

void PhoneFormHost::showMicGain(int value)
{
    // Qt limits the value to the slider's range, and the slider signals a change only when its
    // value really differs.
    if (m_controls.micSlider)
        m_controls.micSlider->setValue(value);
}

void PhoneFormHost::showSpeakerGain(int value)
{
    if (m_controls.speakerSlider)
        m_controls.speakerSlider->setValue(value);
}

void PhoneFormHost::setGainControlsVisible(bool mic, bool speaker)
{
    // Each picture follows its slider's visibility. The raw pointers let controls of different
    // types share one loop, which skips missing ones.
    const std::pair<QWidget *, bool> controls[] = {{m_controls.micSlider.data(), mic},
                                                   {m_controls.micImage.data(), mic},
                                                   {m_controls.speakerSlider.data(), speaker},
                                                   {m_controls.speakerImage.data(), speaker}};
    for (const auto &[widget, visible] : controls) {
        if (widget)
            widget->setVisible(visible);
    }
}

// The picture shows the present state and the button carries the opposite icon: when muted, the
// picture is microphone2_off.png and the button gets microphone2.png.
void PhoneFormHost::showMicMuted(bool muted)
{
    if (m_controls.micImage)
        m_controls.micImage->setPixmap(QPixmap(phoneImage(muted ? "microphone2_off.png" : "microphone2.png")));
    // The button is asked for on every call, and both an unset function and a null result are
    // allowed for.
    if (QAbstractButton *mute = m_controls.muteButton ? m_controls.muteButton() : nullptr)
        mute->setIcon(QIcon(phoneImage(muted ? "microphone2.png" : "microphone2_off.png")));
}

bool PhoneFormHost::isSpeakerPhoneChecked() { return m_controls.speakerPhone && m_controls.speakerPhone->isChecked(); }

void PhoneFormHost::setSpeakerPhoneChecked(bool checked)
{
    // Only the check state changes here; the icon is set separately by showSpeakerPhone.
    if (m_controls.speakerPhone)
        m_controls.speakerPhone->setChecked(checked);
}

void PhoneFormHost::showSpeakerPhone(bool on)
{
    if (m_controls.speakerPhone)
        m_controls.speakerPhone->setIcon(QIcon(phoneImage(on ? "telephone.png" : "headset.png")));
}

void PhoneFormHost::setSpeakerPhoneVisible(bool visible)
{
    if (m_controls.speakerPhone)
        m_controls.speakerPhone->setVisible(visible);
}

void PhoneFormHost::setAudioWizardVisible(bool visible)
{
    if (m_controls.audioWizard)
        m_controls.audioWizard->setVisible(visible);
}

void PhoneFormHost::showVoipAction(bool phoneEnabled, bool usable)
{
    QAction *action = m_controls.enableVoip;
    if (!action)
        return;
    // The text names what choosing the action would do, while the icon shows the current state:
    // with the phone enabled it reads "Disable VoIP" beside user_headset.png.
    action->setText(phoneEnabled ? QCoreApplication::translate("tq4", "Disable &VoIP")
                                 : QCoreApplication::translate("tq4", "Enable &VoIP"));
    action->setIcon(QIcon(phoneImage(phoneEnabled ? "user_headset.png" : "user_headset_not.png")));
    action->setEnabled(usable);
}

void PhoneFormHost::setVoipActionVisible(bool visible)
{
    if (m_controls.enableVoip)
        m_controls.enableVoip->setVisible(visible);
}

// Qt also reports a dock as not visible while a window containing it is hidden, so false does not
// mean the dock itself was closed.
bool PhoneFormHost::isPhoneDockVisible() { return m_controls.phoneDock && m_controls.phoneDock->isVisible(); }

void PhoneFormHost::setPhoneDockTemporarilyHidden(bool hidden)
{
    if (m_controls.phoneDock)
        m_controls.phoneDock->setTemporarilyHidden(hidden);
}
