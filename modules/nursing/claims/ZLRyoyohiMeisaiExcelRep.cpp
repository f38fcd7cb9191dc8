/*
 * Prints one claim onto the fixed cells of the care-cost statement. WriteData loads the recipient
 * and the office, fills the heading, then hands over to WriteMarksAndPeriods for ovals, dates and
 * notes and to WriteTotals for the sums. Public-expense numbers, the visit calendar and the detail
 * rows come last, because they are written only if LoadKouhiView succeeds. Values that are absent
 * mostly leave the template's own content in place. Cell addresses are written out in the code, so
 * a change to the template's layout has to be repeated here.
 */
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"

namespace {

const QString kDate = QStringLiteral("gg  ee  \"年\"  m  \"月\"  d  \"日\"");

// The cells of one detail code. A null cell means that the form has no place for that figure.
struct Row {
    const char* code;
    const char* tanka;
    const char* nissu;
    const char* kingaku;
    const char* kohi;
};

// A detail of "991010", for example, goes to I37, M37, O37 and S37. "991400" has only the cells
// O69 and S69.
constexpr Row kRows[] = {
    {"991010", "I37", "M37", "O37", "S37"}, {"991011", "I38", "M38", "O38", "S38"},
    {"991020", "I40", "M40", "O40", "S40"}, {"991021", "I41", "M41", "O41", "S41"},
    {"991210", "I43", "M43", "O43", "S43"}, {"991211", "I44", "M44", "O44", "S44"},
    {"991220", "I46", "M46", "O46", "S46"}, {"991221", "I47", "M47", "O47", "S47"},
    {"991030", "I50", "M50", "O50", "S50"}, {"991031", "I51", "M51", "O51", "S51"},
    {"991040", "I53", "M53", "O53", "S53"}, {"991050", "I55", "M55", "O55", "S55"},
    {"991060", "I57", "M57", "O57", "S57"}, {"991070", "I59", "M59", "O59", "S59"},
    {"991080", "I61", "M61", "O61", "S61"}, {"991090", "I62", "M62", "O62", "S62"},
    {"991100", "I66", "M66", "O66", "S66"}, {"991400", nullptr, nullptr, "O69", "S69"},
    {"991410", nullptr, nullptr, "O71", "S71"}, {"991350", "AD43", "AI43", "AK43", "AQ43"},
    {"991360", nullptr, nullptr, "AK45", "AQ45"}, {"991370", nullptr, nullptr, "AK47", "AQ47"},
    {"991380", "AD49", "AI49", "AK49", "AQ49"}};

// Rows whose second code is used only when the claim has no detail of the first.
struct SharedRow {
    const char* first;
    const char* second;
    const char* kingaku;
    const char* kohi;
};

// With details of both "991330" and "991320", row 39 shows the first. With "991320" alone, it
// shows that one.
constexpr SharedRow kSharedRows[] = {{"991330", "991320", "AK39", "AQ39"}, {"991341", "991340", "AK41", "AQ41"}};

// Turns a null cell into an empty address, since fromLatin1 on its own would not tell the two
// cases apart for the reader of the tables.
QString text(const char* ACell)
{
    return ACell ? QString::fromLatin1(ACell) : QString();
}

} // namespace

