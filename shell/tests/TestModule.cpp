// A module built only for the tests: a note screen saved to the host's database, a
// guarded copy of it whose access hook answers from the show parameter, a text
// dialog (the fixed-phrase module's screen in its "ZXTeikei" build) and a report.

#include "TestModuleProbe.h"

#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/forms/reports/ZXPrinter.h"

#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One instance per loaded module file, filled by the screens, notes and handlers below and handed
// out by address through TestProbe. A test clears it by assigning a fresh TestModuleProbe, which
// also sets the live counts to 0, so that has to happen while no form or note of the module
// exists.
TestModuleProbe probe;

} // namespace

// One note of table MODULE_NOTE, selected by the key's history number.
class TTestNote : public TZXBasic {
    ZX_CLASS(TTestNote)
public:
    explicit TTestNote(TObject* AOwner = nullptr)
        : TZXBasic(AOwner)
    {
        // Paired with the decrement in the destructor: a count above 0 after a form has gone means
        // that its note was not destroyed.
        ++probe.liveNotes;
    }
    ~TTestNote() override { --probe.liveNotes; }

    QString Text;

    void Clear() override
    {
        TZXBasic::Clear();
        Text.clear();
    }
    // The key is read at the time of the call, so the row follows whatever history number the key
    // holds then. A missing row gives an empty Text and still returns true, so callers cannot tell
    // it from a stored empty note.
    bool LoadFromDB() override
    {
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("select TEXT from MODULE_NOTE where ID = :ID"));
        query.parameter(QStringLiteral("ID")).setInteger(ZXOpenKey()->ZXRirekiNO()->Number());
        query.open();
        Text = query.eof() ? QString() : query.field(0).asText();
        return true;
    }
    // Deleting first lets one path serve both new and existing notes: ID is the primary key of the
    // test table, so inserting over an existing row would fail. The ID is bound again after the
    // second setSql because that is a different statement.
    bool SaveToDB() override
    {
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("delete from MODULE_NOTE where ID = :ID"));
        query.parameter(QStringLiteral("ID")).setInteger(ZXOpenKey()->ZXRirekiNO()->Number());
        query.execute();
        query.setSql(QStringLiteral("insert into MODULE_NOTE (ID, TEXT) values (:ID, :TEXT)"));
        query.parameter(QStringLiteral("ID")).setInteger(ZXOpenKey()->ZXRirekiNO()->Number());
        query.parameter(QStringLiteral("TEXT")).setText(Text);
        query.execute();
        return true;
    }
};
ZX_REGISTER_CLASS(TTestNote, TZXBasic)

// The note screen; its peer button shows the text dialog of the module "ZXTeikei".
class TfrmTestNote : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmTestNote(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        ++probe.liveForms;
        setObjectName(QStringLiteral("frmTestNote"));
        edtText = new QLineEdit(this);
        edtText->setObjectName(QStringLiteral("edtText"));
        btnPeer = new QPushButton(QStringLiteral("peer"), this);
        btnPeer->setObjectName(QStringLiteral("btnPeer"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edtText);
        layout->addWidget(btnPeer);
        layout->addWidget(btnSave);
        layout->addWidget(btnClose);
        // textEdited fires for typing but not for setText, so filling the editor from the note
        // does not report a change.
        connect(edtText, &QLineEdit::textEdited, this, [this] { ZXChange(edtText); });
        connect(btnPeer, &QPushButton::clicked, this, [this] { ShowPeer(); });
        // Counts the form before looking at the target, so an embedded form without a note is
        // counted too. The remaining probe fields are then left as they were, because note() would
        // dereference a null target.
        ZXFormSet->OnLoadClassAfter = [this](QObject*) {
            ++probe.formsShown;
            if (ZXTarget == nullptr) // created for embedding: no note
                return;
            probe.openKeyRiyosyaID = note().ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D();
            probe.subSessionName = ZXModuleRuntime().SubSessionName();
            // Compares session names rather than pointers, after checking that both the context
            // and a current session exist.
            probe.sessionCurrent = gFuncParam != nullptr && CurrentSession() != nullptr
                && CurrentSession()->name() == gFuncParam->clSession->name();
            edtText->setText(note().Text);
        };
        // Moves the editor's text into the note object; without a target there is nothing to fill.
        ZXFormSet->OnSaveClassAfter = [this](QObject*) {
            if (ZXTarget != nullptr)
                note().Text = edtText->text();
        };
    }
    ~TfrmTestNote() override { --probe.liveForms; }

    // An unchecked cast: ZXTarget must be non-null and a TTestNote. The module's form list pairs
    // both note screens with that class, and the handlers above test for null first.
    TTestNote& note() { return *static_cast<TTestNote*>(ZXTarget); }

    QLineEdit* edtText;
    QPushButton* btnPeer;

private:
    // Runs another module's dialog from inside this one and records the builder and module path
    // around the call, so a test can check that this module's surroundings are restored. When the
    // load fails, the probe and the editor stay untouched.
    void ShowPeer()
    {
        TZXModule& loader = ZXModuleRuntime().Module();
        if (!loader.LoadModule(QStringLiteral("ZXTeikei")))
            return;
        // Taken after the peer is loaded but before its form runs; peerBuilderAfter is taken once
        // it is unloaded. Equal pointers mean that this module kept its own builder throughout.
        probe.peerBuilderBefore = &ZXS();
        probe.peerPathDuring = gFuncParam->stModulePath;
        probe.peerDepthDuring = loader.LoadedCount();
        // Lives on this stack frame, so it outlasts both the dialog that writes to it and the
        // unloading of the peer, and its text can still be read below.
        TZXMemoDlgInf memo;
        memo.Memo->SetText(edtText->text());
        loader.AddParamObject(&memo);
        const TZXOpenKey key;
        probe.peerResult = loader.ShowForm(0, 0, &key);
        loader.UnloadModule();
        probe.peerBuilderAfter = &ZXS();
        probe.peerPathAfter = gFuncParam->stModulePath;
        // Any result other than mrOk leaves the note's text alone. setText does not emit
        // textEdited, so the change has to be reported by hand.
        if (probe.peerResult == ui::mrOk) {
            edtText->setText(memo.Memo->Text());
            ZXChange(edtText);
        }
    }
};

