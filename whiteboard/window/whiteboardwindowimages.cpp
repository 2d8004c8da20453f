// Backgrounds and pictures of the whiteboard window: the background styles, clearing it, a
// background from a file, the clipboard, a web address or the background library folder, picture
// shapes from a file or an address, the test download with its retries, and fetching the cloud
// pictures of the current slide again.
//
// Pictures by address go only through PictureNetwork: web addresses only, TLS verified with the
// client's settings, redirects followed a few hops and never into the local network from outside,
// the reply's size capped and the picture's size read before it is decoded.

#include "whiteboardwindow.h"
#include "whiteboardwindowform.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setbackgroundimagestylecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/picturenetwork.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QMimeData>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {

// Names of the dynamic properties that travel on a reply. One finished signal serves all picture
// downloads, so startImageDownload writes the purpose and the redirect count onto the reply and
// fileDownloaded reads them back.
const char KindProperty[] = "background";
const char HopsProperty[] = "krRedirectHops";
// The purposes of a download, compared as strings. On success fileDownloaded tests for the test
// kind and the background kind, and anything else ends up as a picture shape.
const QLatin1String BackgroundKind("1");
const QLatin1String ShapeKind("0");
const QLatin1String TestKind("2");
// Counts requests, not retries: the first is attempt 1 and a failure is retried while the attempt
// is below 5, so a test makes at most four retries.
constexpr int TestAttempts = 5;
// Counted from the moment the address prompt closes, not from when it opens.
constexpr int PromptGuardMs = 2000;
// Set on the network manager in setUpImages; setImageDownloadTimeout replaces it later.
constexpr int DefaultDownloadTimeoutMs = 30000;
// An image asset on the learning platform's web server.
const char DefaultTestAddress[] = "https://learn.quillmark.com/asset/5d0c8e1f3a9b47c6b2e4f7a1c9d3e8b5/";

// Decides which files of the backgrounds folder get a menu entry. QDir matches name filters
// without regard to case unless told otherwise, so SKY.PNG is listed as well.
QStringList libraryFilters()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
            QStringLiteral("*.gif"), QStringLiteral("*.tiff"), QStringLiteral("*.svg")};
}

// A file name as a name filter that matches it literally, followed by anything.
QString literalPrefixFilter(const QString &name)
{
    // QDir name filters treat *, ? and [ as wildcards, so each is wrapped in brackets to stand for
    // itself: "map?" becomes "map[?]*" and "a[1]" becomes "a[[]1]*". A closing bracket needs no
    // wrapping, as it has no meaning without an open one.
    QString filter;
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            filter += QLatin1Char('[') + c + QLatin1Char(']');
        else
            filter += c;
    }
    return filter + QLatin1Char('*');
}

void imageWarn(QWidget *parent, const QString &title, const QString &text)
{
    // The box lives on the stack and runs through WbDialogSeam like the other dialogs here, so the
    // caller goes on only after that exec returns.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    WbDialogSeam::instance()->exec(&box);
}

// The dialogs live as long as the window, whoever their parent is.
QFileDialog *imageFileDialog(QObject *window, QWidget *parent, const QString &caption, const QString &folder)
{
    auto *dialog = new QFileDialog(parent, caption, folder,
                                   WhiteBoardWindow::tr("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)"));
    // The parent may be the owner, which can outlive the window, so the window's end deletes the
    // dialog explicitly. The dialog is also the context object of the connection: if its parent
    // deletes it first, the connection goes with it and nothing is deleted twice.
    QObject::connect(window, &QObject::destroyed, dialog, [dialog] { delete dialog; });
    return dialog;
}

} // namespace

