// The claim entry screen: its construction and its life (initialise, load, check, save),
// the recipient's insurance and public-expense choices, the statement print, the layout of
// the version in force and the end-of-visits state.

#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"
#include "modules/nursing/nursingclaims/StatementOutput.h"

#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLHomonDateM.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"
#include "modules/nursing/common/ZLSippeiM.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include <QButtonGroup>
#include <QDir>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace nursingclaims;

namespace {

// Every button of the group released (an exclusive group keeps one pressed otherwise).
void releaseAll(QButtonGroup& AGroup)
{
    // Qt ignores setChecked(false) on the pressed button of an exclusive group, so exclusivity is
    // lifted for the loop and has to be restored after it.
    AGroup.setExclusive(false);
    for (QAbstractButton* button : AGroup.buttons())
        button->setChecked(false);
    AGroup.setExclusive(true);
}

// The state code ("1" to "5") of the pressed button, or "" when none is pressed.
QString pressedState(const std::array<QRadioButton*, 5>& AButtons)
{
    // The array index counts from 0 and the stored code from 1: the third button has index 2 and
    // gives "3".
    for (std::size_t index = 0; index < AButtons.size(); ++index)
        if (AButtons[index]->isChecked())
            return QString::number(index + 1);
    return {};
}

// Reverse of pressedState: "3" presses the button at index 2. A blank or non-numeric code becomes
// 0 and, like any number outside 1 to 5, releases the group, so no state of an earlier claim stays
// pressed.
void pressState(const std::array<QRadioButton*, 5>& AButtons, QButtonGroup& AGroup, const QString& ACode)
{
    const int state = ACode.toInt();
    if (state >= 1 && state <= 5)
        AButtons[static_cast<std::size_t>(state - 1)]->setChecked(true);
    else
        releaseAll(AGroup);
}

} // namespace

// Creates the data objects, builds the header and tabs and attaches the form set's hooks. No claim
// is touched here; the controls are tied to one in ZXFormSetInitialize.
TfrmRyoyohiSeikyuEntry::TfrmRyoyohiSeikyuEntry(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FRiyosya(std::make_unique<TZBRiyosyaB>())
    , FKouhiList(std::make_unique<TZLIryoKouhiListView>())
    , FRiyosyaKouhi(std::make_unique<TZLIryoRiyosyaKouhiView>())
    , FHokensyaList(std::make_unique<TZLIryoHokensyaListView>())
    , FHokenInfo(std::make_unique<TZLRiyosyaIryoHokenInfo>())
    , FHomonDateM(std::make_unique<TZLHomonDateMView>())
    , FServices(std::make_unique<TZBKaigoServiceListM>())
    , FDesk(std::make_unique<TClaimDesk>())
    , FMiokuri(std::make_unique<TZXText>())
    , FHokensya(std::make_unique<TZXText>())
    , FRateGroup(std::make_unique<QButtonGroup>())
    , FSchoolGroup(std::make_unique<QButtonGroup>())
    , FEndGroup(std::make_unique<QButtonGroup>())
    , FSiboGroup(std::make_unique<QButtonGroup>())
    , FSippei(std::make_unique<TZLSippeiM>())
    , FKokujiBefore201404(std::make_unique<TZXOwnCodeList>())
    , FKokujiFrom201404(std::make_unique<TZXOwnCodeList>())
{
    setObjectName(QStringLiteral("frmRyoyohiSeikyuEntry"));
    setWindowTitle(QStringLiteral("療養費明細書"));
    // As wide as a small screen gives: the header needs it; the work area scrolls.
    resize(1270, 720);
    btnPreview->hide();
    // The save and close buttons stand in the button strip.
    btnRyoyohiMeisaiPrint = new TZXButton(shpFixed3);
    btnRyoyohiMeisaiPrint->setObjectName(QStringLiteral("btnRyoyohiMeisaiPrint"));
    btnRyoyohiMeisaiPrint->setText(QStringLiteral("訪問看護療養費明細書"));
    static_cast<QBoxLayout*>(shpFixed3->layout())->addWidget(btnRyoyohiMeisaiPrint);
    connect(btnRyoyohiMeisaiPrint, &QAbstractButton::clicked, this, [this] { btnRyoyohiMeisaiPrintClick(); });
    // The existing save and close buttons are moved into this strip after the print button, which
    // fixes the order print, save, close.
    static_cast<QBoxLayout*>(shpFixed3->layout())->addWidget(btnSave);
    static_cast<QBoxLayout*>(shpFixed3->layout())->addWidget(btnClose);
    // Wider than a small screen: the work area scrolls.
    auto* body = new QVBoxLayout(ScrollingWorkArea());
    body->setContentsMargins(8, 8, 8, 8);
    // BuildHeader has to come first, because the FTotals layout added in the next step must exist
    // by then.
    BuildHeader();
    body->addLayout(FTotals);
    // The tab widget is created before the tab builders run, and ApplyVersion later looks up the
    // visit page in it to change its caption.
    pgcMain = new QTabWidget(shpFixed2);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    body->addWidget(pgcMain, 1);
    BuildBasicTab();
    BuildDiseaseTab();
    BuildInstructionTab();
    BuildPhysicianTab();
    BuildVisitTab();
    BuildNotesTab();
    BuildDetailTab();
    // From here the form set drives the screen: initialise binds the controls, load fills the
    // states that are not bound, check may refuse a save, and the last hook completes the claim
    // with what the controls do not write themselves.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

// Defaulted here rather than in the class, because the objects held by unique_ptr need complete
// types when they are destroyed.
TfrmRyoyohiSeikyuEntry::~TfrmRyoyohiSeikyuEntry() = default;

// Takes ownership of the desk and destroys the one held before, so no pointer to the old desk may
// be kept across this call.
void TfrmRyoyohiSeikyuEntry::SetDesk(std::unique_ptr<TClaimDesk> ADesk)
{
    FDesk = std::move(ADesk);
}

// The claim is owned by the form framework and may be absent, so the methods here test the result
// for null before they use it.
TZLRyoyohiSeikyuKanri* TfrmRyoyohiSeikyuEntry::Claim() const
{
    return zx::zx_cast<TZLRyoyohiSeikyuKanri>(ZXTarget);
}

// Month as a number such as 202004. Without a claim or a service month it is 0, which ApplyVersion
// treats as earlier than any version.
int TfrmRyoyohiSeikyuEntry::ServiceMonth() const
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    return claim == nullptr || claim->TaisyoNentuki->IsNull() ? 0 : claim->TaisyoNentuki->AsYYYYMM();
}

// Show modes 1 and 3 count; a screen opened without a show parameter does not. The answer decides
// whether loading may choose an insurance record by itself.
bool TfrmRyoyohiSeikyuEntry::IsNewOrCopy() const
{
    return ZXShowParam != nullptr && (ZXShowParam->ShowMode == 1 || ZXShowParam->ShowMode == 3);
}

// Brings what depends on the service month in line with the new one. The insurance record is
// chosen anew, so the insurer, symbol and number in the claim are overwritten if the recipient has
// a record in that month.
void TfrmRyoyohiSeikyuEntry::ServiceMonthChanged()
{
    ReloadInsuranceRecords(true);
    ReloadKohi();
    ApplyVersion();
    ApplyHomonDateSetKbn();
    cboHomonDateSetKbnZXChange(false);
}

// The count of changes can be typed only while the second school state is pressed; the save clears
// it for the other two.
void TfrmRyoyohiSeikyuEntry::ApplySchoolState()
{
    txtGakkouTenKaisu->SetZXEnabled(rdoGakkouJyokyo2->isChecked());
}

// Shows the school state and the previous month, which are not bound to claim fields. A blank or
// unknown school code falls to the button for no state, so one of the three is always pressed.
void TfrmRyoyohiSeikyuEntry::LoadInformationState()
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    const QString school = claim->GakkouJyokyo->Text();
    (school == QLatin1String("1")   ? rdoGakkouJyokyo1
     : school == QLatin1String("2") ? rdoGakkouJyokyo2
                                    : rdoGakkouJyokyo0)
        ->setChecked(true);
    // Called directly, since a button that was already pressed sends no toggled signal to react
    // to.
    ApplySchoolState();
    // The tick has no field of its own: it stands for a previous month being present. The save
    // uses it in reverse and clears the month when it is off.
    const bool previous = !claim->PrevJyohoTeikyoSanteiDate->IsNull();
    chkPrevJyohoTeikyoSanteiDate->setChecked(previous);
    slmPrevJyohoTeikyoSanteiDate->SetZXEnabled(previous);
}

