#include "platform/os/SharedLibrary.h"

#include <QFile>

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace os {

namespace {

// How many objects hold each loaded library. The loader counts its handles for the
// whole process, and a library opened to stay mapped never tells when the count
// ends: this count, kept beside the loader's, does.
class HolderCount {
public:
    // Never destroyed: a library held by a static object is let go after the statics
    // made before it went.
    static HolderCount& instance()
    {
        static auto* const count = new HolderCount;
        return *count;
    }
    void hold(void* AHandle)
    {
        const std::lock_guard lock(m_mutex);
        ++m_holders[AHandle];
    }
    // True when the handle's last holder let it go.
    bool release(void* AHandle)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_holders.find(AHandle);
        if (found == m_holders.end() || --found->second > 0)
            return false;
        m_holders.erase(found);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<void*, int> m_holders;
};

// The library's own export of that name, not one of a library it depends on, which
// the search of its handle would find as well.
void* ownExport(void* AHandle, const char* AName)
{
    void* const address = ::dlsym(AHandle, AName);
    link_map* map = nullptr;
    Dl_info info{};
    if (address == nullptr || ::dlinfo(AHandle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr
        || ::dladdr(address, &info) == 0 || info.dli_fname == nullptr || map->l_name == nullptr)
        return nullptr;
    return std::strcmp(info.dli_fname, map->l_name) == 0 ? address : nullptr;
}

} // namespace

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
    HolderCount::instance().hold(m_handle);
    m_errorText.clear();
    return true;
}

void SharedLibrary::unload()
{
    if (!m_handle)
        return;
    void* const handle = std::exchange(m_handle, nullptr);
    // Called outside the count's lock: what the library drops may load or unload others.
    if (HolderCount::instance().release(handle)) {
        if (auto* released = reinterpret_cast<void (*)()>(ownExport(handle, ReleasedExport)))
            released();
    }
    ::dlclose(handle);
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