void WhiteBoardWindow::setUpImages()
{
    // Run this once the form's actions exist, because the connections below dereference them.
    WhiteBoardWindowForm *ui = m_ui.get();
    m_testImageAddress = QLatin1String(DefaultTestAddress);
    m_imageDownloads = new PictureNetwork(QString(), this);
    m_imageDownloads->setTransferTimeout(DefaultDownloadTimeoutMs);
    connect(m_imageDownloads, &QNetworkAccessManager::finished, this, &WhiteBoardWindow::fileDownloaded);
    connect(m_imageDownloads, &QNetworkAccessManager::sslErrors, this,
            [this](QNetworkReply *reply, const QList<QSslError> &errors) {
                // Never ignored: a server that does not prove its name gives no picture.
                for (const QSslError &error : errors)
                    SlotEmitDebugLogMessage(QStringLiteral("WB image download SSL error from %1: %2")
                                                .arg(reply->url().toString(QUrl::RemoveUserInfo), error.errorString()));
            });

    connect(ui->actionBackgroundClear, &QAction::triggered, this, &WhiteBoardWindow::clearBackGroundImage);
    connect(ui->actionBackgroundFromFile, &QAction::triggered, this, &WhiteBoardWindow::backgroundFromFile);
    connect(ui->actionBackgroundFromClipboard, &QAction::triggered, this, &WhiteBoardWindow::backgroundFromClipboard);
    // The overload without parameters is picked on purpose: triggered carries a checked flag, and
    // the bool overload would take that flag as its choice between background and shape.
    connect(ui->actionBackgroundFromURL, &QAction::triggered, this, qOverload<>(&WhiteBoardWindow::backgroundFromURL));
    connect(ui->actionTest_Cloud_Access, &QAction::triggered, this, qOverload<>(&WhiteBoardWindow::testFromURL));
    connect(ui->actionReload_Slide, &QAction::triggered, this, &WhiteBoardWindow::reloadCurrentDocument);
    for (QAction *style : {ui->actionBackgroundNotScaled, ui->actionBackgroundScaled, ui->actionBackgroundStretched,
                           ui->actionBackgroundCentered, ui->actionBackgroundTiled})
        connect(style, &QAction::triggered, this, &WhiteBoardWindow::backgroundStyleChanged);

    // Must be set before the watcher and the first refresh below, as both use it.
    m_backgroundsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                       + QStringLiteral("/tq5/Backgrounds");
    m_backgroundsWatcher = new QFileSystemWatcher(this);
    m_backgroundsWatcher->addPath(m_backgroundsDir);
    connect(m_backgroundsWatcher, &QFileSystemWatcher::directoryChanged, this,
            &WhiteBoardWindow::slotRefreshBackgroundImagesList);
    // Fills the menu once at the start; later refreshes come from the watcher. The argument is
    // ignored, since the slot reads m_backgroundsDir.
    slotRefreshBackgroundImagesList(QString());
}

void WhiteBoardWindow::setImageDownloadTimeout(int ms)
{
    // Before setUpImages there is no manager and the value is dropped, after which setUpImages
    // applies the default. Call this afterwards for it to take effect.
    if (m_imageDownloads)
        m_imageDownloads->setTransferTimeout(ms);
}

QString WhiteBoardWindow::completedImageAddress(const QString &typed)
{
    // Three characters or fewer count as no address: "abc" gives an empty string, and
    // backgroundFromURL then stops without a message.
    if (typed.size() <= 3)
        return QString();
    if (typed.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return typed;
    return QStringLiteral("http://") + typed;
}

// --- Style, clearing, a picture shape as the background ---

void WhiteBoardWindow::checkBackgroundStyle(int style)
{
    if (!m_formBuilt)
        return;
    // setChecked does not emit triggered, so updating the marks cannot run backgroundStyleChanged
    // again. A style that matches none of the five leaves all of them unchecked.
    m_ui->actionBackgroundStretched->setChecked(style == GraphicsScene::Stretched);
    m_ui->actionBackgroundTiled->setChecked(style == GraphicsScene::Tiled);
    m_ui->actionBackgroundCentered->setChecked(style == GraphicsScene::Centered);
    m_ui->actionBackgroundScaled->setChecked(style == GraphicsScene::Scaled);
    m_ui->actionBackgroundNotScaled->setChecked(style == GraphicsScene::NotScaled);
}

void WhiteBoardWindow::backgroundStyleChanged()
{
    Document *slide = currentDocument();
    if (!slide || !m_formBuilt)
        return;
    // sender() is valid only while a signal is being delivered, so this slot has to be reached by
    // connection. The not scaled action has no branch of its own and is covered by the starting
    // value.
    const QObject *from = sender();
    int style = GraphicsScene::NotScaled;
    if (from == m_ui->actionBackgroundScaled)
        style = GraphicsScene::Scaled;
    else if (from == m_ui->actionBackgroundStretched)
        style = GraphicsScene::Stretched;
    else if (from == m_ui->actionBackgroundCentered)
        style = GraphicsScene::Centered;
    else if (from == m_ui->actionBackgroundTiled)
        style = GraphicsScene::Tiled;
    // The same style again sends nothing; its check mark, which the trigger just toggled off,
    // comes back.
    if (slide->backgroundStyle() != style)
        pushCommand(std::make_unique<SetBackgroundImageStyleCommand>(slide, style, true, -1));
    // Runs whether or not a command was pushed. With a centered slide, clicking Centered pushes
    // nothing, but the click has unchecked the action and this line checks it again.
    checkBackgroundStyle(style);
}

void WhiteBoardWindow::clearBackGroundImage()
{
    // The -1 stands where changeBackground passes a picture's id. reloadCurrentDocument likewise
    // treats only ids from 0 up as a background picture.
    if (Document *slide = currentDocument())
        pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, -1, true, -1, false));
}

