/*
 * Runs the dialog in which the user picks what to share (monitors, regions, masks or applications)
 * and at which quality. Choices collect in a working copy of the capture configuration, and
 * SlotOK() copies it over the live one and saves it. The regions and masks themselves live in the
 * region editor, which is the dialog's parent; the dialog reads them back when the editor signals
 * a change and when sharing starts. Each show reloads the working copy and then rebuilds the lists
 * from the capture source. Tree items and menu entries refer to those lists by index, so they have
 * to be rebuilt together.
 */
#include "corvaview/ui/cappchooser.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/icapturesource.h"
#include "corvaview/capture/monitors.h"
#include "corvaview/capture/sharetargets.h"
#include "corvaview/ui/screenhighlightframe.h"
#include "corvaview/ui/screenregionwidget.h"
#include "platform/krhresult.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <unistd.h>

namespace KR {

namespace {

// Quality levels as single bits, best first. The same index is used for kQualityTexts,
// m_qualityButtons and the slot table in the constructor, so all four must keep this order.
const int kLevels[4] = {8, 4, 2, 1};
const char kPositionKey[] = "pref_screen_share_dialog_pos_latest";
// The texts are only marked for translation here; tr() looks them up when the buttons are made, in
// the language active then.
const char *const kQualityTexts[4] = {
    QT_TRANSLATE_NOOP("KR::CAppChooser", "&Highest Quality, for high color graphics only (slower)"),
    QT_TRANSLATE_NOOP("KR::CAppChooser", "High Quality (&recommended)"),
    QT_TRANSLATE_NOOP("KR::CAppChooser", "&Medium Quality, limited colors (faster)"),
    QT_TRANSLATE_NOOP("KR::CAppChooser", "&Low Quality, black and white (fastest)"),
};
// Holds an application item's index into m_applications->Items(). It lies above Qt::UserRole
// because Qt keeps the lower roles for itself.
constexpr int kTargetRole = Qt::UserRole + 1;

QString icon(const char *name)
{
    return QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(name));
}

// QSettings cannot be copied, so returning it by value relies on the guaranteed copy elision of
// C++17. Each caller gets a temporary that writes its changes out when it is destroyed.
QSettings store()
{
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("CorvaView"));
}

} // namespace

