#pragma once
// SipEngine: the SIP voice engine (telephony/sip) is a shared library of its own that the program
// does not link. The SIP stack under it is about a hundred shared libraries, which the dynamic
// loader took a hundred milliseconds and more to load at every start, before the login window,
// which needs none of it. The library is loaded through the client's module loader
// (app/core/krmodule.h), from beside the program only and checked before it is mapped, when the
// phone is first on; a program that links the library (the tests of the engine) uses it as linked.
// The engine is the abstract voip (telephony/voip.h).

#include <QtCore/QString>

class KrModule;
class voip;

namespace SipEngine {

// The library's one entry point: a new engine for a caller built against the given
// voip::kInterfaceVersion; null for another version.
using CreateFunction = voip *(*)(int interfaceVersion);
constexpr char kEntryPoint[] = "krCreateSipEngine";
constexpr char kLibraryFile[] = "libtelephony_sip.so";

// Where the library is looked for: the program's folder.
QString libraryPath();

// The library, loaded by the first engine made (or ahead of it by module().preload()) and kept.
KrModule &module();

// A new engine; the library is loaded on the first call and kept loaded. Null when it is missing,
// refused, has no entry point or refuses this version: *error then says why (the same on every
// later call).
voip *create(QString *error);

} // namespace SipEngine
