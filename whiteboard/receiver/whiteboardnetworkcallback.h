#pragma once
// WhiteboardNetworkCallback: applies decoded whiteboard messages. One class serves the meeting
// (remote: a presenter's workbooks are kept as viewer workbooks), the workbook file reader, a
// paste of copied shapes and a slide duplication (local: everything goes into one target
// workbook, and pasted or duplicated shapes are sent on as new commands).
//
// Outside data arrives here: every id, key and value is checked before it is used, and a message
// that names nothing this participant has, or carries values that cannot be read, is logged and
// changes nothing. A command that cannot be applied still holds its place on the undo stack, so
// that the stack positions of later commands stay aligned with the sender's.

#include "whiteboard/network/ikr_whiteboardnetworkcallback.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <memory>
#include <vector>

namespace KR {

class Document;
class GraphicsScene;
class Item;
class SharedWhiteBoard;
class ShapeCommand;
class UndoStack;
class WbMessage;

class WhiteboardNetworkCallback : public IKR_WhiteboardNetworkCallback
{
public:
    WhiteboardNetworkCallback(SharedWhiteBoard *whiteBoard, bool remote, int workbookId, int slideId);
    virtual ~WhiteboardNetworkCallback();
    WhiteboardNetworkCallback(const WhiteboardNetworkCallback &) = delete;
    WhiteboardNetworkCallback &operator=(const WhiteboardNetworkCallback &) = delete;

    // Commands whose stack position is greater are ignored (0 or more); -1 applies every one.
    void setLastStackPosition(int position) { m_lastStackPosition = position; }
    int lastStackPosition() const { return m_lastStackPosition; }
    int workbookId() const { return m_workbookId; }
    int slideId() const { return m_slideId; }
    bool isRemote() const { return m_remote; }
    // The pixels the pictures of every workbook this receiver stored pictures in decode to, at
    // most: a participant (or a file) gets no more than one workbook's budget.
    static constexpr qint64 MaxSenderPixels = WbImageStore::MaxWorkbookPixels;
    // Pictures refused for the pixel budgets so far.
    int refusedPictures() const { return m_refusedPictures; }

    void onCallState(quint32 state) override;
    void onHello(const QVariantMap &map) override;
    void onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos,
                   const QVariantMap &map) override;
    // A viewer keeps an add command's map as these bytes (see AbstractCommand::encodedParameterMap).
    void onEncodedCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos, const QVariantMap &map,
                          const char *encodedMap, int encodedLength) override;
    void onPointer(quint16 workbookId, quint16 slideId, quint8 number, bool visible, const QVariantMap &map) override;
    void onLiveText(quint16 workbookId, quint16 slideId, quint8 number, bool visible,
                    const QVariantMap &map) override;
    void onCurrentSlide(quint16 workbookId, quint16 slideId, bool flag) override;
    void onRemove(quint16 workbookId, quint16 slideId) override;
    void onUndoIndex(quint16 workbookId, quint16 slideId, qint32 index, bool flag) override;
    void onImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes) override;
    void onInfo(quint16 workbookId, quint16 slideId, const QVariantMap &map) override;
    void onGeneric(const QVariantMap &map) override;
    void onImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked) override;
    void onHold(quint16 workbookId, quint16 slideId, bool hold) override;
    void setSender(const QString &callId) override { m_sender = callId; }
    QString sender() const { return m_sender; }
    // Senders whose presenter-only messages were dropped (each is logged once).
    int refusedSenderCount() const { return m_refusedSenders.size(); }

    // Addresses a participant may ask us to open: http and https with a host.
    static bool isWebAddress(const QString &url);

    // The shape an add-shape command makes, made and loaded from its values on any thread (the
    // plain shapes are no QObjects: nothing binds them to the thread that made them); null for a
    // command that makes none this way (other commands, shapes that need their slide or the GUI
    // thread: texts, pictures, movies; a shape without its id).
    static std::unique_ptr<Item> makeShapeAhead(qint32 itemId, const QVariantMap &map);
    // onCommand for a command whose shape was made ahead (makeShapeAhead): the command goes the
    // same way, with that shape in place of a new one.
    void onCommand(quint16 workbookId, quint16 slideId, qint32 itemId, qint32 stackPos, const QVariantMap &map,
                   std::unique_ptr<Item> madeAhead);