// The live configuration is kept by pointer and must outlive the dialog. The working copy is taken
// from it in the initialiser list, before the body changes either of them.
CAppChooser::CAppChooser(ScreenRegionWidget *regionEditor, CaptureConfig *liveConfig, const QString &,
                         ICaptureSource *captureSource)
    : QDialog(regionEditor), DebugObject(QStringLiteral("CAppChooser")), m_regionEditor(regionEditor),
      m_captureSource(captureSource), m_liveConfig(liveConfig), m_workingConfig(*liveConfig),
      m_ownProcessId(quint32(getpid()))
{
    // The itemClicked connection below is queued, and Qt can only store a queued argument whose
    // type is registered.
    qRegisterMetaType<QTreeWidgetItem *>("QTreeWidgetItem*");
    m_liveConfig->SetAutoRemote(false);
    setCursor(Qt::ArrowCursor);
    connect(regionEditor, &ScreenRegionWidget::acceptRegions, this, &CAppChooser::SlotAcceptRegions);
    connect(regionEditor, &ScreenRegionWidget::acceptMasks, this, &CAppChooser::SlotAcceptMasks);
    connect(regionEditor, &ScreenRegionWidget::emptyRegions, this, &CAppChooser::SlotEmptyRegions);
    connect(regionEditor, &ScreenRegionWidget::SignalRegionsChanged, this, &CAppChooser::SlotRegionsChanged);
    connect(regionEditor, &ScreenRegionWidget::SignalSiblingRegionsChanged, this, &CAppChooser::SlotRegionsChanged);

    m_highlightFrame = new ScreenHighlightFrame(this);
    ScreenHighlightFrame::FitWidgetToScreen(m_highlightFrame, -1);
    const bool applicationSharing = ApplicationSharingSetting();
    setWindowTitle(tr("Share Screen Settings"));
    setWindowIcon(QIcon(icon("scroll_add")));
    m_workingConfig.SetScreenId(-1);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(5, 5, 10, 5);
    m_workingConfig.SetHideMe(false);

    // The tree exists only if the setting is on and the capture source delivers targets at this
    // moment. Other methods test m_applicationTree to learn whether applications are offered at
    // all.
    if (applicationSharing && m_captureSource && KR_SUCCEEDED(m_captureSource->CreateShareTargets(&m_applications))) {
        auto *column = new QVBoxLayout;
        m_applicationLabel = new QLabel(tr("Select an Application to Share: (Clear regions to share Applications)"));
        m_applicationTree = new QTreeWidget;
        m_applicationTree->setColumnCount(1);
        m_applicationTree->setHeaderHidden(true);
        m_applicationTree->resize(m_applicationTree->width(), 100);
        m_hiddenRegionsLabel = new QLabel(tr("Hidden regions of Shared Applications appear solid Green to Guests"));
        column->addWidget(m_applicationLabel);
        column->addWidget(m_applicationTree);
        column->addWidget(m_hiddenRegionsLabel);
        main->addLayout(column);
        // Queued, so the slot runs after the tree has finished its own handling of the click, with
        // the new check state already in the item.
        connect(m_applicationTree, &QTreeWidget::itemClicked, this, &CAppChooser::SlotApplicationClicked,
                Qt::QueuedConnection);
    }

    auto *regionColumn = new QVBoxLayout;
    m_regionButton = new QToolButton;
    m_regionButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_regionButton->setPopupMode(QToolButton::InstantPopup);
    m_regionButton->setIcon(QIcon(icon("screen-bw-64x64")));
    m_regionButton->setIconSize(QSize(64, 64));
    m_regionButton->setText(tr("Choose Region"));
    m_regionButton->setStyleSheet(QStringLiteral(
        "QToolButton::menu-indicator { image: url(:/Images/Resources/menu-indicator.png); subcontrol-origin: padding; "
        "padding: 3; subcontrol-position: center right; width: 18; height: 18;}"));
    m_removeAllButton = new QToolButton;
    m_removeAllButton->setText(tr("Remove All Regions"));
    m_regionMenu = new QMenu(m_regionButton);
    // The filter lets eventFilter() see when the pointer leaves the menu or the menu loses
    // activation.
    m_regionMenu->installEventFilter(this);
    // This replaces the popup window type by an ordinary frameless window. The dialog therefore
    // hides the menu itself, in eventFilter(), focusInEvent() and changeEvent().
    m_regionMenu->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_regionMenu->setMouseTracking(true);
    m_regionButton->setMenu(m_regionMenu);
    // Owned by the dialog and not by the menu, so m_regionMenu->clear() does not delete it and
    // RefreshLists() can add it again. It is left not checkable, which is how
    // SlotRegionMenuActionTriggered() recognises it.
    m_customRegionAction = new QAction(QIcon(icon("screen-region-64x64")), tr("Custom Region"), this);
    connect(m_regionButton, &QToolButton::pressed, this, &CAppChooser::SlotRegionButtonPressed);
    connect(m_removeAllButton, &QToolButton::pressed, this, &CAppChooser::SlotClearAllRegions);
    connect(m_regionMenu, &QMenu::triggered, this, &CAppChooser::SlotRegionMenuActionTriggered);
    connect(m_regionMenu, &QMenu::hovered, this, &CAppChooser::SlotRegionMenuActionHover);
    connect(m_regionMenu, &QMenu::aboutToHide, this, &CAppChooser::SlotRegionMenuAboutToHide);
    // The column is as wide as the longer text needs (115 pixels at least), in every language.
    const int columnWidth = qMax(115, qMax(m_regionButton->sizeHint().width(), m_removeAllButton->sizeHint().width()));
    // The size hints reflect the text, icon and style set so far, so the sizes must be fixed after
    // those calls.
    m_regionButton->setFixedSize(columnWidth, qMax(95, m_regionButton->sizeHint().height()));
    m_removeAllButton->setFixedSize(columnWidth, qMax(25, m_removeAllButton->sizeHint().height()));
    regionColumn->addWidget(m_regionButton);
    regionColumn->addWidget(m_removeAllButton);
    main->addLayout(regionColumn);

    const int mask = m_liveConfig->GetQualityMask();
    // A mask of 0 or of one level alone leaves nothing to choose, so no quality group is made. A
    // mask of 6, which is 4 + 2, gives the second and third buttons.
    if (mask != 0 && mask != 1 && mask != 2 && mask != 4 && mask != 8) {
        m_qualityOffered = true;
        auto *group = new QGroupBox(tr("    Presentation Quality    "));
        auto *box = new QVBoxLayout(group);
        box->setSpacing(1);
        auto *buttons = new QButtonGroup(group);
        buttons->setExclusive(true);
        void (CAppChooser::*qualitySlots[4])() = {&CAppChooser::SlotQualityHigh, &CAppChooser::SlotQualityGood,
                                           &CAppChooser::SlotQualityMedium, &CAppChooser::SlotQualityLow};
        for (int i = 0; i < 4; ++i) {
            // A level outside the mask gets no button, which is why UpdateQualityControls() tests
            // each entry for null.
            if (!(mask & kLevels[i]))
                continue;
            m_qualityButtons[i] = new QRadioButton(tr(kQualityTexts[i]));
            buttons->addButton(m_qualityButtons[i]);
            box->addWidget(m_qualityButtons[i]);
            connect(m_qualityButtons[i], &QRadioButton::clicked, this, qualitySlots[i], Qt::QueuedConnection);
        }
        main->addWidget(group);
    }

    auto *startColumn = new QFormLayout;
    m_startButton = new QToolButton;
    m_startButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_startButton->setText(tr("Start Sharing"));
    m_startButton->setIcon(QIcon(icon("media_play_64x64")));
    m_startButton->setIconSize(QSize(64, 64));
    m_stopButton = new QToolButton;
    m_stopButton->setText(tr("Stop Sharing"));
    // As wide as the longer text needs (95 pixels at least), in every language.
    const int startWidth = qMax(95, qMax(m_startButton->sizeHint().width(), m_stopButton->sizeHint().width()));
    m_startButton->setFixedSize(startWidth, qMax(95, m_startButton->sizeHint().height()));
    m_stopButton->setFixedSize(startWidth, qMax(25, m_stopButton->sizeHint().height()));
    connect(m_startButton, &QToolButton::pressed, this, &CAppChooser::SlotStartOrCreateButtonPressed);
    connect(m_stopButton, &QToolButton::clicked, this, &CAppChooser::SlotCancel, Qt::QueuedConnection);
    startColumn->addRow(m_startButton);
    startColumn->addRow(m_stopButton);
    main->addLayout(startColumn);

    // The working copy was taken earlier and is not touched by this; showEvent() brings the two
    // together again by copying the live configuration.
    m_liveConfig->ClearRegions();
    // This comes last because it fills the menu and the tree and sets the quality buttons, which
    // must all have been created.
    RefreshLists();
}

