// The claim entry screen's pages as it builds them: the header, the basic, disease,
// instruction, physician, visit, notes and detail tabs, and the end-of-visits panel.

#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"
#include "modules/nursing/nursingclaims/StatementOutput.h"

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
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include <QButtonGroup>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace nursingclaims;

namespace {

// Makes a control under AParent, which then owns it through Qt's parent rule, so nothing here
// deletes the controls. T must have SetZXCaption even where no caption is passed, because the test
// is an ordinary if and both branches are compiled.
template <class T>
T* named(QWidget* AParent, const char* AName, const QString& ACaption = {})
{
    auto* control = new T(AParent);
    control->setObjectName(QString::fromLatin1(AName));
    // Without a caption the setter is not called at all, so the control keeps whatever caption it
    // was constructed with.
    if (!ACaption.isEmpty())
        control->SetZXCaption(ACaption);
    return control;
}

// Builds a radio group from pairs of code and label. The labels go through fromUtf8 because they
// are narrow literals holding Japanese text, while the codes are plain ASCII. The pairs appear in
// the order given, and AColumns sets how many stand side by side.
TZXRadioGroupEditA* codeGroup(QWidget* AParent, const char* AName, const QString& ACaption,
                              std::initializer_list<std::pair<const char*, const char*>> AItems, int AColumns)
{
    auto* group = named<TZXRadioGroupEditA>(AParent, AName, ACaption);
    for (const auto& [code, name] : AItems)
        group->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    group->SetZXColumns(AColumns);
    return group;
}

// Turns an amount into the text of a grid cell. The English locale is named explicitly so that
// thousands are grouped with commas whatever the machine's locale: 12345 with the unit " 円 "
// becomes "12,345 円 ".
QString amountText(const TZXNumber& AValue, const QString& AUnit)
{
    // A null amount leaves the cell blank, while a real zero still shows as 0 with its unit.
    // Testing the number instead of IsNull would merge the two.
    if (AValue.IsNull())
        return {};
    return QLocale(QLocale::English).toString(AValue.Number()) + AUnit;
}

// Writes a date as an era mark followed by a two-digit era year, month and day; 1 May 2024, in the
// sixth year of its era, ends in 06.05.01.
QString shortEra(rtl::TDateTime ADate)
{
    // A TDateTime of 0 is itself a calendar day at the end of 1899, so without this test an unset
    // date would be printed as that day.
    return ADate == 0 ? QString() : zx::formatDateTime(u"gee.mm.dd", ADate);
}

} // namespace

// Fills shpFixed1 with the selection row and prepares the totals in FTotals. FTotals is made
// without a parent widget and its controls are parented to shpFixed2 directly, so the layout has
// to be placed on shpFixed2 for them to be arranged. Both shapes must exist before this runs.
void TfrmRyoyohiSeikyuEntry::BuildHeader()
{
    auto* header = new QGridLayout(shpFixed1);
    header->setContentsMargins(11, 4, 11, 4);
    FTotals = new QGridLayout;
    btnRiyosyaSel = named<TZXRiyosyaSel2>(shpFixed1, "btnRiyosyaSel", QStringLiteral("利用者名"));
    // The name shows whole: ten full-width characters, the blank and the number in brackets.
    QLineEdit* name = btnRiyosyaSel->NameEdit();
    // The width is measured with the font the edit has at this moment, plus two average characters
    // of margin. A font set later does not widen the field again.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QString(10, QChar(0x3000)) + QStringLiteral("　 [0000000]")) +
                          2 * name->fontMetrics().averageCharWidth());
    // The recipient belongs to the claim being typed: a choice marks it changed and
    // neither asks to save nor reads the claim again.
    btnRiyosyaSel->SetZXFormLinks(flChange);
    header->addWidget(btnRiyosyaSel, 0, 0);
    slmSeikyuTaisyoiTuki = named<TZXSelMonth>(shpFixed1, "slmSeikyuTaisyoiTuki", QStringLiteral("請求年月"));
    header->addWidget(slmSeikyuTaisyoiTuki, 0, 1);
    slmTeikyoTuki = named<TZXSelMonth>(shpFixed1, "slmTeikyoTuki", QStringLiteral("提供年月"));
    // The bounds -120 and 6 are repeated for slmPrevJyohoTeikyoSanteiDate on the physician tab;
    // change the two places together if both month fields are to offer the same span.
    slmTeikyoTuki->SetZXFrMonth(-120);
    slmTeikyoTuki->SetZXToMonth(6);
    // A choice is kept as soon as it is made, as with rdoKijyuKokujiUmu on the disease tab. The
    // controls with a dependent handler, such as this one, cboMiokuriUmu and rdoGengaku, are set
    // this way.
    slmTeikyoTuki->SetZXChangingSave(true);
    header->addWidget(slmTeikyoTuki, 0, 2);
    cboMiokuriUmu = named<TZXComboBoxEditA>(shpFixed1, "cboMiokuriUmu");
    cboMiokuriUmu->AddItem(QString(), QStringLiteral("通常請求"));
    cboMiokuriUmu->AddItem(QStringLiteral("1"), QStringLiteral("請求見送り"));
    cboMiokuriUmu->SetZXChangingSave(true);
    header->addWidget(cboMiokuriUmu, 0, 3);
    cboRiyosyaSeikyuUmu = named<TZXComboBoxEditA>(shpFixed1, "cboRiyosyaSeikyuUmu");
    cboRiyosyaSeikyuUmu->AddItem(QStringLiteral("1"), QStringLiteral("利用者請求しない"));
    cboRiyosyaSeikyuUmu->AddItem(QStringLiteral("2"), QStringLiteral("利用者請求する"));
    header->addWidget(cboRiyosyaSeikyuUmu, 0, 4);
    // A row each for the visit days, the claimed amounts and the burdens; a column each
    // for the insurance and the two public expenses.
    const auto totalsRow = [this](int ARow, const QString& ACaption, std::array<TZXNumberEdit**, 3> AEdits,
                                  std::array<const char*, 3> ANames) {
        auto* caption = new QLabel(ACaption, shpFixed2);
        FTotals->addWidget(caption, ARow, 0);
        // The edits arrive as addresses of the member pointers, so the loop can store the new
        // controls in them. Edits and names are matched by position and must be listed in the same
        // order. Column 0 holds the row's caption, which shifts the edits by one: edtSeikyu_Kohi1
        // is index 1 of row 1 and lands in grid row 1, column 2.
        static const std::array<QString, 3> columns{QStringLiteral("保険"), QStringLiteral("公費①"),
                                                    QStringLiteral("公費②")};
        for (std::size_t column = 0; column < AEdits.size(); ++column) {
            *AEdits[column] = named<TZXNumberEdit>(shpFixed2, ANames[column], columns[column]);
            FTotals->addWidget(*AEdits[column], ARow, static_cast<int>(column) + 1);
        }
    };
    totalsRow(0, QStringLiteral("実日数"), {&edtJituNissu_Hoken, &edtJituNissu_Kohi1, &edtJituNissu_Kohi2},
              {"edtJituNissu_Hoken", "edtJituNissu_Kohi1", "edtJituNissu_Kohi2"});
    totalsRow(1, QStringLiteral("請求"), {&edtSeikyu_Hoken, &edtSeikyu_Kohi1, &edtSeikyu_Kohi2},
              {"edtSeikyu_Hoken", "edtSeikyu_Kohi1", "edtSeikyu_Kohi2"});
    totalsRow(2, QStringLiteral("負担金額"), {&edtFutan_Hoken, &edtFutan_Kohi1, &edtFutan_Kohi2},
              {"edtFutan_Hoken", "edtFutan_Kohi1", "edtFutan_Kohi2"});
    rdoGengaku = codeGroup(shpFixed2, "rdoGengaku", QString(), {{"0", "無"}, {"1", "割"}, {"2", "円"}}, 3);
    rdoGengaku->SetZXChangingSave(true);
    FTotals->addWidget(rdoGengaku, 0, 4);
    edtGengaku = named<TZXNumberEdit>(shpFixed2, "edtGengaku", QStringLiteral("減額"));
    FTotals->addWidget(edtGengaku, 0, 5);
    rdoMenjyoYuyo =
        codeGroup(shpFixed2, "rdoMenjyoYuyo", QString(), {{"0", "無"}, {"1", "免除"}, {"2", "支払猶予"}}, 3);
    // Spans columns 4 and 5 so that it lines up under the reduction's choice and amount, which
    // take one column each in the row above. The remark below does the same.
    FTotals->addWidget(rdoMenjyoYuyo, 1, 4, 1, 2);
    txtBiko = named<TZXTextEdit>(shpFixed2, "txtBiko", QStringLiteral("備考"));
    FTotals->addWidget(txtBiko, 2, 4, 1, 2);
    // The change handlers are attached after the header's controls have been created and filled,
    // so a change raised while items are being added cannot run them against controls that do not
    // exist yet. Keep new controls above this point.
    rdoGengaku->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rdoGengakuZXChange(); };

    slmTeikyoTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ServiceMonthChanged(); };
    btnRiyosyaSel->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { btnRiyosyaSelZXChange(); };
    cboMiokuriUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboMiokuriUmuZXChange(); };
}

