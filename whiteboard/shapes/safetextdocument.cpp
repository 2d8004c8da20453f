#include "safetextdocument.h"

namespace KR {

QVariant SafeTextDocument::loadResource(int, const QUrl &)
{
    return QVariant();
}

} // namespace KR
