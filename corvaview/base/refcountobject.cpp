/*
 * Counts references from 0 and deletes through DeleteThis when Release brings the count back to 0.
 * A successful QueryInterface adds a reference that the caller must release.
 */
#include "corvaview/base/refcountobject.h"
#include "corvaview/base/kriids.h"
#include "corvaview/base/logger.h"

namespace KR {

RefCountObject::RefCountObject(const QString &name) : DebugObject(name) {}

RefCountObject::~RefCountObject() = default;

long RefCountObject::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_IBaseObject)
        return KR_E_NOTIMPL;
    *out = static_cast<IBaseObject *>(this);
    AddRef();
    return KR_S_OK;
}

unsigned RefCountObject::AddRef()
{
    // The fetch returns the old value, hence the 1 added for the new count.
    return unsigned(m_refCount.fetchAndAddRelaxed(1) + 1);
}

unsigned RefCountObject::Release()
{
    // The last release must see every write made by other holders before it deletes.
    const int count = m_refCount.fetchAndSubOrdered(1) - 1;
    if (count == 0)
        DeleteThis();
    // Uses the local copy, since the object may already be deleted.
    return unsigned(count);
}

void RefCountObject::DeleteThis()
{
    delete this;
}

int RefCountObject::Dump(int level)
{
    defaultLogger()->IsLevelEnabled(2);
    return level;
}

} // namespace KR