// Builds the first group of claim fields and wires the combos to the claim. pgcMain, FRateGroup
// and FRiyosyaKouhi are used here or by the hooks set here, so they must be in place. The page is
// made without a parent because addTab takes it over, and since addTab appends, the tabs stand in
// the order in which the Build methods are called.
void TfrmRyoyohiSeikyuEntry::BuildBasicTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsKihon"));
    pgcMain->addTab(page, QStringLiteral("基本情報等"));
    auto* grid = new QGridLayout(page);
    cboIryoHokenJyoho = named<TZXComboBoxEdit>(page, "cboIryoHokenJyoho", QStringLiteral("医療保険情報"));
    auto* insurance = new QHBoxLayout;
    insurance->addWidget(cboIryoHokenJyoho, 1);
    cboHokensya = named<TZXComboBoxEdit>(page, "cboHokensya", QStringLiteral("保険者"));
    cboHokensya->SetZXLabelClick(true);
    insurance->addWidget(cboHokensya, 1);
    grid->addLayout(insurance, 0, 0, 1, 3);
    // The insurer combo works through three hooks: this one gives the text of an entry, the next
    // the code to store, the last decides which entry a stored code belongs to. An object of
    // another type fails the cast and leaves the text as it came.
    cboHokensya->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* hokensya = zx::zx_cast<TZLIryoHokensya>(AObject))
            AName = hokensya->HokensyaCD->Text().leftJustified(8, QLatin1Char(' ')) + QStringLiteral("  ") +
                    hokensya->HokensyaName->Text();
    };
    // What is stored is HokensyaID, not the insurer number the user sees. The load hook compares
    // the same field, so changing one without the other would leave saved claims with no matching
    // entry.
    cboHokensya->OnZXSaveToClass = [](TObject* AObject, QString& ACode) {
        if (const auto* hokensya = zx::zx_cast<TZLIryoHokensya>(AObject))
            ACode = hokensya->HokensyaID->Text();
    };
    cboHokensya->OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AEqual) {
        const auto* hokensya = zx::zx_cast<TZLIryoHokensya>(AObject);
        // An empty code matches nothing. Without that test an insurer whose ID is blank would be
        // taken as the choice of a claim that has none.
        AEqual = hokensya != nullptr && !ACode.isEmpty() && hokensya->HokensyaID->Text() == ACode;
    };
    cboHokensya->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboHokensyaZXLabelClick(); };
    edtHokensyaNum = named<TZXTextEdit>(page, "edtHokensyaNum", QStringLiteral("保険者番号"));
    grid->addWidget(edtHokensyaNum, 1, 0);
    edtTodofuken = named<TZXTextEdit>(page, "edtTodofuken", QStringLiteral("都道府県番号"));
    grid->addWidget(edtTodofuken, 1, 1);
    edtStationCd = named<TZXTextEdit>(page, "edtStationCd", QStringLiteral("ｽﾃｰｼｮﾝｺｰﾄﾞ"));
    grid->addWidget(edtStationCd, 1, 2);
    txtKigoBango = named<TZXTextEdit>(page, "txtKigoBango", QStringLiteral("記号・番号"));
    grid->addWidget(txtKigoBango, 2, 0);
    txtKigoBangoEda = named<TZXTextEdit>(page, "txtKigoBangoEda", QStringLiteral("枝番"));
    grid->addWidget(txtKigoBangoEda, 2, 1);
    // The digit in a label is not the code behind it: code 2 is labelled "1 国保" and code 5 "4
    // 退職者". Code that reads this field must compare the codes. The names listed for
    // cboIryoHokenJyoho further down follow the same codes 1 to 5.
    rdoHokenSyurui1 = codeGroup(page, "rdoHokenSyurui1", QStringLiteral("保険種類1"),
                                {{"1", "1 社保"}, {"2", "1 国保"}, {"3", "2 公費"}, {"4", "3 後期"}, {"5", "4 退職者"}}, 5);
    rdoHokenSyurui1->SetZXChangingSave(true);
    grid->addWidget(rdoHokenSyurui1, 3, 0, 1, 3);
    rdoHokenSyurui2 = codeGroup(page, "rdoHokenSyurui2", QStringLiteral("保険種類2"),
                                {{"1", "1 単独"}, {"2", "2 2併"}, {"3", "3 3併"}}, 3);
    grid->addWidget(rdoHokenSyurui2, 4, 0, 1, 3);
    // Here too label and code differ: code 1 is labelled "2 本人" and code 5 "0 高齢７".
    rdoHonninKazokuKbn =
        codeGroup(page, "rdoHonninKazokuKbn", QStringLiteral("本人家族区分"),
                  {{"1", "2 本人"}, {"2", "4 六歳"}, {"3", "6 家族"}, {"4", "8 高齢一"}, {"5", "0 高齢７"}}, 5);
    rdoHonninKazokuKbn->SetZXChangingSave(true);
    grid->addWidget(rdoHonninKazokuKbn, 5, 0, 1, 3);

    auto* rates = new TZXGroupBox(page);
    rates->setTitle(QStringLiteral("給付割合"));
    auto* rateRow = new QHBoxLayout(rates);
    // Creates a rate button, stores it in the member passed by reference and registers it in
    // FRateGroup under AClass. That ID is what the group's click signal later hands to
    // SetRateButtons, so it identifies the rate, not the position in the row.
    const auto rate = [&](QRadioButton*& AButton, const char* AName, const QString& ACaption, int AClass) {
        AButton = new QRadioButton(ACaption, rates);
        AButton->setObjectName(QString::fromLatin1(AName));
        FRateGroup->addButton(AButton, AClass);
        rateRow->addWidget(AButton);
    };
    rate(rdoKyufu10, "rdoKyufu10", QStringLiteral("10"), 1);
    rate(rdoKyufu9, "rdoKyufu9", QStringLiteral("9"), 2);
    rate(rdoKyufu8, "rdoKyufu8", QStringLiteral("8"), 3);
    // This button stands fourth but has ID 6, so the IDs run 1, 2, 3, 6, 4, 5 from left to right.
    // Renumbering them by position would make SetRateButtons take one rate for another.
    rate(rdoKyufu8_9, "rdoKyufu8_9", QStringLiteral("8 (9) ※"), 6);
    rate(rdoKyufu7, "rdoKyufu7", QStringLiteral("7"), 4);
    rate(rdoKyufuHoka, "rdoKyufuHoka", QStringLiteral("その他"), 5);
    edtKyufuWariai = named<TZXNumberEdit>(rates, "edtKyufuWariai");
    rateRow->addWidget(edtKyufuWariai);
    rateRow->addWidget(new QLabel(QStringLiteral("割"), rates));
    rateRow->addWidget(new QLabel(QStringLiteral("※自己負担割合の据置で実質自己負担割合が1割"), rates));
    grid->addWidget(rates, 6, 0, 1, 3);

    cboKohi1 = named<TZXComboBoxEdit>(page, "cboKohi1", QStringLiteral("公費①"));
    grid->addWidget(cboKohi1, 7, 0, 1, 3);
    cboKohi2 = named<TZXComboBoxEdit>(page, "cboKohi2", QStringLiteral("公費②"));
    grid->addWidget(cboKohi2, 8, 0, 1, 3);
    rdoSyokumujyoRiyu = codeGroup(page, "rdoSyokumujyoRiyu", QStringLiteral("職務上の理由"),
                                  {{"0", "なし"}, {"1", "1.職上"}, {"2", "2.下３"}, {"3", "3.通災"}}, 4);
    grid->addWidget(rdoSyokumujyoRiyu, 9, 0, 1, 3);
    txtTokki = named<TZXMemoEdit>(page, "txtTokki", QStringLiteral("特記"));
    // The memo takes rows 10 and 11 in two columns, and the typing aid takes the third column of
    // the same rows, so both grow together. Row 12 is empty and stretches, which keeps the rest of
    // the page packed at the top.
    grid->addWidget(txtTokki, 10, 0, 2, 2);
    auto* helpRow = new QHBoxLayout;
    btnTokkiHojyo = new TZXButton(page);
    btnTokkiHojyo->setObjectName(QStringLiteral("btnTokkiHojyo"));
    btnTokkiHojyo->setText(QStringLiteral("<"));
    btnTokkiHojyo->setFixedWidth(32);
    helpRow->addWidget(btnTokkiHojyo, 0, Qt::AlignTop);
    auto* help = new QVBoxLayout;
    helpRow->addLayout(help, 1);
    help->addWidget(new QLabel(QStringLiteral("特記入力補助"), page));
    chkListTokkiHojyo = new TZXCheckListBox(page);
    chkListTokkiHojyo->setObjectName(QStringLiteral("chkListTokkiHojyo"));
    static const char* const kHelp[] = {"01公",   "02長",   "04後保", "10第三", "16長２", "17上位", "18一般",
                                        "19低所", "20二割", "21高半", "26区ア", "27区イ", "28区ウ", "29区エ",
                                        "30区オ", "31多ア", "32多イ", "33多ウ", "34多エ", "35多オ"};
    for (const char* text : kHelp) {
        // Constructing the item with the list as its parent also appends it, and the list owns it
        // from then on; no separate add is needed.
        auto* item = new QListWidgetItem(QString::fromUtf8(text), chkListTokkiHojyo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the state is set
        // explicitly even though it is unchecked. The ticks are just an aid for typing, as the
        // label under the list tells the user.
        item->setCheckState(Qt::Unchecked);
    }
    help->addWidget(chkListTokkiHojyo);
    help->addWidget(new QLabel(QStringLiteral("※選択値は保存されません"), page));
    grid->addLayout(helpRow, 10, 2, 2, 1);
    grid->setRowStretch(12, 1);
    connect(btnTokkiHojyo, &QAbstractButton::clicked, this, [this] { btnTokkiHojyoClick(); });

    cboIryoHokenJyoho->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* record = zx::zx_cast<TZLIryoHokenJyoho>(AObject)) {
            static const char* const kNames[] = {"社保", "国保", "公費単独", "後期", "退職者"};
            // A kind that is not a number reads as 0 and falls outside 1 to 5, so the entry shows
            // its period without a kind name. Code 2 takes index 1, which is 国保. The range test
            // also keeps an unexpected code from reading past the five names.
            const int kind = record->HokenSyurui1->TextToNumber(0);
            AName = shortEra(record->TekiyoKikan->FrDate()->Date()) + QStringLiteral("～") +
                    shortEra(record->TekiyoKikan->ToDate()->Date()) + QLatin1Char(' ') +
                    (kind >= 1 && kind <= 5 ? QString::fromUtf8(kNames[kind - 1]) : QString());
        }
    };
    cboIryoHokenJyoho->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboIryoHokenJyohoZXChange(); };
    // Builds the entry text of a public expense programme: number, colon, short name, then its
    // period in brackets. Both programme combos share this hook, so they show an entry in the same
    // form.
    const auto kohiItem = [](TObject* AObject, QString& AName) {
        if (const auto* kohi = zx::zx_cast<TZLIryoKouhiM>(AObject)) {
            AName = kohi->HoubetuNo->Text() + QLatin1Char(':') + kohi->KouhiRyakuName->Text() + QStringLiteral(" ( ") +
                    shortEra(kohi->TekiyouDate->FrDate()->Date());
            // A programme without an end date closes with the bare wave mark after its start; one
            // with an end date has the end written behind the mark. The null test comes first so
            // that an open period is told apart by the field's state and not by its date value.
            AName += kohi->TekiyouDate->ToDate()->IsNull()
                         ? QStringLiteral("～ )")
                         : QStringLiteral(" ～ ") + shortEra(kohi->TekiyouDate->ToDate()->Date()) + QStringLiteral(" )");
        }
    };
    // A programme the recipient holds no certificate of is not offered.
    const auto kohiVisible = [this](TObject* AObject, bool& AVisible) {
        const auto* kohi = zx::zx_cast<TZLIryoKouhiM>(AObject);
        // Hidden is the starting answer, which also covers an object of another type. The entry
        // becomes visible when one of the recipient's certificates has the same KouhiFutanID;
        // several with the same ID do no harm. FRiyosyaKouhi is read each time the hook runs, so
        // it must hold the current recipient's certificates before the combos are evaluated.
        AVisible = false;
        for (int index = 0; kohi != nullptr && index < FRiyosyaKouhi->IryoRiyosyaKouhiList->Count(); ++index)
            if (FRiyosyaKouhi->Kouhi(index)->KouhiFutanID->Number() == kohi->KouhiFutanID->Number())
                AVisible = true;
    };
    for (TZXComboBoxEdit* combo : {cboKohi1, cboKohi2}) {
        combo->OnZXItemSet = kohiItem;
        combo->OnZXSetVisible = kohiVisible;
    }
    // Writes the choice into the claim directly: the programme's ID together with the first day of
    // its period. The handler of cboKohi2 is its twin for the second set of fields, so a change to
    // one normally belongs in both. Without a claim nothing happens.
    cboKohi1->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (TZLRyoyohiSeikyuKanri* claim = Claim()) {
            const auto* kohi = zx::zx_cast<TZLIryoKouhiM>(cboKohi1->GetZXSelClass());
            claim->KohiFutanCD1->SetText(kohi != nullptr ? kohi->KouhiFutanID->Text() : QString());
            claim->KohiStartDate1->SetDate(kohi != nullptr ? kohi->TekiyouDate->FrDate()->Date() : 0);
            // With nothing selected, Clear has the last word, so the start date ends as cleared
            // and does not depend on what a date of 0 means to the field.
            if (kohi == nullptr)
                claim->KohiStartDate1->Clear();
        }
    };
    cboKohi2->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        if (TZLRyoyohiSeikyuKanri* claim = Claim()) {
            const auto* kohi = zx::zx_cast<TZLIryoKouhiM>(cboKohi2->GetZXSelClass());
            claim->KohiFutanCD2->SetText(kohi != nullptr ? kohi->KouhiFutanID->Text() : QString());
            claim->KohiStartDate2->SetDate(kohi != nullptr ? kohi->TekiyouDate->FrDate()->Date() : 0);
            if (kohi == nullptr)
                claim->KohiStartDate2->Clear();
        }
    };
    rdoHokenSyurui1->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rdoHokenSyurui1ZXChange(); };
    // Insurance kind and the insured person's class share one handler, so it runs whichever of the
    // two changes. It must therefore not assume that the insurance kind is what was altered.
    rdoHonninKazokuKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rdoHokenSyurui1ZXChange(); };
    // These are plain radio buttons, so the screen has to be marked changed by hand. idClicked
    // comes from a click and not from setChecked, which means that setting the buttons from code,
    // as when a claim is shown, does not mark the screen changed. Passing this as context ends the
    // connection with the screen.
    connect(FRateGroup.get(), &QButtonGroup::idClicked, this, [this](int AClass) {
        SetRateButtons(AClass);
        SetZXChanged(true);
    });
}

