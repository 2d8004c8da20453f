#pragma once
// Conversion hook of a preference: turns the stored value into what its editor shows
// (direction 1) and the editor's value into what is stored (direction 0).

#include <QtCore/QString>
#include <QtCore/QVariant>

class Callback
{
public:
    virtual QVariant call(const QString &key, const QVariant &held, const QVariant &primary,
                          const QVariant &secondary, int direction) = 0;
    virtual ~Callback() = default;
};

// A hook that forwards to a member function of the preferences dialog (or any class).
template<class T>
class TCallback : public Callback
{
public:
    using Member = QVariant (T::*)(const QString &, const QVariant &, const QVariant &, const QVariant &, int);

    TCallback(T *object, Member member) : m_object(object), m_member(member) {}

    QVariant call(const QString &key, const QVariant &held, const QVariant &primary, const QVariant &secondary,
                  int direction) override
    {
        if (!m_object || !m_member)
            return -1;
        return (m_object->*m_member)(key, held, primary, secondary, direction);
    }

private:
    T *m_object;
    Member m_member;
};