// The target and monitor lists made by the capture source belong to the dialog, so it deletes
// them.
CAppChooser::~CAppChooser()
{
    delete m_applications;
    delete m_monitors;
    delete m_highlightFrame;
}

// Read from the settings at each call, with false as the default. A change made while the dialog
// exists reaches SlotEmptyRegions(), but the tree is created only in the constructor.
bool CAppChooser::ApplicationSharingSetting()
{
    return store().value(QStringLiteral("custom_applicationSharing"), false).toBool();
}

// winId() makes Qt create the native window if there is none yet, so even a call during
// construction returns a usable handle.
quint32 CAppChooser::WindowHandle()
{
    return quint32(winId());
}

// Returns null for a level that is not in kLevels as well as for one that the quality mask left
// out.
QRadioButton *CAppChooser::QualityButton(int level) const
{
    for (int i = 0; i < 4; ++i) {
        if (kLevels[i] == level)
            return m_qualityButtons[i];
    }
    return nullptr;
}

// Gives 0 while there is no monitor list. The menu starts with one entry per monitor, so the other
// methods treat its first ScreenCount() actions as the screens.
int CAppChooser::ScreenCount() const
{
    return m_monitors ? m_monitors->List().size() : 0;
}

// Rebuilds the targets, the tree and the region menu from the capture source, then adjusts the
// quality buttons. The working configuration must be up to date first, because the tree takes its
// ticks from it.
long CAppChooser::RefreshLists()
{
    // The pointer is cleared at once, so that a failing CreateShareTargets() does not leave it
    // pointing at the deleted list.
    delete m_applications;
    m_applications = nullptr;
    if (m_captureSource) {
        if (m_applicationTree) {
            // BuildTree() reads the monitors, so they are fetched before the targets.
            m_captureSource->CreateMonitors(&m_monitors);
            if (KR_SUCCEEDED(m_captureSource->CreateShareTargets(&m_applications))) {
                // The process sets are fetched into local variables, so the loops can remove
                // processes from the configuration while they iterate.
                CaptureConfig::ProcessSet shared, hidden;
                m_workingConfig.GetSharedProcesses(&shared);
                m_workingConfig.GetHiddenProcesses(&hidden);
                for (quint32 p : shared) {
                    // A process without a target any more has no item in the tree, so the user
                    // could not untick it; it is dropped from the configuration here.
                    if (m_applications->FindProcess(p) != KR_S_OK)
                        m_workingConfig.UnshareProcess(p);
                }
                for (quint32 p : hidden) {
                    if (m_applications->FindProcess(p) != KR_S_OK)
                        m_workingConfig.UnhideProcess(p);
                }
                BuildTree();
            }
        }
        // This also removes the region and mask entries. SlotRegionsChanged() puts them back,
        // which is why showEvent() calls it after this method.
        m_regionMenu->clear();
        if (KR_SUCCEEDED(m_captureSource->CreateMonitors(&m_monitors))) {
            // The index comes from Qt's screen list but is compared with positions in the monitor
            // list, so the two must be in the same order.
            const int here = QGuiApplication::screens().indexOf(screen());
            const auto &list = m_monitors->List();
            for (int i = 0; i < list.size(); ++i) {
                QAction *action = m_regionMenu->addAction(list[i]->Name);
                // The type of the data tells the entries apart later: an int is a screen index, a
                // QRect is a region or a mask.
                action->setData(i);
                action->setCheckable(true);
                if (!m_lastRegionAction) {
                    m_lastRegionAction = action;
                    m_regionButton->setToolTip(action->text());
                }
                // With no region in the editor, the screen that shows the dialog is preselected.
                // If the dialog is on the second of two screens, the entry with index 1 is ticked
                // and chosen. This is skipped while the dialog is hidden for drawing.
                if (i == here && m_regionEditor->Regions().isEmpty() && !m_hiddenForDrawing) {
                    action->setChecked(true);
                    m_regionEditor->ChooseScreen(i);
                    m_regionButton->setIcon(QIcon(icon("screen-bw-64x64")));
                }
            }
        }
        m_regionMenu->addSeparator();
        m_customRegionAction->setVisible(true);
        m_regionMenu->addAction(m_customRegionAction);
        m_regionMenu->addSeparator();
    }
    UpdateQualityControls();
    // The result only tells whether there is a capture source; a list that could not be created
    // does not change it.
    return m_captureSource ? KR_S_OK : KR_E_FAIL;
}

