#pragma once
// SharedWhiteBoard: what the slides, their undo stacks and the image store use of the whiteboard
// window: its undo group, the window-wide state (call roles, pause, file reading, pointers, zoom
// box, history views) and the ways out to the participants. The window derives from it and
// answers the look-ups of workbooks, slides and senders; this class holds the rest.
//
// What it offers falls into four interfaces, and code that needs only one of them takes that one:
// IWbUndoHistory (the undo group and history views), IWbCallRoles (the local participant's part
// in the call), IWbOutgoing (the ways out to the participants) and IWbViews (finding workbooks and
// slides, and what shows them). The whiteboard window implements them through this class.

#include "ikr_workbook.h"
#include "iteminfo.h"
#include "iwbcallroles.h"
#include "iwboutgoing.h"
#include "iwbundohistory.h"
#include "iwbviews.h"
#include "undogroup.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <memory>

class QPixmap;
class QWidget;

namespace KR {

class GraphicsScene;
class IKR_Workbook;
class WbNetworkImpl;

class SharedWhiteBoard : public IWbUndoHistory, public IWbCallRoles, public IWbOutgoing, public IWbViews
{
public:
    SharedWhiteBoard();
    virtual ~SharedWhiteBoard();
    SharedWhiteBoard(const SharedWhiteBoard &) = delete;
    SharedWhiteBoard &operator=(const SharedWhiteBoard &) = delete;

    // The window's own undo group: its undo and redo actions and history view follow the current
    // slide of this window only, whatever other windows the process has.
    UndoGroup *undoGroup() const { return m_undoGroup.get(); }

    // --- Look-ups the window answers; null when there is none ---
    virtual IKR_Workbook *workbook(int workbookId) const;
    virtual GraphicsScene *scene(int workbookId, int slideId) const;
    virtual GraphicsScene *currentScene() const;
    // The sender in use: the meeting sender while connected, else the peer sender, else null.
    virtual WbNetworkImpl *activeNetwork() const;
    // Asks the window to repaint what shows the current slide.
    virtual void RequestQmlViewUpdate();
    // The same where nothing on the slide changed but what told of its own change (a shape drawn,
    // a step of the history): what shows the slide is repainted, the slide's view only where it
    // changed, and what is kept of it (a large slide's picture, its thumbnail) stays, which a
    // repaint of the whole slide would make again.
    virtual void requestViewRepaint() { RequestQmlViewUpdate(); }
    virtual void updateActions();
    // The whiteboard's log: debug lines and the others; the window hands them to the client.
    virtual void SlotEmitDebugLogMessage(const QString &text, bool debug);
    // Whether a debug line would be kept by anyone: lines written per command are built only then.
    virtual bool wantsDebugLog() const;

    // --- What the slides' drawing, text and keys ask of the window; by default nothing ---
    // The widget that owns the window: parent of the slides' text editors.
    virtual QWidget *ownerWidget() const;
    // The window's client object, activated when a text editor closes.
    virtual QWidget *client() const;
    // Opens an address, for everyone or only here.
    virtual void openUrl(const QString &url, bool forEveryone);
    // The window's select action: after an image is inserted and on the slide's Escape key.
    virtual void enterSelectMode(bool on);
    // Pick from the colour picker's grid by column n (0 has a meaning of its own) and row.
    virtual void pickPrimaryGridColor(int n, int row);
    virtual void pickSecondaryGridColor(int n, int row);
    // true puts the digit labels on the grid's first row, false on its second.
    virtual void setColorKeyHintsVisible(bool firstRow);
    // While set, the window ignores changes of its line-width control.
    virtual void setLineWidthGuard(bool on);
    virtual void stepLineWidth(int step);
    virtual void setFontControlsEnabled(bool on);
    // 0 the pointer follows the mouse, 1 click to point, 2 none.
    virtual void setPointerMode(int mode);
    // A tool of the tool bar that is no drawing tool: the screen capture, the image file dialog,
    // a picture from a link (as a background or as a picture shape).
    virtual void captureScreen();
    virtual void addImage();
    virtual void backgroundFromURL(bool background);
    // The property controls and cursor follow a tool choice; the fill-style control a style.
    virtual void setPropertiesFromItemType(int tool, int previousTool, int style, int previousStyle);
    virtual void setPropertiesFromItemStyle(int style);
    // Pointing: tells the participants to clear the pointers ("cp"), clears them here, stops.
    virtual void sendPointerClickMode(bool clear);
    virtual void clearPointers(bool all);
    virtual void stopPointing();

