/*
 * Turns one rehabilitation plan into the cells of the older three-sheet workbook, and holds the
 * entry step that both layouts share. WriteData passes a plan on to the virtual MakeSheet, so the
 * class of the writer decides the layout. MakeSheet takes the sheets in turn: it selects one,
 * blanks its names, then fills them; clearing after filling would wipe the values. Activities,
 * body functions and environment factors are placed by their position in the plan's lists, not by
 * their IDs.
 */
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuAssessExcelRep.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/RihaPlanCells.h"
#include "modules/care/rehabplan/workbook/RihaPlanFirstSheet.h"

#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"

#include <utility>

namespace {

// Longer texts (in CP932 bytes) print in the small size.
constexpr qsizetype kLongTextBytes = 204;

// Gives the count's text only while its flag is set. A stored count of 3 with the flag off yields
// an empty text, so a leftover number does not print for a service that is switched off.
QString CountIf(const TZXBoolean* AFlag, const TZXNumber* ACount)
{
    return AFlag->Value() ? ACount->Text() : QString();
}

} // namespace

void TRihaPlanExcelRep::WriteData(TObject* AData)
{
    if (auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(AData))
        MakeSheet(*plan);
}

void TZBRihaKeikakuAssessExcelRep::ClearSheet1(TRihaPlanCells& ACells)
{
    ACells.Clear(RihaCommonFirstSheetKeys());
    // These five are the names MakeSheet fills from its own table of texts; a name added to that
    // table belongs here too.
    ACells.Clear({QStringLiteral("総合的援助の方針"), QStringLiteral("具体的な課題"), QStringLiteral("医師の指示"),
                  QStringLiteral("医学的管理"), QStringLiteral("廃用症候群")});
    // The two sexes are marks rather than text names, so they are hidden instead of blanked.
    ACells.Hide({QStringLiteral("男性"), QStringLiteral("女性")});
}

void TZBRihaKeikakuAssessExcelRep::ClearSheet2(TRihaPlanCells& ACells)
{
    // MakeSheet numbers an activity as 10 * (p + 1), so 10 to 310 answers to list positions 0 to
    // 30, each with four names such as 活動10現状.
    for (const char* part : {"現状", "改善", "課題", "モニタリング"})
        ACells.Clear(RihaNumberedKeys(QStringLiteral("活動"), 10, 310, QString::fromUtf8(part)));
    ACells.Clear(RihaNumberedKeys(QStringLiteral("環境因子"), 10, 80, QStringLiteral("備考")));
    // 訪問日 is written later only when the plan has a visit date; this clearing is what leaves it
    // blank otherwise.
    ACells.Clear({QStringLiteral("特記事項"), QStringLiteral("課題の要因分析"), QStringLiteral("通所介護回数"),
                  QStringLiteral("訪問介護回数"), QStringLiteral("訪リ通リ回数"), QStringLiteral("訪問看護回数"),
                  QStringLiteral("その他"), QStringLiteral("訪問日"), QStringLiteral("訪問しない理由"),
                  QStringLiteral("評価通所介護回数"), QStringLiteral("評価通所リハ回数"),
                  QStringLiteral("評価市町村回数"), QStringLiteral("評価地域活動"), QStringLiteral("生活状況")});
}

void TZBRihaKeikakuAssessExcelRep::ClearSheet3(TRihaPlanCells& ACells)
{
    ACells.Clear({QStringLiteral("訪問通所区分")});
    // Reset to "0" and not to blank, the same value MakeSheet writes for a plan without a care
    // level.
    ACells.Clear({QStringLiteral("介護度チェック")}, QStringLiteral("0"));
    ACells.Clear({QStringLiteral("廃用症候群有無")});
    ACells.Clear(RihaNumberedKeys(QStringLiteral("心身機能"), 10, 120, QStringLiteral("状況")));
    ACells.Clear(RihaNumberedKeys(QStringLiteral("心身機能"), 10, 120, QStringLiteral("活動")));
    ACells.Clear(RihaNumberedKeys(QStringLiteral("環境因子"), 10, 80, QStringLiteral("課題")));
    ACells.Clear({QStringLiteral("通所介護有無"), QStringLiteral("訪問介護有無"), QStringLiteral("訪リ通リ有無"),
                  QStringLiteral("訪問看護有無"), QStringLiteral("その他有無"), QStringLiteral("訪問日有無"),
                  QStringLiteral("サービス計画有無"), QStringLiteral("サービス利用有無"), QStringLiteral("評価通所有無"),
                  QStringLiteral("評価通所リハ有無"), QStringLiteral("評価市町村有無"), QStringLiteral("評価地域活動有無"),
                  QStringLiteral("評価家庭役割有無")});
}

