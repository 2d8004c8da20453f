#pragma once
// A stand-in for the sharing library: records every operation of the library's list with its
// arguments in order (out parameters are not written down),
// answers with results a test sets, and raises the library's callbacks from a worker thread as
// the real library's network thread does.

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

#include <functional>
#include <type_traits>

#include "corvaview/corvaview.h"
#include "sharingclient/corvaviewclient.h"
#include "platform/krhresult.h"

class FakeCorvaView final : public ICorvaView
{
public:
    // --- What tests set and read ---
    QHash<QString, long> results; // operation name -> result (S_OK when absent)
    QHash<QString, bool> answers; // yes/no getters: operation name -> answer (false when absent)
    ICorvaViewEvents *sink = nullptr;
    ICorvaViewEvents *created = nullptr; // the sink given at creation
    // Runs inside an operation (by name) after it was recorded, e.g. to raise the callback the
    // real library raises at that point.
    QHash<QString, std::function<void()>> onCall;

    QStringList calls() const
    {
        QMutexLocker lock(&m_lock);
        return m_calls;
    }
    // The recorded calls whose text starts with one of the names.
    QStringList callsOf(const QStringList &names) const
    {
        QStringList out;
        for (const QString &c : calls()) {
            for (const QString &n : names) {
                if (c == n || c.startsWith(n + QLatin1Char('('))) {
                    out << c;
                    break;
                }
            }
        }
        return out;
    }
    void clearCalls()
    {
        QMutexLocker lock(&m_lock);
        m_calls.clear();
    }
    // Raises callbacks from a worker thread and waits until it is done.
    void fireFromThread(const std::function<void(ICorvaViewEvents *)> &fire)
    {
        QThread *t = QThread::create([this, fire] { fire(sink); });
        t->start();
        t->wait();
        delete t;
    }

    // --- IBaseObject ---
    long QueryInterface(const KR::GUID &, void **out) override
    {
        if (out)
            *out = nullptr;
        return KR_E_NOTIMPL;
    }
    unsigned AddRef() override { return 1; }
    unsigned Release() override { return 1; }

    // --- ICorvaView: every operation from the library's list ---
#define KR_FAKE_OPERATION(wrapper, name, params, args)                                                                \
    long name params override { return operation(#name, &ICorvaView::name) args; }
    KR_ICORVAVIEW_METHODS(KR_FAKE_OPERATION)
#undef KR_FAKE_OPERATION

    static QString t(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString t(const QUuid &v) { return v.isNull() ? QStringLiteral("null") : v.toString().toUpper(); }

private:
    // One call of an operation with its declared parameter types: inputs are written down as
    // text, out parameters are filled in (a yes/no answer from answers, numbers with 0).
    template <typename... P>
    struct Operation
    {
        FakeCorvaView *fake;
        const char *name;
        long operator()(P... values) const
        {
            QStringList args;
            (fake->take<P>(name, args, values), ...);
            return fake->finish(name, args);
        }
    };
    template <typename... P>
    Operation<P...> operation(const char *name, long (ICorvaView::*)(P...))
    {
        return Operation<P...> {this, name};
    }

    template <typename P, typename V>
    void take(const char *name, QStringList &args, V &value)
    {
        using T = std::remove_cv_t<std::remove_reference_t<P>>;
        if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>) {
            if constexpr (std::is_same_v<T, bool>)
                value = answers.value(QLatin1String(name));
            else if constexpr (std::is_arithmetic_v<T>)
                value = 0;
        } else if constexpr (std::is_same_v<T, bool>) {
            args << t(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            args << QString::number(value);
        } else if constexpr (std::is_same_v<T, QUuid>) {
            args << t(value);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            args << QString::fromLatin1(value.toHex());
        } else if constexpr (std::is_same_v<T, QString>) {
            args << value;
        } else if constexpr (std::is_same_v<T, ICorvaViewEvents *>) {
            sink = value;
            args << (value ? QStringLiteral("sink") : QStringLiteral("null"));
        } else {
            static_assert(sizeof(T) == 0, "a parameter type the fake cannot write down");
        }
    }

    long finish(const char *name, const QStringList &args)
    {
        const QString n = QLatin1String(name);
        // Asked after nearly every change; not recorded so that orders stay readable.
        if (n == QLatin1String("IsPresenting"))
            return answers.value(n) ? KR_S_OK : KR_S_FALSE;
        {
            QMutexLocker lock(&m_lock);
            m_calls << (args.isEmpty() ? n : n + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')'));
        }
        if (const auto f = onCall.value(n))
            f();
        return results.value(n, KR_S_OK);
    }

    mutable QMutex m_lock;
    QStringList m_calls;
};

// The library's exports for a client, backed by one fake; the viewer is a plain widget.
inline CorvaViewClient::Library fakeLibrary(FakeCorvaView *fake, QWidget *viewer, long createResult = KR_S_OK)
{
    return CorvaViewClient::Library {[=](QWidget *, ICorvaView *&view, ICorvaViewEvents *events) {
                                         if (KR_FAILED(createResult))
                                             return createResult;
                                         view = fake;
                                         fake->created = events;
                                         events->EventViewerInit(viewer);
                                         return createResult;
                                     },
                                     [](ICorvaView *&view) {
                                         if (!view)
                                             return KR_E_FAIL;
                                         view = nullptr;
                                         return KR_S_OK;
                                     }};
}
