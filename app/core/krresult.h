#pragma once
// KrResult<T>: what new client code answers when a step can fail: the value, or an error code and a
// text for the log or the user. The sharing library keeps its HRESULT-style answers; code that
// reaches it turns them into a KrResult at the edge.
//
// Usage:
//   KrResult<int> parsePort(const QString &text)
//   {
//       bool ok = false;
//       const int port = text.toInt(&ok);
//       if (!ok || port <= 0 || port > 65535)
//           return KrError(KrError::InvalidArgument, QStringLiteral("no port: %1").arg(text));
//       return port;
//   }
//   const KrResult<int> port = parsePort(text);
//   if (!port)
//       KrLog::log(port.errorText(), 0);
//   use(port.valueOr(443));
//
// KrResult<void> carries only success or the error (return KrResult<void>() for success).
// value() on an error is a programming fault: it asserts in debug builds and throws
// std::bad_variant_access otherwise; ask ok() first, or use valueOr().

#include <QtCore/QString>

#include <utility>
#include <variant>

struct KrError
{
    enum Code {
        Failed = 1, // anything not named below
        InvalidArgument, // the caller's input is not acceptable
        NotFound, // what was asked for does not exist
        NotReady, // a part it needs has not been built or has gone
        Cancelled, // the user or a shutdown stopped it
    };

    KrError(Code c, QString t = QString()) : code(c), text(std::move(t)) {}

    Code code;
    QString text;
};

template<typename T>
class KrResult
{
public:
    KrResult(const T &value) : m_state(value) {}
    KrResult(T &&value) : m_state(std::move(value)) {}
    KrResult(KrError error) : m_state(std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const &
    {
        Q_ASSERT(ok());
        return std::get<0>(m_state);
    }
    T &value() &
    {
        Q_ASSERT(ok());
        return std::get<0>(m_state);
    }
    T &&value() &&
    {
        Q_ASSERT(ok());
        return std::get<0>(std::move(m_state));
    }
    T valueOr(T fallback) const & { return ok() ? std::get<0>(m_state) : std::move(fallback); }
    T valueOr(T fallback) && { return ok() ? std::get<0>(std::move(m_state)) : std::move(fallback); }

    // 0 on success.
    int code() const { return ok() ? 0 : std::get<1>(m_state).code; }
    // Empty on success.
    QString errorText() const { return ok() ? QString() : std::get<1>(m_state).text; }

private:
    std::variant<T, KrError> m_state;
};

template<>
class KrResult<void>
{
public:
    KrResult() = default;
    KrResult(KrError error) : m_ok(false), m_code(error.code), m_text(std::move(error.text)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return ok(); }
    int code() const { return m_ok ? 0 : m_code; }
    QString errorText() const { return m_text; }

private:
    bool m_ok = true;
    KrError::Code m_code = KrError::Failed;
    QString m_text;
};
