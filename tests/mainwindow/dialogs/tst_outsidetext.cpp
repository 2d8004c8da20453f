// Names from outside (the service's lists and account, other programs' window titles) given a
// picture tag: every place that shows one shows it as written, asks for no picture and costs no
// time or memory to show.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/titlebar.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/dialogs/isupportservice.h"
#include "sessions/dialogfiles.h"
#include "sessions/filestablemodel.h"
#include "sessions/recordedtableview.h"
#include "sessions/recorderform.h"
#include "sessions/sessiontableview.h"
#include "tests/support/plaintextshown.h"
#include "quietsupportservice.h"
#include "../../sessions/fakesessionshost.h"

#include <QtGui/QStandardItemModel>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

#include <functional>
#include <memory>

using namespace PlainTextShown;

namespace {

// One place: what it was given to show, how it shows it and the widget under it.
struct Place
{
    // The text as the place ends up holding it, read back after the name went in, so any escaping
    // has already been done to it.
    QString placed;
    // Tool tips have no format of their own: Qt guesses between plain and rich text. AutoText
    // makes the check guess the same way; a label passes its own format instead.
    Qt::TextFormat format = Qt::AutoText;
    // Stays null where the code under test only returns a string; the pointer is then handed to
    // showLive as it is.
    QWidget *widget = nullptr;
    // False for a label, which paints its text itself, so no tip is asked for when it is shown.
    bool toolTip = true;
};

// Builds a place holding the name; what it builds stays alive in keep until the row ends.
using PlaceMaker = std::function<Place(const QString &name, std::vector<std::shared_ptr<QObject>> &keep)>;

// The shared pointer is the owner, and converting it to QObject keeps the deleter of T. The raw
// pointer returned is valid only while keep holds the object, and nothing else may delete that
// object, a parent included.
template <typename T, typename... Args>
T *kept(std::vector<std::shared_ptr<QObject>> &keep, Args &&...args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    keep.push_back(object);
    return object.get();
}

// Reads the text and format back from the label after they were set, so the check sees what the
// label will really paint.
Place labelOf(QLabel *label) { return {label->text(), label->textFormat(), label, false}; }

// Puts the outside text into skinName, the brand that the about and support dialogs show. The
// files row passes a harmless brand, because its name under test is the file's.
CAccountInfo accountNamed(const QString &name)
{
    CAccountInfo account;
    account.validated = true;
    account.isHost = true;
    account.ge = true; // staff: the files dialog adds its details tip
    account.skinName = name;
    return account;
}

} // namespace

// Needed for a std::function to travel through a QTest data column and QFETCH. It has to stand at
// global scope, after the alias.
Q_DECLARE_METATYPE(PlaceMaker)

class TestOutsideText : public QObject
{
    Q_OBJECT

    FakeSessionsHost m_host;
    // The rows' lambdas run after the data function has returned, so they capture this and use
    // members, not locals. The members also outlive the dialogs, which end with each row.
    QuietService m_service;

private slots:
    void initTestCase()
    {
        QVERIFY(Kr::initSettings() >= 0);
        // Fonts and the tip's window are made once, before anything is measured.
        QLabel warm(QStringLiteral("<b>warm</b>"));
        // Once without a tip and once with a rich one, so that both ways of showing are warmed up.
        // Otherwise the first row would be charged for that set-up in time and memory.
        showLive(&warm, QString());
        showLive(&warm, QStringLiteral("<b>warm</b>"));
    }

