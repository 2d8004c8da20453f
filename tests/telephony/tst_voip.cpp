// The engine base: device lookup and choice by name, the events they send, account overrides and
// the sound source that feeds Qt's audio output.

#include <QtTest/QtTest>

#include <cstring>
#include <memory>

#include "app/core/kr.h"
#include "fakevoip.h"
#include "telephony/krsoundiodevice.h"

namespace {
voip::DeviceEntry entry(const QString &name, int kind, int id)
{
    voip::DeviceEntry e;
    e.name = name;
    e.kind = kind;
    e.id = id;
    return e;
}

// A headset that captures and plays, and two playback-only devices.
std::vector<voip::DeviceEntry> table()
{
    return {entry(QStringLiteral("Headset (USB Audio)"), 7, 0), entry(QStringLiteral("Speakers (Realtek)"), 6, 1),
            entry(QStringLiteral("USB Speaker"), 6, 2)};
}
} // namespace

class TestVoip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void findsDevicesByNameAndKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("approximate");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << 2 << "USB Speaker" << false << 2 << "USB Speaker";
        QTest::newRow("exact is case-sensitive") << 2 << "usb speaker" << false << -1 << "";
        QTest::newRow("approximate ignores case") << 2 << "usb speaker" << true << 2 << "USB Speaker";
        QTest::newRow("name is a prefix of the device") << 2 << "speakers" << true << 1 << "Speakers (Realtek)";
        QTest::newRow("device is a prefix of the name") << 2 << "USB Speaker (2- Device)" << true << 2 << "USB Speaker";
        QTest::newRow("playback-only is no microphone") << 1 << "Speakers (Realtek)" << true << -1 << "";
        QTest::newRow("both kinds found as speaker") << 2 << "Headset (USB Audio)" << false << 0 << "Headset (USB Audio)";
        QTest::newRow("empty name: the first of the kind") << 2 << "" << true << 0 << "Headset (USB Audio)";
    }
    void findsDevicesByNameAndKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, approximate);
        QFETCH(int, index);
        QFETCH(QString, found);
        FakeEngine e;
        e.setScanResult(table());
        QString out;
        QCOMPARE(e.findDevice(kind, name, approximate, &out), index);
        QCOMPARE(out, found);
        QCOMPARE(e.scans, 1); // the first lookup scans the unscanned table
    }

    void choosingADeviceSendsEvents()
    {
        FakeEngine e;
        e.setScanResult(table());
        QSignalSpy events(&e, &voip::SignalVoipEvent);
        QSignalSpy devices(&e, &voip::SignalVoipDevicesChanged);
        QCOMPARE(e.selectMic(QStringLiteral("Headset (USB Audio)"), false), 0);
        QCOMPARE(devices.size(), 1);
        QVERIFY(events.isEmpty()); // no earlier choice
        QCOMPARE(e.selectSpeaker(QStringLiteral("USB Speaker"), false), 0);
        // The same device again, the name in another case: unchanged, though the asked name differs.
        QCOMPARE(e.selectSpeaker(QStringLiteral("usb speaker"), true), 1);
        QCOMPARE(devices.size(), 2);
        QCOMPARE(events.size(), 1);
        using Event = QMap<QString, QVariant>;
        QCOMPARE(events.last().at(0).value<Event>().value(QStringLiteral("reason")).toString(),
                 QStringLiteral("speakerchanged"));
        // A failed choice still tells that the microphone was asked to change, with both names encoded.
        QCOMPARE(e.selectMic(QStringLiteral("Gone Mic"), false), int(KR_E_FAIL));
        QCOMPARE(events.size(), 2);
        const Event ev = events.last().at(0).value<Event>();
        QCOMPARE(ev.value(QStringLiteral("reason")).toString(), QStringLiteral("micchanged"));
        QCOMPARE(ev.value(QStringLiteral("mic")).toString(), QStringLiteral("Headset%20%28USB%20Audio%29"));
        QCOMPARE(ev.value(QStringLiteral("speaker")).toString(), QStringLiteral("USB%20Speaker"));
        QCOMPARE(e.currentMicName(), QStringLiteral("Headset (USB Audio)"));
        // Approximate choice falls back to the first device of the kind.
        QCOMPARE(e.selectRinger(QStringLiteral("Nothing like it"), true), 0);
        QCOMPARE(e.currentRingerIndex(), 0);
    }

    void selectDevicesAppliesEvenWhenNothingChanged()
    {
        FakeEngine e;
        e.setScanResult(table());
        QCOMPARE(e.selectDevices(QStringLiteral("Headset (USB Audio)"), QStringLiteral("USB Speaker"),
                                 QStringLiteral("USB Speaker"), false), 1);
        QCOMPARE(e.selectDevices(QStringLiteral("Headset (USB Audio)"), QStringLiteral("USB Speaker"),
                                 QStringLiteral("USB Speaker"), false), 0);
        QCOMPARE(e.applies, 2);
        QCOMPARE(e.micDeviceNames(), QStringList{QStringLiteral("Headset (USB Audio)")});
        QCOMPARE(e.speakerDeviceNames().size(), 3);
        QCOMPARE(e.selectSpeakerByIndex(7), 0); // outside the list: the first name
        QCOMPARE(e.currentSpeakerName(), QStringLiteral("Headset (USB Audio)"));
    }

    void setDevicesTakesDefaultsBelowOne()
    {
        FakeEngine e;
        e.setScanResult(table());
        e.SlotVoipSetDevices(2, 2, 2);
        QCOMPARE(e.currentSpeakerIndex(), -1); // not prepared: ignored
        e.prepare();
        e.setDefaults(0, 1, 1);
        e.SlotVoipSetDevices(0, 0, 2);
        QCOMPARE(e.currentMicIndex(), 0);
        QCOMPARE(e.currentSpeakerIndex(), 1);
        QCOMPARE(e.currentRingerIndex(), 2);
        e.releaseEngine();
    }

    // The device lists are read again only from a prepared engine; the speakerphone's state
    // answers as the engine's results do (0 on, 1 off).
    void deviceRescanAndSpeakerphoneState()
    {
        FakeEngine e;
        e.setScanResult(table());
        const int before = e.scans;
        e.SlotVoipUpdateDevices();
        QCOMPARE(e.scans, before);
        e.prepare();
        const int prepared = e.scans;
        e.SlotVoipUpdateDevices();
        QCOMPARE(e.scans, prepared + 1);
        bool on = true;
        QCOMPARE(e.speakerphoneMode(&on), int(KR_S_FALSE));
        QVERIFY(!on);
        e.setSpeakerphoneMode(true);
        QCOMPARE(e.speakerphoneMode(&on), int(KR_S_OK));
        QVERIFY(on);
        QCOMPARE(e.speakerphoneMode(nullptr), int(KR_S_OK));
        e.releaseEngine();
    }

    void accountOverridesFromSettings()
    {
        FakeEngine e;
        QCOMPARE(e.storeAccount(true, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("d"), QString(),
                                QStringLiteral("10.0.0.1"), QStringLiteral("voice.test")), 0);
        QCOMPARE(e.storeAccount(true, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("d"), QString(),
                                QStringLiteral("10.0.0.1"), QStringLiteral("VOICE.test")), 1);
        Kr::setSetting(QStringLiteral("custom_voipServerAddress"), QStringLiteral("override.test"));
        QCOMPARE(e.storeAccount(true, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("d"), QString(),
                                QStringLiteral("10.0.0.1"), QStringLiteral("voice.test")), 0);
        // With the override in force, a different server passed in changes nothing.
        QCOMPARE(e.storeAccount(true, QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("d"), QString(),
                                QStringLiteral("10.0.0.1"), QStringLiteral("other.test")), 1);
        Kr::removeSetting(QStringLiteral("custom_voipServerAddress"));
    }

    void soundSourceIsReadInBoundedChunks()
    {
        std::vector<qint16> samples(10000, 7);
        Kr_SoundIodevice source(samples.data(), qint64(samples.size()));
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QByteArray buffer(32768, 0);
        QCOMPARE(source.read(buffer.data(), buffer.size()), qint64(16384));
        QCOMPARE(source.read(buffer.data(), buffer.size()), qint64(20000 - 16384));
        QCOMPARE(source.read(buffer.data(), buffer.size()), qint64(-1));
    }

    // A prompt played again while the source of its last playback is still held (the engine lets
    // the old source go only once the new one is made): both share the file's cached samples, and
    // the old one going must not free them under the new one.
    void soundFileOutlivesAnEarlierSourceOfIt()
    {
        QTemporaryDir dir;
        const auto write = [&dir](const QString &name, qint16 value) {
            const QString path = dir.filePath(name);
            QFile f(path);
            const std::vector<qint16> samples(20000, value);
            if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char *>(samples.data()), 40000) != 40000)
                return QString();
            return path;
        };
        const QString prompt = write(QStringLiteral("prompt.raw"), 1234);
        QVERIFY(!prompt.isEmpty());
        auto earlier = std::make_unique<Kr_SoundIodevice>(prompt, 100);
        Kr_SoundIodevice later(prompt, 100);
        QVERIFY(later.isLoaded());
        earlier.reset();
        // Another sound loaded now would take memory the prompt's samples gave back.
        const QString other = write(QStringLiteral("other.raw"), -1);
        Kr_SoundIodevice another(other, 100);
        QVERIFY(another.isLoaded());

        QVERIFY(later.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QByteArray heard;
        QByteArray chunk(16384, 0);
        for (qint64 n; (n = later.read(chunk.data(), chunk.size())) > 0;)
            heard += chunk.left(int(n));
        QCOMPARE(heard.size(), 40000);
        const std::vector<qint16> expected(20000, 1234);
        QVERIFY(std::memcmp(heard.constData(), expected.data(), 40000) == 0);
    }
};

QTEST_MAIN(TestVoip)
#include "tst_voip.moc"
