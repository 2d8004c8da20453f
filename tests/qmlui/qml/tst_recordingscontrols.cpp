// The recordings tool bar and control panel: which buttons each state enables, the limited
// controls, play versus resume, the short-recording time text and the handle strip.

#include "qmltesthelpers.h"

namespace {

// A recording facade and a page command sink, recorded in the document's calls list.
QByteArray toolBarDocument()
{
    // The facade and the command function write into one list on the root, so the order between
    // them is kept. A command is an object and is stored as JSON text, which lets a test compare
    // it as a plain string.
    return "import QtQuick 2.15\nimport Kr.Main 1.0\n"
           "Item { id: root; width: 400; height: 100\n"
           "property var calls: []\n"
           "QtObject { id: facade; objectName: \"facade\"\n"
           "  property bool isPlaybackPaused: false\n"
           "  signal isPlayingRecordingChanged()\n"
           "  function resumePlayback() { root.calls.push(\"resume\") }\n"
           "  function pausePlayback() { root.calls.push(\"pause\") }\n"
           "  function gotoBeginning() { root.calls.push(\"begin\") }\n"
           "  function lastSection() { root.calls.push(\"back\") }\n"
           "  function nextSection() { root.calls.push(\"next\") }\n"
           "  function stopRecording() { root.calls.push(\"stop\") }\n"
           "}\n"
           "QtObject { id: config; objectName: \"config\"; property bool isCustomNumberSelected: false;"
           " property color outerColor: \"#999999\" }\n"
           "RecordingsToolBar { id: bar; objectName: \"bar\"; recordingOptions: facade; config: config\n"
           "  sendCmd: function(cmd) { root.calls.push(JSON.stringify(cmd)) } }\n"
           "}\n";
}

// Returns everything recorded since the document was loaded. Nothing empties the list, so tests
// look at the last entry or at the total.
QStringList calls(QmlTestView &view)
{
    return view.rootObject()->property("calls").toStringList();
}

// A button that cannot be found counts as disabled, so a renamed one shows up only where a test
// expects it to be enabled, as in the playing row.
bool enabled(QmlTestView &view, const char *name)
{
    QQuickItem *b = view.item(name);
    return b && b->property("isEnabled").toBool();
}

} // namespace

class TestRecordingsControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTest::installWarningCollector(); }
    void init() { QmlTest::takeWarnings(); }
    void cleanup() { QVERIFY2(QmlTest::warnings().isEmpty(), qPrintable(QmlTest::takeWarnings().join('\n'))); }

    void statesEnableButtons_data()
    {
        // The expected buttons are written as one string of digits, so a failure shows the whole
        // pattern at once. For "default" it is 00100 0: only play can be pressed, and it is not
        // toggled.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabledButtons"); // begin, back, play, stop, next; then toggled
        QTest::newRow("default") << "default" << "00100 0";
        QTest::newRow("playing") << "playing" << "11111 1";
        QTest::newRow("stopped") << "stopped" << "00000 0";
        QTest::newRow("recording") << "recording" << "00000 0";
        QTest::newRow("disabled") << "disabled" << "00000 0";
    }
    void statesEnableButtons()
    {
        QFETCH(QString, state);
        QFETCH(QString, enabledButtons);
        QmlTestView view;
        QVERIFY(view.load(toolBarDocument()));
        QQuickItem *bar = view.item("bar");
        // The bar starts out disabled; this check pins the starting state that the other tests
        // have to leave first.
        QCOMPARE(bar->state(), QStringLiteral("disabled"));
        // Every row passes through playing, where all five buttons are enabled and play is
        // toggled. A state that forgets to reset one of them is found out this way, which going
        // there straight from disabled would not show.
        bar->setState(QStringLiteral("playing"));
        bar->setState(state);
        QString seen;
        for (const char *name : {"btnGotoBeginning", "btnLastSection", "btnPlay", "btnStop", "btnNextSection"})
            seen += enabled(view, name) ? QLatin1Char('1') : QLatin1Char('0');
        // Adds the sixth digit after a space, so playing ends up as "11111 1".
        seen += view.item("btnPlay")->property("isToggled").toBool() ? QStringLiteral(" 1") : QStringLiteral(" 0");
        QCOMPARE(seen, enabledButtons);
    }

    void limitedControlsKeepPlayStopAndTime()
    {
        QmlTestView view;
        QVERIFY(view.load(toolBarDocument()));
        // The argument false is the one that hides the buttons. It is passed as a QVariant because
        // an untyped parameter of a QML function has that type.
        QMetaObject::invokeMethod(view.item("bar"), "setLimitedControls", Q_ARG(QVariant, false));
        for (const char *name : {"btnGotoBeginning", "btnLastSection", "btnNextSection"})
            QVERIFY2(!view.item(name)->isVisible(), name);
        for (const char *name : {"btnPlay", "btnStop", "timeDisplay"})
            QVERIFY2(view.item(name)->isVisible(), name);
    }

    // Play with nothing paused asks the page for its selection and marks a custom choice; play
    // while paused resumes; a second click pauses.
    void playVersusResume()
    {
        QmlTestView view;
        QVERIFY(view.load(toolBarDocument()));
        QQuickItem *bar = view.item("bar");
        // Play is disabled in the starting state, so without this the clicks would do nothing.
        bar->setState(QStringLiteral("default"));
        QQuickItem *play = view.item("btnPlay");
        // A point inside the play button, in window coordinates as the mouse functions expect
        // them.
        const QPoint at = play->mapToScene(QPointF(14, 14)).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        QCOMPARE(calls(view), QStringList{QStringLiteral("{\"action\":\"playSelected\"}")});
        // The document sets this to false, so true can only come from the click.
        QVERIFY(view.item<QObject>("config")->property("isCustomNumberSelected").toBool());
        // The first click left the button toggled, so this one switches it off and asks for a
        // pause.
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        QCOMPARE(calls(view).last(), QStringLiteral("pause"));
        // The document's pause function only records the call, so the test sets the paused flag
        // itself before the next click.
        view.item<QObject>("facade")->setProperty("isPlaybackPaused", true);
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        QCOMPARE(calls(view).last(), QStringLiteral("resume"));
        // Exactly one entry per click: the resume did not also send the page command again.
        QCOMPARE(calls(view).size(), 3);
    }

    void shortRecordingShowsUnderAMinute()
    {
        QmlTestView view;
        // The panel is loaded without a facade or a command function, so it also has to come up
        // without warnings when nothing is connected to it.
        QVERIFY(view.load("import QtQuick 2.15\nimport Kr.Main 1.0\nItem { width: 400; height: 100\n"
                          "RecordingsControlPanel { objectName: \"panel\"; width: 400 } }\n"));
        QObject *panel = view.item<QObject>("panel");
        QVariant text;
        // Argument and result are both passed as QVariant, as the function is written in QML
        // without types; with other types the call would not find it.
        QMetaObject::invokeMethod(panel, "durationText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, "00:00"));
        QCOMPARE(text.toString(), QStringLiteral("<1min"));
        QMetaObject::invokeMethod(panel, "durationText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, "12:30"));
        QCOMPARE(text.toString(), QStringLiteral("12:30"));

        // The panel starts closed, which the clicks below build on: the first opens it and the
        // second closes it.
        QCOMPARE(panel->property("state").toString(), QStringLiteral("hidden"));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 3)); // the handle strip
        QCOMPARE(panel->property("state").toString(), QStringLiteral("opened"));
        // The state has changed already, while the height gets to 70 only over time, so this check
        // is repeated until it does.
        QTRY_COMPARE(panel->property("height").toInt(), 70);
        // Done while the panel is open, so that the slider row is hidden by this call and not by
        // the closed panel.
        QMetaObject::invokeMethod(panel, "setLimitedControls", Q_ARG(QVariant, false));
        QVERIFY(!view.item("sliderRow")->isVisible());
        // The handle strip is still found at the same place in the opened panel, so the same click
        // closes it again.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 3));
        QCOMPARE(panel->property("state").toString(), QStringLiteral("hidden"));
    }
};

QTEST_MAIN(TestRecordingsControls)
#include "tst_recordingscontrols.moc"
