/*
 * Keeps a dock's floating geometry in the settings and brings the dock back when it would vanish.
 * The widget filters its own events: moving, resizing and closing save the geometry, showing
 * restores it, and a hide not made through setTemporarilyHidden() is undone. m_restorePending
 * links these steps: while it is set, the filter saves nothing and undoes no hide, so the events
 * of docking and floating do not overwrite the stored geometry.
 */
#include "widgets/krdockwidget.h"

#include <QtCore/QEvent>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>

#include "app/core/kr.h"

KrDockWidget::KrDockWidget(QWidget *parent, const QString &name)
    : QDockWidget(parent)
    , m_name(name)
    , m_geometryKey(QStringLiteral("pref_geometry_") + name)
    , m_helpPanel(std::make_unique<KrHelpPanel>())
{
    installEventFilter(this);
    connect(m_helpPanel.get(), &KrHelpPanel::SignalHelpPanel, this, &KrDockWidget::SignalHelpPanel);
}

KrDockWidget::~KrDockWidget() { removeEventFilter(this); }

void KrDockWidget::setHelpPanelWidget(QWidget *container)
{
    if (container)
        m_helpPanel->setContainer(container);
}

void KrDockWidget::setHelpPanel(EHelpPanel id, const QString &text, const QString &buttonText)
{
    m_helpPanel->setHelp(id, text, buttonText);
}

EHelpPanel KrDockWidget::helpPanelId() const { return m_helpPanel->current(); }

void KrDockWidget::setVisible(bool visible)
{
    // A widget without a parent would open as a window of its own, so a scene-hosted dock ignores
    // requests to show until it has one.
    if (visible && m_sceneHosted && !parentWidget())
        return;
    QDockWidget::setVisible(visible);
}

void KrDockWidget::SlotShow()
{
    setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    showNormal();
    activateWindow();
}

void KrDockWidget::SlotSaveGeometry()
{
    if (QSettings *store = Kr::settingsStore()) {
        store->setValue(m_geometryKey, saveGeometry());
        Kr::syncSettings();
    }
}

void KrDockWidget::SlotRestoreGeometry() { restoreGeometryFromSettings(true); }

void KrDockWidget::restoreGeometryFromSettings(bool clearPending)
{
    if (QSettings *store = Kr::settingsStore()) {
        const QByteArray bytes = store->value(m_geometryKey, QString()).toByteArray();
        if (!bytes.isEmpty())
            restoreGeometry(bytes);
    }
    if (clearPending)
        m_restorePending = false;
}

bool KrDockWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || !event)
        return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
        if (!m_restorePending && isFloating() && isVisible())
            SlotSaveGeometry();
        break;
    case QEvent::Show:
        if (!isFloating()) {
            m_restorePending = true;
        } else if (m_restorePending) {
            restoreGeometryFromSettings(false);
            // Restored twice: at once, and again after 10 ms, when the second call also clears
            // m_restorePending. Until then the moves and resizes this causes are not saved.
            QTimer::singleShot(10, this, &KrDockWidget::SlotRestoreGeometry);
        }
        break;
    case QEvent::Hide:
        if (isFloating() && !m_temporarilyHidden && !m_restorePending) {
            event->accept();
            QTimer::singleShot(10, this, &KrDockWidget::SlotShow);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void KrDockWidget::closeEvent(QCloseEvent *event)
{
    if (!isFloating())
        return; // a docked dock closes normally
    // Set before the dock leaves its floating state, so the events of that change neither save a
    // geometry nor count as a hide to undo.
    m_restorePending = true;
    setFloating(false);
    show();
    event->ignore();
}

void KrDockWidget::setTemporarilyHidden(bool hide)
{
    if (hide) {
        if (m_temporarilyHidden)
            return;
        // Set before hide(), which sends its event at once: the filter could otherwise schedule
        // SlotShow() for a floating dock. Both states are read before it too, as isVisible() is
        // false afterwards.
        m_temporarilyHidden = true;
        m_floatingBeforeHide = isFloating();
        m_visibleBeforeHide = isVisible();
        QDockWidget::hide();
        return;
    }
    if (m_temporarilyHidden) {
        m_temporarilyHidden = false;
        if (!m_visibleBeforeHide)
            return;
        if (m_floatingBeforeHide) {
            setFloating(true);
            restoreGeometryFromSettings(false);
            QTimer::singleShot(10, this, &KrDockWidget::SlotRestoreGeometry);
        }
    }
    show();
}

#include "moc_krdockwidget.cpp"
