#pragma once
// WhiteBoardWindow: the whiteboard's main window and the facade through which the client reaches
// the whole whiteboard. It holds the form with every action, the workbook tab bar, its tool bars
// and dialogs, and answers the look-ups and hooks of SharedWhiteBoard (workbooks, viewer
// workbooks, slides, new workbooks and slides, duplication, names). The client makes one window
// and keeps it as long as its main window, usually showing the window's tool bars, menu bar and
// workbook tabs in its own scene rather than the window itself.
//
// Ownership: the window is the one owner of every tool bar and of the workbook bar, also while the
// client's scene shows them; a scene that goes first leaves them parked (parentless) or deletes
// them, and the window deletes whichever are left, once.

#include "whiteboard/window/whiteboardcallclient.h"
#include "whiteboard/items/item.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undoview.h"
#include "whiteboard/tools/wbcombobox.h"
#include "whiteboard/window/dialogs/sharingmenu.h"
#include "whiteboard/window/workbookbar.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolBar>
#include <functional>
#include <memory>

class QDialog;
class QInputDialog;
class QFileDialog;
class QFileSystemWatcher;
class QNetworkReply;
class QPrinter;
class QMenu;
class QMenuBar;
class QShortcut;
class QTimer;
class QToolBar;

namespace KR {

class Document;
class PictureNetwork;
class PointerDialog;
class Text;
class ToolBarButton;
class UrlMiniToolbar;
class WbAutosaveWriter;
class WbImageUpload;
class WbNetworking;
class WbToolState;
class ColorPicker;
class ScreenCaptureWidget;
class SlideCopy;
class WorkbookLoad;
class DocumentToolBar;
class WbColorPickerLink;
class WbPeer2Peer;
class WhiteBoardWindowForm;
class WhiteboardNetworkCallback;
class Workbook;

class WhiteBoardWindow : public QMainWindow, public SharedWhiteBoard
{
    Q_OBJECT
    // A copy made in parts sets the window's duplicating and switching flags for each part.
    friend class SlideCopy;

public:
    // owner: the client's main window, parent of the window's dialogs (not owned). acceptClose
    // false makes a close request hide the window instead of closing it.
    WhiteBoardWindow(QWidget *owner, bool acceptClose, const QString &clientVersion);
    ~WhiteBoardWindow() override;

    // Builds the form once (the client's scene may ask for it before the set-up).
    void ensureForm();
    // Builds what is left and makes the first workbook; called once by the client.
    void setupWindow();
    WhiteBoardWindowForm *form() const { return m_ui.get(); }
    bool isFormBuilt() const { return m_formBuilt; }
    // The checked state of Settings › "Open from Cloud"; off until the form is built.
    bool cloudImageStorageEnabled() const override;
    QString clientVersion() const { return m_clientVersion; }
    bool isClosing() const { return m_closing; }
    bool isDuplicating() const { return m_duplicating; }
    // Whether a large slide's copy is still being made, in parts between the window's other work.
    bool isCopyingSlides() const { return !m_slideCopies.isEmpty(); }
    // The slide is a copy not yet filled: it is neither sent nor edited until it is complete.
    bool isBeingCopied(const GraphicsScene *slide) const;
    // How copies are paced: a copy's first part does at least firstUnits units (commands written
    // plus messages replayed), so that a small slide is copied in the call; every part then runs
    // on until partNs have passed. Tests make the parts small.
    void setSlideCopyPace(int firstUnits, qint64 partNs)
    {
        m_slideCopyFirstUnits = firstUnits;
        m_slideCopyPartNs = partNs;
    }
    bool isSwitchingSlide() const { return m_switchingSlide; }
    // Debug builds only: the hidden Connect menu fakes roles on a live call.
    static bool connectMenuAvailable();
    // Closes every local workbook, asking for each modified one; false when the user cancelled.
    bool closeAllWorkbooks();

    // --- Pieces the client's scene shows in place of the window's own ---
    WorkbookBar *workbookBar() const { return m_workbookBar; }
    QMenuBar *formMenuBar() const;
    QToolBar *mainToolBar() const;
    QToolBar *editToolBar() const;
    QToolBar *viewToolBar() const;
    QToolBar *sessionToolBar() const;
    QToolBar *shapeToolBar() const;
    QToolBar *bpmnToolBar() const;
    // The widget leaves the window for the scene; the window stays its owner.
    QWidget *handOver(QWidget *piece);
    // The pieces the client's scene shows, under the names its widget registry knows them by
    // ("wbMenuBar", "wbWorkbookBar", the form tool bars), each handed over. Empty before the
    // set-up.
    QVector<QPair<QString, QWidget *>> scenePieces();
    ToolBarButton *startSharingButton() const { return m_startSharingButton; }
    SharingMenu *sharingMenu() const { return m_sharingMenu.data(); }