void WhiteBoardWindow::changeBackground()
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    // Exactly one item must be selected and it must be a picture; with none, several or another
    // shape nothing happens. The test comes before first(), which must not be called on an empty
    // list.
    const QList<QGraphicsItem *> selected = slide->selectedItems();
    if (selected.size() != 1)
        return;
    auto *image = dynamic_cast<Image *>(slide->itemFromGraphicsItem(selected.first()));
    if (!image)
        return;
    // Passes the id the shape already has, so no picture data is loaded or copied here. The shape
    // itself is not removed by this method.
    pushCommand(std::make_unique<SetBackgroundImageCommand>(slide, image->imageId(), true, -1, false));
    updateActions();
}

// --- Files ---

void WhiteBoardWindow::backgroundFromFile()
{
    // Created on first use and kept for later calls.
    if (!m_backgroundDialog)
        m_backgroundDialog = imageFileDialog(this, m_owner ? m_owner : this, tr("New Background Image"), m_imageDir);
    QFileDialog *dialog = m_backgroundDialog;
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setModal(true);
    // Set on every call, not just at creation: the folder is shared with the Add Image dialog,
    // which may have moved it since this one was last shown.
    dialog->setDirectory(m_imageDir);
    if (WbDialogSeam::instance()->exec(dialog) == QDialog::Accepted)
        SlotOpenBackgroundImageSelected();
}

void WhiteBoardWindow::addImage()
{
    // A second trigger while the dialog is showing must not run exec on it again.
    if (m_imageDialog && m_imageDialog->isVisible())
        return;
    if (!m_imageDialog)
        m_imageDialog = imageFileDialog(this, m_owner ? m_owner : this, tr("Add Image"), m_imageDir);
    QFileDialog *dialog = m_imageDialog;
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setModal(true);
    dialog->setDirectory(m_imageDir);
    if (WbDialogSeam::instance()->exec(dialog) == QDialog::Accepted)
        SlotOpenImageFileSelected();
}

void WhiteBoardWindow::SlotOpenBackgroundImageSelected()
{
    Document *slide = currentDocument();
    if (!m_backgroundDialog || !slide)
        return;
    const QStringList files = m_backgroundDialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString path = files.first();
    // Remembered before the picture is loaded, so even an unreadable file makes the next dialog
    // open in its folder.
    m_imageDir = QFileInfo(path).absolutePath();
    const QPixmap picture(path);
    // QPixmap is null when the file cannot be read as a picture; the old background then stays.
    if (picture.isNull())
        return;
    m_backgroundDialog->hide();
    slide->setBackgroundImage(picture, path);
}

void WhiteBoardWindow::SlotOpenImageFileSelected()
{
    Document *slide = currentDocument();
    if (!m_imageDialog || !slide)
        return;
    // Comes before the file checks, so the old selection is dropped even when no picture is added.
    slide->clearSelection();
    const QStringList files = m_imageDialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return;
    const QString path = files.first();
    m_imageDir = QFileInfo(path).absolutePath();
    const QPixmap picture(path);
    if (picture.isNull()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: Failed to open image at %1").arg(path), false);
        return;
    }
    m_imageDialog->hide();
    // The shape is added first, then the handles are set and select mode is entered, the same
    // order fileDownloaded uses for a picture by address.
    slide->addImageShape(picture, true, path, QPointF());
    slide->setItemHandles();
    enterSelectMode(true);
}

