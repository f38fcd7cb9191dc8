#include "platform/office/XlsxWriterLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

namespace office::detail {

namespace {

// The library's functions and, when it runs on a C library of its own, where
// that C library keeps its environment.
struct LoadedLibrary {
    XlsxWriter api;
    char*** environment = nullptr;
};

LoadedLibrary load()
{
    LoadedLibrary library;
    // The library's zip functions must not bind to the ones QuaZip exports into the
    // process: it is loaded with its own lookup scope first. AddressSanitizer refuses
    // that flag, so under it the library gets a link-map namespace of its own, which
    // isolates it the same way but brings a second C library along.
#if defined(__SANITIZE_ADDRESS__)
    void* handle = dlmopen(LM_ID_NEWLM, TESSIVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
#else
    void* handle = dlopen(TESSIVANE_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
#endif
    if (!handle)
        return library;
    XlsxWriter found;
    bool complete = true;
#define TESSIVANE_XLSXWRITER_RESOLVE(name)                                                         \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, #name));                     \
    complete = complete && found.name != nullptr;
    TESSIVANE_XLSXWRITER_FUNCTIONS(TESSIVANE_XLSXWRITER_RESOLVE)
#undef TESSIVANE_XLSXWRITER_RESOLVE
#if defined(__SANITIZE_ADDRESS__)
    // That C library took the address of the process's environment array when it
    // was loaded. Setting a new variable moves the array and frees the old one, so
    // the library would read freed memory (TMPDIR, for its staging files) unless it
    // is handed the array in use whenever it is called.
    library.environment = static_cast<char***>(dlsym(handle, "environ"));
    complete = complete && library.environment != nullptr;
#endif
    if (complete)
        library.api = found;
    return library;
}

} // namespace

const XlsxWriter& xlsxWriter()
{
    static const LoadedLibrary library = load();
    if (library.environment)
        *library.environment = environ;
    return library.api;
}

} // namespace office::detail