    // The client's view of its scene (not owned), stored and given back.
    void setQmlView(QWidget *view) { m_qmlView = view; }
    QWidget *qmlView() const { return m_qmlView; }

    // --- Local user ---
    // name ("Guest" when empty) and the pointer id; an id string that is no positive decimal
    // number means the pointer identity was never set: the id becomes a random number.
    void setLocalUserName(const QString &name, const QString &idString);
    void setLocalUser(const QString &name, int id);
    using SharedWhiteBoard::setLocalUser;
    QString localUserName() const { return m_localUserName; }
    void setAccountCredentials(const QString &user, const QString &password) { setAuthentication(user, password); }

    // --- Settings ---
    void readSettings();
    void writeSettings();

    // --- Look-ups (SharedWhiteBoard) ---
    IKR_Workbook *workbook(int workbookId) const override;
    GraphicsScene *scene(int workbookId, int slideId) const override;
    GraphicsScene *currentScene() const override;
    Document *currentDocument() const;
    Document *document(int workbookId, int slideId) const;
    Workbook *workbookById(int workbookId) const;
    WbNetworkImpl *activeNetwork() const override;
    QWidget *ownerWidget() const override { return m_owner; }
    QWidget *client() const override;
    QString currentWorkbookName() const override;

    // --- Workbooks and slides ---
    int newWorkbook(bool propagate, int workbookId, const QString &name, bool enable, bool addScene,
                    bool notifyWorkbookBar) override;
    GraphicsScene *addSlide(bool propagate, int workbookId, int slideId, int kind) override;
    void duplicateSlide(int workbookId, int slideId, int newWorkbookId, int undoIndex, const QString &newName,
                        int currentUndoIndex) override;
    void setWorkbookName(IKR_Workbook *workbook) override;
    void setWorkbookName(int workbookId);
    void setSlideName(int workbookId, int slideId, const QString &name, bool markModified) override;
    void updateWorkbookActions(bool hasWorkbooks);
    // Saves a workbook to its file, asking for one when it has none; false when not saved.
    virtual bool saveDocument(int workbookId);
    void tabChanged(IKR_Workbook *workbook, GraphicsScene *document) override;
    void setCurrentDocument(int workbookId, int slideId) override;
    // Every slide's open text edit ends, its text kept, and its editor windows close: the text
    // windows are windows of their own and must not outlive the meeting or the signed-in user.
    void endTextEditing();

    // --- Viewer workbooks (mirrors of a remote presenter's workbooks) ---
    void showViewerWorkbook(bool visible, int workbookId) override;
    void removeViewerWorkbook(int workbookId) override;
    void removeViewerWorkbooks() override;
    // The receivers' word that somebody presents (each of the presenter's slides says so).
    void emitPresenterChanged(bool on) override;
    void removeViewerSlide(int workbookId, int slideId) override;
    void setViewerSlideName(const QString &name) override;
    void setViewerWorkbookName(const QString &name) override;

    // The presenter's text being typed, copied onto the viewer's slide (whiteboardwindowlivetext.cpp).
    void showLiveText(int workbookId, int slideId, int itemId, const QPointF &position, const QString &name,
                      bool visible, const QString &pointerIdStr, bool fromPresenter, const QRectF &rect,
                      const QString &html, double tabSpacing) override;
    // The live copy's text while it shows; empty otherwise.
    QString liveTextPlain() const;

    void RequestQmlViewUpdate() override;
    void requestViewRepaint() override;
    void updateActions() override;
    void SlotEmitDebugLogMessage(const QString &text, bool debug) override;
    bool wantsDebugLog() const override;

    // --- Client seam and call state (the call code fills these) ---
    void setClient(WhiteboardCallClient *client);
    QObject *clientObject() const { return m_client; }
    // The four flags one a byte, from the lowest: connected, moderator, presenter, someone presents.
    quint32 callState() const { return m_callState; }
    bool isConnected() const { return m_callState & 0xFFu; }
    bool isPresenterPresent() const { return (m_callState >> 24) & 0xFFu; }
    void callStateChanged(quint32 state) override;
    void helloAnswerReceived(const QVariantMap &answer) override;
    void updateSharingButton(bool moderator, bool force);
    void showNotConnected();
    void annotationStateChanged(bool) {}
    QString presenterName() const { return m_presenterName; }
    void setPresenterName(const QString &name) { m_presenterName = name; }
    bool isPresentationHandedOver() const { return m_presentationHandedOver; }
    void setPresentationHandedOver(bool on) { m_presentationHandedOver = on; }
    void setParticipantHighlighted(bool on) { m_participantHighlighted = on && isConnected() && isPresenterPresent(); }
    void setLocalCallGuid(const QString &callGuid) { setLocalCallId(callGuid.toUpper()); }
    int markupsWorkbookId() const { return m_markupsWorkbookId; }
    bool isSharedCopyKept() const { return m_sharedCopyKept; }