// Can be called again and again in either direction, because each note has a fixed row for both
// layouts and is placed anew each time.
void TfrmRyoyohiSeikyuEntry::PlaceNotes(bool AFrom202004)
{
    // From April 2020 notes 8, 9 and 10 move up one row each and are numbered 7, 8
    // and 9; note 7 follows them, below the GAF score.
    struct Placed {
        TZXCheckBoxEdit* Box;
        TZXTextEdit* Text;
        int Row;
        int RowFrom202004;
        const char* Caption;
        const char* CaptionFrom202004;
    };
    // Row and caption before and after the change. Note 8, for example, stands in row 7 as "8
    // 同一緊急" and moves to row 6 as "7 同一緊急". The controls and claim fields keep their old numbers,
    // so from April 2020 chkTokki8 is the box that the screen calls 7.
    const Placed placed[] = {
        {chkTokki7, txtTokki7, 6, 11, "7 同一日", "7 同一日"},
        {chkTokki8, txtTokki8, 7, 6, "8 同一緊急", "7 同一緊急"},
        {chkTokki9, txtTokki9, 8, 7, "9 退支", "8 退支"},
        {chkTokki10, txtTokki10, 9, 8, "10 連", "9 連"},
    };
    for (const Placed& note : placed) {
        const int row = AFrom202004 ? note.RowFrom202004 : note.Row;
        // Box and text leave the grid layout before they are added at the new row. The text spans
        // columns 1 and 2 beside its box.
        FNotes->removeWidget(note.Box);
        FNotes->removeWidget(note.Text);
        FNotes->addWidget(note.Box, row, 0);
        FNotes->addWidget(note.Text, row, 1, 1, 2);
        note.Box->SetZXCaption(QString::fromUtf8(AFrom202004 ? note.CaptionFrom202004 : note.Caption));
    }
}

// Each free text can be edited only while its box is ticked. Notes 3, 5 and 6 are missing from the
// list because they consist of a box alone.
void TfrmRyoyohiSeikyuEntry::ApplyNotes()
{
    const auto ticked = [](const TZXCheckBoxEdit* ABox) { return ABox->CheckBox()->isChecked(); };
    const std::pair<TZXCheckBoxEdit*, TZXTextEdit*> texts[] = {
        {chkTokki1, txtTokki1}, {chkTokki2, txtTokki2}, {chkTokki4, txtTokki4},  {chkTokki7, txtTokki7},
        {chkTokki8, txtTokki8}, {chkTokki9, txtTokki9}, {chkTokki10, txtTokki10},
    };
    for (const auto& [box, text] : texts)
        text->SetZXEnabled(ticked(box));
    // One box governs two fields here, the score and the date of its assessment.
    txtTokki10_GAF->SetZXEnabled(ticked(chkTokki10_GAF));
    edtTokki10_GAF_HanteiDate->SetZXEnabled(ticked(chkTokki10_GAF));
}

// Shows the stored codes for the end of visits and the place of death on their buttons. A blank
// code releases its group, and the free texts then follow the buttons.
void TfrmRyoyohiSeikyuEntry::LoadVisitEnd()
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    pressState(rdoHoumonEndJyokyo, *FEndGroup, claim->HomonSyuryoJyokyo->Text());
    pressState(rdoSibo, *FSiboGroup, claim->SiboBasyoKbn->Text());
    ApplyVisitEnd();
}

// Index 4 is code "5", the choice with a free text. Its field is closed for the other four and
// when no button is pressed.
void TfrmRyoyohiSeikyuEntry::ApplyVisitEnd()
{
    txtHoumonEndJyokyo->SetZXEnabled(rdoHoumonEndJyokyo[4]->isChecked());
    txtHokaSiboBasyo->SetZXEnabled(rdoSibo[4]->isChecked());
}

// Withdraws the end-of-visits state. Releasing the buttons would not be enough: the save leaves
// the stored code alone when none is pressed, so the code must be cleared in the claim here.
void TfrmRyoyohiSeikyuEntry::ClearVisitEnd()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    releaseAll(*FEndGroup);
    claim->HomonSyuryoJyokyo->Clear();
    claim->HokaSyuryoNaiyo->Clear();
    // The field is reloaded from the cleared claim, otherwise the old text would remain on the
    // screen and could be written back at the next save.
    txtHoumonEndJyokyo->ZXLoadFromClass();
    ApplyVisitEnd();
    SetZXChanged(true);
}

