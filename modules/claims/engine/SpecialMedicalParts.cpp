/*
 * Builds two parts of a claim statement, the special medical treatments and the emergency
 * treatment, and appends them to each payer of the group. Both builders walk the office's
 * institutions that claim on the statement's form, load each institution's month record for the
 * recipient, and make one part per institution and payer. Treatments are totalled and priced from
 * the item master, with a public programme's share counted from the days it covers; the emergency
 * part is copied from the month record as it stands. All loads share the input's query, one after
 * another.
 */
#include "modules/claims/engine/SpecialMedicalParts.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/SpecialTreatment.h"
#include "framework/core/ZXOpenKey.h"

#include <memory>
#include <set>

// Each form listed here is also in hasTokuteiSinryo, which adds 4, 9 and 52: those three carry
// treatments but no emergency part.
bool hasKinkyuRyoyo(int yosikiCD)
{
    static const std::set<int> forms{3, 8, 42, 43, 44, 92};
    return forms.count(yosikiCD) > 0;
}

bool hasTokuteiSinryo(int yosikiCD)
{
    static const std::set<int> forms{3, 4, 8, 9, 42, 43, 44, 52, 92};
    return forms.count(yosikiCD) > 0;
}

// The result selects the items of the master in pMakeTokuteiSinryo, and "2" also decides which
// severity of the recipient is used there. Other resource codes give an empty string.
QString fTokuteiSinryoType(int sigenCD)
{
    switch (sigenCD) {
    case 330: case 510: case 1330:
        return QStringLiteral("2");
    case 340: case 520: case 1340:
        return QStringLiteral("1");
    case 350: case 530: case 1350:
        return QStringLiteral("3");
    default:
        return QString();
    }
}

namespace {

int dayOf(rtl::TDateTime date)
{
    int y = 0, m = 0, d = 0;
    rtl::decodeDate(date, y, m, d);
    return d;
}

// Null counts as zero, which suits sums; where a blank must stay blank, pMakeKinkyuRyoyo uses its
// own numberText.
int numberOf(const TZXNumber* value)
{
    return value->IsNull() ? 0 : value->Number();
}

// The institutions of the office whose resource claims on the form in the month.
std::vector<const TKikan*> claimingInstitutions(const TSpecialMedicalInput& in)
{
    // The pointers belong to the master's KikanList, so the result must not outlive it or be kept
    // across a change to it.
    std::vector<const TKikan*> result;
    for (const auto& kikan : in.Master.KikanList) {
        if (kikan->JigyosyoCD == in.JigyosyoCD && in.Master.GetYousikiCD(in.ServiceYM, kikan->SigenCD) == in.YosikiCD)
            result.push_back(kikan.get());
    }
    return result;
}

template <class Record>
void openMonth(Record& record, const TSpecialMedicalInput& in, int kikanCD)
{
    record.ZXOpenKey()->ZXKikanID()->SetKikanID(kikanCD);
    record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(in.RiyosyaKey);
    record.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(in.ServiceYM / 100, in.ServiceYM % 100, 1));
    record.SetQuery(&in.Query);
}

// The recipient's programme of a payer's payer number; none for the insurance alone.
const TRituTable* programmeOf(const TRiyosyaInfo& recipient, const TSpecialMedicalPayer& payer)
{
    // A payer without a programme is the insurance alone. Otherwise the payer number links to the
    // recipient's own entry, whose DayValue tells the covered days.
    if (payer.Kohi == nullptr)
        return nullptr;
    for (const auto& kohi : recipient.KohiList) {
        if (kohi->FutansyaNo == payer.Kohi->FutansyaNo)
            return kohi.get();
    }
    return nullptr;
}

