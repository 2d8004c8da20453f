// Backgrounds and pictures through the window: styles, clearing, a picture shape as the
// background, files, the clipboard, the background library, and pictures by address from the
// web-service simulator over HTTP and HTTPS (test CA): redirects, loops, a stall, oversized
// replies, the test download's retries.

#include "windowfixture.h"

#include "../../support/testcertificates.h"
#include "../../support/webservicesim.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {

// Answers the address prompt from a queue (rejecting once it is empty), a file dialog with its
// path, and keeps every message box as "title|text".
class ImageSeam : public WbDialogSeam
{
public:
    // Construction registers the seam and destruction unregisters it, so it works by scope. The
    // tests declare it before the window, which means the window is destroyed first and no dialog
    // it opens while closing meets a seam that is gone.
    ImageSeam() { WbDialogSeam::setInstance(this); }
    ~ImageSeam() override { WbDialogSeam::setInstance(nullptr); }
    // Decides by the dialog's runtime type and returns at once, so no dialog blocks the run. The
    // three types are siblings under QDialog, so the order of the casts does not matter. A dialog
    // of another type counts as cancelled.
    int exec(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            return QMessageBox::Ok;
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            // An empty path plays the user who cancels the file dialog.
            if (filePath.isEmpty())
                return QDialog::Rejected;
            files->selectFile(filePath);
            return QDialog::Accepted;
        }
        if (auto *prompt = qobject_cast<QInputDialog *>(dialog)) {
            // Counted before the queue is looked at, so a prompt that gets rejected still counts.
            // The guard test relies on this, since it never queues an address.
            ++prompts;
            promptTitle = prompt->windowTitle();
            // Read before setTextValue below replaces it, so this is the text the window itself
            // offered.
            initialText = prompt->textValue();
            if (addresses.isEmpty())
                return QDialog::Rejected;
            prompt->setTextValue(addresses.takeFirst());
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }
    QStringList boxes;
    QStringList addresses;
    QString filePath;
    QString promptTitle;
    QString initialText;
    int prompts = 0;
};

// The slide-size question of the scene: never asked by these small pictures, answered if it is.
struct QuietKrSeam : KrDialogSeam
{
    // Holds window titles, not the message texts. One instance serves the whole run and the list
    // is never cleared, so a question raised in one test also fails a later test that expects it
    // empty.
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->windowTitle();
        return QMessageBox::Ok;
    }
    // Boxes that are shown without waiting for an answer are dropped and leave no trace in texts.
    void show(QMessageBox *) override {}
};

// The fill matters: a QPixmap made from a size alone has undefined pixels, and the colour checks
// read pixel (0, 0).
QPixmap filled(int w, int h, const QColor &c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// Encodes in memory: the buffer writes straight into bytes and must be open before save can write
// to it.
QByteArray pngBytes(const QPixmap &p)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    p.save(&buffer, "PNG");
    return bytes;
}

// Bit by bit CRC-32 as PNG chunks use it: start with all ones, take the low bit first, invert at
// the end. The inner step avoids a branch: a low bit of 1 makes 0 - 1 wrap to 0xffffffff, so the
// polynomial is mixed in, while a low bit of 0 makes the mask 0 and leaves just the shift.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : data) {
        // The cast keeps a byte such as 0x89 from being sign-extended to 0xffffff89 where char is
        // signed, which would spoil the upper 24 bits.
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header announces width × height pixels and holds none of them.
QByteArray announcedPng(quint32 width, quint32 height)
{
    // The chunk type sits in the same array as the data because a PNG chunk's CRC covers both, but
    // not the length field before them.
    QByteArray ihdr("IHDR");
    // Writes each number with its highest byte first, as PNG requires. 40000 is 0x9c40 and becomes
    // 00 00 9c 40.
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            ihdr.append(char((v >> shift) & 0xff));
    // Eight bits per channel, RGBA, then the compression, filter and interlace bytes. The explicit
    // length is needed because the zero bytes would otherwise end the string early.
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The length field says 13: four bytes of width, four of height and the five above, without
    // the type name. Here too the leading zeros call for an explicit count.
    png.append("\x00\x00\x00\x0d", 4).append(ihdr);
    const quint32 crc = crc32(ihdr);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(char((crc >> shift) & 0xff));
    // The result is 33 bytes whatever size it announces: 8 of signature, 4 of length, 17 of type
    // and data, 4 of CRC. The header is well formed, so a reader learns the size before it finds
    // that no pixel data follows.
    return png;
}