// The same for the death entries: the place code is cleared in the claim itself, and the date,
// time and other place are reloaded so that the screen holds no old values.
void TfrmRyoyohiSeikyuEntry::ClearDeath()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    releaseAll(*FSiboGroup);
    claim->SiboDate->Clear();
    claim->SiboTime->Clear();
    claim->SiboBasyoKbn->Clear();
    claim->SiboHokaBasyo->Clear();
    edtSiboDate->ZXLoadFromClass();
    edtSiboTime->ZXLoadFromClass();
    txtHokaSiboBasyo->ZXLoadFromClass();
    ApplyVisitEnd();
    SetZXChanged(true);
}

// Ties the controls to the fields of the claim and loads the masters behind the choice lists. The
// masters have their conditions set before they are read. ApplyVersion comes after the bindings,
// because it depends on the service month settled near the top.
void TfrmRyoyohiSeikyuEntry::ZXFormSetInitialize()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    FServices->CServiceSyuruiCD->SetText(QStringLiteral("99"));
    FServices->LoadFromDB();
    FHokensyaList->LoadFromDB();
    TZXOpenKey& key = *claim->ZXOpenKey();
    // A claim opened in mode 1 takes its office number from the institution in the key. The
    // conditions are in order: JigyosyoCD may be read only after LoadFromDB has succeeded.
    if (ZXShowParam != nullptr && ZXShowParam->ShowMode == 1 && key.ZXKikanID()->KikanID() > 0 &&
        key.ZXKikanID()->LoadFromDB())
        claim->JigyosyoID->SetNumber(key.ZXKikanID()->JigyosyoCD());
    // A claim without a service month gets the month before the claim month. A key date of 20 May
    // 2020 becomes 1 May and then 1 April 2020; going to the first day beforehand avoids trouble
    // with months of unequal length.
    if (claim->TaisyoNentuki->IsNull() && !key.ZXMonthDate()->IsNull())
        claim->TaisyoNentuki->SetDate(rtl::incMonth(rtl::firstDayOfMonth(key.ZXMonthDate()->Date()), -1));
    slmSeikyuTaisyoiTuki->ZXAssign(key.ZXMonthDate());
    slmTeikyoTuki->ZXAssign(claim->TaisyoNentuki);
    // The deferral choice is kept in the screen's own FMiokuri, not in a claim field. Loading
    // derives it from SeikyuKekka, and saving turns it back into that field.
    cboMiokuriUmu->SetCodeValue(FMiokuri.get());
    cboRiyosyaSeikyuUmu->SetCodeValue(claim->RiyosyaSeikyuUmu);
    btnRiyosyaSel->SetRiyosyaID(key.ZXRiyosyaID());
    edtJituNissu_Hoken->SetZXObject(claim->JituNissu_Hoken);
    edtJituNissu_Kohi1->SetZXObject(claim->JituNissu_Kohi1);
    edtJituNissu_Kohi2->SetZXObject(claim->JituNissu_Kohi2);
    edtSeikyu_Hoken->SetZXObject(claim->GokeiHokenSeikyuKingaku);
    edtSeikyu_Kohi1->SetZXObject(claim->GokeiKohiSeikyuKingaku1);
    edtSeikyu_Kohi2->SetZXObject(claim->GokeiKohiSeikyuKingaku2);
    edtFutan_Hoken->SetZXObject(claim->GokeiHokenFutanKingaku);
    edtFutan_Kohi1->SetZXObject(claim->Gokei_Kohi1FutanKingaku);
    edtFutan_Kohi2->SetZXObject(claim->Gokei_Kohi2FutanKingaku);
    txtBiko->SetZXObject(claim->Gokei_Biko);
    rdoGengaku->SetCodeValue(claim->GengakuTaniKbn);
    edtGengaku->SetZXObject(claim->GengakuMenjyoValue);
    rdoMenjyoYuyo->SetCodeValue(claim->MenjyoYuyoKbn);
    rdoSyokumujyoRiyu->SetCodeValue(claim->SyokumuRiyu);
    // Called by hand so that the check on the amount suits the stored reduction before anyone
    // touches the buttons.
    rdoGengakuZXChange();
    // No code field is given for this list; which record is the claim's own is decided by the
    // comparison below.
    cboIryoHokenJyoho->ZXAssign(FHokenInfo->RiyosyaIryoHokenList, nullptr);
    cboIryoHokenJyoho->OnZXLoadFromClass = [this](TObject* AObject, const QString&, bool& AEqual) {
        const auto* record = zx::zx_cast<TZLIryoHokenJyoho>(AObject);
        const TZLRyoyohiSeikyuKanri* claim = Claim();
        // A record matches only if both its event number and its event date equal those kept in
        // the claim. cboIryoHokenJyohoZXChange stores exactly this pair.
        AEqual = record != nullptr && claim != nullptr &&
                 record->ZXOpenKey()->ZXEventID()->Number() == claim->IryoHknEventID->Number() &&
                 record->ZXOpenKey()->ZXEventDate()->Date() == claim->IryoHknEventDate->Date();
    };
    // The combo works on a copy of the insurer's number. The claim keeps its own until the save,
    // which takes over a choice only if the master has it.
    FHokensya->SetText(claim->HokensyaID->Text());
    cboHokensya->ZXAssign(FHokensyaList->IryoHokensyaList, FHokensya.get());
    edtHokensyaNum->SetZXObject(claim->HokensyaNo);
    edtTodofuken->SetZXObject(claim->Todofuken);
    edtStationCd->SetZXObject(claim->StationCd);
    txtKigoBango->SetZXObject(claim->KigoBango);
    txtKigoBangoEda->SetZXObject(claim->KigoBangoEda);
    rdoHokenSyurui1->SetCodeValue(claim->HokenSyurui1);
    rdoHokenSyurui2->SetCodeValue(claim->HokenSyurui2);
    rdoHonninKazokuKbn->SetCodeValue(claim->HonninKazokuKbn);
    edtKyufuWariai->SetZXObject(claim->HokaKyufuWariai);
    txtTokki->SetZXObject(claim->Tokki);
    txtSyusyobyo1->SetZXObject(claim->Syusyobyo1);
    txtSyusyobyo2->SetZXObject(claim->Syusyobyo2);
    txtSyusyobyo3->SetZXObject(claim->Syusyobyo3);
    txtSyusyobyoNaiyo->SetZXObject(claim->SyusyobyoNaiyo);
    txtSinsinJyotai->SetZXObject(claim->SinsinJyotai);
    chkJinkoKokyu->SetZXObject(claim->JinkoKokyukiUmu);
    chkKikanKanyu->SetZXObject(claim->KikanKanyuUmu);
    chkJyokuso->SetZXObject(claim->JyokusoUmu);
    chkCyojyusyojiUmu->SetZXObject(claim->CyojyusyojiUmu);
    chkJyunCyojyusyojiUmu->SetZXObject(claim->JyunCyojyusyojiUmu);
    FSippei->LoadFromDB();
    clbGaitoSippeiCodeList->ZXAssign(FSippei->SippeiList, nullptr);
    *clbGaitoSippeiCodeList->Values() = claim->GaitoSippeiCodeList->Strings();
    edtSijikikan1->SetZXObject(claim->SijiKikan1);
    edtSijikikan2->SetZXObject(claim->SijiKikan2);
    edtTokubetuSiji1->SetZXObject(claim->TokubetuSijiKikan1);
    edtTokubetuSiji2->SetZXObject(claim->TokubetuSijiKikan2);
    edtSeisinSijikikan1->SetZXObject(claim->SeisinSijiKikan1);
    edtSeisinSijikikan2->SetZXObject(claim->SeisinSijiKikan2);
    edtSeisinTokubetuSiji1->SetZXObject(claim->SeisinTokubetuSijiKikan1);
    edtSeisinTokubetuSiji2->SetZXObject(claim->SeisinTokubetuSijiKikan2);
    txtIryokikanName->SetZXObject(claim->IryoKikanName);
    txtSyujiiName->SetZXObject(claim->SyujiiName);
    edtTyokkinHokokuDate->SetZXObject(claim->SyujiiTyokkinHokokuDate);
    txtTeisyutuSakiName->SetZXObject(claim->JyohoTeikyoSityosonName);
    txtTeikyoGaiyo->SetZXObject(claim->JyohoTeikyoGaiyo);
    edtJyohoTeikyoSakiGakkouName->SetZXObject(claim->JyohoTeikyoSakiGakkouName);
    edtJyohoTeikyoSakiIryoKikanName->SetZXObject(claim->JyohoTeikyoSakiIryoKikanName);
    txtGakkouTenKaisu->SetZXObject(claim->GakkouTenKaisu);
    slmPrevJyohoTeikyoSanteiDate->ZXAssign(claim->PrevJyohoTeikyoSanteiDate);
    // The month filter must be on and filled before the load, so that the list holds the public
    // expenses of the service month. ReloadKohi later changes the month alone and relies on the
    // filter still being on.
    FKouhiList->CSiteiTukiChk->SetValue(true);
    FKouhiList->CSiteiTuki->Assign(claim->TaisyoNentuki);
    FKouhiList->LoadFromDB();
    // Both choices draw on the same list and have no code field attached; ReloadKohi selects the
    // stored entries by their codes.
    cboKohi1->ZXAssign(FKouhiList->KouhiList, nullptr);
    cboKohi2->ZXAssign(FKouhiList->KouhiList, nullptr);
    calHoumonDate->ZXAssign(claim->TaisyoNentuki, claim->HoumonDateInfoList);
    cboHomonDateSetKbn->SetCodeValue(claim->HomonDateSetKbn);
    FHomonDateM->LoadFromDB();
    clbHomonDateKbn->ZXAssign(FHomonDateM->HomonDateMList, &FDayMarks);
    edtHomonStartDate->SetZXObject(claim->HomonDate->FrDate());
    edtHomonEndDate->SetZXObject(claim->HomonDate->ToDate());
    edtHomonEndTime->SetZXObject(claim->HomonSyuryoTime);
    txtHoumonEndJyokyo->SetZXObject(claim->HokaSyuryoNaiyo);
    edtSiboDate->SetZXObject(claim->SiboDate);
    edtSiboTime->SetZXObject(claim->SiboTime);
    txtHokaSiboBasyo->SetZXObject(claim->SiboHokaBasyo);
    chkHomonAdressKbn->SetZXObject(claim->HomonAdressKbn);
    edtHomonAddress->SetZXObject(claim->HomonAddress);
    chkTokki1->SetZXObject(claim->Tokki1_Hoka_Umu);
    txtTokki1->SetZXObject(claim->Tokki1_Hoka_Naiyo);
    chkTokki2->SetZXObject(claim->Tokki2_Hoka_Umu);
    txtTokki2->SetZXObject(claim->Tokki2_Hoka_Naiyo);
    chkTokki3->SetZXObject(claim->Tokki3_JyuUmu);
    chkTokki4->SetZXObject(claim->Tokki4_TokutiUmu);
    txtTokki4->SetZXObject(claim->Tokki4_TokutiNaiyo);
    chkTokki5->SetZXObject(claim->Tokki5_KaigoUmu);
    chkTokki6->SetZXObject(claim->Tokki6_SienUmu);
    chkTokki7->SetZXObject(claim->Tokki7_DoitubiUmu);
    txtTokki7->SetZXObject(claim->Tokki7_DoitubiNaiyo);
    chkTokki8->SetZXObject(claim->Tokki8_DoituKinkyuUmu);
    txtTokki8->SetZXObject(claim->Tokki8_DoituKinkyuNaiyo);
    chkTokki9->SetZXObject(claim->Tokki9_TaiinSienUmu);
    txtTokki9->SetZXObject(claim->Tokki9_TaiinSienNaiyo);
    chkTokki10->SetZXObject(claim->Tokki10_RenkeiUmu);
    txtTokki10->SetZXObject(claim->Tokki10_RenkeiNaiyo);
    chkTokki10_GAF->SetZXObject(claim->Tokki10_GAFUmu);
    txtTokki10_GAF->SetZXObject(claim->Tokki10_GAFTensu);
    edtTokki10_GAF_HanteiDate->SetZXObject(claim->Tokki10_GAFHanteiDate);
    txtTokkiJiko->SetZXObject(claim->TokkiJiko);
    // The grid receives a function that makes a new detail entry form on each call, not one shared
    // form.
    sdgMeisaiList->LinkList(claim->RyoyohiMeisaiList, [] { return std::make_unique<TfrmRyoyohiMeisaientry>(); });
    ApplyVersion();
    const bool update = ZXShowParam != nullptr && ZXShowParam->ShowMode == 2;
    // In mode 2 the claim month and the recipient are locked. Both belong to the claim's open key,
    // so changing them would turn an existing claim into another one.
    slmSeikyuTaisyoiTuki->SetZXEnabled(!update);
    btnRiyosyaSel->SetZXReadOnly(update);
}

