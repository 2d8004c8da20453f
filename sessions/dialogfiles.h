#pragma once
// DialogFiles: the file manager. Lists the account's stored files by location and date range,
// downloads the selected ones one after another (each into a place the user chooses, optionally
// archiving them afterwards), archives, restores, deletes and uploads files, and renames a file or
// changes its description in place. Every operation is one web-service request; list replies
// replace the table. Downloads stream to disk through the service client, never into memory.

#include <QtCore/QDate>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <functional>

#include "service/caccountinfo.h"
#include "service/carchive.h"
#include "service/cprogressinfo.h"

class ISessionsHost;
class KrProgressBar;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class FilesTableModel;
class QPushButton;
class QTableView;
class TableRowSizer;
class Xps;

class DialogFiles : public QDialog
{
    Q_OBJECT
public:
    enum Column {
        ColumnId,
        ColumnDate,
        ColumnName,
        ColumnDescription,
        ColumnUploadedBy,
        ColumnEMail,
        ColumnFileName,
        ColumnSize,
        ColumnHandle,
        ColumnCount
    };
    enum Location { CurrentFiles, AllFiles, ArchivedFiles };

    // The search criteria a request was sent with (location -1 before the first search).
    struct Criteria {
        int location = -1;
        bool useDates = false;
        QDate from;
        QDate to;
        bool searched = false;
    };

    // The file choosers; tests replace them (null restores the standard dialogs).
    using OpenFileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder)>;
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &proposal,
                                                  const QString &filter)>;
    static void setFileChoosers(OpenFileChooser open, SaveFileChooser save);

    DialogFiles(QWidget *parent, ISessionsHost *host);
    ~DialogFiles() override;

    // Empties the table (the user searches again), restores the geometry and shows the dialog.
    void showDialog();
    void retranslate();

    // The proposed local name of a stored file: "uploader - date - file name", or for staff and
    // "tq4-" files "base_uploader.suffix". Every part that came from the service is made safe to
    // use as one file name inside the chosen folder.
    static QString localFileName(const CArchive &file, bool staff);
    // One file name made of outside text: no separators, "..", control characters or leading dots;
    // never empty.
    static QString safeFileName(const QString &text);
    // name cut to what a file system takes as one name, in whole characters, keeping a short
    // extension.
    static QString cutToNameLimit(const QString &name);
    static QString uploadedBy(const CArchive &file);
    // What a file's row shows in a column.
    static QString cellText(const CArchive &file, int column);
    static QString debugText(const CArchive &file);

    const Criteria &criteria() const { return m_criteria; }
    const CArchiveList &files() const { return m_files; }
    FilesTableModel *model() const { return m_model; }
    // Rows of the list shown are still being measured, in parts (see TableRowSizer).
    bool isSizingRows() const;
    QStringList downloadQueue() const { return m_queue; }
    QStringList autoArchiveList() const { return m_autoArchive; }
    KrProgressBar *progress() const { return m_progress; }
    bool isBusy() const { return m_busy; }

    // The form, for the window and for tests.
    QGroupBox *grpSearch = nullptr;
    QComboBox *cmbShowArchived = nullptr;
    QDateEdit *editShowFrom = nullptr;
    QDateEdit *editShowTo = nullptr;
    QCheckBox *chkUseDates = nullptr;
    QPushButton *btnFind = nullptr;
    QWidget *grpResultList = nullptr;
    QGroupBox *groupHidden = nullptr;
    QTableView *tableHidden = nullptr;
    QCheckBox *chkArchiveDownload = nullptr;
    QCheckBox *chkDisableDelete = nullptr;
    QLabel *lblOutOfSync = nullptr;
    QPushButton *btnDownload = nullptr;
    QPushButton *btnArchive = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnUpload = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnClose = nullptr;

public slots:
    void SlotSyncGuiState();
    void SlotLoadFiles();
    void SlotPressedRefresh() { SlotLoadFiles(); }
    void SlotPressedFileUpload();
    void SlotPressedDownloadFile();
    void SlotPressedFileArchive();
    void SlotPressedFileDelete();
    void SlotPressedClose();
    void SlotHiddenSortIndicatorChanged(int column, Qt::SortOrder order);
    void SlotFileComplete(bool ok, const QString &result, const QString &path, bool upload);
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotXpsListMyFiles(bool ok, const CArchiveList &files);
    void SlotXpsFileArchive(bool ok, const CArchiveList &files) { SlotXpsListMyFiles(ok, files); }
    void SlotXpsFileDelete(bool ok, const CArchiveList &files) { SlotXpsListMyFiles(ok, files); }
    void SlotXpsFileEditInfo(bool ok, const CArchive &file);
    void SlotXpsDownloadFile(bool ok, const CProgressInfo &info);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void translateForm();
    void setUpTable();
    // Widens each shown column that is narrower than its header's text needs.
    void fitColumnsToHeaders();
    void setBusy(bool on);
    void fillLists(const CArchiveList &list);
    void itemEdited(const QPersistentModelIndex &index);
    void downloadNext();
    CArchive findRecord(quint64 id) const;
    QStringList selectedIds() const;
    void saveGeometryIfShown();
    Xps *xps() const;

    ISessionsHost *m_host;
    CAccountInfo m_account;
    FilesTableModel *m_model = nullptr;
    TableRowSizer *m_rowSizer = nullptr;
    KrProgressBar *m_progress = nullptr;
    CArchiveList m_files;
    Criteria m_criteria;
    int m_sortColumn = ColumnDate;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_useDates = true;
    bool m_autoArchiveOn = true;
    bool m_deleteDisabled = true;
    bool m_firstFill = true;
    bool m_busy = false;
    QStringList m_queue;
    int m_queueIndex = -1;
    QString m_downloadingId;
    QStringList m_autoArchive;
    QString m_lastUploadHandle;
};
