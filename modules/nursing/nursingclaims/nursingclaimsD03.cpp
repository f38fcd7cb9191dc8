// The choice of earlier claims to claim again this month.

#include "modules/nursing/nursingclaims/nursingclaimsD01.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/common/ZLIryoHokensya.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user pick claims of earlier months and puts copies of them into the claim list the form
// was opened on. Data moves through three grids: ZXFormSetInitialize loads the earlier months,
// ShowMonth loads one month's claims into FMonthClaims, and btnAddClick copies claims from there
// into the target's own list. A filter on the middle grid hides claims already claimed again or
// chosen, so adding and deleting both reload the two claim grids. The initialise handler has to
// run first, because it links the grids to their lists.
TZXModuleRuntime& ZXModuleRuntime();

namespace {

// A null month gives an empty text, so cells and the heading stay blank instead of showing a
// formatted empty date. Otherwise the text is the era year and the month, so April 2024, in year 6
// of its era, ends in 06.04.
QString monthText(const TZXDate& ADate)
{
    return ADate.IsNull() ? QString() : zx::formatDateTime(u"gee\".\"mm", ADate.Date());
}

// A claim counts as claimed again when its result is 1 or 2 and all three link fields are filled:
// month, office and number. A claim with result 1 and a link month but no link number is still
// offered.
bool claimedAgain(const TZLRyoyohiSeikyuKanri& AClaim)
{
    const int result = AClaim.SeikyuKekka->Number();
    return (result == 1 || result == 2) && !AClaim.SaiSeikyuSaki_SeikyuNentuki->IsNull() &&
           !AClaim.SaiSeikyuSaki_JigyosyoID->IsNull() && !AClaim.SaiSeikyuSaki_SeikyuNo->IsNull();
}

// ACheckCol is the index of the tick column; pass -1 for a grid without one. Titles are kept as
// pointers, so callers must pass string literals or other text that outlives the grid.
TZXMultiGrid* grid(QWidget* AParent, const char* AName, std::initializer_list<std::pair<const char*, int>> AColumns,
                   int ACheckCol)
{
    auto* created = new TZXMultiGrid(AParent);
    created->setObjectName(QString::fromLatin1(AName));
    // The handler below keeps its own copy of the columns, because an initializer_list does not
    // own its elements and they are gone once this call returns.
    const std::vector<std::pair<const char*, int>> columns(AColumns);
    created->SetZXColCount(static_cast<int>(columns.size()));
    created->OnZXColSet = [columns, ACheckCol](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= static_cast<int>(columns.size()))
            return;
        ASet.Title = QString::fromUtf8(columns[size_t(ACol)].first);
        ASet.Width = columns[size_t(ACol)].second;
        // Numbering is given to the first column when its title is exactly "No". The month grid
        // starts with another title and so gets no numbering.
        if (ACol == 0 && QString::fromUtf8(columns[0].first) == QLatin1String("No"))
            ASet.ColKind = ckNo;
        // With ACheckCol at -1 this cannot match, since negative columns have already returned
        // above.
        if (ACol == ACheckCol)
            ASet.ColKind = ckCheck;
    };
    created->SetZXMultiButtons({});
    return created;
}

} // namespace

