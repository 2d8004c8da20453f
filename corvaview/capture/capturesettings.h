#pragma once
// The scalar settings of a capture configuration, one row each. The row drives the member and
// its default, the getter and setter of CaptureConfig, what CopyFrom takes over, and, where the
// setting backs an operation of ICorvaView, the presentation's Get/Set pair for it (the wrapper
// in front of the presentation forwards those from the operations' own list).
//
// KR_CAPTURE_SETTINGS(X):
//   X(Name, member, type, default, get, set, copy, view, viewSet)
//   Name     CaptureConfig's Get<Name> and Set<Name>
//   get      Plain: read under the lock; Own: written by hand
//   set      Plain: written under the lock, S_OK; Validate: written, then Validate()'s answer;
//            Own: written by hand; None: no setter (changed through other operations)
//   copy     Copy: CopyFrom takes the other's value; Keep: CopyFrom leaves it; Off: CopyFrom
//            turns it off
//   view     the ICorvaView setting it backs (Get<view>/Set<view>), or None
//   viewSet  what the presentation's Set<view> answers: Ok (S_OK whatever the configuration
//            said) or Config (the configuration's answer); None without a view
//
// Adding a setting: one row here; a view setting also needs its row in the operations' list of
// ICorvaView (icorvaviewtable.h), which fixes its place in the published interface.
#define KR_CAPTURE_SETTINGS(X)                                                                                        \
    X(Quality, m_quality, int, 4, Own, Validate, Copy, None, None)                                                    \
    X(MaxQuality, m_maxQuality, int, 4, Plain, Validate, Copy, None, None)                                            \
    X(MinQuality, m_minQuality, int, 2, Plain, Validate, Copy, None, None)                                            \
    X(QualityMask, m_qualityMask, int, 14, Plain, Validate, Copy, QualityMask, Config)                                \
    X(GipPalette, m_gipPalette, int, -1, Plain, Validate, Copy, None, None)                                           \
    X(ColorDepth, m_colorDepth, int, 24, Plain, Own, Copy, None, None)                                                \
    X(RequestedColorDepth, m_requestedColorDepth, int, 24, Plain, Validate, Copy, None, None)                         \
    X(GipDepth, m_gipDepth, int, 24, Plain, Validate, Copy, None, None)                                               \
    X(GipBits, m_gipBits, int, 8, Plain, Validate, Copy, None, None)                                                  \
    X(GipTolerance, m_gipTolerance, int, 2, Plain, Validate, Copy, GipTolerance, Ok)                                  \
    X(UseGip, m_useGip, bool, false, Plain, Validate, Copy, UseGip, Ok)                                               \
    X(UseJp2k, m_useJp2k, bool, false, Plain, Validate, Copy, UseJp2k, Ok)                                            \
    X(UseDriver, m_useDriver, bool, true, Plain, Validate, Copy, UseDriver, Config)                                   \
    X(ShareDesktop, m_shareDesktop, bool, true, Plain, None, Copy, None, None)                                        \
    X(HideMe, m_hideMe, bool, false, Own, Own, Off, None, None)                                                       \
    X(Outline, m_outline, bool, true, Plain, Plain, Copy, None, None)                                                 \
    X(Clipboard, m_clipboard, bool, true, Plain, Plain, Copy, ShareClipboard, Ok)                                     \
    X(AutoRecord, m_autoRecord, bool, false, Plain, Plain, Copy, AutoRecord, Ok)                                      \
    X(AllowRecord, m_allowRecord, bool, false, Plain, Plain, Copy, AllowRecord, Ok)                                   \
    X(Pinned, m_pinned, bool, true, Plain, Plain, Copy, None, None)                                                   \
    X(RestartNeeded, m_restartNeeded, bool, false, Plain, Plain, Copy, None, None)                                    \
    X(ShareDesktopChanged, m_shareDesktopChanged, bool, false, Plain, Plain, Copy, None, None)                        \
    X(AutoRemote, m_autoRemote, bool, false, Plain, Plain, Keep, None, None)                                          \
    X(FullFrameInterval, m_fullFrameInterval, int, 0, Plain, Plain, Copy, FullFrameInterval, Ok)                      \
    X(ScreenId, m_screenId, int, -1, Plain, Plain, Copy, None, None)
