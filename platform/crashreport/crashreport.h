#pragma once
// The crash reporter's entry points, as the client looks them up by name in the library it loads
// at run time ("Install", "Uninstall", "AddFile", "GenerateErrorReport"). Texts are UTF-8.
//
// Once installed, a fault (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) writes a report into the report
// folder and the process then ends by the same signal. A report is a zip archive named
// "TQ5_<yyyymmdd>_<hhmmss>_<pid>.zip" (UTC), readable only by its owner, holding "crash.txt" (the
// subject, the signal and a backtrace of the faulting thread) and a copy of every added file.

#ifdef __cplusplus
extern "C" {
#endif

// Installs the reporter; answers an installation handle, or null when refused (no folder, or a
// reporter already installed). The callback is not used and must be null.
typedef void *(*KrCrashInstall)(void *callback, const char *reportFolder, const char *reporter,
                                const char *caption, const char *subject);
// Uninstalls: the previous signal handlers come back. Answers 0, or -1 for an unknown handle.
typedef int (*KrCrashUninstall)(void *handle);
// Adds a file whose content at the time of a report goes into it under its own base name.
// Answers 0, or -1 (unknown handle, path too long, too many files).
typedef int (*KrCrashAddFile)(void *handle, const char *path, const char *description);
// Writes a report of the running process now, without a fault. The exception information is not
// used (null). Answers 0 when a report was written, else -1.
typedef int (*KrCrashGenerateErrorReport)(void *handle, void *exceptionInfo);

#ifdef __cplusplus
}
#endif