// Builds the controls and wires the handlers but reads no data. Loading waits for OnInitialize,
// because the office and the claim month come from the target.
TfrmAddMeisaisyo::TfrmAddMeisaisyo(QWidget* AParent)
    : TfrmZXBase(AParent)
    , FMonths(std::make_unique<TZLRyoyohiSeikyuMonthView>())
    , FMonthClaims(std::make_unique<TZLRyoyohiSeikyuKanriView>())
    , FHokensyaList(std::make_unique<TZLIryoHokensyaListView>())
{
    setObjectName(QStringLiteral("frmAddMeisaisyo"));
    setWindowTitle(QStringLiteral("療養費明細書 再請求分追加"));
    resize(1008, 688);
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    btnSave->setText(QStringLiteral("追加"));
    // Row 0 holds the claim month, row 1 the headings, row 2 the grids, row 3 the tick box, hint
    // and open button, and row 4 the form's buttons. Across row 2 stand months, claims, the two
    // arrows and the chosen claims.
    auto* layout = new QGridLayout(this);
    lblSeikyuTaisyoiTuki = new QLabel(this);
    lblSeikyuTaisyoiTuki->setObjectName(QStringLiteral("lblSeikyuTaisyoiTuki"));
    layout->addWidget(lblSeikyuTaisyoiTuki, 0, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("過去の療養費明細書"), this), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("今月請求する明細書"), this), 1, 3);
    sdgMonthList = grid(this, "sdgMonthList", {{"提供年月", 60}, {"", 20}}, -1);
    layout->addWidget(sdgMonthList, 2, 0);
    // The order of these columns is fixed in two other places: the cell handler below picks its
    // text by column index, and btnAddClick reads the ticks from column 5. Move a column and all
    // three must change together.
    sdgMeisaiList = grid(this, "sdgMeisaiList",
                         {{"No", 30}, {"請求年月", 60}, {"利用者名", 90}, {"保険者番号", 130}, {"見送", 30}, {"", 25}}, 5);
    layout->addWidget(sdgMeisaiList, 2, 1);
    auto* moves = new QVBoxLayout;
    btnAdd = new TZXButton(this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnAdd->setText(QStringLiteral("→"));
    btnDelete = new TZXButton(this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    btnDelete->setText(QStringLiteral("←"));
    moves->addWidget(btnAdd);
    moves->addWidget(btnDelete);
    moves->addStretch(1);
    layout->addLayout(moves, 2, 2);
    // The service month at column 3 moves the insurer to 4 and the deferral mark to 5, so this
    // grid needs a cell handler of its own.
    sdgSelMeisaiList = grid(this, "sdgSelMeisaiList",
                            {{"No", 30}, {"請求年月", 60}, {"利用者名", 90}, {"提供年月", 60}, {"保険者番号", 130}, {"見送", 30}}, -1);
    layout->addWidget(sdgSelMeisaiList, 2, 3);
    chkExecJissekiTorikomi = new TZXCheckBox(this);
    chkExecJissekiTorikomi->setObjectName(QStringLiteral("chkExecJissekiTorikomi"));
    chkExecJissekiTorikomi->setText(QStringLiteral("実績を取り込みなおす"));
    layout->addWidget(chkExecJissekiTorikomi, 3, 3);
    auto* below = new QHBoxLayout;
    below->addWidget(new QLabel(QStringLiteral("※ダブルクリックで選択することもできます"), this));
    below->addStretch(1);
    btnMeisaiOpen = new TZXButton(this);
    btnMeisaiOpen->setObjectName(QStringLiteral("btnMeisaiOpen"));
    btnMeisaiOpen->setText(QStringLiteral("療養費明細書を表示"));
    below->addWidget(btnMeisaiOpen);
    layout->addLayout(below, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons, 4, 0, 1, 4);

    sdgMonthList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* month = zx::zx_cast<TZLRyoyohiSeikyuMonth>(AObject); month != nullptr && ACol == 0)
            AText = monthText(*month->TaisyoNentuki);
    };
    // FHokensyaList is read when a cell is drawn, not when the handler is made, so the insurer
    // texts depend on the list that ZXFormSetInitialize loads.
    const auto insurer = [this](const TZLRyoyohiSeikyuKanri& AClaim) {
        return nursingclaims::insurerText(AClaim, *FHokensyaList);
    };
    sdgMeisaiList->OnZXCellSet = [insurer](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject);
        if (claim == nullptr)
            return;
        // This is the month of the claim's key, the month it was claimed in. The service month is
        // TaisyoNentuki, which the chosen grid shows beside it.
        if (ACol == 1)
            AText = monthText(*claim->ZXOpenKey()->ZXMonthDate());
        else if (ACol == 2)
            AText = claim->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        else if (ACol == 3)
            AText = insurer(*claim);
        else if (ACol == 4)
            AText = claim->SeikyuKekka->Number() == 1 ? QStringLiteral("見送") : QString();
    };
    sdgSelMeisaiList->OnZXCellSet = [insurer](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject);
        if (claim == nullptr)
            return;
        if (ACol == 1)
            AText = monthText(*claim->ZXOpenKey()->ZXMonthDate());
        else if (ACol == 2)
            AText = claim->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        else if (ACol == 3)
            AText = monthText(*claim->TaisyoNentuki);
        else if (ACol == 4)
            AText = insurer(*claim);
        else if (ACol == 5)
            AText = claim->SeikyuKekka->Number() == 1 ? QStringLiteral("見送") : QString();
    };
    // Two separate reasons hide a row: the stored claim already links to a later one, or a copy of
    // it sits in the target's list. The second changes while the form is open, which is why both
    // commands reload this grid.
    sdgMeisaiList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject);
        AVisible = claim != nullptr && !claimedAgain(*claim) && !IsAmongChosen(*claim);
    };
    sdgMonthList->OnZXCellDblClick = [this](int, int ARow, TObject*, bool&) { ShowMonth(ARow); };
    // A double-click runs the same command as the arrow button, so when rows are ticked the ticked
    // ones are added, not the row under the mouse.
    sdgMeisaiList->OnZXCellDblClick = [this](int, int, TObject*, bool&) { btnAddClick(); };
    sdgSelMeisaiList->OnZXCellDblClick = [this](int, int, TObject*, bool&) { btnDeleteClick(); };
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnMeisaiOpen, &QPushButton::clicked, this, [this] { btnMeisaiOpenClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { btnSaveClickAfter(); };
}

