#include "corvaview/ui/desktopoverlay.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QRegion>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

namespace KR {

DesktopOverlay::DesktopOverlay(QWidget *) : QWidget(nullptr)
{
    m_parentHolder = new QWidget;
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    // Input passes through to the windows below; the capture masks the overlay out.
    setParent(m_parentHolder, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                  | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
    connect(&m_geometryTimer, &QTimer::timeout, this, &DesktopOverlay::SlotScreenGeomCheckTimeout);
    // A screen added, removed or resized, or its work area changed.
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, [this] { SlotScreensChanged(0); });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { SlotScreensChanged(0); });
    };
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        SlotScreensChanged(0);
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { SlotScreensChanged(0); });
}

DesktopOverlay::~DesktopOverlay()
{
    m_geometryTimer.stop();
    setParent(nullptr);
    delete m_parentHolder;
}

QRect DesktopOverlay::RegionRect(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

void DesktopOverlay::SetHiddenAreas(const QRect &screen, const QSet<QString> &hidden)
{
    QRegion shared(screen.adjusted(1, 1, -2, -2));
    QRegion hide;
    for (const QString &text : hidden) {
        const QRect r = RegionRect(text);
        hide += r;
        shared -= r;
    }
    SetPaths(shared, hide);
}

void DesktopOverlay::SetSharedAndHiddenAreas(const QSet<QString> &shared, const QSet<QString> &hidden)
{
    QRegion show;
    for (const QString &text : shared)
        show += RegionRect(text);
    QRegion hide;
    for (const QString &text : hidden) {
        const QRect r = RegionRect(text);
        hide += r;
        show -= r;
    }
    SetPaths(show, hide);
}

void DesktopOverlay::SetPaths(const QRegion &shared, const QRegion &hidden)
{
    QPainterPath hiddenPath;
    hiddenPath.addRegion(hidden);
    m_hiddenPath = hiddenPath.simplified();
    QPainterPath sharedPath;
    sharedPath.addRegion(shared);
    m_sharedPath = sharedPath.simplified();
    updateMask();
    repaint();
}

void DesktopOverlay::updateMask()
{
    // The window is only its outlines: without a compositing manager a see-through window is
    // drawn black, which would cover the desktop it marks (and go out with it to the viewers).
    QPainterPathStroker stroker;
    stroker.setWidth(OutlineWidth + 2);
    const QPainterPath outlines = stroker.createStroke(m_sharedPath) + stroker.createStroke(m_hiddenPath);
    QRegion mask;
    for (const QPolygonF &polygon : outlines.toFillPolygons())
        mask += QRegion(polygon.toPolygon(), Qt::WindingFill);
    // An empty mask would show the whole window: keep one pixel instead.
    setMask(mask.isEmpty() ? QRegion(0, 0, 1, 1) : mask.translated(-pos()));
}

void DesktopOverlay::SlotScreensChanged(int)
{
    emit SignalScreenLayoutChanged();
}

void DesktopOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The paths are in screen coordinates; the window spans the screens from its own corner.
    painter.translate(-pos());
    painter.setPen(QPen(QBrush(Qt::green), OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::transparent);
    painter.drawPath(m_sharedPath);
    painter.setPen(QPen(QBrush(Qt::red), OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::transparent);
    painter.drawPath(m_hiddenPath);
}

void DesktopOverlay::showEvent(QShowEvent *event)
{
    if (SpanScreens) {
        QRect span;
        const auto screens = QGuiApplication::screens();
        for (const QScreen *screen : screens)
            span |= screen->geometry();
        setGeometry(span);
        updateMask();
    }
    QWidget::showEvent(event);
}

} // namespace KR

#include "moc_desktopoverlay.cpp"