// One treatment's detail line for one payer.
std::unique_ptr<TTokuteiMeisai> detailLine(const TZOTokuteiSinryoGekkan& month, const TZOTokuteiSinryoGekkanGoukei& total,
                                           const TCarecalcTokuteiSinryoM& item, const TRituTable* kohi)
{
    auto line = std::make_unique<TTokuteiMeisai>();
    const int number = total.SikibetuNo()->Number();
    // Padded to two digits, so 7 becomes "07".
    line->SikibetuNo = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    line->Name = item.SinryoName()->Text();
    line->Tanisu = QString::number(numberOf(item.Tanni()));
    line->HokenKaisu = QString::number(numberOf(total.Kaisu()));
    line->HokenTanisu = QString::number(numberOf(total.GokeiTanisu()));
    line->Syobyo = total.SyobyoName_EDIT()->Text();
    // The set drops repeated days and sorts them: entries on the 10th, 3rd and 10th give "3,10".
    std::set<int> days;
    int kohiCount = 0;
    for (int i = 0; i < month.TokuteiSinryoGekkanMeisaiList()->Count(); ++i) {
        const TZOTokuteiSinryoGekkanMeisai* entry = month.Meisai(i);
        // An entry belongs to this total when service type, identification number and history
        // number all agree; without the last, entries of separate histories would be mixed into
        // one line.
        if (entry->ServiceSyuruiCD()->Text() != total.ServiceSyuruiCD()->Text() || entry->SikibetuNo()->Number() != number
            || entry->RirekiNum()->Text() != total.RirekiNum()->Text())
            continue;
        const int count = numberOf(entry->Kaisu());
        if (count <= 0)
            continue;
        const int day = dayOf(entry->EntryDate());
        days.insert(day);
        // DayValue is indexed by the day of the month, 1 to 31. An entry counts for the programme
        // with its full count when its day is covered.
        if (kohi != nullptr && kohi->DayValue[day] != 0)
            kohiCount += count;
    }
    QStringList dayTexts;
    for (int day : days)
        dayTexts << QString::number(day);
    line->Tekiyo = dayTexts.join(u',');
    // With 50 units an item and entries of 1 and 2 on covered days, the programme gets a count of
    // 3 and 150 units. Without covered days both texts stay empty, which the caller's sum reads as
    // 0.
    if (kohiCount > 0) {
        line->KohiKaisu = QString::number(kohiCount);
        line->KohiTanisu = QString::number(numberOf(item.Tanni()) * kohiCount);
    }
    return line;
}

} // namespace

// Adds up to one part per institution and payer. The insurance figures are the same for each
// payer; what differs is the programme share.
void pMakeTokuteiSinryo(const TSpecialMedicalInput& in, const std::vector<TSpecialMedicalPayer>& group)
{
    const rtl::TDateTime monthFirst = rtl::encodeDate(in.ServiceYM / 100, in.ServiceYM % 100, 1);
    std::unique_ptr<TCarecalcTokuteiSinryoListM> items;
    for (const TKikan* kikan : claimingInstitutions(in)) {
        const QString type = fTokuteiSinryoType(kikan->SigenCD);
        if (items == nullptr) {
            // The item master of the month, read once for the statement.
            items = std::make_unique<TCarecalcTokuteiSinryoListM>();
            items->SetQuery(&in.Query);
            items->CSiteiTukiChk()->SetValue(true);
            items->CSiteiTuki()->SetDate(monthFirst);
            items->CTokuteiType()->SetText(type);
            // This load runs for the first institution, before any part has been added, so a
            // failure leaves the payers without treatment parts from this call.
            if (!items->LoadFromDB())
                return;
        }
        TZOTokuteiSinryoGekkan month;
        openMonth(month, in, kikan->KikanCD);
        if (!month.LoadFromDB())
            continue;
        // Type "2" is graded by a severity of its own; the other types share TokuteiSinryoJyudo.
        const QString severity =
            type == QStringLiteral("2") ? in.Recipient.TokubetuSinryoJyudo : in.Recipient.TokuteiSinryoJyudo;
        // The totals read below are built by this call from the loaded entries, so it has to come
        // after the load and before the list is counted.
        month.MakeGoukei(in.ServiceYM, true, in.StayStart, severity, *items);
        if (month.TokuteiSinryoGekkanGoukeiList()->Count() == 0)
            continue;
        for (const TSpecialMedicalPayer& payer : group) {
            auto part = std::make_unique<THknRepTokuteiSinryo>();
            const TRituTable* kohi = programmeOf(in.Recipient, payer);
            qint64 units = 0;
            qint64 kohiUnits = 0;
            for (int i = 0; i < month.TokuteiSinryoGekkanGoukeiList()->Count(); ++i) {
                const TZOTokuteiSinryoGekkanGoukei* total = month.Goukei(i);
                // A treatment missing from the item master has neither name nor units to claim.
                const TCarecalcTokuteiSinryoM* item =
                    FindTokuteiSinryo(*items, total->ServiceSyuruiCD()->Text(), total->SikibetuNo()->Text(), monthFirst);
                if (item == nullptr)
                    continue;
                auto line = detailLine(month, *total, *item, kohi);
                units += line->HokenTanisu.toLongLong();
                kohiUnits += line->KohiTanisu.toLongLong();
                part->Items.push_back(std::move(line));
            }
            // Every treatment may have been missing from the master; a part without lines is not
            // added.
            if (part->Items.empty())
                continue;
            part->HokenGokei = QString::number(units);
            // A payer with a programme rate gets a programme total even when it is 0; for the
            // others the field stays empty.
            if (payer.KohiRate >= 1)
                part->KohiGokei = QString::number(kohiUnits);
            payer.Payer->TokuteiSinryo.push_back(std::move(part));
        }
    }
}