// --- Clipboard ---

void WhiteBoardWindow::backgroundFromClipboard()
{
    Document *slide = currentDocument();
    if (!slide)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Each way to fail leaves this false, so a missing file, an unreadable one and a clipboard
    // without a picture all end in the one warning below.
    bool set = false;
    // Addresses take precedence: when the clipboard offers any, only the first is tried and image
    // data beside it is not looked at. value(0) yields an empty QUrl for an empty list, which then
    // fails the path test.
    if (mime && mime->hasUrls()) {
        // A file on this machine only; a web address is no file, whatever its path says.
        const QUrl url = mime->urls().value(0);
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const QPixmap picture(path);
            if (!picture.isNull()) {
                slide->setBackgroundImage(picture, QString());
                set = true;
            }
        }
    } else if (mime && mime->hasImage()) {
        const QPixmap picture = QPixmap::fromImage(qvariant_cast<QImage>(mime->imageData()));
        if (!picture.isNull()) {
            slide->setBackgroundImage(picture, QString());
            set = true;
        }
    }
    if (!set)
        imageWarn(m_owner, tr("Cannot Paste"),
             QStringLiteral("E1010401: ") + tr("There is no image in the clipboard to paste as the background."));
}

// --- Addresses ---

void WhiteBoardWindow::backgroundFromURL(bool background)
{
    // Set before exec, because the prompt runs its own event loop and the action could be
    // triggered again while it is open.
    if (m_urlDialogOpen)
        return;
    m_urlDialogOpen = true;
    QInputDialog prompt(m_owner);
    prompt.setWindowTitle(tr("Load Image From URL"));
    // The 67 trailing spaces widen the label, and with it the prompt, to leave room for a long
    // address.
    prompt.setLabelText(tr("Enter the URL for the image.") + QString(67, QLatin1Char(' ')));
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setTextEchoMode(QLineEdit::Normal);
    prompt.setTextValue(QStringLiteral("http://"));
    const int answer = WbDialogSeam::instance()->exec(&prompt);
    // A second prompt right after the first closed is a double trigger, not a new request.
    QTimer::singleShot(PromptGuardMs, this, &WhiteBoardWindow::clearURL);
    // The guard timer is started above this check, so a cancelled prompt calls clearURL after the
    // delay too.
    if (answer != QDialog::Accepted)
        return;
    const QString address = completedImageAddress(prompt.textValue());
    if (address.isEmpty())
        return;
    // Tolerant parsing repairs common slips in typed addresses, such as a space in the path.
    const QUrl url(address, QUrl::TolerantMode);
    SlotEmitDebugLogMessage(QStringLiteral("Downloading WB image from url: ") + url.toString(QUrl::RemoveUserInfo));
    startImageDownload(url, background ? BackgroundKind : ShapeKind, 0);
}

void WhiteBoardWindow::testFromURL()
{
    // The attempt counter and the running flag are both set before the download starts: a refused
    // address fails inside that call, and imageDownloadFailed logs and ends the test only if the
    // flag is already up.
    m_downloadAttempt = 1;
    SlotEmitDebugLogMessage(QStringLiteral("TEST: Downloading WB image from url: ") + m_testImageAddress);
    m_urlTestRunning = true;
    startImageDownload(QUrl(m_testImageAddress), TestKind, 0);
}

void WhiteBoardWindow::startImageDownload(const QUrl &url, const QString &kind, int hops)
{
    // Credentials never travel in an address, and nothing but the web is asked.
    QNetworkReply *reply = url.userInfo().isEmpty() && m_imageDownloads ? m_imageDownloads->getPicture(url) : nullptr;
    // Without a reply no finished signal will come, so the failure has to be reported from here.
    // Redirects and retries pass through this check as well.
    if (!reply) {
        imageDownloadFailed(kind, tr("Only web addresses (http or https) without a user name can be loaded."));
        return;
    }
    reply->setProperty(KindProperty, kind);
    reply->setProperty(HopsProperty, hops);
}