// Builds the disease names, the kokuji choice, the state check boxes and the list of applicable
// diseases. FKokujiBefore201404 and FKokujiFrom201404 are filled here and must already exist.
void TfrmRyoyohiSeikyuEntry::BuildDiseaseTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsSyusyobyo"));
    pgcMain->addTab(page, QStringLiteral("主たる傷病名等"));
    auto* grid = new QGridLayout(page);
    auto* diseases = new TZXGroupBox(QStringLiteral("主たる傷病名"), page);
    auto* rows = new QVBoxLayout(diseases);
    txtSyusyobyo1 = named<TZXTextEdit>(diseases, "txtSyusyobyo1");
    rows->addWidget(txtSyusyobyo1);
    txtSyusyobyo2 = named<TZXTextEdit>(diseases, "txtSyusyobyo2");
    rows->addWidget(txtSyusyobyo2);
    txtSyusyobyo3 = named<TZXTextEdit>(diseases, "txtSyusyobyo3");
    rows->addWidget(txtSyusyobyo3);
    txtSyusyobyoNaiyo = named<TZXTextEdit>(diseases, "txtSyusyobyoNaiyo", QStringLiteral("備考"));
    rows->addWidget(txtSyusyobyoNaiyo);
    grid->addWidget(diseases, 0, 0);

    // Two sets of answers are prepared for one field. Code 1 is 無 in both, but code 2 is 有 in the
    // first and 別表７ in the second, so a stored 2 can be read correctly only together with the set
    // that applies to the service month. Codes 3 and 4 exist just in the second set.
    FKokujiBefore201404->AddItem(QStringLiteral("2"), QStringLiteral("有"));
    FKokujiBefore201404->AddItem(QStringLiteral("1"), QStringLiteral("無"));
    FKokujiFrom201404->AddItem(QStringLiteral("2"), QStringLiteral("別表７"));
    FKokujiFrom201404->AddItem(QStringLiteral("3"), QStringLiteral("別表８"));
    FKokujiFrom201404->AddItem(QStringLiteral("4"), QStringLiteral("別表７及び別表８"));
    FKokujiFrom201404->AddItem(QStringLiteral("1"), QStringLiteral("無"));
    // The group gets no items here; they have to come from one of the two sets above before a
    // stored value can be shown. Four columns put the longer set on a single line.
    rdoKijyuKokujiUmu =
        named<TZXRadioGroupEdit>(page, "rdoKijyuKokujiUmu", QStringLiteral("基準告示第2の1に規定する疾病等の有無"));
    rdoKijyuKokujiUmu->SetZXColumns(4);
    // A choice is kept at once, so that a change of the service month reloads it.
    rdoKijyuKokujiUmu->SetZXChangingSave(true);
    grid->addWidget(rdoKijyuKokujiUmu, 1, 0);
    txtSinsinJyotai = named<TZXTextEdit>(page, "txtSinsinJyotai", QStringLiteral("心身の状態"));
    grid->addWidget(txtSinsinJyotai, 2, 0);

    // The state boxes sit on a panel of their own, so showing, hiding or disabling that panel acts
    // on them together.
    pnlJyotai = new QWidget(page);
    pnlJyotai->setObjectName(QStringLiteral("pnlJyotai"));
    auto* states = new QVBoxLayout(pnlJyotai);
    const auto state = [&](TZXCheckBoxEdit*& ABox, const char* AName, const QString& ACaption) {
        ABox = named<TZXCheckBoxEdit>(pnlJyotai, AName, ACaption);
        states->addWidget(ABox);
    };
    state(chkJinkoKokyu, "chkJinkoKokyu", QStringLiteral("1.人工呼吸器使用の状態"));
    state(chkKikanKanyu, "chkKikanKanyu", QStringLiteral("2.気管カニューレ使用の状態"));
    state(chkJyokuso, "chkJyokuso", QStringLiteral("3.真皮を超える褥瘡の状態"));
    state(chkCyojyusyojiUmu, "chkCyojyusyojiUmu", QStringLiteral("4.超重症児"));
    state(chkJyunCyojyusyojiUmu, "chkJyunCyojyusyojiUmu", QStringLiteral("5.準超重症児"));
    grid->addWidget(pnlJyotai, 3, 0);
    clbGaitoSippeiCodeList = named<TZXClbEdit>(page, "clbGaitoSippeiCodeList");
    // The code is padded with a zero to two digits for display: code 7 shows as 07 between the
    // bracketed text and the name, and a code of two or more digits is left as it is. The padding
    // is not written back to the object.
    clbGaitoSippeiCodeList->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* sippei = zx::zx_cast<TZXCodeName>(AObject))
            AName = QStringLiteral("【") + sippei->Texts(2)->Text() + QStringLiteral("】 ") +
                    sippei->Code()->Text().rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') +
                    sippei->Name()->Text();
    };
    grid->addWidget(clbGaitoSippeiCodeList, 4, 0);
    grid->setRowStretch(5, 1);
}

