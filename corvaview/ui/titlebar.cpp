/*
 * Runs a custom title strip for a frame window: it drags the frame, minimizes, maximizes, restores
 * and closes it, and offers the same actions in a menu. Button clicks, double clicks and menu
 * choices meet in the same slots, and the frame reports its size changes back through
 * SignalResized. Maximizing is done by resizing the frame, so m_maximized is this class's own
 * record of it, and the restore icon has to change along with it. A drag runs from mousePressEvent
 * through mouseMoveEvent until a release or a leave ends it.
 */
#include "corvaview/ui/titlebar.h"
#include "corvaview/ui/customframe.h"
#include <QtCore/QMetaMethod>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace KR {

// The frame is both parent and drag target, which mapTo() relies on later, as it needs an
// ancestor. Its size is saved at once, so m_savedSize holds a value before the first maximize.
titlebar::titlebar(customframe *frame, int buttonWidth, int buttonHeight)
    : QWidget(frame), m_frame(frame), m_savedSize(frame->size()), m_buttonSize(buttonWidth, buttonHeight)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setCursor(Qt::ArrowCursor);
    setMinimumHeight(buttonHeight + 4);
    setMaximumHeight(buttonHeight + 4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_logo = QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png"));
    m_minimizePixmap = style()->standardPixmap(QStyle::SP_TitleBarMinButton);
    m_maximizePixmap = style()->standardPixmap(QStyle::SP_TitleBarMaxButton);
    m_normalPixmap = style()->standardPixmap(QStyle::SP_TitleBarNormalButton);
    m_closePixmap = style()->standardPixmap(QStyle::SP_TitleBarCloseButton);

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(1);
    m_layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttonHeight](const QIcon &icon) {
        auto *b = new QToolButton(this);
        b->setIcon(icon);
        b->setMinimumHeight(buttonHeight);
        b->setMaximumHeight(buttonHeight);
        m_layout->addWidget(b);
        return b;
    };
    m_menuButton = button(m_logo);
    m_minimizeButton = button(QIcon(m_minimizePixmap));
    m_restoreButton = button(QIcon(m_maximizePixmap));
    m_closeButton = button(QIcon(m_closePixmap));
    connect(m_menuButton, &QToolButton::clicked, this, &titlebar::SlotBtnMenu);
    connect(m_minimizeButton, &QToolButton::clicked, this, &titlebar::SlotBtnMinimize);
    connect(m_restoreButton, &QToolButton::clicked, this, &titlebar::SlotBtnRestore);
    connect(m_closeButton, &QToolButton::clicked, frame, &QWidget::close);
    connect(frame, &customframe::SignalResized, this, &titlebar::SlotParentResized);
}

// removeItem() hands the spacer back without deleting it. It is taken out first because the layout
// outlives this body and would otherwise delete the same item again.
titlebar::~titlebar()
{
    if (m_spacer && m_spacerOn) {
        m_layout->removeItem(m_spacer);
        delete m_spacer;
    }
}

void titlebar::setTitle(const QString &title)
{
    m_title = title;
    setWindowTitle(title);
}

void titlebar::setTitleToolTip(const QString &text)
{
    // The menu shows this raw text, while the tooltip may get an escaped form.
    m_toolTip = text;
    // The title names the presenter or what is shown: never taken for rich text.
    setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
}

void titlebar::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setBackgroundRole(active ? QPalette::Highlight : QPalette::Dark);
}

void titlebar::setButtonSpacer(bool on)
{
    if (on == m_spacerOn)
        return;
    m_spacerOn = on;
    if (on) {
        m_spacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        // The position is looked up on each call, since widgets inserted through ownerLayout()
        // shift the minimize button.
        m_layout->insertItem(m_layout->indexOf(m_minimizeButton), m_spacer);
    } else {
        m_layout->removeItem(m_spacer);
        delete m_spacer;
        // Cleared so that no dangling pointer is left for the destructor.
        m_spacer = nullptr;
    }
}

// Index 1 is the place just after the menu button, which sits at 0.
QHBoxLayout *titlebar::ownerLayout(int *index) const
{
    if (index)
        *index = 1;
    return m_layout;
}

void titlebar::SlotBtnMinimize()
{
    m_frame->showMinimized();
}

void titlebar::SlotBtnRestore()
{
    // Flipped before the resize, because SlotParentResized reads the flag when the frame reports
    // its new size.
    m_maximized = !m_maximized;
    if (m_maximized) {
        // Taken before the frame grows; only the size is kept, not the position.
        m_savedSize = m_frame->size();
        m_frame->resize(m_frame->maximumWidth(), m_frame->maximumHeight());
        m_restoreButton->setIcon(QIcon(m_normalPixmap));
    } else {
        m_frame->resize(m_savedSize);
        m_restoreButton->setIcon(QIcon(m_maximizePixmap));
    }
}

