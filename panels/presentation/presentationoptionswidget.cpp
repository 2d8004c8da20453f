/*
 * Shows a frameless tab that rolls up and down by changing its own height between RolledUpHeight
 * and m_fullHeight. The constructor builds the two buttons, makes room above them for the time and
 * widens the tab to fit its text. A pin change runs through SlotPinToggled, which calls unroll or
 * slideUp; enterEvent and leaveEvent call the same two while the tab is unpinned. m_pinning holds
 * the mouse effects off after a pin change, and m_quiet keeps a change made through setPinned from
 * being signalled.
 */
#include "panels/presentation/presentationoptionswidget.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QPushButton>
#include <QtX11Extras/QX11Info>

namespace {
const char *const kButtonStyle =
    "QPushButton {\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgb(204, 244, 255), stop:0.6 "
    "rgb(115, 178, 226), stop:1 rgb(149, 192, 224));\n"
    "\tborder: 1px solid rgb(17, 90, 142);\n"
    "}\n"
    "QPushButton:pressed {\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgb(149, 192, 224), stop:0.39 "
    "rgb(127, 184, 228), stop:1 rgb(204, 244, 255));\n"
    "\tborder: 1px solid rgb(17, 112, 162);\n"
    "}\n"
    "QPushButton:hover {\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgb(214, 255, 255), stop:0.6 "
    "rgb(125, 188, 236), stop:1 rgb(161, 202, 234));\n"
    "\tborder: 1px solid rgb(17, 90, 142);\n"
    "}\n"
    "QPushButton:focus:pressed {\n"
    "\tbackground-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgb(149, 192, 224), stop:0.39 "
    "rgb(127, 184, 228), stop:1 rgb(204, 244, 255));\n"
    "\tborder: 1px solid rgb(17, 112, 162);\n"
    "}\n";

const QString kPinned = QStringLiteral(":/Images/Resources/pin_blue.png");
const QString kUnpinned = QStringLiteral(":/Images/Resources/pin_unpinned_blue.png");

// Translucency needs a compositing manager; without one (Xvfb, offscreen) the tab is opaque rather
// than drawn over whatever was under it.
bool canBeTranslucent()
{
    // Only X11 is asked for a compositing manager, since QX11Info answers for that platform alone;
    // others except offscreen and minimal count as translucent.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QX11Info::isCompositingManagerRunning();
    return QGuiApplication::platformName() != QLatin1String("offscreen")
           && QGuiApplication::platformName() != QLatin1String("minimal");
}
} // namespace

PresentationOptionsWidget::PresentationOptionsWidget(QWidget *parent) : QWidget(parent)
{
    // The time as the language's own clock writes it (24 hours where it does, its own word for
    // the half of the day where it uses one).
    m_timeText = tr("Current Time: %1").arg(locale().toString(QTime::currentTime(), QLocale::ShortFormat));
    // Builds the form at 242 x 28; the steps below enlarge it, so their order matters.
    setUpForm();
    m_fullHeight = height();
    if (canBeTranslucent())
        setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    // Connected after setUpForm has checked the pin, so construction neither shows the tab nor
    // emits SignalPinned.
    connect(m_btnPin, &QPushButton::toggled, this, &PresentationOptionsWidget::SlotPinToggled);
    connect(m_btnOptions, &QPushButton::clicked, this, &PresentationOptionsWidget::SlotShowShareSettings);
    m_btnOptions->setFixedSize(m_btnOptions->width() + 20, m_btnOptions->height());
    // The tab grows from 242 x 28 to 262 x 49. The 21 extra pixels are the strip for the time: the
    // buttons move down from y = 3 to y = 24, and m_fullHeight is taken again to include it.
    resize(width() + 20, height() + 21);
    m_fullHeight = height();
    m_btnOptions->move(m_btnOptions->x(), m_btnOptions->y() + 21);
    m_btnPin->move(m_btnPin->x(), m_btnPin->y() + 21);
    fitOptionsButton();
}

void PresentationOptionsWidget::fitOptionsButton()
{
    // A longer translation widens the button, and the tab with it, rather than cutting the text.
    const int needed = m_btnOptions->fontMetrics().horizontalAdvance(m_btnOptions->text())
        + m_btnOptions->iconSize().width() + 20;
    // With a button of 179 pixels, a text needing 200 makes both button and tab 21 wider. A
    // shorter text later leaves the width as it is.
    const int more = needed - m_btnOptions->width();
    if (more <= 0)
        return;
    m_btnOptions->setFixedSize(needed, m_btnOptions->height());
    resize(width() + more, height());
}

PresentationOptionsWidget::~PresentationOptionsWidget() = default;

