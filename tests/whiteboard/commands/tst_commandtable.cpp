// The command table against the command classes: every id has its row, and every row builds its
// class from a message carrying its keys, and that class writes those keys back, so that a
// command read from a participant or a file is written again with the same fields.

#include "../scene/slidefixture.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandtable.h"
#include "whiteboard/scene/undostack.h"

#include <QtGui/QColor>
#include <QtTest/QtTest>

using namespace KR;

namespace {

// A readable value of each type the table names.
QVariant sample(int type)
{
    switch (type) {
    case QMetaType::QString:
        return QStringLiteral("<p>t</p>");
    case QMetaType::QByteArray:
        return QByteArray("png");
    case QMetaType::QLineF:
        return QLineF(1, 2, 3, 4);
    case QMetaType::QRectF:
        return QRectF(1, 2, 30, 40);
    case QMetaType::QPointF:
        return QPointF(5, 6);
    case QMetaType::QVariantList:
        return QVariantList{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)};
    case QMetaType::Double:
        return 0.5;
    case QMetaType::Int:
        return 2;
    case QMetaType::Bool:
        return true;
    case QMetaType::QColor:
        return QColor(Qt::red);
    default:
        return QVariant();
    }
}

} // namespace

class TestCommandTable : public QObject
{
    Q_OBJECT
private slots:
    void everyCommandIdHasItsRow()
    {
        for (int id = AddShapeCommandId; id <= SetShapeStyleCommandId; ++id) {
            const CommandRow *row = commandRow(id);
            QVERIFY2(row, qPrintable(QString::number(id)));
            QCOMPARE(int(row->id), id);
        }
        QVERIFY(!commandRow(0));
        QVERIFY(!commandRow(BackgroundImageAddressId));
    }

    void rowsBuildTheirClassWhichWritesTheirKeys_data()
    {
        QTest::addColumn<int>("id");
        for (int id = RemoveShapeCommandId; id <= SetShapeStyleCommandId; ++id)
            QTest::newRow(commandRow(id)->className) << id;
    }
    void rowsBuildTheirClassWhichWritesTheirKeys()
    {
        QFETCH(int, id);
        const CommandRow *row = commandRow(id);
        QVariantMap map{{QStringLiteral("commandId"), id}};
        for (const CommandKeyRule &k : row->keys)
            map.insert(QString::fromLatin1(k.key), sample(k.type));
        QCOMPARE(row->badKey(map), QString());

        TestWhiteBoard wb;
        TestSlide *slide = wb.addSlide(1);
        auto *item = new TestItem(4, QRectF(0, 0, 20, 20));
        pushCommand(std::make_unique<AddShapeCommand>(slide, item, false, -1));
        QVERIFY(row->make);
        AbstractCommand *command =
            pushCommand(row->make(CommandArgs{slide, row->needsItem ? item : nullptr, map, false, -1}));
        QCOMPARE(command->id(), id);
        QCOMPARE(slide->getUndoStack()->count(), 2);

        const QVariantMap written = command->messageMap();
        QCOMPARE(written.value(QStringLiteral("commandId")).toInt(), id);
        for (const CommandKeyRule &k : row->keys) {
            if (k.presence != CommandKeyRule::Extra)
                QVERIFY2(written.contains(QString::fromLatin1(k.key)), k.key);
        }
    }

    // A canvas size from a command message or a slide's info never goes beyond 16000 x 8000; smaller ones arrive unchanged.
    void receivedCanvasSizeIsBounded()
    {
        const struct
        {
            QRectF sent;
            QRectF applied;
        } rows[] = {
            {QRectF(0, 0, 1e7, 1e7), QRectF(0, 0, 16000, 8000)},
            {QRectF(0, 0, 20000, 600), QRectF(0, 0, 16000, 600)},
            {QRectF(0, 0, 1024, 768), QRectF(0, 0, 1024, 768)},
        };
        for (const auto &r : rows) {
            TestWhiteBoard wb;
            TestSlide *slide = wb.addSlide(1);
            const QVariantMap map{{QStringLiteral("commandId"), int(SetBackgroundRectCommandId)},
                                  {QStringLiteral("oldRect"), QRectF(0, 0, 800, 600)},
                                  {QStringLiteral("newRect"), r.sent}};
            const CommandRow *row = commandRow(SetBackgroundRectCommandId);
            pushCommand(row->make(CommandArgs{slide, nullptr, map, false, -1}));
            QCOMPARE(slide->sceneRect(), r.applied);

            // The same size in a received slide's info.
            TestSlide *other = wb.addSlide(2);
            other->setSlideInfo({{QStringLiteral("slideRect"), r.sent}});
            other->applySlideInfo(-1);
            QCOMPARE(other->sceneRect(), r.applied);
        }
    }
};

QTEST_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
