#pragma once
// IKR_Workbook: what a slide and the image store use of the workbook that holds them. The
// workbook (a tab widget of slide views) builds on the slides, so they reach it through this.

#include "wbimagestore.h"

#include <QtCore/QMultiMap>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace KR {

class WbImageStore;

class IKR_Workbook
{
public:
    virtual int id() const = 0;
    virtual WbImageStore *imageStore() = 0;
    // The workbook mirrors the remote presenter's shared workbook.
    virtual bool isSharedWorkbook() const = 0;
    // Image id to slide id for every picture a slide uses: its background and the pictures of
    // the image items its add commands created (undone ones included).
    virtual QMultiMap<int, int> imageUsage() const = 0;
    // The stored picture with that id; a null pixmap when the store has none.
    virtual QPixmap imagePixmap(int imageId) const
    {
        WbImageStore *store = const_cast<IKR_Workbook *>(this)->imageStore();
        return store ? QPixmap::fromImage(store->picture(imageId)) : QPixmap();
    }
    // New pictures arrived: slides and items still waiting for theirs take them.
    virtual void updateImagesFromCache() {}
    // The workbook is being filled from a file, in parts (see SharedWhiteBoard::isLoadingFile).
    virtual bool isLoadingFile() const { return false; }
    // Marks the workbook as changed since it was saved (or not); a workbook that keeps no such
    // mark ignores it.
    virtual void setModified(bool) {}
    // While set, the next sending of a slide's pictures offers them again even where they were
    // sent before (a late joiner, a copy for guests); the image store clears it once it has.
    virtual bool resendMark() const { return false; }
    virtual void setResendMark(bool) {}

protected:
    ~IKR_Workbook() = default;
};

} // namespace KR
