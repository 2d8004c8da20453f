// What the host items add to their widgets: the chat items' font, height, auto-scroll and menus,
// the audio sliders against the telephony interface, the playback slider, the whiteboard tool
// bars and history, the recordings list's minimum height, and the hand-raise and participant
// items' calls into the session facade, the participant model and the notification hub.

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
#include "../fakescene.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "qmlui/data/kraudiocontrol.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/kraudiosliders.h"
#include "qmlui/scene/krchatproxies.h"
#include "qmlui/scene/krmainwindowproxies.h"
#include "qmlui/scene/krwhiteboardproxies.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "scenehelpers.h"

// Plays the telephony side for the sliders: the setters just add a line to calls, and the getters
// give fixed answers. A test clears calls, acts, and compares the exact lines in order.
class FakeAudio : public KrAudioControl
{
public:
    // Flags are written as numbers, so muting the speaker gives "speakerMuted 1".
    QStringList calls;
    // setSpeakerMuted() records the request but leaves this alone, so the speaker still counts as
    // unmuted after a toggle.
    bool speakerMuted = false;
    // Microphone and speaker answer differently, which shows whether a slider asks about its own
    // device.
    bool canSetMicGain() override { return true; }
    bool canSetSpeakerGain() override { return false; }
    void setMicGain(int gain) override { calls << QStringLiteral("micGain %1").arg(gain); }
    void setSpeakerGain(int gain) override { calls << QStringLiteral("speakerGain %1").arg(gain); }
    bool isMicMuted() override { return true; }
    bool isSpeakerMuted() override { return speakerMuted; }
    void setSpeakerMuted(bool muted) override { calls << QStringLiteral("speakerMuted %1").arg(muted); }
    QStringList micDevices() override { return {QStringLiteral("Built-in"), QStringLiteral("Headset")}; }
    QStringList speakerDevices() override { return {QStringLiteral("Speakers")}; }
    // Index 1 is "Headset" in micDevices(), the entry the device menu has to mark.
    int currentMicDeviceIndex() override { return 1; }
    int currentSpeakerDeviceIndex() override { return 0; }
    void setMicDevice(const QString &name) override { calls << QStringLiteral("mic ") + name; }
    void setSpeakerDevice(const QString &name) override { calls << QStringLiteral("speaker ") + name; }
    void setRingerMuted(bool muted) override { calls << QStringLiteral("ringerMuted %1").arg(muted); }
};

// The media flag in hexadecimal, the form in which the host's log writes it in "requestMedia"
// lines.
const QString kHand = QString::number(KrSharingLink::MediaHand, 16);

// One scene, loaded in initTestCase(), serves all the tests, and the widgets and facades are
// members shared between them. State therefore carries over from one test or data row to the next,
// and a test that changes the host puts it back.
class TestSceneProxies : public QObject
{
    Q_OBJECT

    std::unique_ptr<KrWidgetHost> m_host;
    FakeHost m_main; // installed as the scene's host first: the facades below register with it
    FakeAudio m_audio;
    // Members are built in the order they are declared, so this and the participant list must stay
    // below m_main.
    KrSessionOptions m_options{KR::KrScene::instance()};
    KrParticipantList m_participants{KR::KrScene::instance()};
    // Not given to the host at first; the hand-raise test sets m_main.hub to it and takes it away
    // again.
    KrNotifications m_hub;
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
    QListView m_participantView;
    // One entry for each menu the runner was handed, holding the texts of its actions.
    QList<QStringList> m_menus;
    QList<QPoint> m_menuPoints;
    // Kept so that a test can trigger an entry after the call that opened the menu has returned.
    QMenu *m_lastMenu = nullptr;
    // Used both to register the widgets and to take them out again, so a widget added here is
    // covered at both ends. The const_cast is needed because the registry takes pointers to
    // non-const widgets from this const method.
    const QHash<QString, QWidget *> widgets() const
    {
        auto self = const_cast<TestSceneProxies *>(this);
        using W = KrSceneWidget;
        const std::pair<W, QWidget *> all[] = {
            {W::ChatInput, &self->m_input}, {W::ChatTextBrowser, &self->m_browser},
            {W::ChatScrollButton, &self->m_scroll}, {W::ChatToComboBox, &self->m_combo},
            {W::SliderMic, &self->m_mic}, {W::SliderSpeaker, &self->m_speaker},
            {W::PlaybackSlider, &self->m_playback}, {W::WbMainToolBar, &self->m_mainBar},
            {W::WbHistory, &self->m_history}, {W::WbCustomHistory, &self->m_customHistory},
            {W::RecordingsList, &self->m_recordings}, {W::HandRaiseList, &self->m_hands},
            {W::ParticipantList, &self->m_participantView}};
        QHash<QString, QWidget *> byName;
        for (const auto &entry : all)
            byName.insert(KrSceneNames::widget(entry.first), entry.second);
        return byName;
    }

