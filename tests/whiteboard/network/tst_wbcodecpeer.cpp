// The client's message stream against an independent codec in Python (wbcodec.py, written from the
// field tables): what the client writes, the peer reads, and the other way round, for a bare
// stream, a packet and a workbook file.

#include "wbrecorder.h"

#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/network/wbsave2file.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLineF>
#include <QtCore/QProcess>
#include <QtCore/QRectF>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtTest/QtTest>

using namespace KR;

namespace {

// Runs a Python codec as a separate process and compares it with the client's writers and readers
// in both directions. A call is a list holding its name and then its arguments: send() makes it on
// a client writer, and callToJson() turns it into the JSON the peer takes and prints, so every
// comparison is between JSON arrays. On the way back, the client's readers deliver to a recorder
// whose calls have the same list form. Data passes between the two sides as files in one temporary
// directory.
const char kMagic[] = "KRWBV1:";

// Wraps a value in an object whose single key names its type, because plain JSON could not tell
// the integer 1 from the double 1.0. A type without a case comes out as "untagged" with its type
// name, so it shows up as a difference instead of vanishing.
QJsonValue valueToJson(const QVariant &v)
{
    switch (int(v.type())) {
    case QVariant::Int:
    case QVariant::LongLong:
        // Integers travel as decimal text: a JSON number held as a double is exact only up to 53
        // bits and would change 0x7fffffffffffffff. Both widths share one key, since the stream
        // has a single integer type and gives back a long long.
        return QJsonObject{{QStringLiteral("int"), QString::number(v.toLongLong())}};
    case QVariant::Double:
        return QJsonObject{{QStringLiteral("double"), v.toDouble()}};
    case QVariant::Bool:
        return QJsonObject{{QStringLiteral("bool"), v.toBool()}};
    case QVariant::Color: {
        const QColor c = v.value<QColor>();
        return QJsonObject{{QStringLiteral("color"), QJsonArray{c.red(), c.green(), c.blue(), c.alpha()}}};
    }
    case QVariant::String:
        return QJsonObject{{QStringLiteral("string"), v.toString()}};
    case QVariant::RectF: {
        const QRectF r = v.toRectF();
        return QJsonObject{{QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()}}};
    }
    case QVariant::LineF: {
        const QLineF l = v.toLineF();
        return QJsonObject{{QStringLiteral("line"), QJsonArray{l.x1(), l.y1(), l.x2(), l.y2()}}};
    }
    case QVariant::ByteArray:
        // JSON text cannot hold arbitrary bytes, hence the hex.
        return QJsonObject{{QStringLiteral("bytes"), QString::fromLatin1(v.toByteArray().toHex())}};
    case QVariant::PointF:
        return QJsonObject{{QStringLiteral("point"), QJsonArray{v.toPointF().x(), v.toPointF().y()}}};
    case QVariant::List: {
        QJsonArray out;
        for (const QVariant &e : v.toList())
            out << valueToJson(e);
        return QJsonObject{{QStringLiteral("list"), out}};
    }
    }
    return QJsonObject{{QStringLiteral("untagged"), QString::fromLatin1(v.typeName())}};
}

// Pairs in the map's own order, which is the order the client writes.
QJsonArray mapToJson(const QVariantMap &map)
{
    // An array of pairs, because a JSON object would not preserve the order of the keys, and that
    // order is part of what is compared.
    QJsonArray out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out << QJsonArray{it.key(), valueToJson(it.value())};
    return out;
}

// One recorded call (or one call to make) as the peer's JSON message.
QJsonArray callToJson(const QVariantList &call)
{
    // Arguments stay plain, unlike the values inside maps, since their position in the call
    // already fixes their type. The integers used here fit 32 bits, so a JSON number holds them
    // exactly.
    QJsonArray out;
    for (const QVariant &v : call) {
        if (v.type() == QVariant::Map)
            out << mapToJson(v.toMap());
        else if (v.type() == QVariant::ByteArray)
            out << QString::fromLatin1(v.toByteArray().toHex());
        else if (v.type() == QVariant::String)
            out << v.toString();
        else if (v.type() == QVariant::Bool)
            out << v.toBool();
        else
            out << v.toLongLong();
    }
    return out;
}