// Fills everything on the screen that a bound control does not show by itself. It runs after the
// claim's data has been read, so the states and the version layout follow the stored values.
void TfrmRyoyohiSeikyuEntry::ZXFormSetLoadClassAfter()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // The recipient is read with the claim's key, because his or her own address is needed further
    // down.
    FRiyosya->OpenKeyAssign(claim->ZXOpenKey());
    FRiyosya->LoadFromDB();
    ApplyHomonDateSetKbn();
    cboHomonDateSetKbnZXChange(true);
    // The public expenses and insurance records belong to the host's nursing project.
    if (claim->GetKangoUnyoID()) {
        // The lists of the month come first, then the stored rate class on its buttons.
        ReloadKohi();
        SetRateButtons(claim->KyufuWariaiKbn->Number());
        // The first insurance record is taken only for a new or copied claim with a recipient. An
        // existing claim keeps the insurer it was saved with, and only the list is refreshed.
        ReloadInsuranceRecords(IsNewOrCopy() && !claim->ZXOpenKey()->ZXRiyosyaID()->Text().isEmpty());
        ApplyVersion();
    }
    // The stored states are shown without the project too: the save writes back what
    // the screen shows, and a claim saved as it stands must keep them.
    // Deferral: a deferred claim already claimed again stays deferred; a returned
    // claim shows no deferral choice.
    const int result = claim->SeikyuKekka->Number();
    FMiokuri->SetText(result == 1 ? QStringLiteral("1") : QString());
    cboMiokuriUmu->ZXLoadFromClass();
    // The choice is locked in one case: result 1 together with the number of a later claim. A
    // deferred claim not yet claimed again can still be changed.
    cboMiokuriUmu->SetZXEnabled(result != 1 || claim->SaiSeikyuSaki_SeikyuNo->IsNull());
    cboMiokuriUmu->SetZXVisible(result != 2);
    // Billing the recipient is a question only for a deferred claim or one with SeikyuKbn 2.
    // cboMiokuriUmuZXChange and the save apply the same rule, so the three must be changed
    // together.
    cboRiyosyaSeikyuUmu->SetZXVisible(result == 1 || claim->SeikyuKbn->Number() == 2);
    LoadInformationState();
    LoadVisitEnd();
    chkHomonAdressKbnZXChange();
    ApplyNotes();
}