void TZLRyoyohiMeisaiExcelRep::WriteData(TObject* AData)
{
    auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AData);
    if (!claim || !WorkSheet())
        return;
    TZLRyoyohiSeikyuKanri& C = *claim;
    // The recipient is found by the claim's own key, so the key has to be copied before the load.
    FRiyosya->ZXOpenKey()->Assign(C.ZXOpenKey());
    FRiyosya->LoadFromDB();
    // The office is loaded before the provider text is put, because ProviderText is not given the
    // office here. A claim without an office leaves Z15 untouched.
    if (!C.JigyosyoID->IsNull()) {
        LoadJigyosyo(C.JigyosyoID->Number());
        Put(QStringLiteral("Z15"), ProviderText(QString()));
    }
    PutHeading(C);
    // The insurer number, the symbol and number, and the benefit ratio go together: with no
    // insurer number, or with insurance type "3", all three are left out.
    if (!C.HokensyaNo->Text().isEmpty() && C.HokenSyurui1->Text() != QLatin1String("3")) {
        PutHokensyaNo(27, C.HokensyaNo->Text());
        Put(QStringLiteral("AG10"), C.KigoBango->Text());
        const QString ratio = KyufuWariaiText(C);
        if (!ratio.isEmpty())
            Put(QStringLiteral("AR7"), ratio);
    }
    Put(QStringLiteral("R5"), C.Todofuken->Text());
    Put(QStringLiteral("U5"), C.StationCd->Text());
    // Empty labels are not written, so a code without a label keeps what the template has in the
    // cell.
    const auto putLabel = [&](const char* ACell, const QString& ALabel) {
        if (!ALabel.isEmpty())
            Put(QString::fromLatin1(ACell), ALabel);
    };
    putLabel("AI4", HokenSyurui1Label(C.HokenSyurui1->Text()));
    putLabel("AM4", HokenSyurui2Label(C.HokenSyurui2->Text()));
    putLabel("AQ4", HonninKazokuLabel(C.HonninKazokuKbn->Text()));
    PutRecipient(QStringLiteral("E17"), QStringLiteral("I17"), QStringLiteral("K17"), QStringLiteral("M17"),
                 QStringLiteral("O17"));
    PutLines(QStringLiteral("Q16"), C.Tokki->Text(), 4);
    putLabel("H18", SyokumuRiyuLabel(C.SyokumuRiyu->Text()));
    PutLines(QStringLiteral("D20"), C.SinsinJyotai->Text(), 6);
    // The three numbers are printed even where a disease is empty. With only the first one given,
    // the lines read "1." with its name, then "2." and "3." alone, followed by the free text.
    PutLines(QStringLiteral("D24"),
             QStringLiteral("1.") + C.Syusyobyo1->Text().trimmed() + QStringLiteral("\r\n2.") + C.Syusyobyo2->Text().trimmed()
                 + QStringLiteral("\r\n3.") + C.Syusyobyo3->Text().trimmed() + QStringLiteral("\r\n")
                 + C.SyusyobyoNaiyo->Text().trimmed(),
             5);
    WriteMarksAndPeriods(C);
    WriteTotals(C);

    // The parts above are already on the sheet when this fails; the ones below are then left out.
    if (!LoadKouhiView(C))
        return;
    PutKouhiNumbers(C.KohiFutanCD1->Text(), 10, 5, 15);
    PutKouhiNumbers(C.KohiFutanCD2->Text(), 12, 5, 15);
    WriteCalendar(C, [](const TZLHoumonDateInfo& AVisit) { return HoumonKbnMarks(AVisit.HoumonKbn->Text(), false); });
    WriteDetails(C);
    // The statement left open for the user starts at its top.
    Sheet().selectCell(office::CellAddress{0, 0});
}

