#pragma once
// KrViewer: the widget in which a participant sees the screen another participant shares. It
// paints decoded tiles once their frame is complete, shows the region of interest scaled to
// fit or at its normal size with panning, draws the presenter's cursor, sends local input while
// remote control is on and injects input received from a controller, and carries the playback
// controls of recordings. It lives in a customframe of its own making.
//
// Concerns are split over several sources: krviewer.cpp (images, stream, view modes, visibility,
// menu), krviewerpan.cpp (panning and cursors), krviewerremote.cpp (remote control) and
// krviewerplayback.cpp (playback controls).

#include "corvaview/capture/idecoder.h"
#include "corvaview/engine/iinputhandler.h"
#include "corvaview/engine/keymap.h"
#include "corvaview/ui/iviewercontrols.h"
#include "corvaview/ui/iviewerowner.h"
#include "corvaview/ui/viewscale.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <memory>

class QAction;
class QClipboard;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace KR {

class CursorProbe;
class DesktopInjector;
class InputMgr;
class customframe;
class titlebar;

class KrViewer : public QWidget,
                 public IRemoteDrawEvent,
                 public ICorvaViewInternalEvents,
                 public IInputHandler,
                 public IViewerControls
{
    Q_OBJECT
    Q_INTERFACES(IViewerControls)
    // Read and written by name by the scene's shared-screen item (this class is not exported).
    Q_PROPERTY(bool scaled READ IsScaled WRITE SetScaledProperty)
    Q_PROPERTY(int zoomPercent READ ZoomPercent WRITE SetZoomPercent)
    Q_PROPERTY(QRect regionOfInterest READ RegionOfInterest)
    Q_PROPERTY(bool remoteControlEnabled READ IsRemoteControlEnabled)
public:
    enum : int {
        CanvasWidth = 8000,
        CanvasHeight = 4000,
        NoCursor = 0x7fff,
        CursorCount = 17,
        GotTileMs = 4000,
        PanIntervalMs = 50,
        CursorPollMs = 250,
        StepSeconds = 30,
    };
    // Direction flags of panning.
    enum : int { PanUp = 0x01, PanRight = 0x02, PanDown = 0x04, PanLeft = 0x08, PanBig = 0x40, PanToEnd = 0x80 };
    // Modifier bits of the key flags sent with every key event.
    enum : int {
        KeyDown = 0x0001,
        KeyUp = 0x0002,
        KeyShift = 0x0010,
        KeyControl = 0x0040,
        KeyAlt = 0x0100,
        KeyWindows = 0x0400,
        KeyKeypad = 0x1000,
    };

    KrViewer(InputMgr *input, IViewerOwner *owner, int unused = 0);
    ~KrViewer() override;

    long SetEventSink(IViewerEventSink *sink);
    long SetTitle(const QString &title);
    long SetToolTip(const QString &text);
    long SetCursorVisible(bool visible);
    long SetScaled(bool scaled, bool force);
    long SetViewerVisible(bool visible);
    long SetRemoteControlEnabled(bool enabled);
    long SetPresenting(bool presenting);
    long SetPlaybackDuration(qint64 seconds);
    long SetPanEnabled(bool enabled, bool force);
    long SetCursorPollInterval(int ms);

    // IRemoteDrawEvent, on the thread that decodes the stream (the GUI thread).
    long EventRemoteDisplay(const QSize &size, int bitsPerPixel, int columns, int rows, int tileWidth, int tileHeight,
                            int lastColumnWidth, int lastRowHeight) override;
    long EventRemoteROI(const QRect &roi) override;
    long EventRemoteEnd() override;
    long EventRemoteTile(int number, const QRect &rect, bool last, const QImage &tile, int encodedBytes) override;

    // ICorvaViewInternalEvents, on the thread that delivers remote-input messages.
    long EventRemoteCursor(int index, int x, int y) override;
    long InjectMouse(int code, int x, int y, int data) override;
    long SetClipboardText(const QString &text) override;
    long InjectKey(int code, int character, int flags, int virtualKey) override;

    // IInputHandler: how the engine's input manager reaches the operations above.
    long ShowRemotePointer(int kind, int x, int y) override { return EventRemoteCursor(kind, x, y); }
    long InjectMouseEvent(int kind, int x, int y, int data) override { return InjectMouse(kind, x, y, data); }
    long InjectKeyEvent(int msg, int character, int keyFlags, int virtualKey) override
    {
        return InjectKey(msg, character, keyFlags, virtualKey);
    }

    int MapToRemoteX(int x);
    int MapToRemoteY(int y);
    bool PanTo(const QPoint &offset);
    bool PanStep(int flags);
    int EdgeFlags(const QPoint &p) const;
    static int KeyPanFlags(int key, int modifiers);
    bool EdgePan(const QPoint &p);
    static QString FormatDuration(int seconds);
    // The share of decoded pixels that the network bytes stand for, in percent; false when it
    // is not defined (a sum or the bytes per pixel is 0, or no whole pixel was decoded).
    static bool Saturation(quint32 encodedSum, quint32 decodedSum, int bytesPerPixel, int *percent);

    // Seams for tests: where injected input goes and where the local cursor is read.
    void SetInjector(std::unique_ptr<DesktopInjector> injector);
    void SetCursorProbe(std::unique_ptr<CursorProbe> probe);

    // State, as the owner and tests read it.
    customframe *Frame() const { return m_frame; }
    bool IsScaled() const { return m_scaled; }
    bool IsConnected() const { return m_connected; }
    bool IsRemoteControlEnabled() const { return m_remoteControl; }
    bool WasRecorded() const { return m_wasRecorded; }
    QPoint PanOffset();
    QSize CanvasSize();
    QRect RegionOfInterest();
    QImage DisplayImage();
    QImage CanvasImage();
    ViewScale CurrentViewScale();
    QRect RemoteCursorRect();
    int ZoomPercent() const { return m_zoomPercent; }
    // The zoom of the unscaled view; the canvas is laid out again by SlotCanvasResize.
    void SetZoomPercent(int percent) { m_zoomPercent = percent; }
    void SetScaledProperty(bool scaled) { SetScaled(scaled, false); }
    qint64 PlaybackPosition();
    bool HasPanTimer() const { return m_panTimer != nullptr; }
    // Whether the pan timer ticks (only while a shared screen is shown).
    bool IsPanTimerRunning() const { return m_panTimer && m_panTimer->isActive(); }
    // Whether the playback position counts (only while a recording plays).
    bool IsPlayTimerRunning() const { return m_playTimer && m_playTimer->isActive(); }
    QPushButton *ScaleButton() const { return m_scaleButton; }
    QPushButton *LockButton() const { return m_lockButton; }
    QSlider *Slider() const { return m_slider; }
    QLabel *DurationLabel() const { return m_durationLabel; }
    QToolButton *PlaybackButton(int index) const { return m_buttons[index]; }
    // Tests: keeps the rectangles asked to be repainted, in widget coordinates, until taken.
    void RecordRepaints(bool on) { m_recordRepaints = on; }
    QList<QRect> TakeRepaintRequests();

    // IViewerControls: the client's way in (the slots of the same meaning, and the signals heard).
    void ViewerPlayGo() override { SlotPlayGo(); }
    void ViewerPauseGo() override { SlotPauseGo(); }
    void ViewerPlayGotoBegin() override { SlotBtnPlayGotoBegin(); }
    void ViewerPlayStepBack() override { SlotBtnPlayStepBack(); }
    void ViewerPlayStepForward() override { SlotBtnPlayStepForward(); }
    void ViewerSetConnected(bool connected, bool force) override { SetConnected(connected, force); }
    void ViewerSetWasRecorded(bool recorded, bool force) override { SetWasRecorded(recorded, force); }
    void AddViewerListener(IViewerListener *listener) override;
    void RemoveViewerListener(IViewerListener *listener) override { m_listeners.removeAll(listener); }

signals:
    void SignalCanvasResize();
    void SignalLocalResize(bool grow);
    void SignalRemoteResize();
    void SignalShowSliderToolTip(const QPoint &point, const QString &text);
    void SignalRepaintQml();
    void SignalSetCursor(const QCursor &cursor);
    void SignalPlayPositionChanged(const QString &text);
    void SignalPlayDurationChanged(const QString &text);
    void SignalRemoteControlEnabledChanged();
    void SignalPlaybackResume();
    void SignalPlayOnJump();
    void SignalGotTile();

public slots:
    // The client's recording controls reach some of these through IViewerControls.
    long SetConnected(bool connected, bool force);
    void SetConnected(bool connected) { SetConnected(connected, false); }
    long SetWasRecorded(bool recorded, bool force);
    void SetWasRecorded(bool recorded) { SetWasRecorded(recorded, false); }
    void SlotSetViewerVisible() { SetViewerVisible(true); }
    void SlotPrintOk() {}
    void SlotCanvasResize();
    void SlotAdjustSlider();
    void SlotLocalResize(bool grow);
    void SlotRemoteResize();
    void SlotDesktopResize(int screen);
    void SlotParentResized(const QSize &oldSize, const QSize &newSize);
    void SlotBtnPanEnabled();
    void SlotBtnScale();
    void SlotCmbScale(const QString &) {}
    void SlotBtnChat() {}
    void SlotPanTimeOut();
    void SlotTimeOut();
    void SlotPlayTimer();
    void SlotBtnPlayStepBack();
    void SlotBtnPlayFastBack() {}
    void SlotBtnPlayStart();
    void SlotBtnPlayStop();
    void SlotBtnPlayGotoBegin();
    void SlotBtnPlayGotoEnd();
    void SlotBtnPlayFastForward();
    void SlotBtnPlayStepForward();
    void SlotSliderPlayPressed();
    void SlotSliderPlayReleased();
    void SlotSliderPlayMoved(int value);
    void SlotSliderPlayAction(int action);
    void SlotAddMenuAction(QMenu *menu);
    void SlotExecuteMenuAction(const QAction *action);
    void SlotPlayGo();
    void SlotPauseGo();
    void ClearRemoteViewImage();
    void SlotGotTileTimerTimeout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Calls report on each listener, of those still listening when its turn comes.
    template <typename Report>
    void TellListeners(Report report);
    void Log(const QString &text);
    long UpdateReadyImage(const QRect &rect, bool last);
    long ApplyPendingVisibility();
    void ApplyScaled();
    void ComposeDisplay(const QRect &canvasRect);
    void RequestRepaint(const QRect &rect);
    QRect WidgetRectOf(const QRect &imageRect);
    QSize Content() const;
    void ClearStatistics(bool previous);
    void UpdateStatistics();
    void StartPanTimer();
    void StopPanTimer();
    void UpdatePanTimer();
    void UpdatePlayTimer();
    bool LocalEvent(QEvent *event);
    bool RemoteControlEvent(QEvent *event);
    long SendKey(int code, int character, int flags, int virtualKey);
    void LoadCursors();
    void ClearCursors();
    void BuildPlaybackControls(titlebar *bar, QHBoxLayout *layout, int index);
    QToolButton *MakeToolButton(titlebar *bar, QHBoxLayout *strip, const QString &toolTip, const QString &icon);
    void SetPlaybackText(const QString &text);
    void StepPlayback(int seconds, bool forward);

    InputMgr *m_input;
    IViewerOwner *m_owner;
    QSize m_stripSize{30, 20};
    IViewerEventSink *m_sink = nullptr;
    customframe *m_frame = nullptr;
    QVBoxLayout *m_clientLayout = nullptr;
    QPushButton *m_scaleButton = nullptr;
    QPushButton *m_lockButton = nullptr;

    QRecursiveMutex m_imageLock;
    QImage m_imgReady;
    QImage m_canvas;
    // The part of the images ever drawn to; clearing need not go beyond it.
    QRect m_usedArea;
    QRect m_dirty;
    ViewScale m_viewScale;
    QRect m_primaryScreen{0, 0, 351, 287};
    QRect m_availableArea{0, 0, 351, 287};
    bool m_displayKnown = false;
    QRect m_roi;
    QRect m_lastClearedRoi;
    bool m_roiSet = false;
    bool m_resizingFrame = false;
    bool m_scaled = false;
    bool m_panEnabled = true;
    QPoint m_panOffset;
    int m_zoomPercent = 100;
    bool m_remoteControl = false;
    QSize m_canvasSize{600, 400};
    QRect m_canvasRect{0, 0, 600, 400};
    QSize m_tileSize{0, 0};
    QSize m_lastTileSize{0, 0};
    QClipboard *m_clipboard = nullptr;
    QString m_title;
    QString m_toolTip;
    bool m_connected = false;
    bool m_visibilityRequested = false;
    bool m_visibilityPending = false;
    bool m_shown = false;
    bool m_minimized = false;
    bool m_cursorVisible = false;
    QAction *m_titleAction = nullptr;
    QAction *m_toolTipAction = nullptr;
    QAction *m_viewAction = nullptr;
    QTimer m_gotTileTimer;
    quint32 m_encoded[1024] = {};
    quint32 m_decoded[1024] = {};
    quint32 m_encodedSum = 0, m_decodedSum = 0, m_prevEncodedSum = 0, m_prevDecodedSum = 0;
    int m_bytesPerPixel = 0;
    QLabel *m_statisticsLabel = nullptr;
    QProgressBar *m_statisticsBar = nullptr;
    bool m_recordRepaints = false;
    QList<QRect> m_repaintRequests;
    QList<IViewerListener *> m_listeners;
    // The signals go on to the listeners from the first one on: the library's own receivers,
    // joined while the viewer is built, hear them first.
    bool m_listenersJoined = false;

    // Remote control.
    quint32 m_modifierWord = 0;
    KeyMap m_keys;
    KeyRecord m_shiftRecord, m_controlRecord, m_altRecord, m_windowsRecord;
    std::unique_ptr<DesktopInjector> m_injector;

    // Panning and cursors.
    QRecursiveMutex m_panLock;
    bool m_leftHeld = false;
    bool m_hovering = false;
    int m_lastEdgeFlags = 0;
    QElapsedTimer m_edgeTimer;
    QPoint m_dragPoint;
    QPoint m_pressPos;
    QPoint m_lastMousePos;
    QTimer *m_panTimer = nullptr;
    int m_fastZone = 50, m_edgeZone = 100;
    int m_bigStep = 20, m_smallStep = 5;
    QMap<int, int> m_heldKeys;
    QImage m_cursorImages[CursorCount];
    int m_remoteCursorIndex = 0;
    QRect m_remoteCursorRect{NoCursor, NoCursor, 32, 32};
    int m_localCursorIndex = 0;
    QPoint m_localCursorPos{NoCursor, NoCursor};
    bool m_presenting = false;
    QTimer *m_pollTimer = nullptr;
    int m_pollInterval = 0;
    std::unique_ptr<CursorProbe> m_cursorProbe;

    // Playback.
    bool m_wasRecorded = false;
    QMutex m_playbackLock;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    int m_tickCount = 0;
    QTimer *m_playTimer = nullptr;
    bool m_sliderPressed = false;
    bool m_paused = false;
    bool m_fast = false;
    QString m_labelText;
    QHBoxLayout *m_strip = nullptr;
    QToolButton *m_buttons[6] = {};
    QSlider *m_slider = nullptr;
    QLabel *m_durationLabel = nullptr;
};

} // namespace KR