    // --- Outgoing messages (the outgoing code fills these) ---
    // A new slide (or a finished duplicate) to the participants, while presenting.
    void announceSlide(int workbookId, GraphicsScene *slide);
    // A whole slide to the participants, made their current one (late joiners, a closed workbook).
    // A large slide not yet sent goes out in parts (see whiteboardwindowoutgoing.cpp): held whole
    // as one block, as a small one, with what the window sends meanwhile after it. A block larger
    // than the meeting's packets (WbNetworking::packetBytes) goes as several, one after the other.
    void sendSlide(Workbook *workbook, Document *slide);
    // Whether a slide is going out in parts, or waits to.
    bool isSendingSlide() const { return m_slideSend != nullptr || m_releasingSlideSend; }
    // Whether packets received are being applied in parts (WbNetworking).
    bool isApplyingPackets() const;
    // The window thread's processor time a part of a slide sent in parts takes, and a part of the
    // packets received. Tests make them small.
    void setSlideSendPartNs(qint64 ns) { m_slideSendPartNs = ns; }
    void setPacketPartNs(qint64 ns);
    // The most bytes a packet to the participants holds (WbNetworking). Tests make it small.
    void setPacketBytes(qint64 bytes);
    // While a slide is duplicated, nothing of its replay leaves the window.
    void sendCommand(int workbookId, int slideId, int itemId, int stackPos, const QVariantMap &map,
                     bool truncated) override;
    bool sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) override;
    // The undo index of a slide; queued while paused.
    void sendUndoIndex(int workbookId, int slideId, int index, bool flag);
    int lastUndoIndexSent() const { return m_lastUndoIndexSent; }
    // The 36 characters after the last "/asset/" of a cloud address; empty when there are none.
    static QString imageGuidFromUrl(const QString &url);
    // The client's picture upload (not owned; null: "Upload Workbook to Cloud" does nothing).
    void setImageUpload(WbImageUpload *upload);
    bool sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked) override;
    void sendCurrentSlide(int workbookId, int slideId, bool flag) override;
    // The current slide whole to the participants, with the workbook's pictures offered again
    // while mark is set (a new presenter's audience).
    void resendCurrentSlide(bool mark);
    void sendBoardToLateViewer(const QString &callGuid) override;
    // Participants who came later and asked are owed a board that waits to go out.
    bool isLateBoardDue() const;
    // Participants who came in while this window presents are owed the right said again, waiting
    // to go out.
    bool isLateGrantDue() const;
    // A board, or the right said again, for those who came later goes out at most once in this time.
    static constexpr int LateBoardSpacingMs = 2000;
    void sendPresentationState(int workbookId, int slideId, const QVariantMap &map);
    // The shared slide kept in the "Markups*" workbook when a watched presentation ends.
    void saveSharedSlideToMarkups();
    // A presenter's copy for guests: the shared slide, or a given viewer slide, into a new local
    // workbook; false when there was no slide to copy (the new workbook stays, empty).
    void duplicateSharedSlide(const QString &slideName, const QString &workbookName) override;
    void duplicateSharedSlideAt(int viewerWorkbookId, int slideId, const QString &slideName,
                                const QString &workbookName) override;
    bool copySlideForGuest(Document *source, const QString &workbookName, const QString &slideName);
    int lastGuestCopyWorkbookId() const { return m_lastGuestCopyWorkbookId; }

    // --- Slide editing, tool state, tool bars and history panel ---
    // The Properties tool bar with the state that keeps it and the colours in step.
    WbToolState *toolState() const { return m_toolState.get(); }
    void enterSelectMode(bool on) override { selectShape(on); }
    void setLineWidthGuard(bool on) override;
    void stepLineWidth(int step) override;
    void setFontControlsEnabled(bool on) override;
    void setPropertiesFromItemType(int tool, int previousTool, int style, int previousStyle) override;
    void setPropertiesFromItemStyle(int style) override;
    void setColorKeyHintsVisible(bool firstRow) override;
    void setHistoryVisibility(bool visible) override;
    void setPasteEnabled(bool on) { m_pasteEnabled = on; }
    bool isPasteEnabled() const { return m_pasteEnabled; }
    // The mime type of copied shapes: a stream of add-shape messages.
    static QString copyMimeType();
    // The process-wide offset that keeps raised and lowered shapes from meeting again.
    static double zOrderBias();
    static void setZOrderBias(double bias);
    // Tool bars and history views handed to the client's scene, each built by ensureForm.
    QToolBar *takeColorToolBar();
    QToolBar *takePropertiesToolBar();
    QToolBar *takeEditToolBar();
    UndoView *undoView() const { return m_historyView; }
    QListView *customHistoryListView() const { return m_customHistoryView; }
    QToolBar *colorsToolBar() const { return m_colorsToolBar; }
    ColorPicker *colorPicker() const;
    // The drawing tool bar, made on first call; the window deletes it.
    DocumentToolBar *takePaintToolBar();
    DocumentToolBar *paintToolBar() const;
    void pickPrimaryGridColor(int n, int row) override;
    void pickSecondaryGridColor(int n, int row) override;
    void installToolBarEventFilters();
    void removeToolBarEventFilters();
    // The colour, properties and drawing tool bars and the two history views, by the names the
    // client's widget registry knows them by (scenePieces includes them). The client's scene
    // hides the history through setHistoryVisibility(false) when it asks to.
    QVector<QPair<QString, QWidget *>> editScenePieces();
    // Turns every selected shape by angle degrees about the centre of its rect: one command each.
    void rotateSelection(double angle);
    // The dialog that turns a shape by an exact angle (it makes its own command); run modally by
    // the custom rotation action and deleted afterwards.
    using RotateDialogFactory = std::function<QDialog *(Document *slide, Item *item, QWidget *parent)>;

    // --- Workbook files, autosave, export and printing (whiteboardwindowfiles.cpp,
    // whiteboardwindowexport.cpp) ---
    // The workbook's autosave file: the Autosave folder, the workbook's base name made safe for a
    // path, and a key of its own (the saved file's path, or a random key kept by the workbook).
    static QString autosavePath(const Workbook *book);
    // A name from anywhere (a peer's workbook name included) as one plain file name part.
    static QString safeFileBaseName(const QString &name);
    // Every modified local workbook to its autosave file (the autosave timer's work). Pictures whose
    // size is still to be measured are measured on the autosave thread first; the slides whose
    // thumbnails changed are then drawn one per event-loop turn; writeAutosaveRound then takes
    // the bytes here and the autosave thread writes them. A round still at work makes the next
    // one pass; finishAutosave completes it (before a save, a discard, a test's check).
    void autosaveWorkbooks();
    bool isAutosaving() const;
    void finishAutosave();
    void writeAutosaveRound();
    // True while a save on request is under way (it runs the event loop while it writes).
    bool isSavingFile() const { return m_savingFile; }
    // Opens a ".krd" file (also a "file://localhost" address), offering a newer autosave first. A
    // large file is read in parts between the window's other work (isLoadingFile() until it is
    // open): its workbook comes to the front once it is whole.
    void openDocumentFile(const QString &path);
    // Files up to wholeBytes open in the call; larger ones in parts of partNs. Tests change it.
    void setWorkbookLoadPace(qint64 wholeBytes, qint64 partNs)
    {
        m_workbookLoadWholeBytes = wholeBytes;
        m_workbookLoadPartNs = partNs;
    }
    // Writes the workbook as a PDF, one page per slide of its size, in tab order.
    bool exportPdf(Workbook *book, const QString &path);
    // Writes the current slide as a picture; the format from the file name's own suffix, else the
    // filter's. False when nothing was written.
    bool saveCurrentSlideImage(const QString &path, const QString &nameFilter);
    // The slides a print of the workbook covers: all in tab order, a page range from..to (1-based),
    // or the current slide only (from = to = 0 and currentOnly).
    static QList<QPixmap> printPixmaps(Workbook *book, int from, int to, bool currentOnly);
    static void paintPages(QPrinter *printer, const QList<QPixmap> &pages);
    QPrinter *printer();
    // --- Pointers (whiteboardwindowpointers.cpp) ---
    PointerDialog *pointerDialog() const;
    void setPointerMode(int mode) override;
    void sendPointerClickMode(bool clear) override;
    // Removes the guests' pointers (all: every pointer) and parks the local pointer of every slide.
    void clearPointers(bool all) override;
    void stopPointing() override;
    void setGuestPointersAllowed(bool allowed) override;
    void setPointersLocked(bool locked) override;
    void setPointerNamesShown(bool shown) override;
    // A participant who left: its pointer goes, and the presenter tells the others.
    void removeRemotePointer(const QString &pointerIdStr);
    // A position or removal; dropped while nobody presents, sharing is paused or not connected.
    void sendPointerMessage(int workbookId, int slideId, int id, bool visible, const QVariantMap &map);
    // Settings messages go out whenever the presenter is connected, paused or not.
    void sendClearPointers(bool all);
    // Every pointer of the table to the participants, labelled with the local display name.
    void sendAllPointers();

