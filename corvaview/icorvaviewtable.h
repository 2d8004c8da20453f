/*
 * Two row lists that produce nothing until a caller passes in a macro, which is then applied to
 * each row. A method row supplies four fields and an event row five. Parameters and arguments are
 * parenthesised, so the commas inside them do not split the field: the first group pasted after a
 * name gives a signature, the second a call. The rows carry no separators, so the macro passed in
 * brings its own semicolon or body. SetScaled, for instance, expands through
 * KR_ICORVAVIEW_DECLARE_OVERRIDE to "long SetScaled (bool on) override;".
 */
#pragma once
// The operations of ICorvaView and the callbacks of ICorvaViewEvents, each listed once, in slot
// order. Everything that repeats them expands these lists: the interfaces' pure virtuals, the
// overrides of the wrapper and the presentation, the wrapper's forwarding and relaying, the
// client's hand-over to its GUI thread and the test stand-ins.
//
// Binary interface: the row order is the vtable order of the published interfaces. Append new
// rows at the end of a list, never in the middle, and never reorder or remove one.
//
// Adding an operation: one row in KR_ICORVAVIEW_METHODS (wrapper kind Pass or Zero when the
// wrapper only forwards it, Own when it writes its own), then its body in CPresentation.
// Adding a callback: one row in KR_ICORVAVIEW_EVENTS (hand-over Queued or Direct), then the
// relay kind in CorvaViewLib and a handler in the client where it acts on it.

