/*
 * Drives the real file dialog through its buttons and model while a local simulator plays the
 * service and the file server. A test sets the simulator's replies, clicks, waits for the dialog
 * to become idle, and then checks three things: the table, the requests the simulator logged, and
 * the message boxes and save proposals recorded here. File choosers and boxes are replaced once
 * for the whole run, so no window waits for a person. The recorded data is shared by the tests,
 * and init() clears it before each one.
 */
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "fakesessionshost.h"
#include "sessions/dialogfiles.h"
#include "sessions/filestablemodel.h"
#include "widgets/krprogressbar.h"
#include "../widgets/widgetpeer.h"

namespace {

// The size of the simulated file and of the expected bytes. Both come from this constant, because
// downloadsInTurn compares the two whole.
constexpr int kFileBytes = 300000;

// Builds one file of a list reply, with the varying fields derived from the id: id 2 gives handle
// h2, size 200, description d2 and the date 2026-12-02. The id has to be a single digit from 1 to
// 9, since the day is written as "0" followed by it. Higher ids are therefore newer and larger.
QString record(int id, const QString &name, const QString &fileName, int guest = 0, const QString &handle = QString())
{
    return QStringLiteral("<record><id>%1</id><h>%2</h><oid>77</oid><gid>%3</gid><on>ann</on><of>Ann Lee</of>"
                          "<ou>ann@example.org</ou><n>%4</n><fn>%5</fn><s>%6</s><desc>d%1</desc>"
                          "<date>2026-12-0%1 10:00:00</date><ms><mac>111</mac><mac>222</mac></ms></record>")
        .arg(id)
        .arg(handle.isEmpty() ? QStringLiteral("h%1").arg(id) : handle)
        .arg(guest)
        .arg(name, fileName)
        .arg(id * 100);
}

QString records(const QStringList &items)
{
    return QStringLiteral("<status>ok</status><records>") + items.join(QString()) + QStringLiteral("</records>");
}

// The bytes a download must bring, which have to equal what the simulator sends for
// "body_pattern". They start 3, 10, 17 and wrap at 251 (index 36 gives 255 % 251 = 4). As 251 is a
// prime, the cycle does not line up with blocks of 1024 or 4096 bytes, so a lost or doubled block
// shows.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) % 251);
    return bytes;
}

} // namespace

// The file manager against the web-service simulator: the search controls, list replies, in-place
// edits, downloads in turn with their automatic archive, upload and re-search, and local names made
// of the service's fields.
class TestFileManager : public QObject
{
    Q_OBJECT
    WidgetPeer m_peer;
    RecordingDialogs m_dialogs;
    FakeSessionsHost m_host;
    QTemporaryDir m_folder;
    QStringList m_saveAnswers; // "" cancels
    // One entry for each save dialog, so its size also tells how many were asked.
    QStringList m_proposals;
    QString m_openAnswer;
    // File 2 carries guest id 5, which makes its name and description read-only; editingInPlace
    // depends on that.
    const QString m_threeFiles =
        records({record(1, QStringLiteral("One"), QStringLiteral("one.pdf")),
                 record(2, QStringLiteral("Two"), QStringLiteral("two.pdf"), 5),
                 record(3, QStringLiteral("Three"), QStringLiteral("three.pdf"))});

