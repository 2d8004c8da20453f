// The support dialog end to end on a display: the real web-service client and log window against
// the web-service simulator. With both uploads ticked, the log and a screenshot of the screen go
// up and exactly one support request follows, naming both stored files.

#include <QtTest/QtTest>

#include "../../widgets/widgetpeer.h"
#include "app/core/logwindow.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/dialogs/xpssupportservice.h"
#include "tests/support/x11testmain.h"
#include "widgets/krprogressbar.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include "tests/support/loadstretch.h"

// Drives one support request from the filled-in dialog through the real client to a simulated
// server, then checks what the server received. The rules set at the start chain the steps: the
// upload command for logs.txt answers with the handle /upload/log, the POST there answers with
// log-77.txt, and that name should come back as logname in the request. The screenshot takes the
// same path by its own handle. The simulator must be running, with its rules set, before the
// dialog submits.
class TestSupportEndToEnd : public QObject
{
    Q_OBJECT

    WidgetPeer m_peer;

private slots:
    void initTestCase()
    {
        // Otherwise closing the last window would ask the application to quit while replies are
        // still awaited.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_peer.start());
        // Each upload gets its own stored name from the file server's reply.
        m_peer.sim.setRules({
            WidgetPeer::rule(QJsonObject{{"query", QJsonObject{{"command", "file.uploadForSupport"}, {"fn", "logs.txt"}}}},
                             QJsonObject{{"body", QStringLiteral("<corvaview>%1<handle>/upload/log</handle></corvaview>")
                                                      .arg(m_peer.fileServerXml())}}),
            WidgetPeer::rule(
                QJsonObject{{"query", QJsonObject{{"command", "file.uploadForSupport"}, {"fn", "screenshot.png"}}}},
                QJsonObject{{"body", QStringLiteral("<corvaview>%1<handle>/upload/shot</handle></corvaview>")
                                         .arg(m_peer.fileServerXml())}}),
            WidgetPeer::rule(QJsonObject{{"path", "/upload/log"}, {"method", "POST"}},
                             QJsonObject{{"body", "<corvaview><status>ok</status><name>log-77.txt</name></corvaview>"}}),
            WidgetPeer::rule(QJsonObject{{"path", "/upload/shot"}, {"method", "POST"}},
                             QJsonObject{{"body", "<corvaview><status>ok</status><name>shot-78.png</name></corvaview>"}}),
            WidgetPeer::commandRule(QStringLiteral("file.uploadSuccess"), QStringLiteral("<status>ok</status>")),
            WidgetPeer::commandRule(QStringLiteral("supportRequest"), QStringLiteral("<status>ok</status>")),
        });
    }
    void cleanupTestCase() { m_peer.stop(); }

    void oneRequestWithLogAndScreenshot()
    {
        LogWindow *log = LogWindow::instance();
        // Gives the log at least one line to upload.
        log->addMessage(QStringLiteral("a line for support"), 0);
        // Declared before the dialog, which is built on it, so that it is destroyed after the
        // dialog.
        XpsSupportService service;
        DialogSupport support(service);
        support.showDialog();
        // The picture has to exist by now, before the upload is ticked and submitted.
        QVERIFY(!support.screenShot().isNull());
        support.actionType->setCurrentIndex(0);
        support.textEmail->setText(QStringLiteral("ann@example.com"));
        support.textSubject->setText(QStringLiteral("No sound"));
        support.chkUploadLogs->setChecked(true);
        support.chkUploadScreenShot->setChecked(true);
        QTest::mouseClick(support.buttonSubmit, Qt::LeftButton);
        // Returns as soon as one request has arrived, or fails after 20 s. Both uploads come
        // first, hence the long limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.commands(QStringLiteral("supportRequest")).size(), 1, 20000);
        // The wait above ends at the first request, so a second one sent just after it would go
        // unseen. This pause gives it time to arrive before the count is taken again.
        QTest::qWait(500);
        const QList<QJsonObject> requests = m_peer.commands(QStringLiteral("supportRequest"));
        QCOMPARE(requests.size(), 1);
        const QJsonObject request = requests.first();
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("logs")), QStringLiteral("1"));
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("screenshot")), QStringLiteral("1"));
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("s")), QStringLiteral("No sound"));
        const QString logName = WidgetPeer::parameter(request, QStringLiteral("logname"));
        const QString shotName = WidgetPeer::parameter(request, QStringLiteral("screenname"));
        // Different names show that each upload kept its own reply; one name used for both files
        // would fail here.
        QVERIFY2(!logName.isEmpty() && !shotName.isEmpty() && logName != shotName,
                 qPrintable(logName + QLatin1Char('|') + shotName));
        QCOMPARE(support.logName(), logName);
        QCOMPARE(support.screenShotName(), shotName);
        // One upload command for each file, so neither was started twice.
        QCOMPARE(m_peer.commands(QStringLiteral("file.uploadForSupport")).size(), 2);
        // The test deletes the instance itself, while the application object still exists.
        delete log;
    }
};

KR_X11_TEST_MAIN(TestSupportEndToEnd)
#include "tst_supportendtoend.moc"