    // --- What the message receiver asks of the window; by default nothing happens ---
    // The call state (one flag a byte: connected, moderator, presenter, someone presents) and
    // the answer to our hello, passed on unchanged.
    virtual void callStateChanged(quint32 state);
    virtual void helloAnswerReceived(const QVariantMap &answer);
    virtual void setGuestPointersAllowed(bool allowed);
    // Brings the workbook to the front at the slide (-1: the workbook's current one).
    virtual void setCurrentDocument(int workbookId, int slideId);
    virtual void setHistoryVisibility(bool visible);
    virtual void emitPresenterChanged(bool on);
    // To the client: a presentation started (true) or stopped; the presenter hands over.
    virtual void SignalWhiteboardPresentationStarted(bool started);
    virtual void SignalWhiteBoardForceGrantPresentation();
    // Creates (visible) or removes the read-only workbook mirroring a presenter's workbook.
    virtual void showViewerWorkbook(bool visible, int workbookId);
    virtual void removeViewerWorkbook(int workbookId);
    // Every viewer workbook; the presenter stopped sharing.
    virtual void removeViewerWorkbooks();
    virtual void removeViewerSlide(int workbookId, int slideId);
    virtual void setViewerSlideName(const QString &name);
    virtual void setViewerWorkbookName(const QString &name);
    // A new workbook tab; answers its id (-1 when none was made).
    virtual int newWorkbook(bool propagate, int workbookId, const QString &name, bool enable, bool addScene,
                            bool notifyWorkbookBar);
    // Makes the slide when the workbook has none with that id; null when it exists already or
    // the workbook does not (kind 0 normal, 1 diagram).
    virtual GraphicsScene *addSlide(bool propagate, int workbookId, int slideId, int kind);
    // A copy of the viewer workbook's current slide, or of a given one, into a new workbook.
    virtual void duplicateSharedSlide(const QString &slideName, const QString &workbookName);
    virtual void duplicateSharedSlideAt(int viewerWorkbookId, int slideId, const QString &slideName,
                                        const QString &workbookName);
    // Asks the presenter for the pointer settings (a kind-2 "gpp" message).
    virtual void requestPointerSettings();
    // A participant asked this presenter for the pointer settings: one who came after the board
    // went out gets the board first.
    virtual void sendBoardToLateViewer(const QString &callGuid);
    virtual void setPointerNamesShown(bool shown);
    // Shows (editor open) or takes away the window's live copy of the presenter's text.
    virtual void showLiveText(int workbookId, int slideId, int textItemId, const QPointF &position,
                              const QString &name, bool editorOpen, const QString &pointerIdStr, bool presenter,
                              const QRectF &editorRect, const QString &html, double tabSpacing);
    // Asks the user whether a participant's address may open here; true to open it.
    virtual bool confirmOpenUrl(const QString &url);

    // The pointer table's update: visible false removes the entry; an existing entry takes the
    // position and name and, while pointers are relayed to others and this participant presents,
    // goes to the participants when its position changed since its last relay; a new entry is
    // added unrelayed. The current slide is repainted.
    void updatePointer(int workbookId, int slideId, int pointerId, const QPointF &position, const QString &name,
                       bool visible, const QString &pointerIdStr, bool presenter);
    // Kind-2 settings messages: "pn" (names shown) and "lp" (pointers locked).
    void sendPointerNamesShown(bool shown);
    void sendPointersLocked(bool locked);
    // Kind 3 to the participants; (-2, -2, flag) carries whether guests may show pointers.
    void sendCurrentSlide(int workbookId, int slideId, bool flag);
    bool relayPointers() const { return m_relayPointers; }
    void setRelayPointers(bool on) { m_relayPointers = on; }
    bool isPointerVisible() const { return m_pointerVisible; }
    void setPointerVisible(bool on) { m_pointerVisible = on; }
    // "Stand Alone" without a call, else the local display name.
    QString pointerName() const;
    void setLocalDisplayName(const QString &name) { m_localDisplayName = name; }
    int localUserId() const { return m_localUserId; }
    QString localUserIdString() const { return m_localUserIdString; }
    // The pointer number on the wire: the low byte of the local user id. 0 is the number of a
    // viewer's own pointer, so an id whose low byte is 0 points as 1.
    int pointerNumber() const { return (m_localUserId & 0xFF) ? (m_localUserId & 0xFF) : 1; }
    void setLocalUser(int id, const QString &idText)
    {
        m_localUserId = id;
        m_localUserIdString = idText;
    }
    // The call id of the participant who holds the presentation right, as the client last named
    // it; empty while nobody does. Presenter-only messages are taken from that participant alone.
    QString whiteboardPresenter() const { return m_presenterCallId; }
    void setWhiteboardPresenter(const QString &callId) { m_presenterCallId = callId; }
    QString localCallId() const { return m_localCallId; }
    void setLocalCallId(const QString &id) { m_localCallId = id; }
    bool isInCall() const { return m_inCall; }
    void setInCall(bool on) { m_inCall = on; }
    // While set, a change of a slide's undo index is not sent to the participants.
    bool isApplyingUndoIndex() const { return m_applyingUndoIndex; }
    void setApplyingUndoIndex(bool on) { m_applyingUndoIndex = on; }
    QVariantMap workbookInfo() const { return m_workbookInfo; }
    void setWorkbookInfo(const QVariantMap &info) { m_workbookInfo = info; }
    bool sharedSlideReceived() const { return m_sharedSlideReceived; }
    void setSharedSlideReceived(bool on) { m_sharedSlideReceived = on; }
    // Added to the position of every pasted shape.
    QPointF pasteOffset() const { return m_pasteOffset; }
    void setPasteOffset(const QPointF &offset) { m_pasteOffset = offset; }
    // Background pictures are fetched from cloud storage even while a file is read: the window's
    // "Open from Cloud" switch, off where there is no such switch.
    virtual bool cloudImageStorageEnabled() const { return false; }
    bool useCloudImageStorage() const { return cloudImageStorageEnabled(); }

