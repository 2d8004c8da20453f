// What the host items add to their widgets: the chat items' font, height, auto-scroll and menus,
// the audio sliders against the telephony interface, the playback slider, the whiteboard tool
// bars and history, the recordings list's minimum height, and the hand-raise and participant
// items' calls into the session facade and the notification hub.

#include <QtGui/QFont>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <memory>

#include "app/core/kr.h"
#include "fakemainwindow.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "qmlui/scene/kraudiocontrol.h"
#include "qmlui/scene/kraudiosliders.h"
#include "qmlui/scene/krchatproxies.h"
#include "qmlui/scene/krmainwindowproxies.h"
#include "qmlui/scene/krscenecontext.h"
#include "qmlui/scene/krwhiteboardproxies.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "scenehelpers.h"

class FakeAudio : public KrAudioControl
{
public:
    QStringList calls;
    bool speakerMuted = false;
    bool canSetMicGain() override { return true; }
    bool canSetSpeakerGain() override { return false; }
    void setMicGain(int gain) override { calls << QStringLiteral("micGain %1").arg(gain); }
    void setSpeakerGain(int gain) override { calls << QStringLiteral("speakerGain %1").arg(gain); }
    bool isMicMuted() override { return true; }
    bool isSpeakerMuted() override { return speakerMuted; }
    void setSpeakerMuted(bool muted) override { calls << QStringLiteral("speakerMuted %1").arg(muted); }
    QStringList micDevices() override { return {QStringLiteral("Built-in"), QStringLiteral("Headset")}; }
    QStringList speakerDevices() override { return {QStringLiteral("Speakers")}; }
    int currentMicDeviceIndex() override { return 1; }
    int currentSpeakerDeviceIndex() override { return 0; }
    void setMicDevice(const QString &name) override { calls << QStringLiteral("mic ") + name; }
    void setSpeakerDevice(const QString &name) override { calls << QStringLiteral("speaker ") + name; }
};

class FakeFacade : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    int participants = 7;
    Q_INVOKABLE void raiseHand() { calls << QStringLiteral("raise"); }
    Q_INVOKABLE void lowerHand() { calls << QStringLiteral("lower"); }
    Q_INVOKABLE bool isHandRaised() { return true; }
    Q_INVOKABLE int count() { return participants; }
signals:
    void raiseHandChanged();
    void raiseHandGrantedChanged();
    void participantRaisedHand();
    void participantLoweredHand();
    void participantCountChanged();
    // The viewer's playback reports.
    void SignalShowSliderToolTip(QPoint pos, QString text);
    void SignalPlayDurationChanged(QString duration);
    void SignalPlayPositionChanged(QString position);
};

class TestSceneProxies : public QObject
{
    Q_OBJECT

    std::unique_ptr<KrWidgetHost> m_host;
    FakeMainWindow m_main;
    FakeAudio m_audio;
    FakeFacade m_facade;
    KrTextEdit m_input;
    KrTextBrowser m_browser;
    QToolButton m_scroll;
    QComboBox m_combo;
    QSlider m_mic{Qt::Horizontal};
    QSlider m_speaker{Qt::Horizontal};
    QSlider m_playback{Qt::Horizontal};
    QToolBar m_mainBar;
    QWidget m_history;
    QListView m_customHistory;
    QListView m_recordings;
    QListView m_hands;
    QListView m_participants;
    QList<QStringList> m_menus;
    QList<QPoint> m_menuPoints;
    QMenu *m_lastMenu = nullptr;
    const QHash<QString, QWidget *> widgets() const
    {
        auto self = const_cast<TestSceneProxies *>(this);
        return {{"chatInputWidget", &self->m_input}, {"chatTextBrowser", &self->m_browser},
                {"chatScrollButton", &self->m_scroll}, {"chatToComboBox", &self->m_combo},
                {"sliderMic", &self->m_mic}, {"sliderSpeaker", &self->m_speaker},
                {"playbackSlider", &self->m_playback}, {"wbMainToolBar", &self->m_mainBar},
                {"wbHistoryWidget", &self->m_history}, {"wbCustomHistoryView", &self->m_customHistory},
                {"recordingsListWidget", &self->m_recordings}, {"handRaiseListView", &self->m_hands},
                {"participantListWidget", &self->m_participants}};
    }

