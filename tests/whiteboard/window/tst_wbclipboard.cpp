// Shapes copied in one whiteboard window and pasted in another through the X clipboard: the
// copied shapes travel as their own type "WBCOPY", which another program (xclip) reads and offers
// again; each paste lands 10 pixels further down and right, and is one command per shape.

#include "editfixture.h"

#include "whiteboard/window/tools/wbcopydata.h"

#include "../../support/x11testmain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>

using namespace KR;

namespace {

// What another program pastes of the given type; the owner (this process) answers meanwhile.
QByteArray wbClipboardRead(const QString &type)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), type});
    QElapsedTimer clock;
    clock.start();
    while (xclip.state() != QProcess::NotRunning && clock.elapsed() < 5000)
        QTest::qWait(10);
    return xclip.readAllStandardOutput();
}

QList<QPointF> wbClipboardPositions(Document *slide)
{
    QList<QPointF> out;
    for (QGraphicsItem *g : slide->items()) {
        if (Item *item = slide->itemFromGraphicsItem(g))
            out << item->pos();
    }
    std::sort(out.begin(), out.end(), [](QPointF l, QPointF r) { return l.x() < r.x() || (l.x() == r.x() && l.y() < r.y()); });
    return out;
}

} // namespace

class TestWbClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("needs xclip (scripts/deps/test.txt)");
    }

    void shapesCopiedInOneWindowPasteInAnother()
    {
        EditBench from, to;
        Ellipse *ellipse = from.ellipse(QRectF(0, 0, 10, 10));
        ellipse->setPos(QPointF(50, 60));
        Polygon *triangle = from.polygon(QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(0, 20)}));
        triangle->setPos(QPointF(200, 100));
        from.select({ellipse, triangle});
        from.window->copy();

        // Another program sees the copy as its own type, the same bytes the window put there.
        const QByteArray copied = wbClipboardRead(WbCopyData::mimeType());
        QVERIFY(WbCopyData::isWellFormed(copied));
        QCOMPARE(copied, QGuiApplication::clipboard()->mimeData()->data(WbCopyData::mimeType()));

        // It takes the clipboard over with those bytes, and the other window pastes them twice.
        QProcess owner;
        owner.start(QStringLiteral("xclip"), {QStringLiteral("-i"), QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard"), QStringLiteral("-t"), WbCopyData::mimeType()});
        QVERIFY(owner.waitForStarted(5000));
        owner.write(copied);
        owner.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->ownsClipboard(), 5000);
        to.takeSent();
        to.window->paste();
        to.window->paste();
        owner.kill();
        owner.waitForFinished(5000);

        QCOMPARE(wbClipboardPositions(to.slide()),
                 (QList<QPointF>{{60, 70}, {70, 80}, {210, 110}, {220, 120}}));
        QStringList sent;
        for (const QVariantList &message : to.takeSent())
            sent << message.value(0).toString();
        QCOMPARE(sent, (QStringList{"command", "command", "command", "command"}));
        QVERIFY(to.seam.titles.isEmpty());
        // The window that copied is unchanged.
        QCOMPARE(wbClipboardPositions(from.slide()), (QList<QPointF>{{50, 60}, {200, 100}}));
    }
};

KR_X11_TEST_MAIN(TestWbClipboard)
#include "tst_wbclipboard.moc"
