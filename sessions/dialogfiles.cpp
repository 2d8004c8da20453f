/*
 * Lists the files a service holds for a search by location and date, and lets the user download,
 * upload, archive, delete and rename them. Requests go out through the host's Xps: setBusy(true)
 * first records the search criteria, and setBusy(false) follows on the reply or when the call
 * fails at once. A list reply replaces m_files and the table rows together. Downloads form a queue
 * in which the end of one file starts the next. The results can be used only while the search
 * controls still match the recorded criteria.
 */
#include "sessions/dialogfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "app/core/kr.h"
#include "app/core/krbidi.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sessions/filestablemodel.h"
#include "sessions/isessionshost.h"
#include "sessions/tablerowsizer.h"
#include "widgets/krprogressbar.h"

namespace {

const char kFilesGeometryKey[] = "mem_geometry_file_host";
const char kLocationKey[] = "mem_dialogFilesShowArchived";
const char kUploadFolderKey[] = "pref_lastPathUpload";
const char kDownloadFolderKey[] = "pref_lastPathDownload";
const QDate kFirstDate(2007, 1, 1);

// Shared by all dialogs of the process and empty until setFileChoosers() fills it. While it is
// empty, an upload asks through QFileDialog.
DialogFiles::OpenFileChooser &openChooser()
{
    static DialogFiles::OpenFileChooser chooser;
    return chooser;
}

DialogFiles::SaveFileChooser &saveChooser()
{
    static DialogFiles::SaveFileChooser chooser;
    return chooser;
}

// An unset and an empty setting are treated alike: both give the user data folder, so the choosers
// start with a folder in either case.
QString folderSetting(const char *key)
{
    const QString folder = Kr::settingString(QLatin1String(key));
    return folder.isEmpty() ? Kr::userDataDir() : folder;
}

// The name's tool tip for staff: the record as the service sent it, never read as markup.
QString staffTip(const CArchive &file) { return Kr::plainText(DialogFiles::debugText(file)); }

} // namespace

// Applies to dialogs that already exist as well, since the choosers are looked up at each press.
// Passing an empty one brings QFileDialog back for that direction.
void DialogFiles::setFileChoosers(OpenFileChooser open, SaveFileChooser save)
{
    openChooser() = std::move(open);
    saveChooser() = std::move(save);
}

DialogFiles::DialogFiles(QWidget *parent, ISessionsHost *host) : QDialog(parent), m_host(host)
{
    // A queued signal can carry only types the meta-type system knows. Qt::SortOrder, for one,
    // travels queued from the table header to SlotHiddenSortIndicatorChanged().
    qRegisterMetaType<CArchiveList>();
    qRegisterMetaType<CArchive>();
    qRegisterMetaType<CProgressInfo>();
    qRegisterMetaType<Qt::SortOrder>("Qt::SortOrder");
    buildForm();
    translateForm();
    const QDate today = QDate::currentDate();
    editShowFrom->setDate(today.addDays(-1));
    editShowTo->setDate(today);
    chkUseDates->setChecked(true);
    // Must come after translateForm(), which fills the box and sets it to CurrentFiles. The stored
    // index is forced into the box's range: 7 becomes 2 and -3 becomes 0.
    cmbShowArchived->setCurrentIndex(qBound(0, Kr::settingInt(QLatin1String(kLocationKey), 0), 2));

    // The transfer's progress shows below the buttons while a file moves. Its room is kept while
    // it is hidden: the buttons stay where they are when a transfer starts, not moved from under
    // the pointer.
    m_progress = new KrProgressBar(this);
    QSizePolicy keepRoom = m_progress->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepRoom);
    m_progress->hide();
    layout()->addWidget(m_progress);
    connect(m_progress, &KrProgressBar::SignalFileComplete, this, &DialogFiles::SlotFileComplete);

    for (QCheckBox *box : {chkUseDates, chkArchiveDownload, chkDisableDelete})
        connect(box, &QCheckBox::clicked, this, &DialogFiles::SlotSyncGuiState);
    connect(cmbShowArchived, qOverload<int>(&QComboBox::currentIndexChanged), this, &DialogFiles::SlotSyncGuiState);
    connect(editShowFrom, &QDateEdit::dateChanged, this, &DialogFiles::SlotSyncGuiState);
    connect(editShowTo, &QDateEdit::dateChanged, this, &DialogFiles::SlotSyncGuiState);
    connect(btnFind, &QPushButton::clicked, this, &DialogFiles::SlotLoadFiles);
    connect(btnRefresh, &QPushButton::clicked, this, &DialogFiles::SlotPressedRefresh);
    connect(btnUpload, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileUpload);
    connect(btnDownload, &QPushButton::clicked, this, &DialogFiles::SlotPressedDownloadFile);
    connect(btnArchive, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileArchive);
    connect(btnDelete, &QPushButton::clicked, this, &DialogFiles::SlotPressedFileDelete);
    connect(btnClose, &QPushButton::clicked, this, &DialogFiles::SlotPressedClose);
    if (Xps *x = xps()) {
        // The account as known now; later changes arrive through the signal. Its ge flag decides
        // how fillLists() sets up the rows and which form localFileName() gives a download.
        m_account = x->account();
        connect(x, &Xps::SignalXpsAccountInfo, this, &DialogFiles::SlotXpsAccountInfo, Qt::QueuedConnection);
    }
    setUpTable();
    // The controls got their values before their signals were connected, so the flags and enabled
    // states that depend on them are worked out here once.
    SlotSyncGuiState();
}