    // Sets the replies for every command these tests cause. The archive reply is the three files
    // again and the delete reply an empty list, so a test can tell by the table which one arrived.
    // The upload command hands out /upload/file-9, which is also the path that then accepts the
    // POST; tests that expect the uploaded file in a list give its record that same handle.
    void setRules(const QString &listBody, const QJsonObject &fileReply = QJsonObject())
    {
        QJsonObject file = fileReply;
        // Without a reply of its own a test gets the full pattern; a given object replaces it
        // whole, content type included.
        if (file.isEmpty())
            file = QJsonObject{{"body_pattern", kFileBytes}, {"content_type", "application/octet-stream"}};
        m_peer.sim.setRules({
            WidgetPeer::commandRule(QStringLiteral("file.list"), listBody),
            WidgetPeer::commandRule(QStringLiteral("file.archive"), m_threeFiles),
            WidgetPeer::commandRule(QStringLiteral("file.delete"), records({})),
            WidgetPeer::commandRule(QStringLiteral("file.edit"), QStringLiteral("<status>ok</status>")),
            WidgetPeer::commandRule(QStringLiteral("file.getDownloadKey"),
                                    m_peer.fileServerXml() + QStringLiteral("<did>${query.did}</did><h>${query.h}</h>"
                                                                            "<key>k</key>")),
            WidgetPeer::rule(QJsonObject{{"path_prefix", "/file/"}}, file),
            WidgetPeer::commandRule(QStringLiteral("file.upload"),
                                    m_peer.fileServerXml() + QStringLiteral("<handle>/upload/file-9</handle>")),
            WidgetPeer::rule(QJsonObject{{"path", "/upload/file-9"}, {"method", "POST"}},
                             QJsonObject{{"body", "<corvaview><status>ok</status></corvaview>"}}),
            WidgetPeer::commandRule(QStringLiteral("file.uploadSuccess"), QStringLiteral("<status>ok</status>")),
        });
    }
    void search(DialogFiles &d)
    {
        d.btnFind->click();
        // A failed check returns from this helper alone, so the calling test runs on, though it is
        // already marked as failed. The same holds for selectRows.
        QTRY_VERIFY_WITH_TIMEOUT(!d.isBusy(), 10000);
    }
    static void selectRows(DialogFiles &d, const QList<int> &ids)
    {
        // Select adds to what is selected, so rows from an earlier call have to go first.
        d.tableHidden->clearSelection();
        for (int id : ids) {
            // Rows are looked up by id because the sort decides where a file stands: with the
            // newest first, file 1 of the three is in the last row.
            const QModelIndexList found = d.model()->match(d.model()->index(0, DialogFiles::ColumnId), Qt::DisplayRole,
                                                           QString::number(id), 1, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            d.tableHidden->selectionModel()->select(found.first(),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Where the file with id is shown, or -1.
    static int rowOf(DialogFiles &d, int id)
    {
        QAbstractItemModel *m = d.model();
        // With no match, value(0) gives an invalid index, whose row is -1.
        return m->match(m->index(0, DialogFiles::ColumnId), Qt::DisplayRole, QString::number(id), 1, Qt::MatchExactly)
            .value(0)
            .row();
    }
    QList<QJsonObject> commands(const char *name) const { return m_peer.commands(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_peer.start());
        Kr::setDialogSeam(&m_dialogs);
        m_host.xpsClient = m_peer.xps;
        // The choosers return at once. Opening gives m_openAnswer; saving notes the proposal and
        // takes the next queued answer, and when none are left it behaves as if the user
        // cancelled.
        DialogFiles::setFileChoosers(
            [this](QWidget *, const QString &, const QString &) { return m_openAnswer; },
            [this](QWidget *, const QString &, const QString &proposal, const QString &) {
                m_proposals << proposal;
                return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
            });
    }
    void cleanupTestCase()
    {
        // The choosers hold this object's address, so they are taken out before it goes away.
        DialogFiles::setFileChoosers(nullptr, nullptr);
        m_peer.stop();
    }
    void init()
    {
        // Runs before each test function and also before each data row, so no row sees the
        // requests or texts of the one before. m_openAnswer is not reset; the tests that upload
        // set it themselves.
        m_peer.clearRequests();
        m_dialogs.texts.clear();
        m_proposals.clear();
        m_saveAnswers.clear();
        m_dialogs.yesNoAnswer = QMessageBox::Yes;
        setRules(m_threeFiles);
        Kr::removeSetting(QStringLiteral("mem_dialogFilesShowArchived"));
    }

    void controlsFollowTheRecordedSearch()
    {
        DialogFiles d(nullptr, &m_host);
        QVERIFY(!d.grpResultList->isEnabled());
        QVERIFY(!d.btnRefresh->isEnabled());
        QVERIFY(!d.btnDelete->isEnabled()); // "Disable Delete" starts checked
        QVERIFY(d.lblOutOfSync->isHidden());
        // No end of the date range: today is a valid "To Date".
        QCOMPARE(d.editShowTo->date(), QDate::currentDate());
        d.editShowTo->setDate(QDate(2031, 6, 1));
        QCOMPARE(d.editShowTo->date(), QDate(2031, 6, 1));
        d.editShowTo->setDate(QDate::currentDate());

        search(d);
        QVERIFY(d.grpResultList->isEnabled());
        QVERIFY(d.btnRefresh->isEnabled());
        QCOMPARE(d.model()->rowCount(), 3);

        // The controls are compared with those of the last search. A difference greys out the list
        // and shows the out-of-sync label, and setting the control back brings the list to life
        // without a new search.
        d.cmbShowArchived->setCurrentIndex(DialogFiles::ArchivedFiles);
        QVERIFY(!d.grpResultList->isEnabled());
        QVERIFY(!d.btnRefresh->isEnabled());
        QVERIFY(!d.lblOutOfSync->isHidden());
        d.cmbShowArchived->setCurrentIndex(DialogFiles::CurrentFiles);
        QVERIFY(d.grpResultList->isEnabled());
        QVERIFY(d.lblOutOfSync->isHidden());
        d.chkUseDates->click();
        QVERIFY(!d.grpResultList->isEnabled());
        QVERIFY(!d.editShowFrom->isEnabled());
        d.chkDisableDelete->click();
        QVERIFY(d.btnDelete->isEnabled());

        // A language change sets the location back to "Current Files".
        d.chkUseDates->click();
        d.cmbShowArchived->setCurrentIndex(DialogFiles::AllFiles);
        search(d);
        // The list on show came from a search of all files, so the reset location no longer agrees
        // with it: the label appears, but the three rows stay.
        d.retranslate();
        QCOMPARE(d.cmbShowArchived->currentIndex(), int(DialogFiles::CurrentFiles));
        QVERIFY(!d.lblOutOfSync->isHidden());
        QCOMPARE(d.model()->rowCount(), 3);
    }

    // The date fields show a whole date (day, month and all four digits of the year).
    void dateFieldsShowWholeDates()
    {
        // The C locale writes "14 Dec 2026".
        const QLocale before;
        // A widget takes its locale from the default when it is made, so the C locale is needed
        // just for the constructor. It is put back at once, before any check can fail and leave it
        // set for later tests.
        QLocale::setDefault(QLocale::c());
        DialogFiles d(nullptr, &m_host);
        QLocale::setDefault(before);
        d.show();
        // The width is compared with the size hint further down, and it is settled only once the
        // window has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (QDateEdit *edit : {d.editShowFrom, d.editShowTo}) {
            edit->setDate(QDate(2026, 12, 14));
            const QString text = edit->text();
            QVERIFY2(text.contains(QLatin1String("2026")), qPrintable(text));
            QVERIFY2(edit->width() >= edit->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 wide for \"%2\"").arg(edit->width()).arg(text)));
        }
    }

    void searchRequests_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<bool>("useDates");
        QTest::addColumn<bool>("archiveEnabled");
        QTest::addColumn<QString>("archiveText");
        // The location is the index in the combo box: 0 current, 1 all, 2 archived. With all files
        // shown neither archiving nor restoring would fit each row, so the button is disabled;
        // with archived files it reads "Restore".
        QTest::newRow("current, dates") << 0 << true << true << "Archive";
        QTest::newRow("all, no dates") << 1 << false << false << "Archive";
        QTest::newRow("archived, dates") << 2 << true << true << "Restore";
    }
    void searchRequests()
    {
        QFETCH(int, location);
        QFETCH(bool, useDates);
        DialogFiles d(nullptr, &m_host);
        d.cmbShowArchived->setCurrentIndex(location);
        d.chkUseDates->setChecked(useDates);
        // The dates are set in every row, also where they are not used. An empty df and dt below
        // then show that the tick box decides, not the dates.
        d.editShowFrom->setDate(QDate(2026, 1, 2));
        d.editShowTo->setDate(QDate(2026, 3, 4));
        search(d);
        const QList<QJsonObject> sent = commands("file.list");
        QCOMPARE(sent.size(), 1);
        // The combo box index goes to the service unchanged as parameter a, so the order of its
        // entries must match the service's numbers.
        QCOMPARE(WidgetPeer::parameter(sent[0], "a"), QString::number(location));
        QCOMPARE(WidgetPeer::parameter(sent[0], "t"), QStringLiteral("0"));
        QCOMPARE(WidgetPeer::parameter(sent[0], "df"), useDates ? QStringLiteral("2026-01-02") : QString());
        QCOMPARE(WidgetPeer::parameter(sent[0], "dt"), useDates ? QStringLiteral("2026-03-04") : QString());
        QTEST(d.btnArchive->isEnabled(), "archiveEnabled");
        QTEST(d.btnArchive->text(), "archiveText");
    }

