/*
 * Keeps the board state that needs no window (pointer table, loading mark, default text font, zoom
 * box) and decides what goes out to the participants. The look-ups workbook(), scene(),
 * currentScene() and activeNetwork() answer null here, and the methods built on them check for
 * that. Outgoing calls go to connectedSender() or, for commands and images during a pause, into a
 * slide's pause queue; except for requestPointerSettings(), nothing is sent unless isPresenter()
 * holds. Pictures go to the workbook's image store, and pointer updates change the table, repaint
 * the areas they touch on the current slide and may be relayed.
 */
#include "sharedwhiteboard.h"
#include "app/core/krfilewriter.h"

#include "graphicsscene.h"
#include "graphicsview.h"
#include "ikr_workbook.h"
#include "wbimagestore.h"

#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/network/wbsave2array.h"

#include "app/core/krlog.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <atomic>

namespace KR {

SharedWhiteBoard::SharedWhiteBoard()
    : m_undoGroup(std::make_unique<UndoGroup>())
{
}

SharedWhiteBoard::~SharedWhiteBoard() = default;

// With null from here, addPicture() and addPictureFromFile() return -1.
IKR_Workbook *SharedWhiteBoard::workbook(int) const
{
    return nullptr;
}

GraphicsScene *SharedWhiteBoard::scene(int, int) const
{
    return nullptr;
}

// With null from here, updatePointer() still keeps its table but repaints nothing.
GraphicsScene *SharedWhiteBoard::currentScene() const
{
    return nullptr;
}

// With null from here, connectedSender() is null as well and nothing leaves the board directly.
WbNetworkImpl *SharedWhiteBoard::activeNetwork() const
{
    return nullptr;
}

void SharedWhiteBoard::RequestQmlViewUpdate()
{
}

void SharedWhiteBoard::updateActions()
{
}

// The level for debug text must stay the one wantsDebugLog() asks about, so that a caller can test
// first and skip building a text nobody logs.
void SharedWhiteBoard::SlotEmitDebugLogMessage(const QString &text, bool debug)
{
    KrLog::log(text, debug ? 99 : 0);
}

bool SharedWhiteBoard::wantsDebugLog() const
{
    return KrLog::wants(99);
}

namespace {
// One counter for all boards of the process, atomic so that it can be read from any thread.
std::atomic<quint64> g_loadingRound{0};
} // namespace

void SharedWhiteBoard::setLoadingFile(bool on)
{
    // Only the change from off to on starts a new round: on, on, off, on raises the counter by
    // two. A remembered round that differs from loadingRound() means another load has begun since.
    if (on && !m_loadingFile)
        ++g_loadingRound;
    m_loadingFile = on;
}

quint64 SharedWhiteBoard::loadingRound()
{
    return g_loadingRound.load();
}

QWidget *SharedWhiteBoard::ownerWidget() const
{
    return nullptr;
}

QWidget *SharedWhiteBoard::client() const
{
    return nullptr;
}

void SharedWhiteBoard::openUrl(const QString &, bool) {}
void SharedWhiteBoard::enterSelectMode(bool) {}
void SharedWhiteBoard::pickPrimaryGridColor(int, int) {}
void SharedWhiteBoard::pickSecondaryGridColor(int, int) {}
void SharedWhiteBoard::setColorKeyHintsVisible(bool) {}
void SharedWhiteBoard::setLineWidthGuard(bool) {}
void SharedWhiteBoard::stepLineWidth(int) {}
void SharedWhiteBoard::setFontControlsEnabled(bool) {}
void SharedWhiteBoard::setPointerMode(int) {}
void SharedWhiteBoard::tabChanged(IKR_Workbook *, GraphicsScene *) {}
void SharedWhiteBoard::sendRemoveSlide(int, int) {}
void SharedWhiteBoard::duplicateSlide(int, int, int, int, const QString &, int) {}
void SharedWhiteBoard::setWorkbookName(IKR_Workbook *) {}
void SharedWhiteBoard::setSlideName(int, int, const QString &, bool) {}

QString SharedWhiteBoard::currentWorkbookName() const
{
    return QString();
}

void SharedWhiteBoard::callStateChanged(quint32) {}
void SharedWhiteBoard::helloAnswerReceived(const QVariantMap &) {}
void SharedWhiteBoard::setGuestPointersAllowed(bool) {}
void SharedWhiteBoard::setCurrentDocument(int, int) {}
void SharedWhiteBoard::setHistoryVisibility(bool) {}
void SharedWhiteBoard::emitPresenterChanged(bool) {}
void SharedWhiteBoard::SignalWhiteboardPresentationStarted(bool) {}
void SharedWhiteBoard::SignalWhiteBoardForceGrantPresentation() {}
void SharedWhiteBoard::showViewerWorkbook(bool, int) {}
void SharedWhiteBoard::removeViewerWorkbook(int) {}
void SharedWhiteBoard::removeViewerWorkbooks() {}
void SharedWhiteBoard::removeViewerSlide(int, int) {}
void SharedWhiteBoard::setViewerSlideName(const QString &) {}
void SharedWhiteBoard::setViewerWorkbookName(const QString &) {}
void SharedWhiteBoard::duplicateSharedSlide(const QString &, const QString &) {}
void SharedWhiteBoard::duplicateSharedSlideAt(int, int, const QString &, const QString &) {}
void SharedWhiteBoard::clearPointers(bool) {}
void SharedWhiteBoard::stopPointing() {}
void SharedWhiteBoard::setPointerNamesShown(bool shown)
{
    m_showPointerNames = shown;
}
void SharedWhiteBoard::showLiveText(int, int, int, const QPointF &, const QString &, bool, const QString &, bool,
                                    const QRectF &, const QString &, double)
{
}

int SharedWhiteBoard::newWorkbook(bool, int, const QString &, bool, bool, bool)
{
    return -1;
}

GraphicsScene *SharedWhiteBoard::addSlide(bool, int, int, int)
{
    return nullptr;
}

bool SharedWhiteBoard::confirmOpenUrl(const QString &)
{
    // Without a window to ask in, nobody agreed.
    return false;
}

void SharedWhiteBoard::sendBoardToLateViewer(const QString &) {}

// Open to guests too, unlike the two senders below; the map tells whether the asker is the
// presenter. The ids of -1 wrap to 65535 and 255 in their unsigned types.
void SharedWhiteBoard::requestPointerSettings()
{
    if (WbNetworkImpl *sender = connectedSender()) {
        sender->sendPointer(quint16(-1), quint16(-1), quint8(-1), false,
                            {{QStringLiteral("gpp"), true}, {QStringLiteral("pr"), isPresenter()}});
    }
}

void SharedWhiteBoard::sendPointerNamesShown(bool shown)
{
    // Only the presenter distributes pointer settings; a guest asked for them answers nothing.
    if (!isPresenter())
        return;
    if (WbNetworkImpl *sender = connectedSender())
        sender->sendPointer(quint16(-1), quint16(-1), 0, false, {{QStringLiteral("pn"), shown}});
}

// Goes straight to the connected sender, also while the presentation is paused; without a
// connection the setting is not sent.
void SharedWhiteBoard::sendPointersLocked(bool locked)
{
    if (!isPresenter())
        return;
    if (WbNetworkImpl *sender = connectedSender())
        sender->sendPointer(quint16(-1), quint16(-1), 0, false, {{QStringLiteral("lp"), locked}});
}

void SharedWhiteBoard::sendCurrentSlide(int workbookId, int slideId, bool flag)
{
    // Only the presenter says which slide everybody shows and whether guests may point; a
    // viewer's own tab changes stay its own. While paused the slide waits for the resume.
    if (!isPresenter() || isPresentationPaused())
        return;
    // The ids are narrowed to 16 bits, so the -2 of a (-2, -2, flag) call leaves as 65534.
    if (WbNetworkImpl *sender = connectedSender())
        sender->sendCurrentSlide(quint16(workbookId), quint16(slideId), flag);
}

QString SharedWhiteBoard::pointerName() const
{
    return m_inCall ? m_localDisplayName : QStringLiteral("Stand Alone");
}

namespace {

// What the slide paints for a pointer: its 24-pixel picture at the position and the name under it.
QRectF pointerArea(const GraphicsScene *slide, const QPointF &at, const QString &name)
{
    // The name can be wider than the picture, so the wider of the two counts, with a margin of 2
    // on each side. For a name 60 wide at (100, 50) the area starts at (98, 48) and is 64 by 44.
    // If the painted pointer grows, this has to grow with it, or moving pointers leave traces.
    const qreal width = qMax<qreal>(24, QFontMetricsF(slide->font()).horizontalAdvance(name));
    return QRectF(at - QPointF(2, 2), QSizeF(width + 4, 44));
}

} // namespace

// The table is keyed by pointerIdStr, not by the number. An invisible pointer leaves the table, a
// known one is moved and perhaps relayed, and an unknown one is added without being relayed.
void SharedWhiteBoard::updatePointer(int workbookId, int slideId, int pointerId, const QPointF &position,
                                     const QString &name, bool visible, const QString &pointerIdStr, bool presenter)
{
    // Only what a pointer covered and covers now is repainted: a full repaint of a slide with many
    // shapes for every pointer move would keep the GUI thread busy.
    GraphicsScene *current = currentScene();
    const auto dirty = [current](const ItemInfo &entry) {
        if (!current)
            return;
        const QRectF area = pointerArea(current, entry.position(), entry.name());
        // The slide's own views repaint just the pointer's area; any other view hears of it from
        // the scene.
        bool otherViews = current->views().isEmpty();
        for (QGraphicsView *view : current->views()) {
            if (auto *slideView = qobject_cast<GraphicsView *>(view))
                slideView->updatePointerArea(area);
            else
                otherViews = true;
        }
        // A slide without any view comes here too, so that listeners to the scene's changed()
        // signal still learn of the pointer.
        if (otherViews)
            current->update(area);
    };
    if (!visible) {
        // The area is worked out from the entry, so it has to be marked before the entry is
        // removed. Hiding an unknown pointer changes nothing.
        const auto it = m_pointers.constFind(pointerIdStr);
        if (it != m_pointers.cend())
            dirty(it.value());
        m_pointers.remove(pointerIdStr);
    } else if (m_pointers.contains(pointerIdStr)) {
        ItemInfo &entry = m_pointers[pointerIdStr];
        // Marked once with the old position and name and once with the new ones: without this
        // first call the old picture would stay on the slide.
        dirty(entry);
        entry.setPosition(position);
        entry.setName(name);
        dirty(entry);
        // A repeated position is not sent again, which also means that a change of name alone is
        // not relayed. The first update after the entry was added goes out even at the same
        // position.
        if (m_relayPointers && (!entry.isRelayed() || entry.lastRelayedPosition() != position) && isPresenter()) {
            if (WbNetworkImpl *sender = connectedSender()) {
                QVariantMap map{{QStringLiteral("p"), position},
                                {QStringLiteral("name"), name},
                                {QStringLiteral("pointerIdStr"), pointerIdStr}};
                map.insert(QStringLiteral("pr"), true);
                sender->sendPointer(quint16(workbookId), quint16(slideId), quint8(pointerId), visible, map);
            }
        }
        entry.setLastRelayedPosition(position);
        entry.setRelayed(true);
    } else {
        ItemInfo entry(pointerId, pointerIdStr, position, name, workbookId, slideId);
        entry.setPresenter(presenter);
        m_pointers.insert(pointerIdStr, entry);
        dirty(entry);
    }
}
void SharedWhiteBoard::captureScreen() {}
void SharedWhiteBoard::addImage() {}
void SharedWhiteBoard::backgroundFromURL(bool) {}
void SharedWhiteBoard::setPropertiesFromItemType(int, int, int, int) {}
void SharedWhiteBoard::setPropertiesFromItemStyle(int) {}
void SharedWhiteBoard::sendPointerClickMode(bool) {}

QFont SharedWhiteBoard::defaultTextFont() const
{
    // The setting is read on first use and kept. A missing or unreadable value gives Courier New
    // 10, and that result is kept too, so the settings are not read again.
    if (!m_defaultFontRead) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                           QStringLiteral("CorvaView"));
        QFont font;
        const QString stored = settings.value(QStringLiteral("wb_DefaultTextFont")).toString();
        if (stored.isEmpty() || !font.fromString(stored)) // nothing stored is no error to report
            font = QFont(QStringLiteral("Courier New"), 10);
        m_defaultTextFont = font;
        m_defaultFontRead = true;
    }
    return m_defaultTextFont;
}