    // Each row sends the name in by the route its place uses and reads back what is to be shown. A
    // new place that shows outside names needs a row here.
    void namesShowAsWritten_data()
    {
        QTest::addColumn<PlaceMaker>("make");
        QTest::newRow("files: a guest's file name, staff tool tip") << PlaceMaker([this](const QString &name, auto &keep) {
            auto *d = kept<DialogFiles>(keep, nullptr, &m_host);
            d->SlotXpsAccountInfo(accountNamed(QStringLiteral("Skin")));
            CArchive file;
            file.id = 1;
            file.n = name;
            file.fn = QStringLiteral("budget.xlsx");
            d->SlotXpsListMyFiles(true, {file});
            // The model's tool tip role supplies the text a view shows as its tip, so no mouse
            // hover has to be simulated.
            return Place{d->model()->index(0, DialogFiles::ColumnName).data(Qt::ToolTipRole).toString(), Qt::AutoText,
                         d->tableHidden};
        });
        QTest::newRow("session list: a meeting's name") << PlaceMaker([](const QString &name, auto &keep) {
            auto *table = kept<SessionTableView>(keep);
            table->setUp(kept<QStandardItemModel>(keep, 0, 3), true);
            CPlannedSession s;
            s.n = name;
            s.p = QStringLiteral("1234567");
            table->addSession(s);
            return Place{table->model()->index(0, 1).data(Qt::ToolTipRole).toString(), Qt::AutoText, table};
        });
        QTest::newRow("recordings: a recording's name") << PlaceMaker([](const QString &name, auto &keep) {
            auto *table = kept<RecordedTableView>(keep);
            table->setupColumns(kept<QStandardItemModel>(keep, 0, int(RecordedTableView::ColumnCount)), true);
            CRecordedSession r;
            r.n = name;
            r.h = QStringLiteral("key1");
            table->addRecording(r);
            return Place{table->model()->index(0, RecordedTableView::ColumnName).data(Qt::ToolTipRole).toString(),
                         Qt::AutoText, table};
        });
        QTest::newRow("recorder: the state naming a recording") << PlaceMaker([](const QString &name, auto &keep) {
            auto *form = kept<RecorderForm>(keep);
            // The sentence is put together here, not by the recorder, so this row tests how the
            // label reads its text: the tag must stay text under the label's own format.
            form->lblRecord->setText(QStringLiteral("Recording '%1': 1 min").arg(name));
            return labelOf(form->lblRecord);
        });
        QTest::newRow("recorder: the state naming a playback") << PlaceMaker([](const QString &name, auto &keep) {
            auto *form = kept<RecorderForm>(keep);
            form->lblPlay->setText(QStringLiteral("Playback of %1 starting...").arg(name));
            return labelOf(form->lblPlay);
        });
        QTest::newRow("about: the account's brand, label") << PlaceMaker([this](const QString &name, auto &keep) {
            auto *about = kept<DialogAbout>(keep, m_service);
            about->SlotXpsAccountInfo(accountNamed(name));
            return labelOf(about->lblAccountType);
        });
        // The same brand gets a second row because the label's format does not reach its tool tip,
        // which Qt judges by itself.
        QTest::newRow("about: the account's brand, tool tip") << PlaceMaker([this](const QString &name, auto &keep) {
            auto *about = kept<DialogAbout>(keep, m_service);
            about->SlotXpsAccountInfo(accountNamed(name));
            return Place{about->lblAccountType->toolTip(), Qt::AutoText, about->lblAccountType};
        });
        QTest::newRow("support: the account's brand, label") << PlaceMaker([this](const QString &name, auto &keep) {
            auto *support = kept<DialogSupport>(keep, m_service);
            support->SlotXpsAccountInfo(accountNamed(name));
            return labelOf(support->lblAccountType);
        });
        QTest::newRow("support: the account's brand, tool tip") << PlaceMaker([this](const QString &name, auto &keep) {
            auto *support = kept<DialogSupport>(keep, m_service);
            support->SlotXpsAccountInfo(accountNamed(name));
            return Place{support->lblAccountType->toolTip(), Qt::AutoText, support->lblAccountType};
        });
        QTest::newRow("share chooser: another program's window title") << PlaceMaker([](const QString &name, auto &) {
            return Place{KR::CAppChooser::windowToolTip(true, name)};
        });
        QTest::newRow("viewer: the title bar's tool tip") << PlaceMaker([](const QString &name, auto &keep) {
            auto *frame = kept<KR::customframe>(keep, 20, 20);
            frame->setTitleToolTip(name);
            return Place{frame->titleBar()->toolTip(), Qt::AutoText, frame->titleBar()};
        });
        // Tests the escaping helper alone, with no widget in between.
        QTest::newRow("scene: a tool tip the window manager shows") << PlaceMaker([](const QString &name, auto &) {
            return Place{Kr::plainText(name)};
        });
    }
    void namesShowAsWritten()
    {
        QFETCH(PlaceMaker, make);
        // Must outlive the place, whose widget points at an object held here; showLive still uses
        // that widget near the end.
        std::vector<std::shared_ptr<QObject>> keep;
        const QString name = hostileName();
        const Place place = make(name, keep);
        // An escaped name differs from the name as written, so only this part, which has no
        // character to escape, is looked for in the raw text. The whole name is compared once the
        // text has been read as shown.
        QVERIFY2(place.placed.contains(QLatin1String("budget.xlsx")), qPrintable(place.placed));
        // Read as the place reads it: the tag is text and no picture is asked for.
        const Shown shown = shownText(place.placed, place.format);
        QVERIFY2(shown.text.contains(name), qPrintable(shown.text));
        QVERIFY2(shown.resources.isEmpty(), qPrintable(shown.resources.join(QLatin1Char(' '))));
        // Shown for real: no file read, no time lost (reading the file takes seconds and gigabytes;
        // the time allows for a loaded machine).
        const Cost cost = showLive(place.widget, place.toolTip ? place.placed : QString());
        QVERIFY2(cost.ms < 3000, qPrintable(QString::number(cost.ms)));
        // 64 * 1024 KiB is 64 MiB, far below the gigabytes that reading the picture would take.
        QVERIFY2(cost.grownKiB < 64 * 1024, qPrintable(QString::number(cost.grownKiB)));
    }

    // Texts that Qt takes for plain stay as they were; the others show their characters as typed.
    void plainTextKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("plain") << "Ann Lee" << true;
        // Stays as it is because Qt's guess looks for a tag or for "&lt;"; "&amp;" alone does not
        // make a text rich, so it shows letter by letter.
        QTest::newRow("ampersand") << "Tom & Jerry &amp;" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("bold tag") << "<b>x</b>" << false;
        // Has no tag, yet "&lt;" is enough for Qt to take it as rich and show "a <b". It must be
        // escaped to show as typed.
        QTest::newRow("entity") << "a &lt;b" << false;
        QTest::newRow("lines and spaces") << "<i>a</i>\n  b\tc" << false;
    }
    void plainTextKeepsEveryCharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        const QString placed = Kr::plainText(text);
        // Checked in both directions: escaping a text that Qt takes for plain would put the
        // entities themselves on the screen.
        QCOMPARE(placed == text, unchanged);
        const Shown shown = shownText(placed);
        // Runs of white space are folded on both sides, so the last row compares as "<i>a</i> b
        // c". Characters and their order count, the exact spacing does not.
        QCOMPARE(shown.text.simplified(), text.simplified());
        QVERIFY(shown.resources.isEmpty());
    }
};

QTEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
