#pragma once

// The class references that cross module boundaries, and the help-context set-up of
// a screen.
//
// Each module links the framework itself, so a class reference made in one module is
// not the same reference in another; the framework tests classes by name up the
// parent chain. The registry carries the twenty references a module may take over
// from the host: framework classes by their class records, toolkit classes by their
// meta-objects. A class this build has no counterpart for stays an empty reference.

#include "framework/core/ZXClass.h"

#include <QString>

#include <array>
#include <functional>

class QMetaObject;
class QWidget;
class TZXList;

// One class reference: a framework class record or a toolkit meta-object.
struct TZXClassRef {
    const zx::ClassInfo* Info = nullptr;
    const QMetaObject* Meta = nullptr;

    bool IsEmpty() const { return Info == nullptr && Meta == nullptr; }
    QString ClassName() const;
    friend bool operator==(const TZXClassRef&, const TZXClassRef&) = default;
};

class TZXClassTypes {
public:
    // The positions of the table.
    enum Index {
        ctWinControl,
        ctZXCustomEdit,
        ctGraphicControl,
        ctForm,
        ctTabSheet,
        ctPageControl,
        ctTabControl,
        ctZXComboBox,
        ctZXListBox,
        ctZXRadioGroup,
        ctZXCheckListBox,
        ctTBComboBox,
        ctZXObject,
        ctZXList,
        ctStringList,
        ctZXText,
        ctZXNumber,
        ctZXBasic,
        ctZXData,
        ctZXPerson,
        ClassCount
    };

    // Writes this module's twenty references into the table.
    void Fill();
    // Copies the twenty references of another table.
    void AssignFrom(const TZXClassTypes& Source);

    const TZXClassRef& operator[](int AIndex) const { return FItems.at(AIndex); }

private:
    std::array<TZXClassRef, ClassCount> FItems{};
};

// The dynamic property of a control that holds its help context number.
inline constexpr char kHelpContextProperty[] = "HelpContext";

// Gives the screen and its controls the help context numbers of the help-topic rows
// of this module (ModuleID equal to AModuleName, ignoring case) and of this screen
// (its class name equal to "T" followed by FormName, ignoring case): a row whose
// ComponentName is the screen's FormName sets the screen's own context, any other a
// windowed control of that name (ignoring case). Rows naming no such control are
// skipped, and so are labels and pictures: they are drawn by their parent and are no
// windowed controls. Answers how many contexts were set; 0 without a screen or a list.
// AOnApplied, when given, learns each row applied and the control it was applied to.
//
// The rows are read by their published properties ModuleID, FormName, ComponentName
// and HelpContext (with or without the leading underscore), so rows made by any
// module's copy of the help-topic classes serve.
using THelpContextApplied = std::function<void(TObject& ARow, QWidget& AControl)>;
int SetFormHelpContexts(const TZXList* AHelpSetList, QWidget* AForm, const QString& AModuleName,
                        const THelpContextApplied& AOnApplied = {});
