#pragma once
// CDLLModule: a shared library loaded at run time by name, with the entry points a subclass
// resolves. An entry point the library lacks stays null; callers test it before calling.

#include <QtCore/QString>
#include <memory>

class QLibrary;

namespace KR {

class CDLLModule
{
public:
    CDLLModule();
    virtual ~CDLLModule();
    // Unload, load the library by name, resolve the subclass's entry points; false when it cannot be loaded.
    virtual bool Load(const QString &libraryName) = 0;
    // True when a library was held and is now released.
    virtual bool Unload();
    bool isLoaded() const;
    // Why the last load failed (the system's words), empty after a load that succeeded.
    QString errorString() const { return m_error; }

    CDLLModule(const CDLLModule &) = delete;
    CDLLModule &operator=(const CDLLModule &) = delete;

protected:
    // Unload, then load with QLibrary's load hints; false (and no library held) on failure.
    bool LoadModule(const QString &libraryName, int loadHints = 0);
    // The address of an entry point of the held library, or null.
    void *Resolve(const char *symbol) const;

private:
    std::unique_ptr<QLibrary> m_module;
    QString m_error;
};

} // namespace KR