    // --- What a workbook asks of the window; by default nothing ---
    // A normal slide of a workbook became its current tab.
    virtual void tabChanged(IKR_Workbook *workbook, GraphicsScene *document);
    // Tells the participants that a slide (slideId -1: the whole workbook) is gone; only while
    // presenting and connected.
    virtual void sendRemoveSlide(int workbookId, int slideId);
    // Copies a slide, into newWorkbookId (-1 the same workbook), up to an undo index (-1 all).
    virtual void duplicateSlide(int workbookId, int slideId, int newWorkbookId, int undoIndex,
                                const QString &newName, int currentUndoIndex);
    // The workbook's tab text shows its name and unsaved-changes mark anew.
    virtual void setWorkbookName(IKR_Workbook *workbook);
    // The tab text of a slide of a workbook.
    virtual void setSlideName(int workbookId, int slideId, const QString &name, bool markModified);
    // The current workbook's tab text ("*" at its end for unsaved changes).
    virtual QString currentWorkbookName() const;

    // Default font of new texts: read from the settings on first use, stored there when set.
    QFont defaultTextFont() const;
    virtual void setDefaultTextFont(const QFont &font);
    // Text rendering divides point sizes by it (1.0 up to 96 dots per inch).
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor) { m_scaleFactor = factor; }
    // The factor for a screen's logical dots per inch: up to 96 gives 1.0, up to 120 1.25, up to
    // 144 1.5, above that 2.0.
    static float scaleFactorForDpi(qreal dpi);
    // Lines of "pattern<TAB>replacement" applied to link addresses added to a slide.
    QString urlSubstitutions() const { return m_urlSubstitutions; }
    void setUrlSubstitutions(const QString &text) { m_urlSubstitutions = text; }
    // The bar shown over link texts; not owned, null for none.
    QWidget *urlMiniToolbar() const { return m_urlMiniToolbar; }
    void setUrlMiniToolbar(QWidget *bar) { m_urlMiniToolbar = bar; }
    bool pointersLocked() const { return m_pointersLocked; }
    virtual void setPointersLocked(bool on) { m_pointersLocked = on; }
    bool isTakingSnapshot() const { return m_takingSnapshot; }
    void setTakingSnapshot(bool on) { m_takingSnapshot = on; }

    // --- Window-wide state ---
    bool isPresenter() const { return m_presenter; }
    void setPresenter(bool on) { m_presenter = on; }
    bool isModerator() const { return m_moderator; }
    void setModerator(bool on) { m_moderator = on; }
    bool isPresentationPaused() const { return m_paused; }
    void setPresentationPaused(bool on) { m_paused = on; }
    // Whether a workbook file is being read into the window (or the window is being set up, or a
    // caller set the flag below).
    bool isLoadingFile() const { return m_loadingFile || m_filesLoading > 0; }
    // The flag the window raises while it is set up and while a part of a file is read (nothing
    // else runs then): whatever happens meanwhile happens as the file is read.
    void setLoadingFile(bool on);
    // Whether book is being filled from a file: its commands are applied, not sent; its changes
    // do not make it modified. A file is read into its workbook in parts, with the window's other
    // work in between: the window's other workbooks go on as usual meanwhile. Null asks for the
    // flag above only.
    bool isLoadingFile(const IKR_Workbook *book) const { return m_loadingFile || (book && book->isLoadingFile()); }
    // Counts the workbook files being read (a WorkbookLoad, from its making until it is deleted).
    void beginFileLoad() { ++m_filesLoading; }
    void endFileLoad() { --m_filesLoading; }
    // Counts the reads of workbook files begun in this process (by any window): what was worked
    // out during one read (a translated text) is not taken into the next.
    static quint64 loadingRound();
    bool isSerializing() const { return m_serializing; }
    void setSerializing(bool on) { m_serializing = on; }
    bool isPointerOn() const { return m_pointerOn; }
    void setPointerOn(bool on) { m_pointerOn = on; }
    bool showPointerNames() const { return m_showPointerNames; }
    void setShowPointerNames(bool on) { m_showPointerNames = on; }
    QSize defaultCanvasSize() const { return m_defaultCanvasSize; }
    void setDefaultCanvasSize(const QSize &size) { m_defaultCanvasSize = size; }
    // Remote pointers by pointer id text; drawn in key order.
    QMap<QString, ItemInfo> pointers() const { return m_pointers; }
    void setPointer(const QString &pointerId, const ItemInfo &info) { m_pointers.insert(pointerId, info); }
    void removePointer(const QString &pointerId) { m_pointers.remove(pointerId); }