// The location is stored when the dialog is destroyed, not when it is closed: closing only hides
// it. The constructor reads the value back.
DialogFiles::~DialogFiles() { Kr::setSetting(QLatin1String(kLocationKey), cmbShowArchived->currentIndex()); }

// Null without a host, and possibly with one, so each request checks the result before using it.
Xps *DialogFiles::xps() const { return m_host ? m_host->xps() : nullptr; }

// Creates the widgets without their texts. translateForm() sets those, so that it can run again
// when the language changes.
void DialogFiles::buildForm()
{
    setObjectName(QStringLiteral("DialogFilesClass"));
    resize(577, 529);
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *layout = new QVBoxLayout(this);

    grpSearch = new QGroupBox(this);
    auto *search = new QGridLayout(grpSearch);
    cmbShowArchived = new QComboBox(grpSearch);
    cmbShowArchived->setMaximumWidth(300);
    editShowFrom = new QDateEdit(grpSearch);
    editShowTo = new QDateEdit(grpSearch);
    for (QDateEdit *edit : {editShowFrom, editShowTo}) {
        edit->setCalendarPopup(true);
        edit->setAccelerated(true);
        // From the service's first year on, with no end: files keep arriving.
        edit->setMinimumDate(kFirstDate);
        // About 100 pixels, never less than a whole date needs in the user's font and format.
        const int whole = edit->sizeHint().width();
        edit->setMinimumWidth(whole);
        edit->setMaximumWidth(qMax(100, whole));
    }
    chkUseDates = new QCheckBox(grpSearch);
    btnFind = new QPushButton(grpSearch);
    auto *lblLocation = new QLabel(grpSearch);
    // The three labels have no member. translateForm() finds them by these names and uses the
    // result unchecked, so a name changed here must be changed there too.
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    auto *lblFrom = new QLabel(grpSearch);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    auto *lblTo = new QLabel(grpSearch);
    lblTo->setObjectName(QStringLiteral("lblTo"));
    search->addWidget(lblLocation, 0, 0);
    search->addWidget(cmbShowArchived, 0, 1, 1, 3);
    search->addWidget(lblFrom, 1, 0);
    search->addWidget(editShowFrom, 1, 1);
    search->addWidget(lblTo, 1, 2);
    search->addWidget(editShowTo, 1, 3);
    search->addWidget(chkUseDates, 2, 0, 1, 2);
    search->addWidget(btnFind, 2, 3);
    layout->addWidget(grpSearch);

    grpResultList = new QWidget(this);
    auto *results = new QVBoxLayout(grpResultList);
    results->setContentsMargins(0, 0, 0, 0);
    groupHidden = new QGroupBox(grpResultList);
    auto *tableLayout = new QVBoxLayout(groupHidden);
    tableHidden = new QTableView(groupHidden);
    tableLayout->addWidget(tableHidden);
    results->addWidget(groupHidden);
    layout->addWidget(grpResultList, 1);

    auto *options = new QHBoxLayout;
    chkArchiveDownload = new QCheckBox(this);
    chkArchiveDownload->setChecked(true);
    chkDisableDelete = new QCheckBox(this);
    // Checked in each new dialog, which keeps btnDelete disabled through SlotSyncGuiState() until
    // the user unticks it. The choice is not stored.
    chkDisableDelete->setChecked(true);
    lblOutOfSync = new QLabel(this);
    QPalette palette = lblOutOfSync->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
    lblOutOfSync->setPalette(palette);
    lblOutOfSync->hide();
    options->addWidget(chkArchiveDownload);
    options->addWidget(chkDisableDelete);
    options->addWidget(lblOutOfSync, 1);
    layout->addLayout(options);

    auto *buttons = new QHBoxLayout;
    // The list holds the addresses of the members, so one loop creates the buttons and lays them
    // out in this order. Without autoDefault, Enter pressed elsewhere in the dialog does not
    // trigger one of them.
    for (QPushButton **b : {&btnDownload, &btnArchive, &btnDelete, &btnUpload, &btnRefresh, &btnClose}) {
        *b = new QPushButton(this);
        (*b)->setAutoDefault(false);
        buttons->addWidget(*b);
    }
    layout->addLayout(buttons);

    const struct {
        QObject *object;
        const char *name;
    } names[] = {{grpSearch, "grpSearch"}, {cmbShowArchived, "cmbShowArchived"}, {editShowFrom, "editShowFrom"},
                 {editShowTo, "editShowTo"}, {chkUseDates, "chkUseDates"}, {btnFind, "btnFind"},
                 {grpResultList, "grpResultList"}, {groupHidden, "groupHidden"}, {tableHidden, "tableHidden"},
                 {chkArchiveDownload, "chkArchiveDownload"}, {chkDisableDelete, "chkDisableDelete"},
                 {lblOutOfSync, "lblOutOfSync"}, {btnDownload, "btnDownload"}, {btnArchive, "btnArchive"},
                 {btnDelete, "btnDelete"}, {btnUpload, "btnUpload"}, {btnRefresh, "btnRefresh"},
                 {btnClose, "btnClose"}};
    for (const auto &n : names)
        n.object->setObjectName(QLatin1String(n.name));
}

