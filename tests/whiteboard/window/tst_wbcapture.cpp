// Screen captures, snapshots, movies, links and text defaults through the whiteboard window,
// offscreen: the viewfinder's grab is replaced by a picture of the test's choosing, links are
// caught by URL handlers, dialogs answer from a queue.

#include "windowfixture.h"

#include "../network/wbrecorder.h"

#include "whiteboard/document/document.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/media/moviemedia.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/window/tools/screencapturewidget.h"
#include "whiteboard/window/tools/wbtoolstate.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QSettings>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace KR;

namespace {

// Records the addresses the desktop was asked to open, whatever their scheme.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char *scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }

private:
    static constexpr const char *Schemes[] = {"http", "https", "file", "ftp", "javascript", "mailto", "data"};
};

class SilentMedia : public MovieMedia
{
public:
    void play() override {}
    void pause() override {}
    void stop() override {}
    void seek(qint64) override {}
    qint64 currentTime() const override { return 0; }
    Phonon::State state() const override { return Phonon::StoppedState; }
    QString errorString() const override { return QString(); }
    void setSource(const QString &) override {}
    void clearSource() override {}
    QString sourceFileName() const override { return QString(); }
    QWidget *takeVideoWidget() override { return new QWidget; }
    QWidget *createSeekSlider(QWidget *parent) override { return new QWidget(parent); }
};

QPixmap filled(const QColor &color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(40, 30, format);
    image.fill(color);
    return QPixmap::fromImage(image);
}

int imageCount(GraphicsScene *slide)
{
    int n = 0;
    for (QGraphicsItem *item : slide->items())
        n += dynamic_cast<Image *>(item) != nullptr;
    return n;
}

QList<Movie *> movies(GraphicsScene *slide)
{
    QList<Movie *> found;
    for (QGraphicsItem *item : slide->items()) {
        if (auto *movie = dynamic_cast<Movie *>(item))
            found << movie;
    }
    return found;
}

// A window whose viewfinder "grabs" the picture the test sets.
struct Setup
{
    Setup()
    {
        ScreenCaptureWidget::setGrabber([this](const QRect &) { return grabbed; });
        Movie::setMediaFactory([] { return new SilentMedia; });
        window = setUpWindow();
    }
    ~Setup()
    {
        window.reset();
        ScreenCaptureWidget::setGrabber(nullptr);
        Movie::setMediaFactory(nullptr);
    }
    ScreenCaptureWidget *widget() const { return window->captureWidget(); }
    Workbook *book() const { return window->workbookBar()->currentWorkbook(); }
    QStringList blankQuestions() const { return seam.titles.filter(QStringLiteral("Blank Image")); }

    QueueSeam seam;
    UrlCatcher urls;
    QPixmap grabbed = filled(Qt::red);
    std::unique_ptr<TestWindow> window;
};

} // namespace