// KR_ICORVAVIEW_METHODS(X): X(wrapper, Name, (parameters), (arguments)); every operation returns
// a result code (long). The wrapper column says what CorvaViewLib does with it:
//   Pass  forwards it, E_UNEXPECTED once the presentation is gone;
//   Zero  clears the out parameter named out first, then forwards it as Pass does;
//   Own   answers it by hand (caches, conditions of its own).
#define KR_ICORVAVIEW_METHODS(X)                                                                                      \
    X(Own, Start, (), ())                                                                                              \
    X(Own, Stop, (), ())                                                                                               \
    X(Own, RestartCapture, (), ())                                                                                     \
    X(Own, SetEventSink, (ICorvaViewEvents * sink), (sink))                                                            \
    X(Pass, GetProductVersion, (QString & out), (out))                                                                 \
    X(Pass, GetUserName, (QString & out), (out))                                                                       \
    X(Pass, SetUserName, (const QString &name), (name))                                                                \
    X(Pass, GetPassword, (QString & out), (out))                                                                       \
    X(Pass, SetPassword, (const QString &phrase), (phrase))                                                            \
    X(Pass, GetProductName, (QString & out), (out))                                                                    \
    X(Pass, SetProductName, (const QString &name), (name))                                                             \
    X(Pass, GetTitle, (QString & out), (out))                                                                          \
    X(Pass, SetTitle, (const QString &title), (title))                                                                 \
    X(Own, GetServerAddress, (QString & out), (out))                                                                   \
    X(Own, SetServerAddress, (const QString &host), (host))                                                            \
    X(Own, GetServerPort, (unsigned short &out), (out))                                                                \
    X(Own, SetServerPort, (unsigned short port), (port))                                                               \
    X(Own, GetUseSsl, (bool &out), (out))                                                                              \
    X(Own, SetUseSsl, (bool on), (on))                                                                                 \
    X(Pass, GetProxy, (int &type, QString &host, unsigned short &port, QString &user, QString &password),             \
      (type, host, port, user, password))                                                                              \
    X(Pass, SetProxy,                                                                                                  \
      (int type, const QString &host, unsigned short port, const QString &user, const QString &password),             \
      (type, host, port, user, password))                                                                              \
    X(Pass, Connect, (), ())                                                                                           \
    X(Pass, Listen, (bool on), (on))                                                                                   \
    X(Pass, WaitForCall, (bool on), (on))                                                                              \
    X(Own, HangUp, (), ())                                                                                             \
    X(Own, GetSessionGuid, (QUuid & out), (out))                                                                       \
    X(Pass, SetSessionGuid, (const QUuid &id), (id))                                                                   \
    X(Pass, GetClientGuid, (QUuid & out), (out))                                                                       \
    X(Pass, SetClientGuid, (const QUuid &id), (id))                                                                    \
    X(Own, IsConnected, (bool &out), (out))                                                                            \
    X(Zero, IsCreated, (bool &out), (out))                                                                             \
    X(Zero, IsPresenter, (bool &out), (out))                                                                           \
    X(Zero, IsPresenting, (bool &out), (out))                                                                          \
    X(Zero, GetReservedFlag, (bool &out), (out))                                                                       \
    X(Zero, IsControlGranted, (bool &out), (out))                                                                      \
    X(Pass, Reserved2, (int &a, int &b), (a, b))                                                                       \
    X(Own, SetViewerSize, (int width, int height), (width, height))                                                    \
    X(Pass, GetPresentationVisible, (bool &visible, bool &minimized), (visible, minimized))                            \
    X(Pass, ShowPresentation, (bool show), (show))                                                                     \
    X(Pass, GetColorDepth, (int &out), (out))                                                                          \
    X(Pass, SetColorDepth, (int bits), (bits))                                                                         \
    X(Zero, IsScaled, (bool &out), (out))                                                                              \
    X(Pass, SetScaled, (bool on), (on))                                                                                \
    X(Zero, CanPresent, (bool &out), (out))                                                                            \
    X(Zero, IsOsSupported, (bool &out), (out))                                                                         \
    X(Zero, IsMirrorDriverInstalled, (bool &out), (out))                                                               \
    X(Zero, CanInstallDriver, (bool &out), (out))                                                                      \
    X(Zero, GetShareClipboard, (bool &out), (out))                                                                     \
    X(Pass, SetShareClipboard, (bool on), (on))                                                                        \
    X(Zero, GetAutoRecord, (bool &out), (out))                                                                         \
    X(Pass, SetAutoRecord, (bool on), (on))                                                                            \
    X(Zero, GetAllowRecord, (bool &out), (out))                                                                        \
    X(Pass, SetAllowRecord, (bool on), (on))                                                                           \
    X(Zero, IsFullScreen, (bool &out), (out))                                                                          \
    X(Pass, SetFullScreen, (bool on), (on))                                                                            \
    X(Own, GetDesktopSize, (int &width, int &height), (width, height))                                                 \
    X(Pass, Reserved3, (), ())                                                                                         \
    X(Pass, ShowShareDialog, (bool autoShare), (autoShare))                                                            \
    X(Pass, StartPresentation, (bool share), (share))                                                                  \
    X(Pass, StopPresentation, (), ())                                                                                  \
    X(Pass, StartControl, (), ())                                                                                      \
    X(Pass, StopControl, (), ())                                                                                       \
    X(Pass, RequestPresentation, (bool on), (on))                                                                      \
    X(Pass, GrantPresentation, (const QUuid &call, bool on), (call, on))                                               \
    X(Pass, RequestControl, (bool on), (on))                                                                           \
    X(Pass, GrantControl, (const QUuid &call, bool on), (call, on))                                                    \
    X(Pass, RequestMedia, (unsigned int tag, bool on), (tag, on))                                                      \
    X(Pass, GrantMedia, (const QUuid &call, unsigned int tag, bool on), (call, tag, on))                               \
    X(Own, SendChat, (const QUuid &call, const QString &text), (call, text))                                           \
    X(Own, SendWhiteboardData, (const QUuid &call, const QByteArray &data, bool hello), (call, data, hello))           \
    X(Own, SendCommand, (const QUuid &call, const QString &text), (call, text))                                        \
    X(Pass, SetViewerToolTip, (const QString &text), (text))                                                           \
    X(Zero, GetUseGip, (bool &out), (out))                                                                             \
    X(Pass, SetUseGip, (bool on), (on))                                                                                \
    X(Zero, GetUseJp2k, (bool &out), (out))                                                                            \
    X(Pass, SetUseJp2k, (bool on), (on))                                                                               \
    X(Zero, GetUseDriver, (bool &out), (out))                                                                          \
    X(Pass, SetUseDriver, (bool on), (on))                                                                             \
    X(Zero, GetGipTolerance, (int &out), (out))                                                                        \
    X(Pass, SetGipTolerance, (int tolerance), (tolerance))                                                             \
    X(Zero, GetQualityMask, (int &out), (out))                                                                         \
    X(Pass, SetQualityMask, (int mask), (mask))                                                                        \
    X(Zero, GetQuality, (int &out), (out))                                                                             \
    X(Pass, SetQuality, (int quality), (quality))                                                                      \
    X(Zero, GetHideMe, (bool &out), (out))                                                                             \
    X(Pass, SetHideMe, (bool on), (on))                                                                                \
    X(Pass, SetAutoRemote, (bool on), (on))                                                                            \
    X(Own, RequestLocalSnapshot, (), ())                                                                               \
    X(Zero, IsWindowShared, (WId window, bool &out), (window, out))                                                    \
    X(Pass, ShareWindow, (WId window, bool on), (window, on))                                                          \
    X(Zero, IsWindowHidden, (WId window, bool &out), (window, out))                                                    \
    X(Pass, HideWindow, (WId window, bool on), (window, on))                                                           \
    X(Zero, GetFullFrameInterval, (int &out), (out))                                                                   \
    X(Pass, SetFullFrameInterval, (int frames), (frames))                                                              \
    X(Own, GetWasRecorded, (bool &out), (out))                                                                         \
    X(Pass, SetWasRecorded, (bool on), (on))                                                                           \
    X(Pass, SetPlaybackDuration, (long long length), (length))                                                         \
    X(Pass, RecorderDedicated, (bool on), (on))                                                                        \
    X(Pass, RecorderPlay, (bool fromStart), (fromStart))                                                               \
    X(Pass, RecorderPause, (bool pause), (pause))                                                                      \
    X(Pass, RecorderPlayFast, (bool fast), (fast))                                                                     \
    X(Pass, RecorderJumpTo, (int position), (position))                                                                \
    X(Pass, RecorderJump, (bool forward), (forward))                                                                   \
    X(Pass, RecorderGetDuration, (), ())                                                                               \
    X(Pass, RecorderPlayChat, (bool on), (on))

