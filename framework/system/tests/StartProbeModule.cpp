// A module built only for the program-start tests: one screen with a data object,
// a form menu and a page control, and an entry point that reads the hand-off record
// the starting program left.

#include "StartProbe.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModuleEntry.h"

#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Filled from three sides: the constructors and destructors count living objects, the form's
// events record what was shown and printed, and StartProbeRun records the context it was started
// with. Two fields go the other way: printTargetFromForm and organisationChosen are read here and
// steer what the module does.
StartProbeData probe;

} // namespace

// A data object without a table behind it: loading and saving succeed without a statement, and a
// save shows only in the counter. liveNotes returns to 0 once every note is destroyed, which makes
// a leaked one visible.
class TStartNote : public TZXBasic {
    ZX_CLASS(TStartNote)
public:
    explicit TStartNote(TObject* AOwner = nullptr)
        : TZXBasic(AOwner)
    {
        ++probe.liveNotes;
    }
    ~TStartNote() override { --probe.liveNotes; }

    bool LoadFromDB() override { return true; }
    bool SaveToDB() override
    {
        ++probe.saves;
        return true;
    }
};
ZX_REGISTER_CLASS(TStartNote, TZXBasic)

class TfrmStartProbe : public TfrmZXBase {
    Q_OBJECT
public:
    // Builds the screen and hooks its events. The save and close buttons are not created here,
    // only placed in the layout.
    explicit TfrmStartProbe(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        ++probe.liveForms;
        setObjectName(QStringLiteral("frmStartProbe"));
        resize(420, 260);
        auto* layout = new QVBoxLayout(this);
        auto* pages = new QTabWidget(this);
        pages->addTab(new QLabel(QStringLiteral("記録の内容"), pages), QStringLiteral("記録"));
        layout->addWidget(pages);
        layout->addWidget(btnSave);
        layout->addWidget(btnClose);
        // The cast gives null for a control of another kind, which then gets no item.
        ZXFormSet->OnSetFormMenu = [](QObject* control) {
            if (auto* menu = qobject_cast<TZXRunSelectCtrl*>(control))
                menu->AddItem(QStringLiteral("1"), QStringLiteral("一括登録"), 0, 0, 0);
        };
        // The record is taken after the form is shown, so it holds the context and key as they
        // stand at that moment.
        ZXFormSet->OnFormShowAfter = [this](QObject*) { Record(); };
        ZXFormSet->OnActivate = [](QObject*) { ++probe.activations; };
        ZXFormSet->OnProgramEnvChange = [](const QString& xml) {
            ++probe.envChanges;
            probe.lastEnvXML = xml;
        };
        // The target comes in as a reference to a pointer, so the assignment changes what the
        // caller goes on with. With the flag off the caller's own target stays, and the event is
        // counted either way.
        ZXFormSet->OnPrintPreviewBefore = [this](TZXPrinter*, TZXObject*& target) {
            ++probe.beforePrints;
            if (probe.printTargetFromForm)
                target = ZXTarget;
        };
        ZXFormSet->OnPrintAfter = [](TZXPrinter*, TZXObject*&) { ++probe.afterPrints; };
        ZXFormSet->OnPreviewAfter = [](TZXPrinter*, TZXObject*&) { ++probe.afterPreviews; };
    }
    ~TfrmStartProbe() override { --probe.liveForms; }

    void Record()
    {
        probe.modulePathWhileShown = gFuncParam != nullptr ? gFuncParam->stModulePath : QString();
        probe.contextRecipient = gFuncParam != nullptr ? gFuncParam->stRiyosyaID : QString();
        // Without show parameters both fields keep what they held, -1 if nothing was recorded
        // before.
        if (ZXShowParam != nullptr) {
            probe.paramValue = ZXShowParam->ParamValue;
            probe.showMode = ZXShowParam->ShowMode;
        }
        // The cast to TZXBasic below relies on this check; for another target the key fields stay
        // untouched.
        if (!IsBasicTarget())
            return;
        const TZXOpenKey& key = *static_cast<TZXBasic*>(ZXTarget)->ZXOpenKey();
        probe.keyGroup = key.ZXUnyoGroupID()->Number();
        probe.keyProject = key.ZXUnyoProjectID()->Number();
        probe.keyTask = key.ZXUnyoGyomuID()->Number();
        probe.keyType = key.ZXUnyoTypeID()->Number();
        probe.keyProgram = key.ZXProgramID()->Number();
        probe.keyUser = key.ZXUserID()->Number();
        probe.keyRecipient = key.ZXRiyosyaID()->RiyosyaID_D();
        probe.keyMonthDate = key.ZXMonthDate()->Date();
        // Turns a null number into -1, so that an ID of 0 can be told from no ID at all.
        const auto numberOrNone = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? -1 : ANumber.Number(); };
        probe.keyEventDate = key.ZXEventDate()->Date();
        probe.keyEventID = numberOrNone(*key.ZXEventID());
        probe.keySubject = numberOrNone(*key.ZXSubjectID());
        probe.keyTimeSpan = numberOrNone(*key.ZXTimeSpanID());
        probe.keyRireki = numberOrNone(*key.ZXRirekiNO());
    }
};

TESSIVANE_MODULE(ZXForm<TfrmStartProbe, TStartNote>())

TESSIVANE_MODULE_EXPORT StartProbeData* StartProbe()
{
    return &probe;
}

// Reads the hand-off record named by the context.
TESSIVANE_MODULE_EXPORT bool StartProbeRun(TFuncParam* AFuncParam)
{
    probe.handOffFile = AFuncParam->stHandOffKey;
    probe.titleDuringRun = AFuncParam->stTitle;
    zxcommon::TSysInfo record;
    probe.handOffRead = zxcommon::fClipIn(record, AFuncParam->stHandOffKey);
    // Emptied first, or a second run would append its fields to those of the first.
    probe.handOffRecord.clear();
    for (const QString& field : record)
        probe.handOffRecord << field;
    probe.contextRecipient = AFuncParam->stRiyosyaID;
    probe.systemDuringRun = AFuncParam->stSystemName;
    // Read before the choice below is written: with 3 in the context and 9 chosen, the probe shows
    // 3 and the context leaves with 9.
    probe.organisationDuringRun = AFuncParam->inKikanCD;
    // 0 leaves the context's organisation as it came.
    if (probe.organisationChosen != 0) {
        AFuncParam->inKikanCD = probe.organisationChosen;
        AFuncParam->inSocialResourceCD = 130;
        AFuncParam->stKikanName = QStringLiteral("訪問看護");
        AFuncParam->inKikanExtra = 1;
    }
    // The module finds its recipient as every module does: by the key it fills from
    // the context.
    probe.recipientFromMaster.clear();
    TZXOpenKey key;
    // Comes after the organisation is written, so the key is filled from the changed context, and
    // before the query, which takes its recipient from the key.
    AFuncParam->SetShowParam(&key);
    if (AFuncParam->clQuery1 != nullptr) {
        db::Query& query = *AFuncParam->clQuery1;
        // The query belongs to the context and is shared, so it is closed before it gets a new
        // statement and again after the read.
        query.close();
        query.setSql(QStringLiteral("select 氏名姓 from BASIC.要介護者マスタ where ＩＤ番号 = :ID"));
        query.parameter(QStringLiteral("ID")).setText(key.ZXRiyosyaID()->RiyosyaID());
        query.open();
        if (!query.eof())
            probe.recipientFromMaster = query.field(QStringLiteral("氏名姓")).asText();
        query.close();
    }
    // True even when the hand-off record could not be read; that result is in handOffRead.
    return true;
}

#include "StartProbeModule.moc"
