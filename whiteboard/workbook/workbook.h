#pragma once
// Workbook: one open workbook, a tab widget whose tabs are the views of its slides. It keeps the
// slides by id, their names and tab order, the unsaved-changes flag, the file it belongs to and
// its image store; it offers the slide tab menu (rename, duplicate, delete), finds pictures for
// slides and image items, and writes its workbook and slide info and every slide's history into
// a message sender. A viewer workbook mirrors a remote presenter and cannot be edited.

#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtCore/QHash>
#include <QtCore/QRectF>
#include <QtGui/QPixmap>
#include <QtWidgets/QTabWidget>
#include <functional>

class QAction;
class QMenu;

namespace KR {

class Document;
class DocumentView;
class GraphicsScene;
class GraphicsView;
class SharedWhiteBoard;
class WbNetworkImpl;

class Workbook : public QTabWidget, public IKR_Workbook
{
    Q_OBJECT
public:
    // Slide kinds: 0 a normal slide, 1 a diagram slide.
    enum { NormalSlide = 0, DiagramSlide = 1 };
    // Workbooks that mirror a remote presenter have ids from here on.
    static constexpr int ViewerIdBit = 0x10000000;
    // Slides a workbook holds at most, whether made here, read from a file or announced by a peer.
    static constexpr int MaxSlides = 1000;

    // Makes the scene and view of a slide kind other than a normal slide; the view's scene is the
    // slide. Registered by the library that builds that kind.
    using SlideMaker = std::function<GraphicsView *(SharedWhiteBoard *owner, Workbook *workbook, int slideId)>;
    static void setSlideMaker(int kind, SlideMaker maker);

    // Why a diagram slide that holds items is neither saved nor duplicated.
    static QString diagramNotKeptText(const QString &slideName);

    Workbook(QWidget *parent, SharedWhiteBoard *owner, int id, const QString &name, bool viewer);
    ~Workbook() override;

    // IKR_Workbook
    int id() const override { return m_id; }
    WbImageStore *imageStore() override { return &m_imageStore; }
    bool isSharedWorkbook() const override { return m_viewer; }
    QMultiMap<int, int> imageUsage() const override;

