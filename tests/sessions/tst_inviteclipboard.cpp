/*
 * Checks the invite text as a separate process sees it, by opening the wizard and then running
 * xclip to read the clipboard. The test process owns the text, so it has to keep handling events
 * while xclip waits for its answer.
 */
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtTest/QtTest>

#include "fakesessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sessions/wizardinvite.h"
#include "../support/x11testmain.h"

namespace {
// What another program pastes: on X11 the text lives with its owner, which must answer meanwhile.
QString pasted()
{
    QProcess process;
    process.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QElapsedTimer clock;
    clock.start();
    // qWait() runs the event loop between checks; a blocking wait would leave xclip's request
    // unanswered. After five seconds the loop gives up and whatever was printed is returned.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 5000)
        QTest::qWait(10);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// The invite message reaches other programs through the X clipboard, without its markup.
class TestInviteClipboard : public QObject
{
    Q_OBJECT
private slots:
    void otherProgramsPasteTheInviteMessage()
    {
        FakeSessionsHost host;
        host.account.voipToll = true;
        host.account.toll = QStringLiteral("555-0104");
        SessionListDockWidget dock(nullptr, &host);
        dock.setTableView(new SessionTableView(&dock));
        host.dock = &dock;
        dock.SlotXpsGetSessions(true, {meeting(QStringLiteral("Board"), QStringLiteral("42"), 0x04)});
        // Constructing the wizard is enough to fill the clipboard; it is never shown.
        WizardInvite wizard(&host, nullptr, QStringLiteral("42"), QString());
        QCOMPARE(pasted(), QStringLiteral("Please join me at https://web.example/join?p=42\n"
                                          "For voice teleconferencing, please dial 555-0104 and enter PIN: 42"));
    }
};

KR_X11_TEST_MAIN(TestInviteClipboard)
#include "tst_inviteclipboard.moc"
