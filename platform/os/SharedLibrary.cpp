#include "platform/os/SharedLibrary.h"

#include <QFile>

#include <dlfcn.h>

#include <utility>

namespace os {

SharedLibrary::SharedLibrary(const QString& path)
{
    load(path);
}

SharedLibrary::~SharedLibrary()
{
    unload();
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
    , m_path(std::move(other.m_path))
    , m_errorText(std::move(other.m_errorText))
{
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept
{
    if (this != &other) {
        unload();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_path = std::move(other.m_path);
        m_errorText = std::move(other.m_errorText);
    }
    return *this;
}

bool SharedLibrary::load(const QString& path)
{
    unload();
    m_path = path;
    if (path.isEmpty()) {
        m_errorText = QStringLiteral("no library path given");
        return false;
    }
    ::dlerror();
    // The library's memory stays when it is unloaded: Qt keeps the description of a type
    // in the library that registered it first, so a module's screens would otherwise
    // leave the host's later screens reading freed memory.
    m_handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_handle) {
        const char* reason = ::dlerror();
        m_errorText = reason ? QString::fromLocal8Bit(reason)
                             : QStringLiteral("cannot load %1").arg(path);
        return false;
    }
    m_errorText.clear();
    return true;
}

void SharedLibrary::unload()
{
    if (m_handle) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

void* SharedLibrary::resolve(const char* exportName) const
{
    if (!m_handle) {
        m_errorText = QStringLiteral("no library is loaded");
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(m_handle, exportName);
    if (const char* reason = ::dlerror()) {
        m_errorText = QString::fromLocal8Bit(reason);
        return nullptr;
    }
    if (!address) {
        m_errorText = QStringLiteral("%1 has no export %2")
                          .arg(m_path, QString::fromLatin1(exportName));
        return nullptr;
    }
    m_errorText.clear();
    return address;
}

} // namespace os