// Brings the screen in line with a newly chosen recipient. Recipient and address are handled
// before the project test, so they are right even when no project is found.
void TfrmRyoyohiSeikyuEntry::btnRiyosyaSelZXChange()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    FRiyosya->OpenKeyAssign(claim->ZXOpenKey());
    FRiyosya->LoadFromDB();
    // The visits were at the new recipient's address unless it was changed.
    chkHomonAdressKbnZXChange();
    if (!claim->GetKangoUnyoID())
        return;
    ReloadKohi();
    // A record is chosen at once, so that the previous recipient's insurer and number do not
    // remain in the claim if the new one has a record.
    ReloadInsuranceRecords(true);
}

// Loads the public expenses for the service month and selects the two stored in the claim. Without
// a service month there is nothing to filter by, and the lists stay as they are.
void TfrmRyoyohiSeikyuEntry::ReloadKohi()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || claim->TaisyoNentuki->IsNull())
        return;
    FKouhiList->CSiteiTuki->Assign(claim->TaisyoNentuki);
    FKouhiList->LoadFromDB();
    if (claim->GetKangoUnyoID()) {
        // Group and project numbers are read from the claim only after GetKangoUnyoID has
        // succeeded.
        FRiyosyaKouhi->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(claim->KangoUnyoGroupID());
        FRiyosyaKouhi->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(claim->KangoUnyoProjectID());
        FRiyosyaKouhi->ZXOpenKey()->ZXRiyosyaID()->Assign(claim->ZXOpenKey()->ZXRiyosyaID());
        // The range covers the whole service month: for February 2024 it runs from the 1st to the
        // 29th.
        const rtl::TDateTime first = rtl::firstDayOfMonth(claim->TaisyoNentuki->Date());
        FRiyosyaKouhi->CKijyunDateRange->FrDate()->SetDate(first);
        FRiyosyaKouhi->CKijyunDateRange->ToDate()->SetDate(rtl::lastDayOfMonth(first));
        FRiyosyaKouhi->LoadFromDB();
    }
    // Reloads one combo and finds its entry by the payer's code. Clearing the selection first
    // means that a code missing from this month's list shows as no choice instead of the earlier
    // one.
    const auto select = [this](TZXComboBoxEdit& ACombo, const TZXText& ACode, const TZXDate& AStart) {
        ACombo.ReloadItems();
        ACombo.SetItemIndex(-1);
        // The start date, not the code, tells whether a public expense is set. Without it the
        // combo stays empty.
        if (AStart.IsNull())
            return;
        for (int index = 0; index < ACombo.ItemCount(); ++index)
            if (const auto* kohi = zx::zx_cast<TZLIryoKouhiM>(ACombo.ItemObject(index));
                kohi != nullptr && kohi->KouhiFutanID->Text() == ACode.Text())
                ACombo.SetItemIndex(index);
    };
    select(*cboKohi1, *claim->KohiFutanCD1, *claim->KohiStartDate1);
    select(*cboKohi2, *claim->KohiFutanCD2, *claim->KohiStartDate2);
}

