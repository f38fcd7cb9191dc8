#pragma once

// The objects a module's screens share (selection lists and views every screen of the
// module reads from): one set per module. A module's runtime owns its set and makes it
// current whenever the module is entered, as it does with the module's statement
// builders; outside any module (the host, the framework's own tests) the framework's own
// set serves. An object is made the first time its module asks for it and freed, in the
// reverse order of making, with its set.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class TZXModuleObjects {
public:
    TZXModuleObjects();
    ~TZXModuleObjects();
    TZXModuleObjects(const TZXModuleObjects&) = delete;
    TZXModuleObjects& operator=(const TZXModuleObjects&) = delete;

    // The set's object of type T (default-constructed when first asked for).
    template <class T>
    T& Get()
    {
        const std::string key = typeid(T).name();
        if (Holder* found = Find(key))
            return static_cast<Typed<T>*>(found)->Value;
        auto made = std::make_unique<Typed<T>>();
        T& value = made->Value;
        FObjects.emplace_back(key, std::move(made));
        return value;
    }

    // How many objects the set holds.
    int Count() const { return static_cast<int>(FObjects.size()); }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Typed : Holder {
        T Value;
    };

    Holder* Find(const std::string& AKey) const;

    std::vector<std::pair<std::string, std::unique_ptr<Holder>>> FObjects;
};

// The set of the module whose code runs now.
TZXModuleObjects& ZXModuleObjects();
// Makes the set current (null: the framework's own) and gives the one that was.
TZXModuleObjects* ZXSetCurrentModuleObjects(TZXModuleObjects* AObjects);