// Deleting what the unique_ptr members hold needs complete types, which the headers included above
// supply.
TfrmAddMeisaisyo::~TfrmAddMeisaisyo() = default;

// Cast anew on each call, so it follows whatever ZXTarget holds at that time. Callers have to
// expect null.
TZLRyoyohiSeikyuKanriView* TfrmAddMeisaisyo::Target() const
{
    return zx::zx_cast<TZLRyoyohiSeikyuKanriView>(ZXTarget);
}

void TfrmAddMeisaisyo::ZXFormSetInitialize()
{
    TZLRyoyohiSeikyuKanriView* target = Target();
    if (target == nullptr)
        return;
    FHokensyaList->LoadFromDB();
    // The last month on offer is the one before the claim month. A claim month of May 2024 becomes
    // 1 May and then 1 April 2024.
    const rtl::TDateTime before = rtl::incMonth(rtl::firstDayOfMonth(target->ZXOpenKey()->ZXMonthDate()->Date()), -1);
    FMonths->CJigyosyoID->Assign(target->CJigyosyoID);
    FMonths->CMonthType->SetText(QStringLiteral("1"));
    FMonths->CSeikyuTukiRange->ToDate()->SetDate(before);
    FMonths->LoadFromDB();
    // The office is set once here and the list is not loaded yet; ShowMonth sets the month and
    // loads it.
    FMonthClaims->CJigyosyoID->Assign(target->CJigyosyoID);
    sdgMonthList->LinkList(FMonths->RyoyohiSeikyuMonthList);
    sdgMeisaiList->LinkList(FMonthClaims->RyoyohiSeikyuKanriList);
    // The chosen grid is linked to the target's own list, so adding and deleting edit that list at
    // once, not when the save button is pressed.
    sdgSelMeisaiList->LinkList(target->RyoyohiSeikyuKanriList);
    chkExecJissekiTorikomi->setChecked(true);
    lblSeikyuTaisyoiTuki->setText(QStringLiteral("請求年月:") + monthText(*target->ZXOpenKey()->ZXMonthDate()));
}

void TfrmAddMeisaisyo::ShowMonth(int ARow)
{
    const auto* month = zx::zx_cast<TZLRyoyohiSeikyuMonth>(sdgMonthList->GetRowObject(ARow));
    const TZLRyoyohiSeikyuKanriView* target = Target();
    if (month == nullptr || target == nullptr)
        return;
    // Two limits work together: the service month of the row, and claim months up to the one
    // before the target's. With a target of May 2024 and a row for March 2024, this loads March's
    // claims that were claimed no later than April.
    FMonthClaims->CTaisyonentukiForLoad->Assign(month->TaisyoNentuki);
    FMonthClaims->CSeikyuTukiRange->ToDate()->SetDate(
        rtl::incMonth(rtl::firstDayOfMonth(target->ZXOpenKey()->ZXMonthDate()->Date()), -1));
    FMonthClaims->LoadFromDB();
    // The grid was linked to this list before it was filled, so its rows have to be rebuilt after
    // the load.
    sdgMeisaiList->ZXLoadFromClass();
}

// Compares what is claimed: office, recipient, service month and insurance record. Claim month and
// number are left out, so two claims for the same service under one record count as the same even
// if claimed in different months.
bool TfrmAddMeisaisyo::IsChosen(const TZLRyoyohiSeikyuKanri& AClaim) const
{
    const TZLRyoyohiSeikyuKanriView* target = Target();
    for (int index = 0; target != nullptr && index < target->RyoyohiSeikyuKanriList->Count(); ++index) {
        const TZLRyoyohiSeikyuKanri& chosen = *target->Seikyu(index);
        if (chosen.JigyosyoID->Number() == AClaim.JigyosyoID->Number() &&
            chosen.ZXOpenKey()->ZXRiyosyaID()->Text() == AClaim.ZXOpenKey()->ZXRiyosyaID()->Text() &&
            chosen.TaisyoNentuki->Date() == AClaim.TaisyoNentuki->Date() &&
            chosen.IryoHknEventDate->Date() == AClaim.IryoHknEventDate->Date() &&
            chosen.IryoHknEventID->Number() == AClaim.IryoHknEventID->Number())
            return true;
    }
    return false;
}

// Compares the claim's key instead: claim month, office, recipient and number. It finds the copy
// of exactly this claim, where IsChosen also finds another claim for the same service.
bool TfrmAddMeisaisyo::IsAmongChosen(const TZLRyoyohiSeikyuKanri& AClaim) const
{
    const TZLRyoyohiSeikyuKanriView* target = Target();
    return target != nullptr && target->FindByKey(AClaim.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(),
                                                  int(AClaim.JigyosyoID->Number()),
                                                  AClaim.ZXOpenKey()->ZXRiyosyaID()->Text(),
                                                  int(AClaim.SeikyuNo->Number())) != nullptr;
}

