/*
 * Lets slide tests run on real Qt scenes with no server behind them. The window owns the workbook,
 * the sender and the slides; a slide is built with pointers to that window and workbook, and the
 * lookups by id lead back to the same objects. The test item passes geometry and paint calls on to
 * its Qt rect, so both of its bases see one state. Public members such as shared, connected and
 * viewUpdates are there for a test to set or read directly. A slide pointer stays good until
 * slides is cleared or the window dies.
 */
#pragma once
// A whiteboard window, workbook, slide and item just large enough for the slides' tests, and a
// sender that keeps what it is handed so tests read it back through the message stream.

#include "whiteboard/items/item.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/commands/abstractcommand.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtWidgets/QGraphicsRectItem>
#include <memory>

// A rect that is an Item; the slide gives it an id when it joins one without.
class TestItem : public QGraphicsRectItem, public KR::Item
{
public:
    explicit TestItem(int id = KR::Item::NoId, const QRectF &r = QRectF(0, 0, 10, 10))
        : QGraphicsRectItem(r)
    {
        setId(id);
    }
    // The copy carries the id and rect only: position, pen, brush, z value and style start at
    // their defaults. It belongs to the caller and joins no scene here.
    KR::Item *clone() const override { return new TestItem(id(), rect()); }
    // Replaces the value 3 that QGraphicsRectItem reports, so qgraphicsitem_cast to a rect item
    // gives null for this class.
    int type() const override { return 1; }
    QString typeName() const override { return QStringLiteral("TestItem"); }
    double zValue() const override { return QGraphicsRectItem::zValue(); }
    QPointF pos() const override { return QGraphicsRectItem::pos(); }
    void setPos(const QPointF &p) override
    {
        // Stored before the move, so oldPos() afterwards equals the position just set, until
        // setOldPos() changes it. QGraphicsItem::setPos is not virtual: a move made through a
        // QGraphicsItem pointer leaves m_oldPos alone.
        m_oldPos = p;
        QGraphicsRectItem::setPos(p);
    }
    void addToDocument(QGraphicsScene *scene) override
    {
        // Null for a null scene or one that is not a slide; the item then keeps its id and its
        // owner.
        auto *slide = qobject_cast<KR::GraphicsScene *>(scene);
        if (!slide)
            return;
        if (id() == NoId)
            setId(slide->newItemId());
        slide->addItem(this);
    }
    void removeFromScene(QGraphicsScene *scene) override
    {
        // Qt hands ownership back with removeItem, so the item must then be deleted or added to a
        // scene again.
        if (scene)
            scene->removeItem(this);
    }
    QPen pen() const override { return QGraphicsRectItem::pen(); }
    void setPen(const QPen &p) override { QGraphicsRectItem::setPen(p); }
    QBrush brush() const override { return QGraphicsRectItem::brush(); }
    void setBrush(const QBrush &b) override { QGraphicsRectItem::setBrush(b); }
    double opacity() const override { return QGraphicsRectItem::opacity(); }
    void setOpacity(double o) override { QGraphicsRectItem::setOpacity(o); }
    QRectF rect() const override { return QGraphicsRectItem::rect(); }
    void setRect(const QRectF &r) override { QGraphicsRectItem::setRect(r); }
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override {}
    void mirrorVertical() override {}
    QVariantMap save() const override { return {}; }
    void load(const QVariantMap &) override {}
    void setZValue(double z) override { QGraphicsRectItem::setZValue(z); }
    void setRotation(double d) override { QGraphicsRectItem::setRotation(d); }
    double rotation() const override { return QGraphicsRectItem::rotation(); }
    QRectF selectionRect() const override { return rect(); }
    QVariant oldPos() const override { return m_oldPos; }
    void setOldPos(const QVariant &p) override { m_oldPos = p; }
    void setStyle(EItemStyle s) override { m_style = s; }
    EItemStyle style() const override { return m_style; }
    QPolygonF outlinePolygon() const override { return QPolygonF(rect()); }
    QList<QRectF> vertexHandleRects() const override { return {}; }

private:
    QVariant m_oldPos;
    EItemStyle m_style = FilledStyle;
};