    template<class T>
    T *item(const char *name) { return sceneItem<T>(m_host.get(), name); }

private slots:
    void initTestCase()
    {
        KrSceneContext *context = KrSceneContext::instance();
        context->setMainWindow(&m_main);
        context->setAudio(&m_audio);
        context->setObject(QStringLiteral("sessionOptions"), &m_facade);
        context->setObject(QStringLiteral("participantModel"), &m_facade);
        context->setObject(QStringLiteral("viewer"), &m_facade);
        context->setMenuRunner([this](QMenu *menu, const QPoint &at) {
            QStringList texts;
            for (QAction *a : menu->actions())
                texts << (a->isSeparator() ? QStringLiteral("--") : a->text() + (a->font().bold() ? "*" : ""));
            m_menus << texts;
            m_menuPoints << at;
            m_lastMenu = menu;
            return nullptr;
        });
        m_scroll.setCheckable(true);
        m_combo.addItems({QStringLiteral("Public Chat"), QString(), QStringLiteral("Ann")});
        const auto all = widgets();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            KrWidgetRegistry::instance()->registerWidget(it.key(), it.value());
        m_host.reset(new KrWidgetHost);
        QVERIFY(loadScene(m_host.get(), QStringLiteral("qrc:/test/proxyscene.qml"), QSize(700, 500)));
    }

    void cleanupTestCase()
    {
        m_host.reset();
        const auto all = widgets();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            KrWidgetRegistry::instance()->registerWidget(it.key(), nullptr);
        KrSceneContext *context = KrSceneContext::instance();
        context->setMainWindow(nullptr);
        context->setAudio(nullptr);
        context->setMenuRunner(nullptr);
    }

    void chatFontSizeChangesOnlyThePointSize()
    {
        auto *browser = item<KrChatTextBrowserWidget>("browser");
        QFont font = m_browser.font();
        font.setItalic(true);
        m_browser.setFont(font);
        browser->setFontSize(12);
        browser->increaseFontSize(2);
        QCOMPARE(browser->getFontSize(), 14);
        browser->decreaseFontSize(4);
        QCOMPARE(m_browser.font().pointSize(), 10);
        QVERIFY(m_browser.font().italic());
    }

    void chatInputHeightFixesTheInput()
    {
        auto *input = item<KrChatInputWidget>("input");
        input->setProperty("height", 35.7);
        QCOMPARE(m_input.minimumHeight(), 35);
        QCOMPARE(m_input.maximumHeight(), 35);
        QCOMPARE(input->property("height").toReal(), 35.0);
    }

