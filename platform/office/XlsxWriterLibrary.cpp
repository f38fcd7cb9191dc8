#include "platform/office/XlsxWriterLibrary.h"

#include <dlfcn.h>

namespace office::detail {

namespace {

XlsxWriter load()
{
    XlsxWriter api;
    void* handle = dlopen(TESSIVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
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
