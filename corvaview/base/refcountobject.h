#pragma once
// RefCountObject: base of the reference-counted engine objects. The count starts at 0; the
// creator takes the first reference, and the Release that brings it to 0 deletes the object.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/ibaseobject.h"
#include "corvaview/base/simplelock.h"
#include <QtCore/QAtomicInt>

namespace KR {

// In the body of a class that implements several interfaces, each with its own AddRef and
// Release: all of them go to the one count of RefCountObject.
#define KR_FORWARD_REFCOUNT                                                                                           \
    unsigned AddRef() override { return RefCountObject::AddRef(); }                                                   \
    unsigned Release() override { return RefCountObject::Release(); }

class RefCountObject : public IBaseObject, public SimpleLock, public DebugObject
{
public:
    explicit RefCountObject(const QString &name);
    ~RefCountObject() override;

    // Answers the IBaseObject id only; any other id gives E_NOTIMPL. Derived classes test
    // their own ids first and fall back to this.
    long QueryInterface(const GUID &iid, void **out) override;
    unsigned AddRef() override;
    unsigned Release() override;
    int Dump(int level) override;

    unsigned RefCount() const { return unsigned(m_refCount.loadRelaxed()); }

    RefCountObject(const RefCountObject &) = delete;
    RefCountObject &operator=(const RefCountObject &) = delete;

protected:
    // Runs when the last reference goes. Objects that live on a Qt thread override it to be
    // deleted by their own thread's event loop instead of by whichever thread let go last.
    virtual void DeleteThis();

private:
    QAtomicInt m_refCount{0};
};

} // namespace KR