    SharedWhiteBoard *owner() const { return m_owner; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QMenu *contextMenu() const { return m_contextMenu; }

    // A new slide of a kind under an id (-1: one above every id this workbook ever gave); null
    // for an unknown kind or once the workbook holds MaxSlides. It becomes the current tab
    // unless the window is reading a file (the file names the slide it shows).
    GraphicsScene *addSlide(int slideId, int kind = NormalSlide);
    void removeSlide(int slideId);
    // Removes the tab and the slide; nothing is sent and the modified flag stays.
    void removeSlideView(QWidget *view);
    // Removes every slide nothing was drawn on (an empty history); the workbook is then modified.
    void removeEmptySlides();
    void moveSlideView(QWidget *view, int to);

    GraphicsScene *currentScene() const;
    Document *currentDocument() const;
    DocumentView *currentDocumentView() const;
    GraphicsScene *sceneById(int slideId) const;
    Document *documentById(int slideId) const;
    GraphicsScene *sceneAt(int index) const;
    bool containsScene(QObject *scene) const;
    // The views of every slide, in slide id order.
    QList<GraphicsView *> slideViews() const;
    QString slideTabText(int index) const;
    // -1 without slides.
    int maxSlideId() const;
    void setCurrentSlideIndex(int index);
    // The tab text of a normal slide; the view keeps its own name.
    void setSlideName(int slideId, const QString &name, bool markModified);

    // Ignored while the window reads a workbook file into this workbook.
    void setModified(bool modified) override;
    // Set while a file is read into the workbook, in parts (see SharedWhiteBoard::isLoadingFile).
    bool isLoadingFile() const override { return m_loadingFile; }
    void setLoadingFile(bool on) { m_loadingFile = on; }
    void markModified() { m_modified = true; }
    // Always false for a viewer workbook.
    bool isModified() const { return !m_viewer && m_modified; }
    bool hasChanges() const;
    void resetSavedUndoIndexes();
    void setSlidesSent(bool sent);
    bool resendMark() const override { return m_resendMark; }
    void setResendMark(bool on) override { m_resendMark = on; }
    // Every normal slide ends its text edit (its text kept) and hides its text editor and the link
    // bar.
    void closeTextEditors();
    // Every normal slide's own pointer goes off the slide, to (-50, -50).
    void parkPointers();
    bool isInfoSent() const { return m_infoSent; }
    void setInfoSent(bool sent) { m_infoSent = sent; }
    void sendRemoveWorkbook();
    void sendSlideImages(int slideId);
    // Shows a shared slide: its tab in one of ours, or as the only tab "Shared Slide" in a
    // remote presenter's workbook.
    void showSharedSlide(int workbookId, int slideId);
    void rebuildTabs();
    void clearSelections();
    // One picture per slide, in tab position order.
    QList<QPixmap> slidePixmaps() const;
    // The stored picture of an image id; a null pixmap when there is none.
    QPixmap imagePixmap(int imageId) const override;
    // Gives every slide newRect as an undoable change, after asking when shapes would be hidden.
    void resizeAllSlides(const QRectF &oldRect, const QRectF &newRect);
    // After a workbook was read or received: every slide takes its stored info, the tabs are
    // rebuilt in position order, and the workbook takes the name.
    void applySlideInfos(const QString &name);
    // Reloads missing pictures from the image store once control returns to the event loop: once
    // for however many asks came before (each walks every slide's history), and not at all when
    // updateImages ran meanwhile or while a file is read into the workbook.
    void updateImagesFromCache() override;
    // Gives every shape and slide that lacks its picture the one stored, now; pictures that
    // ahead decoded from the stored bytes are taken from it.
    void updateImages(WbPicturesAhead *ahead);

    // Writing: the workbook info and every slide's info, the workbook info alone, one slide's
    // info, every slide's history. compressed leaves out what the undo history no longer needs,
    // and the undo indexes written count only the commands written.
    void saveAdditionalInfo(WbNetworkImpl *sink, quint16 workbookId, const QString &fileName,
                            const QString &clientInfo, bool full, bool compressed = false);
    void sendWorkbookInfo(WbNetworkImpl *sink, const QString &fileName, const QString &clientInfo, bool full);
    void sendSlideInfo(WbNetworkImpl *sink, GraphicsScene *scene, bool full);
    // False when some slide's history could not be written (each was warned about).
    bool saveSlides(WbNetworkImpl *sink, bool modified, quint16 workbookId, bool compressed);

signals:
    void updateImagesFromCacheSignal();

public slots:
    void currentSlideChanged(int index);
    void tabPositionChanged(int from, int to);
    void slidesTabBarContextMenuRequested(const QPoint &pos);
    void removeSlideAction();
    void renameSlideAction();
    void duplicateSlideAction();
    void updateImagesFromCacheSlot();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QVariantMap workbookInfoMap(const QString &fileName, const QString &clientInfo) const;
    // sending: for the participants, with the thumbnail kept so far rather than one drawn now.
    QVariantMap slideInfoMap(GraphicsScene *scene, bool compressed, bool sending = false);
    GraphicsView *viewAt(int index) const;
    GraphicsScene *sceneOf(QWidget *view) const;
    // imagePixmap, taking the picture from decodedAhead when it is there.
    QPixmap imagePixmap(int imageId, QHash<int, QImage> *decodedAhead) const;

    SharedWhiteBoard *m_owner;
    int m_id;
    QString m_name;
    QString m_fileName;
    QMenu *m_contextMenu;
    QAction *m_deleteAction;
    QAction *m_renameAction;
    QAction *m_duplicateAction;
    int m_contextTabIndex = -1;
    bool m_modified = false;
    bool m_loadingFile = false;
    bool m_imagesUpdateQueued = false;
    QHash<int, GraphicsView *> m_slides;
    bool m_resendMark = false;
    bool m_viewer;
    WbImageStore m_imageStore;
    bool m_infoSent = false;
    int m_highestSlideId = -1;
};

} // namespace KR
