#pragma once
// The microphone and speaker gain sliders of the audio tuning wizard, shown in the scene with mute,
// device-choice and volume-control operations; while the wizard is open they go back to it. The
// playback-position slider of the remote-screen viewer, shown while a recording plays.

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QMenu>

#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krscenenames.h"

// What the two gain sliders share; input selects the microphone, else the speaker.
class KrAudioSliderItem : public KrProxyItem
{
    Q_OBJECT
public:
    KrAudioSliderItem(bool input, QQuickItem *parent);
    ~KrAudioSliderItem() override;

    QString widgetName() const override;

public slots:
    void toggleMute();
    bool isMuted();
    void setMaxWidth(int w) { m_maxSize.setWidth(w); }
    void setMaxHeight(int h) { m_maxSize.setHeight(h); }

protected:
    void showDevices(QObject *object);
    void changeDevice(QAction *device);
    void showVolumeControl();
    void audioDevicesChanged();
    void widgetEmbedded(QWidget *widget) override;
    void sceneJoined(KR::KrScene *scene) override;

private:
    void tunerOpened();
    void tunerClosed();

    bool m_input;
    bool m_tunerOpen = false;
    QSize m_maxSize;
    QPointer<QMenu> m_menu;
};

class KrAudioInputSlider : public KrAudioSliderItem
{
    Q_OBJECT
public:
    explicit KrAudioInputSlider(QQuickItem *parent = nullptr);
signals:
    void audioInputDeviceChanged();
protected:
    void sceneJoined(KR::KrScene *scene) override;
public slots:
    bool isAudioInputSliderSupported();
    void showInputDevicesContext(QObject *object);
private slots:
    void SlotAudioDevicesChanged();
    void SlotChangeAudioInputDevice(QAction *device) { changeDevice(device); }
};

class KrAudioOutputSlider : public KrAudioSliderItem
{
    Q_OBJECT
public:
    explicit KrAudioOutputSlider(QQuickItem *parent = nullptr);
signals:
    void audioOutputDeviceChanged();
protected:
    void sceneJoined(KR::KrScene *scene) override;
public slots:
    bool isAudioOutputSliderSupported();
private slots:
    void SlotAudioDevicesChanged();
    void SlotChangeAudioOutputDevice(QAction *device) { changeDevice(device); }
};

// The viewer (the main window's KR::KrViewerLink) and its slider (KrSceneWidget::PlaybackSlider in
// the registry) exist once a recording can be played; the item finds them when the scene has loaded.
class KrRecordedVideoSlider : public KrProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString playPosition READ playPosition NOTIFY playPositionChanged)
    Q_PROPERTY(QString playDuration READ playDuration NOTIFY playDurationChanged)
public:
    explicit KrRecordedVideoSlider(QQuickItem *parent = nullptr);
    QString widgetName() const override { return m_found ? KrSceneNames::widget(KrSceneWidget::PlaybackSlider) : QString(); }
    QString playPosition() const { return m_position; }
    QString playDuration() const { return m_duration; }

signals:
    void playPositionChanged();
    void playDurationChanged();

private slots:
    void SlotPlaybackStarted(bool b);
    void initialize();
    void SlotShowSliderToolTip(const QPoint &pos, const QString &text);
    void SlotPlayPositionChanged(const QString &strPlayPosition);
    void SlotPlayDurationChanged(const QString &strPlayDuration);
    // The recorder's pause state each second of a playback; the slider shows nothing of it.
    void SlotPausedVideo(bool) {}

protected:
    void widgetEmbedded(QWidget *widget) override;
    void sceneJoined(KR::KrScene *scene) override;

private:
    bool m_found = false;
    QString m_position;
    QString m_duration;
};