public slots:
    void pointerTriggered(bool on, bool showDialog = false);
    void pointerTriggeredButton(bool checked);
    void slotPointerDialogTriggered();
    void slotAllowStudentPointers(bool allowed);

public slots:
    // Save (saveAs false) or Save As: asks for a file when needed; false when nothing was saved.
    bool saveCurrentDocument(bool saveAs);
    bool saveAsDocument() { return saveCurrentDocument(true); }
    void openDocument();
    void SlotAutoSaveTimeout() { autosaveWorkbooks(); }
    // One step of an autosave round's preparation: draws the next slide from position next on
    // whose thumbnail changed and comes back on the next turn; with none left, writes the round.
    void prepareAutosaveRound(quint64 round, int next);
    void SlotSaveCurrentWorkbookAsCompressed();
    void saveCurrentSlideAsImage();
    void slotPrintCurrentSlide();
    void SlotEmitDebugLogMessage(const QString &text) { SlotEmitDebugLogMessage(text, true); }
    void newDocument();
    void closeCurrentDocument();
    void newWorkbook() { newWorkbook(true, -1, QStringLiteral("workbook"), true, true, true); }
    void duplicateCurrentSlide();
    void addBpmnSlide();
    void setWorkbookName();
    void showHideConnectMenu();
    void outlineShortcutPressed() {}
    void filledShortcutPressed() {}
    void solidShortcutPressed() {}

    // --- Slide editing ---
    void undo();
    void redo();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void selectShape(bool);
    void setImageOriginalSize();
    void snapToGrid(bool on);
    void setShapeZOrderLevel();
    void removeShape();
    // Removes the shapes from the slide, one undo command each (hiding the link bar of a link
    // text that goes, when asked), announcing the selection and the stack once for them all.
    void removeShapes(Document *slide, const QList<Item *> &shapes, bool hideUrlBar);
    void rotateShape();
    void ngonpoly(int sides);
    void mirrorShapeHorizontally();
    void mirrorShapeVertically();
    void setPolygonClosedOpen();
    void cut();
    void copy();
    void paste();
    void pasteIntoNew();
    void selectAll();
    void deselectAll();
    void clipboardDataChanged();
    void removeAll();
    void reloadTabs();
    void slotCurrentToolChanged(KR::Item::EItem tool, KR::Item::EItemStyle style);
    void setToDefaultColors();
    void swapColors();
    // --- Tool bars ---
    void resetToolbarLocations();
    void resetColorToolBar() {}
    void resetToolbars() {}

    // Sharing options menu.
    void SlotAddParticipantToSharingList(const QString &callGuid, const QString &displayName, bool isLocal);
    void SlotRemoveParticipant(const QString &callGuid);
    void SlotClearParticipants();
    void SlotStartPresentationMenuAboutToShow();

    // --- Presentation control (the presentation code fills these) ---
    void pausePresentation();
    void stopPresentation();
    void SlotShareMenuAccepted();
    void sendWhiteboardStarted();
    void SlotUpdate();
    // Asks every participant to copy the shared slide into a workbook of its own.
    void slotDuplicateSharedSlideForGuests();
    // Stores every picture of the current workbook in the cloud again, expired or not.
    void SlotUploadWorkbook();
    // The current slide's undo index moved (an undo, a redo, a click in the history).
    void undoItemChanged(int index);

    // --- Slots the client drives (connected in setClient) ---
    void SlotWhiteboardCallState(bool connected, bool moderator, bool presenterPresent, bool presenter);
    void SlotWhiteboardRequestPresenterResponse(bool granted);
    void SlotWhiteboardPacketReceived(quint32 channel, const QByteArray &bytes, const QString &senderCallGuid);
    void makeMePresenter();
    void takePresentation() { makeMePresenter(); }
    void makeMeModerator();
    void loseConnection();
    void promoteToPresenter() { emit SignalWhiteboardRequestPresenter(true); }

    // --- Screen captures, snapshots, movies, links and text defaults (whiteboardwindowcapture.cpp) ---