class TestSlide : public KR::GraphicsScene
{
    Q_OBJECT
public:
    using KR::GraphicsScene::GraphicsScene;
    int slideKind() const override { return 0; }
};

class TestWorkbook final : public KR::IKR_Workbook
{
public:
    // m_id is declared before m_store and so is set first: id() already answers while the store is
    // being built.
    explicit TestWorkbook(int id)
        : m_id(id)
        , m_store(this, id)
    {
    }
    int id() const override { return m_id; }
    KR::WbImageStore *imageStore() override { return &m_store; }
    bool isSharedWorkbook() const override { return shared; }
    QMultiMap<int, int> imageUsage() const override { return usage; }
    void setModified(bool on) override { modified = on; }
    bool resendMark() const override { return resend; }
    void setResendMark(bool on) override { resend = on; }

    bool shared = false;
    bool modified = false;
    bool resend = false;
    QMultiMap<int, int> usage;

private:
    int m_id;
    KR::WbImageStore m_store;
};

// A sender that counts as connected and keeps every block.
class CaptureSender : public KR::WbSave2Array
{
    Q_OBJECT
public:
    CaptureSender()
        : KR::WbSave2Array(nullptr)
    {
    }
    bool isConnected() const override { return connected; }
    bool connected = true;
};

// The window: one workbook (id 3 unless told), its slides by id, a capturing sender.
class TestWhiteBoard : public KR::SharedWhiteBoard
{
public:
    explicit TestWhiteBoard(int workbookId = 3)
        : book(workbookId)
    {
    }
    // Slides go while the book, the sender and the base window they were built on still exist.
    ~TestWhiteBoard() override { slides.clear(); }

    // The window's own addSlide stays callable beside the fixture's.
    using KR::SharedWhiteBoard::addSlide;

    TestSlide *addSlide(int slideId, const QRectF &rect = QRectF(0, 0, 400, 300))
    {
        // The vector holds pointers, so slides returned earlier stay where they are as it grows.
        // Ids are not checked for duplicates: scene() answers the first match.
        slides.push_back(std::make_unique<TestSlide>(this, &book, slideId, rect));
        return slides.back().get();
    }

    KR::IKR_Workbook *workbook(int id) const override
    {
        return id == book.id() ? const_cast<TestWorkbook *>(&book) : nullptr;
    }
    KR::GraphicsScene *scene(int workbookId, int slideId) const override
    {
        if (workbookId != book.id())
            return nullptr;
        for (const auto &s : slides) {
            if (s->sceneId() == slideId)
                return s.get();
        }
        return nullptr;
    }
    // The slide added first, however many follow; null before any is added.
    KR::GraphicsScene *currentScene() const override { return slides.empty() ? nullptr : slides.front().get(); }
    KR::WbNetworkImpl *activeNetwork() const override { return const_cast<CaptureSender *>(&sender); }
    void RequestQmlViewUpdate() override { ++viewUpdates; }

    TestWorkbook book;
    CaptureSender sender;
    std::vector<std::unique_ptr<TestSlide>> slides;
    int viewUpdates = 0;
};

// A command that records its redo and undo in a log and sends {"commandId": 99, "n": name}.
class LoggingCommand : public KR::AbstractCommand
{
public:
    // A null log turns recording off. Otherwise the log must outlive every redo and undo, as only
    // its pointer is kept.
    LoggingCommand(KR::GraphicsScene *scene, const QString &name, QStringList *log, bool send = false,
                   int stackPos = -1)
        : KR::AbstractCommand(scene, -1, 99, stackPos)
        , m_name(name)
        , m_log(log)
    {
        setText(name);
        setSendOnPush(send);
    }
    void redo() override
    {
        // A command named "c" appends "redo c", so the log's order is the order of execution.
        if (m_log)
            *m_log << QStringLiteral("redo ") + m_name;
    }
    void undo() override
    {
        if (m_log)
            *m_log << QStringLiteral("undo ") + m_name;
    }

protected:
    QVariantMap commandMap() const override
    {
        return {{QStringLiteral("commandId"), 99}, {QStringLiteral("n"), m_name}};
    }

private:
    QString m_name;
    QStringList *m_log;
};