void titlebar::SlotParentResized(const QSize &, const QSize &newSize)
{
    // One smaller side is enough: with a maximum of 1920x1080, a resize to 1900x1080 ends the
    // maximized state.
    if (m_maximized
        && (newSize.width() < m_frame->maximumWidth() || newSize.height() < m_frame->maximumHeight())) {
        m_maximized = false;
        m_restoreButton->setIcon(QIcon(m_maximizePixmap));
    }
}

void titlebar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Kept in frame coordinates, because the frame is what moves: with the bar 4 pixels down in
    // the frame, a press at (30, 10) is stored as (30, 14).
    m_pressPos = mapTo(m_frame, e->pos());
    setCursor(Qt::ClosedHandCursor);
}

void titlebar::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        setCursor(Qt::ArrowCursor);
    }
}

void titlebar::leaveEvent(QEvent *)
{
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::ArrowCursor);
    }
}

// Qt delivers the second press here instead of to mousePressEvent, so it starts no drag.
void titlebar::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_doubleClickMaximizes)
        SlotBtnRestore();
}

void titlebar::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return;
    if (m_maximized) {
        // Leaving the maximized state first; the frame follows the mouse from the next move on.
        m_pressPos = mapTo(m_frame, e->pos());
        m_maximized = false;
        const Qt::WindowStates states = m_frame->windowState();
        if (states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
            // Clearing the window state can bring back an earlier geometry, so the current one is
            // put back afterwards.
            const QRect before = m_frame->geometry();
            m_frame->setWindowState(states & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            m_frame->setGeometry(before);
        }
        m_restoreButton->setIcon(QIcon(m_maximizePixmap));
        return;
    }
    // Keeps the pressed point under the cursor: cursor (530, 214) less press (30, 14) puts the
    // frame at (500, 200).
    QPoint p = e->globalPos() - m_pressPos;
    // An invalid rectangle means no limit. Otherwise the top left corner is held inside: for
    // bounds 0,0 1920x1080, right() is 1919, so x stops at 1899.
    if (m_bounds.isValid()) {
        if (p.x() <= m_bounds.left())
            p.setX(m_bounds.left());
        else if (p.x() >= m_bounds.right() - 20)
            p.setX(m_bounds.right() - 20);
        if (p.y() <= m_bounds.top())
            p.setY(m_bounds.top());
        else if (p.y() >= m_bounds.bottom() - 20)
            p.setY(m_bounds.bottom() - 20);
    }
    m_frame->move(p);
}

void titlebar::SlotBtnMenu()
{
    QMenu menu(this);
    const QPoint at = m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height()));
    // A connected receiver supplies the leading entries itself; the title and tooltip are added
    // only when there is none.
    if (isSignalConnected(QMetaMethod::fromSignal(&titlebar::SignalAddMenuAction))) {
        emit SignalAddMenuAction(&menu);
    } else {
        bool added = false;
        if (!m_title.isEmpty()) {
            menu.addAction(m_title);
            added = true;
        }
        if (!m_toolTip.isEmpty()) {
            menu.addAction(m_toolTip);
            added = true;
        }
        if (added)
            menu.addSeparator();
    }
    QAction *minimize = menu.addAction(tr("Minimize"));
    QAction *restore = menu.addAction(m_maximized ? tr("Restore") : tr("Maximize"));
    QAction *close = menu.addAction(tr("Close"));
    m_lastMenuTexts.clear();
    const auto actions = menu.actions();
    // Separators become empty strings, so the indexes match those of the menu's actions.
    for (const QAction *a : actions)
        m_lastMenuTexts << (a->isSeparator() ? QString() : a->text());
    // A set m_menuRunner picks the action in place of the blocking exec().
    QAction *chosen = m_menuRunner ? m_menuRunner(&menu) : menu.exec(at);
    if (!chosen)
        return;
    // Going through click() takes the same path as a press on the button. Other actions go to the
    // receiver, which must not keep the pointer if the menu owns the action, since the menu dies
    // on return.
    if (chosen == minimize)
        m_minimizeButton->click();
    else if (chosen == restore)
        m_restoreButton->click();
    else if (chosen == close)
        m_closeButton->click();
    else if (isSignalConnected(QMetaMethod::fromSignal(&titlebar::SignalExecuteMenuAction)))
        emit SignalExecuteMenuAction(chosen);
}

} // namespace KR

#include "moc_titlebar.cpp"
