/*
 * Reads the desktop from the X server into the frame buffer and converts it to the depth being
 * shared. Capture marks all tiles as changed, has the buffer allocated and calls grab, which reads
 * the root window through shared memory or, failing that, with a plain XGetImage. The connection,
 * the segment and its image live in m_x and are reused from frame to frame until Uninit or the
 * destructor closes them.
 */
#include "corvaview/capture/capturemirror.h"
#include "corvaview/base/refptr.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/pixelconverter.h"
#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace KR {

// The capture thread's own X connection and, where the server offers MIT-SHM, the shared
// segment the root window is read into. Both are made on first use, on the capture thread.
struct CaptureMirror::X11 {
    Display *display = nullptr;
    bool shmAvailable = false;
    // The image made by XShmCreateImage keeps a pointer to this member, so the struct must not
    // move while shmImage exists.
    XShmSegmentInfo shm{};
    XImage *shmImage = nullptr;
    bool usedShm = false;

    void freeShm()
    {
        if (!shmImage)
            return;
        XShmDetach(display, &shm);
        // Waits until the server has carried out the detach, before the memory is unmapped here.
        XSync(display, False);
        XDestroyImage(shmImage); // frees the XImage, not the segment
        shmdt(shm.shmaddr);
        shmImage = nullptr;
        shm = XShmSegmentInfo{};
    }

    // A segment of width x height at the root window's depth; false when none can be had.
    bool ensureShm(quint32 width, quint32 height)
    {
        if (!shmAvailable)
            return false;
        if (shmImage && quint32(shmImage->width) == width && quint32(shmImage->height) == height)
            return true;
        freeShm();
        const int screen = DefaultScreen(display);
        XImage *image = XShmCreateImage(display, DefaultVisual(display, screen), uint(DefaultDepth(display, screen)),
                                        ZPixmap, nullptr, &shm, width, height);
        if (!image)
            return false;
        // Sized by the image's own row length, which includes any padding: 1920 x 1080 at 4 bytes
        // a pixel takes 7680 * 1080 = 8294400 bytes.
        shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * height, IPC_CREAT | 0600);
        if (shm.shmid < 0) {
            XDestroyImage(image);
            return false;
        }
        shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
        // Marked for removal now: the segment goes away with its last attachment.
        shmctl(shm.shmid, IPC_RMID, nullptr);
        // shmat reports failure as -1, not as null.
        if (shm.shmaddr == reinterpret_cast<char *>(-1)) {
            image->data = nullptr;
            XDestroyImage(image);
            shm = XShmSegmentInfo{};
            return false;
        }
        shm.readOnly = False;
        if (!XShmAttach(display, &shm)) {
            shmdt(shm.shmaddr);
            image->data = nullptr;
            XDestroyImage(image);
            shm = XShmSegmentInfo{};
            return false;
        }
        // Set last, because a non-null shmImage tells freeShm and the size check above that image,
        // mapping and attachment all exist.
        shmImage = image;
        return true;
    }
};

long CaptureMirror::Create(CaptureConfig *config, ICaptureEvent *sink, ICapture **out, int *columns, int *rows)
{
    if (!out)
        return KR_E_POINTER;
    // The local reference ends with this method; the caller's own comes from QueryInterface. The
    // nothrow form turns a failed allocation into a return code instead of an exception.
    const RefPtr<CaptureMirror> capture(new (std::nothrow) CaptureMirror(config, sink, columns, rows));
    if (!capture)
        return KR_E_OUTOFMEMORY;
    return capture->QueryInterface(IID_ICapture, reinterpret_cast<void **>(out));
}

CaptureMirror::CaptureMirror(CaptureConfig *config, ICaptureEvent *sink, int *columns, int *rows)
    : CaptureWin(config, sink, columns, rows)
{
}

CaptureMirror::~CaptureMirror() { closeX11(); }

void CaptureMirror::closeX11()
{
    if (!m_x)
        return;
    // The segment is released while the connection is still open, because detaching is a request
    // to the server.
    if (m_x->display) {
        m_x->freeShm();
        XCloseDisplay(m_x->display);
    }
    m_x.reset();
}

long CaptureMirror::Uninit()
{
    const long hr = CaptureWin::Uninit();
    closeX11();
    m_pixelBuffer.Free();
    return hr;
}

bool CaptureMirror::UsedSharedMemory() const { return m_x && m_x->usedShm; }

