// A brush stroke on a slide grows by one point per mouse move. Moves are timed on strokes of
// 1,000 and 5,000 points, in two ways: the stroke's own growth in place (Brush::addPoint), and
// copying the whole path out, adding the point and setting the copy back (what a tool without
// addPoint does). Each move also asks for the bounds a view repaints. A stroke of n points is
// timed move by move while it grows to 2n points, so the doubling of the path's storage falls
// into both windows in the same share.
//
// Where the C library puts large blocks, and whether it gives freed ones back to the kernel,
// depends on thresholds it moves with every large free; on a virtual machine a fresh page costs
// far more than copying it, and the longer stroke's storage would meet fresh pages more often.
// The thresholds are fixed, so both lengths grow into memory already touched. Prints the mean
// and the median time per move, each the best of several rounds, and on the last line how many
// times longer the mean move on the 5,000-point stroke takes than on the 1,000-point one when
// growing in place (goal: at most 1.5, the cost of a move does not grow with the stroke).

#include "whiteboard/shapes/brush.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <functional>
#include <vector>

using namespace KR;

namespace {
constexpr int kRounds = 15;

QPointF pointAt(int i)
{
    // A zigzag, so every point moves the bounds a little.
    return QPointF(i * 0.25, (i % 40) * 2.0);
}

using Move = std::function<void(Brush *, const QPointF &)>;

struct PerMove
{
    double median = -1;
    double mean = -1;
};

// Nanoseconds per move while the stroke grows from length to twice that, the best of the rounds;
// each round starts from a fresh stroke of the given length, built outside the clock.
PerMove timeMoves(int length, const Move &move)
{
    PerMove best;
    std::vector<qint64> ns(size_t(length), 0);
    for (int round = 0; round < kRounds; ++round) {
        QGraphicsScene scene(0, 0, 4000, 200);
        auto *brush = new Brush(0, Item::OutlineStyle, nullptr, QPainterPath());
        scene.addItem(brush);
        for (int i = 0; i < length; ++i)
            brush->addPoint(pointAt(i));
        volatile double sink = 0;
        QElapsedTimer timer;
        qint64 total = 0;
        for (int i = 0; i < length; ++i) {
            timer.start();
            move(brush, pointAt(length + i));
            sink = sink + brush->sceneBoundingRect().width();
            ns[size_t(i)] = timer.nsecsElapsed();
            total += ns[size_t(i)];
        }
        std::nth_element(ns.begin(), ns.begin() + length / 2, ns.end());
        const double median = double(ns[size_t(length / 2)]);
        const double mean = double(total) / length;
        if (best.median < 0 || median < best.median)
            best.median = median;
        if (best.mean < 0 || mean < best.mean)
            best.mean = mean;
    }
    return best;
}

void print(const char *way, int length, const PerMove &m)
{
    std::printf("%s, %d points: %.5f ms per move (median), %.5f ms (mean)\n", way, length, m.median / 1e6,
                m.mean / 1e6);
}
} // namespace

int main(int argc, char **argv)
{
    // Freed memory is kept for reuse instead of going back to the kernel (see the note at the top).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Move inPlace = [](Brush *brush, const QPointF &p) { brush->addPoint(p); };
    const Move copying = [](Brush *brush, const QPointF &p) {
        QPainterPath path = brush->path();
        path.lineTo(p);
        brush->setPath(path);
    };
    print("copying the path", 1000, timeMoves(1000, copying));
    print("copying the path", 5000, timeMoves(5000, copying));
    const PerMove grow1k = timeMoves(1000, inPlace);
    const PerMove grow5k = timeMoves(5000, inPlace);
    print("growing in place", 1000, grow1k);
    print("growing in place", 5000, grow5k);
    std::printf("ratio 5,000 to 1,000 points (mean move, growing in place, goal <= 1.5): %.2f\n",
                grow5k.mean / grow1k.mean);
    return 0;
}