public:
    // Shows the capture viewfinder; the client's windows hide first unless Alt was held on the
    // slide when the tool was chosen.
    void captureScreen() override;
    // Opens a link here (web addresses only) and, for everyone, sends it to the participants.
    void openUrl(const QString &url, bool forEveryone) override;
    // Asks whether a participant's address may open here.
    bool confirmOpenUrl(const QString &url) override;
    // The address a link opens: "http://" put in front unless it starts with "http://" or
    // "https://", percent escapes decoded; an empty address when the result is no http or https
    // address with a host (another scheme written out, a script, a local file).
    static QUrl linkAddress(const QString &link);
    // An all-black capture: every colour byte of the 32-bit picture is 0 (alpha is not looked at).
    static bool isBlankImage(const QPixmap &picture);
    // The help page a blank capture offers.
    static QString blankCaptureHelpAddress();
    void warnBlankCapture();
    // Stores and saves the default font of new texts and shows it in the font controls.
    void setDefaultTextFont(const QFont &font) override;
    // The Copy action's key: the standard one, or none while the chat owns it.
    void setCopyShortcutEnabled(bool on);
    ScreenCaptureWidget *captureWidget() const;
    QInputDialog *movieInputDialog() const;
    // The workbook captures saved into a new workbook go to; -1 until one is made.
    int captureWorkbookId() const;
    bool isBlankCheckDone() const;
