// The item kinds, styles and the geometry every item shares.

#include "whiteboard/items/item.h"

#include <QtTest/QtTest>

using namespace KR;

namespace {
// A bare concrete Item whose overrides return constants or do nothing, so the behaviour tested
// here comes from the base class. Only the rectangle given to the constructor varies; it comes
// back from both rect() and selectionRect(), so these tests cannot tell which of the two the base
// class reads.
class RectItem : public Item
{
public:
    explicit RectItem(const QRectF &selection)
        : m_selection(selection)
    {
    }
    Item *clone() const override { return new RectItem(m_selection); }
    int type() const override { return 1; }
    QString typeName() const override { return QStringLiteral("RectItem"); }
    double zValue() const override { return 0; }
    QPointF pos() const override { return {}; }
    void setPos(const QPointF &) override {}
    void addToDocument(QGraphicsScene *) override {}
    void removeFromScene(QGraphicsScene *) override {}
    QPen pen() const override { return {}; }
    void setPen(const QPen &) override {}
    QBrush brush() const override { return {}; }
    void setBrush(const QBrush &) override {}
    double opacity() const override { return 1; }
    void setOpacity(double) override {}
    QRectF rect() const override { return m_selection; }
    void setRect(const QRectF &) override {}
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override {}
    void mirrorVertical() override {}
    QVariantMap save() const override { return {}; }
    void load(const QVariantMap &) override {}
    void setZValue(double) override {}
    void setRotation(double) override {}
    double rotation() const override { return 0; }
    QRectF selectionRect() const override { return m_selection; }
    QVariant oldPos() const override { return {}; }
    void setOldPos(const QVariant &) override {}
    void setStyle(EItemStyle) override {}
    EItemStyle style() const override { return FilledStyle; }
    QPolygonF outlinePolygon() const override { return {}; }
    QList<QRectF> vertexHandleRects() const override { return {}; }

private:
    QRectF m_selection;
};

// Keeps the pointers in the order they are reported. They belong to items that are going away, so
// they may be compared but nothing may be read through them.
struct Watcher : ItemWatcher
{
    QList<Item *> gone;
    void forgetItem(Item *item) override { gone << item; }
};
} // namespace

class TestItem : public QObject
{
    Q_OBJECT
private slots:
    void kindsAndStylesKeepTheirWireValues();
    void rotationHandleSitsCentredAboveTheSelection_data();
    void rotationHandleSitsCentredAboveTheSelection();
    void idStartsUnassignedAndIsStoredUnchecked();
    void watcherHearsTheItemGo();
};

void TestItem::kindsAndStylesKeepTheirWireValues()
{
    // Tool bars, messages and files carry these numbers.
    const QList<QPair<int, int>> kinds = {
        {Item::RectangleItem, 0}, {Item::EllipseItem, 1}, {Item::ImageItem, 3}, {Item::TextItem, 4},
        {Item::LineItem, 5}, {Item::ArrowLineItem, 6}, {Item::BrushItem, 7}, {Item::PolygonItem, 8},
        {Item::FreehandPolygonItem, 9}, {Item::HighLighterItem, 10}, {Item::EventCircleItem, 12},
        {Item::ArtefactItem, 16}, {Item::SelectTool, 17}, {Item::ScreenCaptureTool, 18}, {Item::MovieItem, 19},
        {Item::ImageUrlTool, 20},
    };
    // QCOMPARE returns from the test function on a mismatch, so the first wrong number hides the
    // ones after it, and the styles below are then not checked at all.
    for (const auto &k : kinds)
        QCOMPARE(k.first, k.second);
    // The numbers are written out as literals, gaps included, so inserting or reordering an
    // enumerator shifts a value and fails here.
    const QList<QPair<int, int>> styles = {
        {Item::FilledStyle, 0}, {Item::OutlineStyle, 2}, {Item::HeptagonStyle, 3}, {Item::TriangleStyle, 8},
        {Item::LineStyle, 9}, {Item::DashedLineStyle, 10}, {Item::ArrowStyle, 11},
        {Item::HighlighterRectangleStyle, 13}, {Item::StartEventStyle, 14}, {Item::ConnectorAnnotationStyle, 22},
        {Item::ArtifactAnnotationStyle, 25}, {Item::TextStyle, 26}, {Item::UrlStyle, 27},
    };
    for (const auto &s : styles)
        QCOMPARE(s.first, s.second);
}

void TestItem::rotationHandleSitsCentredAboveTheSelection_data()
{
    QTest::addColumn<QRectF>("selection");
    QTest::addColumn<QRectF>("handle");
    // The handle is a 7.5 square centred on the selection's middle: 0 + 100 / 2 - 7.5 / 2 = 46.25.
    // Its top lies 20 above the selection's top, whatever the selection's height.
    QTest::newRow("origin") << QRectF(0, 0, 100, 50) << QRectF(46.25, -20, 7.5, 7.5);
    // A negative left edge follows the same sum: -10 + 20 / 2 - 3.75 = -3.75 across, and 30 - 20 =
    // 10 down.
    QTest::newRow("moved") << QRectF(-10, 30, 20, 5) << QRectF(-3.75, 10, 7.5, 7.5);
}

void TestItem::rotationHandleSitsCentredAboveTheSelection()
{
    QFETCH(QRectF, selection);
    QFETCH(QRectF, handle);
    QCOMPARE(RectItem(selection).rotationHandleRect(), handle);
}

void TestItem::idStartsUnassignedAndIsStoredUnchecked()
{
    RectItem item(QRectF(0, 0, 1, 1));
    QCOMPARE(item.id(), -1);
    QCOMPARE(item.isOmittedFromHistory(), false);
    // Another negative number, different from the initial -1, shows that setId() neither rejects
    // nor normalises what it is given.
    item.setId(-7);
    QCOMPARE(item.id(), -7);
    item.setOmittedFromHistory(true);
    QVERIFY(item.isOmittedFromHistory());
}

void TestItem::watcherHearsTheItemGo()
{
    // Declared before the items are made and destroyed after both deletes, because an item still
    // holding the watcher reports to it when it goes.
    Watcher w;
    auto *kept = new RectItem(QRectF());
    auto *released = new RectItem(QRectF());
    kept->setWatcher(&w);
    released->setWatcher(&w);
    // Setting a null watcher detaches the item. It is also deleted first, so a report from it
    // would stand ahead of kept in the list and fail the comparison.
    released->setWatcher(nullptr);
    delete released;
    delete kept;
    QCOMPARE(w.gone, QList<Item *>{kept});
}

QTEST_APPLESS_MAIN(TestItem)
#include "tst_item.moc"