// Reads the recipient's insurance records of the service month. With AChooseFirst false just the
// list is renewed and the claim is untouched; with true the first record's data replaces what the
// claim holds.
void TfrmRyoyohiSeikyuEntry::ReloadInsuranceRecords(bool AChooseFirst)
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || claim->TaisyoNentuki->IsNull())
        return;
    FHokenInfo->ZXOpenKey()->ZXRiyosyaID()->Assign(claim->ZXOpenKey()->ZXRiyosyaID());
    const rtl::TDateTime first = rtl::firstDayOfMonth(claim->TaisyoNentuki->Date());
    FHokenInfo->LoadForMonth(first, rtl::lastDayOfMonth(first));
    cboIryoHokenJyoho->ReloadItems();
    if (AChooseFirst && cboIryoHokenJyoho->ItemCount() > 0) {
        cboIryoHokenJyoho->SetItemIndex(0);
        // The change handler is called explicitly, as it is the step that copies the chosen record
        // into the claim.
        cboIryoHokenJyohoZXChange();
    }
}

// Copies the chosen insurance record into the claim. When nothing is selected the claim keeps its
// values, so an empty list does not wipe a stored insurer.
void TfrmRyoyohiSeikyuEntry::cboIryoHokenJyohoZXChange()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    const auto* record = zx::zx_cast<TZLIryoHokenJyoho>(cboIryoHokenJyoho->GetZXSelClass());
    if (claim == nullptr || record == nullptr)
        return;
    // Event date and number are kept so that the same record can be found again when the list is
    // next shown.
    claim->IryoHknEventDate->SetDate(record->ZXOpenKey()->ZXEventDate()->Date());
    claim->IryoHknEventID->SetNumber(record->ZXOpenKey()->ZXEventID()->Number());
    claim->HokensyaID->Assign(record->HokensyaID);
    // The number is filled with zeros on the left to eight places: "123456" becomes "00123456". A
    // missing number becomes an empty text, not eight zeros.
    claim->HokensyaNo->SetText(record->HokensyaNum->IsNull() ? QString()
                                                             : record->HokensyaNum->Text().rightJustified(8, QLatin1Char('0')));
    claim->KigoBango->Assign(record->KigoBango);
    claim->KigoBangoEda->Assign(record->KigoBangoEda);
    // The claim was changed behind the bound controls, so they have to fetch the new values.
    // Otherwise the old ones would stay visible and be saved over the new.
    edtHokensyaNum->ZXLoadFromClass();
    txtKigoBango->ZXLoadFromClass();
    txtKigoBangoEda->ZXLoadFromClass();
    ReloadHokensya();
}

// FHokensya must be brought up to date before the items are reloaded, because the combo takes its
// selection from it.
void TfrmRyoyohiSeikyuEntry::ReloadHokensya()
{
    if (const TZLRyoyohiSeikyuKanri* claim = Claim()) {
        FHokensya->SetText(claim->HokensyaID->Text());
        cboHokensya->ReloadItems();
    }
}

// Opens the insurer master from the combo's label and, if the module was started, reads the master
// again so that the combo offers what was changed there.
void TfrmRyoyohiSeikyuEntry::cboHokensyaZXLabelClick()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // The insurer master's maintenance is a module of the basic-information folder.
    TZXModuleStart start;
    start.File = QStringLiteral("基本情報\\ZB330");
    start.ShowValue = 1;
    start.ShowMode = 1;
    start.Key = claim->ZXOpenKey();
    // With an insurer selected its number is passed along for the module to start from; otherwise
    // no number is given.
    if (cboHokensya->GetZXSelClass() != nullptr)
        start.Strings = QStringList{claim->HokensyaID->Text()};
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    FHokensyaList->LoadFromDB();
    cboHokensya->ReloadItems();
}

// Shows the statement of the current claim and, on request, its copy receipt. A claim without a
// recipient has nothing to show.
void TfrmRyoyohiSeikyuEntry::btnRyoyohiMeisaiPrintClick()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || claim->ZXOpenKey()->ZXRiyosyaID()->Text().isEmpty())
        return;
    // The statement shows the screen as it stands, saved or not.
    SaveClass();
    const std::vector<StatementSheet> sheets = statementSheets(*claim, true);
    // The statement and its copy receipt read the office and the programmes once.
    auto& reads = *FShownReads.emplace_back(std::make_unique<StatementRunReads>());
    // Opens one sheet and keeps its writer in FShown, since the workbook stays on the screen after
    // this method ends. The shared reads are held in FShownReads for the same reason.
    const auto show = [&](const StatementSheet& ASheet) {
        std::unique_ptr<TExcelRep> writer = makeStatementWriter(ASheet, reads);
        if (!writer)
            return;
        if (OnWriterPrepared)
            OnWriterPrepared(*writer);
        writer->TemplateOpen(QDir(templateFolder()).filePath(ASheet.Template), QString(), claim);
        writer->ExcelShow();
        FShown.push_back(std::move(writer));
    };
    // The first sheet is the statement and is shown without asking. A second sheet, when there is
    // one, is the copy receipt and needs a yes.
    show(sheets.front());
    if (sheets.size() > 1 && ZXR().MQuestion(QStringLiteral("複写レセを表示しますか？")))
        show(sheets[1]);
}

// Kind of insurance and kind of person together may fix the benefit rate. impliedRateClass returns
// 0 when they do not, and the choice is then left to the user.
void TfrmRyoyohiSeikyuEntry::rdoHokenSyurui1ZXChange()
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    const int implied = impliedRateClass(claim->HokenSyurui1->Text(), claim->HonninKazokuKbn->Text());
    if (implied != 0) {
        SetRateButtons(implied);
        // The rate was set by code and not by the user, so the change has to be reported for the
        // save.
        SetZXChanged(true);
        return;
    }
    // The fixed rates are released; "その他" stays as it is.
    if (!rdoKyufuHoka->isChecked())
        releaseAll(*FRateGroup);
}

// Presses the button of a rate class and keeps the claim in step. The button's id in FRateGroup is
// the class itself. Class 0 closes the free rate field and leaves the claim as it is.
void TfrmRyoyohiSeikyuEntry::SetRateButtons(int AClass)
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (QAbstractButton* rate = FRateGroup->button(AClass))
        rate->setChecked(true);
    edtKyufuWariai->SetZXEnabled(AClass == 5);
    if (claim == nullptr || AClass == 0)
        return;
    // Only class 5 has a rate typed by hand. Any other class clears it, so that the claim cannot
    // hold both a fixed and a free rate.
    if (AClass != 5) {
        claim->HokaKyufuWariai->Clear();
        edtKyufuWariai->ZXLoadFromClass();
    }
    claim->KyufuWariaiKbn->SetNumber(AClass);
}

