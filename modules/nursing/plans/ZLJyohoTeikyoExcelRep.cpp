/*
 * Fills an information-provision letter into the active template sheet and names the template file
 * that suits it. WriteData checks the letter and the sheet, writes the date, addressee and office,
 * and then calls WriteRecipient, WritePhysician and WriteBody, which take a present sheet for
 * granted or leave it to that check. The addressee kind "1" to "4" and the layout version decide
 * the cells, so the template choice and the cell tables have to agree. Sex, era, care level and
 * daily living are shapes switched visible or hidden. The caller's public members must be set
 * before WriteData runs.
 */
#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

namespace {

const QString kMunicipality = QStringLiteral("1");
const QString kHealthCentre = QStringLiteral("2");
const QString kSchool = QStringLiteral("3");
const QString kInstitution = QStringLiteral("4");

// Layout versions compare as texts: "6" and later are the newer forms, an empty or
// earlier text the older ones.
bool fromLayout(const QString& ALayout, const char* AVersion)
{
    // A result of zero or more means ALayout equals AVersion or sorts after it: against "6", the
    // texts "6" and "8" pass, while "5" and an empty text do not.
    return ALayout.compare(QLatin1String(AVersion)) >= 0;
}

// Pairs an activity with the letter's field for it, held as a pointer to member so that one loop
// can read six fields from whatever letter it is given.
struct DailyLiving {
    const char16_t* activity;
    TZXText* const TZLKangoJyohoteikyo::*field;
};

// The activity text is also the first half of the shape names in the template, as in "移動_自立", so
// it must match them character for character.
const DailyLiving kDailyLiving[] = {
    {u"移動", &TZLKangoJyohoteikyo::JirituKbnIdo},     {u"排泄", &TZLKangoJyohoteikyo::JirituKbnHaisetu},
    {u"着替", &TZLKangoJyohoteikyo::JirituKbnKigae},   {u"食事", &TZLKangoJyohoteikyo::JirituKbnSyokuji},
    {u"入浴", &TZLKangoJyohoteikyo::JirituKbnNyuyoku}, {u"整容", &TZLKangoJyohoteikyo::JirituKbnSeiyo},
};

// These are shape names in the template; WriteData hides the whole set before it shows the one
// that applies.
const char16_t* const kLevels[] = {u"自立", u"要支援１", u"要支援２", u"要介護１",
                                   u"要介護２", u"要介護３", u"要介護４", u"要介護５"};

// The cell of a content by addressee "1" to "4"; empty where the addressee has none.
struct BodyCells {
    const char* cells[4];
};

QString cellOf(const BodyCells& ACells, const QString& AAddressee)
{
    // A text that is not a number converts to 0 and so to index -1, which the range check turns
    // into an empty cell name. Addressee "2" gives index 1, the second entry.
    const int index = AAddressee.toInt() - 1;
    return index >= 0 && index < 4 ? QString::fromLatin1(ACells.cells[index]) : QString();
}

} // namespace

QString fGetJyohoteikyoTemplateFileName(const TZLKangoJyohoteikyo& ALetter)
{
    const QString addressee = ALetter.JyohoTeikyoSakiKbn->Text();
    // The same "6" boundary decides two things here: whether kinds "3" and "4" have a template,
    // and whether the file name carries "_H30".
    const bool newer = fromLayout(ALetter.SyosikiKbn->Text(), "6");
    QString name;
    if (addressee == kMunicipality)
        name = QStringLiteral("市町村等宛");
    else if (addressee == kHealthCentre)
        name = QStringLiteral("保健所長宛");
    else if (newer && addressee == kSchool)
        name = QStringLiteral("学校宛");
    else if (newer && addressee == kInstitution)
        name = QStringLiteral("医療機関宛");
    if (name.isEmpty())
        return QString();
    // Addressee "3" with layout "6" gives "医_訪問看護の情報提供書（学校宛）_H30.zxt"; addressee "1" with layout
    // "5" gives the 市町村等宛 name without "_H30".
    return QStringLiteral("医_訪問看護の情報提供書（") + name + QStringLiteral("）") +
           (newer ? QStringLiteral("_H30") : QString()) + QStringLiteral(".zxt");
}

void TZLJyohoTeikyoExcelRep::PutNumber(const QString& ACell, const TZXNumber& ANumber)
{
    // A null number leaves the template's cell as it is, so an unset count is not shown as 0.
    if (ANumber.IsNull() || WorkSheet() == nullptr)
        return;
    WorkSheet()->setNumber(ACell, ANumber.Number());
}