void WhiteBoardWindow::imageDownloadFailed(const QString &kind, const QString &error)
{
    // Clearing the flag ends the test, so its failure is logged once however many attempts it
    // took. The warning below is shown for every kind.
    if (kind == TestKind && m_urlTestRunning) {
        emit SignalSendLogs(QStringLiteral("FileDownloadError"), QStringLiteral("File failed for download"));
        m_urlTestRunning = false;
    }
    imageWarn(m_owner, tr("Download Image Error"), tr("Downloading image for background, error: %1").arg(error));
}

void WhiteBoardWindow::fileDownloaded(QNetworkReply *reply)
{
    // The reply must not be deleted directly inside a slot of its finished signal; deleteLater
    // keeps it valid until this method has returned.
    reply->deleteLater();
    const QString kind = reply->property(KindProperty).toString();
    const int hops = reply->property(HopsProperty).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        SlotEmitDebugLogMessage(QStringLiteral("Downloading image for background, error: %1").arg(reply->errorString()));
        // Only the test download retries, and only against the test address: an ordinary picture
        // that fails while a test runs is reported as it is.
        if (kind == TestKind && m_urlTestRunning && m_downloadAttempt < TestAttempts) {
            // The arg calls bind to the literal alone, before the address is joined, so a percent
            // sign in the address is left as it is. If the first request ends with Qt's error 3,
            // host not found, the suffix is "?retryCount=1&errorType=error3".
            const QString retry = m_testImageAddress + QStringLiteral("?retryCount=%1&errorType=error%2")
                                                           .arg(m_downloadAttempt)
                                                           .arg(int(reply->error()));
            // Raised only after the address is built, so the address names the attempt that
            // failed, not the one about to start. The redirect count begins at 0 again with each
            // retry.
            ++m_downloadAttempt;
            startImageDownload(QUrl(retry), kind, 0);
            return;
        }
        imageDownloadFailed(kind, reply->errorString());
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are followed by hand, one request per hop, so each target passes the checks below
    // before it is contacted.
    if (PictureNetwork::isRedirectStatus(status)) {
        const QUrl target = PictureNetwork::redirectTarget(reply);
        // Compares each hop with the address that sent it, not with the first one. A refusal ends
        // a test download at once, as only network errors are retried.
        if (target.isEmpty() || !target.userInfo().isEmpty() || !PictureNetwork::mayRedirect(reply->url(), target)) {
            imageDownloadFailed(kind, tr("Redirect refused"));
            return;
        }
        // hops is the number of redirects already followed: the first reply carries 0, so exactly
        // MaxRedirects are followed and the next is refused. A target equal to its own address is
        // caught at once instead of using up the hops.
        if (target == reply->url() || hops >= PictureNetwork::MaxRedirects) {
            imageDownloadFailed(kind, tr("Too many redirects"));
            return;
        }
        SlotEmitDebugLogMessage(QStringLiteral("Downloading image for background redirected to: ")
                                + target.toString(QUrl::RemoveUserInfo));
        startImageDownload(target, kind, hops + 1);
        return;
    }
    m_downloadData = reply->readAll();
    Document *slide = currentDocument();
    // A test needs no slide; the other kinds are dropped without a message when none is open. The
    // slide is the one current when the reply arrives. Past this check slide can be null only for
    // a test, which is why the branches at the end use it untested.
    if (!slide && kind != TestKind)
        return;
    // Decoded only when the picture tells a sane size first; the user's own choice, kept whole.
    const QPixmap picture = QPixmap::fromImage(WbImageStore::decodePicture(m_downloadData, 0));
    if (picture.isNull()) {
        SlotEmitDebugLogMessage(QStringLiteral("Downloaded image from URL failed: Invalid image file."));
        imageWarn(m_owner, tr("Download Image Error"),
             tr("Downloading image by URL, error: %1").arg(tr("Invalid image file")));
        // Data that is no picture ends the test without a retry, and its log entry differs from
        // the one for a failed request.
        if (kind == TestKind) {
            m_urlTestRunning = false;
            emit SignalSendLogs(QStringLiteral("DownloadImageTest"),
                                QStringLiteral("File Download Failure: Invalid Image File"));
        }
        return;
    }
    SlotEmitDebugLogMessage(QStringLiteral("Downloaded image from URL: successful"));
    if (kind == TestKind) {
        m_urlTestRunning = false;
        imageWarn(m_owner, tr("Download Image Test"), tr("Downloading image by URL: SUCCESS"));
    } else if (kind == BackgroundKind) {
        slide->setBackgroundImage(picture, QString());
    } else {
        slide->addImageShape(picture, true, QString(), QPointF());
        slide->setItemHandles();
        enterSelectMode(true);
    }
}