// Returns the class by the button's id, or 0 when none is pressed. The save takes 0 as a reason to
// keep the stored class.
int TfrmRyoyohiSeikyuEntry::PressedRateClass() const
{
    for (QRadioButton* rate : {rdoKyufu10, rdoKyufu9, rdoKyufu8, rdoKyufu8_9, rdoKyufu7, rdoKyufuHoka})
        if (rate->isChecked())
            return FRateGroup->id(rate);
    return 0;
}

// The question of billing the recipient appears or disappears with the deferral. FMiokuri is read
// here because the claim learns of the choice only when it is saved.
void TfrmRyoyohiSeikyuEntry::cboMiokuriUmuZXChange()
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim != nullptr)
        cboRiyosyaSeikyuUmu->SetZXVisible(FMiokuri->Text() == QLatin1String("1") || claim->SeikyuKbn->Number() == 2);
}

void TfrmRyoyohiSeikyuEntry::rdoGengakuZXChange()
{
    const TZLRyoyohiSeikyuKanri* claim = Claim();
    // Without a reduction the amount is not checked; with one it is required.
    const bool reduced = claim != nullptr && !claim->GengakuTaniKbn->Text().isEmpty() &&
                         claim->GengakuTaniKbn->Text() != QLatin1String("0");
    edtGengaku->SetZXAutoChecks(reduced ? TZXAutoChecks(acNull) : TZXAutoChecks());
}

// Adds the ticked standard texts to the end of the note, each closed by a line break: "A" and "B"
// ticked add A and B on two lines. The ticks remain, so pressing the button again adds the same
// texts once more.
void TfrmRyoyohiSeikyuEntry::btnTokkiHojyoClick()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // What the person typed into the note so far is kept before the texts are added.
    txtTokki->ZXSaveToClass();
    QString note = claim->Tokki->Text();
    for (int row = 0; row < chkListTokkiHojyo->count(); ++row)
        if (const QListWidgetItem* item = chkListTokkiHojyo->item(row); item->checkState() == Qt::Checked)
            note += item->text() + QLatin1Char('\n');
    claim->Tokki->SetText(note);
    // The note was extended in the claim, so the field must fetch it, or its old text would
    // overwrite the addition at the save.
    txtTokki->ZXLoadFromClass();
    SetZXChanged(true);
}

// Fits the screen to the rules in force in the service month. Each part compares with its own
// starting month: for May 2018 the parts from 201404, 201604 and 201804 are visible and those from
// 202004 are hidden. Hiding a field does not clear its value in the claim.
void TfrmRyoyohiSeikyuEntry::ApplyVersion()
{
    const int month = ServiceMonth();
    const bool from201404 = month >= 201404;
    edtHomonAddress->SetZXVisible(from201404);
    chkHomonAdressKbn->SetZXVisible(from201404);
    chkTokki7->SetZXVisible(from201404);
    txtTokki7->SetZXVisible(from201404);
    chkTokki8->SetZXVisible(month >= 201604);
    txtTokki8->SetZXVisible(month >= 201604);
    txtKigoBangoEda->SetZXVisible(month >= 202004);
    // Positions and captions of the notes change with the same month as the GAF fields below,
    // whose row the moved note 7 follows.
    PlaceNotes(month >= 202004);
    for (TZXCustomEdit* note : std::initializer_list<TZXCustomEdit*>{chkTokki9, txtTokki9, chkTokki10, txtTokki10})
        note->SetZXVisible(month >= 201804);
    for (TZXCustomEdit* gaf : std::initializer_list<TZXCustomEdit*>{chkTokki10_GAF, txtTokki10_GAF, edtTokki10_GAF_HanteiDate})
        gaf->SetZXVisible(month >= 202004);
    txtTokkiJiko->SetZXVisible(month < 202004);
    if (TZLRyoyohiSeikyuKanri* claim = Claim()) {
        // The list of answers depends on the month, so it is exchanged here and the stored answer
        // is then loaded into the new buttons. Both lists are members and remain valid while the
        // control uses them.
        rdoKijyuKokujiUmu->ZXAssign(from201404 ? FKokujiFrom201404->List() : FKokujiBefore201404->List(),
                                    claim->KijyunKokujiSippeiUmu);
        rdoKijyuKokujiUmu->ZXLoadFromClass();
    }
    chkCyojyusyojiUmu->SetZXVisible(month >= 201604);
    chkJyunCyojyusyojiUmu->SetZXVisible(month >= 201604);
    // The panel of single states and the list of disease codes replace each other in April 2018,
    // so exactly one of them is visible.
    pnlJyotai->setVisible(month < 201804);
    clbGaitoSippeiCodeList->SetZXVisible(month >= 201804);
    grpSeisinSijikikan->setVisible(from201404);
    grpSeisinTokubetuSiji->setVisible(from201404);
    const bool from201804 = month >= 201804;
    edtJyohoTeikyoSakiGakkouName->SetZXVisible(from201804);
    edtJyohoTeikyoSakiIryoKikanName->SetZXVisible(from201804);
    // The free outline gives way to the two recipient names from April 2018, the opposite
    // condition to the lines above.
    txtTeikyoGaiyo->SetZXVisible(!from201804);
    const bool from202004 = month >= 202004;
    grpGakkouJyokyo->setVisible(from202004);
    chkPrevJyohoTeikyoSanteiDate->setVisible(from202004);
    slmPrevJyohoTeikyoSanteiDate->SetZXVisible(from202004);
    // The caption names the visit address only when the address fields are visible, from April
    // 2014.
    pgcMain->setTabText(pgcMain->indexOf(FVisitPage), from201404 ? QStringLiteral("訪問日／訪問住所／訪問開始・終了／死亡状況")
                                      : QStringLiteral("訪問日／訪問開始・終了／死亡状況"));
}