void TZLJyohoTeikyoExcelRep::WriteData(TObject* AData)
{
    // A null object or one of another class ends the method quietly, with the sheet unchanged.
    const auto* letter = dynamic_cast<const TZLKangoJyohoteikyo*>(AData);
    if (letter == nullptr || WorkSheet() == nullptr)
        return;
    const QString addressee = letter->JyohoTeikyoSakiKbn->Text();
    Put(QStringLiteral("BC2"), letter->SakuseiDate->IsNull() ? QStringLiteral("　　　　年　　月　　日")
                                                             : letter->SakuseiDate->WarekiShortString());
    Put(QStringLiteral("A5"), letter->JyohoTeikyoSakiName->Text() + QStringLiteral(" 殿"));
    if (addressee == kInstitution)
        Put(QStringLiteral("A10"), letter->NyuinNyusyoIryoKikan->Text());

    // The parts are stacked in one cell: the address followed by a blank line, the provider name
    // on its own line, then the office name. An empty address or provider drops out together with
    // its line breaks.
    QString office;
    if (!OfficeAddress.isEmpty())
        office += OfficeAddress + QStringLiteral("\n\n");
    if (!ProviderName.isEmpty())
        office += ProviderName + QStringLiteral("\n");
    office += OfficeName;
    PutWhenEmpty(QStringLiteral("AP7"), office);
    PutWhenEmpty(QStringLiteral("AX11"), OfficeTel);
    PutWhenEmpty(QStringLiteral("AX12"), OfficeDaihyo);

    WriteRecipient(*letter, addressee);
    WritePhysician(addressee);
    // WritePhysician fills I20 to I22 for a medical institution but I20 and I21 for the others, so
    // this text sits one row lower there. That leaves I24 free for the school's own entry.
    Put(addressee == kInstitution ? QStringLiteral("I24") : QStringLiteral("I23"), letter->Syusyobyo->Text());
    if (addressee == kSchool)
        Put(QStringLiteral("I24"), letter->SyobyoKeika->Text());
    if (addressee == kInstitution) {
        Put(QStringLiteral("I25"), letter->KioReki->Text());
        Put(QStringLiteral("I30"), letter->SonotaRiyoService->Text());
    }

    office::TemplateSheet& sheet = *WorkSheet();
    if (addressee != kSchool) {
        // Hiding the eight levels first means that a mark left visible in the template cannot stay
        // beside the right one. If CareLevelShape returns an empty name, they all stay hidden.
        for (const char16_t* level : kLevels)
            sheet.setShapeVisible(QString::fromUtf16(level), false);
        // A letter with a null NinteiNo passes -2 to CareLevelShape in place of a number.
        const int ninteiNo = letter->NinteiNo->IsNull() ? -2 : letter->NinteiNo->Number();
        const QString shown = CareLevelShape(ninteiNo, YokaigoCD);
        if (!shown.isEmpty())
            sheet.setShapeVisible(shown, true);
    }
    if (addressee == kMunicipality)
        for (const DailyLiving& item : kDailyLiving) {
            const QString activity = QString::fromUtf16(item.activity);
            const QString level = (letter->*item.field)->Text();
            // The three marks are set from one value, so at most one is visible; an empty or other
            // level hides all three.
            sheet.setShapeVisible(activity + QStringLiteral("_自立"), level == QLatin1String("1"));
            sheet.setShapeVisible(activity + QStringLiteral("_一部介助"), level == QLatin1String("2"));
            sheet.setShapeVisible(activity + QStringLiteral("_全面介助"), level == QLatin1String("3"));
        }
    WriteBody(*letter, addressee);
}

void TZLJyohoTeikyoExcelRep::WriteRecipient(const TZLKangoJyohoteikyo& ALetter, const QString& AAddressee)
{
    // Dereferenced without a check, because WriteData has already returned when there is no sheet.
    office::TemplateSheet& sheet = *WorkSheet();
    Put(QStringLiteral("I14"), ALetter.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral(" 様"));
    sheet.setShapeVisible(QStringLiteral("性別_男"), SeibetuCD == QLatin1String("1"));
    sheet.setShapeVisible(QStringLiteral("性別_女"), SeibetuCD == QLatin1String("2"));
    // Without a birth date the era marks, date cells and age cell keep what the template holds.
    if (BirthDate != 0) {
        const QString era = rtl::formatDateTime(u"gg", BirthDate);
        bool named = false;
        // The loop runs through all four names without stopping at a match, because the other
        // three marks must be hidden. For a birth in 昭和, Birth昭和 is shown and named becomes true;
        // for 令和 all four are hidden and named stays false.
        for (const char16_t* name : {u"明治", u"大正", u"昭和", u"平成"}) {
            const bool match = era == QString::fromUtf16(name);
            named = named || match;
            sheet.setShapeVisible(QStringLiteral("Birth") + QString::fromUtf16(name), match);
        }
        if (!named) {
            // An era the form has no mark for is written out in place of the marks.
            for (const char* cell : {"R15", "T15", "U15", "W15", "X15", "AA15"})
                Put(QString::fromLatin1(cell), QString());
            Put(QStringLiteral("Z15"), era);
        }
        Put(QStringLiteral("AD15"), rtl::formatDateTime(u"ee", BirthDate));
        Put(QStringLiteral("AH15"), rtl::formatDateTime(u"mm", BirthDate));
        Put(QStringLiteral("AL15"), rtl::formatDateTime(u"dd", BirthDate));
        // The age is counted at the letter's creation date, not today, so printing it again later
        // gives the same age.
        if (!ALetter.SakuseiDate->IsNull())
            Put(QStringLiteral("AR15"), QString::number(AgeOn(BirthDate, ALetter.SakuseiDate->Date())));
    }
    if (AAddressee != kSchool)
        Put(QStringLiteral("BB15"), ALetter.Syokugyo->Text());
    Put(QStringLiteral("I16"), Address);
    Put(QStringLiteral("I18"), RecipientTel);
}

