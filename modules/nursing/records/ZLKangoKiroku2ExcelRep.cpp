/*
 * Picks the template for a nursing record II and writes the record into the sheet opened from it.
 * WriteData resolves the display entries, item texts and vital-sign keys of the record first, then
 * fills the sheet block by block, each value going to a fixed cell. NewLayout decides the
 * vital-sign keys, the face scale and the content cells, while the visit date and care content
 * decide both the template name and the remark cells. The caller therefore has to open the
 * template that matches the flag and the record before WriteData runs.
 */
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKiroku2ItemTexts.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include <QDir>

#include <array>

namespace {

// Part of the path on disk, so it has to equal the folder name under the program folder character
// for character.
const QString kTemplateFolder = QStringLiteral("訪問看護");

// The vital-sign keys of one fill: the category and the general items of temperature,
// pulse, respiration and blood pressure (−1 matches nothing).
struct TVitalKeys {
    // Stays −1 in the new layout when the environment names no category, and then no item of a
    // real category passes the filter in WriteData.
    int Bunrui = -1;
    std::array<int, 4> Items{-1, -1, -1, -1};
};

// Gives fixed keys for the earlier layout and reads them from the environment for the new one. The
// order of the four items matters: WriteData pairs index 0 to 3 with the cells J10, Y10, AN10 and
// BC10.
TVitalKeys vitalKeys(bool ANewLayout, const TZBRiyosyaDataEnv* AEnv, const TZLKiroku2ItemTexts& ATexts)
{
    if (!ANewLayout)
        return {1, {14, 15, 1311, 16}};
    TVitalKeys keys;
    if (AEnv == nullptr)
        return keys;
    const TZBKiroku2NewEnv& env = *AEnv->ZBKiroku2NewEnv;
    // Each key is filled only when it is set, so a partly configured environment still gets the
    // vital signs it does name into their own cells.
    if (!env.CKBunruiID_Baital->IsNull())
        keys.Bunrui = env.CKBunruiID_Baital->Number();
    const TZXNumber* items[] = {env.CKKomokuID_Taion, env.CKKomokuID_Myakuhaku, env.CKKomokuID_Kokyu,
                                env.CKKomokuID_Ketuatu};
    for (int i = 0; i < 4; ++i) {
        if (items[i]->IsNull())
            continue;
        // The environment names a care record item, but WriteData compares general items, so the
        // ID is translated here. An item that is unknown or has no general item keeps −1.
        const TZBCKKomoku* komoku = ATexts.KomokuByID(items[i]->Number());
        if (komoku != nullptr && !komoku->HanyoKomokuID()->IsNull())
            keys.Items[i] = komoku->HanyoKomokuID()->Number();
    }
    return keys;
}

// Gives an empty text whenever the project can't be found, so the sheet is still written without
// its project line.
QString projectName(const TZXOpenKey& AKey)
{
    if (gFuncParam == nullptr)
        return {};
    try {
        const TZXUnyoGroupCtrl* groups = gFuncParam->UnyoGroupCtrl();
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                              : nullptr;
        return project != nullptr ? project->UnyoProjectName()->Text() : QString();
    } catch (const zx::Error&) {
        return {};  // the operation groups did not load: the host showed why
    }
}

// Reads a number around blanks, so " 2 " gives 2, while an empty or non-numeric text gives −1,
// which is not a format kind.
int numberOf(const QString& AText)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace

// Builds the name from a base and an optional suffix. Call option 1 with a revised record gives
// "介医_訪問看護記録書Ⅱ_R02.zxt"; option 0 with an earlier visit gives "訪問看護記録書Ⅱ.zxt".
QString fKiroku2TemplateName(int ACallOption, double AHomonDate, bool AKaigoNaiyoNull, int AKaigoNaiyoKbn)
{
    // WriteData repeats this condition to choose the remark cells. Both have to change together,
    // or the cells no longer fit the opened template.
    const bool revised = fKiroku2Is2020(AHomonDate) && !AKaigoNaiyoNull && fKiroku2IsSeisinKaigoNaiyo(AKaigoNaiyoKbn);
    QString name = ACallOption == 1 ? QStringLiteral("介医_訪問看護記録書Ⅱ") : QStringLiteral("訪問看護記録書Ⅱ");
    if (revised)
        name += QStringLiteral("_R02");
    return name + QStringLiteral(".zxt");
}

QString fKiroku2TemplateName(int ACallOption, const TZLKangoKiroku2& ARecord)
{
    // The null state of the content kind travels beside its number, so that the rule can tell an
    // unset kind from a real value.
    return fKiroku2TemplateName(ACallOption, ARecord.HomonDate->IsNull() ? 0 : ARecord.HomonDate->Date(),
                                ARecord.KaigoNaiyoKbn->IsNull(), ARecord.KaigoNaiyoKbn->Number());
}

QString fKiroku2TemplatePath(const QString& AProgramDir, const QString& AName)
{
    return QDir(QDir(AProgramDir).filePath(kTemplateFolder)).filePath(AName);
}

bool fKiroku2HasWorkbook(const TZLKangoKiroku2& ARecord)
{
    // Compared as numbers, so "1", "01" and " 1" all count as kind 1.
    const int kind = numberOf(ARecord.SyosikiKbn->Text());
    return kind == 1 || kind == 2;
}

// Walks each column downwards before moving to the next one, so consecutive lines stand below each
// other and not side by side.
QStringList TZLKangoKiroku2ExcelRep::NaiyoCells(bool ANewLayout)
{
    QStringList cells;
    // Every second row up to 31 is used: from 17 that makes 8 rows in 3 columns, 24 cells, and
    // from 23 it makes 5 rows, 15 cells.
    const int firstRow = ANewLayout ? 17 : 23;
    for (const char* column : {"E", "AB", "AY"})
        for (int row = firstRow; row <= 31; row += 2)
            cells << QString::fromLatin1(column) + QString::number(row);
    return cells;
}

const QStringList& TZLKangoKiroku2ExcelRep::VitalSlotNameCells()
{
    // Paired by index with VitalSlotValueCells: slot 0 has its name in C12 and its value in J12,
    // slot 4 in C14 and J14. Both lists need the same length and order, as WriteData checks the
    // slot against this one only.
    static const QStringList cells{QStringLiteral("C12"), QStringLiteral("R12"), QStringLiteral("AG12"),
                                   QStringLiteral("AV12"), QStringLiteral("C14"), QStringLiteral("R14"),
                                   QStringLiteral("AG14"), QStringLiteral("AV14")};
    return cells;
}

const QStringList& TZLKangoKiroku2ExcelRep::VitalSlotValueCells()
{
    static const QStringList cells{QStringLiteral("J12"), QStringLiteral("Y12"), QStringLiteral("AN12"),
                                   QStringLiteral("BC12"), QStringLiteral("J14"), QStringLiteral("Y14"),
                                   QStringLiteral("AN14"), QStringLiteral("BC14")};
    return cells;
}

// Returns without touching the sheet when the object is no nursing record II, no sheet is active
// or the format kind has no workbook. The blocks are independent of each other, so missing data in
// one leaves the others filled.
void TZLKangoKiroku2ExcelRep::WriteData(TObject* AData)
{
    auto* record = zx::zx_cast<TZLKangoKiroku2>(AData);
    office::TemplateSheet* sheet = WorkSheet();
    if (record == nullptr || sheet == nullptr || !fKiroku2HasWorkbook(*record))
        return;
    const auto put = [sheet](const QString& ACell, const QString& AText) { sheet->setText(ACell, AText); };

    // The earlier layout looks its entries up as format "1" whatever the record holds.
    const QString syosiki = NewLayout ? record->SyosikiKbn->Text() : QStringLiteral("1");
    const TZBRiyosyaDataEnv* env = record->DataEnv();
    // Without this entry the further vital signs are still written, but their name cells stay
    // empty.
    const TZBRiyosyaDataSakusei* jyotaiEntry =
        env != nullptr ? env->FindRiyosyaDataSakusei(rdkPatientState, syosiki) : nullptr;
    const TZBRiyosyaDataSakusei* naiyoEntry =
        env != nullptr ? env->FindRiyosyaDataSakusei(rdkNursingContent, syosiki) : nullptr;

    // Shared by the vital signs, the visitors' qualifications and the content lines, which all get
    // their texts through it.
    const TZLKiroku2ItemTexts texts(*record);
    const TVitalKeys keys = vitalKeys(NewLayout, env, texts);
    const double homonDate = record->HomonDate->IsNull() ? 0 : record->HomonDate->Date();
    const bool is2020 = fKiroku2Is2020(homonDate);
    // The same test as in fKiroku2TemplateName, so the remarks and the GAF score land where the
    // "_R02" template has them.
    const bool revised =
        is2020 && !record->KaigoNaiyoKbn->IsNull() && fKiroku2IsSeisinKaigoNaiyo(record->KaigoNaiyoKbn->Number());

    // Institution and physician.
    if (!record->IryoKikanID->IsNull()) {
        TZBIryouKikanListView institutions;
        institutions.OpenKeyAssign(record->ZXOpenKey());
        // The list row is enough for the institution's name. Its departments and physicians are
        // searched only after the row itself has been loaded, so A1 is filled even when no
        // physician is found.
        if (institutions.LoadFromDB())
            if (TZBIryouKikanM* institution = institutions.FindIryouKikan(record->IryoKikanID->Number())) {
                put(QStringLiteral("A1"), institution->IryouKikanName->Text());
                if (institution->LoadFromDB() && !record->SinryoKamokuID->IsNull() && !record->SyujiiID->IsNull() &&
                    institution->FindSinryoKamoku(record->SinryoKamokuID->Number()) != nullptr)
                    if (const TZBSyujiiM* physician =
                            institution->FindSyujii(record->SinryoKamokuID->Number(), record->SyujiiID->Number()))
                        put(QStringLiteral("A2"), physician->PersonName()->GetFullName(0) + QStringLiteral(" 先生"));
            }
    }

    put(QStringLiteral("J5"), record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral(" 様"));

    // Visitors: the main one with its qualification from 2020, then the second one.
    QString visitors = record->MainHomonsyaID->SyokuinName();
    bool mainQualified = false;
    // Before 2020 no qualification is looked up, and mainQualified stays false, which also decides
    // the separator below.
    if (is2020) {
        const QString name = texts.SikakuName(*record->MainHomonsyaSikakuID);
        if (!name.isEmpty()) {
            visitors += QLatin1Char('(') + name + QLatin1Char(')');
            mainQualified = true;
        }
    }
    const QString second = record->SubHomonsyaID->SyokuinName().trimmed();
    if (!second.isEmpty()) {
        // A qualified main visitor puts the second one on a new line, otherwise a comma joins
        // them: "A(x)" and "B" give two lines, "A" and "B" give "A, B". Without a main visitor no
        // separator is written.
        if (!visitors.isEmpty())
            visitors += mainQualified ? QStringLiteral("\n") : QStringLiteral(", ");
        visitors += record->SubHomonsyaID->SyokuinName();
        if (is2020) {
            const QString name = texts.SikakuName(*record->SubHomonsyaSikakuID);
            if (!name.isEmpty())
                visitors += QLatin1Char('(') + name + QLatin1Char(')');
        }
    }
    put(QStringLiteral("AR5"), visitors);
    put(QStringLiteral("J7"), fKiroku2DateTimeText(homonDate, *record->HomonTimeRange));

    // Vital signs of the patient state.
    static const char* const kVitalCells[] = {"J10", "Y10", "AN10", "BC10"};
    // Remembers which of the four fixed cells are taken, so that each one is filled by the first
    // matching item only.
    std::array<bool, 4> written{};
    int slot = 0;
    for (int i = 0; i < record->KanjyaJyotaiList->Count(); ++i) {
        const auto* item = zx::zx_cast<TZVRiyosyaCareKiroku>(record->KanjyaJyotaiList->Items(i));
        const TZBCKKomoku* komoku = item != nullptr ? texts.Komoku(*item) : nullptr;
        // Items of another category and items without a value are passed over before any slot is
        // counted, so they leave no gap among the further slots.
        if (komoku == nullptr || komoku->CKBunruiID()->IsNull() || komoku->CKBunruiID()->Number() != keys.Bunrui ||
            item->IsValueNull())
            continue;
        // An item without a general item gets −2 and not −1, because −1 is the mark of an unset
        // key and the two would otherwise match.
        const int general = komoku->HanyoKomokuID()->IsNull() ? -2 : komoku->HanyoKomokuID()->Number();
        bool done = false;
        // A second item with the same general item finds its cell taken and falls through to the
        // further slots. With two temperatures, the first goes to J10 and the second to the next
        // free pair, such as C12 and J12.
        for (int k = 0; k < 4 && !done; ++k)
            if (!written[k] && general == keys.Items[k]) {
                put(QString::fromLatin1(kVitalCells[k]), texts.ValueText(*komoku, *item, false));
                written[k] = true;
                done = true;
            }
        if (done)
            continue;
        if (slot < VitalSlotNameCells().size()) {
            const TZXData* display =
                jyotaiEntry != nullptr && !item->CareKirokuJyokenID->IsNull()
                    ? TZBRiyosyaDataEnv::FindListItem(*jyotaiEntry->KanjyaJyotaiList, item->CareKirokuJyokenID->Number())
                    : nullptr;
            const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(display);
            put(VitalSlotNameCells()[slot], condition != nullptr ? condition->DispKomokuName->Text() : QString());
            put(VitalSlotValueCells()[slot], texts.ValueText(*komoku, *item, true));
        }
        ++slot;  // a ninth and later item is counted, written nowhere
    }

    // Face scale, earlier layout: one judgement marks its cell, several number theirs.
    if (!NewLayout) {
        static const char* const kFaceCells[] = {"M20", "U20", "AC20", "AK20", "AS20"};
        const TZXNumber* judgements[] = {record->FaceHandan1, record->FaceHandan2, record->FaceHandan3,
                                         record->FaceHandan4, record->FaceHandan5};
        // Counts the judgements that are set before any is written, since the mark depends on
        // whether there is one or several.
        int count = 0;
        for (const TZXNumber* j : judgements)
            if (!j->IsNull())
                ++count;
        for (int k = 0; k < 5; ++k) {
            const TZXNumber* j = judgements[k];
            if (j->IsNull() || j->Number() < 1 || j->Number() > 5)
                continue;
            // The judgement's value picks the cell and its position gives the number. FaceHandan1
            // = 3 alone puts "○" in AC20; with FaceHandan2 = 5 as well, AC20 gets "1" and AS20
            // gets "2".
            put(QString::fromLatin1(kFaceCells[j->Number() - 1]),
                count == 1 ? QStringLiteral("○") : QString::number(k + 1));
        }
    }

    // Nursing content lines, only with the entry of the nursing content.
    if (naiyoEntry != nullptr) {
        // Collected before writing, so that an item whose master entry is not found takes no cell
        // and the lines stay consecutive. Lines beyond the last cell are not written.
        QStringList lines;
        for (int i = 0; i < record->JissiKangoNaiyoList->Count(); ++i) {
            const auto* item = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->Items(i));
            if (const TZBCKKomoku* komoku = item != nullptr ? texts.Komoku(*item) : nullptr)
                lines << texts.ValueText(*komoku, *item, true);
        }
        const QStringList cells = NaiyoCells(NewLayout);
        for (int i = 0; i < lines.size() && i < cells.size(); ++i)
            put(cells[i], lines[i]);
    }

    put(QStringLiteral("E34"), record->Biko->Text());
    // The revised template has the second remark in column A and the GAF score in AX of the same
    // row; the score has no cell in the other templates.
    put(revised ? QStringLiteral("A55") : QStringLiteral("E55"), record->Biko2->Text());
    if (revised && !record->GafHanteiAtai->IsNull())
        put(QStringLiteral("AX55"), QString::number(record->GafHanteiAtai->Number()));
    put(QStringLiteral("P60"), fKiroku2DateTimeText(record->NextHomonDate->IsNull() ? 0 : record->NextHomonDate->Date(),
                                                    *record->NextHomonTimeRange));
    const QString project = projectName(*record->ZXOpenKey());
    // An empty name is not written, which leaves whatever the template holds in A63.
    if (!project.isEmpty())
        put(QStringLiteral("A63"), project);
}
