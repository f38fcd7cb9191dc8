/*
 * Keeps one pointer to the current set, which a caller swaps through ZXSetCurrentModuleObjects and
 * can put back from the returned value. While it is null, a function-local static set, built on
 * first use, answers instead. Lookup is a linear search by type name.
 */
#include "framework/core/ZXModuleObjects.h"

TZXModuleObjects::TZXModuleObjects() = default;

TZXModuleObjects::~TZXModuleObjects()
{
    // An object may still use one made before it.
    while (!FObjects.empty())
        FObjects.pop_back();
}

TZXModuleObjects::Holder* TZXModuleObjects::Find(const std::string& AKey) const
{
    for (const auto& [key, holder] : FObjects) {
        if (key == AKey)
            return holder.get();
    }
    return nullptr;
}

namespace {

TZXModuleObjects& FrameworkObjects()
{
    static TZXModuleObjects objects;
    return objects;
}

TZXModuleObjects* currentObjects = nullptr;

} // namespace

TZXModuleObjects& ZXModuleObjects()
{
    return currentObjects != nullptr ? *currentObjects : FrameworkObjects();
}

TZXModuleObjects* ZXSetCurrentModuleObjects(TZXModuleObjects* AObjects)
{
    TZXModuleObjects* previous = currentObjects;
    currentObjects = AObjects;
    return previous;
}