// Fills the tree from m_applications, m_monitors and the working configuration.
// SlotApplicationClicked() takes an item type of 0 or more as a screen index, so the types of the
// heading, desktop and application items must be negative.
void CAppChooser::BuildTree()
{
    const bool desktopShared = m_workingConfig.GetShareDesktop();
    // Sharing the desktop and sharing single processes exclude each other, and the desktop wins
    // here.
    if (desktopShared)
        m_workingConfig.ClearSharedProcesses();
    m_applicationTree->clear();
    // clear() has deleted the items, so the old pointers must not be used any more. m_desktopItem
    // gets its new item below before it is read.
    m_ownProcessItem = nullptr;
    m_monitorsItem = nullptr;
    // With a single monitor the Monitors branch would offer nothing beyond the Desktop item, so it
    // is left out.
    if (m_monitors && m_monitors->List().size() > 1) {
        m_monitorsItem = new QTreeWidgetItem(m_applicationTree, QStringList(tr("Monitors")), MonitorsType);
        const auto &list = m_monitors->List();
        for (int i = 0; i < list.size(); ++i) {
            auto *item = new QTreeWidgetItem(m_monitorsItem, QStringList(list[i]->Name), i);
            item->setCheckState(0, Qt::Unchecked);
        }
        m_monitorsItem->setExpanded(true);
    }
    m_desktopItem = new QTreeWidgetItem(QStringList(tr("Desktop")), DesktopType);
    // Inserted at position 0 so that Desktop stands above Monitors, which was added first.
    m_applicationTree->insertTopLevelItem(0, m_desktopItem);
    m_desktopItem->setCheckState(0, desktopShared ? Qt::Checked : Qt::Unchecked);
    const auto &items = m_applications->Items();
    for (int i = 0; i < items.size(); ++i) {
        WindowTarget *target = items[i];
        // Every target gets one child, in list order, so child i of the desktop item is target i.
        // SlotApplicationClicked() depends on this when it ticks the other windows of a process.
        auto *item = new QTreeWidgetItem(m_desktopItem, QStringList(target->GetTitle()), ApplicationType);
        item->setIcon(0, target->GetSmallIcon());
        item->setData(0, kTargetRole, i);
        const bool shared = !desktopShared && m_workingConfig.IsProcessShared(target->GetProcessId()) == KR_S_OK;
        item->setCheckState(0, shared ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(0, windowToolTip(shared, target->GetTitle()));
        target->SetCallerValue(quint32(i));
        if (target->GetProcessId() == m_ownProcessId) {
            // If this process has several windows, the last one in the list stays in
            // m_ownProcessItem.
            m_ownProcessItem = item;
            target->SetCallerPair(WindowHandle(), false);
        }
    }
    m_desktopItem->setExpanded(true);
}

// Passing null unticks all monitors. Setting a check state from code does not emit itemClicked, so
// SlotApplicationClicked() is not entered again.
void CAppChooser::UncheckMonitors(QTreeWidgetItem *except)
{
    if (!m_monitorsItem)
        return;
    for (int i = 0; i < m_monitorsItem->childCount(); ++i) {
        if (m_monitorsItem->child(i) != except)
            m_monitorsItem->child(i)->setCheckState(0, Qt::Unchecked);
    }
}

// Sets the desktop flag on every target and unticks every application item, whichever value is
// passed. A caller that wants an application ticked has to tick it afterwards.
void CAppChooser::SetTargetsDesktop(bool desktop)
{
    if (!m_applications)
        return;
    const auto &items = m_applications->Items();
    for (WindowTarget *target : items)
        target->SetDesktop(desktop);
    for (int i = 0; m_desktopItem && i < m_desktopItem->childCount(); ++i)
        m_desktopItem->child(i)->setCheckState(0, Qt::Unchecked);
}

// Handles three kinds of item in turn: a monitor, the desktop and an application. All of them
// first reset the screen to -1, the value for no particular monitor.
void CAppChooser::SlotApplicationClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    const bool checked = item->checkState(0) == Qt::Checked;
    m_workingConfig.SetScreenId(-1);
    if (item->type() >= 0) {
        UncheckMonitors(item);
        m_workingConfig.ApplyShareDesktop(false);
        m_workingConfig.ClearSharedProcesses();
        m_desktopItem->setCheckState(0, Qt::Unchecked);
        item->setCheckState(0, Qt::Checked);
        SetTargetsDesktop(checked);
        if (!checked)
            return;
        // Sharing a monitor is desktop sharing limited by a screen index, so the desktop item is
        // ticked along with the monitor.
        m_workingConfig.SetScreenId(item->type());
        PointHighlightAt(item->type());
        m_workingConfig.ApplyShareDesktop(true);
        m_workingConfig.ClearSharedProcesses();
        m_desktopItem->setCheckState(0, Qt::Checked);
        SetTargetsDesktop(true);
        return;
    }
    if (item == m_desktopItem) {
        UncheckMonitors(nullptr);
        m_workingConfig.ApplyShareDesktop(checked);
        m_workingConfig.ClearSharedProcesses();
        m_desktopItem->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        SetTargetsDesktop(checked);
        return;
    }
    // Ticking an application ends desktop sharing. SetTargetsDesktop() unticks all application
    // items including the clicked one, so its tick is restored afterwards.
    if (checked && m_workingConfig.GetShareDesktop()) {
        m_workingConfig.ApplyShareDesktop(false);
        m_desktopItem->setCheckState(0, Qt::Unchecked);
        SetTargetsDesktop(false);
        item->setCheckState(0, Qt::Checked);
    }
    const QVariant index = item->data(0, kTargetRole);
    // The Monitors heading carries no target index, so a click on it ends here.
    if (!m_applications || !index.isValid() || index.toInt() < 0 || index.toInt() >= m_applications->Items().size())
        return;
    WindowTarget *clicked = m_applications->Items()[index.toInt()];
    const quint32 process = clicked->GetProcessId();
    item->setToolTip(0, windowToolTip(checked, clicked->GetTitle()));
    const auto &items = m_applications->Items();
    for (int i = 0; i < items.size(); ++i) {
        // Sharing works per process, not per window. If windows 0 and 3 belong to the same
        // process, ticking one of them ticks both.
        if (items[i]->GetProcessId() != process)
            continue;
        items[i]->SetShared(checked);
        if (i < m_desktopItem->childCount())
            m_desktopItem->child(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        if (process == m_ownProcessId)
            items[i]->SetCallerPair(WindowHandle(), checked || items[i]->IsDesktop());
    }
    if (checked)
        m_workingConfig.ShareProcess(process);
    else
        m_workingConfig.UnshareProcess(process);
}

void CAppChooser::SlotMonitorClicked(QTreeWidgetItem *item, int)
{
    if (!item)
        return;
    m_workingConfig.SetScreenId(item->type());
    PointHighlightAt(item->type());
}

// The frame is placed first and shown 5 ms later from the event loop, so the caller returns before
// it appears.
void CAppChooser::PointHighlightAt(int screen)
{
    ScreenHighlightFrame::FitWidgetToScreen(m_highlightFrame, screen);
    QTimer::singleShot(5, this, &CAppChooser::HighlightScreen);
}

void CAppChooser::HighlightScreen()
{
    m_highlightFrame->show();
    // Without this test, a timer that fires after the dialog was hidden would bring the menu back.
    if (isVisible())
        m_regionMenu->show();
}

void CAppChooser::UpdateQualityControls()
{
    const QScreen *here = screen();
    const int depth = here ? here->depth() : 0;
    // Without a known colour depth the quality and its buttons stay as they are.
    if (depth == 0)
        return;
    m_workingConfig.SetRequestedColorDepth(depth);
    const int max = m_workingConfig.GetMaxQuality(), min = m_workingConfig.GetMinQuality();
    const int q = m_workingConfig.GetQuality();
    // Brings the quality into the allowed range: with a maximum of 4, a quality of 8 becomes 4. It
    // is read again afterwards so that the buttons show the adjusted value.
    if (max < q)
        m_workingConfig.SetQuality(max);
    else if (q < min)
        m_workingConfig.SetQuality(min);
    const int quality = m_workingConfig.GetQuality();
    for (int i = 0; i < 4; ++i) {
        if (!m_qualityButtons[i])
            continue;
        const int level = kLevels[i];
        // With a maximum of 4 and a minimum of 1, level 8 is disabled (4 > 7 and 1 > 8 both fail)
        // and levels 4, 2 and 1 are enabled.
        m_qualityButtons[i]->setEnabled(max > level - 1 || min > level);
        // Qt ignores unticking the ticked button of an exclusive group, so the old tick goes when
        // another button is ticked. setChecked() does not emit clicked, so the quality slots are
        // not run.
        m_qualityButtons[i]->setChecked(quality == level);
    }
}

void CAppChooser::SlotDisplayChanged()
{
    UpdateQualityControls();
}

// Like the three slots after it, this changes the working copy; the live configuration takes the
// quality over in SlotOK().
void CAppChooser::SlotQualityHigh()
{
    m_workingConfig.SetQuality(8);
}

void CAppChooser::SlotQualityGood()
{
    m_workingConfig.SetQuality(4);
}

void CAppChooser::SlotQualityMedium()
{
    m_workingConfig.SetQuality(2);
}

void CAppChooser::SlotQualityLow()
{
    m_workingConfig.SetQuality(1);
}

void CAppChooser::SlotHideMe()
{
    if (m_ownProcessItem && m_workingConfig.GetHideMe())
        m_ownProcessItem->setCheckState(0, Qt::Unchecked);
}

void CAppChooser::SlotRefresh()
{
    RefreshLists();
}

void CAppChooser::SlotClearAllRegions()
{
    m_regionEditor->SlotClearAll();
}

void CAppChooser::SlotEmptyRegions(bool empty)
{
    // Regions lock the tree only if application sharing has been switched off in the settings
    // since the dialog was built.
    const bool allowed = empty || ApplicationSharingSetting();
    if (!m_applicationTree)
        return;
    m_applicationTree->setEnabled(allowed);
    m_applicationLabel->setText(allowed ? tr("Select an Application to Share:")
                                        : tr("Select an Application to Share: (Clear regions to share Applications)"));
}

// Replaces the region and mask entries of the menu by the editor's current ones. New entries go to
// the end, so the screens keep their places at the top.
void CAppChooser::SlotRegionsChanged()
{
    const auto actions = m_regionMenu->actions();
    for (QAction *action : actions) {
        if (action->data().type() == QVariant::Rect) {
            m_regionMenu->removeAction(action);
            // removeAction() only takes the action out of the menu, so it has to be deleted
            // separately.
            delete action;
        }
    }
    const QList<QRect> screens = m_regionEditor->ScreenRects();
    // SlotRegionMenuActionTriggered() recognises regions and masks by the start of this text, so
    // the two words must stay untranslated. QRect::right() is left + width - 1, so a 200 x 100
    // region at (100, 50) reads "Region (100, 50, 299, 149)".
    const auto add = [this](const QString &kind, const KrRect &r) {
        QAction *action = m_regionMenu->addAction(QStringLiteral("%1 (%2, %3, %4, %5)")
                                                      .arg(kind)
                                                      .arg(r.rect.left())
                                                      .arg(r.rect.top())
                                                      .arg(r.rect.right())
                                                      .arg(r.rect.bottom()));
        action->setCheckable(true);
        action->setChecked(r.enabled);
        action->setData(r.rect);
    };
    const QList<KrRect> regions = m_regionEditor->Regions();
    for (const KrRect &r : regions) {
        // A region that covers exactly one screen already has that screen's entry.
        if (!screens.contains(r.rect))
            add(QStringLiteral("Region"), r);
    }
    const QList<KrRect> masks = m_regionEditor->Masks();
    for (const KrRect &m : masks)
        add(QStringLiteral("Mask"), m);
    UpdateRegionButton();
}

void CAppChooser::UpdateRegionButton()
{
    const auto actions = m_regionMenu->actions();
    int ticked = 0;
    bool rectTicked = false;
    for (int i = 0; i < actions.size(); ++i) {
        if (i < ScreenCount() && actions[i]->isChecked())
            ++ticked;
        if (actions[i]->isChecked() && actions[i]->data().type() == QVariant::Rect)
            rectTicked = true;
    }
    // Two ticked screens give the dual icon and one gives the single icon. No screen at all, or
    // any ticked region or mask entry, gives the region icon.
    if (ticked >= 2 && !rectTicked)
        m_regionButton->setIcon(QIcon(icon("screen-bw-dual-64x64")));
    else if (ticked != 1 || rectTicked)
        m_regionButton->setIcon(QIcon(icon("screen-region-64x64")));
    else
        m_regionButton->setIcon(QIcon(icon("screen-bw-64x64")));
    bool enabledRegion = false;
    const QList<KrRect> regions = m_regionEditor->Regions();
    for (const KrRect &r : regions)
        enabledRegion = enabledRegion || r.enabled;
    m_startButton->setEnabled(enabledRegion || rectTicked);
}

void CAppChooser::SlotRegionButtonPressed()
{
    const auto actions = m_regionMenu->actions();
    // The ticks are taken from the editor, which holds the actual choice, so the entries cannot
    // drift away from it.
    for (int i = 0; i < ScreenCount() && i < actions.size(); ++i)
        actions[i]->setChecked(m_regionEditor->IsScreenChosen(i));
}

// Qt switches a checkable action before it emits triggered, so isChecked() is already the new
// state, and the editor is made to follow it.
void CAppChooser::SlotRegionMenuActionTriggered(QAction *action)
{
    if (!action)
        return;
    m_highlightFrame->hide();
    m_regionButton->setToolTip(action->text());
    const QVariant data = action->data();
    const bool isIndex = data.type() == QVariant::Int;
    const bool isRect = data.type() == QVariant::Rect;
    const bool isRegion = action->text().startsWith(QLatin1String("Region"));
    // This is the Custom Region entry: all screens are given up in the editor and unticked in the
    // menu.
    if (!action->isCheckable()) {
        const auto actions = m_regionMenu->actions();
        for (int i = 0; i < ScreenCount(); ++i) {
            m_regionEditor->UnchooseScreen(i);
            if (i < actions.size())
                actions[i]->setChecked(false);
        }
        m_regionMenu->hide();
    } else if (action->isChecked()) {
        if (isIndex && !m_hiddenForDrawing)
            m_regionEditor->ChooseScreen(data.toInt());
        else if (isRect && isRegion)
            m_regionEditor->SetRegionEnabled(data.toRect(), true);
        else if (isRect && action->text().startsWith(QLatin1String("Mask")))
            m_regionEditor->SetMaskEnabled(data.toRect(), true);
    } else {
        if (isIndex)
            m_regionEditor->UnchooseScreen(data.toInt());
        else if (isRect && isRegion)
            m_regionEditor->SetRegionEnabled(data.toRect(), false);
        else if (isRect && action->text().startsWith(QLatin1String("Mask")))
            m_regionEditor->SetMaskEnabled(data.toRect(), false);
    }
    // Must follow the calls to the editor, because the start button depends on the editor's
    // regions.
    UpdateRegionButton();
    m_lastRegionAction = action;
    update();
}

// A screen entry moves the highlight frame to that screen, while a region or mask entry is
// highlighted by the editor itself.
void CAppChooser::SlotRegionMenuActionHover(QAction *action)
{
    if (!action)
        return;
    if (action == m_customRegionAction)
        m_highlightFrame->hide();
    else if (action->data().type() == QVariant::Int)
        PointHighlightAt(action->data().toInt());
    else if (action->data().type() == QVariant::Rect)
        m_regionEditor->HighlightRect(action->data().toRect());
}

void CAppChooser::SlotStartOrCreateButtonPressed()
{
    m_regionMenu->hide();
    SlotOK();
}

// Regions go into the working copy first, then masks, and only then is the live configuration
// overwritten and saved. SignalAccept comes last, so its receivers find the live configuration
// complete.
void CAppChooser::SlotOK()
{
    SlotAcceptRegions(m_regionEditor->Regions());
    SlotAcceptMasks(m_regionEditor->Masks());
    m_liveConfig->CopyFrom(m_workingConfig);
    m_liveConfig->Save();
    DesktopGeometry::UpdateDesktopGeometry(m_workingConfig.GetScreenId(), &m_workingConfig);
    hide();
    emit SignalAccept();
}

namespace {

// Moves rectangles so that the desktop's top-left corner is the origin.
QList<KrRect> fromDesktopCorner(const QList<KrRect> &list)
{
    // The offsets start at 0 for the primary screen and only go down. With a second screen at x =
    // -1920, a region at x = -1900 moves to 20; with that screen at x = 1920 nothing moves.
    const QScreen *primary = QGuiApplication::primaryScreen();
    int a = 0, b = 0;
    const auto screens = QGuiApplication::screens();
    for (const QScreen *s : screens) {
        if (s == primary)
            continue;
        a = qMin(a, s->geometry().x());
        b = qMin(b, s->geometry().y());
    }
    QList<KrRect> out = list;
    if (a != 0 || b != 0) {
        for (KrRect &r : out)
            r.rect.translate(-a, -b);
    }
    return out;
}

} // namespace

// Reached from the editor's acceptRegions signal as well as from SlotOK(). Disabled regions are
// left out of the configuration.
void CAppChooser::SlotAcceptRegions(const QList<KR::KrRect> &list)
{
    // Hiding a visible dialog runs hideEvent() at once, which stores the position and normally
    // hides the editor too.
    hide();
    // Cleared first, so that accepting again replaces the shared regions and does not add to them.
    m_workingConfig.ClearRegions();
    m_workingConfig.SetOutline(true);
    const QList<KrRect> shifted = fromDesktopCorner(list);
    for (const KrRect &r : shifted) {
        if (r.enabled)
            m_workingConfig.AddSharedRegion(r.rect);
    }
    DesktopGeometry::UpdateDesktopGeometry(-1, &m_workingConfig);
}

// Masks are only added here, with no clearing beforehand; SlotOK() calls this after
// SlotAcceptRegions(), which clears, and that order should be kept.
void CAppChooser::SlotAcceptMasks(const QList<KR::KrRect> &list)
{
    const QList<KrRect> shifted = fromDesktopCorner(list);
    for (const KrRect &r : shifted) {
        if (r.enabled)
            m_workingConfig.AddHiddenRegion(r.rect);
    }
    DesktopGeometry::UpdateDesktopGeometry(-1, &m_workingConfig);
}

// The working copy keeps its changes here; they are lost at the next show, when showEvent() copies
// the live configuration again.
void CAppChooser::SlotCancel()
{
    emit SignalReject();
    hide();
}

void CAppChooser::RestoreWorkingCopy()
{
    m_workingConfig.CopyFrom(*m_liveConfig);
    DesktopGeometry::UpdateDesktopGeometry(m_workingConfig.GetScreenId(), &m_workingConfig);
    emit SignalReject();
}

void CAppChooser::reject()
{
    m_rejected = true;
    RestoreWorkingCopy();
    QDialog::reject();
}

void CAppChooser::closeEvent(QCloseEvent *event)
{
    // Closing a shown dialog rejects it; the changes are discarded once either way.
    m_rejected = false;
    // For a visible dialog Qt calls the virtual reject() from here, which sets m_rejected and
    // restores the copy. For a hidden one it does not, and the restore below is needed.
    QDialog::closeEvent(event);
    if (!m_rejected)
        RestoreWorkingCopy();
}

bool CAppChooser::event(QEvent *event)
{
    // This runs before showEvent(), which is reached through QDialog::event() below.
    if (event->type() == QEvent::Show) {
        UpdateQualityControls();
        if (m_applications) {
            const auto &items = m_applications->Items();
            for (WindowTarget *target : items) {
                if (target->GetProcessId() == m_ownProcessId)
                    target->SetCallerPair(WindowHandle(), target->IsShared() || target->IsDesktop());
            }
        }
    }
    return QDialog::event(event);
}

bool CAppChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_regionMenu) {
        if (event->type() == QEvent::WindowDeactivate) {
            m_highlightFrame->hide();
            m_regionMenu->hide();
        } else if (event->type() == QEvent::Leave) {
            m_highlightFrame->hide();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CAppChooser::focusInEvent(QFocusEvent *event)
{
    m_regionMenu->hide();
    QDialog::focusInEvent(event);
}

void CAppChooser::changeEvent(QEvent *event)
{
    // ActivationChange is sent on gaining and on losing activation; the second test picks the
    // gain, when the user has come back from the menu to the dialog.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_regionMenu->hide();
        m_highlightFrame->hide();
    }
    QDialog::changeEvent(event);
}

void CAppChooser::showEvent(QShowEvent *event)
{
    const QPoint saved = store().value(QLatin1String(kPositionKey)).toPoint();
    // A missing value reads as (0, 0), which isNull() takes as no position. A position on a screen
    // that is gone finds no screen either, and both lead to the default at the left edge.
    const QScreen *at = saved.isNull() ? nullptr : QGuiApplication::screenAt(saved);
    // With the primary screen's centre at y = 540 and a dialog 300 high, the top edge goes to 390.
    if (saved.isNull() || !at || at->geometry().isNull())
        move(0, m_regionEditor->PrimaryScreenCentre().y() - height() / 2);
    else
        move(saved);
    // Must come before RefreshLists(), which prunes the shared processes in the working copy and
    // builds the tree from it.
    m_workingConfig.CopyFrom(*m_liveConfig);
    m_regionEditor->show();
    // The editor has just been shown, so the dialog is raised and activated after it to come out
    // on top.
    raise();
    activateWindow();
    RefreshLists();
    SlotRegionsChanged();
    const QList<KrRect> regions = m_regionEditor->Regions();
    // A single region covering one whole screen counts as a screen choice, whatever icon
    // UpdateRegionButton() has just picked.
    if (regions.size() == 1 && m_regionEditor->ScreenRects().contains(regions[0].rect))
        m_regionButton->setIcon(QIcon(icon("screen-bw-64x64")));
    QDialog::showEvent(event);
    setFixedSize(size());
}

void CAppChooser::hideEvent(QHideEvent *event)
{
    // While the user draws a region the dialog is hidden but the editor has to stay visible.
    if (!m_hiddenForDrawing)
        m_regionEditor->hide();
    m_regionMenu->hide();
    // Every way of closing the dialog ends in a hide, so the position is stored here once for
    // accept, cancel and close.
    store().setValue(QLatin1String(kPositionKey), pos());
    QDialog::hideEvent(event);
}

// The three-argument arg() fills all places in one pass, so a "%1" inside a window title stays as
// it is.
QString CAppChooser::windowToolTip(bool shared, const QString &title)
{
    const QString tip = shared ? QStringLiteral("%1:  '%2'\n\n%3")
                                     .arg(tr("Is Shared"), title, tr("Note that hidden areas will be appear Green to Guests"))
                               : QStringLiteral("%1:  '%2'\n\n%3").arg(tr("Is Not Shared"), title, tr("Select to share"));
    // Qt shows a tooltip that looks like markup as rich text. A title such as "<b>Notes</b>" is
    // therefore escaped first, so that it appears literally.
    return Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal) : tip;
}

} // namespace KR

#include "moc_cappchooser.cpp"