// The month record is written out once per payer with identical content, without a split between
// insurance and programme.
void pMakeKinkyuRyoyo(const TSpecialMedicalInput& in, const std::vector<TSpecialMedicalPayer>& group)
{
    for (const TKikan* kikan : claimingInstitutions(in)) {
        TZOKinkyujiRyoyoKanri month;
        openMonth(month, in, kikan->KikanCD);
        // A loaded record is not enough: the month must also be flagged for claiming.
        if (!month.LoadFromDB() || !month.IsKinkyuRyoyoSeikyu()->Value())
            continue;
        for (const TSpecialMedicalPayer& payer : group) {
            auto part = std::make_unique<THknRepKinkyuRyoyo>();
            // The record numbers its three disease slots from 1, the part's arrays from 0. A
            // missing start date becomes -1, since 0 would be a date value.
            for (int no = 1; no <= 3; ++no) {
                const std::size_t i = static_cast<std::size_t>(no - 1);
                part->Syobyo[i] = month.SyobyoMei_KI(no)->Text();
                part->TiryoStartDate[i] = month.SyobyoDate_KI(no)->IsNull() ? -1 : month.SyobyoDate_KI(no)->Date();
                part->SyoteiSyobyo[i] = month.SyobyoMei_SY(no)->Text();
                part->SyoteiStartDate[i] = month.SyobyoDate_SY(no)->IsNull() ? -1 : month.SyobyoDate_SY(no)->Date();
            }
            // Keeps an unentered figure apart from an entered 0: null gives an empty text, 0 gives
            // "0".
            const auto numberText = [](const TZXNumber* value) {
                return value->IsNull() ? QString() : QString::number(value->Number());
            };
            part->OusinKikan = month.IryokikanMei_OU()->Text();
            part->OusinNissu = numberText(month.IryokikanDay_OU());
            part->TuinKikan = month.IryokikanMei_TU()->Text();
            part->TuinNissu = numberText(month.IryokikanDay_TU());
            part->RehabiriTensu = numberText(month.RihaTen());
            part->SyotiTensu = numberText(month.SyotiTen());
            part->SyujutuTensu = numberText(month.SyujyutuTen());
            part->MasuiTensu = numberText(month.MasuiTen());
            part->HosyasenTensu = numberText(month.HousyasenTen());
            part->GoukeiTensu = numberText(month.TokuteiTiryoGokeiTen());
            for (int i = 0; i < month.TekiyoList()->Count(); ++i)
                part->Tekiyo.add(month.Tekiyo(i)->Tekiyo()->Text());
            payer.Payer->KinkyuRyoyo.push_back(std::move(part));
        }
    }
}
