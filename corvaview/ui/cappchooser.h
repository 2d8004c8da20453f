#pragma once
// CAppChooser: the "Share Screen Settings" dialog. The presenter picks screens, drawn regions and
// masks (through the region editor) and, with application sharing on, the desktop, a monitor or
// applications, and a presentation quality. The dialog edits a working copy of the capture
// configuration and writes it into the live one only when sharing starts.

#include "corvaview/base/debugobject.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/ui/krrect.h"
#include <QtWidgets/QDialog>

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace KR {

class ICaptureSource;
class Monitors;
class ScreenHighlightFrame;
class ScreenRegionWidget;
class ShareTargets;

class CAppChooser : public QDialog, public DebugObject
{
    Q_OBJECT
public:
    enum : int { DesktopType = -1, MonitorsType = -2, ApplicationType = -1 };

    // The tool tip of an application's row. Window titles are whatever other programs (and the
    // pages they show) chose: they show as written, never as rich text.
    static QString windowToolTip(bool shared, const QString &title);

    CAppChooser(ScreenRegionWidget *regionEditor, CaptureConfig *liveConfig, const QString &unused,
                ICaptureSource *captureSource);
    ~CAppChooser() override;

    void SetCaptureSource(ICaptureSource *source) { m_captureSource = source; }
    void SetHiddenForDrawing(bool hidden) { m_hiddenForDrawing = hidden; }
    bool IsHiddenForDrawing() const { return m_hiddenForDrawing; }
    long RefreshLists();
    // The working copy: the dialog's edits before they are accepted.
    CaptureConfig &WorkingConfig() { return m_workingConfig; }

    QTreeWidget *ApplicationTree() const { return m_applicationTree; }
    QLabel *ApplicationLabel() const { return m_applicationLabel; }
    QRadioButton *QualityButton(int level) const;
    QToolButton *StartButton() const { return m_startButton; }
    QMenu *RegionMenu() const { return m_regionMenu; }
    QTreeWidgetItem *DesktopItem() const { return m_desktopItem; }
    QTreeWidgetItem *MonitorsItem() const { return m_monitorsItem; }

signals:
    void SignalAccept();
    void SignalReject();

public slots:
    void SlotDisplayChanged();
    void SlotOK();
    void SlotCancel();
    void SlotClearAllRegions();
    void SlotRefresh();
    void SlotQualityHigh();
    void SlotQualityGood();
    void SlotQualityMedium();
    void SlotQualityLow();
    void SlotShowOutline() {}
    void SlotShareClipboard() {}
    void SlotAutoRecord() {}
    void SlotHideMe();
    void SlotAcceptRegions(const QList<KR::KrRect> &list);
    void SlotAcceptMasks(const QList<KR::KrRect> &list);
    void SlotApplicationClicked(QTreeWidgetItem *item, int column);
    void SlotMonitorClicked(QTreeWidgetItem *item, int column);
    void HighlightScreen();
    void SlotStartOrCreateButtonPressed();
    void SlotEmptyRegions(bool empty);
    void SlotRegionsChanged();
    void SlotRegionButtonPressed();
    void SlotRegionMenuActionTriggered(QAction *action);
    void SlotRegionMenuActionHover(QAction *action);
    void SlotRegionMenuAboutToHide() {}

public:
    void reject() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void BuildTree();
    void UpdateQualityControls();
    void UpdateRegionButton();
    void PointHighlightAt(int screen);
    void RestoreWorkingCopy();
    void SetTargetsDesktop(bool desktop);
    void UncheckMonitors(QTreeWidgetItem *except);
    int ScreenCount() const;
    static bool ApplicationSharingSetting();
    quint32 WindowHandle();

    ScreenRegionWidget *m_regionEditor;
    ICaptureSource *m_captureSource;
    CaptureConfig *m_liveConfig;
    CaptureConfig m_workingConfig;
    quint32 m_ownProcessId;
    Monitors *m_monitors = nullptr;
    ShareTargets *m_applications = nullptr;
    QTreeWidget *m_applicationTree = nullptr;
    QLabel *m_applicationLabel = nullptr;
    QLabel *m_hiddenRegionsLabel = nullptr;
    QRadioButton *m_qualityButtons[4] = {};
    QToolButton *m_stopButton = nullptr;
    QTreeWidgetItem *m_ownProcessItem = nullptr;
    QTreeWidgetItem *m_desktopItem = nullptr;
    QTreeWidgetItem *m_monitorsItem = nullptr;
    bool m_qualityOffered = false;
    ScreenHighlightFrame *m_highlightFrame = nullptr;
    QToolButton *m_regionButton = nullptr;
    QMenu *m_regionMenu = nullptr;
    QToolButton *m_startButton = nullptr;
    QAction *m_customRegionAction = nullptr;
    QAction *m_lastRegionAction = nullptr;
    QToolButton *m_removeAllButton = nullptr;
    bool m_hiddenForDrawing = false;
    bool m_rejected = false;
};

} // namespace KR
