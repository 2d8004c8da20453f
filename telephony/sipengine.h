#pragma once
// SipEngine: the SIP voice engine (telephony/sip) is a shared library of its own that the program
// does not link. The SIP stack under it is about a hundred shared libraries, which the dynamic
// loader took a hundred milliseconds and more to load at every start, before the login window,
// which needs none of it. The library is loaded here the first time an engine is made.
//
// It is looked for beside the program only (the folder of the running executable, as an absolute
// path), never in the current folder or a folder the environment names. A program that links the
// library (the tests of the engine) uses it as linked.

#include <QtCore/QString>

class voip;

namespace SipEngine {

// The library's one entry point: a new engine for a caller built against the given
// voip::kInterfaceVersion; null for another version.
using CreateFunction = voip *(*)(int interfaceVersion);
constexpr char kEntryPoint[] = "krCreateSipEngine";
constexpr char kLibraryFile[] = "libtelephony_sip.so";

// Where the library is looked for: the program's folder.
QString libraryPath();

// A new engine; the library is loaded on the first call and kept loaded. Null when it cannot be
// loaded, has no entry point or refuses this version: *error then says why (the same on every
// later call).
voip *create(QString *error);

// The entry point of the library at the absolute path (loaded and kept loaded), or null with the
// reason in *error. Does not look into the running program first.
CreateFunction load(const QString &path, QString *error);

} // namespace SipEngine
