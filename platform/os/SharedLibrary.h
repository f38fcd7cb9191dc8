#pragma once

#include <QString>

namespace os {

// A shared library loaded into the process for as long as the object lives.
// Exports are found by name. Not copyable; moving hands the library over.
class SharedLibrary {
public:
    SharedLibrary() = default;
    // Loads the library at the path; see isLoaded() and errorText().
    explicit SharedLibrary(const QString& path);
    ~SharedLibrary();

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;

    // Unloads what was loaded, then loads the library at the path. False when it
    // cannot be loaded; errorText() then says why.
    bool load(const QString& path);
    // Unloads the library; addresses resolved from it are not to be used afterwards.
    // Its code and data stay mapped for the rest of the process (what it registered
    // with Qt stays valid), and loading the same file again finds them as they are.
    // When the last object of the process that holds the library lets it go, the
    // library's export ReleasedExport (void(), optional) is called first: a library
    // that keeps state for those who load it drops it there, as it would have gone
    // with its memory, so that a later load does not find what the earlier loaders
    // left, pointers to their objects among it.
    void unload();

    static constexpr char ReleasedExport[] = "TessivaneLibraryReleased";

    bool isLoaded() const { return m_handle != nullptr; }
    const QString& path() const { return m_path; }

    // The address of the export; null when there is none (errorText() says so).
    void* resolve(const char* exportName) const;

    // The export as a function of the given type, e.g. resolveFunction<bool(void*)>("Run").
    template <class Function>
    Function* resolveFunction(const char* exportName) const
    {
        return reinterpret_cast<Function*>(resolve(exportName));
    }

    // Why the last load or resolve failed; empty after one that succeeded.
    const QString& errorText() const { return m_errorText; }

private:
    void* m_handle = nullptr;
    QString m_path;
    mutable QString m_errorText;
};

} // namespace os
