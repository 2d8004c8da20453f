#pragma once
// RefPtr: holds one reference to a counted engine object (anything with AddRef and Release).
// Taking a pointer or copying takes a reference; destruction, reset and assignment give the held
// one back. adopt()/attach() take over a reference the caller already owns (one an out parameter
// or a creator handed over) without adding one; put() gives the slot to such an out parameter;
// detach() hands the held reference to the caller. The held pointer is replaced before the old
// object is released, so a release that reaches back into the holder finds it consistent.

#include <cstddef>
#include <utility>

namespace KR {

template <typename T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T *object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    RefPtr(const RefPtr &other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { attach(nullptr); }

    RefPtr &operator=(const RefPtr &other)
    {
        reset(other.m_object);
        return *this;
    }
    RefPtr &operator=(RefPtr &&other) noexcept
    {
        if (this != &other)
            attach(std::exchange(other.m_object, nullptr));
        return *this;
    }

    // Holds object with a reference of its own (none for null).
    void reset(T *object = nullptr)
    {
        if (object)
            object->AddRef();
        attach(object);
    }
    // Takes over a reference the caller owns; the one held before is released.
    void attach(T *object)
    {
        T *old = std::exchange(m_object, object);
        if (old)
            old->Release();
    }
    static RefPtr adopt(T *object)
    {
        RefPtr held;
        held.m_object = object;
        return held;
    }
    // Hands the held reference to the caller, who releases it.
    T *detach() { return std::exchange(m_object, nullptr); }
    // Empties the holder and gives its slot to a function that stores a new reference there.
    T **put()
    {
        attach(nullptr);
        return &m_object;
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    T &operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

} // namespace KR