private:
    // The bytes of the command being received, as onEncodedCommand has them (none otherwise).
    struct EncodedMap
    {
        const char *data = nullptr;
        int size = 0;
    };
    // The workbook id messages address: the viewer id (remote) or the target workbook (local).
    int targetWorkbookId(quint16 wireWorkbookId) const;
    Document *document(int workbookId, int slideId) const;
    // Whether that workbook is being filled from a file (see SharedWhiteBoard::isLoadingFile).
    bool loadingInto(int workbookId) const;
    void addShape(Document *slide, int itemId, int stackPos, QVariantMap &map, bool send,
                  std::unique_ptr<Item> madeAhead, EncodedMap encoded);
    void imageSteps(Document *slide, Item *image, int itemId, int stackPos, QVariantMap &map);
    void applyCommand(Document *slide, int commandId, int itemId, int stackPos, const QVariantMap &map, bool send);
    void videoCommand(const QVariantMap &map);
    void openUrl(const QVariantMap &map);
    void log(const QString &text) const;
    // What a presenter's command did to this viewer's "Shared Slide" (one line per command, in
    // the program's log).
    void logViewerCommand(const Document *slide, int commandId, int itemId) const;
    // Whether a message only the presenter may send is taken from the current sender: always
    // for messages of no participant (files, pastes), else only from the presenter's call id.
    bool fromPresenter(const char *what);

    // A slide sent whole again (for a participant who joined late) reaches this participant too,
    // with commands it already holds: each would go on top of its history as a copy, and the
    // closing undo index would undo every copy again. Such commands are kept aside instead, and
    // the undo index that closes the run drops them when it leaves every copy undone; anything
    // else replays them first, so the slide and its history end as the copies would leave them.
    // A command kept aside: its map is that of the held command at its position, in the form
    // alreadyHeld found equal (kept aside, thousands of decoded maps would only wait to be freed).
    struct HeldCommand {
        quint16 workbookId, slideId;
        qint32 itemId, stackPos;
        int form;
    };
    struct HeldRun {
        int workbookId = -1;
        int slideId = -1;
        // The slide's undo index when the run began (unchanged while it lasts).
        int index = -1;
        QString sender;
        std::vector<HeldCommand> commands;
        // The slide's background picture address, which a slide's history carries after its last
        // command: it puts nothing on the stack, so it waits with the run and is applied after it
        // (after the copies when the run is replayed, as it came).
        bool hasAddress = false;
        HeldCommand address{};
        QVariantMap addressMap;
    };
    // Whether the command at stackPos of this viewer slide is applied and is this very command:
    // the form of the held command's map found equal to map (see heldMap), -1 when not. encoded, the
    // bytes map came as, tells a command kept as its bytes without comparing maps.
    int alreadyHeld(Document *slide, int commandId, qint32 itemId, qint32 stackPos, const QVariantMap &map,
                    EncodedMap encoded) const;
    // A held command's map in a form alreadyHeld compares: 0 as it came, 1 as its shape is now, 2
    // as it came completed by the command's own values.
    QVariantMap heldMap(const ShapeCommand *held, int form) const;
    // Applies the commands kept aside, as they would have been when they came.
    void replayHeldRun();
    // Ends a run at an undo index for its slide: true when the copies could be dropped.
    bool dropHeldRun(quint16 workbookId, quint16 slideId, qint32 index, bool flag);
    // Applies a run's waiting background address as the presenter's (the run is over).
    void applyHeldAddress(const HeldRun &run);

    // Commands received one after another for one slide go on its stack as a quiet run (see
    // UndoStack::beginQuietRun): the window hears of the stack once, when any other message comes
    // or the event loop next turns, not once per command.
    void quietRunOn(Document *slide);
    void endQuietRun();

    SharedWhiteBoard *m_whiteBoard;
    bool m_remote;
    int m_workbookId;
    int m_slideId;
    int m_lastStackPosition = -1;
    QSet<int> m_pictureWorkbooks;
    QString m_sender;
    QSet<QString> m_refusedSenders;
    int m_refusedPictures = 0;
    HeldRun m_heldRun;
    bool m_replayingHeld = false;
    QPointer<UndoStack> m_quietStack;
    EncodedMap m_encoded;
    // Reads kept bytes back into maps; made when first needed.
    mutable std::unique_ptr<WbMessage> m_mapDecoder;
};

} // namespace KR