    // Finds a proxy item by name in the loaded scene, so it can be used just between
    // initTestCase() and cleanupTestCase().
    template<class T>
    T *item(const char *name) { return sceneItem<T>(m_host.get(), name); }

private slots:
    // The host's facades, the menu runner and the widgets are all in place before the scene is
    // loaded, so its items find them from the start.
    void initTestCase()
    {
        QCOMPARE(KrScene::instance()->sessionOptions(), &m_options);
        m_main.audioControl = &m_audio;
        m_main.participantModel = &m_participants;
        // Takes the place of showing the menu: it records the menu and returns null, as if nothing
        // had been chosen, so no test blocks on an open popup.
        KrScene::instance()->setMenuRunner([this](QMenu *menu, const QPoint &at) {
            QStringList texts;
            // Separators become "--" and a bold entry gets a star, so the current device reads
            // "Headset*".
            for (QAction *a : menu->actions())
                texts << (a->isSeparator() ? QStringLiteral("--") : a->text() + (a->font().bold() ? "*" : ""));
            m_menus << texts;
            m_menuPoints << at;
            m_lastMenu = menu;
            return nullptr;
        });
        // A QAbstractButton emits toggled() only when it is checkable.
        m_scroll.setCheckable(true);
        // The empty entry at index 1 is there for the recipient test; the combo box starts at
        // index 0.
        m_combo.addItems({QStringLiteral("Public Chat"), QString(), QStringLiteral("Ann")});
        const auto all = widgets();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(it.key(), it.value());
        m_host.reset(new KrWidgetHost);
        QVERIFY(loadScene(m_host.get(), QStringLiteral("qrc:/test/proxyscene.qml"), QSize(700, 500)));
    }

    void cleanupTestCase()
    {
        // The scene goes first, while the widgets it shows still exist. Left to the destructor,
        // m_host would go last, since it is declared before them.
        m_host.reset();
        const auto all = widgets();
        // The registry belongs to the scene instance, not to this object, so its pointers to the
        // member widgets are cleared before those are destroyed.
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(it.key(), nullptr);
        // The runner captured this, so it must not outlive the test object.
        KrScene::instance()->setMenuRunner(nullptr);
    }

    void chatFontSizeChangesOnlyThePointSize()
    {
        auto *browser = item<KrChatTextBrowserWidget>("browser");
        QFont font = m_browser.font();
        // Italic serves as a marker: a size change that built a new font instead of altering the
        // current one would lose it. The sizes go 12, then 14, then 10.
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
        // The fraction is cut off, not rounded: 35.7 becomes 35, and the property reads back the
        // height really used. Equal minimum and maximum keep a layout from changing it.
        input->setProperty("height", 35.7);
        QCOMPARE(m_input.minimumHeight(), 35);
        QCOMPARE(m_input.maximumHeight(), 35);
        QCOMPARE(input->property("height").toReal(), 35.0);
    }

    void chatInputMenuHasNoControlCharactersNorTrailingSeparator()
    {
        m_menus.clear();
        // The event goes straight to the widget, with the same point given in local and global
        // coordinates, so no real mouse is involved.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), m_input.mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(&m_input, &e);
        QCOMPARE(m_menus.size(), 1);
        const QStringList menu = m_menus.first();
        // Checked before last() below, which must not be called on an empty list.
        QVERIFY(!menu.isEmpty());
        QVERIFY(!menu.contains(QStringLiteral("Insert Unicode control character")));
        // Taking out the control character entry could otherwise leave the separator before it at
        // the end of the menu.
        QVERIFY(menu.last() != QStringLiteral("--"));
    }

