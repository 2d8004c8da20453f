#pragma once
// The viewer side of the screen stream: the decoder, what it draws through and where its
// problems go.

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

namespace KR {

class IDecoder
{
public:
    virtual long Init() = 0;
    virtual long Reset() = 0;
    // One packet's payload behind the "KMRP" tag, with the packet's flags byte.
    virtual long Decode(const uchar *data, quint32 length, int flags) = 0;

protected:
    ~IDecoder() = default;
};

class IRemoteDrawEvent
{
public:
    virtual long EventRemoteDisplay(const QSize &size, int bitsPerPixel, int columns, int rows, int tileWidth,
                                    int tileHeight, int lastColumnWidth, int lastRowHeight) = 0;
    virtual long EventRemoteROI(const QRect &rect) = 0;
    virtual long EventRemoteEnd() = 0;
    virtual long EventRemoteTile(int number, const QRect &rect, bool last, const QImage &image, int encodedSize) = 0;

protected:
    ~IRemoteDrawEvent() = default;
};

class IDecoderError
{
public:
    virtual long UnrecognizedMedia() = 0;
    virtual long CorruptMedia(const QString &text) = 0;

protected:
    ~IDecoderError() = default;
};

} // namespace KR