// Builds four boxes of two date ranges each through one local helper, so a change of layout made
// in the helper reaches the ordinary, special and both psychiatric instruction periods.
void TfrmRyoyohiSeikyuEntry::BuildInstructionTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsSiji"));
    pgcMain->addTab(page, QStringLiteral("指示期間"));
    auto* grid = new QGridLayout(page);
    // Stores the two new edits in the members passed by reference and numbers their captions 1 and
    // 2. The box is returned for callers that need it later; where the result is dropped, the page
    // still owns the box.
    const auto group = [&](const QString& ATitle, int ARow, TZXWarekiRangeEdit*& AFirst, const char* AFirstName,
                           TZXWarekiRangeEdit*& ASecond, const char* ASecondName, const QString& ACaption) {
        auto* box = new TZXGroupBox(ATitle, page);
        auto* rows = new QVBoxLayout(box);
        AFirst = named<TZXWarekiRangeEdit>(box, AFirstName, ACaption + QLatin1Char('1'));
        rows->addWidget(AFirst);
        ASecond = named<TZXWarekiRangeEdit>(box, ASecondName, ACaption + QLatin1Char('2'));
        rows->addWidget(ASecond);
        grid->addWidget(box, ARow, 0);
        return box;
    };
    group(QStringLiteral("指示期間"), 0, edtSijikikan1, "edtSijikikan1", edtSijikikan2, "edtSijikikan2",
          QStringLiteral("指示期間"));
    group(QStringLiteral("(特別指示)"), 1, edtTokubetuSiji1, "edtTokubetuSiji1", edtTokubetuSiji2, "edtTokubetuSiji2",
          QStringLiteral("特別指示"));
    // This box and the next are kept in members so that they can be addressed as a whole. Its
    // edits have the same captions as those of the first box, so on the screen the box title is
    // what tells them apart.
    grpSeisinSijikikan = group(QStringLiteral("精神指示期間"), 2, edtSeisinSijikikan1, "edtSeisinSijikikan1",
                               edtSeisinSijikikan2, "edtSeisinSijikikan2", QStringLiteral("指示期間"));
    grpSeisinTokubetuSiji = group(QStringLiteral("(精神特別指示)"), 3, edtSeisinTokubetuSiji1, "edtSeisinTokubetuSiji1",
                                  edtSeisinTokubetuSiji2, "edtSeisinTokubetuSiji2", QStringLiteral("特別指示"));
    grid->setRowStretch(4, 1);
}