// The note screen behind an access hook: refuses when the show parameter's value is 1.
class TfrmTestGuarded : public TfrmTestNote {
    Q_OBJECT
public:
    explicit TfrmTestGuarded(QWidget* parent = nullptr)
        : TfrmTestNote(parent)
    {
        setObjectName(QStringLiteral("frmTestGuarded"));
        // Records the operation even when access is then refused. Cancel is assigned in both
        // cases: a ParamValue of 1 gives true, while 0, 2 or no show parameter at all gives false.
        ZXFormSet->OnCanAccess = [this](TZXOpelationType AOperation, bool& Cancel) {
            probe.accessOperation = AOperation;
            Cancel = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
        };
    }
};

// The text dialog: edits the Memo of the settings object among the show parameter's
// objects; OK confirms.
class TfrmTestMemo : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmTestMemo(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        ++probe.liveForms;
        setObjectName(QStringLiteral("frmTestMemo"));
        setCaption(QStringLiteral("テキスト入力"));
        edtMemo = new QLineEdit(this);
        edtMemo->setObjectName(QStringLiteral("edtMemo"));
        btnOk = new QPushButton(QStringLiteral("OK"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        btnWho = new QPushButton(QStringLiteral("who"), this);
        btnWho->setObjectName(QStringLiteral("btnWho"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(edtMemo);
        layout->addWidget(btnOk);
        layout->addWidget(btnWho);
        // Everything is read at the click, not when the dialog is built, so a test can switch the
        // context while the dialog is open and see what the module reaches afterwards.
        connect(btnWho, &QPushButton::clicked, this, [] {
            probe.whoRiyosyaID = gFuncParam != nullptr ? gFuncParam->stRiyosyaID : QString();
            probe.whoBuilder = &ZXS();
            probe.whoObjects = &ZXModuleObjects();
        });
        layout->addWidget(btnClose);
        // The text is written back before the modal result is set, so it is in place when the
        // caller sees mrOk. Without a settings object the dialog still confirms, but the text goes
        // nowhere.
        connect(btnOk, &QPushButton::clicked, this, [this] {
            if (TZXMemoDlgInf* memo = Settings())
                memo->Memo->SetText(edtMemo->text());
            setModalResult(ui::mrOk);
        });
        // Notes the builder at show time, apart from the one the "who" button records later, so
        // the two can be compared.
        ZXFormSet->OnFormShowAfter = [this](QObject*) {
            ++probe.formsShown;
            probe.shownBuilder = &ZXS();
            if (TZXMemoDlgInf* memo = Settings())
                edtMemo->setText(memo->Memo->Text());
        };
    }
    ~TfrmTestMemo() override { --probe.liveForms; }

    QLineEdit* edtMemo;
    QPushButton* btnOk;
    QPushButton* btnWho;

private:
    // Returns the first settings object in the list and passes over objects of other classes; null
    // when there is no show parameter or no match. The object belongs to whoever added it, as with
    // the memo in ShowPeer.
    TZXMemoDlgInf* Settings() const
    {
        if (ZXShowParam == nullptr)
            return nullptr;
        for (TObject* object : ZXShowParam->ParamObjects) {
            if (auto* memo = zx::zx_cast<TZXMemoDlgInf>(object))
                return memo;
        }
        return nullptr;
    }
};

// A report of the note.
class TqrTestNote : public ui::Form {
    Q_OBJECT
public:
    using ui::Form::Form;
};

#ifdef TEST_MODULE_TEIKEI
// This build offers just the text dialog, which is what ShowPeer expects from ShowForm(0, 0, ...).
// The other build lists it after the two note screens and adds the report chooser.
TESSIVANE_MODULE(ZXForm<TfrmTestMemo>())
#else
TESSIVANE_MODULE(ZXForm<TfrmTestNote, TTestNote>(), ZXForm<TfrmTestGuarded, TTestNote>(), ZXForm<TfrmTestMemo>())

namespace {

// Both outputs are emptied first, so an index other than 0 reports no data class and no form
// instead of leaving the caller's old values. Index 0 pairs TTestNote with TqrTestNote.
void ChooseReport(TZXData*, TZXOpenKey*, int AIndex, TZXDataClass* ADataClass, const QMetaObject** ARepFormClass)
{
    *ADataClass = TZXDataClass();
    *ARepFormClass = nullptr;
    // Read for every index, and again in the printer's handler, so a test can tell whether the
    // variant was already set when the form was chosen.
    probe.chooserRepKbn = ZXModuleRuntime().Printer().RepKbn;
    if (AIndex == 0) {
        *ADataClass = TZXDataClass::Of<TTestNote>();
        *ARepFormClass = &TqrTestNote::staticMetaObject;
    }
}

} // namespace

TESSIVANE_MODULE_REPORTS(ChooseReport)
#endif

namespace {

// The module's printer reports what reached it.
const bool printerInstalled = [] {
    // Runs during static initialisation, as the module file is loaded, so the handler is in place
    // before an export can be called. The bool exists just to trigger that. It sits outside the
    // build switch, so both builds get it.
    ZXModuleRuntime().Printer().OnRun = [](TZXPrinter& APrinter, int AKind, const QMetaObject* AFormClass,
                                           TZXData* ATarget) {
        probe.printKind = AKind;
        probe.printFormClass = AFormClass != nullptr ? QString::fromLatin1(AFormClass->className()) : QString();
        probe.printTargetClass = ATarget != nullptr ? ATarget->ClassName() : QString();
        probe.printSupplied = APrinter.DataSupplied;
        probe.printCopies = APrinter.Copies;
        probe.printStrings = APrinter.ParamStrings;
        // Copies the pointers, not the objects; a test may compare them but can follow them only
        // while their owner keeps them alive.
        probe.printObjects = APrinter.ParamList;
        probe.printSetting1 = APrinter.VertMargin->Number();
        probe.printSetting2 = APrinter.HorzMargin->Number();
        probe.printFlag = APrinter.IsKeyLoad->Value();
        // Captured during the run, since the notes may be gone by the time a test looks.
        probe.printLiveNotes = probe.liveNotes;
        probe.printRepKbn = APrinter.RepKbn;
        // The key's numbers exist for TZXBasic targets; for another class these three fields keep
        // the values of an earlier run.
        if (auto* basic = zx::zx_cast<TZXBasic>(ATarget)) {
            probe.printReportID = basic->ZXOpenKey()->ZXUnyoReportID()->Number();
            probe.printGroupID = basic->ZXOpenKey()->ZXUnyoGroupID()->Number();
            probe.printRiyosyaID = basic->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D();
        }
    };
    return true;
}();

} // namespace

// The pointer leads into the module's own data and is dead once the file is unloaded.
TESSIVANE_MODULE_EXPORT TestModuleProbe* TestProbe()
{
    return &probe;
}

TESSIVANE_MODULE_EXPORT bool TestModuleHookSet()
{
    return ZXModuleRuntime().App().hasMessageHook();
}

// Gives the module's own reference to the context, which a test can compare with the host's.
TESSIVANE_MODULE_EXPORT TFuncParam* TestModuleContext()
{
    return ZXModuleRuntime().FuncParam();
}

#include "TestModule.moc"
