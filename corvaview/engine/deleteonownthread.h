#pragma once
// Engine objects that are also QObjects are deleted by their own thread: the last reference
// may be let go by another thread (the capture thread sends through them).

#include <QtCore/QObject>
#include <QtCore/QThread>

namespace KR {

inline void DeleteOnOwnThread(QObject *object)
{
    if (QThread::currentThread() == object->thread())
        delete object;
    else
        object->deleteLater();
}

} // namespace KR