public slots:
    void screenCaptureWidgetClosing();
    void SlotScreenCaptureWidgetSaveAsBackground();
    void SlotScreenCaptureWidgetSaveInNewWorkbook();
    void slotNewSnapshotFromSlide();
    void slotAddMovieShape();
    void slotMovieInputDialogAccepted();
    void slotConfigureTextDefaults();
private:
    struct CaptureParts;
    struct CapturePartsDeleter
    {
        void operator()(CaptureParts *parts) const;
    };
    void setUpCapture();
    // The blank check of the first capture that yields a picture in the window's lifetime.
    void checkBlankCapture(const QPixmap &picture);
    std::unique_ptr<CaptureParts, CapturePartsDeleter> m_capture;
    // --- end of captures ---

    // --- View and canvas (whiteboardwindowview.cpp) ---
public:
    // The zoom presets and fit entries ("Width", "Height", "Window") shown in the view tool bar.
    WbComboBox *scaleBox() const { return m_scaleBox.data(); }
    // The slide area's cursor for a drawing tool and style; the arrow for any other.
    void setToolCursor(int tool, int style);
    // Zoom factors that fit a slide rectangle into a viewport, with room for the scroll bars.
    static qreal fitWidthFactor(const QRectF &slide, const QRectF &viewport, bool verticalBarShown);
    static qreal fitHeightFactor(const QRectF &slide, const QRectF &viewport, bool horizontalBarShown);
public slots:
    void zoom();
    void fitToWindow();
    void scaleComboBoxIndexChanged(int index);
    void scaleComboBoxTextChanged(const QString &text);
    void showGrid(bool on);
    void setCanvasSize();
    void resetSettings();
    void listenForClients();
    void connectToLocalHost();
protected:
    void resizeEvent(QResizeEvent *event) override;
private:
    void createViewParts();
    // sx, sy and the window factor of the current slide's first view; false without one.
    bool fitFactors(qreal *width, qreal *height, qreal *window) const;
    QPointer<WbComboBox> m_scaleBox;
    // --- end of view and canvas ---

    // --- Backgrounds and images (whiteboardwindowimages.cpp) ---
public:
    // The slide's picture tools: the image file dialog and a picture from an address (true: as the
    // background, false: as a picture shape).
    void addImage() override;
    void backgroundFromURL(bool background) override;
    // What the user typed as a picture address, completed with "http://" unless it starts with
    // "http" in any case; empty for 3 characters or fewer.
    static QString completedImageAddress(const QString &typed);
    // The address of the test download ("Test Cloud Access"); tests point it at their server.
    void setTestImageAddress(const QString &address) { m_testImageAddress = address; }
    bool isImageTestRunning() const { return m_urlTestRunning; }
    int imageTestAttempt() const { return m_downloadAttempt; }
    // Set from the address prompt's opening until 2000 ms after it closed.
    bool isUrlPromptGuarded() const { return m_urlDialogOpen; }
    // A download that sends nothing for this long ends with an error (30 s unless changed).
    void setImageDownloadTimeout(int ms);
    QString backgroundsDir() const { return m_backgroundsDir; }
public slots:
    void changeBackground();
    void clearBackGroundImage();
    void backgroundStyleChanged();
    void backgroundFromFile();
    void SlotOpenBackgroundImageSelected();
    void backgroundFromClipboard();
    void backgroundFromURL() { backgroundFromURL(true); }
    void clearURL() { m_urlDialogOpen = false; }
    void testFromURL(bool) { testFromURL(); }
    void testFromURL();
    void fileDownloaded(QNetworkReply *reply);
    void SlotOpenImageFileSelected();
    void slotRefreshBackgroundImagesList(const QString &);
    void slotBackgroundMenuItemTriggered();
    void reloadCurrentDocument();
private:
    void setUpImages();
    // kind: "1" background, "0" picture shape, "2" the test download; hops: redirects so far.
    void startImageDownload(const QUrl &url, const QString &kind, int hops);
    void imageDownloadFailed(const QString &kind, const QString &error);
    void checkBackgroundStyle(int style);
    QPointer<QFileDialog> m_imageDialog;
    QPointer<QFileDialog> m_backgroundDialog;
    PictureNetwork *m_imageDownloads = nullptr;
    QFileSystemWatcher *m_backgroundsWatcher = nullptr;
    QString m_backgroundsDir;
    QString m_testImageAddress;
    QByteArray m_downloadData;
    bool m_urlDialogOpen = false;
    bool m_urlTestRunning = false;
    int m_downloadAttempt = 0;
    // --- end of backgrounds and images ---