    void autoScrollButtonTogglesStyleAndTip()
    {
        auto *scroll = item<KrChatScrollButton>("scroll");
        QSignalSpy toggled(&m_scroll, &QAbstractButton::toggled);
        const QString firstStyle = m_scroll.styleSheet();
        QCOMPARE(firstStyle, QStringLiteral("QWidget { background-color: darkGray; }"));
        // The click goes to the widget, and the proxy has to follow it. The tip names what the
        // next click does, so it says "Stop" while scrolling is on.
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
        // The spy watches the proxy's signal; the combo box's own one fires for both moves. Going
        // from 0 to the empty entry 1 stays silent, and going on to 2 is reported.
        QSignalSpy changed(item<KrChatComboBox>("combo"), &KrChatComboBox::currentIndexChanged);
        m_combo.setCurrentIndex(1); // the empty entry
        QCOMPARE(changed.count(), 0);
        m_combo.setCurrentIndex(2);
        QCOMPARE(changed.count(), 1);
    }

    void storedGainIsAppliedWhenDevicesChange()
    {
        QVERIFY(Kr::openSettings(QStringLiteral("CorvaViewSceneTest")) >= 0);
        // A gain left in the settings by an earlier run would break the first half, which needs
        // the key to be absent.
        Kr::removeSetting(QStringLiteral("pref_mic_gain"));
        m_mic.setValue(50);
        QSignalSpy changed(item<KrAudioInputSlider>("mic"), &KrAudioInputSlider::audioInputDeviceChanged);
        m_audio.calls.clear();
        emit KrScene::instance()->SignalAudioDevicesChanged();
        // The device change is reported even with no stored gain, while the slider keeps its 50
        // and the phone gets no call.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_mic.value(), 50);
        QVERIFY(m_audio.calls.isEmpty());

        // A stored 0 is a real gain, unlike a missing key: the slider goes from 50 to 0 and the
        // phone is told.
        Kr::setSetting(QStringLiteral("pref_mic_gain"), 0);
        emit KrScene::instance()->SignalAudioDevicesChanged();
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
        // The three parts add up to (21, 192), the point handed to the menu runner.
        QCOMPARE(m_menuPoints.first(), QPoint(10, 150) + QPoint(-2, -16) + QPoint(13, 58));
        m_audio.calls.clear();
        // Entry 0 is not the current device, and choosing it passes the device's name to the
        // phone, not its index.
        m_lastMenu->actions().at(0)->trigger();
        QCOMPARE(m_audio.calls, QStringList{QStringLiteral("mic Built-in")});
        QVERIFY(item<KrAudioOutputSlider>("speaker")->isMuted() == false);
        // Follows FakeAudio, which allows setting the gain for the microphone and refuses it for
        // the speaker.
        QVERIFY(mic->isAudioInputSliderSupported());
        QVERIFY(!item<KrAudioOutputSlider>("speaker")->isAudioOutputSliderSupported());
    }

    void mutesGoThroughTheMainWindowAndThePhone()
    {
        m_main.log.take();
        m_audio.calls.clear();
        // The two mutes take different routes: the microphone's shows up in the main window's log
        // alone, the speaker's among the phone's calls alone.
        item<KrAudioInputSlider>("mic")->toggleMute();
        item<KrAudioOutputSlider>("speaker")->toggleMute();
        QCOMPARE(m_main.log.take(), QStringList{QStringLiteral("localMute:1")});
        QCOMPARE(m_audio.calls, QStringList{QStringLiteral("speakerMuted 1")});
        // The tool bars' speaker button silences telephony's ringer; without telephony it does nothing.
        m_audio.calls.clear();
        m_options.muteSpeakers(true);
        m_options.muteSpeakers(false);
        QCOMPARE(m_audio.calls, (QStringList{QStringLiteral("ringerMuted 1"), QStringLiteral("ringerMuted 0")}));
        m_main.audioControl = nullptr;
        m_options.muteSpeakers(true);
        // Put back before the comparison, because a failing QCOMPARE leaves the function and later
        // tests need the phone. The size staying at 2 shows that the call without telephony
        // reached nobody.
        m_main.audioControl = &m_audio;
        QCOMPARE(m_audio.calls.size(), 2);
        QCOMPARE(m_main.log.take(), QStringList{});
    }

