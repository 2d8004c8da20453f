// The window's ways of bringing outside content into slides and of opening links: screen
// captures through the viewfinder, slide snapshots, movie shapes, links opened here or for
// everyone, the default text font and the Copy key.

#include "whiteboardwindow.h"

#include "whiteboardwindowform.h"
#include "workbookbar.h"
#include "tools/screencapturewidget.h"
#include "tools/wbtoolstate.h"

#include "app/core/kr.h"
#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/textedit/textdefaults.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

namespace KR {

struct WhiteBoardWindow::CaptureParts
{
    std::unique_ptr<ScreenCaptureWidget> widget;
    std::unique_ptr<QInputDialog> moviePrompt;
    // The movie shape made for an open prompt; on no slide until the prompt is accepted.
    std::unique_ptr<Movie> pendingMovie;
    bool blankCheckDone = false;
    int captureWorkbookId = -1;
};

void WhiteBoardWindow::CapturePartsDeleter::operator()(CaptureParts *parts) const
{
    delete parts;
}

void WhiteBoardWindow::setUpCapture()
{
    if (m_capture)
        return;
    m_capture.reset(new CaptureParts);
    // Top level without a parent, so that it can lie anywhere on the desktop; hidden until a
    // capture starts, and placed where the window is.
    m_capture->widget = std::make_unique<ScreenCaptureWidget>(nullptr, geometry().topLeft());
    m_capture->widget->hide();
    ScreenCaptureWidget *widget = m_capture->widget.get();
    connect(widget, &ScreenCaptureWidget::closing, this, &WhiteBoardWindow::screenCaptureWidgetClosing);
    connect(widget, &ScreenCaptureWidget::SignalRestoreWindows, this, &WhiteBoardWindow::SignalShowEvent);
    connect(widget, &ScreenCaptureWidget::SignalSaveInNewWorkbook, this,
            &WhiteBoardWindow::SlotScreenCaptureWidgetSaveInNewWorkbook);
    connect(widget, &ScreenCaptureWidget::SignalSaveAsBackground, this,
            &WhiteBoardWindow::SlotScreenCaptureWidgetSaveAsBackground);

    m_capture->moviePrompt = std::make_unique<QInputDialog>();
    QInputDialog *prompt = m_capture->moviePrompt.get();
    prompt->setInputMode(QInputDialog::TextInput);
    prompt->setWindowTitle(tr("Enter Url"));
    prompt->setLabelText(tr("Enter Url:"));
    prompt->setModal(true);
    connect(prompt, &QInputDialog::accepted, this, &WhiteBoardWindow::slotMovieInputDialogAccepted);

    connect(m_ui->actionAdd_Movie_Shape, &QAction::triggered, this, &WhiteBoardWindow::slotAddMovieShape);
    connect(m_ui->actionNew_Snapshot_from_Slide, &QAction::triggered, this,
            &WhiteBoardWindow::slotNewSnapshotFromSlide);
    connect(m_ui->actionConfigure_Text, &QAction::triggered, this, &WhiteBoardWindow::slotConfigureTextDefaults);
}

ScreenCaptureWidget *WhiteBoardWindow::captureWidget() const
{
    return m_capture ? m_capture->widget.get() : nullptr;
}

QInputDialog *WhiteBoardWindow::movieInputDialog() const
{
    return m_capture ? m_capture->moviePrompt.get() : nullptr;
}

int WhiteBoardWindow::captureWorkbookId() const
{
    return m_capture ? m_capture->captureWorkbookId : -1;
}

bool WhiteBoardWindow::isBlankCheckDone() const
{
    return m_capture && m_capture->blankCheckDone;
}

// --- Screen captures ------------------------------------------------------------------------------------

void WhiteBoardWindow::captureScreen()
{
    Document *slide = currentDocument();
    if (!slide || !m_capture)
        return;
    // Alt held on the slide while choosing the tool keeps the client's windows in the picture.
    if (!slide->altPressed())
        emit SignalHideParentWindows();
    ScreenCaptureWidget *widget = m_capture->widget.get();
    widget->show();
    widget->raise();
    widget->activateWindow();
    slide->setAltPressed(false);
}

bool WhiteBoardWindow::isBlankImage(const QPixmap &picture)
{
    // Four bytes a pixel whatever the screen's depth; the fourth byte of each (alpha, or padding
    // of a picture without alpha) says nothing about the colour.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const uchar *bytes = image.constBits();
    const qsizetype count = image.sizeInBytes();
    for (qsizetype i = 0; i < count; ++i) {
        if ((i + 1) % 4 != 0 && bytes[i] != 0)
            return false;
    }
    return true;
}

QString WhiteBoardWindow::blankCaptureHelpAddress()
{
    return QStringLiteral("https://www.quillmark.com/support/blank-screen-capture");
}

void WhiteBoardWindow::warnBlankCapture()
{
    QMessageBox box(QMessageBox::Question, tr("Blank Image"),
                    tr("The image you captured is blank (all black).\nIf you believe this to be a problem, would "
                       "you like to visit a webpage to help diagnose the issue?"),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    if (WbDialogSeam::instance()->exec(&box) == QMessageBox::Yes)
        openUrl(blankCaptureHelpAddress(), false);
}

void WhiteBoardWindow::checkBlankCapture(const QPixmap &picture)
{
    // Once per window: a capture program blocked by security software gives black pictures,
    // and one question is enough.
    if (picture.isNull() || !m_capture || m_capture->blankCheckDone)
        return;
    m_capture->blankCheckDone = true;
    if (isBlankImage(picture))
        warnBlankCapture();
}

void WhiteBoardWindow::screenCaptureWidgetClosing()
{
    Document *slide = currentDocument();
    if (!slide || !m_capture) {
        emit SignalShowEvent();
        return;
    }
    const QPixmap picture = m_capture->widget->capturedPixmap();
    if (!picture.isNull()) {
        checkBlankCapture(picture);
        slide->clearSelection();
        slide->addImageShape(picture, true);
        if (QClipboard *clipboard = QGuiApplication::clipboard()) {
            auto *mime = new QMimeData;
            mime->setImageData(picture.toImage());
            clipboard->setMimeData(mime, QClipboard::Clipboard);
        }
    }
    emit SignalShowEvent();
    if (IKR_Workbook *book = slide->workbook())
        book->setModified(true);
}

void WhiteBoardWindow::SlotScreenCaptureWidgetSaveAsBackground()
{
    if (!m_capture)
        return;
    const QPixmap picture = m_capture->widget->capturedPixmap();
    // A grab that failed makes no slide, and the client's windows come back in every case.
    if (picture.isNull()) {
        emit SignalShowEvent();
        return;
    }
    newDocument();
    Document *slide = currentDocument();
    if (slide) {
        checkBlankCapture(picture);
        slide->setBackgroundImage(picture, QString());
        if (IKR_Workbook *book = slide->workbook())
            book->setModified(true);
    }
    emit SignalShowEvent();
}

void WhiteBoardWindow::SlotScreenCaptureWidgetSaveInNewWorkbook()
{
    if (!m_capture)
        return;
    const QPixmap picture = m_capture->widget->capturedPixmap();
    if (picture.isNull()) {
        emit SignalShowEvent();
        return;
    }
    auto makeWorkbook = [this] {
        m_capture->captureWorkbookId = newWorkbook(true, -1, QStringLiteral("workbook"), true, true, true);
    };
    bool createdNow = false;
    if (m_capture->captureWorkbookId == -1) {
        makeWorkbook();
        createdNow = true;
    }
    Workbook *book = workbookById(m_capture->captureWorkbookId);
    if (!book) {
        // The user closed the last capture workbook: captures go to a new one.
        makeWorkbook();
        createdNow = true;
        book = workbookById(m_capture->captureWorkbookId);
    }
    Document *slide = book ? book->currentDocument() : nullptr;
    if (!slide) {
        emit SignalShowEvent();
        return;
    }
    // A workbook made for this capture starts with an empty slide: the capture goes there.
    if (!createdNow || slide->sceneId() != 0)
        slide = dynamic_cast<Document *>(addSlide(true, book->id(), -1, Workbook::NormalSlide));
    if (!slide) {
        emit SignalShowEvent();
        return;
    }
    book->setModified(true);
    checkBlankCapture(picture);
    slide->addImageShape(picture, true);
    emit SignalShowEvent();
}

// --- Slide snapshot -------------------------------------------------------------------------------------

void WhiteBoardWindow::slotNewSnapshotFromSlide()
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    // The sharing frame and the selection stay out of the picture.
    setTakingSnapshot(true);
    deselectAll();
    slide->update(slide->sceneRect());
    const QPixmap picture = slide->renderToPixmap();
    setTakingSnapshot(false);
    slide->update(slide->sceneRect());
    newDocument();
    if (Document *next = currentDocument())
        next->setBackgroundImage(picture, QString());
}

// --- Movie shapes ---------------------------------------------------------------------------------------

void WhiteBoardWindow::slotAddMovieShape()
{
    Document *slide = currentDocument();
    if (!slide || !m_capture)
        return;
    QInputDialog *prompt = m_capture->moviePrompt.get();
    const QWidget *parent = m_owner ? m_owner : this;
    const QRect around = parent->geometry();
    prompt->setGeometry(0, 0, 400, 200);
    prompt->move(around.x() + around.width() / 2 - 200, around.y() + around.height() / 2 - 100);
    prompt->open();
    m_capture->pendingMovie = std::make_unique<Movie>(slide->newItemId(), slide, QString());
}

void WhiteBoardWindow::slotMovieInputDialogAccepted()
{
    Document *slide = currentDocument();
    if (!slide || !m_capture || !m_capture->pendingMovie)
        return;
    std::unique_ptr<Movie> movie = std::move(m_capture->pendingMovie);
    const QString text = m_capture->moviePrompt->textValue();
    if (text.isEmpty() || !QUrl(text).isValid())
        return;
    movie->setSource(text);
    // The slide's undo stack owns the command, and the command the shape.
    pushCommand(std::make_unique<AddShapeCommand>(slide, movie.release(), true, -1));
}

// --- Links ----------------------------------------------------------------------------------------------

namespace {

// "name:rest" where name is no web scheme and rest is no port: a scheme of its own (file:,
// javascript:, ftp:, mailto:), which a link opened from a slide never uses. "host:8080/path" is a
// host with a port.
bool namesOtherScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression port(QStringLiteral("^[0-9]+(?:[/?#].*)?$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch())
        return false;
    const QString name = match.captured(1).toLower();
    if (name == QLatin1String("http") || name == QLatin1String("https"))
        return false;
    return !port.match(match.captured(2)).hasMatch();
}

} // namespace

QUrl WhiteBoardWindow::linkAddress(const QString &link)
{
    QString text = link.trimmed();
    if (text.isEmpty())
        return QUrl();
    if (!text.startsWith(QLatin1String("http://")) && !text.startsWith(QLatin1String("https://"))) {
        if (namesOtherScheme(text))
            return QUrl();
        text.prepend(QLatin1String("http://"));
    }
    if (text.contains(QLatin1Char('%')))
        text = QUrl::fromEncoded(text.toLatin1()).toString();
    const QUrl url(text);
    // The same rule as for the participants' links.
    if (!url.isValid() || !WhiteboardNetworkCallback::isWebAddress(url.toString(QUrl::FullyEncoded)))
        return QUrl();
    return url;
}

void WhiteBoardWindow::openUrl(const QString &url, bool forEveryone)
{
    const QUrl address = linkAddress(url);
    if (address.isEmpty()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: link not opened: not a web address"), true);
        return;
    }
    Kr::shellOpen(address.toString(QUrl::FullyEncoded));
    // The others get the link as it was written; each of them completes and checks it.
    if (forEveryone)
        sendGenericCommand({{QStringLiteral("openUrl"), url}});
}

bool WhiteBoardWindow::confirmOpenUrl(const QString &url)
{
    QMessageBox box(QMessageBox::Question, tr("Open Link"),
                    tr("The presenter asks to open this address:\n%1\n\nOpen it?").arg(url),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setDefaultButton(QMessageBox::No);
    return WbDialogSeam::instance()->exec(&box) == QMessageBox::Yes;
}

// --- Text defaults and the Copy key ---------------------------------------------------------------------

void WhiteBoardWindow::setDefaultTextFont(const QFont &font)
{
    SharedWhiteBoard::setDefaultTextFont(font);
    if (WbToolState *state = m_toolState.get())
        state->showFont(font);
}

void WhiteBoardWindow::slotConfigureTextDefaults()
{
    TextDefaults dialog(m_owner);
    if (WbDialogSeam::instance()->exec(&dialog) == QDialog::Accepted)
        setDefaultTextFont(dialog.font());
}

void WhiteBoardWindow::setCopyShortcutEnabled(bool on)
{
    ensureForm();
    m_ui->actionCopy->setShortcut(on ? QKeySequence(QKeySequence::Copy) : QKeySequence());
}

} // namespace KR