    // The standard history view (a QUndoView on the group) and the list that hides the first
    // commands of a slide. Not owned.
    QAbstractItemView *historyView() const { return m_historyView; }
    void setHistoryView(QAbstractItemView *view) { m_historyView = view; }
    QAbstractItemView *customHistoryView() const { return m_customHistoryView; }
    void setCustomHistoryView(QAbstractItemView *view) { m_customHistoryView = view; }

    // The zoom box: entries carry the zoom percentage as item data and end with "Width",
    // "Height" and "Window". Not owned; without one these do nothing and answer empty values.
    void setZoomBox(QComboBox *box);
    int zoomCount() const;
    QVariant zoomItemData(int index) const;
    QString zoomText() const;
    void setZoomIndex(int index);
    void removeLastZoomItem();
    void addZoomItem(const QString &text, const QVariant &data);

    // --- Pictures ---
    // Store a picture in a workbook's image store for a slide; -1 for a null picture, an
    // unreadable or empty file, or an unknown workbook.
    int addPicture(int workbookId, int slideId, const QPixmap &picture);
    int addPictureFromFile(int workbookId, int slideId, const QString &path);
    // The user name and password of HTTP authentication for picture transfers.
    QString authUser() const { return m_authUser; }
    QString authPassword() const { return m_authPassword; }
    void setAuthentication(const QString &user, const QString &password);
    // Hosts of the meeting's cloud storage, as the service named them in its upload slots: the
    // only servers that get the credentials, and only over https.
    QStringList storageHosts() const { return m_storageHosts; }
    void addStorageHost(const QString &host);
    // Set while the pictures of a whole workbook are being uploaded.
    bool isUploadingWorkbook() const { return m_uploadingWorkbook; }
    void setUploadingWorkbook(bool on) { m_uploadingWorkbook = on; }

    // --- Sending (only the presenter sends) ---
    // A slide's command: into the slide's pause queue while paused, else to the active sender
    // while it is connected; an undo-index message (stackPos, true) follows when truncated.
    void sendCommand(int workbookId, int slideId, int itemId, int stackPos, const QVariantMap &map,
                     bool truncated);
    // A generic map (kind 7) from the presenter: into the current slide's pause queue while
    // paused, else to the active sender while it is connected.
    void sendGenericCommand(const QVariantMap &map);
    // Kind 5: true exactly when it was handed to a sender or to the current slide's pause queue.
    bool sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes);
    // Kind 8: true exactly when it was handed to a sender or to the slide's pause queue.
    bool sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked);

private:
    WbNetworkImpl *connectedSender() const;

    std::unique_ptr<UndoGroup> m_undoGroup;
    bool m_presenter = false;
    bool m_moderator = false;
    bool m_paused = false;
    bool m_loadingFile = false;
    int m_filesLoading = 0;
    bool m_serializing = false;
    bool m_pointerOn = false;
    bool m_showPointerNames = false;
    QSize m_defaultCanvasSize;
    QMap<QString, ItemInfo> m_pointers;
    QPointer<QAbstractItemView> m_historyView;
    QPointer<QAbstractItemView> m_customHistoryView;
    QPointer<QComboBox> m_zoomBox;
    mutable bool m_defaultFontRead = false;
    mutable QFont m_defaultTextFont;
    float m_scaleFactor = 1.0f;
    QString m_urlSubstitutions;
    QPointer<QWidget> m_urlMiniToolbar;
    bool m_pointersLocked = false;
    bool m_takingSnapshot = false;
    bool m_relayPointers = false;
    bool m_pointerVisible = false;
    QString m_localDisplayName;
    int m_localUserId = 0;
    QString m_localUserIdString;
    QString m_localCallId;
    QString m_presenterCallId;
    bool m_inCall = false;
    bool m_applyingUndoIndex = false;
    QVariantMap m_workbookInfo;
    bool m_sharedSlideReceived = false;
    QPointF m_pasteOffset;
    QString m_authUser;
    QString m_authPassword;
    QStringList m_storageHosts;
    bool m_uploadingWorkbook = false;
};

} // namespace KR
