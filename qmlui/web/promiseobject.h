#pragma once
// PromiseObject: one pending request of the troubleshooting page: the page's id, the action, and
// the answer so far (success and result text). Its time-out is a deadline on the API's clock, so
// that tests drive it with a clock of their own.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class PromiseObject : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DefaultTimeoutMs = 10000;
    static constexpr qint64 UploadTimeoutMs = 120000;

    PromiseObject(const QString &id, const QString &action, QObject *parent = nullptr)
        : QObject(parent), m_id(id), m_action(action)
    {
    }

    QString id() const { return m_id; }
    QString action() const { return m_action; }
    bool success() const { return m_success; }
    void setSuccess(bool on) { m_success = on; }
    QString result() const { return m_result; }
    void setResult(const QString &text) { m_result = text; }

    // The time-out runs until the deadline (ms on the API's clock).
    void start(qint64 deadline)
    {
        m_deadline = deadline;
        m_running = true;
    }
    void stop() { m_running = false; }
    bool isRunning() const { return m_running; }
    qint64 deadline() const { return m_deadline; }

    // The "promiseResult" script text of this promise.
    QString answer() const;

signals:
    void SignalTimeout();

public slots:
    // Time is up: the answer becomes a failure.
    void SlotActionTimeout();

private:
    QString m_id;
    QString m_action;
    bool m_success = false;
    QString m_result;
    qint64 m_deadline = 0;
    bool m_running = false;
};

} // namespace KR
