#pragma once

// The table of the twenty class references a deliverable hands on: the host gives its
// table to every module call in the host context, and the module keeps a table of the
// same shape. Class tests across deliverables compare class names instead
// (TZXRoutine::IsClassType); this table only carries the references.

#include "framework/core/ZXClass.h"

#include <QString>

#include <array>

struct QMetaObject;

class TZXClassTypes : public TObject {
    ZX_CLASS(TZXClassTypes)
public:
    // A class reference: a control class by its meta-object, a data class by its
    // class record; the name always. A class this deliverable does not have keeps
    // its name with neither.
    struct TClassRef {
        QString Name;
        const QMetaObject* Meta = nullptr;
        const zx::ClassInfo* Info = nullptr;
        friend bool operator==(const TClassRef&, const TClassRef&) = default;
    };
    static constexpr int Count = 20;
    // The twenty classes in table order.
    static const std::array<const char*, Count>& ClassNames();

    // An empty table: every reference none.
    TZXClassTypes();

    // Sets the twenty references to this deliverable's classes.
    void Fill();
    // Copies the twenty references of the other table; nothing for none.
    void AssignFrom(const TZXClassTypes* AOther);

    const TClassRef& Ref(int Index) const { return FRefs.at(Index); }

private:
    std::array<TClassRef, Count> FRefs;
};
