#pragma once
// KrWindowManager: the scene's facade for the client's windows. It owns the three panel windows
// into which the text chat, the participant list and the hand-raise list undock, the feedback
// window and the always-on-top mini tool bar window; it switches between the normal window mode
// and the mini-tool-bar mode, shows and hides everything together, exposes the main window's
// geometry to the scene, coalesces the whiteboard's slide and workbook change signals and shows
// tool tips. The main window is reached through the scene's seam (KR::KrScene and its host seams).

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtQml/QQmlParserStatus>
#include <QtWidgets/QMenu>

#include <memory>

#include "qmlui/data/ikrscenesharinghost.h"
#include "qmlui/scene/krdeclarativeview.h"
#include "qmlui/scene/krscenenames.h"

namespace KR {
class KrScene;
}

class QAction;
class QQuickItem;
class QVBoxLayout;
class QWidget;

class KrWindowManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth WRITE setMinimumWidth)
    Q_PROPERTY(qreal minimumHeight READ minimumHeight WRITE setMinimumHeight)
    Q_PROPERTY(qreal x READ x WRITE setX)
    Q_PROPERTY(qreal y READ y WRITE setY)
    Q_PROPERTY(bool annotationToolBarIsVisible READ annotationToolBarIsVisible NOTIFY annotationToolBarIsVisibleChanged)
    Q_PROPERTY(bool isPreferencesDialogVisible READ isPreferencesDialogVisible NOTIFY preferencesDialogVisibleChanged)
    Q_PROPERTY(QString currentSpeakerPhoneIcon READ currentSpeakerPhoneIcon NOTIFY speakerPhoneIconChanged)
    Q_PROPERTY(bool isSpeakerPhoneConfiguredAndVoipEnabled READ isSpeakerPhoneConfiguredAndVoipEnabled NOTIFY
                   isSpeakerPhoneConfiguredAndVoipEnabledChanged)