QJsonArray callsToJson(const QList<QVariantList> &calls)
{
    QJsonArray out;
    for (const QVariantList &c : calls)
        out << callToJson(c);
    return out;
}

// Makes one listed call on a writer, with the name at index 0 and the arguments from 1 on. A new
// message kind needs a branch here as well as an entry in everyMessage(). QFAIL leaves only this
// function, so after an unknown name the caller's loop goes on, with the test already marked as
// failed.
void send(WbNetworkImpl &s, const QVariantList &c)
{
    const QString name = c.first().toString();
    auto u16 = [&](int i) { return quint16(c.at(i).toUInt()); };
    auto map = [&](int i) { return c.at(i).toMap(); };
    if (name == QLatin1String("command"))
        s.sendCommand(u16(1), u16(2), c.at(3).toInt(), c.at(4).toInt(), map(5));
    else if (name == QLatin1String("pointer"))
        s.sendPointer(u16(1), u16(2), quint8(c.at(3).toUInt()), c.at(4).toBool(), map(5));
    else if (name == QLatin1String("liveText"))
        s.sendLiveText(u16(1), u16(2), quint8(c.at(3).toUInt()), c.at(4).toBool(), map(5));
    else if (name == QLatin1String("currentSlide"))
        s.sendCurrentSlide(u16(1), u16(2), c.at(3).toBool());
    else if (name == QLatin1String("remove"))
        s.sendRemove(u16(1), u16(2));
    else if (name == QLatin1String("undoIndex"))
        s.sendUndoIndex(u16(1), u16(2), c.at(3).toInt(), c.at(4).toBool());
    else if (name == QLatin1String("imageData"))
        s.sendImageData(u16(1), u16(2), c.at(3).toString(), c.at(4).toByteArray());
    else if (name == QLatin1String("imageLink"))
        s.sendImageLink(u16(1), u16(2), u16(3), c.at(4).toBool());
    else if (name == QLatin1String("info"))
        s.sendInfo(u16(1), u16(2), map(3));
    else if (name == QLatin1String("generic"))
        s.sendGeneric(map(1));
    else if (name == QLatin1String("hold"))
        s.sendHold(u16(1), u16(2), c.at(3).toBool());
    else
        QFAIL(qPrintable(QStringLiteral("no sender operation for ") + name));
}

