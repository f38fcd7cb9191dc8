#include "platform/office/XlsxWriterLibrary.h"

#include <dlfcn.h>

namespace office::detail {

namespace {

XlsxWriter load()
{
    XlsxWriter api;
    // The library's zip functions must not bind to the ones QuaZip exports into the
    // process: it is loaded with its own lookup scope first. AddressSanitizer refuses
    // that flag, so under it the library gets a link-map namespace of its own, which
    // isolates it the same way.
#if defined(__SANITIZE_ADDRESS__)
    void* handle = dlmopen(LM_ID_NEWLM, TESSIVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
#else
    void* handle = dlopen(TESSIVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
#endif
    if (!handle)
        return api;
    XlsxWriter found;
    bool complete = true;
#define TESSIVANE_XLSXWRITER_RESOLVE(name)                                                         \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, #name));                     \
    complete = complete && found.name != nullptr;
    TESSIVANE_XLSXWRITER_FUNCTIONS(TESSIVANE_XLSXWRITER_RESOLVE)
#undef TESSIVANE_XLSXWRITER_RESOLVE
    return complete ? found : api;
}

} // namespace

const XlsxWriter& xlsxWriter()
{
    static const XlsxWriter api = load();
    return api;
}

} // namespace office::detail