void SharedWhiteBoard::setDefaultTextFont(const QFont &font)
{
    m_defaultTextFont = font;
    // Marks the font as read, or the next defaultTextFont() would replace it with what the
    // settings hold.
    m_defaultFontRead = true;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                       QStringLiteral("CorvaView"));
    settings.setValue(QStringLiteral("wb_DefaultTextFont"), font.toString());
    KrFileWriter::syncSettings(settings);
}

// Rounds up to the next step, with each bound belonging to the lower one: 96 gives 1.0, 97 and 120
// give 1.25, 144 gives 1.5. Above that it is 2.0 however high the value, so 300 gives 2.0 as well.
float SharedWhiteBoard::scaleFactorForDpi(qreal dpi)
{
    if (dpi <= 96)
        return 1.0f;
    if (dpi <= 120)
        return 1.25f;
    if (dpi <= 144)
        return 1.5f;
    return 2.0f;
}

// Null is allowed: the zoom methods below then report no items and empty values, and ignore
// changes.
void SharedWhiteBoard::setZoomBox(QComboBox *box)
{
    m_zoomBox = box;
}

int SharedWhiteBoard::zoomCount() const
{
    return m_zoomBox ? m_zoomBox->count() : 0;
}

QVariant SharedWhiteBoard::zoomItemData(int index) const
{
    return m_zoomBox ? m_zoomBox->itemData(index, Qt::UserRole) : QVariant();
}

