#pragma once
// FullFrameZipDecoder: turns the screen stream back into pictures on a viewer. It keeps the
// presenter's geometry and a shadow copy of the remote frame, reassembles tile items that span
// packets, decodes each tile with its codec and hands it to the viewer as a 32-bit image.
// Each kind of problem is reported once in the decoder's life.
//
// Everything it reads comes from a peer: sizes are capped, every copy is bounded, and after a
// payload is given up half read, packets that continue it are dropped until one starts afresh.

#include "corvaview/base/debugobject.h"
#include "corvaview/capture/bytebuffer.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/gipdecoder.h"
#include "corvaview/capture/idecoder.h"
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/zlibcodec.h"
#include <QtCore/QObject>

namespace KR {

class FullFrameZipDecoder : public QObject, public DebugObject, public IDecoder
{
    Q_OBJECT

public:
    enum : int { FlagFirst = 0x04, MaxItemBytes = 65535 };

    FullFrameZipDecoder(IRemoteDrawEvent *draw, IDecoderError *errors, const QString &name,
                        QObject *parent = nullptr);
    ~FullFrameZipDecoder() override;

    long Init() override;
    long Reset() override;
    long Decode(const uchar *data, quint32 length, int flags) override;

    // The shadow copy of the remote frame and its geometry.
    const DisplayContext &Display() const { return m_display; }
    const uchar *FrameBuffer() const { return m_frameBuffer.Data(); }

private:
    enum State { ExpectHead = 0, FullFrame = 1, Collecting = 3 };

    long parse(const uchar *data, quint32 length);
    long displayInfo(const uchar *data, quint32 length);
    long decodeTile();
    bool cellUnchanged() const;
    long showTile(quint32 produced);
    bool hasFrame() const { return m_frameBuffer.Data() && m_frameSize.isValid(); }
    void unrecognised();
    void corrupt(const QString &text);

    IRemoteDrawEvent *m_draw;
    IDecoderError *m_errors;
    ByteBuffer m_frameBuffer;
    ByteBuffer m_tilePixels;
    ByteBuffer m_assembly;
    quint32 m_expectedLength = 0;
    QSize m_frameSize;
    int m_frameDepth = 0;
    DisplayContext m_display;
    State m_state = ExpectHead;
    bool m_synced = false;
    quint32 m_column = 0;
    quint32 m_row = 0;
    quint32 m_tileWidth = 0;
    quint32 m_tileHeight = 0;
    quint32 m_tileBytesPerLine = 0;
    int m_tileNumber = 0;
    bool m_lastFlag = false;
    int m_codec = 2;
    bool m_unrecognisedReported = false;
    bool m_corruptReported = false;
    ZlibCodec m_zlib;
    GipDecoder m_gip;
    JpegDecoder m_jpeg;
};

} // namespace KR
