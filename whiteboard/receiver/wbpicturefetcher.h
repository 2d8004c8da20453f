#pragma once
// WbPictureFetcher: where the receiver hands a picture it cannot take from the workbook's image
// store, so that it is downloaded from its address and delivered to the item (or, for item id
// -1, to the slide's background).

#include <QtCore/QString>

namespace KR {

class Document;

class WbPictureFetcher
{
public:
    virtual void fetchImage(Document *slide, int itemId, const QString &url, const QString &expiry) = 0;

protected:
    ~WbPictureFetcher() = default;
};

} // namespace KR