QString SharedWhiteBoard::zoomText() const
{
    return m_zoomBox ? m_zoomBox->currentText() : QString();
}

void SharedWhiteBoard::setZoomIndex(int index)
{
    // An index out of range is ignored; passing -1 on would leave the combo box with no current
    // item.
    if (m_zoomBox && index >= 0 && index < m_zoomBox->count())
        m_zoomBox->setCurrentIndex(index);
}

void SharedWhiteBoard::removeLastZoomItem()
{
    if (m_zoomBox && m_zoomBox->count() > 0)
        m_zoomBox->removeItem(m_zoomBox->count() - 1);
}

void SharedWhiteBoard::addZoomItem(const QString &text, const QVariant &data)
{
    // The combo box stores the data under Qt::UserRole, where zoomItemData() looks for it.
    if (m_zoomBox)
        m_zoomBox->addItem(text, data);
}

// Returns -1 for a null picture, an unknown workbook or a workbook without a store; otherwise the
// answer is the store's.
int SharedWhiteBoard::addPicture(int workbookId, int slideId, const QPixmap &picture)
{
    IKR_Workbook *wb = workbook(workbookId);
    if (picture.isNull() || !wb || !wb->imageStore())
        return -1;
    return wb->imageStore()->addPixmap(this, slideId, picture);
}