void DialogFiles::translateForm()
{
    setWindowTitle(tr("File Manager"));
    grpSearch->setTitle(tr("    Search Criteria    "));
    findChild<QLabel *>(QStringLiteral("lblLocation"))->setText(tr("File Location"));
    findChild<QLabel *>(QStringLiteral("lblFrom"))->setText(tr("From Date"));
    findChild<QLabel *>(QStringLiteral("lblTo"))->setText(tr("To Date"));
    // Clearing and refilling the box changes its index more than once. The signals are blocked so
    // that SlotSyncGuiState() does not run on a half-filled box; retranslate() calls it once at
    // the end.
    const QSignalBlocker blocker(cmbShowArchived);
    cmbShowArchived->clear();
    // The order of the items is the numbering of the locations: the index is compared with
    // CurrentFiles, AllFiles and ArchivedFiles and is sent to the service as it is.
    cmbShowArchived->addItems({tr("Current Files"), tr("All Files (Current and Archived Files)"), tr("Archived Files")});
    cmbShowArchived->setCurrentIndex(CurrentFiles);
    chkUseDates->setText(tr("Use Date Range"));
    btnFind->setText(tr("Search Now"));
    groupHidden->setTitle(tr("File Search Results"));
    chkArchiveDownload->setText(tr("Auto Archive on Download"));
    chkDisableDelete->setText(tr("Disable Delete"));
    lblOutOfSync->setText(tr("Search Criteria Changed. Click \"Search Now\""));
    btnDownload->setText(tr("Download"));
    btnDownload->setToolTip(tr("Download Selected Files"));
    btnArchive->setText(tr("Archive"));
    btnArchive->setToolTip(tr("Archive Selected Files"));
    btnDelete->setText(tr("Delete"));
    btnDelete->setToolTip(tr("Delete Selected Files"));
    btnUpload->setText(tr("Upload..."));
    btnUpload->setToolTip(tr("Select File to Upload..."));
    btnRefresh->setText(tr("Refresh"));
    btnClose->setText(tr("Close"));
}

void DialogFiles::retranslate()
{
    translateForm();
    if (m_model)
        m_model->setHeaderLabels({QStringLiteral("id"), tr("Date"), tr("Name"), tr("Description"), tr("Uploaded By"),
                                  tr("EMail"), tr("Filename"), tr("File Size"), QStringLiteral("Handle")});
    fitColumnsToHeaders();
    // The rows are built again from the list already held, so no request is sent for a change of
    // language.
    if (!m_files.isEmpty()) {
        fillLists(m_files);
        groupHidden->setTitle(tr("      Search Results      "));
    }
    SlotSyncGuiState();
}