void TZLRyoyohiMeisaiExcelRep::WriteMarksAndPeriods(TZLRyoyohiSeikyuKanri& C)
{
    // One of the two ovals is drawn in either case: "2" marks M28, and any other value, an empty
    // one included, marks O28.
    Oval(C.KijyunKokujiSippeiUmu->Text() == QLatin1String("2") ? QStringLiteral("M28") : QStringLiteral("O28"), 3, 0, 10, 10);
    if (C.JinkoKokyukiUmu->Value())
        Oval(QStringLiteral("D29"), 3, 2, 10, 10);
    if (C.KikanKanyuUmu->Value())
        Oval(QStringLiteral("J29"), 3, 0, 10, 10);
    if (C.JyokusoUmu->Value())
        Oval(QStringLiteral("P29"), 3, 0, 10, 10);
    // These two codes are marked independently, so a claim with both gets both ovals, although
    // WriteDetails prints the amount of only one of them in row 39.
    if (C.FindMeisai(QStringLiteral("991330")))
        Oval(QStringLiteral("AA38"), 3, 0, 10, 10);
    if (C.FindMeisai(QStringLiteral("991320")))
        Oval(QStringLiteral("AH38"), 3, 0, 10, 10);

    // Each period is paired with its row on the form. Row 33 is not used, so the row cannot be
    // derived from the position in the list.
    const std::pair<const TZXDateRange*, int> periods[] = {
        {C.SijiKikan1, 31}, {C.SijiKikan2, 32}, {C.TokubetuSijiKikan1, 34}, {C.TokubetuSijiKikan2, 35}};
    for (const auto& [period, row] : periods) {
        const QString r = QString::number(row);
        // With no start date, column L of the row is blanked instead of a date being put in column
        // F. The end date is handed on in both cases.
        if (period->FrDate()->IsNull())
            Put(QStringLiteral("L") + r, QString());
        else
            PutDate(QStringLiteral("F") + r, kDate, *period->FrDate());
        PutDate(QStringLiteral("N") + r, kDate, *period->ToDate());
    }
    PutDate(QStringLiteral("Y21"), kDate, *C.HomonDate->FrDate());
    PutDate(QStringLiteral("Y24"), kDate, *C.HomonDate->ToDate());
    if (!C.HomonSyuryoTime->IsNull()) {
        // Noon counts as afternoon: 12:00 marks AG25 and 11:59 marks AG23.
        if (C.HomonSyuryoTime->Hour().toInt() >= 12)
            Oval(QStringLiteral("AG25"), 0, 10, 25, 13);
        else
            Oval(QStringLiteral("AG23"), 5, 10, 25, 13);
        Put(QStringLiteral("AI24"), TimeText(*C.HomonSyuryoTime));
    }
    static const char* const endCells[] = {"AA26", "AG26", "AN26", "AA27", "AG27"};
    const QString state = C.HomonSyuryoJyokyo->Text();
    // The one-character code becomes an index counted from "1": "3" gives 2 and so AN26. Empty or
    // longer texts give -1, and other characters fall outside 0 to 4, so neither draws an oval.
    const int endIndex = state.size() == 1 ? state.at(0).unicode() - '1' : -1;
    if (endIndex >= 0 && endIndex < 5)
        Oval(QString::fromLatin1(endCells[endIndex]), 5, 0, 10, 10);
    // Code "5" has its own text shape on the sheet. It is made visible only for this code and then
    // takes the free text.
    if (state == QLatin1String("5")) {
        Sheet().setShapeVisible(QStringLiteral("訪問終了_他内容"), true);
        Sheet().setShapeText(QStringLiteral("訪問終了_他内容"), C.HokaSyuryoNaiyo->Text());
    }
    PutDate(QStringLiteral("Y28"), kDate, *C.SiboDate);
    if (!C.SiboTime->IsNull()) {
        // As for the end of the visit, hours from 12 on take the lower cell, here AH29.
        Oval(C.SiboTime->Hour().toInt() >= 12 ? QStringLiteral("AH29") : QStringLiteral("AH28"), 0, 0, 25, 13);
        Put(QStringLiteral("AJ28"), TimeText(*C.SiboTime));
    }
    static const char* const placeCells[] = {"Y30", "AB30", "AE30", "AH30", "AK30"};
    const QString place = C.SiboBasyoKbn->Text();
    // Same conversion as for the end state: "2" gives index 1 and so AB30.
    const int placeIndex = place.size() == 1 ? place.at(0).unicode() - '1' : -1;
    if (placeIndex >= 0 && placeIndex < 5)
        Oval(QString::fromLatin1(placeCells[placeIndex]), 12, 0, 10, 10);
    if (place == QLatin1String("5")) {
        Sheet().setShapeVisible(QStringLiteral("死亡場所_他内容"), true);
        Sheet().setShapeText(QStringLiteral("死亡場所_他内容"), C.SiboHokaBasyo->Text());
    }
    Put(QStringLiteral("AE32"), C.IryoKikanName->Text());
    Put(QStringLiteral("Z34"), C.SyujiiName->Text());
    PutDate(QStringLiteral("Y59"), kDate, *C.SyujiiTyokkinHokokuDate);
    PutLines(QStringLiteral("AB60"), C.JyohoTeikyoGaiyo->Text(), 2);
    Put(QStringLiteral("AF64"), C.JyohoTeikyoSityosonName->Text());

    // One numbered line of the notes. content is null for the entries that have no text of their
    // own, and the loop below tests it before reading.
    struct Note {
        const TZXBoolean* flag;
        const char16_t* label;
        const TZXText* content;
    };
    const Note notes[] = {{C.Tokki1_Hoka_Umu, u"他①", C.Tokki1_Hoka_Naiyo}, {C.Tokki2_Hoka_Umu, u"他②", C.Tokki2_Hoka_Naiyo},
                          {C.Tokki3_JyuUmu, u"従", nullptr},                 {C.Tokki4_TokutiUmu, u"特地", C.Tokki4_TokutiNaiyo},
                          {C.Tokki5_KaigoUmu, u"介護", nullptr},             {C.Tokki6_SienUmu, u"支援", nullptr}};
    QString text;
    // k is the printed number and notes[k - 1] its entry, so the order of the array is the
    // numbering on the form.
    for (int k = 1; k <= 6; ++k) {
        const Note& note = notes[k - 1];
        const QString label = QString::fromUtf16(note.label);
        // A set entry reads " (1) 他① " followed by its text, an unset one "  1  他① ". Brackets and
        // blanks take five characters either way, which keeps the labels at the same position in
        // the text.
        if (note.flag->Value())
            text += QStringLiteral(" (%1) ").arg(k) + label + QStringLiteral(" ") + (note.content ? note.content->Text() : QString());
        else
            text += QStringLiteral("  %1  ").arg(k) + label + QStringLiteral(" ");
        text += QStringLiteral("\r\n");
    }
    // Each entry ended with a line break, so the claim's free notes start on a line of their own.
    PutLines(QStringLiteral("W66"), text + C.TokkiJiko->Text(), 8);
}

