#pragma once
// PhoneFormHost: the phone side's controls (IPhoneFormHost) over the window's form, handed over
// when the form is wired (any may be missing, and each may go before this adaptor: it is then
// skipped). It puts the recent-numbers completer on the number field. GUI thread only.

#include <QtCore/QPointer>

#include <functional>

#include "mainwindow/controllers/iphoneformhost.h"

class KrDockWidget;
class KrLineEdit;
class QAbstractButton;
class QAbstractSlider;
class QAction;
class QCompleter;
class QLabel;

class PhoneFormHost : public IPhoneFormHost
{
public:
    struct Controls
    {
        QPointer<QAbstractButton> accept;
        QPointer<QAbstractButton> dial;
        QPointer<KrLineEdit> number;
        QPointer<QAbstractSlider> micSlider;
        QPointer<QAbstractSlider> speakerSlider;
        QPointer<QLabel> micImage;
        QPointer<QLabel> speakerImage;
        // The actions widget's Mute button, asked for each time (the widget rebuilds it).
        std::function<QAbstractButton *()> muteButton;
        QPointer<QAction> speakerPhone;
        QPointer<QAction> enableVoip;
        QPointer<QAction> audioWizard;
        QPointer<KrDockWidget> phoneDock;
    };

    void setControls(const Controls &controls) { m_controls = controls; }

    void setAcceptEnabled(bool enabled) override;
    void setDialReady() override;
    bool hasNumberField() override;
    bool isNumberReadOnly() override;
    QString numberText() override;
    void setNumberText(const QString &text) override;
    void setRecentNumbers(const QStringList &numbers) override;
    void addRecentNumber(const QString &number) override;
    void clearRecentNumbers() override;
    void showMicGain(int value) override;
    void showSpeakerGain(int value) override;
    void setGainControlsVisible(bool mic, bool speaker) override;
    void showMicMuted(bool muted) override;
    bool isSpeakerPhoneChecked() override;
    void setSpeakerPhoneChecked(bool checked) override;
    void showSpeakerPhone(bool on) override;
    void setSpeakerPhoneVisible(bool visible) override;
    void setAudioWizardVisible(bool visible) override;
    void showVoipAction(bool phoneEnabled, bool usable) override;
    void setVoipActionVisible(bool visible) override;
    bool isPhoneDockVisible() override;
    void setPhoneDockTemporarilyHidden(bool hidden) override;

private:
    QCompleter *completer() const;
    // The completer's list after a change, completing inline again.
    void recentNumbersChanged(QCompleter *completer);

    Controls m_controls;
};
