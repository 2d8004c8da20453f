#pragma once
// WorkbookBar: the row of workbook tabs. It keeps every open workbook by id, also while its tab is
// out of the row (a viewer workbook that another one replaced), hands out the ids of new local
// workbooks, asks before a modified workbook is closed, and is the one place through which the
// window reaches a workbook, a slide or a slide's scene by id. Lookups of a missing workbook or
// slide answer null, -1, an empty text or false; forwarding operations then do nothing.

#include <QtCore/QStringList>
#include <QtWidgets/QTabWidget>
#include <map>

class QGraphicsScene;

namespace KR {

class Document;
class GraphicsScene;
class WhiteBoardWindow;
class Workbook;

class WorkbookBar : public QTabWidget
{
    Q_OBJECT
public:
    // The bar has no Qt parent: the window that made or installed it owns it.
    explicit WorkbookBar(WhiteBoardWindow *owner = nullptr);
    ~WorkbookBar() override;

    WhiteBoardWindow *owner() const { return m_owner; }

    // A new workbook and its tab, made current. The name "workbook" reads "workbook<id + 1>";
    // enable false makes a viewer workbook, whose tab replaces the tabs of the other viewer
    // workbooks. workbookId -1 takes nextWorkbookId(). Answers the id.
    int addWorkbook(const QString &name, int workbookId, bool enable, bool notifyWindow);
    // Enters a made workbook under its id and appends its tab; answers the tab index, or -1 when
    // another workbook has that id.
    int insertWorkbook(Workbook *book);
    int closeCurrentWorkbook();
    void deleteWorkbook(Workbook *book);
    void deleteWorkbook(int workbookId);
    void deleteAllWorkbooks();
    void deleteViewerWorkbooks();
    int nextWorkbookId() { return ++m_lastWorkbookId; }

    // Lookups.
    Workbook *workbook(int workbookId) const;
    QList<int> workbookIds() const;
    Workbook *workbookAt(int index) const;
    Workbook *currentWorkbook() const;
    Document *currentDocument() const;
    GraphicsScene *currentScene() const;
    Document *document(int workbookId, int slideId) const;
    GraphicsScene *scene(int workbookId, int slideId) const;
    int currentSlideId() const;
    int currentSlideCount() const;
    QString currentTabText() const;
    QString slideTabText(int workbookId, int index) const;
    bool isModifiedAt(int index) const;
    bool hasChanges(int workbookId) const;
    bool hasModifiedWorkbook() const;
    bool hasViewerWorkbook() const;
    bool isDeletingWorkbook() const { return m_deleting; }
    // The workbook whose file is path, comparing both with forward slashes and case; -1 for none.
    int workbookIdForFile(const QString &path) const;
    Document *viewerCurrentDocument() const;
    Workbook *workbookOfScene(QGraphicsScene *scene) const;

    // Forwarding.
    GraphicsScene *addSlide(int workbookId, int slideId, int slideType);
    void removeSlide(int workbookId, int slideId);
    void setSlideName(int workbookId, int slideId, const QString &name, bool markModified = false);
    void setCurrentWorkbook(int workbookId);
    void setWorkbookTabText(int index, const QString &text);
    void markCurrentModified();
    void selectSlide(int index);
    void selectSlideByName(const QString &name);
    void clearSentMarks();
    // Brings a workbook's tab forward at a slide; a viewer workbook's tab replaces the other
    // viewer tabs and shows the slide as its only tab.
    void showSlide(int workbookId, int slideId);
    void showCurrentViewerSlide();
    // Every workbook gets its tab back, in id order, each with all its slide tabs.
    void reloadTabs();

public slots:
    // The tab close button (forceClose false) and the window's Close action (true): a viewer
    // workbook closes only when forced; a modified one asks Save, Discard or Cancel first.
    bool removeWorkbook(int index, bool forceClose);
    bool removeWorkbook(int index) { return removeWorkbook(index, false); }
    void removeEmptySlidesAction();
    void workbookTabChanged(int index);

private:
    // Moves the autosave file of a workbook whose changes are discarded aside (".bak").
    static void moveAutosaveAside(const Workbook *book);
    // Takes the tabs of every viewer workbook out of the row.
    void hideViewerTabs();
    // Whether the book's tab is the last one and no other viewer workbook has a tab.
    bool isOnlyViewerTabLast(Workbook *book) const;

    WhiteBoardWindow *m_owner;
    // By id: id order is the table order wherever it shows.
    std::map<int, Workbook *> m_workbooks;
    int m_lastWorkbookId = -1;
    bool m_deleting = false;
};

} // namespace KR