    void slidersGoBackToTheOpenTunerAndReturn()
    {
        auto *mic = item<KrAudioInputSlider>("mic");
        auto *speaker = item<KrAudioOutputSlider>("speaker");
        // Limits of the microphone's own, to show that they are lifted while the tuner has the
        // slider and return afterwards. The speaker is given none and ends at 100 by 21.
        mic->setMaxWidth(120);
        mic->setMaxHeight(30);
        m_main.log.take();
        emit KrScene::instance()->SignalAudioTunerOpened();
        // Both proxies let go of their sliders, and the microphone's is left without a parent,
        // free to be placed elsewhere.
        QVERIFY(!mic->widget() && !speaker->widget());
        QVERIFY(!m_mic.parentWidget());
        QCOMPARE(m_mic.maximumSize(), QSize(100, 21));
        // Read through calls, which leaves the line in the log; that is why the take() at the end
        // lists "tunerOpen:1" again.
        QCOMPARE(m_main.log.calls, QStringList{QStringLiteral("tunerOpen:1")});

        emit KrScene::instance()->SignalAudioTunerClosed();
        QCOMPARE(mic->widget(), &m_mic);
        QCOMPARE(speaker->widget(), &m_speaker);
        QCOMPARE(m_mic.maximumSize(), QSize(120, 30));
        QCOMPARE(m_speaker.maximumSize(), QSize(100, 21));
        // Closing hangs up every call without asking about the recording.
        QCOMPARE(m_main.log.take(), (QStringList{"tunerOpen:1", "hangUp:-1:0", "tunerOpen:0"}));
    }

    void playbackSliderFollowsPlayback()
    {
        auto *slider = item<KrRecordedVideoSlider>("videoSliderProxy");
        // Unlike the volume sliders, this item has no widget until the scene reports that it has
        // finished loading. The null check comes first because the other two conditions use the
        // pointer.
        QVERIFY(slider && !slider->widget() && !slider->isEnabled());
        emit KrScene::instance()->SignalQmlViewFinishedLoaded();
        QCOMPARE(slider->widget(), &m_playback);
        QVERIFY(!m_playback.isEnabled());

        emit KrScene::instance()->SignalPlaybackStarted(true);
        QVERIFY(slider->isEnabled() && m_playback.isEnabled());
        // Moved away from 0 so that the reset at the end of playback can be seen.
        m_playback.setValue(40);
        emit KrScene::instance()->SignalPlaybackStarted(false);
        QCOMPARE(m_playback.value(), 0);
        QVERIFY(!slider->isEnabled() && !m_playback.isEnabled());

        QSignalSpy position(slider, &KrRecordedVideoSlider::playPositionChanged);
        emit m_main.viewerLink.SignalPlayPositionChanged(QStringLiteral("00:01:10"));
        emit m_main.viewerLink.SignalPlayDurationChanged(QStringLiteral("00:20:00"));
        // Two signals were sent but the position is reported once: a new duration does not count
        // as a change of position.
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
        // Relies on the row before it, which left the shared tool bar horizontal; an unknown word
        // changes nothing.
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
        // The item gives back its own short form, "ver" or "hor", not the text it was set with.
        QCOMPARE(bar->orientation(), stored);
        bar->setProperty("height", 35.7);
        QCOMPARE(m_mainBar.minimumHeight(), 35);
        QCOMPARE(m_mainBar.maximumHeight(), 35);
    }

