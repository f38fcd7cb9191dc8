#pragma once

// One registry program being shown from a menu: its module file loaded, its form
// created through the module's exports, filled with a show parameter of its own and
// embedded in a container, then destroyed and the module unloaded again. The entry
// lives for one run; its state records how far the module got.

#include "framework/core/ZXData.h"

#include "platform/os/SharedLibrary.h"

#include <QString>

#include <memory>

class QMetaObject;
class QWidget;
class TFuncParam;
class TTessivaneAppEx;
class TZXShowParam;
class TZXUserMenuItem;

namespace ui {
class Form;
}

class TZXLoadProgram {
public:
    enum TState : int {
        lpIdle = 0,
        lpNotLoaded = 2,  // the module file did not load
        lpNoEntries = 3,  // "GetFormClass" or "ZXFormCreate" missing
        lpFormReady = 4,
    };
    // How ShowForm shows the form.
    enum TShowMode : int {
        smEmbed = 0,  // inside the parent, filling it, without a frame
        smModal = 1,
        smModeless = 2,
    };

    // The item and the caller's parameter (may be null) outlive the entry. The entry
    // stands in its owner's list of programs shown for as long as it lives.
    TZXLoadProgram(TTessivaneAppEx& AOwner, TZXUserMenuItem& AItem, TZXShowParam* ACallerParam,
                   const QString& AModulePath);
    // Destroys the form and unloads the module when the run did not.
    ~TZXLoadProgram();
    TZXLoadProgram(const TZXLoadProgram&) = delete;
    TZXLoadProgram& operator=(const TZXLoadProgram&) = delete;

    // Loads the module file; false (state 2) when it does not load.
    bool LoadModule();
    // Calls "ZXFormPrepare" when exported, then "GetFormClass" with the item's form
    // number and "ZXFormCreate" with the context; state 4 when both exist (a form
    // then exists when the module knows the form number), else 3.
    bool CreateForm(TFuncParam* AContext);
    // Fills the own show parameter (classes, value, the caller's inputs, the key of
    // the task and user), gives a framework screen its data object and shows the form.
    void ShowForm(TShowMode AMode, QWidget* AParent);
    // State 4 only: frees the screen's data object and hands the form back to the
    // module ("ZXFormDestroy").
    void DestroyForm();
    // Unloads the module.
    void FreeModule();

    ui::Form* Form() const { return FForm; }
    int State() const { return FState; }
    TZXUserMenuItem& MenuItem() const { return FItem; }
    TZXShowParam* OwnShowParam() const { return FOwnParam.get(); }
    TZXShowParam* CallerParam() const { return FCallerParam; }
    const QString& ModulePath() const { return FModulePath; }
    TTessivaneAppEx& Owner() const { return FOwner; }

    int UnyoGroupID() const;
    int UnyoProjectID() const;
    int UnyoGyomuID() const;
    int UnyoTypeID() const;
    int ProgramID() const;

private:
    TTessivaneAppEx& FOwner;
    TZXUserMenuItem& FItem;
    TZXShowParam* FCallerParam;
    std::unique_ptr<TZXShowParam> FOwnParam;
    QString FModulePath;
    os::SharedLibrary FLibrary;
    const QMetaObject* FFormClass = nullptr;
    TZXDataClass FDataClass;
    ui::Form* FForm = nullptr;
    // The screen's data object, made from the module's class: freed before the module.
    std::unique_ptr<TZXData> FData;
    int FState = lpIdle;
};