void PresentationOptionsWidget::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PresentationOptionsWidget"));
    resize(242, 28);
    // The selector matches the object name set above, so the two must stay the same.
    setStyleSheet(QStringLiteral("#PresentationOptionsWidget {\n\tbackground: transparent;\n}"));
    setWindowTitle(tr("Screen Sharing"));

    m_btnOptions = new QPushButton(this);
    m_btnOptions->setObjectName(QStringLiteral("btnPresentationOptions"));
    m_btnOptions->setGeometry(53, 3, 159, 22);
    m_btnOptions->setMinimumSize(0, 0);
    m_btnOptions->setMaximumHeight(22);
    m_btnOptions->setMouseTracking(true);
    // A click on the tab's buttons leaves the keyboard focus where it is.
    m_btnOptions->setFocusPolicy(Qt::NoFocus);
    m_btnOptions->setIcon(QIcon(QStringLiteral(":/Images/Resources/sharing-options.png")));
    m_btnOptions->setIconSize(QSize(16, 16));
    m_btnOptions->setText(tr("Share Screen Settings"));
    m_btnOptions->setStyleSheet(QLatin1String(kButtonStyle));

    m_btnPin = new QPushButton(this);
    m_btnPin->setObjectName(QStringLiteral("btnPin"));
    m_btnPin->setGeometry(30, 3, 22, 22);
    m_btnPin->setMinimumSize(0, 0);
    m_btnPin->setMaximumSize(22, 22);
    m_btnPin->setMouseTracking(true);
    m_btnPin->setFocusPolicy(Qt::NoFocus);
    m_btnPin->setIcon(QIcon(kPinned));
    m_btnPin->setIconSize(QSize(16, 16));
    // Has to come before setChecked, which does nothing on a button that is not checkable.
    m_btnPin->setCheckable(true);
    m_btnPin->setChecked(true);
    m_btnPin->setStyleSheet(QLatin1String(kButtonStyle));
}

bool PresentationOptionsWidget::isPinned() const { return m_btnPin->isChecked(); }

void PresentationOptionsWidget::setText(const QString &text)
{
    m_btnOptions->setText(text);
    fitOptionsButton();
}

// Opens at once, without animation, keeping position and width. It also shows a tab that was
// hidden.
void PresentationOptionsWidget::unroll()
{
    setGeometry(x(), y(), width(), m_fullHeight);
    show();
    raise();
}

// Returns at once; the event loop then animates the height from m_fullHeight down to 3 pixels. The
// animation deletes itself when it ends.
void PresentationOptionsWidget::slideUp(bool force)
{
    if (m_pinning && !force)
        return;
    auto *slide = new QPropertyAnimation(this, "geometry", this);
    slide->setDuration(SlideMs);
    slide->setEasingCurve(QEasingCurve::OutQuad);
    slide->setStartValue(QRect(x(), y(), width(), m_fullHeight));
    slide->setEndValue(QRect(x(), y(), width(), RolledUpHeight));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Ends in the wanted state even if the pin already has it: toggled comes only on a real change, so
// otherwise the tab is rolled from here. An already pinned but hidden tab is thus shown by
// setPinned(true).
void PresentationOptionsWidget::setPinned(bool pinned)
{
    // The toggled signal calls SlotPinToggled directly, inside setChecked, so the flag covers just
    // this call.
    m_quiet = true;
    const bool changed = m_btnPin->isChecked() != pinned;
    m_btnPin->setChecked(pinned);
    if (!changed) {
        if (pinned)
            unroll();
        else
            slideUp(true);
    }
    m_quiet = false;
}

void PresentationOptionsWidget::SlotPinToggled(bool on)
{
    // Set before rolling, which is why the roll-up below has to be forced: slideUp would otherwise
    // stop at this very guard.
    m_pinning = true;
    QTimer::singleShot(m_pinGuardMs, this, &PresentationOptionsWidget::SlotPinnedAnimationFinished);
    if (on) {
        unroll();
        m_btnPin->setIcon(QIcon(kPinned));
    } else {
        slideUp(true);
        m_btnPin->setIcon(QIcon(kUnpinned));
    }
    if (!m_quiet)
        emit SignalPinned(on);
}

void PresentationOptionsWidget::SlotShowShareSettings() { emit SignalShowSharingOptions(); }

void PresentationOptionsWidget::SlotPinnedAnimationFinished() { m_pinning = false; }

void PresentationOptionsWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // Compares with the exact strip height, so a tab still sliding up is not opened again by the
    // pointer.
    if (!m_btnPin->isChecked() && height() == RolledUpHeight && !m_pinning)
        unroll();
}

void PresentationOptionsWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Any height above the strip counts as open here, whereas a pinned tab stays as it is.
    if (!m_btnPin->isChecked() && height() > RolledUpHeight && !m_pinning)
        slideUp(false);
}

// The buttons handle left presses themselves. A right or middle press on one is ignored by
// QAbstractButton and arrives here in the tab's coordinates, where it acts like a click.
void PresentationOptionsWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_btnOptions->geometry().contains(event->pos()))
        emit SignalShowSharingOptions();
    else if (m_btnPin->geometry().contains(event->pos()))
        m_btnPin->toggle();
    else
        QWidget::mousePressEvent(event);
}

void PresentationOptionsWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(Qt::lightGray), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 204, 255));
    const int w = width();
    const int h = height();
    // A trapezoid along the screen edge: at 262 x 49 its corners are (0, 0), (13, 49), (249, 49)
    // and (262, 0). It follows the current height, so it flattens as the tab rolls up.
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(13, h), QPoint(w - 13, h), QPoint(w, 0)}));
    painter.setPen(Qt::black);
    // The baseline at y = 16 lies in the strip above the buttons, which start at y = 24.
    painter.drawText(QPoint(48, 16), m_timeText);
}
