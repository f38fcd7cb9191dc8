/*
 * Keeps a staff list owned by the form, shows it in the grid and carries it to and from the user's
 * settings. Initialisation loads the name and staff masters, links the list to the grid and seeds
 * the texts for the staff selection. Before a class load, the stored codes are turned into staff
 * records by lookup in the staff master. Staff chosen in the selection module are copied into the
 * same list, and the handler that runs after the form's save writes the list's codes back. The
 * cell texts are worked out from the list's records and the name master.
 */
#include "modules/nursing/visitapproval/visitapprovalD02.h"

#include "modules/nursing/visitapproval/ManagedStaff.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

const QString kSyokuinKbn = QStringLiteral("職員区分");
// The installation's staff selection, below the host's program folder.
const QString kSelectionModule = QStringLiteral("日常業務支援\\ZB99930");

struct TColumn {
    const char* Title;
    int Width;
};
// Sized by kColCount, so a column added there needs its entry here; without one its title is null
// and its width 0. The titles are narrow literals read back with fromUtf8, so they must be
// compiled as UTF-8.
const TColumn kColumns[TfrmZXSub1::kColCount] = {{"職員名", 120}, {"性別", 30}, {"職員区分", 190}};

} // namespace

TfrmZXSub1::TfrmZXSub1(QWidget* AParent)
    : TfrmZXBase(AParent)
    , FKakusyuMeisyo(std::make_unique<TZBKakusyuMeisyoM>())
    , FSyokuinList(TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZVSyokuin>()))
    , FSyokuinView(std::make_unique<TZVSyokuinView>())
{
    setObjectName(QStringLiteral("frmZXSub1"));
    setWindowTitle(QStringLiteral("管理する職員の登録"));
    resize(420, 460);
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBSave, ftSaveMsg, ftChangeMsg});
    btnSave->setText(QStringLiteral("保存"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("管理する職員"), this));
    sdgKanriSyokuinList = new TZXMultiGrid(this);
    sdgKanriSyokuinList->setObjectName(QStringLiteral("sdgKanriSyokuinList"));
    sdgKanriSyokuinList->SetZXColCount(kColCount);
    sdgKanriSyokuinList->SetZXMultiButtons(TZXMultiButtons{mbDel, mbUp, mbDown});
    root->addWidget(sdgKanriSyokuinList, 1);
    btnFromSyokuinAdd = new TZXButton(this);
    btnFromSyokuinAdd->setObjectName(QStringLiteral("btnFromSyokuinAdd"));
    btnFromSyokuinAdd->setText(QStringLiteral("職員一覧から追加"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnFromSyokuinAdd);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    root->addLayout(buttons);

    sdgKanriSyokuinList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // kColumns has no entry outside this range, so other indexes must leave before the lookup.
        if (ACol < 0 || ACol >= kColCount)
            return;
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = kColumns[ACol].Width;
        if (ACol == 1) {
            ASet.ColKind = ckSex;
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
        }
    };
    sdgKanriSyokuinList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                              bool&) {
        if (const auto* staff = zx::zx_cast<TZVSyokuin>(AObject))
            AText = sdgKanriSyokuinListCellText(ACol, *staff);
    };
    connect(btnFromSyokuinAdd, &QPushButton::clicked, this, [this] { btnFromSyokuinAddClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassBefore = [this](QObject*) { ZXFormSetLoadClassBefore(); };
    ZXFormSet->OnSaveDBAfter = [this](QObject*) { ZXFormSetSaveDBAfter(); };
}

TfrmZXSub1::~TfrmZXSub1() = default;

void TfrmZXSub1::ZXFormSetInitialize()
{
    // Both masters take over the target's open key when the target is a TZXBasic. With another
    // target, or none, they load with the key they already have.
    const auto* target = dynamic_cast<TZXBasic*>(ZXTarget);
    if (target != nullptr) {
        FKakusyuMeisyo->OpenKeyAssign(target->ZXOpenKey());
        FSyokuinView->OpenKeyAssign(target->ZXOpenKey());
    }
    // Must be set before the load. The cell text later searches the names under this same
    // category.
    FKakusyuMeisyo->_CKubun->SetText(kSyokuinKbn);
    FKakusyuMeisyo->LoadFromDB();
    FSyokuinView->LoadFromDB();
    sdgKanriSyokuinList->LinkList(FSyokuinList.get());
    const TZXUser* user = visitapproval::SignedInUser();
    // The first selection starts from the signed-in user's group, or from an empty text without a
    // user; later ones start from the texts the module last gave back.
    FSelectText1 = user != nullptr ? user->UserConfig()->SyokuinSyozokuUnyoGroupID()->GetNumberText() : QString();
    FSelectText2.clear();
}

void TfrmZXSub1::ZXFormSetLoadClassBefore()
{
    // Emptied first, so that a repeated load does not list the same staff twice.
    FSyokuinList->Clear();
    for (const QString& code : visitapproval::ManagedStaff()) {
        // A code that is not a whole number is not looked up: "12" is searched as 12, while "12a"
        // fails toInt and is passed over like an unknown code. The save rebuilds the codes from
        // this list, so a code passed over here is no longer in the settings after the next
        // successful save.
        bool number = false;
        const int syokuinCD = code.toInt(&number);
        const TZVSyokuin* known = number ? FSyokuinView->FindSyokuin(syokuinCD) : nullptr;
        if (known == nullptr)
            continue;  // a staff member no longer in the staff master
        // The list owns a copy of its own; the record that was found stays with FSyokuinView.
        std::unique_ptr<TZXData> copy = FSyokuinList->ZXCreateObject();
        copy->Assign(known);
        FSyokuinList->Add(std::move(copy));
    }
}

QString TfrmZXSub1::sdgKanriSyokuinListCellText(int ACol, const TZVSyokuin& AStaff) const
{
    switch (ACol) {
    case 0:
        return AStaff.PersonName()->Sei() + QLatin1Char(' ') + AStaff.PersonName()->Mei();
    case 1:
        // Any code other than "1", an empty one included, is given to the column as "2".
        return AStaff.SeibetuCD()->Text() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    case 2: {
        const TZBKakusyuMeisyo* name = FKakusyuMeisyo->FindByCode(kSyokuinKbn, AStaff.SyokuinKbn()->Text(), QString());
        return name != nullptr ? name->Name()->Text() : QString();
    }
    default:
        return {};
    }
}

void TfrmZXSub1::btnFromSyokuinAddClick()
{
    TZXModuleStart start;
    start.File = kSelectionModule;
    start.ShowValue = 2;
    start.Strings = {FSelectText1, FSelectText2, QString(), QStringLiteral("2")};
    // These are pointers into the list's own records, so the records must stay alive until the
    // module call returns. Staff without a code are left out.
    for (int i = 0; i < FSyokuinList->Count(); ++i)
        if (const auto* staff = zx::zx_cast<TZVSyokuin>(FSyokuinList->Items(i)); staff != nullptr && !staff->SyokuinCD()->IsNull())
            start.Objects.push_back(staff->SyokuinCD());
    // The start data holds only the key's address, so the key has to outlive the call below.
    const TZXOpenKey key;
    start.Key = &key;
    TObject* last = nullptr;
    // The chosen staff are copied while the module that made them is still loaded.
    start.ReadAnswer = [this, &last](int AResult, const TZXShowParam& AParam) {
        if (AResult != 1)
            return;
        // Kept even when no staff were chosen, so the next selection opens with the same
        // affiliation.
        if (AParam.ParamStrings2.size() > 1) {
            FSelectText1 = AParam.ParamStrings2.at(0);
            FSelectText2 = AParam.ParamStrings2.at(1);
        }
        for (TObject* chosen : AParam.ParamObjects2) {
            const auto* staff = zx::zx_cast<TZVSyokuin>(chosen);
            if (staff == nullptr)
                continue;
            std::unique_ptr<TZXData> copy = FSyokuinList->ZXCreateObject();
            copy->Assign(staff);
            // Taken before the move empties the pointer; it selects the new row afterwards and
            // shows whether anything was added.
            last = copy.get();
            FSyokuinList->Add(std::move(copy));
        }
    };
    const std::optional<TZXModuleAnswer> answer = ZXStartModule(ZXModuleRuntime(), start);
    if (!answer || answer->Result != 1)
        return;
    if (last == nullptr)
        return;
    // The grid is refilled before the selection, so that the record added last has a row to
    // select.
    sdgKanriSyokuinList->ZXLoadFromClass();
    sdgKanriSyokuinList->SetZXSelClass(0, last);
    SetZXChanged(true);
}

void TfrmZXSub1::ZXFormSetSaveDBAfter()
{
    // Cleared before the first return, so that SettingsSaved() does not repeat an earlier success
    // when no user is signed in.
    FSettingsSaved = false;
    TZXUser* user = visitapproval::SignedInUser();
    if (user == nullptr)
        return;
    TZXUserConfig* config = user->UserConfig();
    QStringList codes;
    for (int i = 0; i < FSyokuinList->Count(); ++i)
        if (const auto* staff = zx::zx_cast<TZVSyokuin>(FSyokuinList->Items(i)))
            codes << staff->SyokuinCD()->GetNumberText();
    // Copied before the overwrite, because a failed save puts these codes back.
    const QStringList before = config->KanriSyokuinList()->Strings();
    config->KanriSyokuinList()->SetStrings(codes);
    try {
        // A false result and an exception both end in the restore below; only the exception shows
        // a message here.
        FSettingsSaved = fTransSaveToDB(config);
    } catch (const std::exception& error) {
        FSettingsSaved = false;
        ZXR().MError(QString::fromUtf8(error.what()));
    }
    // A failed save leaves the settings in memory as they are stored.
    if (!FSettingsSaved)
        config->KanriSyokuinList()->SetStrings(before);
}