    void fromAfterToIsRefused()
    {
        DialogFiles d(nullptr, &m_host);
        d.editShowFrom->setDate(QDate(2026, 5, 2));
        d.editShowTo->setDate(QDate(2026, 5, 1));
        d.btnFind->click();
        QCOMPARE(m_dialogs.texts, QStringList{"E0010200: 'From Date' must be before or same as 'To Date'"});
        // A request that should not be sent needs time to show up; checked right after the click,
        // the log would be empty either way.
        QTest::qWait(200);
        QVERIFY(commands("file.list").isEmpty());
        QVERIFY(!d.isBusy());
    }

    void listRepliesReplaceTheTable_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("download");
        QTest::newRow("three files") << true << 3 << true;
        QTest::newRow("no files") << true << 0 << false;
        // A refused reply still puts its two files in the table, but they cannot be downloaded.
        QTest::newRow("refused with a list") << false << 2 << false;
    }
    void listRepliesReplaceTheTable()
    {
        QFETCH(bool, ok);
        QFETCH(int, files);
        DialogFiles d(nullptr, &m_host);
        // The table is filled first, so that the second reply has something to replace. If it were
        // added instead, the first row of data would end with six files and the empty list would
        // leave three.
        d.SlotXpsListMyFiles(true, Xps::readArchives(m_threeFiles));
        CArchiveList list = Xps::readArchives(m_threeFiles).mid(0, files);
        d.SlotXpsListMyFiles(ok, list);
        QCOMPARE(d.model()->rowCount(), files);
        QTEST(d.btnDownload->isEnabled(), "download");
    }

    void cellsSizesAndStaffTips()
    {
        DialogFiles d(nullptr, &m_host);
        CArchiveList list = Xps::readArchives(m_threeFiles);
        // The sizes tell a sort by number from one by text: as text the order would be 10000, 85,
        // 900.
        list[0].s = 900;
        list[1].s = 10000;
        list[2].s = 85;
        // The uploader cell falls back step by step. The untouched file shows "Ann Lee", the one
        // without of shows "ann", and the one without on as well shows "ID:77" from its oid. After
        // the sort by size they stand in the order 85, 900, 10000, that is list[2], list[0],
        // list[1].
        list[1].of.clear();
        list[2].of.clear();
        list[2].on.clear();
        d.SlotXpsListMyFiles(true, list);
        d.tableHidden->sortByColumn(DialogFiles::ColumnSize, Qt::AscendingOrder);
        QStringList sizes, uploaders;
        for (int r = 0; r < 3; ++r) {
            sizes << d.model()->index(r, DialogFiles::ColumnSize).data().toString();
            uploaders << d.model()->index(r, DialogFiles::ColumnUploadedBy).data().toString();
        }
        QCOMPARE(sizes, QStringList({"85", "900", "10000"}));
        QCOMPARE(uploaders, QStringList({"ID:77", "Ann Lee", "ann"}));
        // The name cell has no tip yet, as no account with ge set has arrived.
        QVERIFY(d.model()->index(0, DialogFiles::ColumnName).data(Qt::ToolTipRole).isNull());

        CAccountInfo staff;
        // After this account the same kind of cell gives the details of the file. The 900 bytes
        // come from the size set above, not from record(), which gives 100.
        staff.ge = true;
        d.SlotXpsAccountInfo(staff);
        d.SlotXpsListMyFiles(true, list.mid(0, 1));
        QCOMPARE(d.model()->index(0, DialogFiles::ColumnName).data(Qt::ToolTipRole).toString(),
                 QStringLiteral(" [Owner:77 'ann' FullName: 'Ann Lee' UserName: 'ann@example.org'] [Guest:0 Pins: "
                                "111, 222] [File:1 'One' 900 bytes  2026-12-01 10:00:00 Remote: 'h1' Local: 'one.pdf']"));
    }

    // A name, file name or uploader that another user chose cannot pose as another text: its
    // direction controls show as written, a right-to-left name is isolated; editing starts from
    // the name as it is.
    void namesReadAsWritten()
    {
        DialogFiles d(nullptr, &m_host);
        CArchiveList list = Xps::readArchives(m_threeFiles);
        // U+202E turns the direction of what follows, so shown raw this name would read
        // "Eveexe.png" and an executable would pass for a picture.
        const QString rlo = QString::fromUtf8("Eve\u202Egnp.exe");
        const QString hebrew = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD.pdf");
        list[0].n = rlo;
        list[0].fn = rlo;
        list[0].of = hebrew;
        d.SlotXpsListMyFiles(true, list.mid(0, 1));
        const QAbstractItemModel *m = d.model();
        QCOMPARE(m->index(0, DialogFiles::ColumnName).data().toString(), QStringLiteral("Eve\\u202Egnp.exe"));
        QCOMPARE(m->index(0, DialogFiles::ColumnFileName).data().toString(), QStringLiteral("Eve\\u202Egnp.exe"));
        // U+2068 and U+2069 enclose the name, so its direction cannot reorder the text around it.
        QCOMPARE(m->index(0, DialogFiles::ColumnUploadedBy).data().toString(), QChar(0x2068) + hebrew + QChar(0x2069));
        // The editor gets the raw name. Given the escaped form, an edit would save the six
        // characters of the escape into the name.
        QCOMPARE(m->index(0, DialogFiles::ColumnName).data(Qt::EditRole).toString(), rlo);
        QCOMPARE(m->index(0, DialogFiles::ColumnSize).data().toString(), QStringLiteral("100"));
    }

    // The table shows a list in the order the user sorted it by (newest first until then), through
    // a sort by the user, an empty list and the list again; in a new list, equal values keep the
    // list's order.
    void aListKeepsTheUsersSortThroughClears()
    {
        DialogFiles d(nullptr, &m_host);
        CArchiveList list = Xps::readArchives(m_threeFiles);
        // Two files share the size 900, so their order shows how ties are treated. By date, newest
        // first, the files stand b, c, a.
        list[0].s = 900;
        list[1].s = 85;
        list[2].s = 900;
        list[0].date = QStringLiteral("2026-12-01 10:00:00");
        list[1].date = QStringLiteral("2026-12-03 10:00:00");
        list[2].date = QStringLiteral("2026-12-02 10:00:00");
        const auto ids = [&d] {
            QStringList out;
            for (int r = 0; r < d.model()->rowCount(); ++r)
                out << d.model()->index(r, DialogFiles::ColumnId).data().toString();
            return out;
        };
        const QString a = QString::number(list[0].id), b = QString::number(list[1].id), c = QString::number(list[2].id);
        d.SlotXpsListMyFiles(true, list);
        QCOMPARE(ids(), (QStringList{b, c, a}));
        // Equal sizes keep the order they were shown in.
        d.tableHidden->sortByColumn(DialogFiles::ColumnSize, Qt::AscendingOrder);
        QCOMPARE(ids(), (QStringList{b, c, a}));
        // Lets anything the sort has queued run before the list is emptied.
        QCoreApplication::processEvents();
        d.SlotXpsListMyFiles(true, {});
        QCOMPARE(d.model()->rowCount(), 0);
        d.SlotXpsListMyFiles(true, list);
        // The sort by size has outlived the empty list. b with 85 comes first; a and c tie at 900
        // and now follow the list's order, where before they kept the order on show, c before a.
        QCOMPARE(ids(), (QStringList{b, a, c}));
        // Sorted again by the user, then replaced: the new list takes that order.
        d.tableHidden->sortByColumn(DialogFiles::ColumnSize, Qt::DescendingOrder);
        QCoreApplication::processEvents();
        d.SlotXpsListMyFiles(true, list);
        QCOMPARE(ids(), (QStringList{a, c, b}));
    }

    void editingInPlace()
    {
        DialogFiles d(nullptr, &m_host);
        search(d);
        QAbstractItemModel *m = d.model();
        const auto rowOf = [&d](int id) { return TestFileManager::rowOf(d, id); };
        // A guest's file keeps its name and description.
        QVERIFY(!(m->index(rowOf(2), DialogFiles::ColumnName).flags() & Qt::ItemIsEditable));
        QVERIFY(!(m->index(rowOf(2), DialogFiles::ColumnDescription).flags() & Qt::ItemIsEditable));
        QVERIFY(m->index(rowOf(1), DialogFiles::ColumnName).flags() & Qt::ItemIsEditable);

        // Setting the name it already has must not send an edit. The wait gives a wrong request
        // time to arrive.
        m->setData(m->index(rowOf(1), DialogFiles::ColumnName), QStringLiteral("One"));
        QTest::qWait(300);
        QVERIFY(commands("file.edit").isEmpty());

        // The spaces round the name are cut before it is sent, as the parameter below shows.
        m->setData(m->index(rowOf(1), DialogFiles::ColumnName), QStringLiteral("  New name  "));
        QTRY_COMPARE(commands("file.edit").size(), 1);
        const QJsonObject sent = commands("file.edit").first();
        QCOMPARE(WidgetPeer::parameter(sent, "n"), QStringLiteral("New name"));
        QTRY_VERIFY(!d.isBusy());
    }

    // A sort by the user moves the selection and an edit with their files; an edit made before a
    // sort reaches the service under its own file.
    void selectionAndEditsFollowTheirFiles()
    {
        DialogFiles d(nullptr, &m_host);
        search(d);
        QAbstractItemModel *m = d.model();
        const auto rowOf = [&d](int id) { return TestFileManager::rowOf(d, id); };
        selectRows(d, {1, 3});
        // The selection was made while file 3 stood first, by date. Sorting by name moves it to
        // row 1, so a selection kept by row number would now mean other files.
        d.tableHidden->sortByColumn(DialogFiles::ColumnName, Qt::AscendingOrder); // One, Three, Two
        QCOMPARE(rowOf(3), 1);
        QStringList selected;
        for (const QModelIndex &index : d.tableHidden->selectionModel()->selectedRows(DialogFiles::ColumnId))
            selected << index.data().toString();
        // The order in which selected rows are returned is not fixed, so the ids are sorted before
        // they are compared.
        selected.sort();
        QCOMPARE(selected, (QStringList{"1", "3"}));

        QVERIFY(m->setData(m->index(rowOf(3), DialogFiles::ColumnDescription), QStringLiteral("zebra")));
        // No events are handled between the edit and this sort, so a request made later from a row
        // number would name the wrong file. "zebra" comes after d1 and d2, so descending order
        // puts file 3 on top.
        d.tableHidden->sortByColumn(DialogFiles::ColumnDescription, Qt::DescendingOrder);
        QCOMPARE(rowOf(3), 0);
        QCOMPARE(m->index(0, DialogFiles::ColumnDescription).data().toString(), QStringLiteral("zebra"));
        QTRY_COMPARE(commands("file.edit").size(), 1);
        QCOMPARE(WidgetPeer::parameter(commands("file.edit").first(), "did"), QStringLiteral("3"));
        QCOMPARE(WidgetPeer::parameter(commands("file.edit").first(), "desc"), QStringLiteral("zebra"));
        QTRY_VERIFY(!d.isBusy());
        // Cells made from the list are not edited.
        QVERIFY(!m->setData(m->index(0, DialogFiles::ColumnSize), QStringLiteral("1")));
    }

    // Rows are as high as their contents, as QTableView measures them: texts on one line in the
    // table's font, others (in other scripts, pictures of characters, broken lines) measured row
    // by row, also after a sort.
    void rowsAreAsHighAsTheirContents()
    {
        CArchiveList list;
        for (int i = 0; i < 60; ++i) {
            CArchive f;
            f.id = quint64(i + 1);
            f.h = QStringLiteral("h%1").arg(i);
            f.of = QStringLiteral("Ann Lee");
            f.n = QStringLiteral("Report %1").arg(i);
            f.fn = QStringLiteral("report-%1.pdf").arg(i);
            f.desc = QStringLiteral("Numbers");
            // The day runs from 01 to 28 and starts again, so each date is valid: i = 27 gives 28,
            // and i = 28 gives 01.
            f.date = QStringLiteral("2026-12-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            list << f;
        }
        list[3].n = QString::fromUtf8("\xe5\xb9\xb4\xe5\xba\xa6\xe5\xa0\xb1\xe5\x91\x8a"); // in a script the font lacks
        list[7].desc = QStringLiteral("two\nlines");
        list[11].fn = QString::fromUtf8("\xf0\x9f\x98\x80.png"); // a picture of a character
        list[13].n = QString::fromUtf8("Cafe\xcc\x81"); // a combining mark
        list[17].n.clear();
        list[19].of = QString::fromUtf8("\xd0\x90\xd0\xbd\xd0\xbd\xd0\xb0"); // another script
        DialogFiles d(nullptr, &m_host);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const auto heights = [&d] {
            QVector<int> out;
            for (int r = 0; r < d.model()->rowCount(); ++r)
                out << d.tableHidden->rowHeight(r);
            return out;
        };
        // The reference heights: a second QTableView on the same model measures every row by Qt's
        // own means. Font, word wrap and hidden columns must be the same as in the dialog, since
        // each of them can change a height. The view does not own the model, so destroying it
        // leaves the dialog's table intact.
        const auto measured = [&d] {
            QTableView fresh;
            fresh.setFont(d.tableHidden->font());
            fresh.setWordWrap(false);
            fresh.setModel(d.model());
            for (int column = 0; column < DialogFiles::ColumnCount; ++column)
                fresh.setColumnHidden(column, d.tableHidden->isColumnHidden(column));
            fresh.resizeRowsToContents();
            QVector<int> out;
            for (int r = 0; r < d.model()->rowCount(); ++r)
                out << fresh.rowHeight(r);
            return out;
        };
        d.SlotXpsListMyFiles(true, list);
        QTRY_VERIFY(!d.isSizingRows());
        QCOMPARE(heights(), measured());
        const QVector<int> shown = heights();
        // Guards the test itself: if all rows were equally high, the comparisons here would pass
        // even with one fixed height for every row.
        QVERIFY(*std::max_element(shown.begin(), shown.end()) > *std::min_element(shown.begin(), shown.end()));
        d.tableHidden->sortByColumn(DialogFiles::ColumnName, Qt::AscendingOrder);
        QCOMPARE(heights(), measured());
        // A shorter list follows, so the first three rows take new files and must be measured
        // again.
        d.SlotXpsListMyFiles(true, list.mid(0, 3));
        QTRY_VERIFY(!d.isSizingRows());
        QCOMPARE(heights(), measured());

        // Sorted while the rows are still being sized (in parts), from a place down the table: the
        // rows of two lines, the last half by name, become the first half.
        CArchiveList many;
        // Odd rows are "Report" with one line and even rows "zz" with two, 1500 of each. Sorted by
        // name ascending, as it was left above, row 2000 lies among the tall ones; descending
        // brings those to the top.
        for (int i = 0; i < 3000; ++i) {
            CArchive f = list.at(0);
            f.id = quint64(i + 1);
            f.n = QStringLiteral("%1 %2").arg(i % 2 ? "Report" : "zz").arg(i);
            f.desc = i % 2 ? QStringLiteral("Numbers") : QStringLiteral("two\nlines");
            many << f;
        }
        d.SlotXpsListMyFiles(true, many);
        QTRY_VERIFY(!d.isSizingRows());
        d.tableHidden->scrollTo(d.model()->index(2000, DialogFiles::ColumnName));
        // The list is set and sorted with no event handled in between, so the sizing is still
        // under way when the rows change places. Heights already worked out must not stay behind
        // at their old row numbers.
        d.SlotXpsListMyFiles(true, many);
        d.tableHidden->sortByColumn(DialogFiles::ColumnName, Qt::DescendingOrder);
        QTRY_VERIFY_WITH_TIMEOUT(!d.isSizingRows(), 20000);
        QCOMPARE(heights(), measured());
        // As many rows, all of one line: none keeps the height of the row shown there before.
        for (CArchive &f : many)
            f.desc = QStringLiteral("Numbers");
        d.SlotXpsListMyFiles(true, many);
        QTRY_VERIFY_WITH_TIMEOUT(!d.isSizingRows(), 20000);
        QCOMPARE(heights(), measured());
    }

    void downloadsInTurn_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<bool>("autoArchive");
        QTest::addColumn<QStringList>("answers"); // save dialogs in turn, "" cancels
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QStringList>("archived"); // ids of the one archive request, empty: none
        QTest::newRow("three, archived after the last")
            << 0 << true << QStringList{"a.bin", "b.bin", "c.bin"} << 3 << QStringList{"1", "2", "3"};
        // The first file is saved here, yet nothing is archived: the automatic archive goes out
        // when the whole queue has been worked through, not after a part of it.
        QTest::newRow("second cancelled stops the third") << 0 << true << QStringList{"a.bin", ""} << 2 << QStringList{};
        // Files that are listed as archived already are not sent for archiving again, even with
        // the box ticked.
        QTest::newRow("archived files shown: no archive") << 2 << true << QStringList{"a.bin", "b.bin", "c.bin"} << 3
                                                          << QStringList{};
        QTest::newRow("auto archive off") << 0 << false << QStringList{"a.bin", "b.bin", "c.bin"} << 3
                                          << QStringList{};
    }
    void downloadsInTurn()
    {
        QFETCH(int, location);
        QFETCH(bool, autoArchive);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, archived);
        DialogFiles d(nullptr, &m_host);
        d.cmbShowArchived->setCurrentIndex(location);
        d.chkArchiveDownload->setChecked(autoArchive);
        search(d);
        // An empty answer has to stay empty to mean cancel; filePath("") would give the folder
        // itself.
        for (const QString &a : answers)
            m_saveAnswers << (a.isEmpty() ? a : m_folder.filePath(a));
        // The rows use the same file names, so a file left by an earlier row could make the
        // content check pass without a download.
        for (const QString &a : answers)
            QFile::remove(m_folder.filePath(a));
        selectRows(d, {1, 2, 3});
        d.btnDownload->click();
        // An empty queue alone is not the end, as the last file may still be on its way; the
        // dialog must also be idle and its button usable again.
        QTRY_VERIFY_WITH_TIMEOUT(d.downloadQueue().isEmpty() && !d.isBusy() && d.btnDownload->isEnabled(), 20000);
        // The archive request follows the last download, so it is waited for separately. Where
        // none is expected, the pause below gives a wrong one time to arrive.
        if (!archived.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!commands("file.archive").isEmpty() && !d.isBusy(), 10000);
        QTest::qWait(200);
        QTEST(int(m_proposals.size()), "dialogs");
        const QByteArray expected = pattern(kFileBytes);
        for (const QString &a : answers) {
            if (a.isEmpty())
                continue;
            QFile f(m_folder.filePath(a));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(a));
            QVERIFY(f.readAll() == expected);
        }
        const QList<QJsonObject> archives = commands("file.archive");
        QCOMPARE(archives.size(), archived.isEmpty() ? 0 : 1);
        if (!archived.isEmpty()) {
            const QString target = archives[0].value(QStringLiteral("target")).toString();
            // All the files go in one request that repeats the parameter, such as
            // &did=1&did=2&did=3. The count rules out extra ids and the loop rules out missing
            // ones.
            QCOMPARE(target.count(QStringLiteral("&did=")), archived.size());
            for (const QString &id : archived)
                QVERIFY(target.contains(QStringLiteral("&did=") + id));
            QCOMPARE(WidgetPeer::parameter(archives[0], "b"), QStringLiteral("1"));
        }
        // The next press starts a new queue.
        QVERIFY(d.autoArchiveList().size() <= 3);
    }

    void failedDownloadLeavesNoFileAndStops()
    {
        // The server announces a file of 300000 bytes but closes after 5000, so the transfer
        // breaks in the middle.
        setRules(m_threeFiles, QJsonObject{{"body_pattern", kFileBytes}, {"close_after_bytes", 5000}});
        DialogFiles d(nullptr, &m_host);
        search(d);
        const QString target = m_folder.filePath(QStringLiteral("cut.bin"));
        QFile::remove(target);
        // The second answer must stay unused: the failure of the first file ends the queue, so one
        // proposal is counted and not two.
        m_saveAnswers << target << m_folder.filePath(QStringLiteral("never.bin"));
        selectRows(d, {1, 3});
        d.btnDownload->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.downloadQueue().isEmpty() && !d.isBusy(), 20000);
        QTRY_VERIFY(d.btnDownload->isEnabled());
        QCOMPARE(m_proposals.size(), 1);
        QVERIFY(!QFile::exists(target));
        // The pattern and the hidden flag also catch a temporary file written beside the target
        // under a longer name.
        QVERIFY(QDir(m_folder.path()).entryList({QStringLiteral("cut.bin*")}, QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(commands("file.archive").isEmpty());
    }

    void nothingSelected()
    {
        DialogFiles d(nullptr, &m_host);
        search(d);
        // Delete is disabled while the box is ticked, and click() on a disabled button does
        // nothing. Without this line two messages would come instead of three.
        d.chkDisableDelete->click();
        for (QPushButton *b : {d.btnDownload, d.btnArchive, d.btnDelete})
            b->click();
        QCOMPARE(m_dialogs.texts, QStringList({"E0010011: No files currently selected.", "E0010011: No files currently selected.", "E0010011: No files currently selected."}));
        QTest::qWait(200);
        QVERIFY(commands("file.archive").isEmpty() && commands("file.delete").isEmpty());
    }

    void archiveRestoreAndDeleteAsk()
    {
        DialogFiles d(nullptr, &m_host);
        d.cmbShowArchived->setCurrentIndex(DialogFiles::ArchivedFiles);
        search(d);
        selectRows(d, {1, 3});
        d.btnArchive->click();
        // Restoring uses the same file.archive command as archiving; the question is what differs
        // with the archived files on show.
        QCOMPARE(m_dialogs.texts.value(0), QStringLiteral("Restore 2 selected files?"));
        QTRY_COMPARE(commands("file.archive").size(), 1);
        QCOMPARE(WidgetPeer::parameter(commands("file.archive")[0], "b"), QStringLiteral("1"));
        QTRY_VERIFY(!d.isBusy());

        // The archive reply was the list of three files, so file 2 is there to be selected
        // although the table has been replaced.
        selectRows(d, {2});
        d.chkDisableDelete->click();
        // Answering No must end the matter: of the two presses, the one answered with Yes is the
        // one that may send a delete. The question is the second box of this test, hence index 1.
        m_dialogs.yesNoAnswer = QMessageBox::No;
        d.btnDelete->click();
        QCOMPARE(m_dialogs.texts.value(1), QStringLiteral("DELETE 1 Selected File(s)?"));
        m_dialogs.yesNoAnswer = QMessageBox::Yes;
        d.btnDelete->click();
        QTRY_COMPARE(commands("file.delete").size(), 1);
        // The reply's (empty) list replaces the table.
        QTRY_COMPARE(d.model()->rowCount(), 0);
        QVERIFY(!d.btnDownload->isEnabled());
    }

    void uploadSearchesAgainAndSelectsTheNewFile()
    {
        // The list holds the new file from the start, as the simulator's replies are fixed. What
        // ties it to the upload is its handle, the one that the file.upload reply hands out.
        setRules(records({record(1, QStringLiteral("One"), QStringLiteral("one.pdf")),
                          record(4, QStringLiteral("New"), QStringLiteral("new.txt"), 0, QStringLiteral("/upload/file-9"))}));
        const QString local = m_folder.filePath(QStringLiteral("new.txt"));
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pattern(20000));
        }
        DialogFiles d(nullptr, &m_host);
        d.cmbShowArchived->setCurrentIndex(DialogFiles::AllFiles);
        search(d);
        // Drops the first search from the log, so the single file.list counted below is the one
        // the upload caused.
        m_peer.clearRequests();
        m_openAnswer = local;
        d.btnUpload->click();
        // The button is disabled before click() returns and comes back when the upload is over,
        // which is what the next line waits for.
        QVERIFY(!d.btnUpload->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(d.btnUpload->isEnabled(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(commands("file.list").size(), 1, 10000);
        QTRY_VERIFY(!d.isBusy());
        // The new file is found by its handle, so of the two rows the one with /upload/file-9 is
        // selected and file 1 is not.
        const QModelIndexList selected = d.tableHidden->selectionModel()->selectedRows(DialogFiles::ColumnHandle);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0].data().toString(), QStringLiteral("/upload/file-9"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_lastPathUpload")), QFileInfo(local).absolutePath());

        // An empty file is refused before anything is sent; the dialog does not stay busy.
        const QString empty = m_folder.filePath(QStringLiteral("empty.txt"));
        // Opening creates the file, and the temporary QFile closes it again at the end of the
        // statement, leaving zero bytes.
        QFile(empty).open(QIODevice::WriteOnly);
        m_openAnswer = empty;
        d.btnUpload->click();
        QVERIFY(d.btnUpload->isEnabled());
        QVERIFY(!d.isBusy());
    }

    // The transfer's progress is a part of the manager's window: it closes with it. Used to be: a
    // window of its own kept on top of every other, left open after the manager closed.
    void progressClosesWithTheManager()
    {
        setRules(records({record(4, QStringLiteral("New"), QStringLiteral("new.txt"), 0, QStringLiteral("/upload/file-9"))}));
        const QString local = m_folder.filePath(QStringLiteral("new.txt"));
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pattern(20000));
        }
        DialogFiles d(nullptr, &m_host);
        d.show();
        m_openAnswer = local;
        d.btnUpload->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.btnUpload->isEnabled(), 20000);
        // Found as a child of the dialog, the bar shares its lifetime. It is still on show after
        // the transfer has ended, so closing the dialog has something to take away.
        auto *bar = d.findChild<KrProgressBar *>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isWindow());
        QCOMPARE(bar->window(), &d);
        d.btnClose->click();
        QVERIFY(!d.isVisible());
        // A bar that had become a window of its own would be listed here and still be visible.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className() + QStringLiteral(" ") + w->windowTitle()));
    }

    // A file uploaded through the dialog comes back byte for byte: the file server keeps the part
    // the upload sent (bytes that look like the form's own line ends and dashes included) and
    // serves it to the download of the listed file.
    void uploadedFileDownloadsByteIdentical()
    {
        QByteArray original(70001, Qt::Uninitialized);
        // As 13 is odd, each run of 256 bytes holds every byte value once, starting 5, 18, 31.
        // Zero bytes, line ends and values above 127 are all covered.
        for (int i = 0; i < original.size(); ++i)
            original[i] = char((i * 13 + 5) % 256);
        // Eight bytes are replaced by eight, so the size stays 70001. They look like the start of
        // a form boundary and like the blank line after part headers, which would mislead a reader
        // that looks for less than the whole delimiter.
        original.replace(1000, 8, QByteArrayLiteral("\r\n--\r\n\r\n"));
        const QString local = m_folder.filePath(QStringLiteral("round trip.bin"));
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        setRules(records({record(4, QStringLiteral("New"), QStringLiteral("round trip.bin"), 0,
                                 QStringLiteral("/upload/file-9"))}));
        DialogFiles d(nullptr, &m_host);
        search(d);
        m_openAnswer = local;
        d.btnUpload->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.btnUpload->isEnabled() && !d.isBusy(), 20000);

        // What the file server received: the one file part of the multipart form.
        QByteArray body, contentType;
        for (const QJsonObject &r : m_peer.sim.requests()) {
            if (r.value(QStringLiteral("path")).toString() != QLatin1String("/upload/file-9"))
                continue;
            body = QByteArray::fromBase64(r.value(QStringLiteral("body_b64")).toString().toLatin1());
            // Each header is logged as a pair of name and value. The name is compared without
            // case, because HTTP header names have none.
            for (const QJsonValue &h : r.value(QStringLiteral("headers")).toArray())
                if (h.toArray().at(0).toString().compare(QLatin1String("content-type"), Qt::CaseInsensitive) == 0)
                    contentType = h.toArray().at(1).toString().toLatin1();
        }
        const int at = contentType.indexOf("boundary=");
        QVERIFY2(at > 0, contentType.constData());
        // Nine is the length of "boundary=". The value may be in quotes: from "abc" with its
        // quotes, the closing one is at 4, so three characters from position 1 are kept.
        QByteArray boundary = contentType.mid(at + 9);
        if (boundary.startsWith('"'))
            boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
        const QByteArray delimiter = "\r\n--" + boundary;
        const int part = body.indexOf("filename=");
        QVERIFY(part > 0);
        // The content starts after the blank line that ends the part's headers. If there is none,
        // indexOf gives -1 and start becomes 3, which the check start > 4 turns down.
        const int start = body.indexOf("\r\n\r\n", part) + 4;
        // The search is for the whole delimiter with its boundary text, so the "\r\n--" placed in
        // the file does not end it early.
        const int end = body.indexOf(delimiter, start);
        QVERIFY(start > 4 && end > start);
        const QByteArray stored = body.mid(start, end - start);
        QCOMPARE(stored.size(), original.size());

        // From here the file server answers with the bytes it received. The download then compares
        // the full way there and back with the original, not with a copy kept by the test.
        setRules(records({record(4, QStringLiteral("New"), QStringLiteral("round trip.bin"), 0,
                                 QStringLiteral("/upload/file-9"))}),
                 QJsonObject{{"body_b64", QString::fromLatin1(stored.toBase64())},
                             {"content_type", "application/octet-stream"}});
        search(d);
        const QString target = m_folder.filePath(QStringLiteral("downloaded.bin"));
        QFile::remove(target);
        m_saveAnswers << target;
        // Without this the finished download would send an archive request, whose reply puts
        // another list in the table.
        d.chkArchiveDownload->setChecked(false);
        selectRows(d, {4});
        d.btnDownload->click();
        QTRY_VERIFY_WITH_TIMEOUT(d.downloadQueue().isEmpty() && !d.isBusy() && d.btnDownload->isEnabled(), 20000);
        QFile downloaded(target);
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QVERIFY(downloaded.readAll() == original);
    }

    void localNames_data()
    {
        QTest::addColumn<bool>("staff");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("full");
        QTest::addColumn<quint64>("owner");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("local");
        // The usual form is uploader, date and file name, joined by " - ". The colons of the time
        // become dots, as 10:20:30 turns into 10.20.30.
        QTest::newRow("uploader and date") << false << "ann@x.org" << "Ann" << quint64(7) << "2026-12-01 10:20:30"
                                           << "a.pdf" << "ann@x.org - 2026-12-01 10.20.30 - a.pdf";
        // The user name comes first, then the full name, then "User" with the owner's id. A part
        // that is empty, or an owner of 0, is left out together with its dash.
        QTest::newRow("full name, no date") << false << "" << "Ann Lee" << quint64(7) << "" << "a.pdf"
                                            << "Ann Lee - a.pdf";
        QTest::newRow("owner id only") << false << "" << "" << quint64(7) << "" << "a.pdf" << "User7 - a.pdf";
        QTest::newRow("nothing but the name") << false << "" << "" << quint64(0) << "" << "a.pdf" << "a.pdf";
        // For staff a name starting with tq4- keeps its start: the uploader goes in before the
        // first dot, so tq4-log.tar.gz becomes tq4-log_bob.tar.gz, and the date is not used.
        QTest::newRow("staff, tq4- file") << true << "bob" << "" << quint64(7) << "2026" << "tq4-log.tar.gz"
                                          << "tq4-log_bob.tar.gz";
        QTest::newRow("staff, tq4- without uploader") << true << "" << "" << quint64(0) << "2026" << "tq4-log.txt"
                                                      << "tq4-log.txt";
        QTest::newRow("staff, other file") << true << "bob" << "" << quint64(7) << "" << "x.txt" << "bob - x.txt";
        // Without its slashes the name is ".....sshauthorized_keys", and the leading dots go too,
        // so it can neither climb out of the folder nor be hidden.
        QTest::newRow("separators in the name") << false << "" << "" << quint64(0) << "" << "../../.ssh/authorized_keys"
                                                << "sshauthorized_keys";
        QTest::newRow("separators in the uploader") << false << "../../etc" << "" << quint64(0) << "" << "x"
                                                    << "etc - x";
        QTest::newRow("backslashes and control characters") << false << "" << "" << quint64(0) << ""
                                                            << "a\\b\x01\nc.txt" << "abc.txt";
        QTest::newRow("leading dots") << false << "" << "" << quint64(0) << "" << "...bashrc" << "bashrc";
        // Once slash and dots are gone nothing remains, and a fixed name steps in.
        QTest::newRow("nothing left") << false << "" << "" << quint64(0) << "" << "/.." << "download";
        // Separators are removed from both parts, and two dots in a row end as one: "..b" and
        // "..x.y" appear as ".b" and ".x.y".
        QTest::newRow("staff name with separators") << true << "../b" << "" << quint64(7) << "" << "tq4-/../x.y"
                                                    << "tq4-_.b.x.y";
        // A name is cut to the file system's 255 bytes (less the 7 of the copy written beside it),
        // in whole characters, keeping its extension. Used to be: cut at 200 UTF-16 units, too long
        // to be created in a script of 3 bytes a character.
        const QString han(300, QChar(0x4E2D)); // 3 bytes each
        // The limit is 255 - 7 = 248 bytes. The extension takes 4, which leaves 244, enough for 81
        // characters of 3 bytes; the byte left over stays unused.
        QTest::newRow("long, 3 bytes a character") << false << "" << "" << quint64(0) << "" << han + ".pdf"
                                                   << han.left(81) + ".pdf";
        QString faces; // 4 bytes each, two UTF-16 units
        for (int i = 0; i < 150; ++i)
            faces += QString::fromUcs4(U"\U0001F600", 1);
        // Of the 244 bytes left beside ".txt", 61 characters of 4 bytes fill every one. Each is
        // two units in a QString, hence left(2 * 61).
        QTest::newRow("long, characters beyond 16 bits") << false << "" << "" << quint64(0) << "" << faces + ".txt"
                                                         << faces.left(2 * 61) + ".txt";
        // 243 letters and the extension make 247 bytes. One byte is free, but the next character
        // needs four, so it is dropped whole and its pair is not split.
        QTest::newRow("long, one byte then a pair at the cut")
            << false << "" << "" << quint64(0) << "" << QString(243, 'a') + faces + ".txt"
            << QString(243, 'a') + ".txt";
        QTest::newRow("long, in a single byte set") << false << "" << "" << quint64(0) << "" << QString(300, 'a') + ".gz"
                                                    << QString(245, 'a') + ".gz";
        // What follows this dot is far too long to be kept as an extension, so the name is cut at
        // its end: 2 bytes for "a." and 82 * 3 = 246 make 248.
        QTest::newRow("long, extension too long to be one") << false << "" << "" << quint64(0) << ""
                                                            << "a." + han << "a." + han.left(82);
        // The uploader and date with their dashes take 34 bytes and the extension 4. That leaves
        // 210 bytes, so 70 characters, and the cut falls on the file's name and not on what stands
        // before it.
        QTest::newRow("uploader and date before a long name")
            << false << "ann@x.org" << "Ann" << quint64(7) << "2026-12-01 10:20:30" << han + ".pdf"
            << "ann@x.org - 2026-12-01 10.20.30 - " + han.left(70) + ".pdf";
    }
    void localNames()
    {
        QFETCH(bool, staff);
        CArchive f;
        QFETCH(QString, user);
        QFETCH(QString, full);
        QFETCH(quint64, owner);
        QFETCH(QString, date);
        QFETCH(QString, fileName);
        f.ou = user;
        f.of = full;
        f.oid = owner;
        f.date = date;
        f.fn = fileName;
        const QString local = DialogFiles::localFileName(f, staff);
        QTEST(local, "local");
        // These rules hold for every row, whatever the expected text: no separator, no step up a
        // folder and no hidden file.
        QVERIFY(!local.contains(QLatin1Char('/')) && !local.contains(QLatin1String("..")) && !local.startsWith('.'));
        // The file can be made, and so can the copy that replaces an earlier one beside it.
        QFile made(m_folder.filePath(local));
        // Creating the file puts the length rule to the test on a real file system, which would
        // refuse a name that is too long.
        QVERIFY2(made.open(QIODevice::WriteOnly), qPrintable(made.errorString()));
        made.close();
        QSaveFile again(made.fileName());
        QVERIFY2(again.open(QIODevice::WriteOnly) && again.write("x") == 1 && again.commit(),
                 qPrintable(again.errorString()));
        // Removed so that the next row creates its own file, even where two rows give the same
        // name.
        QVERIFY(made.remove());
    }

    void proposalStaysInTheDownloadFolder()
    {
        setRules(records({record(1, QStringLiteral("Evil"), QStringLiteral("../../../tmp/evil"))}));
        // The proposal is built on this remembered folder, so it has to be set before the button
        // is pressed.
        Kr::setSettingString(QStringLiteral("pref_lastPathDownload"), m_folder.path());
        DialogFiles d(nullptr, &m_host);
        search(d);
        selectRows(d, {1});
        // No save answer is queued, so the chooser notes the proposal and cancels, and nothing is
        // written. The proposal is checked right after the click, because the question comes
        // before click() returns.
        d.btnDownload->click();
        QCOMPARE(m_proposals.size(), 1);
        QCOMPARE(QFileInfo(m_proposals[0]).absolutePath(), m_folder.path());
        QVERIFY(!QFileInfo(m_proposals[0]).fileName().startsWith('.'));
    }
};

// Creates the application object and runs the private slots as tests. The class with Q_OBJECT is
// declared in a .cpp, so its moc file has to be included after it.
QTEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