signals:
    void SignalRequestQmlViewUpdate();
    void SignalPresenterChanged(bool on);
    void SignalCurrentHostSlideChanged();
    void SignalCurrentWorkbookChanged();
    void SignalShowEvent();
    void SignalHideParentWindows();
    void SignalHistoryIsVisibleChanged(bool visible);
    void SignalUseCustomHistoryView(bool custom);
    void SignalWb(bool on);
    void SignalPresentationPausedChanged();
    void SignalDebugLogMessage(const QString &text);
    void SignalLogMessage(const QString &text);
    void SignalGrantPresentation(const QString &callGuid);
    void SignalUploadImageToS3(const QString &, const QString &, int, const QVariantMap &, const QString &);
    void SignalImagesUploadProgress(int done, int total);
    void SignalImagesUploadStarted(int total);
    void SignalwbImageCheck(const QString &, const QVariantMap &);
    void SignalReDial();
    void SignalSendLogs(const QString &, const QString &);
    void SignalWhiteboardRequestPresenter(bool requested);
    void SignalWhiteboardPresentationStarted(bool started) override;
    void SignalWhiteBoardForceGrantPresentation() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createActions();
    void createShortcuts();
    void placeWindow();
    // The next free "name(n)" among the slide tabs of a workbook, n from 2.
    QString duplicateName(Workbook *source, const QString &base) const;
    // The next part of a copy running in parts; the copy is dropped once it is finished.
    void continueSlideCopy(SlideCopy *copy);
    // A workbook file was read (or refused): its workbook comes to the front and goes out to the
    // participants, or the user learns why not.
    void workbookLoaded(WorkbookLoad *load, bool fromAutosave);
    // Shortcuts that more than one enabled action of the window answers; each is logged.
    void checkShortcutAmbiguity();
    // Editing parts of the form set-up.
    void createColorToolBar();
    void createHistoryPanel();
    void connectEditActions();
    // Rebinds the editing state to a slide that became current.
    void editSlideChanged(Document *slide);
    QToolBar *takeFormToolBar(QToolBar *bar);
    void createEditParts();
    void pasteText(Document *slide, const QString &text);
    // Takes the live text copy off its slide and deletes it; the presenter's item it stood for
    // (itemId, when 0 or more) shows again.
    void dropLiveText(int itemId);
    // Cloud upload requests for the slide's pictures that have no current cloud copy, then the
    // background's address (after a slide went out whole).
    void requestSlideUploads(Document *slide);
    // Another slide became current: a presenter sends it when the participants lack it, makes it
    // their current one, and lets out what it held while paused.
    void sendOnTabChange(Workbook *book, GraphicsScene *slide);

    QWidget *m_owner;
    QString m_clientVersion;
    bool m_acceptClose;
    std::unique_ptr<WhiteBoardWindowForm> m_ui;
    bool m_formBuilt = false;
    bool m_closing = false;
    bool m_duplicating = false;
    bool m_switchingSlide = false;
    // Copies of large slides being made, in parts (children of the window).
    QList<QPointer<SlideCopy>> m_slideCopies;
    int m_slideCopyFirstUnits = 1000;
    // Workbook files being read in parts (children of the window).
    QList<QPointer<WorkbookLoad>> m_workbookLoads;
    qint64 m_workbookLoadWholeBytes = 512 * 1024;
    qint64 m_workbookLoadPartNs = 12 * 1000 * 1000;
    qint64 m_slideCopyPartNs = 15 * 1000 * 1000;
    QPointer<WorkbookBar> m_workbookBar;
    QPointer<QWidget> m_qmlView;
    QPointer<WhiteboardCallClient> m_client;
    QString m_localUserName;
    ToolBarButton *m_startSharingButton = nullptr;
    // A child of the owner, so that it pops up over the client; deleted by the window.
    QPointer<SharingMenu> m_sharingMenu;
    // The participants who came into the meeting after this presenter's board went out to
    // everybody: each gets it when it first asks for the pointer settings, which it does once it
    // knows who presents.
    QSet<QUuid> m_boardOwed;
    // The board owed to those who asked, waiting to go (see sendBoardToLateViewer), and when the
    // last such board went out.
    QTimer *m_lateBoardTimer = nullptr;
    QElapsedTimer m_lastLateBoard;
    // The same for the right said again to those who came in.
    QTimer *m_lateGrantTimer = nullptr;
    QElapsedTimer m_lastLateGrant;
    void sendLateBoard();
    void sendLateGrant();
    // How long a late send waits so that it goes LateBoardSpacingMs after the last (0: at once).
    static int spacedWait(const QElapsedTimer &last);
    void dropLateBoard();
    UrlMiniToolbar *m_urlBar = nullptr;
    QShortcut *m_connectMenuShortcut = nullptr;
    QShortcut *m_connectMenuMetaShortcut = nullptr;
    bool m_connectMenuShown = false;
    QTimer *m_autosaveTimer = nullptr;
    WbAutosaveWriter *m_autosaveWriter = nullptr;
    // The autosave round drawing its thumbnails (0: none) and the last round's number.
    quint64 m_autosavePreparing = 0;
    // The slide whose thumbnail the autosave round being prepared has drawn in parts.
    QPointer<GraphicsScene> m_autosaveDrawn;
    // How many times the round being prepared went over its slides again for those that changed.
    int m_autosaveRechecks = 0;
    quint64 m_autosaveRounds = 0;
    bool m_savingFile = false;
    std::unique_ptr<WhiteboardNetworkCallback> m_localCallback;
    std::unique_ptr<WbNetworking> m_networking;
    std::unique_ptr<WbPeer2Peer> m_peerToPeer;
    // The slide going out in parts, and those waiting to go after it (sendSlide).
    struct SlideSend
    {
        QPointer<Workbook> book;
        QPointer<Document> slide;
        WbNetworkImpl *net = nullptr;
        // The workbook's pictures offered again after it (resendCurrentSlide's mark).
        bool mark = false;
        // What was parked went out ahead of the slide (it changed meanwhile), how many times.
        bool released = false;
        int restarts = 0;
        // Once the slide is written whole: its packets being joined, what goes right after it
        // (its pictures and upload requests) and what was parked before the slide was whole.
        std::shared_ptr<WbNetworkImpl::HeldBlock> packet{};
        QByteArray afterPacket{};
        QByteArray parkedBefore{};
    };
    std::unique_ptr<SlideSend> m_slideSend;
    // The packets of the send that ended are being handed on: the transport may turn the event
    // loop meanwhile (waiting for free buffers), and a send asked for then waits its turn.
    bool m_releasingSlideSend = false;
    // Viewer workbooks not painted while received packets are applied in parts.
    QList<QPointer<Workbook>> m_unpaintedWhileApplying;
    QList<SlideSend> m_slideSendsWaiting;
    QTimer *m_slideSendTimer = nullptr;
    qint64 m_slideSendPartNs = 8 * 1000 * 1000;
    void beginSlideSend(Workbook *workbook, Document *slide, bool mark);
    void sendSlidePart();
    // Ends the send under way (the slide whole to the participants, or given up) and begins the next.
    // The slide's packet is joined in parts first (sendSlidePart), parking on meanwhile.
    void endSlideSend(bool whole);
    // Hands the whole packet on, and what follows it, and begins the next send.
    void releaseSlideSend();
    void sendWaitingSlides();
    // The current diagram slide's tools; its slide deletes them.
    QPointer<QToolBar> m_bpmnToolBar;
    // Pieces handed to the client's scene; deleted by the window when still alive.
    QList<QPointer<QWidget>> m_handedOver;
    QByteArray m_defaultWindowState;
    // Call state and presentation (client seam, presentation control).
    quint32 m_callState = 0;
    QString m_presenterName;
    bool m_presentationHandedOver = false;
    bool m_participantHighlighted = false;
    int m_markupsWorkbookId = -1;
    bool m_sharedCopyKept = false;
    int m_lastGuestCopyWorkbookId = -1;
    QPointer<QMenu> m_sharingButtonMenu;
    // Slide editing, tool state, tool bars and history panel.
    std::unique_ptr<WbToolState> m_toolState;
    QPointer<QToolBar> m_colorsToolBar;
    QPointer<UndoView> m_historyView;
    QPointer<QListView> m_customHistoryView;
    bool m_pasteEnabled = false;
    RotateDialogFactory m_rotateDialogFactory;
    std::unique_ptr<WbColorPickerLink> m_pickerLink;
    QPointer<QToolBar> m_paintToolBar;
    // The live text copy; owned by its slide while on one.
    QPointer<Text> m_liveText;
    int m_lastUndoIndexSent = -1;
    bool m_forceImageUpload = false;
    QPointer<WbImageUpload> m_imageUpload;
    // Workbook files and export.
    void connectFileActions();
    bool saveTo(Workbook *book, const QString &path, bool pdf);
    // Draws the workbook's slides' thumbnails and writes their histories for its file, in parts
    // between turns of the event loop (the user's input held), until all are ready.
    void prepareSlidesForFile(Workbook *book);
    // WorkbookFile::write on the autosave thread, the event loop running (the user's input held)
    // until it is done.
    bool writeOffThread(const QString &path, const QList<QByteArray> &blocks, QString *error,
                        const std::function<bool()> &beforeReplace);
    QString m_openDir;
    QString m_imageDir;
    std::unique_ptr<QPrinter> m_printer;
    // Pointers: the options dialog, a child of the window.
    void setUpPointers();
    void hidePropertyControlsForPointing();
    // The presenter's pointing carries over to the slide just shown.
    void reapplyPointing(Document *slide);
    // The zoom box shows the zoom of the slide just shown.
    void showSlideZoom(const GraphicsScene *slide);
    // Zoom in and out follow the zoom box's entry.
    void updateZoomActions();
    QPointer<PointerDialog> m_pointerDialog;
};

} // namespace KR
