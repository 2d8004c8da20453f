#pragma once
// ShareTargets: the windows a presenter can share, one WindowTarget each with its title,
// process, icons and the two flags the share dialog shows and changes: shared (its process is
// shared) and desktop (it is seen because the whole desktop is shared). Never both after a
// change through IShareTarget.

#include "corvaview/base/debugobject.h"
#include "platform/krhresult.h"
#include <QtCore/QList>
#include <QtGui/QIcon>

namespace KR {

class CaptureConfig;

class IShareTarget
{
public:
    virtual QString GetTitle() = 0;
    virtual quint32 GetProcessId() = 0;
    virtual QIcon GetSmallIcon() = 0;
    virtual QIcon GetLargeIcon() = 0;
    virtual long SetShared(bool on) = 0;
    virtual bool IsShared() = 0;
    virtual long SetDesktop(bool on) = 0;
    virtual bool IsDesktop() = 0;
    virtual long SetCallerPair(quint32 value, bool flag) = 0;
    virtual long GetCallerPair(quint32 *value, bool *flag) = 0;
    virtual long SetCallerValue(quint32 value) = 0;
    virtual quint32 GetCallerValue() = 0;
    virtual void Destroy() = 0;

protected:
    ~IShareTarget() = default;
};

class WindowTarget : public DebugObject, public IShareTarget
{
public:
    WindowTarget(const QString &title, quint32 processId, const QIcon &smallIcon, const QIcon &largeIcon, bool shared,
                 bool desktop, quintptr window);

    QString GetTitle() override { return m_title; }
    quint32 GetProcessId() override { return m_processId; }
    QIcon GetSmallIcon() override { return m_smallIcon; }
    QIcon GetLargeIcon() override { return m_largeIcon; }
    long SetShared(bool on) override;
    bool IsShared() override { return m_shared; }
    long SetDesktop(bool on) override;
    bool IsDesktop() override { return m_desktop; }
    long SetCallerPair(quint32 value, bool flag) override;
    long GetCallerPair(quint32 *value, bool *flag) override;
    long SetCallerValue(quint32 value) override;
    quint32 GetCallerValue() override { return m_callerValue; }
    void Destroy() override { delete this; }

    quintptr TargetWindow() const { return m_window; }

private:
    QString m_title;
    quint32 m_processId;
    QIcon m_smallIcon;
    QIcon m_largeIcon;
    bool m_shared;
    bool m_desktop;
    quint32 m_callerValue = 0;
    quint32 m_callerPairValue = 0;
    bool m_callerPairFlag = false;
    quintptr m_window;
};

class ShareTargets : public DebugObject
{
public:
    explicit ShareTargets(CaptureConfig *config);
    ~ShareTargets() override;

    long Refresh();
    long Clear();
    // S_OK when an item has that process id.
    long FindProcess(quint32 processId);

    const QList<WindowTarget *> &Items() const { return m_items; }

private:
    long AddWindow(quintptr window);

    CaptureConfig *m_config;
    QList<WindowTarget *> m_items;
};

} // namespace KR