// Builds the physician fields, the recipients of information, the school state and the month of
// the previous calculation. The school buttons and the check box before the month are plain
// Qt-style controls wired by hand at the end; the other fields are ZX edits.
void TfrmRyoyohiSeikyuEntry::BuildPhysicianTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsSyujii"));
    pgcMain->addTab(page, QStringLiteral("主治医関連/情報提供先"));
    auto* grid = new QGridLayout(page);
    txtIryokikanName = named<TZXTextEdit>(page, "txtIryokikanName", QStringLiteral("主治医の属する医療機関の名称"));
    grid->addWidget(txtIryokikanName, 0, 0, 1, 2);
    txtSyujiiName = named<TZXTextEdit>(page, "txtSyujiiName", QStringLiteral("主治医の名称"));
    grid->addWidget(txtSyujiiName, 1, 0, 1, 2);
    edtTyokkinHokokuDate = named<TZXWarekiEdit>(page, "edtTyokkinHokokuDate", QStringLiteral("主治医への直近報告年月日"));
    grid->addWidget(edtTyokkinHokokuDate, 2, 0, 1, 2);
    txtTeisyutuSakiName = named<TZXTextEdit>(page, "txtTeisyutuSakiName", QStringLiteral("提供先の市（区）町村等の名称"));
    grid->addWidget(txtTeisyutuSakiName, 3, 0, 1, 2);
    txtTeikyoGaiyo = named<TZXTextEdit>(page, "txtTeikyoGaiyo", QStringLiteral("提出した情報の概要"));
    grid->addWidget(txtTeikyoGaiyo, 4, 0, 1, 2);
    edtJyohoTeikyoSakiGakkouName =
        named<TZXTextEdit>(page, "edtJyohoTeikyoSakiGakkouName", QStringLiteral("提供先の学校の名称"));
    grid->addWidget(edtJyohoTeikyoSakiGakkouName, 5, 0, 1, 2);
    edtJyohoTeikyoSakiIryoKikanName =
        named<TZXTextEdit>(page, "edtJyohoTeikyoSakiIryoKikanName", QStringLiteral("提供先の医療機関等の名称"));
    grid->addWidget(edtJyohoTeikyoSakiIryoKikanName, 6, 0, 1, 2);

    grpGakkouJyokyo = new TZXGroupBox(QStringLiteral("入園・入学、転園、転学の状況"), page);
    grpGakkouJyokyo->setObjectName(QStringLiteral("grpGakkouJyokyo"));
    auto* school = new QHBoxLayout(grpGakkouJyokyo);
    // The number given here is the button's ID in FSchoolGroup. 0 is a real answer, なし, while Qt
    // reports -1 when no button is checked, so code reading the group must keep these two apart.
    const auto state = [&](QRadioButton*& AButton, const char* AName, const QString& ACaption, int AState) {
        AButton = new QRadioButton(ACaption, grpGakkouJyokyo);
        AButton->setObjectName(QString::fromLatin1(AName));
        FSchoolGroup->addButton(AButton, AState);
        school->addWidget(AButton);
    };
    state(rdoGakkouJyokyo0, "rdoGakkouJyokyo0", QStringLiteral("なし"), 0);
    state(rdoGakkouJyokyo1, "rdoGakkouJyokyo1", QStringLiteral("1  入園・入学"), 1);
    state(rdoGakkouJyokyo2, "rdoGakkouJyokyo2", QStringLiteral("2　転園・転学"), 2);
    txtGakkouTenKaisu = named<TZXNumberEdit>(grpGakkouJyokyo, "txtGakkouTenKaisu");
    school->addWidget(txtGakkouTenKaisu);
    school->addWidget(new QLabel(QStringLiteral("回"), grpGakkouJyokyo));
    grid->addWidget(grpGakkouJyokyo, 7, 0, 1, 2);

    chkPrevJyohoTeikyoSanteiDate = new TZXCheckBox(QStringLiteral("前回算定年月"), page);
    chkPrevJyohoTeikyoSanteiDate->setObjectName(QStringLiteral("chkPrevJyohoTeikyoSanteiDate"));
    grid->addWidget(chkPrevJyohoTeikyoSanteiDate, 8, 0);
    slmPrevJyohoTeikyoSanteiDate = named<TZXSelMonth>(page, "slmPrevJyohoTeikyoSanteiDate");
    slmPrevJyohoTeikyoSanteiDate->SetZXFrMonth(-120);
    slmPrevJyohoTeikyoSanteiDate->SetZXToMonth(6);
    grid->addWidget(slmPrevJyohoTeikyoSanteiDate, 8, 1);
    grid->setRowStretch(9, 1);

    // Runs on the user's click and not when a state is set from code. ApplySchoolState comes
    // before the screen is marked changed, so the dependent controls are already up to date at
    // that point.
    connect(FSchoolGroup.get(), &QButtonGroup::idClicked, this, [this](int) {
        ApplySchoolState();
        SetZXChanged(true);
    });
    // Ticking merely enables the month. Unticking also empties the field in the claim, so that a
    // month the user has switched off is not saved. As the signal is clicked, setting the box from
    // code does neither.
    connect(chkPrevJyohoTeikyoSanteiDate, &QCheckBox::clicked, this, [this](bool AChecked) {
        slmPrevJyohoTeikyoSanteiDate->SetZXEnabled(AChecked);
        TZLRyoyohiSeikyuKanri* claim = Claim();
        if (!AChecked && claim != nullptr) {
            claim->PrevJyohoTeikyoSanteiDate->Clear();
            // The edit is reloaded after the field was cleared, so it goes blank along with the
            // claim. In the opposite order it would go on showing the old month.
            slmPrevJyohoTeikyoSanteiDate->ZXLoadFromClass();
        }
        SetZXChanged(true);
    });
    // This month shares its handler with slmTeikyoTuki, so ServiceMonthChanged must cope with
    // being called while the service month itself has stayed the same.
    slmPrevJyohoTeikyoSanteiDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ServiceMonthChanged(); };
}

