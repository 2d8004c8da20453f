// Feeds arbitrary packets to every reader of the sharing engine that takes packets off the
// network. The input is a run of records: one byte that picks the reader, two bytes of length
// (big-endian) and that many bytes, copied into a pooled packet as the framing would deliver it.
// Readers keep their state across the records of one input (a call that waits for its answer,
// messages being put together), and start afresh for every input.
//   0  the control connection of a call in call (rate, participants, rights, channel data)
//   1  the control connection of a call waiting for the answer to its set-up
//   2  the data connection of a call waiting for the answer to its channel open
//   3  the presenter's remote input (from the controlling call, whose id is 0x41 bytes)
//   4  the whiteboard channel      5  the chat channel
// The whiteboard channel's participants are the calls whose ids are 16 bytes of 0x41, 0x42 or 0x43.

#include "corvaview/engine/call.h"
#include "corvaview/engine/chatmgr.h"
#include "corvaview/engine/iconnection.h"
#include "corvaview/engine/iinputhandler.h"
#include "corvaview/engine/inputmgr.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/moderation.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/whiteboardmgr.h"

#include <QtCore/QCoreApplication>
#include <cstdint>
#include <cstring>

using namespace KR;

namespace {

const QUuid kController = QUuid::fromRfc4122(QByteArray(16, '\x41'));

class Scope : public IInputScope
{
public:
    bool SharesDesktop() override { return true; }
    bool IsProcessShared(qint64) override { return true; }
    bool AllowsClipboard() override { return true; }
    QPoint SharedOrigin() override { return QPoint(); }
    qint64 ProcessAt(int, int) override { return 1; }
    qint64 ForegroundProcess() override { return 1; }
};

class Handler : public IInputHandler
{
public:
    long ShowRemotePointer(int kind, int x, int y) override { return kind + x + y >= 0 ? KR_S_OK : KR_S_FALSE; }
    long InjectMouseEvent(int kind, int x, int y, int data) override { return kind + x + y + data >= 0 ? KR_S_OK : KR_S_FALSE; }
    long InjectKeyEvent(int msg, int c, int flags, int key) override { return msg + c + flags + key >= 0 ? KR_S_OK : KR_S_FALSE; }
};

// A call that takes packets but sends nothing (the readers' answers have nowhere to go).
class NullCall : public Call
{
public:
    long Send(int, IPacket *) override { return KR_S_FALSE; }
};

QCoreApplication *application()
{
    static int argc = 1;
    static char name[] = "fuzz_sharing";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const RefPtr<PacketAllocator> pool(new PacketAllocator);
    NetworkContext context;
    context.SetAllocator(pool.get());

    const RefPtr<Call> inCall(new NullCall), waiting(new NullCall), channel(new NullCall);
    for (Call *call : {inCall.get(), waiting.get(), channel.get()}) {
        call->SetNetworkMgr(&context);
        call->SetLocalDescriptor(*context.GetDescriptor());
    }
    inCall->ChannelOpened();
    waiting->OnControlState(IConnection::StreamOpen, -2);
    waiting->SetPassPhrase(QStringLiteral("phrase"));
    channel->OnDataState(IConnection::StreamOpen, -2);

    Scope scope;
    Handler handler;
    InputMgr input(&scope);
    input.SetNetworkMgr(&context);
    input.SetInputHandler(&handler);
    input.AttachCall(inCall.get());
    QUuid own;
    inCall->GetCallId(&own);
    input.OnPresentationGranted(own, true);
    input.OnControlGranted(kController, true);
    const RefPtr<WhiteboardMgr> board(new WhiteboardMgr);
    for (char id : {'\x41', '\x42', '\x43'})
        board->SetParticipant(QUuid::fromRfc4122(QByteArray(16, id)), true);
    const RefPtr<ChatMgr> chat(new ChatMgr);

    size_t at = 0;
    while (at + 3 <= size) {
        const int reader = data[at] % 6;
        const size_t length = std::min<size_t>((size_t(data[at + 1]) << 8) | data[at + 2], size - at - 3);
        const uint8_t *bytes = data + at + 3;
        at += 3 + length;
        IPacket *raw = nullptr;
        if (KR_FAILED(pool->Allocate(&raw)))
            break;
        const RefPtr<IPacket> packet = RefPtr<IPacket>::adopt(raw);
        uchar *buffer = nullptr;
        int capacity = 0;
        packet->GetReadBuffer(&buffer, &capacity);
        // What the framing delivers: the whole buffer is the pool's, the header says how much is the packet's.
        std::memset(buffer, 0xEE, size_t(capacity));
        std::memcpy(buffer, bytes, std::min<size_t>(length, size_t(capacity)));
        switch (reader) {
        case 0: inCall->OnControlPacket(packet.get()); break;
        case 1: waiting->OnControlPacket(packet.get()); break;
        case 2: channel->OnDataPacket(packet.get()); break;
        case 3: input.OnInputData(packet.get()); break;
        case 4: board->OnPacket(1, packet.get()); break;
        case 5: chat->OnPacket(packet.get()); break;
        }
    }
    input.DetachCall();
    for (Call *call : {inCall.get(), waiting.get(), channel.get()})
        call->HangUp();
    context.SetAllocator(nullptr);
    return 0;
}