// Refuses a save by setting AError and a message, and stops at the first problem found. The tests
// run from the recipient through the kinds of insurance to the deferral.
void TfrmRyoyohiSeikyuEntry::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr || claim->ZXOpenKey()->ZXRiyosyaID()->Text().isEmpty()) {
        AError = true;
        AMessage = QStringLiteral("利用者を選択してください");
        return;
    }
    // The tests below read the claim, not the controls, so the choices are written to it first.
    // They stay there even if the check then refuses the save.
    slmSeikyuTaisyoiTuki->ZXSaveToClass();
    slmTeikyoTuki->ZXSaveToClass();
    rdoHokenSyurui1->ZXSaveToClass();
    rdoHokenSyurui2->ZXSaveToClass();
    rdoHonninKazokuKbn->ZXSaveToClass();
    // An empty text from personKindError means that the two kinds fit together.
    if (const QString error = personKindError(claim->HokenSyurui1->Text(), claim->HonninKazokuKbn->Text());
        !error.isEmpty()) {
        AError = true;
        AMessage = error;
        return;
    }
    // With a second kind of "3" the two public expenses must differ. Two blank codes are equal as
    // well and are refused just the same.
    if (claim->HokenSyurui2->Text() == QLatin1String("3") && claim->KohiFutanCD1->Text() == claim->KohiFutanCD2->Text()) {
        AError = true;
        AMessage = QStringLiteral("公費②は、公費①と異なる公費を設定してください。");
        return;
    }
    // When the call returns true the buttons are loaded again, so that they show the value now in
    // the claim.
    if (claim->CheckHokenSyurui2(true))
        rdoHokenSyurui2->ZXLoadFromClass();
    cboMiokuriUmu->ZXSaveToClass();
    cboRiyosyaSeikyuUmu->ZXSaveToClass();
    // A deferred claim needs an answer on billing the recipient. The combo saved just before
    // supplies both values, and the focus goes to the one left open.
    if (FMiokuri->Text() == QLatin1String("1") && claim->RiyosyaSeikyuUmu->IsNull()) {
        AError = true;
        AMessage = QStringLiteral("利用者請求する／しないを設定してください");
        cboRiyosyaSeikyuUmu->ZXSetFocus();
    }
}

// Completes the claim after the bound controls have written their values. It carries over the
// button groups and lists that are not bound, and clears fields whose flag or choice no longer
// calls for them.
void TfrmRyoyohiSeikyuEntry::ZXFormSetSaveClassAfter()
{
    TZLRyoyohiSeikyuKanri* claim = Claim();
    if (claim == nullptr)
        return;
    // A day clicked in the standard calendar without a mark ticked is no visit day.
    if (claim->HomonDateSetKbn->Text() == QLatin1String("2")) {
        TZXTimeList& days = *claim->HoumonDateInfoList;
        const int before = days.Count();
        // Runs from the end, because deleting an entry moves the later ones down. With empty days
        // at index 1 and 3, deleting 3 first leaves index 1 where it was; going forwards, the
        // entry after a deleted one would be skipped.
        for (int index = days.Count() - 1; index >= 0; --index)
            if (claim->HoumonDate(index)->HoumonKbnList->Count() == 0)
                days.Delete(index);
        // The calendar's cells show the entries; none may show one that is gone.
        if (days.Count() != before)
            calHoumonDate->ZXLoadFromClass();
    }
    // The insurer chosen; an insurer the master lacks stays as it was.
    if (const auto* hokensya = zx::zx_cast<TZLIryoHokensya>(cboHokensya->GetZXSelClass()))
        claim->HokensyaID->SetNumber(hokensya->HokensyaID->Number());
    // With no button pressed the stored class and free rate stay as they are. A fixed rate clears
    // the free one, the same rule as in SetRateButtons.
    if (const int rate = PressedRateClass(); rate != 0) {
        claim->KyufuWariaiKbn->SetNumber(rate);
        if (rate != 5)
            claim->HokaKyufuWariai->Clear();
    }
    // The ticked codes live in the control's own list, which was filled from the claim at the
    // start, so they have to be copied back here.
    claim->GaitoSippeiCodeList->SetStrings(*clbGaitoSippeiCodeList->Values());
    // The count of changes belongs to a change of school only.
    if (rdoGakkouJyokyo1->isChecked()) {
        claim->GakkouJyokyo->SetText(QStringLiteral("1"));
        claim->GakkouTenKaisu->Clear();
    } else if (rdoGakkouJyokyo2->isChecked()) {
        // The one branch that keeps the count of changes; its field was open for typing only in
        // this state.
        claim->GakkouJyokyo->SetText(QStringLiteral("2"));
    } else {
        claim->GakkouJyokyo->Clear();
        claim->GakkouTenKaisu->Clear();
    }
    // The free texts belong to "その他" only; with no button pressed nothing changes.
    if (const QString end = pressedState(rdoHoumonEndJyokyo); !end.isEmpty()) {
        // Stored codes run from "1" to "5". Choosing "2", for instance, stores it and drops a free
        // text left over from an earlier "5".
        claim->HomonSyuryoJyokyo->SetText(end);
        if (end != QLatin1String("5"))
            claim->HokaSyuryoNaiyo->Clear();
    }
    if (const QString place = pressedState(rdoSibo); !place.isEmpty()) {
        claim->SiboBasyoKbn->SetText(place);
        if (place != QLatin1String("5"))
            claim->SiboHokaBasyo->Clear();
    }
    // The month selector always shows a month; unticked, no previous month is kept.
    if (!chkPrevJyohoTeikyoSanteiDate->isChecked())
        claim->PrevJyohoTeikyoSanteiDate->Clear();
    // Notes without their flag keep no text.
    if (!claim->Tokki7_DoitubiUmu->Value())
        claim->Tokki7_DoitubiNaiyo->Clear();
    if (!claim->Tokki8_DoituKinkyuUmu->Value())
        claim->Tokki8_DoituKinkyuNaiyo->Clear();
    if (!claim->Tokki1_Hoka_Umu->Value())
        claim->Tokki1_Hoka_Naiyo->Clear();
    if (!claim->Tokki2_Hoka_Umu->Value())
        claim->Tokki2_Hoka_Naiyo->Clear();
    if (!claim->Tokki4_TokutiUmu->Value())
        claim->Tokki4_TokutiNaiyo->Clear();
    // A returned claim, result 2, keeps its result whatever the screen holds. Otherwise the
    // deferral choice decides: "1" stores 1, and anything else clears the field.
    if (claim->SeikyuKekka->Number() != 2) {
        if (FMiokuri->Text() == QLatin1String("1"))
            claim->SeikyuKekka->SetNumber(1);
        else
            claim->SeikyuKekka->Clear();
    }
    // Must follow the step above, as it tests the result just set. Taking back a deferral clears
    // SeikyuKekka and with it the answer on billing the recipient, unless SeikyuKbn is 2.
    if (claim->SeikyuKekka->Number() != 1 && claim->SeikyuKbn->Number() != 2)
        claim->RiyosyaSeikyuUmu->Clear();
}