void DialogFiles::setUpTable()
{
    m_model = new FilesTableModel(ColumnCount, ColumnName, ColumnDescription, ColumnSize, &DialogFiles::cellText,
                                  &staffTip, this);
    // The labels go by column number. The first and the last stay untranslated because their
    // columns are hidden below. retranslate() repeats the list, so a change to the columns has to
    // be made in both places.
    m_model->setHeaderLabels({QStringLiteral("id"), tr("Date"), tr("Name"), tr("Description"), tr("Uploaded By"),
                              tr("EMail"), tr("Filename"), tr("File Size"), QStringLiteral("Handle")});
    tableHidden->setModel(m_model);
    m_rowSizer = new TableRowSizer(tableHidden);
    tableHidden->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableHidden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableHidden->verticalHeader()->hide();
    tableHidden->horizontalHeader()->setSortIndicatorShown(false);
    tableHidden->setWordWrap(false);
    tableHidden->setColumnHidden(ColumnId, true);
    tableHidden->setColumnHidden(ColumnHandle, true);
    fitColumnsToHeaders();
    // Sorted by the user from the first list on; the indicator stays hidden.
    tableHidden->setSortingEnabled(true);
    // setSortingEnabled() turns the indicator on again, so hiding it once before that call is not
    // enough.
    tableHidden->horizontalHeader()->setSortIndicatorShown(false);
    // Connected after sorting is enabled, because enabling it sorts at once by the header's
    // current column, and that must not be taken for a choice of the user.
    connect(tableHidden->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &DialogFiles::SlotHiddenSortIndicatorChanged, Qt::QueuedConnection);
    // Queued: the edit is handled once the view has finished it. The index follows the row if the
    // table is sorted meanwhile, and is no longer valid once another list replaced the rows.
    connect(m_model, &FilesTableModel::dataChanged, this, [this](const QModelIndex &topLeft) {
        const QPersistentModelIndex index(topLeft);
        QMetaObject::invokeMethod(this, [this, index] { itemEdited(index); }, Qt::QueuedConnection);
    });
}

void DialogFiles::fitColumnsToHeaders()
{
    // The columns start at the header's default width, which a longer language's header text
    // ("Hochgeladen von") overflows: it showed cut at both ends. A column the user or a filled
    // list made wider stays so.
    if (!tableHidden)
        return;
    QHeaderView *header = tableHidden->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column) && header->sectionSize(column) < header->sectionSizeHint(column))
            header->resizeSection(column, header->sectionSizeHint(column));
}

bool DialogFiles::isSizingRows() const { return m_rowSizer->isSizing(); }