    void historySwitchesBetweenPanelAndCustomList()
    {
        auto *history = item<WbHistoryWidget>("history");
        // One item shows either of two widgets, beginning with the history panel; the signals
        // below swap them.
        QCOMPARE(history->widget(), &m_history);
        QSignalSpy shown(history, &WbHistoryWidget::showHistory);
        emit KrScene::instance()->SignalHistoryIsVisibleChanged(true);
        QCOMPARE(shown.count(), 1);

        m_main.log.take();
        emit KrScene::instance()->SignalUseCustomHistoryView(true);
        QCOMPARE(history->widget(), &m_customHistory);
        // Switching to the custom list also asks the main window to rebuild its contents;
        // switching back is not checked for a call.
        QCOMPARE(m_main.log.take(), QStringList{QStringLiteral("wb:rebuildCustomHistory")});
        QVERIFY(m_history.isHidden());
        emit KrScene::instance()->SignalUseCustomHistoryView(false);
        QCOMPARE(history->widget(), &m_history);
        // The panel is shown again with the next frame, so its visibility can be checked only
        // after one has passed.
        waitFrame(m_host.get());
        QVERIFY(m_history.isVisible());
        QVERIFY(m_customHistory.isHidden());
    }

    void recordingsListHidesBelowTwentyPixels()
    {
        auto *list = item<QQuickItem>("recordings");
        // The limit itself is tall enough: 19 hides the list and 20 shows it.
        list->setHeight(19);
        QVERIFY(!list->isVisible());
        list->setHeight(20);
        QVERIFY(list->isVisible());
    }

    void handRaiseAndParticipantItemsCallTheFacades()
    {
        auto *hands = item<KrHandRaiseListWidget>("hands");
        m_main.log.take();
        hands->raiseHand();
        QVERIFY(hands->isHandRaised());
        // Only the last line is compared, as raising the hand may log others before it; lowering
        // must log exactly one.
        QCOMPARE(m_main.log.take().last(), QStringLiteral("requestMedia:%1:1").arg(kHand));
        hands->lowerHand();
        QVERIFY(!hands->isHandRaised());
        QCOMPARE(m_main.log.take(), QStringList{QStringLiteral("requestMedia:%1:0").arg(kHand)});

        // Without a notification hub the item adds nothing to the facade's own announcement; with
        // one the hand is announced and the facade's hand state re-announced.
        QSignalSpy raised(&m_hub, &KrNotifications::participantRaisedHand);
        QSignalSpy lowered(&m_hub, &KrNotifications::participantLoweredHand);
        QSignalSpy granted(&m_options, &KrSessionOptions::raiseHandGrantedChanged);
        QSignalSpy changed(&m_options, &KrSessionOptions::raiseHandChanged);
        emit KrScene::instance()->SignalLocalParticipantHandGranted(true);
        // The facade announces the grant by itself, which is the first of the five counted further
        // down.
        QCOMPARE(granted.count(), 1);
        QCOMPARE(changed.count(), 0);
        m_main.hub = &m_hub;
        emit KrScene::instance()->SignalLocalParticipantHandGranted(true);
        emit KrScene::instance()->SignalLocalParticipantHandGranted(false);
        QCOMPARE(raised.count(), 1);
        QCOMPARE(lowered.count(), 1);
        // One announcement came before the hub was set. Each of the two signals since then adds
        // two, the facade's own and the item's repeat, so 1 + 2 + 2 = 5. The item alone causes
        // raiseHandChanged, once for each signal, which gives 2.
        QCOMPARE(granted.count(), 5);
        QCOMPARE(changed.count(), 2);
        m_main.hub = nullptr;

        auto *participants = item<KrParticipantListWidget>("participants");
        // No roster has been set yet, which counts as nobody.
        QCOMPARE(participants->participantCount(), 0);
        QSignalSpy count(participants, &KrParticipantListWidget::participantCountChanged);
        MeetingRoster roster;
        m_participants.setRosterModel(roster.model());
        roster.participantEnter(QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                QStringLiteral("{00000000-0000-0000-0002-000000000001}"), 1, QStringLiteral("Ann"));
        QCOMPARE(participants->participantCount(), 1);
        QCOMPARE(count.count(), 1);
        m_main.participantModel = nullptr;
        // Ann is still in the roster, so 0 shows that the item asks the host for its participant
        // model at the time of the call and takes a missing one as empty.
        QCOMPARE(participants->participantCount(), 0);
        m_main.participantModel = &m_participants;
        // The roster is local and ends with this function, while m_participants lives on, so the
        // model is detached first.
        m_participants.setRosterModel(nullptr);
    }
};

QTEST_MAIN(TestSceneProxies)
#include "tst_sceneproxies.moc"