// --- Background library ---

void WhiteBoardWindow::slotRefreshBackgroundImagesList(const QString &)
{
    // The menu pointer is null until the form is built.
    if (!m_formBuilt)
        return;
    QMenu *menu = m_ui->menuFrom_Library_2;
    const QList<QAction *> old = menu->actions();
    // The actions belong to the window, not the menu, so taking them off the menu does not free
    // them; without deleteLater each refresh would leave the old set behind. Deletion is deferred
    // because an action may still be delivering its signal.
    for (QAction *action : old) {
        menu->removeAction(action);
        action->deleteLater();
    }
    const QFileInfoList files = QDir(m_backgroundsDir).entryInfoList(libraryFilters(), QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        // baseName stops at the first dot, so "sky.png" shows as "sky". This text is also the key
        // slotBackgroundMenuItemTriggered uses to find the file again, so changing how it is made
        // means changing the search there.
        auto *action = new QAction(file.baseName(), this);
        connect(action, &QAction::triggered, this, &WhiteBoardWindow::slotBackgroundMenuItemTriggered);
        menu->addAction(action);
    }
}

void WhiteBoardWindow::slotBackgroundMenuItemTriggered()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return;
    const QDir folder(m_backgroundsDir);
    // The folder is read again at the click, so a file deleted since the last refresh gives no
    // match and the slot stops. For "sky" the filter is "sky*", which finds "sky.png" whatever its
    // extension; the first match by name is used.
    const QStringList matches = folder.entryList({literalPrefixFilter(action->text())}, QDir::Files, QDir::Name);
    Document *slide = currentDocument();
    if (matches.isEmpty() || !slide)
        return;
    const QString path = folder.path() + QLatin1Char('/') + matches.first();
    const QPixmap picture(path);
    if (!picture.isNull())
        slide->setBackgroundImage(picture, path);
}

// --- Cloud pictures again ---

void WhiteBoardWindow::reloadCurrentDocument()
{
    // Only a connected participant who is not the presenter fetches again; for anyone else the
    // slide stays untouched.
    if (!m_networking || !m_networking->isConnected() || isPresenter())
        return;
    SlotEmitDebugLogMessage(QStringLiteral("WB: Reloading current document"));
    Document *slide = currentDocument();
    if (!slide)
        return;
    Workbook *book = workbookById(slide->workbookId());
    // Without a workbook there is no store to clear, but the pictures are still blanked and asked
    // for again.
    WbImageStore *store = book ? book->imageStore() : nullptr;
    // fetchImage asks again only for a picture that is missing: the old one goes first.
    if (slide->backgroundImageId() >= 0 && !slide->backgroundImageUrl().isEmpty()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: Reloading background: %1").arg(slide->backgroundImageId()));
        if (store)
            store->removeImage(slide->backgroundImageId());
        slide->setBackgroundPixmap(QPixmap());
        // The first argument says where the picture belongs: -1 for the background, the shape's
        // own id in the loop below.
        slide->fetchImage(-1, slide->backgroundImageUrl(), slide->backgroundImageExpiry());
    }
    for (QGraphicsItem *graphic : slide->items()) {
        auto *image = dynamic_cast<Image *>(slide->itemFromGraphicsItem(graphic));
        // A picture without an address could not be fetched again, so it is skipped before
        // anything is removed and keeps what it shows.
        if (!image || image->imageUrl().isEmpty())
            continue;
        SlotEmitDebugLogMessage(QStringLiteral("WB: Reloading image: %1").arg(image->imageId()));
        if (store)
            store->removeImage(image->imageId());
        // Blanked before the fetch, so the old picture does not stay on view while the new one is
        // on its way.
        image->setPixmap(QPixmap());
        slide->fetchImage(image->id(), image->imageUrl(), image->imageExpiry());
    }
    slide->update(QRectF());
    if (book)
        book->updateImagesFromCache();
}

} // namespace KR
