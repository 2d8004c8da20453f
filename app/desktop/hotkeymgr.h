#pragma once
// HotKeyMgr: the client's system-wide keyboard shortcuts, grabbed on the X11 root window and
// reported as an index (identifier - 1234). Never shown.

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class HotKeyMgr : public QWidget, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static constexpr int FirstId = 1234;

    struct Key
    {
        int id;
        quint32 modifiers; // X11 modifier mask (ShiftMask, Mod1Mask for Alt); 0 for none
        quint32 keysym;    // 0: only ever unregistered
    };
    // The shortcuts in the order they are registered, then the one that is only unregistered.
    static const QVector<Key> &keys();

    HotKeyMgr();
    ~HotKeyMgr() override;

    long registerHotKeys();
    long unregisterHotKeys();
    bool isRegistered() const { return m_registered; }
    void emitHotKey(int id);

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    void SignalHotKey(int index);

private:
    struct Grab
    {
        int id;
        quint8 keycode;
        quint16 modifiers;
    };
    void grab(bool on);
    quint16 numLockMask() const;
    quint16 m_numLock = 0;

    WId m_handle = 0;
    bool m_registered = false;
    QVector<Grab> m_grabs;
};