    void chatInputMenuHasNoControlCharactersNorTrailingSeparator()
    {
        m_menus.clear();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), m_input.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&m_input, &e);
        QCOMPARE(m_menus.size(), 1);
        const QStringList menu = m_menus.first();
        QVERIFY(!menu.isEmpty());
        QVERIFY(!menu.contains(QStringLiteral("Insert Unicode control character")));
        QVERIFY(menu.last() != QStringLiteral("--"));
    }

    void autoScrollButtonTogglesStyleAndTip()
    {
        auto *scroll = item<KrChatScrollButton>("scroll");
        QSignalSpy toggled(&m_scroll, &QAbstractButton::toggled);
        const QString firstStyle = m_scroll.styleSheet();
        QCOMPARE(firstStyle, QStringLiteral("QWidget { background-color: darkGray; }"));
        QTest::mouseClick(&m_scroll, Qt::LeftButton);
        QVERIFY(scroll->isToggled());
        QCOMPARE(m_scroll.toolTip(), QStringLiteral("Stop automatically scrolling to the end"));
        QTest::mouseClick(&m_scroll, Qt::LeftButton);
        QVERIFY(!scroll->isToggled());
        QCOMPARE(m_scroll.styleSheet(), QStringLiteral("QWidget { background-color: transparent; }"));
        QCOMPARE(m_scroll.toolTip(), QStringLiteral("Automatically scroll to the end"));
        QCOMPARE(toggled.count(), 2); // the chat dock follows the checked state
    }

    void recipientChangesAreReportedForNamedEntries()
    {
        QSignalSpy changed(item<KrChatComboBox>("combo"), &KrChatComboBox::currentIndexChanged);
        m_combo.setCurrentIndex(1); // the empty entry
        QCOMPARE(changed.count(), 0);
        m_combo.setCurrentIndex(2);
        QCOMPARE(changed.count(), 1);
    }

    void storedGainIsAppliedWhenDevicesChange()
    {
        QVERIFY(Kr::openSettings(QStringLiteral("CorvaViewSceneTest")) >= 0);
        Kr::removeSetting(QStringLiteral("pref_mic_gain"));
        m_mic.setValue(50);
        QSignalSpy changed(item<KrAudioInputSlider>("mic"), &KrAudioInputSlider::audioInputDeviceChanged);
        m_audio.calls.clear();
        emit KrSceneContext::instance()->SignalAudioDevicesChanged();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_mic.value(), 50);
        QVERIFY(m_audio.calls.isEmpty());

        Kr::setSetting(QStringLiteral("pref_mic_gain"), 0);
        emit KrSceneContext::instance()->SignalAudioDevicesChanged();
        QCOMPARE(m_mic.value(), 0);
        QCOMPARE(m_audio.calls, QStringList{QStringLiteral("micGain 0")});
        Kr::closeSettings();
    }

    void deviceMenuMarksTheCurrentDeviceAndEndsWithVolumeControl()
    {
        auto *mic = item<KrAudioInputSlider>("mic");
        m_menus.clear();
        m_menuPoints.clear();
        mic->showInputDevicesContext(mic);
        QCOMPARE(m_menus.size(), 1);
        QCOMPARE(m_menus.first(), (QStringList{"Built-in", "Headset*", "--", "Volume Control"}));
        QCOMPARE(m_menuPoints.first(), QPoint(10, 150) + QPoint(-2, -16) + QPoint(13, 58));
        m_audio.calls.clear();
        m_lastMenu->actions().at(0)->trigger();
        QCOMPARE(m_audio.calls, QStringList{QStringLiteral("mic Built-in")});
        QVERIFY(item<KrAudioOutputSlider>("speaker")->isMuted() == false);
        QVERIFY(mic->isAudioInputSliderSupported());
        QVERIFY(!item<KrAudioOutputSlider>("speaker")->isAudioOutputSliderSupported());
    }

    void mutesGoThroughTheMainWindowAndThePhone()
    {
        m_main.calls.clear();
        m_audio.calls.clear();
        item<KrAudioInputSlider>("mic")->toggleMute();
        item<KrAudioOutputSlider>("speaker")->toggleMute();
        QCOMPARE(m_main.calls, QStringList{QStringLiteral("muted 1")});
        QCOMPARE(m_audio.calls, QStringList{QStringLiteral("speakerMuted 1")});
    }

    void slidersGoBackToTheOpenTunerAndReturn()
    {
        auto *mic = item<KrAudioInputSlider>("mic");
        auto *speaker = item<KrAudioOutputSlider>("speaker");
        mic->setMaxWidth(120);
        mic->setMaxHeight(30);
        m_main.calls.clear();
        emit KrSceneContext::instance()->SignalAudioTunerOpened();
        QVERIFY(!mic->widget() && !speaker->widget());
        QVERIFY(!m_mic.parentWidget());
        QCOMPARE(m_mic.maximumSize(), QSize(100, 21));
        QCOMPARE(m_main.calls, QStringList{QStringLiteral("tunerOpen 1")});

        emit KrSceneContext::instance()->SignalAudioTunerClosed();
        QCOMPARE(mic->widget(), &m_mic);
        QCOMPARE(speaker->widget(), &m_speaker);
        QCOMPARE(m_mic.maximumSize(), QSize(120, 30));
        QCOMPARE(m_speaker.maximumSize(), QSize(100, 21));
        QCOMPARE(m_main.calls, (QStringList{"tunerOpen 1", "hangUpAll", "tunerOpen 0"}));
    }

    void playbackSliderFollowsPlayback()
    {
        auto *slider = item<KrRecordedVideoSlider>("videoSliderProxy");
        QVERIFY(slider && !slider->widget() && !slider->isEnabled());
        emit KrSceneContext::instance()->SignalQmlViewFinishedLoaded();
        QCOMPARE(slider->widget(), &m_playback);
        QVERIFY(!m_playback.isEnabled());

        emit KrSceneContext::instance()->SignalPlaybackStarted(true);
        QVERIFY(slider->isEnabled() && m_playback.isEnabled());
        m_playback.setValue(40);
        emit KrSceneContext::instance()->SignalPlaybackStarted(false);
        QCOMPARE(m_playback.value(), 0);
        QVERIFY(!slider->isEnabled() && !m_playback.isEnabled());

        QSignalSpy position(slider, &KrRecordedVideoSlider::playPositionChanged);
        emit m_facade.SignalPlayPositionChanged(QStringLiteral("00:01:10"));
        emit m_facade.SignalPlayDurationChanged(QStringLiteral("00:20:00"));
        QCOMPARE(position.count(), 1);
        QCOMPARE(slider->playPosition(), QStringLiteral("00:01:10"));
        QCOMPARE(slider->playDuration(), QStringLiteral("00:20:00"));
    }

    void toolBarOrientationAndSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Vertical") << "Vertical" << int(Qt::Vertical) << "ver";
        QTest::newRow("HORIZONTAL") << "HORIZONTAL" << int(Qt::Horizontal) << "hor";
        QTest::newRow("neither keeps the last") << "diagonal" << int(Qt::Horizontal) << "hor";
    }

    void toolBarOrientationAndSize()
    {
        QFETCH(QString, text);
        QFETCH(int, orientation);
        QFETCH(QString, stored);
        auto *bar = item<KrWbToolBarItem>("mainBar");
        bar->setOrientation(text);
        QCOMPARE(int(m_mainBar.orientation()), orientation);
        QCOMPARE(bar->orientation(), stored);
        bar->setProperty("height", 35.7);
        QCOMPARE(m_mainBar.minimumHeight(), 35);
        QCOMPARE(m_mainBar.maximumHeight(), 35);
    }

    void historySwitchesBetweenPanelAndCustomList()
    {
        auto *history = item<WbHistoryWidget>("history");
        QCOMPARE(history->widget(), &m_history);
        QSignalSpy shown(history, &WbHistoryWidget::showHistory);
        emit KrSceneContext::instance()->SignalHistoryIsVisibleChanged(true);
        QCOMPARE(shown.count(), 1);

        emit KrSceneContext::instance()->SignalUseCustomHistoryView(true);
        QCOMPARE(history->widget(), &m_customHistory);
        QVERIFY(m_history.isHidden());
        emit KrSceneContext::instance()->SignalUseCustomHistoryView(false);
        QCOMPARE(history->widget(), &m_history);
        waitFrame(m_host.get());
        QVERIFY(m_history.isVisible());
        QVERIFY(m_customHistory.isHidden());
    }

    void recordingsListHidesBelowTwentyPixels()
    {
        auto *list = item<QQuickItem>("recordings");
        list->setHeight(19);
        QVERIFY(!list->isVisible());
        list->setHeight(20);
        QVERIFY(list->isVisible());
    }

    void handRaiseAndParticipantItemsCallTheFacades()
    {
        auto *hands = item<KrHandRaiseListWidget>("hands");
        m_facade.calls.clear();
        hands->raiseHand();
        hands->lowerHand();
        QVERIFY(hands->isHandRaised());
        QCOMPARE(m_facade.calls, (QStringList{"raise", "lower"}));

        // Without a notification hub a granted hand changes nothing; with one it is announced.
        QSignalSpy raised(&m_facade, &FakeFacade::participantRaisedHand);
        QSignalSpy granted(&m_facade, &FakeFacade::raiseHandGrantedChanged);
        emit KrSceneContext::instance()->SignalLocalParticipantHandGranted(true);
        QCOMPARE(raised.count(), 0);
        KrSceneContext::instance()->setObject(QStringLiteral("notifications"), &m_facade);
        emit KrSceneContext::instance()->SignalLocalParticipantHandGranted(true);
        QCOMPARE(raised.count(), 1);
        QCOMPARE(granted.count(), 1);
        KrSceneContext::instance()->setObject(QStringLiteral("notifications"), nullptr);

        auto *participants = item<KrParticipantListWidget>("participants");
        QCOMPARE(participants->participantCount(), 7);
        QSignalSpy count(participants, &KrParticipantListWidget::participantCountChanged);
        emit m_facade.participantCountChanged();
        QCOMPARE(count.count(), 1);
    }
};

QTEST_MAIN(TestSceneProxies)
#include "tst_sceneproxies.moc"
