// The shape table against the item classes: each row that makes items makes one of its own type
// and class, and a record it saved loads into a blank item of that type unchanged (on a slide,
// and off any slide for the kinds made ahead of theirs); types no record may bring make nothing;
// the table's pictures exist.

#include "documentfixture.h"

#include "whiteboard/document/shapetable.h"
#include "whiteboard/items/textshape.h"

#include <QtGui/QPixmap>
#include <QtTest/QtTest>
#include <memory>

using namespace KR;

namespace {

// Every type id a record could name, and then some.
QList<int> allTypes()
{
    QList<int> types;
    for (int type = -2; type <= 40; ++type)
        types << type;
    return types;
}

// An item of the row with values of its own beyond those of a blank one.
std::unique_ptr<Item> filledItem(const ShapeRow &row, GraphicsScene *slide)
{
    std::unique_ptr<Item> item(row.make(7, slide));
    item->setPen(QPen(QColor(Qt::red), 3));
    item->setOpacity(0.5);
    item->setZValue(2);
    item->setRect(QRectF(10, 20, 30, 40));
    if (auto *text = dynamic_cast<TextShape *>(item.get()))
        text->setHtmlAndRender(QStringLiteral("<p>shape</p>"));
    return item;
}

} // namespace

class TestShapeTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsMakeTheirKindWhichRoundTripsItsRecord_data()
    {
        QTest::addColumn<int>("type");
        for (int type : allTypes()) {
            const ShapeRow *row = shapeRow(type);
            if (row && row->make)
                QTest::newRow(row->name) << type;
        }
    }
    void rowsMakeTheirKindWhichRoundTripsItsRecord()
    {
        QFETCH(int, type);
        const ShapeRow *row = shapeRow(type);
        QCOMPARE(row->type, type);
        DocumentFixture f;
        const std::unique_ptr<Item> item = filledItem(*row, &f.doc);
        QCOMPARE(item->type(), type);
        QCOMPARE(item->typeName(), QString::fromLatin1(row->name));
        QCOMPARE(item->id(), 7);

        const QVariantMap record = item->save();
        QCOMPARE(record.value(QStringLiteral("type")).toInt(), type);
        const std::unique_ptr<Item> copy(makeShape(type, 8, &f.doc));
        QVERIFY(copy);
        QCOMPARE(copy->id(), 8);
        copy->load(record);
        QCOMPARE(copy->save(), record);

        // The receiver makes these on a reading thread, before the slide exists.
        if (row->madeAhead) {
            const std::unique_ptr<Item> ahead(makeShape(type, 9, nullptr));
            ahead->load(record);
            QCOMPARE(ahead->save(), record);
        }
    }

    // A record naming a type without a row, or a tool or kind no record brings, makes nothing:
    // the receiver refuses it.
    void typesWithoutMakerMakeNothing()
    {
        int makers = 0;
        for (int type : allTypes()) {
            const ShapeRow *row = shapeRow(type);
            std::unique_ptr<Item> item(makeShape(type, 1, nullptr));
            QCOMPARE(bool(item), row && row->make);
            makers += bool(item);
        }
        QCOMPARE(makers, 9);
        // Texts, pictures and movies need their slide's thread and store: never made ahead.
        for (int type : {int(Item::TextItem), int(Item::ImageItem), int(Item::MovieItem)})
            QVERIFY(!shapeRow(type)->madeAhead);
    }

    void toolIconsAndCursorsExist()
    {
        for (int type : allTypes()) {
            const ShapeRow *row = shapeRow(type);
            if (!row)
                continue;
            QCOMPARE(bool(row->toolText), bool(row->toolIcon));
            if (row->toolIcon)
                QVERIFY2(!QPixmap(QStringLiteral(":/wb/Resources/") + QLatin1String(row->toolIcon)).isNull(),
                         row->toolIcon);
            if (row->cursor.path)
                QVERIFY2(!QPixmap(QLatin1String(row->cursor.path)).isNull(), row->cursor.path);
        }
    }
};

QTEST_MAIN(TestShapeTable)
#include "tst_shapetable.moc"
