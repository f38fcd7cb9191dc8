#pragma once

// The module's application object: shows the module's form classes for the module's
// own use (its entry screen, its dialogs) and keeps the one stay-on-top quick form.

#include "framework/core/ZXData.h"

#include <QPointer>
#include <QString>

#include <memory>

class QMetaObject;
class TZXModuleRuntime;
class TZXObject;
class TZXShowParam;

namespace ui {
class Form;
}

class TZXApplication {
public:
    explicit TZXApplication(TZXModuleRuntime& ARuntime);
    // Frees the stay-on-top form first.
    ~TZXApplication();
    TZXApplication(const TZXApplication&) = delete;
    TZXApplication& operator=(const TZXApplication&) = delete;

    void SetFormClass(const QMetaObject* AFormClass, const TZXDataClass& ADataClass);
    const QMetaObject* FormClass() const { return FFormClass; }
    const TZXDataClass& DataClass() const { return FDataClass; }
    // The context's module path, remembered by Run.
    const QString& ModulePath() const { return FModulePath; }

    // Shows FormClass modally for a new DataClass object whose key is filled from
    // the context. Nothing without both classes.
    void Run();
    // Shows a form class modally for the caller's target and show parameter (both
    // stay the caller's); the modal result, 2 when the class is not the module's.
    int ShowForm(const QMetaObject* AFormClass, TZXObject* ATarget, TZXShowParam* AShowParam);
    // The same with a new show parameter of the given mode, freed afterwards.
    int ShowFormMode(const QMetaObject* AFormClass, TZXObject* ATarget, quint8 AShowMode);
    // Shows a form that stays on top, without border and not modally, and keeps it
    // together with its show parameter (the given one or a new one; mode 2). When
    // the open one is of that class and shows that target, it is shown again and
    // the result is null.
    ui::Form* ShowStayOnTopForm(const QMetaObject* AFormClass, TZXObject* ATarget,
                                std::unique_ptr<TZXShowParam> AShowParam);
    void FreeStayOnTopForm();
    ui::Form* StayOnTopForm() const;

private:
    TZXModuleRuntime& FRuntime;
    const QMetaObject* FFormClass = nullptr;
    TZXDataClass FDataClass;
    QString FModulePath;
    std::unique_ptr<ui::Form> FStayOnTopForm;
    std::unique_ptr<TZXShowParam> FStayOnTopParam;
};