// KR_ICORVAVIEW_EVENTS(X): X(handOver, relay, Name, (parameters), (arguments)).
//   handOver  how a client moves the callback to its GUI thread: Queued (a copy of the
//             arguments, delivered later in order) or Direct (answered on the calling thread:
//             callbacks with a pointer to fill in or to a widget made on the GUI thread, and
//             notices that go to thread-safe stores).
//   relay     what CorvaViewLib does with it: Pass relays it to the client's sink; Own acts on it
//             first (or swallows it) by hand.
#define KR_ICORVAVIEW_EVENTS(X)                                                                                       \
    X(Queued, Pass, EventDisplayChanged, (quint32 width, quint32 height, quint32 bitsPerPixel),                      \
      (width, height, bitsPerPixel))                                                                                   \
    X(Queued, Pass, EventROIChanged, (qint32 left, qint32 top, qint32 right, qint32 bottom),                         \
      (left, top, right, bottom))                                                                                      \
    X(Queued, Pass, EventIncoming, (const QUuid &call, const QString &name), (call, name))                           \
    X(Queued, Pass, EventResolving, (), ())                                                                            \
    X(Queued, Pass, EventConnecting, (), ())                                                                           \
    X(Queued, Own, EventConnected, (const QUuid &call, bool encrypted), (call, encrypted))                           \
    X(Queued, Own, EventDisconnected, (), ())                                                                          \
    X(Queued, Pass, EventSharingSettingsClosed, (), ())                                                                \
    X(Queued, Pass, EventStopPresentation, (), ())                                                                     \
    X(Queued, Own, EventConnectionFailed, (int code), (code))                                                          \
    X(Queued, Pass, EventPresentationRequested, (const QUuid &call, bool requested), (call, requested))              \
    X(Queued, Pass, EventControlRequested, (const QUuid &call, bool requested), (call, requested))                   \
    X(Queued, Pass, EventMediaRequested, (const QUuid &call, quint32 tag, bool requested), (call, tag, requested))   \
    X(Queued, Pass, EventMyStatusPresenter, (bool presenter, bool presenting, bool desktop),                         \
      (presenter, presenting, desktop))                                                                                \
    X(Queued, Pass, EventPresentationVisible, (bool visible, bool minimized), (visible, minimized))                   \
    X(Queued, Pass, EventPresentationGranted, (const QUuid &call, bool granted), (call, granted))                    \
    X(Queued, Pass, EventControlGranted, (const QUuid &call, bool granted), (call, granted))                         \
    X(Queued, Pass, EventMediaGranted, (const QUuid &call, quint32 tag, bool granted), (call, tag, granted))         \
    X(Queued, Pass, EventRateControl, (quint32 rate), (rate))                                                          \
    X(Queued, Pass, EventParticipantEnter, (const QUuid &call, const QUuid &client, int terminalType, const QString &name), \
      (call, client, terminalType, name))                                                                              \
    X(Queued, Pass, EventParticipantLeave, (const QUuid &call), (call))                                                \
    X(Queued, Pass, EventServerCommandReceived, (const QString &text, bool isPrivate), (text, isPrivate))            \
    X(Queued, Pass, EventChatReceived, (const QUuid &call, const QString &text, bool isPrivate),                     \
      (call, text, isPrivate))                                                                                         \
    X(Queued, Pass, EventWhiteboardDataReceived,                                                                       \
      (const QUuid &call, quint32 channel, const QByteArray &data, bool isPrivate), (call, channel, data, isPrivate)) \
    X(Queued, Pass, EventClientCommandReceived, (const QUuid &call, const QString &text, bool isPrivate),            \
      (call, text, isPrivate))                                                                                         \
    X(Queued, Own, EventEndOfPresentation, (), ())                                                                     \
    X(Queued, Pass, EventPausePresentation, (), ())                                                                    \
    X(Direct, Pass, EventQueryShowPresentation, (int *answer), (answer))                                               \
    X(Direct, Pass, EventUnrecognizedMedia, (), ())                                                                    \
    X(Direct, Pass, EventCorruptMedia, (const QString &text), (text))                                                  \
    X(Direct, Pass, EventReBootRequired, (const QString &text), (text))                                                \
    X(Direct, Pass, EventDriverDisabled, (const QString &text), (text))                                                \
    X(Direct, Pass, EventDriverNotFound, (const QString &text), (text))                                                \
    X(Direct, Pass, EventUsingDriver, (bool on), (on))                                                                 \
    X(Direct, Pass, EventLocalBitmap, (const QImage &image), (image))                                                  \
    X(Direct, Pass, EventTryCloseWindow, (), ())                                                                       \
    X(Direct, Pass, EventChatReset, (), ())                                                                            \
    X(Direct, Pass, EventLog, (const QString &text), (text))                                                           \
    X(Direct, Own, EventViewerInit, (QWidget * viewer), (viewer))

// Expanders shared by the implementations: an override declaration of each row.
#define KR_ICORVAVIEW_DECLARE_OVERRIDE(wrapper, name, params, args) long name params override;
// Takes the five fields of an event row, so it cannot be swapped with the four-field expander for
// methods. The row of EventRateControl becomes "void EventRateControl (quint32 rate) override;".
// Callbacks return nothing, which is why a question such as EventQueryShowPresentation carries a
// pointer for its answer. EventQueryEntitledToGrant and EventServerSilent are not rows:
// ICorvaViewEvents gives them default bodies, so a class declared through this macro alone
// inherits those and has to override them by hand to act on them.
#define KR_ICORVAVIEW_EVENTS_DECLARE_OVERRIDE(handOver, relay, name, params, args) void name params override;