// Target() must not be null here; btnAddClick checks it first. The list gets a copy, so loading
// another month into FMonthClaims leaves the choice alone.
void TfrmAddMeisaisyo::Choose(const TZLRyoyohiSeikyuKanri& AClaim)
{
    auto& copy = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(Target()->RyoyohiSeikyuKanriList->ZXAdd());
    copy.Assign(&AClaim);
    // FindByKey and the month and name cells read the open key, so the copy needs it as well as
    // the claim's fields.
    copy.OpenKeyAssign(AClaim.ZXOpenKey());
}

void TfrmAddMeisaisyo::btnAddClick()
{
    if (Target() == nullptr)
        return;
    // Ticked rows take precedence, and the selected row counts just when nothing is ticked. A
    // duplicate brings a warning in the single case and is passed over silently among ticked rows.
    const std::vector<TObject*> ticked = sdgMeisaiList->GetCheckList(5);
    const auto* selected = zx::zx_cast<TZLRyoyohiSeikyuKanri>(sdgMeisaiList->GetZXSelClass());
    if (ticked.empty() && selected == nullptr) {
        ZXR().MWarning(QStringLiteral("明細書を選択してください"));
        return;
    }
    if (ticked.empty()) {
        if (IsChosen(*selected)) {
            ZXR().MWarning(QStringLiteral("選択された明細書はすでに追加されています"));
            return;
        }
        Choose(*selected);
    } else {
        // IsChosen is asked again for each row, after the earlier ones were added. Of two ticked
        // claims for the same service and insurance record, the first is taken and the second is
        // skipped.
        for (TObject* object : ticked)
            if (const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(object); claim != nullptr && !IsChosen(*claim))
                Choose(*claim);
    }
    sdgSelMeisaiList->ZXLoadFromClass();
    // The claim added last is the one selected.
    const TZXList& chosen = *Target()->RyoyohiSeikyuKanriList;
    // When all ticked claims were duplicates nothing was added, and the last claim chosen before
    // is selected.
    if (chosen.Count() > 0)
        sdgSelMeisaiList->SetZXSelClass(0, chosen.Items(chosen.Count() - 1));
    sdgMeisaiList->ZXLoadFromClass();
}

void TfrmAddMeisaisyo::btnDeleteClick()
{
    TZLRyoyohiSeikyuKanriView* target = Target();
    TObject* selected = sdgSelMeisaiList->GetZXSelClass();
    // No target, no selection and an object that is not in the list all end as -1 and share one
    // warning.
    const int index = target != nullptr && selected != nullptr ? target->RyoyohiSeikyuKanriList->IndexOf(selected) : -1;
    if (index < 0) {
        ZXR().MWarning(QStringLiteral("明細書を選択してください"));
        return;
    }
    // The claim of the month that was chosen, selected again once it is shown there.
    const auto& removed = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(selected);
    // Looked up before the deletion, because removed refers to the object that is about to leave
    // the list. The result is null when the middle grid now holds another month.
    TObject* again = FMonthClaims->FindByKey(removed.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(),
                                             int(removed.JigyosyoID->Number()), removed.ZXOpenKey()->ZXRiyosyaID()->Text(),
                                             int(removed.SeikyuNo->Number()));
    target->RyoyohiSeikyuKanriList->Delete(index);
    sdgSelMeisaiList->ZXLoadFromClass();
    sdgMeisaiList->ZXLoadFromClass();
    // The claim may be loaded and still have no row, since the filter can hide it for its link;
    // then the selection is left as it is.
    if (again != nullptr && sdgMeisaiList->RowOf(again) > 0)
        sdgMeisaiList->SetZXSelClass(0, again);
}

void TfrmAddMeisaisyo::btnMeisaiOpenClick()
{
    // Opens the selected claim of the middle grid; ticks and the chosen grid play no part. The
    // claim is first read again from the database into the same list object, and if that fails no
    // form is shown.
    auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(sdgMeisaiList->GetZXSelClass());
    if (claim == nullptr || !claim->LoadFromDB())
        return;
    ZXModuleRuntime().Application().ShowFormMode(&TfrmRyoyohiSeikyuEntry::staticMetaObject, claim, 2);
}

void TfrmAddMeisaisyo::btnSaveClickAfter()
{
    // The caller gets a list of one text: "2" when the visits are to be imported again, "1" when
    // not. Without a parameter object there is nowhere to put the answer.
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2 = QStringList{chkExecJissekiTorikomi->isChecked() ? QStringLiteral("2") : QStringLiteral("1")};
}