// Lays out three columns: the calendar with its tools, the controls for marking days, and the
// address with the end of visits. Days are marked in one of two modes, which StandardMode() tells
// apart. Both modes share this calendar, and the hooks below ask for the mode each time they run,
// so switching it needs no rewiring.
void TfrmRyoyohiSeikyuEntry::BuildVisitTab()
{
    auto* page = new QWidget;
    FVisitPage = page;
    page->setObjectName(QStringLiteral("tsHomon"));
    pgcMain->addTab(page, QStringLiteral("訪問日／訪問開始・終了／死亡状況"));
    auto* layout = new QHBoxLayout(page);
    auto* days = new QVBoxLayout;
    layout->addLayout(days, 1);
    auto* dayTools = new QHBoxLayout;
    days->addLayout(dayTools);
    cboHomonDateSetKbn = named<TZXComboBoxEditA>(page, "cboHomonDateSetKbn", QStringLiteral("訪問日設定区分"));
    cboHomonDateSetKbn->AddItem(QStringLiteral("1"), QStringLiteral("旧互換"));
    cboHomonDateSetKbn->AddItem(QStringLiteral("2"), QStringLiteral("標準"));
    cboHomonDateSetKbn->SetZXDefault(1);
    cboHomonDateSetKbn->SetZXChangingSave(true);
    dayTools->addWidget(cboHomonDateSetKbn);
    // Despite the lbl in their names, the two controls made with this helper are buttons, and
    // their clicks are connected at the end of the method.
    const auto toolButton = [page](const char* AName, const QString& ACaption) {
        auto* button = new TZXSpeedButton(page);
        button->setObjectName(QString::fromLatin1(AName));
        button->setText(ACaption);
        return button;
    };
    lblHoumonDayClear = toolButton("lblHoumonDayClear", QStringLiteral("すべてクリア"));
    dayTools->addWidget(lblHoumonDayClear);
    lblGetHomonbi = toolButton("lblGetHomonbi", QStringLiteral("訪問日を実績より再取得"));
    dayTools->addWidget(lblGetHomonbi);
    dayTools->addStretch(1);
    calHoumonDate = new TZXCalender(page);
    calHoumonDate->setObjectName(QStringLiteral("calHoumonDate"));
    calHoumonDate->SetZXStartWeekDay(wdSun);
    calHoumonDate->SetZXTodayText(QStringLiteral("今 日"));
    calHoumonDate->SetZXCalenderButtons({});
    calHoumonDate->ZXCellSizeSet().Width = 70;
    calHoumonDate->ZXCellSizeSet().Height = 58;
    calHoumonDate->ZXCellSizeSet().HeaderHeight = 18;
    // Room for seven columns and six rows plus a margin: 7 * 70 + 10 = 500 wide and 6 * 58 + 40 =
    // 388 high. Six rows are needed because weeks start on Sunday, so a 31-day month beginning on
    // a Saturday touches six weeks. The 70 and 58 repeat the cell size set above and must change
    // with it.
    calHoumonDate->setMinimumSize(7 * 70 + 10, 6 * 58 + 40);
    days->addWidget(calHoumonDate, 1);
    layout->addWidget(BuildVisitDayControls(page));
    auto* address = new QVBoxLayout;
    layout->addLayout(address);
    chkHomonAdressKbn = named<TZXCheckBoxEdit>(page, "chkHomonAdressKbn", QStringLiteral("住所を変更する"));
    address->addWidget(chkHomonAdressKbn);
    edtHomonAddress = named<TZXTextEdit>(page, "edtHomonAddress", QStringLiteral("訪問した住所"));
    address->addWidget(edtHomonAddress);
    address->addWidget(BuildVisitEnd(page));
    address->addStretch(1);

    // Supplies the texts of a calendar cell from the day's visit data. A cell without such data is
    // left as the calendar prepared it.
    calHoumonDate->OnZXDaySet = [this](TZXStringDataGrid&, rtl::TDateTime, int, TZXWeekDay, int, int, TZXTimeData* AData,
                                       QString& AHeader, QString&, QString& ADetail, QString&, QString& AHint) {
        const auto* day = zx::zx_cast<TZLHoumonDateInfo>(AData);
        if (day == nullptr)
            return;
        // The older mode keeps a single kind per day in HoumonKbn, and its mark, short name and
        // hint come from the fixed table of kinds. A code the table does not know leaves the
        // cell's texts untouched.
        if (!StandardMode()) {
            if (const VisitKind* kind = visitKindOf(day->HoumonKbn->Text())) {
                ADetail = kind->Mark;
                AHeader = kind->Short;
                AHint = kind->Hint;
            }
            return;
        }
        // The marks of the day in their order; an ID that is no mark's is passed over.
        QStringList hints;
        for (const QString& id : day->HoumonKbnList->Strings()) {
            bool numeric = false;
            const int number = id.toInt(&numeric);
            // toInt returns 0 for text that is not a number, so the flag is checked before the
            // lookup; otherwise such an entry would be searched for as ID 0.
            const TZLHomonDateM* mark = numeric ? FHomonDateM->FindByID(number) : nullptr;
            if (mark == nullptr)
                continue;
            // Several marks on a day are strung together: two marks put both symbols side by side
            // in the detail and both short names in the header. Their descriptions are collected
            // apart and become one line each in the hint.
            ADetail += mark->HomonDateKigo->Text();
            AHeader += mark->HomonDateNameRyaku->Text();
            hints << mark->HomonDateNaiyo->Text();
        }
        AHint = hints.join(QLatin1Char('\n'));
    };
    calHoumonDate->OnZXGridDblClick = [this](TZXStringDataGrid&, bool& ACancel) {
        // Set before the mode is looked at, so the grid's own reaction to a double click is
        // cancelled in both modes, even where nothing else follows.
        ACancel = true;
        if (StandardMode())
            return;
        const QPoint cell = calHoumonDate->CurrentCell();
        // Cells before the first and after the last day of the month may have no day set or a day
        // of 0; a double click there does nothing.
        if (const TZXDaySet* set = calHoumonDate->DaySet(cell.x(), cell.y()); set != nullptr && set->Day > 0)
            calHoumonDateDblClick(set->Day);
    };
    // The two modes use different gestures: in the standard mode pressing the mouse acts on the
    // day, in the older mode it takes a double click. Neither handler therefore runs in the
    // other's mode.
    calHoumonDate->OnZXMouseDown = [this](TZXStringDataGrid&, TZXDaySet* ASet) {
        if (StandardMode())
            calHoumonDateZXMouseDown(ASet);
    };
    chkHomonAdressKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { chkHomonAdressKbnZXChange(); };
    cboHomonDateSetKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboHomonDateSetKbnZXChange(false); };
    connect(lblHoumonDayClear, &QToolButton::clicked, this, [this] { lblHoumonDayClearClick(); });
    connect(lblGetHomonbi, &QToolButton::clicked, this, [this] { lblGetHomonbiClick(); });
}

// Builds the controls of both modes, whichever is in use, and returns the panel that holds them.
// Because both exist from the start, changing the mode does not have to create anything.
QWidget* TfrmRyoyohiSeikyuEntry::BuildVisitDayControls(QWidget* AParent)
{
    auto* panel = new QWidget(AParent);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    // The older mode's kind buttons, one pressed at a time.
    pnlHomonKbn = new QWidget(panel);
    pnlHomonKbn->setObjectName(QStringLiteral("pnlHomonKbn"));
    auto* kinds = new QVBoxLayout(pnlHomonKbn);
    kinds->setContentsMargins(0, 0, 0, 0);
    grpHomon = new QButtonGroup(pnlHomonKbn);
    // Makes a button for a kind of visit. The click stores the code in FVisitKind, and the code is
    // also kept as a property so that a button can be found by its kind. ACode is captured by
    // value, since the reference is gone by the time the user clicks.
    const auto kindButton = [&](const QString& ACode, const QString& ACaption) {
        auto* pressed = new TZXSpeedButton(pnlHomonKbn);
        pressed->setCheckable(true);
        pressed->setText(ACaption);
        pressed->setProperty("visitKind", ACode);
        grpHomon->addButton(pressed);
        kinds->addWidget(pressed);
        connect(pressed, &QToolButton::clicked, this, [this, ACode] { FVisitKind = ACode; });
        return pressed;
    };
    static const char* const kCaptions[] = {
        "○：訪問日", "△：特別訪問", "◎：2回訪問", "◇：3回以上", "▽：複数名", "△◎：特別訪問2回", "△◇：特別訪問3回以上",
        "○□：訪問(長時間)", "△▽：特別訪問/複数名", "◎▽：2回/複数名", "◇▽：3回/複数名", "△◎▽：特別訪問2回複数",
        "△◇▽：特別訪問3回複数", "○□▽：訪問長時間複数", "◎□：2回(長時間)"};
    // The captions are matched to visitKinds() by index alone, so the two must have the same
    // order, and a kind added there needs its caption at the same place here. With fewer captions
    // than kinds the loop would read past the array.
    for (std::size_t index = 0; index < visitKinds().size(); ++index) {
        QAbstractButton* created = kindButton(visitKinds()[index].Code, QString::fromUtf8(kCaptions[index]));
        // The first kind starts out pressed. setChecked does not raise clicked, so FVisitKind is
        // not set by this; its starting value must be the first kind's code for button and field
        // to agree.
        created->setChecked(index == 0);
    }
    // The clear button joins the same group, and a QButtonGroup is exclusive by default, so
    // pressing it releases the kind chosen before, and choosing a kind releases it.
    kindButton(QString(), QStringLiteral("クリア"));
    rows->addWidget(pnlHomonKbn);
    // The standard mode's marks of the selected day.
    clbHomonDateKbn = named<TZXClbEdit>(panel, "clbHomonDateKbn");
    clbHomonDateKbn->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* mark = zx::zx_cast<TZLHomonDateM>(AObject))
            AName = mark->HomonDateKigo->Text() + QStringLiteral(": ") + mark->HomonDateName->Text();
    };
    // The mark's HomonDateKigoID is both what is stored and what the next hook compares when
    // loading. The calendar looks marks up by number, so the stored text has to stay numeric.
    clbHomonDateKbn->OnZXSaveToClass = [](TObject* AObject, QString& ACode) {
        if (const auto* mark = zx::zx_cast<TZLHomonDateM>(AObject))
            ACode = mark->HomonDateKigoID->Text();
    };
    clbHomonDateKbn->OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AEqual) {
        const auto* mark = zx::zx_cast<TZLHomonDateM>(AObject);
        AEqual = mark != nullptr && mark->HomonDateKigoID->Text() == ACode;
    };
    // Which marks are offered depends on the service month, asked for anew whenever the hook runs.
    // After a change of month the list has to be evaluated again, or it goes on offering the marks
    // of the old one.
    clbHomonDateKbn->OnZXSetVisible = [this](TObject* AObject, bool& AVisible) {
        const auto* mark = zx::zx_cast<TZLHomonDateM>(AObject);
        AVisible = mark != nullptr && markOffered(mark->HomonDateKigoID->Number(), ServiceMonth());
    };
    clbHomonDateKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { clbHomonDateKbnZXChange(); };
    rows->addWidget(clbHomonDateKbn, 1);
    rows->addStretch(1);
    return panel;
}