// Hands the store the file's bytes as they are, without decoding them to a pixmap as addPicture()
// requires. A file that can't be opened or is empty gives -1.
int SharedWhiteBoard::addPictureFromFile(int workbookId, int slideId, const QString &path)
{
    IKR_Workbook *wb = workbook(workbookId);
    if (!wb || !wb->imageStore())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return -1;
    // The name is the format the contents say, whatever the file is called.
    file.seek(0);
    // The format is detected from the device's current position, and readAll() left that at the
    // end, hence the seek. A PNG file named as a JPEG gives "png"; contents of no known image
    // format give an empty string, which is passed on.
    const QString format = QString::fromLatin1(QImageReader::imageFormat(&file));
    return wb->imageStore()->addImageBytes(this, slideId, bytes, format);
}

void SharedWhiteBoard::setAuthentication(const QString &user, const QString &password)
{
    m_authUser = user;
    m_authPassword = password;
}

// Hosts are kept in lower case and once each, so adding one again in other capitals changes
// nothing. An empty host is ignored.
void SharedWhiteBoard::addStorageHost(const QString &host)
{
    if (!host.isEmpty() && !m_storageHosts.contains(host, Qt::CaseInsensitive))
        m_storageHosts << host.toLower();
}

// Covers both "no sender" and "sender not connected", so callers need a single null check.
WbNetworkImpl *SharedWhiteBoard::connectedSender() const
{
    WbNetworkImpl *sender = activeNetwork();
    return sender && sender->isConnected() ? sender : nullptr;
}