void TZBRihaKeikakuAssessExcelRep::MakeSheet(TZBRihaKeikakuAssess& APlan)
{
    // The cell writer is bound to the workbook by reference, so it can only be built once a
    // workbook is open.
    if (WorkBook() == nullptr)
        return;
    TRihaPlanCells cells(*WorkBook());
    // Worked out once because two sheets need it: the first takes the name, the third only whether
    // there is one.
    const QString careLevel = RihaCareLevelName(APlan);

    // Sheet 1: the resident, the care plan's policy, health and participation.
    cells.SelectSheet(0);
    ClearSheet1(cells);
    WriteRihaCommonFirstSheet(cells, APlan, TRihaPlanResident::Of(APlan), careLevel);
    const std::pair<const char*, const TZXText*> texts[] = {
        {"総合的援助の方針", APlan.EnjyoHousin}, {"具体的な課題", APlan.Kadai}, {"医師の指示", APlan.IsiComment},
        {"医学的管理", APlan.IgakuKanri},        {"廃用症候群", APlan.Haiyo}};
    for (const auto& [key, text] : texts)
        cells.Write(QString::fromUtf8(key), text->Text());
    // Only the font size of these two texts is set here. A full-width character takes two bytes,
    // so 102 of them make 204 bytes and keep size 14, while 103 make 206 and drop to 9.
    for (const auto& [key, text] : {std::pair{"余暇活動", APlan.YokaKatudo}, std::pair{"社会地域活動", APlan.SyakaiTiikiKatudo}})
        cells.SetFontSize(QString::fromUtf8(key), rtl::byteLength(text->Text()) > kLongTextBytes ? 9 : 14);

    // Sheet 2: the activities and environment factors by list position, other services.
    cells.SelectSheet(1);
    ClearSheet2(cells);
    // The row follows the list position: the third item (p = 2) goes to 活動30 whatever its
    // AccessID. The order of the list therefore decides where an item prints.
    for (int p = 0; p < APlan.AccessKatudoList->Count(); ++p) {
        const TZBAccessKatudo& item = *APlan.Katudo(p);
        const QString d = QStringLiteral("活動") + QString::number(10 * (p + 1));
        // The ID serves only to choose between the numeric and the text fields. It counts only
        // after the null test below, so an item without an ID uses the numeric fields.
        const int id = item.AccessID->Number();
        // Items 40 and 60 hold a time or a score written as text.
        const bool asText = !item.AccessID->IsNull() && (id == 40 || id == 60);
        cells.Write(d + QStringLiteral("現状"), asText ? item.GenjyoTEXT->Text() : item.Genjyo->Text());
        cells.Write(d + QStringLiteral("改善"), asText ? item.KaizenTEXT->Text() : item.Kaizen->Text());
        cells.Write(d + QStringLiteral("モニタリング"), asText ? item.MonitoringTEXT->Text() : item.Monitoring->Text());
        // The issue has a single field, so it is written alike for items 40 and 60 and the rest.
        cells.Write(d + QStringLiteral("課題"), item.Kadai->Text());
    }
    for (int p = 0; p < APlan.AccessKankyoList->Count(); ++p)
        cells.Write(QStringLiteral("環境因子%1備考").arg(10 * (p + 1)), APlan.Kankyo(p)->Biko->Text());
    cells.Write(QStringLiteral("特記事項"), APlan.TokkiJiko->Text());
    cells.Write(QStringLiteral("課題の要因分析"), APlan.KadaiYouinBunseki->Text());
    // The counts depend on their flags here, and the flags themselves go to the third sheet.
    cells.Write(QStringLiteral("通所介護回数"), CountIf(APlan.TusyoUmu, APlan.TusyoKaisu));
    cells.Write(QStringLiteral("訪問介護回数"), CountIf(APlan.HoumonUmu, APlan.HoumonKaisu));
    cells.Write(QStringLiteral("訪リ通リ回数"), CountIf(APlan.RihaUmu, APlan.RihaKaisu));
    cells.Write(QStringLiteral("訪問看護回数"), CountIf(APlan.KangoUmu, APlan.KangoKaisu));
    cells.Write(QStringLiteral("その他"), APlan.SonotaUmu->Value() ? APlan.Sonota->Text() : QString());
    if (!APlan.HoumonDate->IsNull())
        cells.Write(QStringLiteral("訪問日"), ZXR().DFormatString(APlan.HoumonDate->Date(), QStringLiteral("yyyy/mm/dd")));
    cells.Write(QStringLiteral("訪問しない理由"), APlan.NoHoumonRiyu->Text());
    cells.Write(QStringLiteral("評価通所介護回数"), CountIf(APlan.HyoukaTusyoUmu, APlan.HyoukaTusyoKaisu));
    cells.Write(QStringLiteral("評価通所リハ回数"), CountIf(APlan.HyoukaRihaUmu, APlan.HyoukaRihaKaisu));
    cells.Write(QStringLiteral("評価市町村回数"), CountIf(APlan.HyoukaSityosonUmu, APlan.HyoukaSityosonKaisu));
    cells.Write(QStringLiteral("評価地域活動"),
                APlan.HyoukaTiikiKatudoUmu->Value() ? APlan.HyoukaTiikiKatudo->Text() : QString());
    cells.Write(QStringLiteral("生活状況"), APlan.HyoukaSeikatuJyokyo->Text());

    // Sheet 3: codes and flags.
    cells.SelectSheet(2);
    ClearSheet3(cells);
    cells.Write(QStringLiteral("訪問通所区分"), APlan.HoumonTusyoKbn->Text());
    // Tests the name found for the first sheet, so the check and the printed care level cannot
    // disagree.
    cells.Write(QStringLiteral("介護度チェック"), careLevel.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    cells.Write(QStringLiteral("廃用症候群有無"), APlan.HaiyoUmu->Text());
    for (int p = 0; p < APlan.AccessSinsinKinoList->Count(); ++p) {
        const TZBAccessSinsinKino& item = *APlan.SinsinKino(p);
        const QString d = QStringLiteral("心身機能") + QString::number(10 * (p + 1));
        cells.Write(d + QStringLiteral("状況"), item.JyokyoUmu->Text());
        cells.Write(d + QStringLiteral("活動"), item.KatudoSisyoUmu->Text());
    }
    // The environment list is walked a second time because its remarks lie on the second sheet and
    // its issue checks on this one. Both loops use the same numbering, so 環境因子20 means the same
    // item on each.
    for (int p = 0; p < APlan.AccessKankyoList->Count(); ++p)
        cells.Write(QStringLiteral("環境因子%1課題").arg(10 * (p + 1)), APlan.Kankyo(p)->KadaiCheck->Text());
    const std::pair<const char*, const TZXBoolean*> flags[] = {
        {"通所介護有無", APlan.TusyoUmu},
        {"訪問介護有無", APlan.HoumonUmu},
        {"訪リ通リ有無", APlan.RihaUmu},
        {"訪問看護有無", APlan.KangoUmu},
        {"その他有無", APlan.SonotaUmu},
        {"サービス計画有無", APlan.ServiceKeikakuUmu},
        {"サービス利用有無", APlan.ServiceRiyoUmu},
        {"評価通所有無", APlan.HyoukaTusyoUmu},
        {"評価通所リハ有無", APlan.HyoukaRihaUmu},
        {"評価市町村有無", APlan.HyoukaSityosonUmu},
        {"評価地域活動有無", APlan.HyoukaTiikiKatudoUmu},
        {"評価家庭役割有無", APlan.HyoukaKateiYakuwari},
    };
    // Each flag is written whether it is set or not, through the same conversion to cell text.
    for (const auto& [key, flag] : flags)
        cells.Write(QString::fromUtf8(key), rihavalues::Flag(flag->Value()));
    // The plan's visit date doubles as this flag: a date present means yes.
    cells.Write(QStringLiteral("訪問日有無"), rihavalues::Flag(!APlan.HoumonDate->IsNull()));

    cells.SelectSheet(0);
}
