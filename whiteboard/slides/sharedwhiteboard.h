#pragma once
// SharedWhiteBoard: what the slides, their undo stacks and the image store use of the whiteboard
// window: its undo group, the window-wide state (call roles, pause, file reading, pointers, zoom
// box, history views) and the ways out to the participants. The window derives from it and
// answers the look-ups of workbooks, slides and senders; this class holds the rest.

#include "iteminfo.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QUndoGroup>
#include <memory>

class QPixmap;
class QWidget;

namespace KR {

class GraphicsScene;
class IKR_Workbook;
class WbNetworkImpl;

class SharedWhiteBoard
{
public:
    SharedWhiteBoard();
    virtual ~SharedWhiteBoard();
    SharedWhiteBoard(const SharedWhiteBoard &) = delete;
    SharedWhiteBoard &operator=(const SharedWhiteBoard &) = delete;

    // The window's own undo group: its undo and redo actions and history view follow the current
    // slide of this window only, whatever other windows the process has.
    QUndoGroup *undoGroup() const { return m_undoGroup.get(); }

    // --- Look-ups the window answers; null when there is none ---
    virtual IKR_Workbook *workbook(int workbookId) const;
    virtual GraphicsScene *scene(int workbookId, int slideId) const;
    virtual GraphicsScene *currentScene() const;
    // The sender in use: the meeting sender while connected, else the peer sender, else null.
    virtual WbNetworkImpl *activeNetwork() const;
    // Asks the window to repaint what shows the current slide.
    virtual void RequestQmlViewUpdate();
    virtual void updateActions();
    // The whiteboard's log: debug lines and the others; the window hands them to the client.
    virtual void SlotEmitDebugLogMessage(const QString &text, bool debug);

    // --- What the slides' drawing, text and keys ask of the window; by default nothing ---
    // The widget that owns the window: parent of the slides' text editors.
    virtual QWidget *ownerWidget() const;
    // The window's client object, activated when a text editor closes.
    virtual QWidget *client() const;
    // Opens an address, for everyone or only here.
    virtual void openUrl(const QString &url, bool forEveryone);
    // The window's select action.
    virtual void selectShape();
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

    // Default font of new texts: read from the settings on first use, stored there when set.
    QFont defaultTextFont() const;
    void setDefaultTextFont(const QFont &font);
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
    void setPointersLocked(bool on) { m_pointersLocked = on; }
    bool isTakingSnapshot() const { return m_takingSnapshot; }
    void setTakingSnapshot(bool on) { m_takingSnapshot = on; }

    // --- Window-wide state ---
    bool isPresenter() const { return m_presenter; }
    void setPresenter(bool on) { m_presenter = on; }
    bool isModerator() const { return m_moderator; }
    void setModerator(bool on) { m_moderator = on; }
    bool isPresentationPaused() const { return m_paused; }
    void setPresentationPaused(bool on) { m_paused = on; }
    bool isLoadingFile() const { return m_loadingFile; }
    void setLoadingFile(bool on) { m_loadingFile = on; }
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

    std::unique_ptr<QUndoGroup> m_undoGroup;
    bool m_presenter = false;
    bool m_moderator = false;
    bool m_paused = false;
    bool m_loadingFile = false;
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
    QString m_authUser;
    QString m_authPassword;
    QStringList m_storageHosts;
    bool m_uploadingWorkbook = false;
};

} // namespace KR