// Within a few steps of the colour (JPEG files come back a little off).
bool near(QRgb got, const QColor &want)
{
    // Compares channel by channel and ignores alpha. The limit is exclusive: against a red of 255,
    // 244 passes and 243 does not.
    return qAbs(qRed(got) - want.red()) < 12 && qAbs(qGreen(got) - want.green()) < 12 && qAbs(qBlue(got) - want.blue()) < 12;
}

// With times left at 0 the field is omitted and the rule has no limit. A limited rule placed
// before an unlimited one for the same path scripts a sequence, such as two failures and then a
// picture.
QJsonObject rule(const QJsonObject &match, const QJsonObject &reply, int times = 0)
{
    QJsonObject r{{QStringLiteral("match"), match}, {QStringLiteral("reply"), reply}};
    if (times > 0)
        r.insert(QStringLiteral("times"), times);
    return r;
}
QJsonObject onPath(const QString &path) { return {{QStringLiteral("path"), path}}; }
QJsonObject bytesReply(const QByteArray &bytes)
{
    // The picture travels inside a JSON rule, which holds text and not raw bytes, hence base64.
    // That is plain ASCII, so Latin-1 converts it without loss.
    return {{QStringLiteral("body_b64"), QString::fromLatin1(bytes.toBase64())},
            {QStringLiteral("content_type"), QStringLiteral("image/png")}};
}
QJsonObject pictureReply() { return bytesReply(pngBytes(filled(8, 6, Qt::darkCyan))); }
// The location goes out as given, so a caller can test a relative target such as /hop/2 as well as
// a full address.
QJsonObject redirectReply(const QString &location)
{
    QJsonArray headers;
    headers.append(QJsonArray{QStringLiteral("Location"), location});
    return {{QStringLiteral("status"), 302}, {QStringLiteral("body"), QString()}, {QStringLiteral("headers"), headers}};
}
QJsonObject statusReply(int status) { return {{QStringLiteral("status"), status}, {QStringLiteral("html"), QStringLiteral("no")}}; }

} // namespace

// Both simulators live as long as the test object, and each network test replaces the rules of the
// server it uses. Window, slide and dialog seam are made anew in each test function that needs
// them, so undo counts and boxes start fresh there.
class TestWbImages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certs;
    WebServiceSim m_http;
    // Declared after the certificate folder, so the server is destroyed before the folder with its
    // key and certificate is deleted.
    WebServiceSim m_https;
    QuietKrSeam m_krSeam;

    // The port comes from the running simulator, so an address is built when a test needs it,
    // after initTestCase has started the servers.
    QString httpUrl(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_http.port()).arg(path); }
    QString httpsUrl(const QString &path) const { return QStringLiteral("https://localhost:%1%2").arg(m_https.port()).arg(path); }
    // Matches by the start of the path, so one prefix such as /reload/ gathers the requests for
    // several pictures. Tests that count this way use paths of their own, which keeps other tests'
    // requests out of the count.
    static QList<QJsonObject> requestsTo(const WebServiceSim &sim, const QString &prefix)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : sim.requests())
            if (r.value(QStringLiteral("path")).toString().startsWith(prefix))
                out << r;
        return out;
    }
    // The slide's picture shapes.
    static QList<Image *> pictures(Document *slide)
    {
        // The scene's items include other shapes too. The cast to Image filters them out, and also
        // drops a graphics item for which the slide returns null.
        QList<Image *> out;
        for (QGraphicsItem *g : slide->items())
            if (auto *image = dynamic_cast<Image *>(slide->itemFromGraphicsItem(g)))
                out << image;
        return out;
    }
    // Goes through the store of the slide's workbook by the background's id, so it checks the
    // stored picture and not what is painted. Call it when a background is set; with the id at -1
    // there is no picture to read.
    static QRgb backgroundColour(TestWindow *window)
    {
        Document *slide = window->currentDocument();
        return window->workbookById(slide->workbookId())->imageStore()->picture(slide->backgroundImageId()).pixel(0, 0);
    }
    // Types the address into the prompt and waits until the download ended in a box or a change.
    static bool loadFromAddress(TestWindow *window, ImageSeam &seam, const QString &address, bool background)
    {
        window->clearURL();
        // Both counts are taken before the prompt opens, so an outcome that arrives during
        // backgroundFromURL itself is seen as well as one that comes later.
        const int commands = window->currentDocument()->getUndoStack()->count();
        const int boxes = seam.boxes.size();
        seam.addresses << address;
        window->backgroundFromURL(background);
        // A box means the download failed and a longer undo stack means a picture was placed.
        // Returns false when neither happens within 20 seconds. Callers check which of the two it
        // was.
        return QTest::qWaitFor([&] {
            return seam.boxes.size() > boxes || window->currentDocument()->getUndoStack()->count() > commands;
        }, 20000);
    }