public:
    enum Panel { TextChatPanel, ParticipantPanel, HandRaisePanel };

    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrWindowManager(QObject *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrWindowManager(KR::KrScene *scene, QObject *parent = nullptr);
    ~KrWindowManager() override;

    void classBegin() override;
    void componentComplete() override {}

    qreal height() const;
    void setHeight(qreal h);
    qreal width() const;
    void setWidth(qreal w);
    qreal minimumWidth() const;
    void setMinimumWidth(qreal w);
    qreal minimumHeight() const;
    void setMinimumHeight(qreal h);
    qreal x() const;
    void setX(qreal x);
    qreal y() const;
    void setY(qreal y);
    bool annotationToolBarIsVisible() const { return m_annotationToolBarVisible; }
    bool isPreferencesDialogVisible() const;
    // The speakerphone button's picture, as the preferences dialog last announced it.
    QString currentSpeakerPhoneIcon() const { return m_speakerPhoneIcon; }
    // Voice is enabled and a speakerphone is configured (asked of the main window each time).
    bool isSpeakerPhoneConfiguredAndVoipEnabled() const;

    KrDeclarativeView *panelWindow(Panel panel) const;
    KrDeclarativeView *miniToolBarWindow() const { return m_miniToolBar; }
    // Deferred, the mini tool bar is not made when the scene announces it has loaded but by
    // createMiniToolBar(), or when mini tool bar mode first needs it.
    void setMiniToolBarDeferred(bool deferred) { m_miniToolBarDeferred = deferred; }
    void createMiniToolBar();

    // The annotation tool bar was shown or hidden (panels stay on top while it shows).
    void setAnnotationToolBarVisible(bool visible);
    void keepPanelsOnTop();
    void restorePanelFlags();
    void setPanelsStayOnTop(bool onTop);
    void setUseWebWb(bool use);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Presentation captures: the folder under base for a meeting's title and pin (only characters
    // a file name may hold stay, and the folder never leaves base), and the first free file in it
    // ("capture.png", then "capture1.png", ...).
    static QString captureFolder(const QString &base, const QString &title, const QString &pin);
    static QString freeCaptureFile(const QString &folder);
    QMenu *roomsMenu() const { return m_roomsMenu; }
    QMenu *roomActionsMenu() const { return m_roomActionsMenu; }
    // The scene's library panel shows a list of the main window: "meetings" (the planned
    // meetings), "recordings" or "videos" (the how-to videos); any other name shows nothing.
    Q_INVOKABLE void showLibraryPanel(const QString &list);

signals:
    void widthChanged();
    void heightChanged();
    void sizeChanged();
    void annotationToolBarIsVisibleChanged();
    void libraryPanelRequested(const QString &list);
    void undockedTextChatPanelClosed();
    void undockedParticipantsPanelClosed();
    void undockedHandRaisePanelClosed();
    void preferencesDialogVisibleChanged();
    void currentHostWhiteBoardSlideChanged();
    void currentWbWorkbookChanged();
    void participantPanelMoved();
    void participantPanelResized();
    void handRaisePanelMoved();
    void handRaisePanelResized();
    void textChatPanelMoved();
    void textChatPanelResized();
    void feedbackPanelMoved();
    void feedbackPanelResized();
    void windowModeChanged();
    void miniToolBarMoved();
    void miniToolBarClosed();
    void speakerPhoneIconChanged();
    void isSpeakerPhoneConfiguredAndVoipEnabledChanged();
    void showWhiteBoardTab();
    void setWebWbVisible();

public slots:
    void undockTextChatPanel();
    void undockParticipantPanel();
    void undockHandRaisePanel();
    void hideUndockedChatPanel();
    void hideUndockedParticipantPanel();
    void hideUndockedHandRaisePanel();
    void undockFeedbackPanel();
    void hideUndockedFeedbackPanel();
    bool isChatPanelUndocked();
    bool isParticipantPanelUndocked();
    bool isHandRaisePanelUndocked();
    bool isFeedbackPanelUndocked();

    int handRaisePanelX();
    int handRaisePanelY();
    int handRaisePanelW();
    int handRaisePanelH();
    int textChatPanelX();
    int textChatPanelY();
    int textChatPanelW();
    int textChatPanelH();
    int participantPanelX();
    int participantPanelY();
    int participantPanelW();
    int participantPanelH();
    int miniToolBarX();
    int miniToolBarY();

    void setHandRaisePanelPos(int x, int y);
    void setParticipantPanelPos(int x, int y);
    void setTextChatPanelPos(int x, int y);
    void setFeedbackPanelPos(int x, int y);
    void setMiniToolBarPos(int x, int y);
    void setHandRaisePanelSize(int w, int h);
    void setParticipantPanelSize(int w, int h);
    void setTextChatPanelSize(int w, int h);
    void setFeedbackPanelSize(int w, int h);
    void setMiniToolBarSize(int w, int h);
    void restoreParticipantView(int x, int y, int w, int h);
    void restoreTextChatView(int x, int y, int w, int h);
    void restoreHandRaiseView(int x, int y, int w, int h);
    void restoreFeedbackView(int x, int y, int w, int h);
    void restoreUndockPanelsDefaults();

    void switchToMiniToolbarMode();
    void switchToNormalWindowMode();
    bool isMiniToolbarMode() { return m_miniMode; }
    bool isNormalWindowMode() { return !m_miniMode; }
    Q_INVOKABLE void dockPanelsOnMiniToolBar();
    void showAll();
    void hideAll();
    // The undocked panels leave the main window (keeping their flags and place) so that they stay
    // on screen while it is minimized.
    void detachUndockedPanels();
    void raiseDockWidgets();
    void repaintView();
    void SlotEmitResizeEvent() { emit sizeChanged(); }

    void showToolTip(const QString &text);
    void showToolTip(int x, int y, const QString &text);
    void showToolTip(int x, int y, const QString &text, bool global);
    void showToolTip(int x, int y, const QString &text, QObject *item);
    // One hint at a time: the scene's balloons wait while a tool tip shows, and a hint whose
    // presentation ended is taken down.
    bool isToolTipShown() const;
    void hideToolTip();
    void enableToolTips(bool enable);
    int top();
    int left();
    bool useWebWb() { return m_useWebWb; }

    // --- Menus of the scene's buttons, shown at the asking item ---
    void showRoomActionsContextMenu(int x, int y, QObject *item);
    void showJoinRoomsMenu(QObject *item);
    void showPresentationSettingsMenu(QObject *item);
    void showWhiteboardMenu(QObject *item);
    void showInputDevicesMenu(QObject *item);
    void showOutputDevicesMenu(QObject *item);
    void SlotChangeAudioInputDevice(QAction *action);
    void SlotChangeAudioOutputDevice(QAction *action);
    void SlotShowInputVolumeControl();
    void SlotShowOutputVolumeControl();
    void SlotChangePresenterContextMenuItemSelected();
    void SlotChangeWbPresenterContextMenuItemSelected();
    void SlotRoomsMenuActionTriggered(QAction *action);
    int createSession();
    bool isCurrentTabSharedWb();
    void setWbPasteEnabled(bool enabled);
    void showJoinMeeting();
    // "Play a Recording...": the prompt for a playback number.
    void showPlayRecording();

    // --- The main window's dialogs and tools ---
    void showPreferencesDialog();
    void showSupportDialog();
    void showFileManager();
    void showInfoDialog();
    void showAudioTuningWizardDialog();
    void hideAudioTuningWizardDialog();
    // The annotation tool bar from the main window (forced) and from the mini tool bar.
    void showAnnotationToolBar(bool show);
    void showAnnotationToolBar();
    void showAnnotationToolBarFromMiniToolBar(bool show);
    void showAnnotationToolBarFromMiniToolBar();
    void SlotShowAnnotationToolBar();
    void toggleSpeakerPhoneButton();
    // The preferences dialog's announcements: the speakerphone's new picture, a saved change, its
    // showing or hiding (the main window or the login window shows, as the account decides).
    void SlotSpeakerPhoneToggled(const QString &icon);
    void SlotSetupChanged();
    void SlotPreferencesDialogVisibilityChanged();
    // Saves a picture of the presentation area (scene, hosted widgets and overlay together).
    void captureAndSavePresentation();

    // The whiteboard window's change announcements (coalesced over 50 ms).
    void SlotCurrentHostWhiteBoardSlideChanged();
    void SlotCurrentWorkbookChanged();

private slots:
    void SlotQmlFinishedLoaded();
    void createPendingMiniToolBar();
    void SlotMiniToolBarClosed();
    void SlotTq4Deactivated();

private:
    // Joins the scene: registers, connects to its announcements, builds the menus and windows.
    void start(KR::KrScene *scene);

    struct PanelState
    {
        // Children of the main window: gone already when the window goes before the scene.
        QPointer<KrDeclarativeView> window;
        bool undocked = false;
        unsigned savedFlags = 0;
    };
    // The object under id for a secondary view's context (null when there is none).
    QObject *contextObject(KrSceneObject id);
    // Sets the context objects that the table gives to which on view.
    void setContextObjects(KrDeclarativeView *view, KrSceneView which);
    KrDeclarativeView *createPanelWindow(Panel panel);
    void undockPanel(Panel panel);
    void dockPanel(Panel panel);
    void placePanel(Panel panel, int x, int y);
    void sizePanel(Panel panel, int w, int h);
    void restorePanel(Panel panel, int x, int y, int w, int h);
    void chainOnMiniToolBar(bool below);
    bool canShowToolTip() const;
    void showToolTipAt(const QPoint &global, const QString &text);
    // Paints again the part of every shown window under a global rectangle (a tool tip gone).
    static void repaintBeneath(const QRect &global);
    QWidget *mainWidget() const;

    void buildMenus();
    // An entry of a room menu that opens one of the meetings and recordings windows; its text is
    // set when the menu opens (the language may have changed).
    QAction *addMeetingsEntry(QMenu *menu, KR::KrMeetingsWindow which);
    static QString meetingsEntryText(KR::KrMeetingsWindow which);
    static void retranslateMeetingsEntries(QMenu *menu);
    // The global point for a menu of item: its scene position plus the offset.
    QPoint menuPosition(QObject *item, int dx, int dy);
    // The x of a tool-bar menu: the screen x of (-2, -16) of the mini tool bar in its mode, else
    // of the main window.
    int toolBarMenuX();
    // The "Presenter: <name>" entry with its revoke action, or "Presenter: None".
    void addPresenterEntry(QMenu *menu, const QString &callGuid, bool known, void (KrWindowManager::*revoke)());
    void addChangePresenterMenu(QMenu *menu, void (KrWindowManager::*chosen)());
    void fillDevicesMenu(QMenu *menu, const QStringList &devices, int current, bool input);
    QMenu *toolBarMenu(QPointer<QMenu> &menu);
    void revokePresenter();
    void revokeWbPresenter();

    PanelState m_panels[3];
    QMenu *m_roomActionsMenu = nullptr;
    QMenu *m_roomsMenu = nullptr;
    QAction *m_joinOtherAction = nullptr;
    QAction *m_playRecordingAction = nullptr;
    QPointer<QMenu> m_presentationMenu;
    // The tool tip shown last: once it hides, what lay beneath it is painted again.
    QPointer<QWidget> m_toolTipLabel;
    QPointer<QMenu> m_whiteboardMenu;
    QPointer<QMenu> m_microphonesMenu;
    QPointer<QMenu> m_speakersMenu;
    QPointer<KrDeclarativeView> m_miniToolBar;
    bool m_miniToolBarDeferred = false;
    // The scene has loaded but the deferred mini tool bar is not made yet.
    bool m_miniToolBarPending = false;
    QPointer<QWidget> m_feedback; // a child of the main window, as the panel windows
    QVBoxLayout *m_feedbackLayout = nullptr;
    class FeedbackHolder;
    std::unique_ptr<FeedbackHolder> m_feedbackHolder;
    QTimer m_slideChangeTimer;
    QTimer m_workbookChangeTimer;
    bool m_annotationToolBarVisible = false;
    // The window mode when the annotation tool bar came up (annotating counts as mini mode).
    bool m_miniModeBeforeAnnotation = false;
    QString m_speakerPhoneIcon;
    bool m_speakerPhoneOffered = false;
    QPointer<KR::KrScene> m_scene;
    bool m_useWebWb = false;
    bool m_miniMode = false;
};