// Builds a row per note: the check box in column 0 and, where the note takes free text, its field
// across columns 1 and 2. Notes 3, 5 and 6 have no such field. The layout is kept in FNotes so
// that its rows can be reached after the page is built.
void TfrmRyoyohiSeikyuEntry::BuildNotesTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsTokki"));
    pgcMain->addTab(page, QStringLiteral("特記事項"));
    FNotes = new QGridLayout(page);
    const auto note = [&](TZXCheckBoxEdit*& ABox, const char* AName, const char* ACaption, int ARow) {
        ABox = named<TZXCheckBoxEdit>(page, AName, QString::fromUtf8(ACaption));
        FNotes->addWidget(ABox, ARow, 0);
        // The handler is attached as soon as the box is made, while later boxes and texts do not
        // exist yet. No box may therefore be given a value inside this method, or ApplyNotes could
        // run on a half-built page.
        ABox->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ApplyNotes(); };
    };
    const auto text = [&](TZXTextEdit*& AText, const char* AName, int ARow) {
        AText = named<TZXTextEdit>(page, AName);
        FNotes->addWidget(AText, ARow, 1, 1, 2);
    };
    note(chkTokki1, "chkTokki1", "1 他①", 0);
    text(txtTokki1, "txtTokki1", 0);
    note(chkTokki2, "chkTokki2", "2 他②", 1);
    text(txtTokki2, "txtTokki2", 1);
    note(chkTokki3, "chkTokki3", "3 従", 2);
    note(chkTokki4, "chkTokki4", "4 特地", 3);
    text(txtTokki4, "txtTokki4", 3);
    note(chkTokki5, "chkTokki5", "5 介", 4);
    note(chkTokki6, "chkTokki6", "6 支援", 5);
    note(chkTokki7, "chkTokki7", "7 同一日", 6);
    text(txtTokki7, "txtTokki7", 6);
    note(chkTokki8, "chkTokki8", "8 同一緊急", 7);
    text(txtTokki8, "txtTokki8", 7);
    note(chkTokki9, "chkTokki9", "9 退支", 8);
    text(txtTokki9, "txtTokki9", 8);
    note(chkTokki10, "chkTokki10", "10 連", 9);
    text(txtTokki10, "txtTokki10", 9);
    // Note 10 has two boxes, this one with a score and a date of its own. It takes grid row 10,
    // whereas the plain note 10 is in row 9, because the rows count from 0.
    note(chkTokki10_GAF, "chkTokki10_GAF", "10 GAF", 10);
    auto* gaf = new QHBoxLayout;
    txtTokki10_GAF = named<TZXNumberEdit>(page, "txtTokki10_GAF");
    gaf->addWidget(txtTokki10_GAF);
    gaf->addWidget(new QLabel(QStringLiteral("点"), page));
    edtTokki10_GAF_HanteiDate = named<TZXWarekiEdit>(page, "edtTokki10_GAF_HanteiDate");
    gaf->addWidget(edtTokki10_GAF_HanteiDate);
    gaf->addStretch(1);
    FNotes->addLayout(gaf, 10, 1, 1, 2);
    txtTokkiJiko = named<TZXMemoEdit>(page, "txtTokkiJiko");
    FNotes->addWidget(txtTokkiJiko, 12, 0, 1, 3);
    FNotes->setRowStretch(13, 1);
    FNotes->setColumnStretch(1, 1);
}

// Shows the claim's service lines in a grid with buttons for adding, changing, copying and
// deleting. Opening a line passes the claim along, and coming back recomputes the totals in the
// header.
void TfrmRyoyohiSeikyuEntry::BuildDetailTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsMeisai"));
    pgcMain->addTab(page, QStringLiteral("療養費明細"));
    auto* layout = new QVBoxLayout(page);
    sdgMeisaiList = named<TZXMultiGrid>(page, "sdgMeisaiList");
    sdgMeisaiList->SetZXColCount(7);
    sdgMeisaiList->ZXAutoNumber = false;
    sdgMeisaiList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel});
    layout->addWidget(sdgMeisaiList, 1);
    sdgMeisaiList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // The number of columns appears in several places that must agree: SetZXColCount above,
        // these titles, the range test below and the cases of the cell hook. The hook may be asked
        // for a column outside 0 to 6, and the test keeps that from reading past the titles.
        static const char* const kTitles[] = {"ｻｰﾋﾞｽ\r\nｺｰﾄﾞ", "サービス略称", "単価", "日数", "金額", "公費負担額①", "公費負担額②"};
        if (ACol < 0 || ACol > 6)
            return;
        ASet.Title = QString::fromUtf8(kTitles[ACol]);
        // The code column is 60 wide, the name column 270 and the five number columns 120 each,
        // 930 in total.
        ASet.Width = ACol == 0 ? 60 : ACol == 1 ? 270 : 120;
        ASet.Align = ACol == 0 ? alCenter : ACol == 1 ? alLeft : alRight;
        ASet.TitleAlign = ACol == 0 ? alCenter : alLeft;
    };
    sdgMeisaiList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* line = zx::zx_cast<TZLRyoyohiMeisai>(AObject);
        if (line == nullptr)
            return;
        switch (ACol) {
        case 0:
            AText = line->ServiceSyuruiCD->Text() + QStringLiteral("･") + line->ServiceKomokuCD->Text();
            break;
        case 1: {
            // The master's name of the item in the service month, not the name kept on the line.
            const TZLRyoyohiSeikyuKanri* claim = Claim();
            // The lookup needs the service month, so a missing claim or an empty month gives no
            // service. An item not found for that month ends the same way, with a blank cell,
            // while the code in column 0 still shows what is on the line.
            const TZBKaigoServiceM* service =
                claim == nullptr || claim->TaisyoNentuki->IsNull()
                    ? nullptr
                    : FServices->FindKaigoService(line->ServiceSyuruiCD->Text(), line->ServiceKomokuCD->Text(),
                                                  claim->TaisyoNentuki->Date());
            AText = service != nullptr ? service->ServiceName->Text() : QString();
            break;
        }
        case 2:
            AText = amountText(*line->Tanka, QStringLiteral(" 円 "));
            break;
        case 3:
            AText = amountText(*line->Nissu, QStringLiteral(" 日 "));
            break;
        case 4:
            AText = amountText(*line->Kingaku, QStringLiteral(" 円 "));
            break;
        case 5:
            AText = amountText(*line->KohiFutanKingaku1, QStringLiteral(" 円 "));
            break;
        case 6:
            AText = amountText(*line->KohiFutanKingaku2, QStringLiteral(" 円 "));
            break;
        default:
            break;
        }
    };
    // Hands the entry dialog the service date as yyyy/mm/dd text and the claim itself. Whoever
    // reads the parameters relies on that format. Without a claim the parameters stay as they
    // came.
    sdgMeisaiList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam, bool&) {
        const TZLRyoyohiSeikyuKanri* claim = Claim();
        if (claim == nullptr)
            return;
        AParam.ParamStrings = QStringList{zx::formatDateTime(u"yyyy/mm/dd", claim->TaisyoNentuki->Date())};
        // The cast takes off just the const of the local pointer, as Claim() hands out a
        // changeable object. The receiver gets the live claim and not a copy, so what it changes
        // there is changed for this screen too.
        AParam.ParamObjects = {const_cast<TZLRyoyohiSeikyuKanri*>(claim)};
    };
    // Runs after any of the four buttons, without asking which, since adding, changing, copying
    // and deleting a line can each alter the totals.
    sdgMeisaiList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool&) {
        RecomputeTotals();
    };
}