void TZLJyohoTeikyoExcelRep::WritePhysician(const QString& AAddressee)
{
    if (!PhysicianFound)
        return;
    // The institution's sheet has separate rows for physician and institution name; the others
    // join both in I20, which moves the address up to I21.
    if (AAddressee == kInstitution) {
        Put(QStringLiteral("I20"), SyujiiName);
        Put(QStringLiteral("I21"), IryouKikanName);
        Put(QStringLiteral("I22"), IryouKikanAddress);
    } else {
        Put(QStringLiteral("I20"), IryouKikanName + QStringLiteral("  ") + SyujiiName);
        Put(QStringLiteral("I21"), IryouKikanAddress);
    }
}

void TZLJyohoTeikyoExcelRep::WriteBody(const TZLKangoJyohoteikyo& ALetter, const QString& AAddressee)
{
    const bool from6 = fromLayout(ALetter.SyosikiKbn->Text(), "6");
    const bool from8 = fromLayout(ALetter.SyosikiKbn->Text(), "8");
    // Picks the addressee's column from a row of four cells; an empty entry means that this
    // addressee's form has no place for the text.
    const auto put = [&](const BodyCells& ACells, const TZXText& AText) { Put(cellOf(ACells, AAddressee), AText.Text()); };

    put({{"I30", "", "", ""}}, *ALetter.ByojyoSyogai);
    PutNumber(cellOf({{"BF32", "BM34", "BM34", ""}}, AAddressee), *ALetter.HoumonNissu);
    PutNumber(cellOf({{"BL32", "", "", ""}}, AAddressee), *ALetter.HoumonKaisu);
    put({{"", "B26", "B28", "C33"}}, *ALetter.SeikatuRizum);
    put({{"", "B28", "B30", "C37"}}, *ALetter.FukuyakuJyokyo);
    put({{"", "B30", "", ""}}, *ALetter.TaijinKankei);
    put({{"", "", "B32", "C41"}}, *ALetter.Kazoku);
    put({{"", "", "", "C45"}}, *ALetter.KangoMondai);
    if (from6)
        put({{"I33", "I35", "", ""}}, *ALetter.KazokuInfo);
    // From layout "6" the family text above takes I33 for addressee "1" and I35 for "2", so this
    // text moves down to I37 and I39. Earlier layouts have no family text and use I33 and I35
    // here.
    put(from6 ? BodyCells{{"I37", "I39", "I35", "C49"}} : BodyCells{{"I33", "I35", "I35", "C49"}}, *ALetter.KangoNaiyo);
    put({{"", "", "I39", "C54"}}, *ALetter.IryoCareRyuiJiko);
    if (AAddressee == kInstitution)
        Put(QStringLiteral("C53"), from8 ? QStringLiteral("（ケア時の具体的な方法や留意点、継続すべき看護等）")
                                         : QStringLiteral("（具体的ケア方法における留意点、継続すべき看護等）"));
    Put(cellOf({{"B56", "B55", "B50", "B65"}}, AAddressee),
        from8 ? QStringLiteral("必要が有る場合には、続紙に記載して添付すること。")
              : QStringLiteral("1　必要が有る場合には、続紙に記載して添付すること。"));
    // The rows below shift with the same change: for addressee "1" this text goes to I43 from
    // layout "6" and to I39 before, and the next one to I49 instead of I45.
    put(from6 ? BodyCells{{"I43", "I43", "", ""}} : BodyCells{{"I39", "I39", "I39", "I39"}}, *ALetter.HituyoFukusiService);
    put(from6 ? BodyCells{{"I49", "I49", "I43", "C60"}} : BodyCells{{"I45", "I45", "I45", "I45"}}, *ALetter.SonotaTokki);
}