void TZLRyoyohiMeisaiExcelRep::WriteTotals(const TZLRyoyohiSeikyuKanri& C)
{
    PutAmount(QStringLiteral("AQ20"), *C.JituNissu_Hoken, true);
    PutAmount(QStringLiteral("AQ22"), *C.JituNissu_Kohi1, true);
    PutAmount(QStringLiteral("AQ24"), *C.JituNissu_Kohi2, true);
    PutAmount(QStringLiteral("D73"), *C.GokeiHokenSeikyuKingaku, true);
    // A null amount and a stored one count as different even if the stored one is 0. Two equal
    // amounts, say 30000 and 30000, do not differ, and the public-expense cell is then not
    // written.
    const auto differs = [&](const TZXNumber& A) {
        return A.IsNull() != C.GokeiHokenSeikyuKingaku->IsNull() || A.Number() != C.GokeiHokenSeikyuKingaku->Number();
    };
    if (differs(*C.GokeiKohiSeikyuKingaku1))
        PutAmount(QStringLiteral("D76"), *C.GokeiKohiSeikyuKingaku1, true);
    if (differs(*C.GokeiKohiSeikyuKingaku2))
        PutAmount(QStringLiteral("D78"), *C.GokeiKohiSeikyuKingaku2, true);
    PutAmount(QStringLiteral("W73"), *C.GokeiHokenFutanKingaku, true);
    PutAmount(QStringLiteral("W76"), *C.Gokei_Kohi1FutanKingaku, true);
    PutAmount(QStringLiteral("W78"), *C.Gokei_Kohi2FutanKingaku, true);
    // Both choices lie in the same cell, so they differ only in the figures passed to Oval. Any
    // other code draws nothing.
    if (C.GengakuTaniKbn->Text() == QLatin1String("1"))
        Oval(QStringLiteral("W74"), 5, 65, 10, 10);
    else if (C.GengakuTaniKbn->Text() == QLatin1String("2"))
        Oval(QStringLiteral("W74"), 5, 80, 15, 10);
    if (C.MenjyoYuyoKbn->Text() == QLatin1String("1"))
        Oval(QStringLiteral("W75"), 5, 15, 20, 10);
    else if (C.MenjyoYuyoKbn->Text() == QLatin1String("2"))
        Oval(QStringLiteral("W75"), 5, 40, 50, 10);
    // The shape is shown whether or not there is a value; without one it keeps the template's
    // text.
    Sheet().setShapeVisible(QStringLiteral("減額割合"), true);
    if (!C.GengakuMenjyoValue->IsNull())
        Sheet().setShapeText(QStringLiteral("減額割合"), AmountText(C.GengakuMenjyoValue->Number(), true));
    PutLines(QStringLiteral("AJ77"), C.Gokei_Biko->Text(), 5);
}

void TZLRyoyohiMeisaiExcelRep::WriteDetails(TZLRyoyohiSeikyuKanri& C)
{
    // The table drives the lookup, so a detail whose code is in neither table nor in the
    // management row below is not printed by this method. A code the claim lacks leaves its row
    // alone.
    for (const Row& row : kRows)
        if (const TZLRyoyohiMeisai* detail = C.FindMeisai(QString::fromLatin1(row.code)))
            PutDetailRow(*detail, text(row.tanka), text(row.nissu), text(row.kingaku), text(row.kohi), false);
    for (const SharedRow& row : kSharedRows) {
        const TZLRyoyohiMeisai* detail = C.FindMeisai(QString::fromLatin1(row.first));
        // The second code is looked up only when the first is missing, so the two never write over
        // each other.
        if (!detail)
            detail = C.FindMeisai(QString::fromLatin1(row.second));
        if (detail)
            PutDetailRow(*detail, QString(), QString(), text(row.kingaku), text(row.kohi), false);
    }
    // Both management codes share row 37 and are therefore passed in one call. Either may be
    // absent from the claim, and the results go on without a test here, unlike in the loops above.
    PutManagementRow(C.FindMeisai(QStringLiteral("991300")), false, C.FindMeisai(QStringLiteral("991310")),
                     {QStringLiteral("Y37"), QStringLiteral("AD37"), QStringLiteral("AI37"), QStringLiteral("AK37"),
                      QStringLiteral("AQ37")},
                     false, true);
}