// Builds the start and end of the visits and the circumstances of a death, and returns the panel
// for the visit tab to place. FEndGroup and FSiboGroup must already exist.
QWidget* TfrmRyoyohiSeikyuEntry::BuildVisitEnd(QWidget* AParent)
{
    auto* panel = new QWidget(AParent);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    const auto clearButton = [](QWidget* AOwner, const char* AName) {
        auto* button = new TZXSpeedButton(AOwner);
        button->setObjectName(QString::fromLatin1(AName));
        button->setText(QStringLiteral("クリア"));
        return button;
    };
    edtHomonStartDate = named<TZXWarekiEdit>(panel, "edtHomonStartDate", QStringLiteral("訪問開始年月日"));
    rows->addWidget(edtHomonStartDate);
    edtHomonEndDate = named<TZXWarekiEdit>(panel, "edtHomonEndDate", QStringLiteral("訪問終了年月日"));
    rows->addWidget(edtHomonEndDate);
    auto* endTime = new QHBoxLayout;
    edtHomonEndTime = named<TZXTimeEdit>(panel, "edtHomonEndTime", QStringLiteral("訪問終了時刻"));
    endTime->addWidget(edtHomonEndTime);
    lblHomonTimeClear = clearButton(panel, "lblHomonTimeClear");
    endTime->addWidget(lblHomonTimeClear);
    endTime->addStretch(1);
    rows->addLayout(endTime);

    // Builds a box of five radio buttons, three to a row: index 4 goes to row 1, column 1. Group
    // IDs and object names count from 1, so index 4 has ID 5, in line with the digit in its
    // caption. An exclusive radio group cannot be clicked back to no choice, which is why the box
    // also has a clear button. The grid is returned so that the caller can add rows below.
    const auto stateGroup = [&](const QString& ATitle, const char* const (&ACaptions)[5], const char* APrefix,
                                std::array<QRadioButton*, 5>& AButtons, QButtonGroup& AGroup,
                                TZXSpeedButton*& AClear, const char* AClearName) {
        auto* box = new TZXGroupBox(ATitle, panel);
        auto* grid = new QGridLayout(box);
        for (std::size_t index = 0; index < AButtons.size(); ++index) {
            AButtons[index] = new QRadioButton(QString::fromUtf8(ACaptions[index]), box);
            AButtons[index]->setObjectName(QString::fromLatin1(APrefix) + QString::number(index + 1));
            AGroup.addButton(AButtons[index], static_cast<int>(index + 1));
            grid->addWidget(AButtons[index], static_cast<int>(index / 3), static_cast<int>(index % 3));
        }
        AClear = clearButton(box, AClearName);
        grid->addWidget(AClear, 0, 3);
        rows->addWidget(box);
        return grid;
    };
    static const char* const kEnds[5] = {"1 軽快", "2 施設", "3 医療機関", "4 死亡", "5　その他"};
    QGridLayout* ends = stateGroup(QStringLiteral("訪問終了の状況"), kEnds, "rdoHoumonEndJyokyo", rdoHoumonEndJyokyo,
                                   *FEndGroup, btnHomonSyuryoClear, "btnHomonSyuryoClear");
    // Created on the panel, but adding it to the box's grid makes Qt move it under the box. Hiding
    // or disabling the box thus takes the text along. The same holds for the place, date and time
    // of death below.
    txtHoumonEndJyokyo = named<TZXTextEdit>(panel, "txtHoumonEndJyokyo");
    ends->addWidget(txtHoumonEndJyokyo, 2, 0, 1, 4);

    static const char* const kPlaces[5] = {"1 自宅", "2 施設", "3 病院", "4 診療所", "5　その他"};
    QGridLayout* places = stateGroup(QStringLiteral("死亡の状況"), kPlaces, "rdoSibo", rdoSibo, *FSiboGroup,
                                     btnSiboClear, "btnSiboClear");
    txtHokaSiboBasyo = named<TZXTextEdit>(panel, "txtHokaSiboBasyo");
    places->addWidget(txtHokaSiboBasyo, 2, 0, 1, 4);
    auto* death = new QHBoxLayout;
    edtSiboDate = named<TZXWarekiEdit>(panel, "edtSiboDate", QStringLiteral("死亡日時"));
    death->addWidget(edtSiboDate);
    edtSiboTime = named<TZXTimeEdit>(panel, "edtSiboTime");
    death->addWidget(edtSiboTime);
    lblSibotimeClear = clearButton(panel, "lblSibotimeClear");
    death->addWidget(lblSibotimeClear);
    places->addLayout(death, 3, 0, 1, 4);

    // Both groups share a handler, so ApplyVisitEnd has to settle the dependent fields of either
    // one. The signal comes from clicks, so buttons set from code do not mark the screen changed.
    for (QButtonGroup* group : {FEndGroup.get(), FSiboGroup.get()})
        connect(group, &QButtonGroup::idClicked, this, [this](int) {
            ApplyVisitEnd();
            SetZXChanged(true);
        });
    connect(btnHomonSyuryoClear, &QToolButton::clicked, this, [this] { ClearVisitEnd(); });
    connect(btnSiboClear, &QToolButton::clicked, this, [this] { ClearDeath(); });
    // Clears a time in the claim and reloads its edit, in that order, because the edit takes its
    // content from the field. AField is a pointer to a member of the claim, so one helper serves
    // both times. Claim() is asked at the click, so the current claim is the one changed.
    const auto clearTime = [this](TZXTimeEdit& AEdit, TZXTime* const TZLRyoyohiSeikyuKanri::*AField) {
        if (TZLRyoyohiSeikyuKanri* claim = Claim()) {
            (claim->*AField)->Clear();
            AEdit.ZXLoadFromClass();
            SetZXChanged(true);
        }
    };
    // clearTime is captured by copy because the local is gone once this method returns; all it
    // holds is this.
    connect(lblHomonTimeClear, &QToolButton::clicked, this,
            [this, clearTime] { clearTime(*edtHomonEndTime, &TZLRyoyohiSeikyuKanri::HomonSyuryoTime); });
    connect(lblSibotimeClear, &QToolButton::clicked, this,
            [this, clearTime] { clearTime(*edtSiboTime, &TZLRyoyohiSeikyuKanri::SiboTime); });
    return panel;
}