void DialogFiles::showDialog()
{
    // The dialog object is used again after it was closed, so the rows of the earlier search are
    // dropped. The table stays empty until the next search.
    m_files.clear();
    m_model->clear();
    groupHidden->setTitle(tr("      Search Results      "));
    const QByteArray geometry = Kr::settingValue(QLatin1String(kFilesGeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    // setWindowFlags() hides a window, so this has to come before show().
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void DialogFiles::saveGeometryIfShown()
{
    // A hidden dialog saves nothing, so callers must save before they call hide(), as the close
    // button and closeEvent() both do.
    if (isVisible())
        Kr::setSetting(QLatin1String(kFilesGeometryKey), saveGeometry());
}

void DialogFiles::SlotPressedClose()
{
    saveGeometryIfShown();
    hide();
    accept();
}

// Ignoring the event keeps Qt from closing the dialog itself: it is hidden here and stays alive
// for the next showDialog(). Unlike the Close button, this way out does not call accept().
void DialogFiles::closeEvent(QCloseEvent *event)
{
    saveGeometryIfShown();
    hide();
    event->ignore();
}

void DialogFiles::SlotSyncGuiState()
{
    m_useDates = chkUseDates->isChecked();
    m_autoArchiveOn = chkArchiveDownload->isChecked();
    m_deleteDisabled = chkDisableDelete->isChecked();
    editShowFrom->setEnabled(m_useDates);
    editShowTo->setEnabled(m_useDates);
    btnDelete->setEnabled(!m_deleteDisabled);
    // With dates off, setBusy() records null dates, so null is what counts as the same here; the
    // dates still standing in the disabled edits play no part.
    const bool datesSame = m_useDates ? (editShowFrom->date() == m_criteria.from && editShowTo->date() == m_criteria.to)
                                      : (m_criteria.from.isNull() && m_criteria.to.isNull());
    // The controls are compared with the last recorded criteria, not watched for edits. If the
    // last search ended on the 5th, choosing the 6th disables the results, and going back to the
    // 5th enables them again without a new search.
    const bool unchanged =
        cmbShowArchived->currentIndex() == m_criteria.location && m_useDates == m_criteria.useDates && datesSame;
    grpResultList->setEnabled(unchanged);
    btnRefresh->setEnabled(unchanged);
    // Before the first search there are no results to be out of step with, so the label stays
    // hidden although the controls differ.
    lblOutOfSync->setVisible(!unchanged && m_criteria.searched);
}

// Must be called with true before a request is built, because the request takes its location and
// dates from m_criteria, which is filled here. Each call with true needs a later one with false,
// or the search box stays disabled.
void DialogFiles::setBusy(bool on)
{
    m_busy = on;
    if (on) {
        grpSearch->setEnabled(false);
        m_criteria.location = cmbShowArchived->currentIndex();
        m_criteria.useDates = chkUseDates->isChecked();
        m_criteria.from = m_criteria.useDates ? editShowFrom->date() : QDate();
        m_criteria.to = m_criteria.useDates ? editShowTo->date() : QDate();
        m_criteria.searched = true;
        // The criteria now equal the controls, so this enables the results and hides the label
        // about changed criteria.
        SlotSyncGuiState();
        return;
    }
    grpSearch->setEnabled(true);
    // The list of all files can mix current and archived ones, so no single direction fits and the
    // button is disabled. In the other two lists its text names the direction, and
    // SlotPressedFileArchive() puts that text into its question.
    btnArchive->setEnabled(m_criteria.location != AllFiles);
    if (m_criteria.location == ArchivedFiles) {
        btnArchive->setText(tr("Restore"));
        btnArchive->setToolTip(tr("Restore Selected Files from Archive"));
    } else {
        btnArchive->setText(tr("Archive"));
        btnArchive->setToolTip(tr("Archive Selected Files"));
    }
}

void DialogFiles::SlotLoadFiles()
{
    // The order matters only while dates are in use. The same day in both edits passes and
    // searches that one day; the 5th to the 4th is refused before anything is recorded.
    if (chkUseDates->isChecked() && editShowFrom->date() > editShowTo->date()) {
        Kr::errorDialog(QStringLiteral("E0010200: ") + tr("'From Date' must be before or same as 'To Date'"), this);
        return;
    }
    Xps *x = xps();
    if (!x)
        return;
    setBusy(true);
    // If the call fails at once, the busy state ends here; otherwise SlotXpsListMyFiles() ends it
    // when the list arrives.
    if (KR_FAILED(x->listFiles(0, m_criteria.location, m_criteria.from, m_criteria.to, this)))
        setBusy(false);
}

void DialogFiles::SlotXpsListMyFiles(bool ok, const CArchiveList &files)
{
    setBusy(false);
    // Also done when ok is false: the old rows then give way to whatever came with the reply. Only
    // Download depends on ok, and on there being something to download.
    fillLists(files);
    btnDownload->setEnabled(ok && !files.isEmpty());
}

void DialogFiles::SlotXpsFileEditInfo(bool, const CArchive &) { setBusy(false); }

void DialogFiles::SlotXpsAccountInfo(const CAccountInfo &account) { m_account = account; }

void DialogFiles::SlotHiddenSortIndicatorChanged(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

// Takes the first that is not empty of the full name, the owner name and the number, so the cell
// is never blank: with both names empty, owner 42 shows as "ID:42".
QString DialogFiles::uploadedBy(const CArchive &f)
{
    if (!f.of.isEmpty())
        return f.of;
    if (!f.on.isEmpty())
        return f.on;
    return QStringLiteral("ID:") + QString::number(f.oid);
}

// The values are joined unescaped, so the text may contain markup. staffTip() passes it through
// Kr::plainText() before it becomes a tool tip, and another rich-text use would need the same.
QString DialogFiles::debugText(const CArchive &f)
{
    return QStringLiteral(" [Owner:") + QString::number(f.oid) + QStringLiteral(" '") + f.on + QStringLiteral("'")
        + QStringLiteral(" FullName: '") + f.of + QStringLiteral("'") + QStringLiteral(" UserName: '") + f.ou
        + QStringLiteral("']") + QStringLiteral(" [Guest:") + QString::number(f.gid) + QStringLiteral(" Pins: ")
        + f.ms.join(QStringLiteral(", ")) + QStringLiteral("]") + QStringLiteral(" [File:") + QString::number(f.id)
        + QStringLiteral(" '") + f.n + QStringLiteral("'") + QStringLiteral(" ") + QString::number(f.s)
        + QStringLiteral(" bytes ") + QStringLiteral(" ") + f.date + QStringLiteral(" Remote: '") + f.h
        + QStringLiteral("'") + QStringLiteral(" Local: '") + f.fn + QStringLiteral("']");
}

// Also serves the code that reads the table back: selectedIds() and itemEdited() take the id and
// handle from the two hidden columns, so the id has to remain plain digits. An unknown column
// gives an empty text.
QString DialogFiles::cellText(const CArchive &f, int column)
{
    switch (column) {
    case ColumnId: return QString::number(f.id);
    case ColumnDate: return f.date;
    case ColumnName: return f.n;
    case ColumnDescription: return f.desc;
    case ColumnUploadedBy: return uploadedBy(f);
    case ColumnEMail: return f.ou;
    case ColumnFileName: return f.fn;
    case ColumnSize: return QString::number(f.s);
    case ColumnHandle: return f.h;
    default: return QString();
    }
}

void DialogFiles::fillLists(const CArchiveList &list)
{
    m_files = list;
    // The rows come in the order the user sorted the table by (newest first until then), equal
    // values in the list's order.
    m_model->setFiles(list, m_account.ge, m_sortColumn, m_sortOrder);
    // The model has been emptied by now. Leaving here keeps m_firstFill set, so the column widths
    // are fitted to the first list that has rows.
    if (list.isEmpty())
        return;
    tableHidden->sortByColumn(m_sortColumn, m_sortOrder);
    // Fitted once only, so that widths the user sets later survive the next search.
    if (m_firstFill) {
        m_firstFill = false;
        for (int column : {ColumnName, ColumnUploadedBy, ColumnEMail, ColumnDate, ColumnSize})
            tableHidden->resizeColumnToContents(column);
    }
    m_rowSizer->sizeRows();
    // Selects the file uploaded last, so the user sees where it landed. The search starts at row 0
    // and stops at the first exact match; the handle is kept, so later lists that contain the file
    // select it again.
    if (!m_lastUploadHandle.isEmpty()) {
        const QModelIndexList found = m_model->match(m_model->index(0, ColumnHandle), Qt::DisplayRole,
                                                     m_lastUploadHandle, 1, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            tableHidden->selectRow(found.first().row());
    }
}

void DialogFiles::itemEdited(const QPersistentModelIndex &index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const quint64 id = m_model->index(row, ColumnId).data().toString().toULongLong();
    const QString handle = m_model->index(row, ColumnHandle).data().toString().trimmed();
    const QString name = m_model->index(row, ColumnName).data().toString().trimmed();
    const QString description = m_model->index(row, ColumnDescription).data().toString().trimmed();
    // The record is found by its handle, because the row number says nothing about the position in
    // m_files once the table is sorted.
    for (CArchive &f : m_files) {
        if (f.h != handle)
            continue;
        // Compared after trimming, so adding a blank at the end sends nothing. Since the record is
        // updated before the request, a second notice with the same values stops here too.
        if (f.n == name && f.desc == description)
            return;
        f.n = name;
        f.desc = description;
        Xps *x = xps();
        if (!x)
            return;
        setBusy(true);
        if (KR_FAILED(x->editFile(qint64(id), handle, name, description, this)))
            setBusy(false);
        return;
    }
}

QStringList DialogFiles::selectedIds() const
{
    QStringList ids;
    // One index per selected row, taken from the hidden id column; the ids therefore do not depend
    // on how the table is sorted.
    for (const QModelIndex &index : tableHidden->selectionModel()->selectedRows(ColumnId))
        ids << index.data().toString();
    return ids;
}

// Returns a copy. An id that is not in the list gives a default record, not an error.
CArchive DialogFiles::findRecord(quint64 id) const
{
    for (const CArchive &f : m_files)
        if (f.id == id)
            return f;
    return CArchive();
}

// Makes a single file name out of text that came from the service, never a path. For example,
// "../../a.txt" loses its slashes, the four dots left shrink to one, and that one is cut from the
// front, which leaves "a.txt".
QString DialogFiles::safeFileName(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Separators of any platform, control characters and the characters no file name may hold.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c == QChar::Null)
            continue;
        out += c;
    }
    // Repeated because one pass is not enough: it turns three dots into two.
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    int start = 0;
    while (start < out.size() && (out.at(start) == QLatin1Char('.') || out.at(start).isSpace()))
        ++start;
    out = out.mid(start).trimmed();
    out = cutToNameLimit(out);
    // Tested last, since each step above can remove the rest of the text: a name of dots only ends
    // up as "download".
    return out.isEmpty() ? QStringLiteral("download") : out;
}

QString DialogFiles::cutToNameLimit(const QString &name)
{
    // A file system takes 255 bytes for a name, counted in its encoding, not in characters: a
    // name of 200 characters in a script of three or four bytes each cannot be created. The
    // earlier copy's replacement is written beside it under the name and 7 characters more.
    constexpr int kNameBytes = 255 - 7;
    const auto bytesOf = [](const QString &text) { return QFile::encodeName(text).size(); };
    if (bytesOf(name) <= kNameBytes)
        return name;
    // The extension tells what opens the file: it is kept when it is a short one.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place starts a name, not an extension, and a name without a dot has none
    // either.
    QString extension = dot > 0 ? name.mid(dot) : QString();
    // A longer tail is hardly an extension. It goes back into the base and is cut with it, so that
    // it cannot use up the room for the name.
    if (bytesOf(extension) > 32)
        extension.clear();
    QString base = name.left(name.size() - extension.size());
    // For ".txt" this leaves 248 - 4 = 244 bytes. With characters of three bytes each, 81 of them
    // (243 bytes) fit, and the next would make 246.
    const int budget = kNameBytes - bytesOf(extension);
    // Whole characters only: a character beyond the first 65,536 is two UTF-16 units, never cut
    // between them.
    int bytes = 0;
    int cut = 0;
    while (cut < base.size()) {
        const bool pair = base.at(cut).isHighSurrogate() && cut + 1 < base.size() && base.at(cut + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const int size = bytesOf(base.mid(cut, units));
        if (bytes + size > budget)
            break;
        bytes += size;
        cut += units;
    }
    // Trimmed because the cut may fall just after a blank, which would otherwise stand before the
    // extension.
    return base.left(cut).trimmed() + extension;
}

// Builds the proposed name from the uploader, the date and the file name, leaving out empty parts:
// uploader "ann" without a date gives "ann - a.txt". For staff, a name starting with "tq4-" gets
// the uploader before its first dot instead: "tq4-12.tar.gz" becomes "tq4-12_ann.tar.gz".
QString DialogFiles::localFileName(const CArchive &f, bool staff)
{
    QString uploader = f.ou;
    if (uploader.isEmpty())
        uploader = f.of;
    if (uploader.isEmpty() && f.oid != 0)
        uploader = QStringLiteral("User%1").arg(f.oid);
    QString date = f.date;
    // A time such as 10:30 becomes 10.30, because a colon is not allowed in file names on Windows.
    date.replace(QLatin1Char(':'), QLatin1Char('.'));
    QString name;
    if (staff && f.fn.startsWith(QLatin1String("tq4-"))) {
        if (uploader.isEmpty()) {
            name = f.fn;
        } else {
            // Base name up to the first dot, complete suffix after it (the text is no path).
            const int dot = f.fn.indexOf(QLatin1Char('.'));
            const QString base = dot < 0 ? f.fn : f.fn.left(dot);
            const QString suffix = dot < 0 ? QString() : f.fn.mid(dot + 1);
            name = base + QLatin1Char('_') + uploader + QLatin1Char('.') + suffix;
        }
    } else {
        QStringList parts;
        for (const QString &part : {uploader, date})
            if (!part.isEmpty())
                parts << part;
        parts << f.fn;
        name = parts.join(QStringLiteral(" - "));
    }
    // Cleaned as a whole, since the uploader's name and the date come from the service as much as
    // the file name does.
    return safeFileName(name);
}

void DialogFiles::SlotPressedDownloadFile()
{
    // An empty queue with index -1 means that no download is running. During a run m_queueIndex is
    // the entry to fetch next, not the one being fetched.
    m_queue.clear();
    m_autoArchive.clear();
    m_queueIndex = -1;
    m_queue = selectedIds();
    if (m_queue.isEmpty()) {
        Kr::errorDialog(QStringLiteral("E0010011: ") + tr("No files currently selected."), this);
        return;
    }
    m_queueIndex = 0;
    downloadNext();
}

void DialogFiles::downloadNext()
{
    if (m_queue.isEmpty() || m_queueIndex < 0 || m_queueIndex >= m_queue.size()) {
        m_queue.clear();
        m_queueIndex = -1;
        return;
    }
    // A copy, because the file chooser below may run an event loop in which a new list could
    // replace m_files.
    const CArchive record = findRecord(m_queue.at(m_queueIndex).toULongLong());
    const QString proposal =
        folderSetting(kDownloadFolderKey) + QDir::separator() + localFileName(record, m_account.ge);
    const QString filter = safeFileName(record.fn);
    const QString path = saveChooser() ? saveChooser()(this, tr("Save File"), proposal, filter)
                                       : QFileDialog::getSaveFileName(this, tr("Save File"), proposal, filter);
    if (path.isEmpty()) {
        // The rest of the queue is dropped; Download must work again for the next press.
        m_queue.clear();
        m_queueIndex = -1;
        btnDownload->setEnabled(true);
        return;
    }
    // Stored for each file, so the next one in the queue is already proposed in the folder just
    // chosen.
    Kr::setSettingString(QLatin1String(kDownloadFolderKey), QFileInfo(path).absolutePath());
    // Kept apart from the queue, because the index has moved on by the time the reply needs the
    // id.
    m_downloadingId = QString::number(record.id);
    btnDownload->setEnabled(false);
    m_progress->startTransfer(tr("Downloading %1").arg(KrBidi::isolated(record.fn)), path, false, this);
    m_progress->show();
    // Raised before the request, since the handler for its end reads it. With three files it is 1
    // while the first is fetched, so 1 < 3 starts the second; during the third it is 3, and the
    // run ends there.
    ++m_queueIndex;
    Xps *x = xps();
    setBusy(true);
    // A request that cannot start is treated like a failed download: the handler ends the busy
    // state, enables the button and drops the rest of the queue.
    if (!x || KR_FAILED(x->getDownloadKey(qint64(record.id), record.h, path, m_progress, this)))
        SlotXpsDownloadFile(false, CProgressInfo(path, m_progress));
}

void DialogFiles::SlotXpsDownloadFile(bool ok, const CProgressInfo &)
{
    setBusy(false);
    if (!ok) {
        btnDownload->setEnabled(true);
        m_queue.clear();
        m_queueIndex = -1;
        return;
    }
    bool archiveThis = false;
    // Files listed from the archive are left out. The other ids are gathered over the whole queue
    // and go out in one call after the last file.
    if (m_autoArchiveOn && m_criteria.location != ArchivedFiles) {
        m_autoArchive << m_downloadingId;
        archiveThis = true;
    }
    if (m_queueIndex >= 0 && m_queueIndex < m_queue.size()) {
        downloadNext();
        return;
    }
    m_queue.clear();
    m_queueIndex = -1;
    btnDownload->setEnabled(true);
    if (archiveThis && !m_autoArchive.isEmpty()) {
        Xps *x = xps();
        if (!x)
            return;
        setBusy(true);
        if (KR_FAILED(x->archiveFiles(0, m_criteria.location, m_criteria.from, m_criteria.to, true, m_autoArchive,
                                      this)))
            setBusy(false);
    }
}

void DialogFiles::SlotFileComplete(bool, const QString &result, const QString &, bool upload)
{
    if (!upload) {
        // Between two files of a queue the button stays disabled. After the last one the index
        // equals the size of the queue, so it is enabled here.
        if (m_queueIndex < 0 || m_queueIndex >= m_queue.size())
            btnDownload->setEnabled(true);
        return;
    }
    btnUpload->setEnabled(true);
    // Set before the list is loaded again, because fillLists() uses it to select the new file's
    // row.
    m_lastUploadHandle = result;
    // The reload is wanted only where the list includes current files; while archived files are
    // shown, ending the busy state is enough.
    if (m_criteria.location == CurrentFiles || m_criteria.location == AllFiles)
        SlotLoadFiles();
    else
        setBusy(false);
}

void DialogFiles::SlotPressedFileUpload()
{
    const QString folder = folderSetting(kUploadFolderKey);
    QString path = openChooser() ? openChooser()(this, tr("Open File"), folder)
                                 : QFileDialog::getOpenFileName(this, tr("Open File"), folder);
    if (path.isEmpty())
        return;
    QFileInfo info(path);
    Kr::setSettingString(QLatin1String(kUploadFolderKey), info.absolutePath());
    // The file behind the link is sent. The folder stored above is still that of the link, where
    // the user was browsing.
    if (info.isSymLink())
        path = info.symLinkTarget();
    Xps *x = xps();
    if (!x)
        return;
    // Stays disabled until SlotFileComplete() reports the end, so a second upload cannot be
    // started from here meanwhile.
    btnUpload->setEnabled(false);
    m_progress->startTransfer(tr("Uploading %1").arg(path), path, true, this);
    m_progress->show();
    setBusy(true);
    // A refused upload (empty or unreadable file) ends before any transfer, and the progress
    // window then reports nothing: the dialog must not stay busy.
    if (KR_FAILED(x->uploadFile(QString(), QString(), QStringList(), path, m_progress))) {
        btnUpload->setEnabled(true);
        setBusy(false);
    }
}

void DialogFiles::SlotPressedFileArchive()
{
    // Taken before the question, so the files sent are the ones counted in it, whatever happens to
    // the selection while it is open.
    const QStringList ids = selectedIds();
    if (ids.isEmpty()) {
        Kr::errorDialog(QStringLiteral("E0010011: ") + tr("No files currently selected."), this);
        return;
    }
    // The button's text is the verb: with three files selected the user reads "Archive 3 selected
    // files?" or "Restore 3 selected files?".
    if (!Kr::confirmYesNo(tr("%1 %2 selected files?").arg(btnArchive->text()).arg(ids.size()), this))
        return;
    Xps *x = xps();
    if (!x)
        return;
    setBusy(true);
    // The flag names the direction: restoring while the archived files are shown.
    if (KR_FAILED(x->archiveFiles(0, m_criteria.location, m_criteria.from, m_criteria.to,
                                  m_criteria.location == ArchivedFiles, ids, this)))
        setBusy(false);
}

void DialogFiles::SlotPressedFileDelete()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty()) {
        Kr::errorDialog(QStringLiteral("E0010011: ") + tr("No files currently selected."), this);
        return;
    }
    if (!Kr::confirmYesNo(tr("DELETE %1 Selected File(s)?").arg(ids.size()), this))
        return;
    Xps *x = xps();
    if (!x)
        return;
    // Only after the confirmation, so that answering No leaves the recorded criteria and the
    // search box as they were.
    setBusy(true);
    if (KR_FAILED(x->deleteFiles(0, m_criteria.location, m_criteria.from, m_criteria.to, ids, this)))
        setBusy(false);
}
