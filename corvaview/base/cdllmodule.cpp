/*
 * Holds at most one loaded library; m_module is set only after a successful load, so a non-null
 * pointer is what counts as loaded.
 */
#include "corvaview/base/cdllmodule.h"
#include <QtCore/QLibrary>

namespace KR {

CDLLModule::CDLLModule() = default;

CDLLModule::~CDLLModule()
{
    CDLLModule::Unload();
}

bool CDLLModule::Unload()
{
    if (!m_module)
        return false;
    m_module->unload();
    m_module.reset();
    return true;
}

bool CDLLModule::isLoaded() const
{
    return m_module != nullptr;
}

bool CDLLModule::LoadModule(const QString &libraryName, int loadHints)
{
    // The previous library is let go first, even when the name is empty or the new load fails, so
    // pointers got from Resolve must not be used after this.
    Unload();
    m_error.clear();
    if (libraryName.isEmpty())
        return false;
    auto module = std::make_unique<QLibrary>(libraryName);
    module->setLoadHints(QLibrary::LoadHints(loadHints));
    if (!module->load()) {
        m_error = module->errorString();
        return false;
    }
    m_module = std::move(module);
    return true;
}

void *CDLLModule::Resolve(const char *symbol) const
{
    if (!m_module || !symbol)
        return nullptr;
    return reinterpret_cast<void *>(m_module->resolve(symbol));
}

} // namespace KR
