#pragma once

// One part of a data object made when first reached, for parts that most objects of a
// large load never use (a day's records are tens of thousands, each part several heap
// blocks to make and to free). The holder owns the part; made() tells whether it
// exists without making it, which copying and clearing need: a part never made holds
// what a new one holds.

#include <memory>

template <class T>
class TZXOnDemand {
public:
    // The part, made by default construction on the first call.
    T* get() const
    {
        if (FObject == nullptr)
            FObject = std::make_unique<T>();
        return FObject.get();
    }
    // The part, made by AMake (a std::unique_ptr<T> of a new part) on the first call.
    template <class Make>
    T* get(Make&& AMake) const
    {
        if (FObject == nullptr)
            FObject = AMake();
        return FObject.get();
    }
    // None until made.
    T* made() const { return FObject.get(); }

private:
    mutable std::unique_ptr<T> FObject;
};
