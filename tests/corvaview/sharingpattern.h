#pragma once
// The screen of a sharing test on a private display: a presenter's test pattern in the top-left
// corner, the viewer that shows it on the right, and the comparison of what the viewer painted
// with the pattern.

#include "corvaview/corvaview.h"
#include <QtCore/QElapsedTimer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace SharingPattern {

constexpr int kScreenWidth = 1280, kScreenHeight = 520;
constexpr int kPatternWidth = 320, kPatternHeight = 240;
// Where the viewer's window goes, clear of the pattern.
const QPoint kViewerAt(660, 0);

// Blocks of flat colour, so that any codec keeps them.
inline QImage pattern(const QColor &corner)
{
    QImage image(kPatternWidth, kPatternHeight, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white, Qt::gray};
    QPainter painter(&image);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.fillRect(column * 80, row * 80, 80, 80, colours[(row * 4 + column) % 8]);
    painter.fillRect(0, 0, 80, 80, corner);
    return image;
}

class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(0, 0, kPatternWidth, kPatternHeight);
    }
    QImage image = pattern(Qt::black);

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image); }
};

// What is on the screen where the viewer shows the top-left of the presenter's desktop.
inline QImage paintedPattern(QWidget *viewer)
{
    QPixmap screen;
    if (CorvaViewCaptureDesktop(0, screen) != KR_S_OK || screen.isNull())
        return QImage();
    const QPoint at = viewer->mapToGlobal(QPoint(0, 0));
    return screen.toImage().copy(QRect(at, QSize(kPatternWidth, kPatternHeight))).convertToFormat(QImage::Format_RGB32);
}

// Whether the painted image shows the pattern: the tiles travel through a lossy codec, which
// keeps flat colour but blurs the edges between blocks: the pixels near an edge are not compared,
// all others may differ only a little.
inline bool showsPattern(const QImage &painted, const QImage &wanted)
{
    if (painted.size() != wanted.size())
        return false;
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            if (x % 80 < 4 || x % 80 > 75 || y % 80 < 4 || y % 80 > 75)
                continue;
            const QRgb p = painted.pixel(x, y), q = wanted.pixel(x, y);
            const int worst =
                std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))});
            if (worst > 24)
                return false;
        }
    return true;
}

// Puts the changed pattern on the presenter's screen and waits until the viewer paints it: the
// milliseconds from the change to the painted image, or -1 when it never came.
inline qint64 paintLatency(PatternWindow &window, QWidget *viewer, const QImage &changed)
{
    QElapsedTimer clock;
    clock.start();
    window.image = changed;
    window.repaint();
    if (!QTest::qWaitFor([&] { return showsPattern(paintedPattern(viewer), changed); }, 30000))
        return -1;
    return clock.elapsed();
}

// Moves and clicks the pointer in the viewer of a controller until the presenter's pointer is
// at the target; whether it got there. The injected position may round by a pixel on its way
// through the absolute scale.
inline bool presenterPointerFollows(QWidget *viewer, const QPoint &target)
{
    const auto atTarget = [&] { return (QCursor::pos() - target).manhattanLength() <= 2; };
    for (int i = 0; i < 10 && !atTarget(); ++i) {
        QTest::mouseMove(viewer, target);
        QTest::mouseClick(viewer, Qt::LeftButton, Qt::NoModifier, target);
        if (QTest::qWaitFor(atTarget, 2000))
            break;
    }
    if (!atTarget())
        qWarning("pointer at %d,%d, not at %d,%d", QCursor::pos().x(), QCursor::pos().y(), target.x(), target.y());
    return atTarget();
}

} // namespace SharingPattern