namespace {

// A pixel of an XImage as 8-bit red, green and blue, by the image's masks.
inline int channel(unsigned long pixel, unsigned long mask)
{
    // With an empty mask the loop below would never find a set bit.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long top = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    // Scales to 0..255 by the channel's largest value. Mask 0xF800 with pixel 0x8000 gives shift
    // 11, top 31 and value 16, so 16 * 255 / 31 = 131.
    return int(value * 255 / top);
}

} // namespace

long CaptureMirror::grab(quint32 width, quint32 height, int left, int top)
{
    if (!m_x)
        m_x = std::make_unique<X11>();
    if (!m_x->display) {
        // A failed open leaves display null, so the next grab tries again.
        m_x->display = XOpenDisplay(nullptr);
        if (!m_x->display)
            return KR_E_FAIL;
        int major = 0, minor = 0;
        Bool pixmaps = False;
        m_x->shmAvailable = XShmQueryVersion(m_x->display, &major, &minor, &pixmaps);
    }
    Display *display = m_x->display;
    const Window root = DefaultRootWindow(display);
    XImage *image = nullptr;
    bool owned = false;
    m_x->usedShm = false;
    // A failure of either the segment or the read turns shared memory off until the connection is
    // closed, so later frames go straight to XGetImage.
    if (m_x->ensureShm(width, height) && XShmGetImage(display, root, m_x->shmImage, left, top, AllPlanes)) {
        image = m_x->shmImage;
        m_x->usedShm = true;
    } else {
        // No shared memory with this server (a remote one): the plain request.
        m_x->shmAvailable = false;
        m_x->freeShm();
        image = XGetImage(display, root, left, top, width, height, AllPlanes, ZPixmap);
        owned = true;
    }
    if (!image)
        return KR_E_FAIL;

    const int depth = int(m_display.BitsPerPixel);
    const quint32 targetStride = PixelConverter::RowBytes(width, depth);
    long hr = KR_S_OK;
    // The masks describe the pixel as a number, not its bytes in memory, so the byte order is
    // tested too: only with the low byte first does 0xRRGGBB lie there as blue, green, red.
    const bool standard32 = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00
                            && image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    if (standard32) {
        // Blue, green, red, ignored: the 32-bit frame layout already.
        hr = PixelConverter::ConvertPixels(width, height, reinterpret_cast<const uchar *>(image->data), 32,
                                           quint32(image->bytes_per_line), m_display.Buffer, depth, targetStride);
    } else {
        // Any other visual: through 32 bits by the image's masks.
        hr = m_pixelBuffer.Reserve(width * height * 4);
        if (KR_SUCCEEDED(hr)) {
            uchar *out = m_pixelBuffer.Data();
            for (quint32 y = 0; y < height; ++y) {
                for (quint32 x = 0; x < width; ++x, out += 4) {
                    const unsigned long pixel = XGetPixel(image, int(x), int(y));
                    out[0] = uchar(channel(pixel, image->blue_mask));
                    out[1] = uchar(channel(pixel, image->green_mask));
                    out[2] = uchar(channel(pixel, image->red_mask));
                    out[3] = 0;
                }
            }
            hr = PixelConverter::ConvertPixels(width, height, m_pixelBuffer.Data(), 32, width * 4, m_display.Buffer,
                                               depth, targetStride);
        }
    }
    // The shared image is kept for the next frame; the one from XGetImage is destroyed even when
    // the conversion failed.
    if (owned)
        XDestroyImage(image);
    return hr;
}

long CaptureMirror::Capture(QRect *rect)
{
    if (!rect)
        return KR_E_POINTER;
    // The grab does not tell what changed, so every tile is marked and the engine's checksums sort
    // out the unchanged ones.
    std::memset(m_display.TileMap, 0xFF, sizeof m_display.TileMap);
    *rect = QRect(0, 0, int(m_display.Width), int(m_display.Height));
    long hr = m_display.AllocateBuffer();
    if (KR_FAILED(hr))
        return hr;
    hr = grab(m_display.Width, m_display.Height, DesktopGeometry::GetDesktopLeft(), DesktopGeometry::GetDesktopTop());
    if (KR_FAILED(hr))
        return hr;
    // Uses the same row length as the stride grab wrote with, and is set only once the buffer
    // holds a complete frame.
    m_display.FrameBytes = PixelConverter::RowBytes(m_display.Width, int(m_display.BitsPerPixel)) * m_display.Height;
    return KR_S_OK;
}

} // namespace KR
