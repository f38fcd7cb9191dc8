/*
 * Fills a physician's instruction into the active sheet of an Excel template, by cell address and
 * by named shape. WriteData drives it: it asks the derived class for its cells, loads the lookups,
 * writes the common header, hands over to WriteDetail, and ends with the physician and office
 * blocks. The lookups live only for that call and are passed by reference to the steps. Put and
 * Show carry nearly all output; they do nothing without a sheet and throw when the sheet refuses,
 * which leaves the steps already done in place.
 */
#include "modules/nursing/nursinginstructions/SijisyoSheetRep.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyoJyokyo.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"

#include <QRegularExpression>

#include <stdexcept>

const QString TZLSijisyoSheetRep::kDatePlaceholder = QStringLiteral("　　　　年　　月　　日");

namespace {

// Null when the application parameters or the menu are absent; callers then go on without a group
// or project.
TZXUnyoGroupCtrl* groupCtrl()
{
    return gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->UnyoGroupCtrl() : nullptr;
}

bool overlaps(const TZXDateRange& AUse, const TZXDateRange& APeriod)
{
    return AUse.IsDuplicate(APeriod);
}

} // namespace

QString pShiftRow(const QString& ACell, int ARows)
{
    // The pattern is anchored and takes only upper-case letters followed by digits, so a range
    // such as "AU6:AW6" or an empty string comes back unchanged instead of half shifted.
    static const QRegularExpression cell(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    const QRegularExpressionMatch match = cell.match(ACell);
    if (!match.hasMatch())
        return ACell;
    return match.captured(1) + QString::number(match.captured(2).toInt() + ARows);
}

QStringList pColumnCells(const char* AColumn, int AFirstRow, int ACount)
{
    // A count of zero or less gives an empty list.
    QStringList cells;
    for (int row = AFirstRow; row < AFirstRow + ACount; ++row)
        cells << QString::fromLatin1(AColumn) + QString::number(row);
    return cells;
}

void pVisitFormRecipient(TZLSijisyoCells& ACells, int ARow)
{
    const QString row = QString::number(ARow);
    const auto at = [&row](const char* AColumn) { return QString::fromLatin1(AColumn) + row; };
    ACells.Name = at("H");
    // These columns are not contiguous, so they are listed one by one rather than counted off from
    // the first as the special forms do.
    for (const char* column : {"AO", "AQ", "AR", "AT", "AU", "AW", "AX"})
        ACells.EraChoices << at(column);
    ACells.EraRange = at("AU") + QLatin1Char(':') + at("AW");
    ACells.BirthYear = at("AZ");
    ACells.BirthMonth = at("BD");
    ACells.BirthDay = at("BH");
    ACells.Age = at("BN");
}

void pSpecialFormRecipient(TZLSijisyoCells& ACells, int ARow, const char* AName, const char* AEraFrom,
                           std::initializer_list<const char*> ABirthColumns, const QString& AAge)
{
    const QString row = QString::number(ARow);
    ACells.Name = QString::fromLatin1(AName) + row;
    // The era cells are derived by column arithmetic, which needs the address as numbers. If it
    // does not parse, only the name cell has been set.
    const auto first = office::parseCellAddress(QString::fromLatin1(AEraFrom) + row);
    if (!first)
        return;
    for (int offset = 0; offset < 7; ++offset)
        ACells.EraChoices << office::cellName({first->row, first->column + offset});
    // The range starts at the seventh choice and takes in one column more: from "AO" in row 8 the
    // choices are AO8 to AU8 and the range is AU8:AV8.
    ACells.EraRange = ACells.EraChoices.last() + QLatin1Char(':') + office::cellName({first->row, first->column + 7});
    QString* const birth[] = {&ACells.BirthYear, &ACells.BirthMonth, &ACells.BirthDay};
    // The birth columns are read in the order year, month, day, and the list must hold at least
    // three because the iterator is not checked against its end.
    auto column = ABirthColumns.begin();
    for (QString* cell : birth)
        *cell = QString::fromLatin1(*column++) + row;
    ACells.Age = AAge;
}

// Constructor and destructor are defined here because the header only forward-declares the types
// the unique_ptr members hold, and deleting them needs the complete types.
TZLSijisyoLookups::TZLSijisyoLookups() = default;
TZLSijisyoLookups::~TZLSijisyoLookups() = default;

void TZLSijisyoSheetRep::Put(const QString& ACell, const QString& AText)
{
    // An empty address means the form has no such cell, so callers can write every item without
    // asking first. Only a non-empty address that the sheet refuses is an error.
    if (ACell.isEmpty() || WorkSheet() == nullptr)
        return;
    if (!WorkSheet()->setText(ACell, AText))
        throw std::runtime_error("no cell " + ACell.toStdString());
}

void TZLSijisyoSheetRep::Show(const QString& AShape, bool AVisible)
{
    if (WorkSheet() != nullptr && !WorkSheet()->setShapeVisible(AShape, AVisible))
        throw std::runtime_error("the template has no shape " + AShape.toStdString());
}

void TZLSijisyoSheetRep::ShowChoice(std::initializer_list<const char16_t*> AShapes,
                                    std::initializer_list<const char*> AValues, const QString& AValue)
{
    // The two lists advance together, so there must be at least as many values as shapes. Each
    // shape is set either way, which hides the others, and a value outside the list hides them
    // all.
    auto value = AValues.begin();
    for (const char16_t* shape : AShapes)
        Show(QString::fromUtf16(shape), AValue == QLatin1String(*value++));
}

void TZLSijisyoSheetRep::ShowNumberChoice(std::initializer_list<const char16_t*> AShapes,
                                          std::initializer_list<int> AValues, const TZXNumber& AValue)
{
    auto value = AValues.begin();
    // The null test comes first so that an unset number matches no shape, whatever Number() would
    // give for it.
    for (const char16_t* shape : AShapes)
        Show(QString::fromUtf16(shape), !AValue.IsNull() && AValue.Number() == *value++);
}

void TZLSijisyoSheetRep::PutDate(const QString& ACell, const TZXDate& ADate)
{
    // Skipping a null date keeps what the cell already holds, which for the header dates is the
    // placeholder written at the start of WriteData.
    if (!ADate.IsNull())
        Put(ACell, ZXR().DWarekiString(ADate.Date()));
}

void TZLSijisyoSheetRep::WriteData(TObject* AData)
{
    // An object of another type, or none, ends the call before anything is written.
    const auto* document = zx::zx_cast<TZLHKSijisyo>(AData);
    if (document == nullptr || WorkSheet() == nullptr)
        return;
    const TZLSijisyoCells cells = Cells(*document);
    // 1. Every date of the header prints as an empty form line until a date overwrites it.
    for (const QString& cell : {cells.SijiFrom, cells.SijiTo, cells.TentekiFrom, cells.TentekiTo, cells.Sakusei})
        Put(cell, kDatePlaceholder);

    // 2. The lookups of this call.
    TZLSijisyoLookups lookups;
    const TZXOpenKey& key = *document->ZXOpenKey();
    lookups.Riyosya = std::make_unique<TZBRiyosyaB>();
    // The key must be assigned before loading, since it selects the recipient whose record is
    // read.
    lookups.Riyosya->ZXOpenKey()->Assign(&key);
    lookups.Riyosya->LoadFromDB();
    lookups.IryouKikan = std::make_unique<TZBIryouKikanListView>();
    lookups.IryouKikan->LoadFromDB();
    lookups.SvcKikan = std::make_unique<TZBSvcKikanMListView>();
    lookups.SvcKikan->LoadFromDB();
    // Codes and Nintei are made together or not at all, so WriteCareLevel can test Nintei alone
    // before it uses both.
    if (HasCareLevel()) {
        lookups.Codes = std::make_unique<TZBKakusyuCodeM>();
        lookups.Codes->ZXOpenKey()->Assign(&key);
        lookups.Codes->LoadFromDB();
        lookups.Nintei = std::make_unique<TZBRiyosyaNinteiView>();
        TZXOpenKey& ninteiKey = *lookups.Nintei->ZXOpenKey();
        // This key is put together from parts instead of copied: the recipient comes from the
        // document, but group and project come from the type 10 project and stay unset when none
        // is found.
        ninteiKey.ZXRiyosyaID()->Assign(key.ZXRiyosyaID());
        int group = 0;
        int project = 0;
        if (TZXUnyoGroupCtrl* ctrl = groupCtrl(); ctrl != nullptr && ctrl->FindType10Project(group, project)) {
            ninteiKey.ZXUnyoGroupID()->SetNumber(group);
            ninteiKey.ZXUnyoProjectID()->SetNumber(project);
        }
        lookups.Nintei->LoadFromDB();
    }

    // 3. The document-kind marks.
    const bool hk = document->IsHKSijisyo->Value();
    const bool tenteki = document->IsTentekiSijisyo->Value();
    if (cells.KindShapes) {
        // The two marks are independent, so a document that is both kinds shows both shapes.
        Show(QStringLiteral("指示書"), hk);
        Show(QStringLiteral("点滴指示書"), tenteki);
    }
    // 4. The periods.
    if (hk && !document->SijiDateRnage->ToDate()->IsNull()) {
        PutDate(cells.SijiFrom, *document->SijiDateRnage->FrDate());
        PutDate(cells.SijiTo, *document->SijiDateRnage->ToDate());
    }
    if (tenteki && !cells.TentekiFrom.isEmpty() && !document->TentekiSijiDateRnage->ToDate()->IsNull()) {
        PutDate(cells.TentekiFrom, *document->TentekiSijiDateRnage->FrDate());
        PutDate(cells.TentekiTo, *document->TentekiSijiDateRnage->ToDate());
    }

    // 5. and 6. The recipient.
    const TZBRiyosyaB& riyosya = *lookups.Riyosya;
    // The name held by the key is preferred; the loaded record's full name serves only when that
    // is blank.
    QString name = key.ZXRiyosyaID()->RiyosyaName().trimmed();
    if (name.isEmpty())
        name = riyosya.PersonName()->GetFullName(0).trimmed();
    Put(cells.Name, name + QStringLiteral(" 様"));
    const TZXDate& birth = *riyosya.BirthDay();
    // Without a birth date the era, birth and age items are left as the template has them.
    if (!birth.IsNull()) {
        WriteEra(cells, birth.Date());
        Put(cells.BirthYear, rtl::formatDateTime(u"ee", birth.Date()));
        Put(cells.BirthMonth, rtl::formatDateTime(u"mm", birth.Date()));
        Put(cells.BirthDay, rtl::formatDateTime(u"dd", birth.Date()));
        // The age is taken on the date of writing, else on the start of the instruction period,
        // else on the start of the drip period (not for skHKSijisyoRoken), and only then today.
        // Printing a dated document again later therefore gives the same age.
        rtl::TDateTime base = rtl::today();
        if (!document->SakuseiDate->IsNull())
            base = document->SakuseiDate->Date();
        else if (hk && !document->SijiDateRnage->FrDate()->IsNull())
            base = document->SijiDateRnage->FrDate()->Date();
        else if (tenteki && document->SijisyoKbn->Number() != skHKSijisyoRoken &&
                 !document->TentekiSijiDateRnage->FrDate()->IsNull())
            base = document->TentekiSijiDateRnage->FrDate()->Date();
        Put(cells.Age, QString::number(ZXR().DGetAge(birth.Date(), base)));
    }
    Put(cells.Address, riyosya.Address()->GetAddressText());
    Put(cells.Tel, riyosya.Tel()->GetText(1));

    // 7. The kind's own items.
    WriteDetail(*document, lookups);
    // 8. The date of writing.
    PutDate(cells.Sakusei, *document->SakuseiDate);
    // 9. The physician.
    if (HasPhysician())
        WritePhysician(*document, cells, lookups);
    // 10. The serving office.
    WriteOffice(*document, cells, lookups);
}

void TZLSijisyoSheetRep::WriteEra(const TZLSijisyoCells& ACells, rtl::TDateTime ABirthDate)
{
    const QString era = rtl::formatDateTime(u"gg", ABirthDate);
    // A form with a text cell for the era returns here, before any Show, because a template
    // without the era shapes would make Show throw.
    if (!ACells.EraText.isEmpty()) {
        Put(ACells.EraText, era);
        return;
    }
    bool marked = false;
    for (const char16_t* shape : {u"明治", u"大正", u"昭和", u"平成"}) {
        const bool match = era == QString::fromUtf16(shape);
        marked = marked || match;
        Show(QString::fromUtf16(shape), match);
    }
    // For an era such as 令和 none of the four shapes matches; all are hidden by now and the name
    // has to be written as text below.
    if (marked)
        return;
    // An era the form prints no choice for is written out over the choices.
    for (const QString& cell : ACells.EraChoices)
        Put(cell, QString());
    const auto range = office::parseCellRange(ACells.EraRange);
    if (!range)
        throw std::runtime_error("no era range " + ACells.EraRange.toStdString());
    WorkSheet()->merge(*range);
    // A merged area shows the text of its top-left cell, so the name goes to the part before the
    // colon: AU6 for AU6:AW6.
    Put(ACells.EraRange.section(QLatin1Char(':'), 0, 0), era);
}

void TZLSijisyoSheetRep::WritePhysician(const TZLHKSijisyo& ADocument, const TZLSijisyoCells& ACells,
                                        const TZLSijisyoLookups& ALookups)
{
    const TZLHKSijisyoDetailRow* detail = ADocument.Detail();
    const TZXNumber* kikanID = detail != nullptr ? detail->SyujiiKey(1) : nullptr;
    // The size test protects the indexes 0 to 4 used below, and a form that gives no physician
    // cells ends here.
    if (kikanID == nullptr || kikanID->IsNull() || ACells.Physician.size() < 5)
        return;
    TZBIryouKikanM* kikan = ALookups.IryouKikan->FindIryouKikan(kikanID->Number());
    if (kikan == nullptr)
        return;
    // The entry found in the list is loaded in full before its address, numbers, departments and
    // physicians are read.
    kikan->LoadFromDB();
    Put(ACells.Physician[0], kikan->IryouKikanName->Text());
    Put(ACells.Physician[1], kikan->Address->GetAddressText());
    Put(ACells.Physician[2], kikan->Tel1->GetText(1));
    Put(ACells.Physician[3], kikan->FAX->GetText(1));
    const TZXNumber* kamoku = detail->SyujiiKey(2);
    const TZXNumber* syujii = detail->SyujiiKey(3);
    // The institution is already written at this point, so a missing department or physician
    // leaves only the name cell untouched. The department must belong to the institution before a
    // physician is looked up under it.
    if (kamoku == nullptr || kamoku->IsNull() || syujii == nullptr || syujii->IsNull() ||
        kikan->FindSinryoKamoku(kamoku->Number()) == nullptr)
        return;
    if (const TZBSyujiiM* doctor = kikan->FindSyujii(kamoku->Number(), syujii->Number()))
        Put(ACells.Physician[4], doctor->PersonName()->GetFullName(0));
}

// Looks for the office the recipient uses during the document's period among the offices of the
// document's own project. The first usage that fits decides, so the order of the four lists
// matters.
void TZLSijisyoSheetRep::WriteOffice(const TZLHKSijisyo& ADocument, const TZLSijisyoCells& ACells,
                                     const TZLSijisyoLookups& ALookups)
{
    TZXUnyoGroupCtrl* ctrl = groupCtrl();
    const TZXOpenKey& key = *ADocument.ZXOpenKey();
    const TZXUnyoProject* project =
        ctrl != nullptr ? ctrl->FindUnyoProject(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number()) : nullptr;
    if (project == nullptr)
        return;
    const QStringList codes = project->KikanList()->Strings();
    const TZBRiyosyaB& riyosya = *ALookups.Riyosya;
    for (const TZXList* list :
         {riyosya.SienRiyoList, riyosya.KyotakuRiyoList, riyosya.SisetuRiyoList, riyosya.HokengaiRiyoList}) {
        for (int index = 0; index < list->Count(); ++index) {
            const auto* use = zx::zx_cast<TZBRiyoJyokyo>(list->Items(index));
            if (use == nullptr)
                continue;
            // A document of both kinds needs a usage that overlaps both periods, as each test can
            // reject it on its own.
            if (ADocument.IsHKSijisyo->Value() && !overlaps(*use->RiyoKikan, *ADocument.SijiDateRnage))
                continue;
            if (ADocument.IsTentekiSijisyo->Value() && !overlaps(*use->RiyoKikan, *ADocument.TentekiSijiDateRnage))
                continue;
            const QString code = use->KikanCD->Text().trimmed();
            if (!codes.contains(code))
                continue;
            bool numeric = false;
            int number = code.toInt(&numeric);
            // A failed toInt gives 0, which could equal a stored number; -1 stands for "not
            // numeric" instead. A code with leading zeros still matches, "0412" being compared as
            // 412.
            if (!numeric)
                number = -1;
            for (int s = 0; s < ALookups.SvcKikan->SvcKikanList->Count(); ++s) {
                const TZBSvcKikanM* kikan = ALookups.SvcKikan->SvcKikan(s);
                if (kikan->SvcKikanCD->Number() == number) {
                    Put(ACells.Office, kikan->V_JigyosyoName->Text());
                    return;
                }
            }
            // The search ends with the first code of the project even when no office row carries
            // its number; the cell is then left unwritten.
            return;
        }
    }
}

void TZLSijisyoSheetRep::ShowNinchi(const QString& AJiritudoNinchi)
{
    // The value "5" shows 認Ⅲa and hides the other six; "1" or an empty text hides all seven.
    ShowChoice({u"認Ⅰ", u"認Ⅱa", u"認Ⅱb", u"認Ⅲa", u"認Ⅲb", u"認Ⅳ", u"認M"}, {"2", "3", "4", "5", "6", "7", "8"},
               AJiritudoNinchi);
}

void TZLSijisyoSheetRep::WriteBase2(const TZLHKSijisyoDetailBase2& ADetail, int ARowShift)
{
    // Rows are given as kind 1 prints them and moved here: with a shift of -1, BI24 becomes BI23.
    // Shapes are found by name and need no shift.
    const auto at = [ARowShift](const char* ACell) { return pShiftRow(QString::fromLatin1(ACell), ARowShift); };
    Put(at("P12"), ADetail.Syusyobyo1->Text());
    Put(at("AI12"), ADetail.Syusyobyo2->Text());
    Put(at("BB12"), ADetail.Syusyobyo3->Text());
    Put(at("N13"), ADetail.SyusyobyoSonota->Text());
    Put(at("N14"), ADetail.Byojyo->Text());
    const TZXText* const drugs[] = {ADetail.ToyoYakuzai1, ADetail.ToyoYakuzai2, ADetail.ToyoYakuzai3,
                                    ADetail.ToyoYakuzai4, ADetail.ToyoYakuzai5, ADetail.ToyoYakuzai6};
    // Drugs run left to right and then down, so the third one goes to P18 and the fourth to AR18.
    const char* const drugCells[] = {"P17", "AR17", "P18", "AR18", "P19", "AR19"};
    for (int index = 0; index < 6; ++index)
        Put(at(drugCells[index]), drugs[index]->Text());
    ShowChoice({u"寝J1", u"寝J2", u"寝A1", u"寝A2", u"寝B1", u"寝B2", u"寝C1", u"寝C2"},
               {"2", "3", "4", "5", "6", "7", "8", "9"}, ADetail.JiritudoSyogai->Text());
    ShowNinchi(ADetail.JiritudoNinchi->Text());
    ShowNumberChoice({u"DED3", u"DED4", u"DED5"}, {3, 4, 5}, *ADetail.JyokusoDESIGN);
    ShowNumberChoice({u"NPⅢ度", u"NPⅣ度"}, {3, 4}, *ADetail.JyokusoNPUAP);
    const TZXBoolean* const equipment[] = {
        ADetail.SiyoKiki_FukumakuUmu,   ADetail.SiyoKiki_TosekiUmu,    ADetail.SiyoKiki_SansoUmu,
        ADetail.SiyoKiki_KyuinUmu,      ADetail.SiyoKiki_JyomyakuUmu,  ADetail.SiyoKiki_YuekiUmu,
        ADetail.SiyoKiki_KeikanUmu,     ADetail.SiyoKiki_CatheterUmu,  ADetail.SiyoKiki_JinkoKokyuUmu,
        ADetail.SiyoKiki_CannulaUmu,    ADetail.SiyoKiki_JinkoKomonUmu, ADetail.SiyoKiki_JinkoBokoUmu,
        ADetail.SiyoKiki_SonotaUmu};
    // The order of the equipment array is the numbering of the shapes: the first flag drives 医療機器1
    // and the last, SiyoKiki_SonotaUmu, drives 医療機器13. Moving an entry would mark the wrong
    // device.
    for (int index = 0; index < 13; ++index)
        Show(QStringLiteral("医療機器%1").arg(index + 1), equipment[index]->Value());
    if (ADetail.SiyoKiki_SansoUmu->Value())
        Put(at("BI24"), ADetail.SiyoKiki_Sanso_Ryo->Text());
    // Both route shapes are hidden first because the choice below runs only when the tube is in
    // use; otherwise they would keep the template's state.
    Show(QStringLiteral("経鼻"), false);
    Show(QStringLiteral("胃瘻"), false);
    if (ADetail.SiyoKiki_KeikanUmu->Value()) {
        ShowNumberChoice({u"経鼻", u"胃瘻"}, {1, 2}, *ADetail.SiyoKiki_Keikan_Syurui);
        Put(at("AL26"), ADetail.SiyoKiki_Keikan_Size->Text());
        Put(at("BB26"), ADetail.SiyoKiki_Keikan_Nissu->Text());
    }
    if (ADetail.SiyoKiki_CatheterUmu->Value()) {
        Put(at("AE27"), ADetail.SiyoKiki_Catheter_Bui->Text());
        Put(at("AR27"), ADetail.SiyoKiki_Catheter_Size->Text());
        Put(at("BB27"), ADetail.SiyoKiki_Catheter_Nissu->Text());
    }
    // Hidden beforehand for the same reason as the tube routes: without a ventilator no pressure
    // type may stay visible.
    Show(QStringLiteral("陽圧式"), false);
    Show(QStringLiteral("陰圧式"), false);
    if (ADetail.SiyoKiki_JinkoKokyuUmu->Value()) {
        ShowNumberChoice({u"陽圧式", u"陰圧式"}, {1, 2}, *ADetail.SiyoKiki_JinkoKokyu_Syurui);
        Put(at("AP28"), ADetail.SiyoKiki_JinkoKokyu_Settei->Text());
    }
    if (ADetail.SiyoKiki_CannulaUmu->Value())
        Put(at("AE29"), ADetail.SiyoKiki_Cannula_Size->Text());
    if (ADetail.SiyoKiki_SonotaUmu->Value())
        Put(at("AR30"), ADetail.SiyoKiki_Sonota_Naiyo->Text());
    ShowChoice({u"訪看無", u"訪看有"}, {"1", "2"}, ADetail.TaHokanSijiUmu->Text());
    if (ADetail.TaHokanSijiUmu->Text() == QLatin1String("2"))
        Put(QStringLiteral("AD53"), ADetail.TaHokanName->Text());
}

void TZLSijisyoSheetRep::WriteCareLevel(const TZLHKSijisyoDetailBase2& ADetail, const TZLSijisyoLookups& ALookups)
{
    static const char16_t* const shapes[] = {u"要支援1", u"要支援2", u"要介護1", u"要介護2",
                                             u"要介護3", u"要介護4", u"要介護5"};
    // Paired by index with the shapes and not in numeric order: "8" and "9" are the two support
    // levels, "3" to "7" the five care levels.
    static const char* const codes[] = {"8", "9", "3", "4", "5", "6", "7"};
    // Hiding all seven first means that each early return below leaves no level marked.
    for (const char16_t* shape : shapes)
        Show(QString::fromUtf16(shape), false);
    if (ALookups.Nintei == nullptr || ADetail.NinteiEventID->IsNull() || ADetail.NinteiEventDate->IsNull())
        return;
    // The certification is found by event number and date together, as the document recorded them,
    // so the level printed is that of the event the document names.
    const TZBRiyosyaNintei* nintei =
        ALookups.Nintei->FindByEvent(ADetail.NinteiEventID->Number(), ADetail.NinteiEventDate->Date());
    if (nintei == nullptr)
        return;
    const QString code = nintei->ZBKaigoJyoho->YokaigoKubunCD->Text().trimmed();
    // The code must also exist in the code table under this category; one that the table does not
    // know marks nothing.
    if (ALookups.Codes->FindByCode(QStringLiteral("要介護状態区分"), code, QString()) == nullptr)
        return;
    for (int index = 0; index < 7; ++index)
        if (code == QLatin1String(codes[index]))
            Show(QString::fromUtf16(shapes[index]), true);
}