void SharedWhiteBoard::sendCommand(int workbookId, int slideId, int itemId, int stackPos, const QVariantMap &map,
                                   bool truncated)
{
    // The slide is looked up even when not paused: a command for an unknown slide is dropped in
    // both cases.
    GraphicsScene *slide = scene(workbookId, slideId);
    if (!slide || !isPresenter())
        return;
    // The queue belongs to the command's own slide and needs no connection, so commands made
    // during a pause are kept even while offline.
    WbNetworkImpl *out = isPresentationPaused() ? slide->pauseQueue() : connectedSender();
    if (!out)
        return;
    out->sendCommand(quint16(workbookId), quint16(slideId), itemId, stackPos, map);
    // Uses the same target as the command, so the index follows it in the pause queue as well as
    // on the wire.
    if (truncated)
        out->sendUndoIndex(quint16(workbookId), quint16(slideId), stackPos, true);
}

void SharedWhiteBoard::sendGenericCommand(const QVariantMap &map)
{
    // Unlike sendCommand(), this needs a connected sender even while paused.
    WbNetworkImpl *sender = connectedSender();
    if (!sender || !isPresenter())
        return;
    GraphicsScene *current = currentScene();
    // A generic map names no slide, so the current slide's queue takes it; with no current slide
    // it goes out at once.
    if (isPresentationPaused() && current)
        current->pauseQueue()->sendGeneric(map);
    else
        sender->sendGeneric(map);
}

bool SharedWhiteBoard::sendImageData(quint16 workbookId, quint16 imageId, const QString &name,
                                     const QByteArray &bytes)
{
    if (!isPresenter())
        return false;
    GraphicsScene *current = currentScene();
    // Image data carries no slide id, so during a pause it waits in the current slide's queue.
    // Without a current slide the result is false.
    WbNetworkImpl *out = isPresentationPaused() ? (current ? current->pauseQueue() : nullptr) : connectedSender();
    return out && out->sendImageData(workbookId, imageId, name, bytes);
}

bool SharedWhiteBoard::sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked)
{
    if (!isPresenter())
        return false;
    WbNetworkImpl *out = nullptr;
    if (isPresentationPaused()) {
        // The ids were narrowed to unsigned 16 bits, and the cast to qint16 brings a negative one
        // back before the look-up: 65535 becomes -1 again. The link waits with the slide it names,
        // which need not be the current one.
        GraphicsScene *slide = scene(qint16(workbookId), qint16(slideId));
        out = slide ? slide->pauseQueue() : nullptr;
    } else {
        out = connectedSender();
    }
    return out && out->sendImageLink(workbookId, slideId, imageId, linked);
}

} // namespace KR
