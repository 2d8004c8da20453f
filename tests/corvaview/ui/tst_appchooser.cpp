/*
 * Runs the share dialog on a CaptureConfig and a region editor of its own, with the capture source
 * faked. make() builds config, source, editor and dialog in that order, as each is handed to a
 * later one. The tests then act by clicks, emitted signals or direct slot calls. They compare two
 * configurations: the dialog's working one, which follows each choice, and m_live, which takes the
 * choices over on accept. The stored settings are shared state too, emptied before each test.
 */
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/icapturesource.h"
#include "corvaview/capture/monitors.h"
#include "corvaview/capture/sharetargets.h"
#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/screenregionwidget.h"
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

using namespace KR;

namespace {

// The capture source as the dialog uses it: fresh monitor and application lists on request.
class FakeSource final : public ICaptureSource
{
public:
    explicit FakeSource(CaptureConfig *config) : m_config(config) {}
    // The reference count is a constant, since m_source owns the object and Release() must not
    // delete it.
    long QueryInterface(const GUID &, void **) override { return KR_E_NOINTERFACE; }
    unsigned AddRef() override { return 1; }
    unsigned Release() override { return 1; }
    long CaptureFrame(DisplayContext **, QRect *) override { return KR_E_NOTIMPL; }
    long PaintSnapshot() override { return KR_E_NOTIMPL; }
    long CreateShareTargets(ShareTargets **inOut) override
    {
        // Failing comes before the delete, so the caller's old list stays valid when no new one is
        // made.
        if (!targets)
            return KR_E_FAIL;
        delete *inOut;
        *inOut = new ShareTargets(m_config);
        return KR_S_OK;
    }
    // Replaces the caller's list, where null is fine for the delete, and passes on the result of
    // filling the new one.
    long CreateMonitors(Monitors **inOut) override
    {
        delete *inOut;
        *inOut = new Monitors(m_config);
        return (*inOut)->Refresh();
    }
    // Has to be cleared before the dialog is constructed to have an effect on its tree.
    bool targets = true;

private:
    CaptureConfig *m_config;
};

// Opened anew for each use. QSettings objects with the same names in one process see each other's
// changes at once, so a test can read back what the dialog wrote. QSettings can't be copied, hence
// the unnamed return value.
QSettings store()
{
    return QSettings(QStringLiteral("Quillmark"), QStringLiteral("CorvaView"));
}

} // namespace

class TestAppChooser : public QObject
{
    Q_OBJECT

    CaptureConfig m_live;
    // Declared after m_live and before m_editor: members are destroyed in reverse, so the dialog
    // goes with its editor while the source and the config it points to still exist.
    QScopedPointer<FakeSource> m_source;
    QScopedPointer<ScreenRegionWidget> m_editor;
    // Not owned here, as the editor is its parent.
    CAppChooser *m_dialog = nullptr;

    void make(int mask, bool applicationSharing)
    {
        // Stored before the dialog is constructed, because the application tree is there or
        // missing from then on.
        store().setValue(QStringLiteral("custom_applicationSharing"), applicationSharing);
        // m_live lasts from test to test, so the reset drops what an earlier one accepted. The
        // mask follows it, so that the reset can't undo the mask.
        m_live.ResetToDefaults();
        m_live.SetQualityMask(mask);
        m_source.reset(new FakeSource(&m_live));
        m_editor.reset(new ScreenRegionWidget);
        m_editor->SetPrimary(true);
        m_dialog = new CAppChooser(m_editor.data(), &m_live, QString(), m_source.data());
        // The link runs both ways: the dialog got the editor in its constructor, the editor learns
        // of the dialog here.
        m_editor->SetDialog(m_dialog);
    }

private slots:
    void init() { store().clear(); }
    void cleanup()
    {
        m_editor.reset(); // deletes the dialog, its child
        m_dialog = nullptr;
    }

    void qualityButtonsFollowTheMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("all four") << 15 << QList<int>{8, 4, 2, 1};
        QTest::newRow("12: high and good") << 12 << QList<int>{8, 4};
        // One level leaves nothing to choose, so not even its own button is made. Mask 12 is 8 + 4
        // and gives two.
        QTest::newRow("a single level") << 4 << QList<int>{};
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void qualityButtonsFollowTheMask()
    {
        QFETCH(int, mask);
        QFETCH(QList<int>, offered);
        make(mask, false);
        for (int level : {8, 4, 2, 1})
            QCOMPARE(m_dialog->QualityButton(level) != nullptr, offered.contains(level));
    }

    void qualityChoiceIsSavedOnAccept()
    {
        make(15, false);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        // The screen is 32 bits deep: every level is reachable, the current one is ticked.
        for (int level : {8, 4, 2, 1})
            QVERIFY(m_dialog->QualityButton(level)->isEnabled());
        QVERIFY(m_dialog->QualityButton(m_live.GetQuality())->isChecked());
        QTest::mouseClick(m_dialog->QualityButton(2), Qt::LeftButton);
        QTRY_COMPARE(m_dialog->WorkingConfig().GetQuality(), 2);
        // The click has changed the working copy alone; m_live still has the 4 it started with.
        QCOMPARE(m_live.GetQuality(), 4);
        QSignalSpy accepted(m_dialog, &CAppChooser::SignalAccept);
        m_dialog->SlotStartOrCreateButtonPressed();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_live.GetQuality(), 2);
        QCOMPARE(store().value(QStringLiteral("Quality")).toInt(), 2);
        QCOMPARE(store().value(QStringLiteral("QualityMask")).toInt(), 15);
        // The screen chosen when the dialog showed is the shared region.
        CaptureConfig::RegionSet shared;
        m_live.GetSharedRegions(&shared);
        QCOMPARE(shared.size(), 1);
        QVERIFY(m_live.GetOutline());
    }

    // Every button and label shows its whole text ("Remove All Regions" included).
    void nothingIsCutOff()
    {
        make(15, true);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        QStringList cut;
        for (QWidget *w : m_dialog->findChildren<QWidget *>()) {
            auto *button = qobject_cast<QAbstractButton *>(w);
            auto *label = qobject_cast<QLabel *>(w);
            // A word-wrapped label may be narrower than its hint, as it goes on in another line.
            // Hidden widgets are left out.
            if (!w->isVisible() || !(button || (label && !label->wordWrap())))
                continue;
            if (w->width() < w->sizeHint().width())
                cut << (button ? button->text() : label->text());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }

    void closingDiscardsTheChanges()
    {
        make(15, false);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        QSignalSpy rejected(m_dialog, &CAppChooser::SignalReject);
        // Set past the buttons, to a level other than that of m_live, so that the comparison after
        // closing proves the working copy was put back.
        m_dialog->WorkingConfig().SetQuality(1);
        m_dialog->close();
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(m_dialog->WorkingConfig().GetQuality(), m_live.GetQuality());
        QVERIFY(m_live.GetQuality() != 1);
    }

    void applicationSectionNeedsTheSetting()
    {
        make(15, false);
        QVERIFY(!m_dialog->ApplicationTree());
        // A second make() would replace the source while the old dialog still points to it, so
        // that dialog goes first.
        cleanup();
        make(15, true);
        QVERIFY(m_dialog->ApplicationTree());
        // With one monitor the tree has "Desktop" and no "Monitors".
        QVERIFY(m_dialog->DesktopItem());
        QVERIFY(!m_dialog->MonitorsItem());
        QCOMPARE(m_dialog->ApplicationTree()->topLevelItemCount(), 1);
    }

    void failingTargetsLeaveTheTreeOut()
    {
        // The steps of make() by hand, since the source must be told to fail before the dialog is
        // constructed. With the setting on, only the failing targets can account for the missing
        // tree.
        store().setValue(QStringLiteral("custom_applicationSharing"), true);
        m_live.ResetToDefaults();
        m_source.reset(new FakeSource(&m_live));
        m_source->targets = false;
        m_editor.reset(new ScreenRegionWidget);
        m_dialog = new CAppChooser(m_editor.data(), &m_live, QString(), m_source.data());
        QVERIFY(!m_dialog->ApplicationTree());
    }

    void checkingTheDesktopSharesIt()
    {
        make(15, true);
        QTreeWidgetItem *desktop = m_dialog->DesktopItem();
        // Changing the check state from code doesn't emit itemClicked, so the test emits it or
        // calls the slot itself.
        desktop->setCheckState(0, Qt::Unchecked);
        // The tree's clicks reach the dialog queued.
        emit m_dialog->ApplicationTree()->itemClicked(desktop, 0);
        QTRY_VERIFY(!m_dialog->WorkingConfig().GetShareDesktop());
        desktop->setCheckState(0, Qt::Checked);
        m_dialog->SlotApplicationClicked(desktop, 0);
        QVERIFY(m_dialog->WorkingConfig().GetShareDesktop());
        QCOMPARE(m_dialog->WorkingConfig().GetScreenId(), -1);
    }

    void drawnRegionsDisableTheApplicationTree()
    {
        make(15, true);
        // The argument says whether the editor is empty: false stands for regions being there,
        // though none is drawn here.
        emit m_editor->emptyRegions(false);
        // The setting itself allows applications beside regions.
        QVERIFY(m_dialog->ApplicationTree()->isEnabled());
        // Turned off only now, since a dialog made without the setting has no tree to disable. The
        // next signal makes the dialog look at the setting again.
        store().setValue(QStringLiteral("custom_applicationSharing"), false);
        emit m_editor->emptyRegions(false);
        QVERIFY(!m_dialog->ApplicationTree()->isEnabled());
        QCOMPARE(m_dialog->ApplicationLabel()->text(),
                 QStringLiteral("Select an Application to Share: (Clear regions to share Applications)"));
        emit m_editor->emptyRegions(true);
        QVERIFY(m_dialog->ApplicationTree()->isEnabled());
    }

    void regionMenuListsScreensRegionsAndMasks()
    {
        make(15, false);
        m_editor->SetRegions({KrRect(QRect(10, 20, 30, 40), QString(), true)});
        m_editor->SetMasks({KrRect(QRect(50, 60, 10, 10), QString(), true)});
        m_dialog->SlotRegionsChanged();
        QStringList texts;
        for (QAction *a : m_dialog->RegionMenu()->actions())
            texts << (a->isSeparator() ? QString() : a->text());
        // Empty strings are separators, which puts the region at index 4 and the mask at 5. The
        // texts give inclusive corners: x 10 with width 30 ends at 39, y 20 with height 40 at 59.
        QCOMPARE(texts, QStringList({"Monitor #1", "", "Custom Region", "", "Region (10, 20, 39, 59)",
                                     "Mask (50, 60, 59, 69)"}));
        QVERIFY(m_dialog->StartButton()->isEnabled());
        // Unticking the region disables it in the editor; with the mask unticked too, nothing is
        // left to start with.
        QAction *region = m_dialog->RegionMenu()->actions().value(4);
        // setChecked() doesn't emit triggered, so the slot is called by hand with the action.
        region->setChecked(false);
        m_dialog->SlotRegionMenuActionTriggered(region);
        QVERIFY(!m_editor->Regions()[0].enabled);
        // The mask alone is still enough to start with.
        QVERIFY(m_dialog->StartButton()->isEnabled());
        QAction *mask = m_dialog->RegionMenu()->actions().value(5);
        mask->setChecked(false);
        m_dialog->SlotRegionMenuActionTriggered(mask);
        QVERIFY(!m_editor->Masks()[0].enabled);
        QVERIFY(!m_dialog->StartButton()->isEnabled());
    }

    void pressOnTheEditorHidesTheDialogWhileDrawing()
    {
        make(15, false);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), QPoint(10, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent() delivers before it returns, so the checks need no waiting.
        QCoreApplication::sendEvent(m_editor.data(), &press);
        QVERIFY(m_dialog->IsHiddenForDrawing());
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(m_editor->isVisible());
        // The buttons argument is the state after the event, hence none. The pointer hasn't moved
        // since the press, and the dialog must come back even so.
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(10, 10), QPoint(10, 10), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_editor.data(), &release);
        QVERIFY(!m_dialog->IsHiddenForDrawing());
        QVERIFY(m_dialog->isVisible());
    }
};

QTEST_MAIN(TestAppChooser)
#include "tst_appchooser.moc"