QVariantMap everyValue()
{
    QByteArray bytes(10000, '\0');
    // 13 and 256 share no factor, so the pattern passes through all 256 byte values before it
    // repeats; i = 20 gives 260 % 256 = 4.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 % 256);
    // 0.1 and 1/3 have no exact binary form and so expose any rounding on the way. Of the two
    // non-Latin keys, the surrogate pair starts with 0xD83D, below 0xFF21, although its code point
    // U+1F600 is the larger; a peer that sorted by code point would order them differently.
    return {
        {QStringLiteral("int"), -5},
        {QStringLiteral("long"), qlonglong(0x7fffffffffffffffLL)},
        {QStringLiteral("double"), 0.1},
        {QStringLiteral("third"), 1.0 / 3},
        {QStringLiteral("huge"), -2.5e300},
        {QStringLiteral("bool"), false},
        {QStringLiteral("color"), QColor(1, 2, 250, 128)},
        {QStringLiteral("string"), QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80")},
        {QStringLiteral("rect"), QRectF(-1.5, 2, 300, 0.25)},
        {QStringLiteral("line"), QLineF(1, 2, 3, 4)},
        {QStringLiteral("bytes"), bytes},
        {QStringLiteral("point"), QPointF(1e-9, -7)},
        {QStringLiteral("list"), QVariantList{1, QVariantList{QString(), true}, QByteArray()}},
        // Keys ordered by UTF-16 units, not by code points: the surrogate pair comes first.
        {QString::fromUtf8("\xef\xbc\xa1"), 1},
        {QString::fromUtf8("\xf0\x9f\x98\x80"), 2},
        {QString(), QString()},
    };
}

// Every kind and every tagged type, a hold block around a slide and ids at both ends of 16 bits.
QList<QVariantList> everyMessage()
{
    const QVariantMap values = everyValue();
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int. The picture bytes carry an explicit length of 10, as they contain a NUL at which the
    // constructor would otherwise stop after 8.
    return {
        {"info", 0, 65535, QVariantMap{{QStringLiteral("name"), QStringLiteral("workbook")}}},
        {"generic", QVariantMap()},
        {"hold", 3, 7, true},
        {"command", 3, 7, -1, 2147483647, values},
        {"imageLink", 3, 7, 65534, true},
        {"undoIndex", 3, 7, -2147483647 - 1, false},
        {"hold", 3, 7, false},
        {"pointer", 1, 2, 255, true, QVariantMap{{QStringLiteral("x"), 1.5}}},
        {"liveText", 1, 2, 0, false, QVariantMap{{QStringLiteral("html"), QStringLiteral("<b>x</b>")}}},
        {"currentSlide", 0, 1, false},
        {"remove", 65535, 3},
        {"imageData", 0, 4, QStringLiteral("picture.png"), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
    };
}

} // namespace

class TestWbCodecPeer : public QObject
{
    Q_OBJECT
private:
    // The directory and the files in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs the peer; its standard output, or a failure with its error text.
    bool peer(const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        // KR_WBCODEC_PY comes from the build and has to be a string literal for QStringLiteral to
        // accept it.
        p.start(QStringLiteral("python3"), QStringList{QStringLiteral(KR_WBCODEC_PY)} + args);
        // waitForFinished() returns false both when python3 cannot be started and when it runs
        // past 30 seconds, so the exit code is looked at only after a real finish.
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            qWarning("wbcodec.py %s: %s", qPrintable(args.join(QLatin1Char(' '))), p.readAllStandardError().constData());
            return false;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }

    QJsonArray peerDecode(const QString &file, bool krd)
    {
        QByteArray out;
        QStringList args{QStringLiteral("decode"), file};
        if (krd)
            args << QStringLiteral("--krd");
        // The placeholder array matches no list of calls, so a failed run also fails the caller's
        // comparison.
        if (!peer(args, &out))
            return QJsonArray{QStringLiteral("peer failed")};
        return QJsonDocument::fromJson(out).array();
    }

    // Writes the messages to in.json, which each call overwrites, and has the peer encode that
    // file into the given one. With krd set, the peer is asked for a workbook file instead of a
    // bare stream.
    bool peerEncode(const QJsonArray &messages, const QString &file, bool krd)
    {
        QFile in(path(QStringLiteral("in.json")));
        if (!in.open(QIODevice::WriteOnly) || in.write(QJsonDocument(messages).toJson()) < 0)
            return false;
        // Closing flushes the file; the peer, a separate process, could otherwise read only part
        // of it.
        in.close();
        QStringList args{QStringLiteral("encode"), in.fileName(), file};
        if (krd)
            args << QStringLiteral("--krd");
        return peer(args);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void peerReadsWhatTheClientWrites()
    {
        const QList<QVariantList> calls = everyMessage();
        // A bare stream, as a paused slide's queue or a copy keeps it.
        WbSave2Array array(nullptr);
        for (const QVariantList &c : calls)
            send(array, c);
        QFile bare(path(QStringLiteral("client.stream")));
        QVERIFY(bare.open(QIODevice::WriteOnly));
        bare.write(array.data());
        bare.close();
        QCOMPARE(peerDecode(bare.fileName(), false), callsToJson(calls));

        // A workbook file: the magic, then the same stream.
        QFile krd(path(QStringLiteral("client.krd")));
        QVERIFY(krd.open(QIODevice::WriteOnly));
        {
            // The inner block destroys the writer before its device is closed.
            WbSave2File file(nullptr, &krd);
            // The magic has to precede the first message, so the test writes it straight to the
            // device. 7 is its length without the terminating NUL.
            krd.write(kMagic, 7);
            for (const QVariantList &c : calls)
                send(file, c);
            QVERIFY(!file.hasWriteError());
        }
        krd.close();
        QCOMPARE(peerDecode(krd.fileName(), true), callsToJson(calls));
    }

    void clientReadsWhatThePeerWrites()
    {
        QList<QVariantList> calls = everyMessage();
        // The greeting is added for this direction only: send() has no branch for it, so here it
        // can come from the peer alone.
        calls.prepend({"hello", QVariantMap{{QStringLiteral("rcv"), QStringLiteral("5.1")}, {QStringLiteral("rcp"), 1}}});
        const QJsonArray expected = callsToJson(calls);

        // The same array is the peer's input and the result expected from the client, so no second
        // list has to be kept in step.
        QVERIFY(peerEncode(expected, path(QStringLiteral("peer.krd")), true));
        QFile krd(path(QStringLiteral("peer.krd")));
        QVERIFY(krd.open(QIODevice::ReadOnly));
        // Reading the magic also moves the device to the first message, where file.read() takes
        // over.
        QCOMPARE(krd.read(7), QByteArray(kMagic));
        WbRecorder fromFile;
        WbSave2File file(nullptr, nullptr);
        file.setReadCallback(&fromFile);
        // The recorder is compared directly after this returns, so all the calls have to be
        // delivered before then.
        file.read(&krd);
        QCOMPARE(callsToJson(fromFile.calls), expected);

        QVERIFY(peerEncode(expected, path(QStringLiteral("peer.stream")), false));
        QFile bare(path(QStringLiteral("peer.stream")));
        QVERIFY(bare.open(QIODevice::ReadOnly));
        const QByteArray stream = bare.readAll();
        WbRecorder fromArray;
        WbSave2Array array(nullptr, stream);
        array.setReadCallback(&fromArray);
        array.read();
        QCOMPARE(callsToJson(fromArray.calls), expected);

        // The same bytes as one packet of the meeting.
        WbRecorder fromNetwork;
        WbNetworking network(nullptr, &fromNetwork);
        network.packetReceived(1, stream);
        QCOMPARE(callsToJson(fromNetwork.calls), expected);
    }

    void peerRejectsBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One complete message of 13 bytes: an eight-byte length of 5, then a kind byte and two
        // 16-bit numbers. The rows cut or alter it.
        const QByteArray msg = hexBytes("0000000000000005 09 0001 0002");
        QTest::newRow("wrong magic") << QByteArray("KRWBV2:") + msg;
        QTest::newRow("magic only, then half a header") << QByteArray(kMagic) + msg.left(4);
        // 11 bytes are the whole header and three of the five payload bytes it announces.
        QTest::newRow("truncated payload") << QByteArray(kMagic) + msg.left(11);
        // The length of 6 covers one byte more than this kind of message uses, so the payload ends
        // with a byte nobody reads.
        QTest::newRow("bytes left in a payload") << QByteArray(kMagic) + hexBytes("0000000000000006 09 0001 0002 00");
        // The length is right, 1 + 2 + 8 + 1 = 12, so only the tag 0b can be the reason for the
        // refusal. The client's own decoder is more lenient and reads an unknown tag as an empty
        // string.
        QTest::newRow("unknown tag") << QByteArray(kMagic) + hexBytes("000000000000000c 07 0001 0000000000000000 0b");
    }
    void peerRejectsBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFile f(path(QStringLiteral("broken.krd")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Started directly because peer() reports any non-zero exit as false, while this test
        // needs the exact code and a process that really ran.
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral(KR_WBCODEC_PY), QStringLiteral("decode"), f.fileName(),
                                            QStringLiteral("--krd")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 1);
    }
};

QTEST_MAIN(TestWbCodecPeer)
#include "tst_wbcodecpeer.moc"