private slots:
    // Runs once before the other tests. The order counts: test mode redirects the standard paths
    // before the settings are initialised, and the certificates must exist before their paths are
    // used.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Kr::initSettings();
        Kr::setDialogSeam(&m_krSeam);
        QVERIFY(TestCertificates::make(m_certs.path()));
        // The simulator's certificate comes from this test CA, so the downloads over HTTPS need
        // the setting to accept it.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_http.start());
        QVERIFY(m_https.start(QJsonArray(), m_certs.filePath(QStringLiteral("server.pem")),
                              m_certs.filePath(QStringLiteral("server.key"))));
    }

    void typedAddressesAreCompleted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        QTest::newRow("no scheme") << "example.test/a.png" << "http://example.test/a.png";
        QTest::newRow("https kept") << "https://example.test/a.png" << "https://example.test/a.png";
        // The scheme is recognised in any case, and the address is returned as typed, not in lower
        // case.
        QTest::newRow("any case") << "HTTP://example.test/a.png" << "HTTP://example.test/a.png";
        QTest::newRow("four characters") << "a.io" << "http://a.io";
        // Four characters are the shortest input that is completed. Anything shorter gives an
        // empty address, even if it has a dot in it.
        QTest::newRow("three characters") << "a.b" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("file scheme becomes a host") << "file:///etc/passwd" << "http://file:///etc/passwd";
    }
    void typedAddressesAreCompleted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, address);
        QCOMPARE(WhiteBoardWindow::completedImageAddress(typed), address);
    }

    void promptIsGuardedFor2000msAfterClosing()
    {
        ImageSeam seam;
        auto window = setUpWindow();
        window->backgroundFromURL();
        // No address is queued, so this prompt is cancelled. The guard must start after a
        // cancelled prompt too.
        QCOMPARE(seam.prompts, 1);
        QCOMPARE(seam.promptTitle, QStringLiteral("Load Image From URL"));
        QCOMPARE(seam.initialText, QStringLiteral("http://"));
        // Asks for a picture shape instead of a background: one guard covers both kinds, so this
        // call opens nothing.
        window->backgroundFromURL(false);
        QTest::qWait(1500);
        window->backgroundFromURL();
        QCOMPARE(seam.prompts, 1);
        // The upper limit is 1500 + 1500 = 3000 ms. It also shows that a refused call does not
        // restart the guard: the call at about 1500 ms would then have held it until about 3500
        // ms.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isUrlPromptGuarded(), 1500);
        window->backgroundFromURL();
        QCOMPARE(seam.prompts, 2);
    }

    void backgroundStyles_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("style");
        QTest::newRow("stretched") << "actionBackgroundStretched" << 0;
        QTest::newRow("tiled") << "actionBackgroundTiled" << 1;
        QTest::newRow("centred") << "actionBackgroundCentered" << 2;
        QTest::newRow("scaled") << "actionBackgroundScaled" << 3;
        QTest::newRow("not scaled, a new slide's style") << "actionBackgroundNotScaled" << 4;
    }
    void backgroundStyles()
    {
        QFETCH(QString, action);
        QFETCH(int, style);
        ImageSeam seam;
        auto window = setUpWindow();
        Document *slide = window->currentDocument();
        const QList<QAction *> styles{window->form()->actionBackgroundStretched, window->form()->actionBackgroundTiled,
                                      window->form()->actionBackgroundCentered, window->form()->actionBackgroundScaled,
                                      window->form()->actionBackgroundNotScaled};
        // Stays null if no action has the name in the data row, so a misspelt row fails at the
        // check below and not at a null pointer.
        QAction *chosen = nullptr;
        for (QAction *a : styles)
            chosen = a->objectName() == action ? a : chosen;
        QVERIFY(chosen);
        const int before = slide->getUndoStack()->count();
        // True in the last row, as a new slide already has style 4. That row therefore expects no
        // command even from the first trigger, while the other four expect one.
        const bool alreadyThere = slide->backgroundStyle() == style;
        chosen->trigger();
        QCOMPARE(slide->backgroundStyle(), style);
        QCOMPARE(slide->getUndoStack()->count(), before + (alreadyThere ? 0 : 1));
        for (QAction *a : styles)
            QCOMPARE(a->isChecked(), a == chosen);
        // The same style again: no command, and its mark stays.
        chosen->trigger();
        QCOMPARE(slide->getUndoStack()->count(), before + (alreadyThere ? 0 : 1));
        // Triggering a checkable action can toggle it off, so choosing the current style again is
        // the case where its mark could get lost.
        QVERIFY(chosen->isChecked());
        if (!alreadyThere) {
            window->undo();
            QCOMPARE(slide->backgroundStyle(), int(GraphicsScene::NotScaled));
        }
    }

    void backgroundFromFilesAndClearing()
    {
        QTemporaryDir dir;
        const QString red = dir.filePath("red.png");
        QVERIFY(filled(20, 10, Qt::red).save(red));
        const QString broken = dir.filePath("broken.png");
        QFile f(broken);
        // Text under a .png name: the file exists and opens, so the failure comes from decoding
        // it.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("no picture") > 0);
        // Closing flushes the text to disk before the window reads the file.
        f.close();

        ImageSeam seam;
        auto window = setUpWindow();
        QSignalSpy logs(window.get(), &WhiteBoardWindow::SignalLogMessage);
        Document *slide = window->currentDocument();

        seam.filePath = broken;
        window->backgroundFromFile();
        // An id of -1 means the slide has no background; stored pictures have ids from 0 up.
        QCOMPARE(slide->backgroundImageId(), -1);
        window->addImage();
        QVERIFY(pictures(slide).isEmpty());
        QVERIFY(logs.count() >= 1);
        // Takes the first argument of the latest signal. An unreadable file is reported in the log
        // and not in a box, which the empty list of boxes below confirms.
        QCOMPARE(logs.last().first().toString(), QStringLiteral("WB: Failed to open image at %1").arg(broken));
        QVERIFY(seam.boxes.isEmpty());

        seam.filePath = red;
        window->backgroundFromFile();
        QVERIFY(slide->backgroundImageId() >= 0);
        QVERIFY(near(backgroundColour(window.get()), Qt::red));

        window->addImage();
        QCOMPARE(pictures(slide).size(), 1);
        QVERIFY(pictures(slide).first()->isSelected());

        QAction *clear = window->form()->actionBackgroundClear;
        // Disabled by hand first, so that finding it enabled proves updateActions did it and not
        // an earlier state.
        clear->setEnabled(false);
        window->updateActions();
        QVERIFY(clear->isEnabled());
        clear->trigger();
        QCOMPARE(slide->backgroundImageId(), -1);
        window->updateActions();
        QVERIFY(!clear->isEnabled());
        window->undo();
        QVERIFY(slide->backgroundImageId() >= 0);
        // There is no updateActions call between the undo and this check: undoing the clear has to
        // refresh the action by itself.
        QVERIFY(clear->isEnabled());
        QVERIFY(m_krSeam.texts.isEmpty());
    }

    void selectedPictureBecomesTheBackground_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("changes");
        QTest::newRow("one picture") << "picture" << true;
        QTest::newRow("two pictures") << "picture,picture2" << false;
        QTest::newRow("an ellipse") << "ellipse" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void selectedPictureBecomesTheBackground()
    {
        QFETCH(QString, selection);
        QFETCH(bool, changes);
        ImageSeam seam;
        auto window = setUpWindow();
        Document *slide = window->currentDocument();
        slide->addImageShape(filled(8, 8, Qt::green), false, QString(), QPointF());
        slide->addImageShape(filled(8, 8, Qt::blue), false, QString(), QPointF(20, 20));
        Ellipse *ellipse = slide->newEllipse(QRectF(40, 40, 10, 10), QBrush(Qt::red), QPen(Qt::black), 1.0);
        // The ellipse is pushed as a command to get onto the slide. The undo count is read further
        // down, so this setup does not disturb the comparison.
        pushCommand(std::make_unique<AddShapeCommand>(slide, ellipse, false, -1));
        const QList<Image *> images = pictures(slide);
        QCOMPARE(images.size(), 2);
        // Adding a shape may leave it selected, which would change what each row means, so the
        // selection starts out empty.
        slide->clearSelection();
        // Skipping empty parts turns the empty selection into no names at all. Otherwise it would
        // give one empty name, and the loop would select the second picture.
        const QStringList names = selection.split(',', Qt::SkipEmptyParts);
        for (const QString &name : names) {
            if (name == "ellipse")
                ellipse->setSelected(true);
            else
                images.at(name == "picture" ? 0 : 1)->setSelected(true);
        }
        const int before = slide->getUndoStack()->count();
        window->changeBackground();
        QCOMPARE(slide->getUndoStack()->count(), before + (changes ? 1 : 0));
        // The background takes over the shape's image id, so both refer to the same stored
        // picture.
        QCOMPARE(slide->backgroundImageId(), changes ? images.at(0)->imageId() : -1);
        // The picture shape stays on the slide after its picture has become the background.
        QCOMPARE(pictures(slide).size(), 2);
    }

    void clipboardBackground_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("set");
        QTest::newRow("file address of a picture") << "file" << true;
        // A file address takes precedence over image data. If the file is missing the paste fails
        // and does not fall back to the yellow image.
        QTest::newRow("missing file, image data too") << "missing+image" << false;
        QTest::newRow("image data") << "image" << true;
        QTest::newRow("text only") << "text" << false;
        // The path part names a file that does exist on disk, so this row fails if the code looks
        // at the path without checking that the address is a local one.
        QTest::newRow("web address whose path is a local picture") << "web" << false;
    }
    void clipboardBackground()
    {
        QFETCH(QString, content);
        QFETCH(bool, set);
        QTemporaryDir dir;
        const QString picture = dir.filePath("clip.png");
        QVERIFY(filled(12, 12, Qt::magenta).save(picture));
        auto *mime = new QMimeData;
        if (content == "file")
            mime->setUrls({QUrl::fromLocalFile(picture)});
        if (content == "missing+image") {
            mime->setUrls({QUrl::fromLocalFile(dir.filePath("gone.png"))});
            mime->setImageData(filled(12, 12, Qt::yellow).toImage());
        }
        if (content == "image")
            mime->setImageData(filled(12, 12, Qt::magenta).toImage());
        if (content == "text")
            mime->setText("not a picture");
        if (content == "web")
            mime->setUrls({QUrl("http://example.test" + picture)});
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);

        ImageSeam seam;
        auto window = setUpWindow();
        window->form()->actionBackgroundFromClipboard->trigger();
        Document *slide = window->currentDocument();
        QCOMPARE(slide->backgroundImageId() >= 0, set);
        if (set) {
            QVERIFY(seam.boxes.isEmpty());
            QVERIFY(near(backgroundColour(window.get()), Qt::magenta));
        } else {
            QCOMPARE(seam.boxes, QStringList{"Cannot Paste|E1010401: There is no image in the clipboard to paste as "
                                             "the background."});
        }
    }

    void backgroundLibraryFollowsItsFolder()
    {
        ImageSeam seam;
        auto window = setUpWindow();
        QDir library(window->backgroundsDir());
        QVERIFY(library.exists());
        // Files left from an earlier run would show up as menu entries and break the exact
        // comparisons below.
        for (const QString &old : library.entryList(QDir::Files))
            library.remove(old);
        QVERIFY(filled(10, 10, Qt::red).save(library.filePath("sea.jpg")));
        QVERIFY(filled(10, 10, Qt::blue).save(library.filePath("seaside.png")));
        // The menu shows the name up to its first dot, so this file appears as "a" and not as
        // "a.b".
        QVERIFY(filled(10, 10, Qt::green).save(library.filePath("a.b.bmp")));
        QFile note(library.filePath("sea.txt"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();
        // A folder with a picture's name must not be listed, just as sea.txt must not be.
        QVERIFY(library.mkpath("folder.png"));
        QMenu *menu = window->form()->menuFrom_Library_2;
        const auto entries = [menu] {
            QStringList texts;
            for (QAction *a : menu->actions())
                texts << a->text();
            return texts;
        };
        // Polls because the menu follows the folder with a delay. The entries are in name order,
        // which the indexes used below depend on.
        QTRY_COMPARE(entries(), (QStringList{"a", "sea", "seaside"}));

        // "sea" takes the first file by name that starts with it: sea.jpg, not seaside.png.
        menu->actions().at(1)->trigger();
        QVERIFY(near(backgroundColour(window.get()), Qt::red));
        menu->actions().at(2)->trigger();
        QVERIFY(near(backgroundColour(window.get()), Qt::blue));

        library.remove("seaside.png");
        QTRY_COMPARE(entries(), (QStringList{"a", "sea"}));
        QVERIFY(m_krSeam.texts.isEmpty());
    }

    // Each a clear error and nothing added, or the picture where it belongs.
    void picturesByAddress_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("error");
        // An empty error means the picture must arrive, and "*" accepts any error text after the
        // fixed start of the message. Any other value must occur in the box.
        QTest::newRow("http picture shape") << "http" << "/pic.png" << false << "";
        QTest::newRow("https background") << "https" << "/pic.png" << true << "";
        QTest::newRow("http redirect") << "http" << "/hop/1" << true << "";
        QTest::newRow("https redirect") << "https" << "/hop/1" << false << "";
        QTest::newRow("http loop") << "http" << "/loop/a" << true << "Too many redirects";
        QTest::newRow("https loop to itself") << "https" << "/self" << true << "Too many redirects";
        // Following this redirect would leave the encrypted connection, so it is refused although
        // the target is an ordinary picture address.
        QTest::newRow("https down to http") << "https" << "/down" << true << "Redirect refused";
        QTest::newRow("stall") << "http" << "/stall.png" << true << "*";
        QTest::newRow("https stall") << "https" << "/stall.png" << false << "*";
        QTest::newRow("oversized reply") << "http" << "/huge.png" << true << "*";
        QTest::newRow("oversized picture") << "https" << "/giant.png" << true << "Invalid image file";
        QTest::newRow("not a picture") << "http" << "/page" << false << "Invalid image file";
        QTest::newRow("missing") << "https" << "/missing.png" << true << "*";
        // "@cred" is a marker for the test body, not part of the requested path.
        QTest::newRow("credentials in the address") << "http" << "/pic.png@cred" << true << "user name";
    }
    void picturesByAddress()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, path);
        QFETCH(bool, background);
        QFETCH(QString, error);
        WebServiceSim &sim = scheme == "http" ? m_http : m_https;
        const auto url = [&](const QString &p) { return scheme == "http" ? httpUrl(p) : httpsUrl(p); };
        QJsonObject oversized = pictureReply();
        // The reply announces 90,000,000 bytes but carries the small picture, so the size limit is
        // tested without sending that much data.
        oversized.insert("content_length", QStringLiteral("90000000"));
        // Only the server of the row's scheme gets these rules. The second hop names a full
        // address and the first a relative one, so a redirect row covers both forms. The giant
        // picture announces 40000 × 40000, that is 1.6 billion pixels, in a tiny file.
        sim.setRules({rule(onPath("/pic.png"), pictureReply()),
                      rule(onPath("/hop/1"), redirectReply("/hop/2")),
                      rule(onPath("/hop/2"), redirectReply(url("/pic.png"))),
                      rule(onPath("/loop/a"), redirectReply("/loop/b")),
                      rule(onPath("/loop/b"), redirectReply("/loop/a")),
                      rule(onPath("/self"), redirectReply("/self")),
                      rule(onPath("/down"), redirectReply(httpUrl("/pic.png"))),
                      rule(onPath("/stall.png"), QJsonObject{{"stall_ms", 4000}, {"body", "late"}}),
                      rule(onPath("/huge.png"), oversized),
                      rule(onPath("/giant.png"), bytesReply(announcedPng(40000, 40000))),
                      rule(onPath("/page"), QJsonObject{{"html", "a page"}})});
        // The simulators outlive the data rows, so the requests of this row are counted as a
        // difference.
        const int requestsBefore = sim.requests().size();

        ImageSeam seam;
        auto window = setUpWindow();
        // Well below the 4000 ms stall, so the timeout ends the download before the late body is
        // sent.
        window->setImageDownloadTimeout(1000);
        Document *slide = window->currentDocument();
        const int commands = slide->getUndoStack()->count();
        QString address = url(path);
        if (path.endsWith("@cred"))
            address = url("/pic.png").replace("//", "//user:secret@");
        QVERIFY(loadFromAddress(window.get(), seam, address, background));

        if (error.isEmpty()) {
            QVERIFY2(seam.boxes.isEmpty(), qPrintable(seam.boxes.join('\n')));
            QCOMPARE(slide->backgroundImageId() >= 0, background);
            QCOMPARE(pictures(slide).size(), background ? 0 : 1);
            // One undo step per picture, whether it became the background or a shape.
            QCOMPARE(slide->getUndoStack()->count(), commands + 1);
            return;
        }
        // Leaves time for a second box or a late change to turn up before the counts are checked.
        QTest::qWait(100);
        QCOMPARE(seam.boxes.size(), 1);
        QVERIFY2(seam.boxes.first().startsWith("Download Image Error|Downloading image "), qPrintable(seam.boxes.first()));
        if (error != "*")
            QVERIFY2(seam.boxes.first().contains(error), qPrintable(seam.boxes.first()));
        QCOMPARE(slide->getUndoStack()->count(), commands);
        QCOMPARE(slide->backgroundImageId(), -1);
        QVERIFY(pictures(slide).isEmpty());
        const int requests = sim.requests().size() - requestsBefore;
        // An address with credentials is refused before anything is sent to the server.
        if (path.endsWith("@cred"))
            QCOMPARE(requests, 0);
        // A loop is given up after at most five redirects.
        QVERIFY(requests <= 1 + 5);
        // The message quotes the address, so the password in it must not be shown.
        for (const QString &line : seam.boxes)
            QVERIFY(!line.contains("secret"));
    }

    void testDownloadRetries_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("logs");
        // 99 failures are more than the download will ever use up, so the count of 5 is its own
        // limit: the first attempt and four retries.
        QTest::newRow("always failing: five attempts")
            << 99 << true << 5 << "Download Image Error|Downloading image for background, error: *"
            << QStringList{"FileDownloadError|File failed for download"};
        QTest::newRow("second retry succeeds") << 2 << true << 3 << "Download Image Test|Downloading image by URL: SUCCESS"
                                               << QStringList();
        // A reply that arrives but is no picture is final: one request and no retry, unlike a
        // server error.
        QTest::newRow("no picture") << 0 << false << 1 << "Download Image Error|Downloading image by URL, error: Invalid image file"
                                    << QStringList{"DownloadImageTest|File Download Failure: Invalid Image File"};
    }
    void testDownloadRetries()
    {
        QFETCH(int, failures);
        QFETCH(bool, picture);
        QFETCH(int, requests);
        QFETCH(QString, box);
        QFETCH(QStringList, logs);
        // Gives each row its own path, so its requests can be counted alone. The tag's first six
        // characters make /asset/always/, /asset/second/ and, with the space removed from "no
        // pic", /asset/nopic/.
        const QString asset = QStringLiteral("/asset/%1/").arg(QString::fromLatin1(QTest::currentDataTag()).left(6).toLower().remove(' '));
        QJsonArray rules;
        // The failing rule comes first and runs out after the given number of uses; the rule added
        // next then answers. With 2 failures the third request gets the picture.
        if (failures > 0)
            rules << rule(QJsonObject{{"path", asset}}, statusReply(500), failures);
        rules << rule(QJsonObject{{"path", asset}}, picture ? pictureReply() : QJsonObject{{"body", "<html/>"}});
        m_https.setRules(rules);

        ImageSeam seam;
        auto window = setUpWindow();
        window->setTestImageAddress(httpsUrl(asset));
        QSignalSpy sent(window.get(), &WhiteBoardWindow::SignalSendLogs);
        window->form()->actionTest_Cloud_Access->trigger();
        QVERIFY(window->isImageTestRunning());
        QTRY_COMPARE_WITH_TIMEOUT(seam.boxes.size(), 1, 20000);
        QVERIFY(!window->isImageTestRunning());
        // A further retry or a repeated report would add a second box in this time.
        QTest::qWait(200);
        QCOMPARE(seam.boxes.size(), 1);
        if (box.endsWith('*'))
            QVERIFY2(seam.boxes.first().startsWith(box.chopped(1)), qPrintable(seam.boxes.first()));
        else
            QCOMPARE(seam.boxes.first(), box);
        QStringList sentLogs;
        for (const QList<QVariant> &s : sent)
            sentLogs << s.at(0).toString() + '|' + s.at(1).toString();
        QCOMPARE(sentLogs, logs);

        const QList<QJsonObject> made = requestsTo(m_https, asset);
        QCOMPARE(made.size(), requests);
        // The first attempt uses the plain address; the query fields appear from the first retry
        // on.
        QVERIFY(made.first().value("query").toObject().isEmpty());
        // The index equals the retry number: request 1 in the list must carry retryCount 1.
        for (int i = 1; i < made.size(); ++i) {
            const QJsonObject query = made.at(i).value("query").toObject();
            QCOMPARE(query.value("retryCount").toString(), QString::number(i));
            // The query names Qt's error code and not the HTTP status: a 500 reply is
            // InternalServerError, whose value is 401, so the text is error401.
            QCOMPARE(query.value("errorType").toString(), QStringLiteral("error%1").arg(int(QNetworkReply::InternalServerError)));
        }
    }

    // Used to be: a failing ordinary picture during a test download was retried against the test
    // address, and its failure reported as the test's.
    void ordinaryFailureDuringTestIsNotRetried()
    {
        const QString asset = QStringLiteral("/asset/slowtest/");
        // The 1500 ms stall keeps the test download running while the ordinary picture fails with
        // a 404. Both must overlap for this test to mean anything.
        m_https.setRules({rule(onPath(asset), QJsonObject{{"stall_ms", 1500}, {"body_b64", QString::fromLatin1(pngBytes(filled(4, 4, Qt::red)).toBase64())}}),
                          rule(onPath("/broken.png"), statusReply(404))});
        ImageSeam seam;
        auto window = setUpWindow();
        window->setTestImageAddress(httpsUrl(asset));
        QSignalSpy sent(window.get(), &WhiteBoardWindow::SignalSendLogs);
        window->testFromURL(true);
        QVERIFY(loadFromAddress(window.get(), seam, httpsUrl("/broken.png"), true));
        QCOMPARE(seam.boxes.size(), 1);
        QVERIFY2(seam.boxes.first().startsWith("Download Image Error|Downloading image for background, error: "),
                 qPrintable(seam.boxes.first()));
        QVERIFY(window->isImageTestRunning());
        // Still the first attempt: the other download's failure has not used up one of the test's
        // retries.
        QCOMPARE(window->imageTestAttempt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(seam.boxes.size(), 2, 20000);
        QCOMPARE(seam.boxes.at(1), QStringLiteral("Download Image Test|Downloading image by URL: SUCCESS"));
        QCOMPARE(requestsTo(m_https, asset).size(), 1);
        QCOMPARE(requestsTo(m_https, "/broken.png").size(), 1);
        QCOMPARE(sent.count(), 0);
        // The test download succeeded but leaves the slide alone; its picture is not used as a
        // background.
        QCOMPARE(window->currentDocument()->backgroundImageId(), -1);
    }

    // Reload Slide asks again for the slide's pictures that came from addresses (the background
    // and picture shapes), and only in a meeting as a participant: alone, or as the presenter who
    // sent them, nothing is asked.
    void reloadAsksAgainForTheSlidesPictures()
    {
        const QString bg = QStringLiteral("/reload/bg.png");
        const QString pic = QStringLiteral("/reload/pic.png");
        // The background's first answer is cyan, every later one magenta; the picture shape starts
        // cyan here and is magenta at its address.
        m_http.setRules({rule(onPath(bg), pictureReply(), 1),
                         rule(onPath(bg), bytesReply(pngBytes(filled(8, 6, Qt::magenta)))),
                         rule(onPath(pic), bytesReply(pngBytes(filled(8, 6, Qt::magenta))))});
        ImageSeam seam;
        auto window = setUpWindow();
        Document *slide = window->currentDocument();
        WbImageStore *store = window->workbookById(slide->workbookId())->imageStore();
        // An id of -1 asks for the slide's background; a shape's id asks for that shape's picture.
        slide->fetchImage(-1, httpUrl(bg), QString());
        QTRY_VERIFY_WITH_TIMEOUT(slide->hasBackgroundPixmap(), 20000);
        Image *image = slide->newImageShape(filled(8, 6, Qt::darkCyan), -1);
        pushCommand(std::make_unique<AddShapeCommand>(slide, image, false, -1));
        slide->fetchImage(image->id(), httpUrl(pic), QString()); // has its picture: nothing asked
        // The call above asked for nothing because the shape already has its picture, so the
        // address is set here for the reload to use.
        image->setImageUrl(httpUrl(pic));
        const auto colours = [&] {
            return qMakePair(slide->backgroundPixmap().toImage().pixel(0, 0), image->pixmap().toImage().pixel(0, 0));
        };
        const QRgb cyan = QColor(Qt::darkCyan).rgb();
        const QRgb magenta = QColor(Qt::magenta).rgb();
        QCOMPARE(colours(), qMakePair(cyan, cyan));
        const auto asked = [&] { return requestsTo(m_http, "/reload/").size(); };
        // The background's first download alone; the shape's address has not been requested yet.
        QCOMPARE(asked(), 1);

        // Not in a meeting, then presenting: nothing.
        window->reloadCurrentDocument();
        window->setClient(nullptr);
        // The checks on isPresenter show that the last flag decides the role here: true makes this
        // side the presenter, and false in the later call a participant.
        window->SlotWhiteboardCallState(true, false, true, true);
        QVERIFY(window->isPresenter());
        window->reloadCurrentDocument();
        // A request that should not happen needs time to arrive, otherwise the unchanged count
        // would prove nothing.
        QTest::qWait(300);
        QCOMPARE(asked(), 1);
        QCOMPARE(colours(), qMakePair(cyan, cyan));

        // A participant: both are asked for once more and shown anew.
        window->SlotWhiteboardCallState(true, false, true, false);
        QVERIFY(!window->isPresenter());
        // Noted before the reload, so that the check after it looks for the old picture.
        const int backgroundId = slide->backgroundImageId();
        window->reloadCurrentDocument();
        // Checked right after the call: the old picture leaves the store at once, before its
        // replacement has arrived.
        QVERIFY(!store->contains(backgroundId));
        // One earlier request and two new ones, for the background and the shape. The colours are
        // polled separately, as a request is counted before its picture is shown.
        QTRY_COMPARE_WITH_TIMEOUT(asked(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(colours(), qMakePair(magenta, magenta), 20000);
        QCOMPARE(requestsTo(m_http, bg).size(), 2);
        QVERIFY(seam.boxes.isEmpty());
        // Ends the meeting state before the window is destroyed.
        window->SlotWhiteboardCallState(false, false, false, false);
    }
};

// Creates the application object that the widgets need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestWbImages)
#include "tst_wbimages.moc"