class TestWbCapture : public QObject
{
    Q_OBJECT
private slots:
    void blankPictures_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<bool>("blank");
        QTest::newRow("black") << filled(Qt::black) << true;
        QTest::newRow("black, half transparent") << filled(QColor(0, 0, 0, 128), QImage::Format_ARGB32) << true;
        QTest::newRow("fully transparent") << filled(Qt::transparent, QImage::Format_ARGB32) << true;
        QTest::newRow("nearly black") << filled(QColor(0, 0, 1)) << false;
        // Pictures of other depths are read as 32-bit pixels, not as their own bytes.
        QTest::newRow("16-bit black") << filled(Qt::black, QImage::Format_RGB16) << true;
        QTest::newRow("16-bit red") << filled(Qt::red, QImage::Format_RGB16) << false;
        QImage lastPixel(40, 30, QImage::Format_RGB32);
        lastPixel.fill(Qt::black);
        lastPixel.setPixel(39, 29, qRgb(0, 1, 0));
        QTest::newRow("only the last pixel") << QPixmap::fromImage(lastPixel) << false;
    }
    void blankPictures()
    {
        QFETCH(QPixmap, picture);
        QFETCH(bool, blank);
        QCOMPARE(WhiteBoardWindow::isBlankImage(picture), blank);
    }

    // Two black captures ask once; the capture is used in any case, goes to the clipboard and
    // marks the workbook modified. Yes opens the help page here only.
    void blankCaptureAsksOncePerWindow()
    {
        Setup s;
        s.grabbed = filled(Qt::black);
        s.window->sender = std::make_unique<RecordingSender>();
        s.window->setPresenter(true);
        Document *slide = s.window->currentDocument();
        QSignalSpy shown(s.window.get(), &WhiteBoardWindow::SignalShowEvent);
        s.seam.answers = {QMessageBox::Yes};
        s.widget()->closeNow();
        s.widget()->closeNow();
        QCOMPARE(s.blankQuestions().size(), 1);
        QCOMPARE(s.urls.opened.size(), 1);
        QCOMPARE(s.urls.opened.first(), QUrl(WhiteBoardWindow::blankCaptureHelpAddress()));
        QCOMPARE(imageCount(slide), 2);
        QCOMPARE(shown.count(), 2);
        QVERIFY(s.book()->isModified());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(40, 30));
        // The help page was not sent to the others.
        WbRecorder recorder;
        WbSave2Array reader(nullptr, s.window->sender->takeData());
        reader.setReadCallback(&recorder);
        reader.read();
        for (const QVariantList &call : recorder.calls)
            QVERIFY(!call.value(1).toMap().contains(QStringLiteral("openUrl")));
        s.window->setPresenter(false);
    }

    // A picture first: a black one after it asks nothing.
    void blankCheckOnlyOnTheFirstPicture()
    {
        Setup s;
        s.widget()->closeNow();
        s.grabbed = filled(Qt::black);
        s.widget()->closeNow();
        QVERIFY(s.window->isBlankCheckDone());
        QVERIFY(s.blankQuestions().isEmpty());
    }

    // Cancel and a grab that failed add nothing but give the client's windows back.
    void cancelAndFailedGrab_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("failed grab, accept") << "accept";
        QTest::newRow("failed grab, new workbook") << "workbook";
        QTest::newRow("failed grab, background") << "background";
    }
    void cancelAndFailedGrab()
    {
        QFETCH(QString, how);
        Setup s;
        s.grabbed = QPixmap();
        const int books = s.window->workbookBar()->count();
        const int slides = s.book()->count();
        QSignalSpy shown(s.window.get(), &WhiteBoardWindow::SignalShowEvent);
        if (how == QLatin1String("cancel"))
            s.widget()->reject();
        else if (how == QLatin1String("accept"))
            s.widget()->closeNow();
        else if (how == QLatin1String("workbook"))
            s.widget()->SlotCloseSaveInNewWorkbook();
        else
            s.widget()->SlotCloseSaveAsBackground();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(imageCount(s.window->currentDocument()), 0);
        QCOMPARE(s.window->workbookBar()->count(), books);
        QCOMPARE(s.book()->count(), slides);
        QVERIFY(s.blankQuestions().isEmpty());
        QVERIFY(!s.window->isBlankCheckDone());
    }

    // Alt held on the slide keeps the client's windows; the flag lasts for one capture.
    void altKeepsClientWindows()
    {
        Setup s;
        QSignalSpy hidden(s.window.get(), &WhiteBoardWindow::SignalHideParentWindows);
        Document *slide = s.window->currentDocument();
        slide->setAltPressed(true);
        s.window->captureScreen();
        QCOMPARE(hidden.count(), 0);
        QVERIFY(s.widget()->isVisible());
        QVERIFY(!slide->altPressed());
        s.widget()->reject();
        QVERIFY(!s.widget()->isVisible());
        s.window->captureScreen();
        QCOMPARE(hidden.count(), 1);
        s.widget()->reject();
    }

    // The first capture into a new workbook lands on its empty first slide, the second on a new
    // slide of the same workbook; once the user closed it, the next capture makes another.
    void captureWorkbookReusedThenRecreated()
    {
        Setup s;
        const int original = s.book()->id();
        s.widget()->SlotCloseSaveInNewWorkbook();
        const int first = s.window->captureWorkbookId();
        QVERIFY(first != -1 && first != original);
        Workbook *book = s.window->workbookById(first);
        QCOMPARE(book->count(), 1);
        QCOMPARE(imageCount(book->documentById(0)), 1);
        QVERIFY(book->isModified());

        s.widget()->SlotCloseSaveInNewWorkbook();
        QCOMPARE(s.window->captureWorkbookId(), first);
        QCOMPARE(book->count(), 2);
        QCOMPARE(imageCount(book->documentById(0)), 1);
        QCOMPARE(imageCount(book->documentById(1)), 1);

        book->setModified(false);
        s.window->setCurrentDocument(first, -1);
        QCOMPARE(s.window->workbookBar()->currentWorkbook(), book);
        s.window->closeCurrentDocument();
        QVERIFY(!s.window->workbookById(first));
        s.widget()->SlotCloseSaveInNewWorkbook();
        const int second = s.window->captureWorkbookId();
        QVERIFY(second != first && second != -1);
        QCOMPARE(s.window->workbookById(second)->count(), 1);
        QCOMPARE(imageCount(s.window->workbookById(second)->documentById(0)), 1);
    }

    // As background: a new slide of the current workbook whose background is the capture;
    // a snapshot of a slide the same, from the slide's own picture.
    void backgroundOfNewSlide_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("capture") << false;
        QTest::newRow("slide snapshot") << true;
    }
    void backgroundOfNewSlide()
    {
        QFETCH(bool, snapshot);
        Setup s;
        Workbook *book = s.book();
        const int slides = book->count();
        QSignalSpy shown(s.window.get(), &WhiteBoardWindow::SignalShowEvent);
        // While presenting, the slide shows a red sharing frame; the snapshot leaves it out.
        s.window->setPresenter(snapshot);
        if (snapshot)
            s.window->form()->actionNew_Snapshot_from_Slide->trigger();
        else
            s.widget()->SlotCloseSaveAsBackground();
        QCOMPARE(book->count(), slides + 1);
        Document *slide = s.window->currentDocument();
        QVERIFY(slide != book->documentById(0));
        QVERIFY(slide->hasBackgroundPixmap());
        QVERIFY(slide->backgroundImageId() >= 0);
        QVERIFY(!s.window->isTakingSnapshot());
        QCOMPARE(shown.count(), snapshot ? 0 : 1);
        if (snapshot)
            QCOMPARE(QColor(slide->backgroundPixmap().toImage().pixel(3, 3)), QColor(Qt::white));
        s.window->setPresenter(false);
    }

    // An empty or invalid address leaves no movie behind; a later prompt starts afresh and a
    // good address becomes a movie shape on the slide.
    void movieFromPrompt()
    {
        Setup s;
        Document *slide = s.window->currentDocument();
        QInputDialog *prompt = s.window->movieInputDialog();
        for (const QString &bad : {QString(), QStringLiteral("http://[broken")}) {
            s.window->form()->actionAdd_Movie_Shape->trigger();
            QVERIFY(prompt->isVisible());
            // Centred on the dialog parent (here the window itself) as a 400 x 200 box would be.
            const QRect parent = s.window->geometry();
            QCOMPARE(prompt->pos(), QPoint(parent.x() + parent.width() / 2 - 200, parent.y() + parent.height() / 2 - 100));
            prompt->setTextValue(bad);
            prompt->accept();
            QVERIFY(movies(slide).isEmpty());
        }
        // Accepting again without a new prompt adds nothing.
        s.window->slotMovieInputDialogAccepted();
        QVERIFY(movies(slide).isEmpty());

        s.window->slotAddMovieShape();
        prompt->setTextValue(QStringLiteral("https://media.example.test/clip.mp4"));
        prompt->accept();
        const QList<Movie *> added = movies(slide);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first()->source(), QStringLiteral("https://media.example.test/clip.mp4"));
        slide->getUndoStack()->qUndoStack()->undo();
        QVERIFY(movies(slide).isEmpty());
    }

    // Links opened here: web addresses only, "http://" in front of anything that does not start
    // with it (upper case included), percent escapes decoded; other schemes are refused. For
    // everyone, the others get the link as written.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://example.test/a?b=1" << "https://example.test/a?b=1";
        QTest::newRow("http") << "http://example.test/" << "http://example.test/";
        QTest::newRow("no scheme") << "example.test/page" << "http://example.test/page";
        QTest::newRow("host and port") << "localhost:8080/x" << "http://localhost:8080/x";
        QTest::newRow("percent escapes") << "example.test/a%20b%C3%A9" << "http://example.test/a b\u00e9";
        QTest::newRow("upper-case scheme") << "HTTP://example.test" << "http://http//example.test";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("ftp") << "ftp://example.test/f" << "";
        QTest::newRow("mailto") << "mailto:a@example.test" << "";
        QTest::newRow("data") << "data:text/html,<b>x</b>" << "";
        QTest::newRow("empty") << "" << "";
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        Setup s;
        s.window->sender = std::make_unique<RecordingSender>();
        s.window->setPresenter(true);
        s.window->openUrl(link, true);
        if (opened.isEmpty()) {
            QVERIFY(s.urls.opened.isEmpty());
        } else {
            QCOMPARE(s.urls.opened.size(), 1);
            QCOMPARE(s.urls.opened.first(), QUrl(opened));
        }
        WbRecorder recorder;
        WbSave2Array reader(nullptr, s.window->sender->takeData());
        reader.setReadCallback(&recorder);
        reader.read();
        QList<QVariantMap> sent;
        for (const QVariantList &call : recorder.calls) {
            if (call.value(0).toString() == QLatin1String("generic"))
                sent << call.value(1).toMap();
        }
        if (opened.isEmpty())
            QVERIFY(sent.isEmpty());
        else
            {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first(), (QVariantMap{{QStringLiteral("openUrl"), link}}));
        }
        s.window->setPresenter(false);
    }

    // A participant's link opens only when the user says Yes.
    void participantLinkConfirmed()
    {
        Setup s;
        s.seam.answers = {QMessageBox::Yes};
        QVERIFY(s.window->confirmOpenUrl(QStringLiteral("https://example.test/")));
        QCOMPARE(s.seam.titles, QStringList{QStringLiteral("Open Link")});
        s.seam.answers = {QMessageBox::No};
        QVERIFY(!s.window->confirmOpenUrl(QStringLiteral("https://example.test/")));
        QVERIFY(!s.window->confirmOpenUrl(QStringLiteral("https://example.test/")));
    }

    // The default text font is stored under its key and shown by the font controls.
    void defaultTextFontStoredAndShown()
    {
        Setup s;
        WbToolState *state = s.window->toolState();
        QVERIFY(state && state->fontFamilyCombo());
        QComboBox *family = state->fontFamilyCombo();
        QComboBox *size = state->fontSizeCombo();
        QVERIFY(family->count() > 1 && size->count() > 1);
        QFont font(family->itemText(1), size->itemText(1).toInt());
        font.setBold(true);
        font.setUnderline(true);
        s.window->setDefaultTextFont(font);
        QCOMPARE(family->currentIndex(), 1);
        QCOMPARE(size->currentIndex(), 1);
        QVERIFY(state->boldButton()->isChecked());
        QVERIFY(state->underlineButton()->isChecked());
        QVERIFY(!state->italicButton()->isChecked());
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                           QStringLiteral("CorvaView"));
        QCOMPARE(settings.value(QStringLiteral("wb_DefaultTextFont")).toString(), font.toString());
        QCOMPARE(s.window->defaultTextFont(), font);
        // Through the slides' own interface too.
        QFont plain = font;
        plain.setBold(false);
        static_cast<SharedWhiteBoard *>(s.window.get())->setDefaultTextFont(plain);
        QVERIFY(!state->boldButton()->isChecked());

        // The dialog's font when it is accepted; nothing when cancelled.
        s.seam.answers = {QDialog::Rejected};
        s.window->form()->actionConfigure_Text->trigger();
        QCOMPARE(s.window->defaultTextFont(), plain);
        s.seam.answers = {QDialog::Accepted};
        s.window->slotConfigureTextDefaults();
        QCOMPARE(s.seam.titles.size(), 2);
    }

    void copyShortcutMoves()
    {
        Setup s;
        QAction *copy = s.window->form()->actionCopy;
        s.window->setCopyShortcutEnabled(false);
        QVERIFY(copy->shortcut().isEmpty());
        s.window->setCopyShortcutEnabled(true);
        QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    // Offscreen there is no screen to read: the desktop grab says so with a null picture.
    void desktopGrabFailsCleanlyOffscreen()
    {
        QVERIFY(ScreenCaptureWidget::grabDesktop(QRect(0, 0, 50, 50)).isNull());
    }
};

QTEST_MAIN(TestWbCapture)
#include "tst_wbcapture.moc"
