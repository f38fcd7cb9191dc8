/*
 * Fills the workbook of the "2" layout, where most items are found by ID and an absent item writes
 * nothing. MakeSheet selects, clears and fills the three sheets in turn, and the previous plan has
 * to be loaded before the second sheet reads it. The small writers at the top write only positive
 * or valid codes, so a "no" is shown by the blank that the clearing step left. Clearing and
 * filling must therefore agree on the names, and the ID lists below help to keep them in step.
 */
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuAssessExcelRep.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/RihaPlanCells.h"
#include "modules/care/rehabplan/workbook/RihaPlanFirstSheet.h"

#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/core/ZXRoutine.h"

#include <utility>
#include <vector>

namespace {

using rihavalues::Flag;

// The code for "yes" in this layout: WriteYesIf puts it into cells, and KoutuUmu is compared with
// it.
const QString kYes = QStringLiteral("2");

// The score marks of the ADL items: 活動<ID>-<score>, one per score the item has.
struct TAdlScores {
    // The AccessID of the activity, used both to find the item in the plan and to build the mark's
    // name.
    int id;
    // The scores that have a mark. A value outside this list matches none, so it switches on no
    // mark of the item.
    std::vector<int> scores;
};
const std::vector<TAdlScores>& AdlScores()
{
    // Built on the first call and kept, so the returned reference stays valid. The entry {90, {5,
    // 1, 0}} stands for the marks 活動90-5, 活動90-1 and 活動90-0.
    static const std::vector<TAdlScores> scores = {
        {70, {10, 5, 0}},       {80, {15, 10, 5, 0}}, {90, {5, 1, 0}},   {100, {10, 5, 0}}, {110, {5, 1, 0}},
        {120, {15, 10, 5, 0}}, {130, {10, 5, 0}},    {140, {10, 5, 0}}, {150, {10, 5, 0}}, {160, {10, 5, 0}},
    };
    return scores;
}

// The body-function items of the third sheet.
QList<int> BodyFunctionIDs()
{
    // Gives 13 IDs: 20, 40 and then 60 to 160 by tens. 30 and 50 are left out. ClearSheet3 and
    // MakeSheet both use this list, so what is cleared is what can be filled.
    QList<int> ids = {20, 40};
    for (int id = 60; id <= 160; id += 10)
        ids << id;
    return ids;
}

// The activity items whose prospect the third sheet holds as 活動基本<ID>将来.
QList<int> BasicProspectIDs()
{
    // Gives 20 IDs. 60 is skipped, and 170 to 310 are absent because their prospects go under
    // 活動<ID>将来 in a loop of their own.
    QList<int> ids;
    for (int id = 10; id <= 50; id += 10)
        ids << id;
    for (int id = 70; id <= 160; id += 10)
        ids << id;
    ids << 320 << 330 << 340 << 370 << 380;
    return ids;
}

// The JyokyoTEXT of the activity item; empty when the plan lacks the item.
void WriteIfItem(TRihaPlanCells& ACells, const QString& AKey, const TZBAccessKatudo* AItem)
{
    if (AItem != nullptr)
        ACells.Write(AKey, AItem->JyokyoTEXT->Text());
}

// A false condition writes nothing instead of a "no", so the cell must have been cleared first. It
// also means that a later false cannot undo an earlier yes under the same name, which the
// environment loop of MakeSheet depends on.
void WriteYesIf(TRihaPlanCells& ACells, const QString& AKey, bool ACondition)
{
    if (ACondition)
        ACells.Write(AKey, kYes);
}

// "2" or "1" as the text is "2" or "1"; nothing otherwise.
void WriteCode21(TRihaPlanCells& ACells, const QString& AKey, const QString& ACode)
{
    // The comparison is on the whole text, so an empty text or a "12" leaves the cell as it was.
    if (ACode == QLatin1String("2") || ACode == QLatin1String("1"))
        ACells.Write(AKey, ACode);
}

} // namespace

void TZBRihaKeikakuAssessExcelRep_H3004::ClearSheet1(TRihaPlanCells& ACells)
{
    // This layout lists its first-sheet names in full. The dates are split into parts, each with
    // its own name, such as 計画作成日gg for the era and 計画作成日mm for the month.
    ACells.Clear({QStringLiteral("事業所番号"), QStringLiteral("計画作成日gg"), QStringLiteral("計画作成日ee"),
                  QStringLiteral("計画作成日mm"), QStringLiteral("計画作成日dd"), QStringLiteral("氏名"),
                  QStringLiteral("生年月日yyyy"), QStringLiteral("生年月日mm"), QStringLiteral("生年月日dd"),
                  QStringLiteral("年齢"), QStringLiteral("介護度"), QStringLiteral("リハビリ担当医"), QStringLiteral("担当"),
                  QStringLiteral("担当その他従事者"), QStringLiteral("利用者の希望"), QStringLiteral("家族の希望"),
                  QStringLiteral("病名"), QStringLiteral("発症日"), QStringLiteral("入院日"), QStringLiteral("退院日"),
                  QStringLiteral("経過"), QStringLiteral("コントロール状況"), QStringLiteral("リハ実施状況"),
                  QStringLiteral("心身機能110項目"), QStringLiteral("環境因子10同居状況"),
                  QStringLiteral("環境因子30居住階"), QStringLiteral("環境因子40状況"), QStringLiteral("環境因子50状況"),
                  QStringLiteral("環境因子60有状況"), QStringLiteral("環境因子70状況"), QStringLiteral("環境因子80状況"),
                  QStringLiteral("家庭内の役割内容"), QStringLiteral("余暇活動"), QStringLiteral("社会地域活動"),
                  QStringLiteral("社会参加等の取組"), QStringLiteral("長期目標"), QStringLiteral("短期目標"),
                  QStringLiteral("リハビリ目標"), QStringLiteral("リハビリ方針"), QStringLiteral("リハビリ終了目安"),
                  QStringLiteral("説明日ee"), QStringLiteral("説明日gg"), QStringLiteral("説明日mm"),
                  QStringLiteral("説明日dd"), QStringLiteral("特記事項")});
    ACells.Hide({QStringLiteral("男性"), QStringLiteral("女性")});
    // These marks are numbered one by one, unlike the item names, which go by tens. MakeSheet
    // later sets each mark from its own condition.
    ACells.Hide(RihaNumberedKeys(QStringLiteral("自立"), 1, 8, QString(), 1));
    ACells.Hide(RihaNumberedKeys(QStringLiteral("認知"), 1, 7, QString(), 1));
}

void TZBRihaKeikakuAssessExcelRep_H3004::ClearSheet2(TRihaPlanCells& ACells)
{
    ACells.Clear({QStringLiteral("計画作成日1gg"), QStringLiteral("計画作成日1ee"), QStringLiteral("計画作成日1mm"),
                  QStringLiteral("計画作成日1dd"), QStringLiteral("見直し予定"), QStringLiteral("総合的援助の方針"),
                  QStringLiteral("具体的な課題"), QStringLiteral("通所介護回数"), QStringLiteral("訪問介護回数"),
                  QStringLiteral("訪リ通リ回数"), QStringLiteral("訪問看護回数"), QStringLiteral("通所型回数"),
                  QStringLiteral("訪問型回数"), QStringLiteral("その他")});
    // The last and the present IADL values are written only for items that the respective plan
    // has; the rest stay blank through these two lines.
    ACells.Clear(RihaNumberedKeys(QStringLiteral("活動"), 170, 310, QStringLiteral("前回")));
    ACells.Clear(RihaNumberedKeys(QStringLiteral("活動"), 170, 310, QStringLiteral("現状")));
    ACells.Clear({QStringLiteral("重要性課題"), QStringLiteral("機能障害課題"), QStringLiteral("機能障害以外の要因"),
                  QStringLiteral("訪問通所頻度内容"), QStringLiteral("利用時間内容")});
    // The number follows the part here, as in サービス目標1 to サービス目標5: seven parts with five rows each,
    // 35 names.
    for (const char* part : {"サービスNO", "サービス目標", "サービス期間", "サービス支援内容", "サービス頻度", "サービス時間",
                             "サービス必要性"})
        ACells.Clear(RihaNumberedKeys(QString::fromUtf8(part), 1, 5, QString(), 1));
    // Same pattern with a common prefix: 具体的対応PT3 is the third row of the PT column. Seven columns
    // with nine rows make 63 names.
    for (const char* part : {"利用者", "看護職", "介護職", "PT", "OT", "ST", "その他"})
        ACells.Clear(RihaNumberedKeys(QStringLiteral("具体的対応") + QString::fromUtf8(part), 1, 9, QString(), 1));
    ACells.Clear({QStringLiteral("具体的対応時間9"), QStringLiteral("具体的対応その他項目"),
                  QStringLiteral("具体的対応必要ケアとその方法"), QStringLiteral("具体的その他内容"),
                  QStringLiteral("具体的共有事項訪問"), QStringLiteral("具体的共有事項看護"),
                  QStringLiteral("具体的共有事項その他"), QStringLiteral("情報提供その他"), QStringLiteral("訪問日"),
                  QStringLiteral("訪問しない理由"), QStringLiteral("評価通所介護回数"), QStringLiteral("評価通所リハ回数"),
                  QStringLiteral("評価通所型回数"), QStringLiteral("評価訪問型回数"), QStringLiteral("評価小規模回数"),
                  QStringLiteral("評価看護小規模回数"), QStringLiteral("評価地域活動"), QStringLiteral("生活状況")});
}

void TZBRihaKeikakuAssessExcelRep_H3004::ClearSheet3(TRihaPlanCells& ACells)
{
    ACells.Clear({QStringLiteral("訪問通所区分"), QStringLiteral("入院外来区分"), QStringLiteral("介護度チェック"),
                  QStringLiteral("担当PT"), QStringLiteral("担当OT"), QStringLiteral("担当ST"), QStringLiteral("担当看護職員"),
                  QStringLiteral("担当その他"), QStringLiteral("管理シート有無")});
    // The IDs are not evenly spaced, so the names are blanked one at a time from the shared list.
    // A plain range by tens would also ask for 心身機能30 and 心身機能50, which MakeSheet does not use.
    for (const int id : BodyFunctionIDs())
        for (const char* part : {"状況", "活動", "将来"})
            ACells.Write(QStringLiteral("心身機能%1").arg(id) + QString::fromUtf8(part), QString());
    ACells.Clear(RihaNumberedKeys(QStringLiteral("活動基本"), 70, 160, QStringLiteral("将来")));
    ACells.Clear({QStringLiteral("活動基本40項目1"), QStringLiteral("活動基本40項目2"), QStringLiteral("活動基本370項目1"),
                  QStringLiteral("活動基本370項目2")});
    ACells.Clear(RihaNumberedKeys(QStringLiteral("環境因子"), 10, 80, QStringLiteral("課題")));
    ACells.Clear({QStringLiteral("環境因子10状況"), QStringLiteral("環境因子60状況")});
    // The seven numbers match the order of the aids array in MakeSheet, as the ten of 環境因子30住環境
    // below match its home array.
    ACells.Clear(RihaNumberedKeys(QStringLiteral("環境因子20用具"), 1, 7, QString(), 1));
    ACells.Clear({QStringLiteral("環境因子20調整"), QStringLiteral("環境因子30調整")});
    ACells.Clear(RihaNumberedKeys(QStringLiteral("環境因子30住環境"), 1, 10, QString(), 1));
    ACells.Clear({QStringLiteral("通所介護有無"), QStringLiteral("訪問介護有無"), QStringLiteral("訪リ通リ有無"),
                  QStringLiteral("訪問看護有無"), QStringLiteral("通所型有無"), QStringLiteral("訪問型有無"),
                  QStringLiteral("その他有無")});
    // The IADL prospects lie on this sheet, though the last and present values of the same IDs are
    // on the second.
    ACells.Clear(RihaNumberedKeys(QStringLiteral("活動"), 170, 310, QStringLiteral("将来")));
    // For the names that WriteYesIf fills, this blank is the only form a "no" takes.
    ACells.Clear({QStringLiteral("リハ加算Ⅰ"), QStringLiteral("リハ加算Ⅱ"), QStringLiteral("リハ加算Ⅲ"),
                  QStringLiteral("訪問通所頻度"), QStringLiteral("利用時間"), QStringLiteral("送迎有無"),
                  QStringLiteral("具体的訪問有無"), QStringLiteral("具体的看護有無"), QStringLiteral("具体的その他有無"),
                  QStringLiteral("情報提供専門員有無"), QStringLiteral("情報提供医師有無"),
                  QStringLiteral("情報提供通所有無"), QStringLiteral("情報提供その他有無"), QStringLiteral("訪問日有無"),
                  QStringLiteral("サービス計画有無"), QStringLiteral("サービス利用有無"), QStringLiteral("評価通所有無"),
                  QStringLiteral("評価通所リハ有無"), QStringLiteral("評価地域活動有無"), QStringLiteral("評価家庭役割有無"),
                  QStringLiteral("評価通所型"), QStringLiteral("評価訪問型"), QStringLiteral("評価小規模有無"),
                  QStringLiteral("評価看護小規模有無"), QStringLiteral("評価就労有無")});
}

void TZBRihaKeikakuAssessExcelRep_H3004::MakeSheet(TZBRihaKeikakuAssess& APlan)
{
    // The cell writer below takes the workbook by reference, so there must be one before it is
    // built.
    if (WorkBook() == nullptr)
        return;
    TRihaPlanCells cells(*WorkBook());
    const TZXRoutine& routine = ZXR();

    // Sheet 1: office, resident, independence, health, basic movements, ADL marks and
    // total, environment, participation and the rehabilitation goals.
    cells.SelectSheet(0);
    ClearSheet1(cells);
    // Has to come before the second sheet, which reads the result through PrevEventRec. No outcome
    // is tested here; the cast there skips the values of the last time when it yields no plan.
    APlan.LoadPrevEventRec(TZXDataClass::Of<TZBRihaKeikakuAssess>(), QString());
    WriteRihaCommonFirstSheet(cells, APlan, TRihaPlanResident::Of(APlan), RihaCareLevelName(APlan));
    // The plan holds only the office's code, while the sheet shows its JigyosyoNum, so the office
    // has to be looked up. The list takes over the plan's open key before it loads. With no code,
    // a failed load or no matching office, the name stays blank and the rest of the sheet goes on.
    if (!APlan.JigyosyoCD->IsNull()) {
        TZBJigyosyoMListView offices;
        offices.OpenKeyAssign(APlan.ZXOpenKey());
        if (offices.LoadFromDB())
            if (const TZBJigyosyoM* office = offices.FindJigyosyo(APlan.JigyosyoCD->Number()))
                cells.Write(QStringLiteral("事業所番号"), office->JigyosyoNum->Text());
    }
    const std::pair<const char*, const TZXText*> texts[] = {
        {"リハビリ担当医", APlan.RihaTanto},       {"担当", APlan.Tanto},
        {"担当その他従事者", APlan.TantoSonotaText}, {"リハ実施状況", APlan.RihaJyokyo},
        {"長期目標", APlan.RihaTyokiMokuhyo},      {"短期目標", APlan.RihaTankiMokuhyo},
        {"リハビリ目標", APlan.RihaJissiRyuiten},  {"リハビリ方針", APlan.RihaKongoHousin},
        {"リハビリ終了目安", APlan.RihaEndMeyasu}, {"特記事項", APlan.TokkiJiko},
    };
    for (const auto& [key, text] : texts)
        cells.Write(QString::fromUtf8(key), text->Text());
    // The stored code counts from 1 and the marks from 0: "1" sets 自立0 and "9" sets 自立8. At most
    // one condition holds, and a text outside "1" to "9" meets none.
    for (int k = 0; k <= 8; ++k)
        cells.Mark(QStringLiteral("自立%1").arg(k), APlan.JirituSyogai->Text() == QString::number(k + 1));
    // Same shift by one, with eight levels: "1" sets 認知0 and "8" sets 認知7.
    for (int k = 0; k <= 7; ++k)
        cells.Mark(QStringLiteral("認知%1").arg(k), APlan.JirituNinti->Text() == QString::number(k + 1));
    // The environment factors are looked up by ID from here on, so their order in the plan's list
    // does not matter; a null result means the plan lacks the item.
    if (const TZBAccessKankyo* family = APlan.FindAccessKankyo(10))
        cells.Write(QStringLiteral("環境因子10同居状況"), family->KazokuDoukyo->Text());
    if (const TZBAccessKankyo* home = APlan.FindAccessKankyo(30)) {
        cells.Write(QStringLiteral("環境因子30居住階"), home->JyuSyugouKaisu->Text());
        cells.Write(QStringLiteral("環境因子30設置場所"), home->JyuTesuribasyo->Text());
    }
    // These four share one field, the remark; 10, 30 and 60 have fields of their own and are
    // handled apart.
    for (const int id : {40, 50, 70, 80})
        if (const TZBAccessKankyo* item = APlan.FindAccessKankyo(id))
            cells.Write(QStringLiteral("環境因子%1状況").arg(id), item->Biko->Text());
    // The text is printed only while the code says yes, so a text left over from an earlier answer
    // does not show.
    if (const TZBAccessKankyo* transport = APlan.FindAccessKankyo(60))
        if (transport->KoutuUmu->Text() == kYes)
            cells.Write(QStringLiteral("環境因子60有状況"), transport->KoutuAriTEXT->Text());
    // The brackets are added here, so the null test keeps an empty pair from printing when there
    // is no text.
    if (!APlan.KojiKinoSyogaiTEXT->IsNull())
        cells.Write(QStringLiteral("心身機能110項目"), u'(' + APlan.KojiKinoSyogaiTEXT->Text() + u')');
    WriteIfItem(cells, QStringLiteral("活動基本40状況"), APlan.FindAccessKatudo(40));
    WriteIfItem(cells, QStringLiteral("活動基本370現状"), APlan.FindAccessKatudo(370));
    WriteIfItem(cells, QStringLiteral("活動基本380状況"), APlan.FindAccessKatudo(380));
    // Each score of an item has its own mark, and the present value switches on the one it equals.
    // For ID 80 with the value "10", 活動80-10 is on and the marks for 15, 5 and 0 are off. The
    // marks of an item the plan lacks are not touched.
    for (const auto& [id, scores] : AdlScores()) {
        const TZBAccessKatudo* item = APlan.FindAccessKatudo(id);
        if (item == nullptr)
            continue;
        for (const int score : scores)
            cells.Mark(QStringLiteral("活動%1-%2").arg(id).arg(score), item->Genjyo->Text() == QString::number(score));
    }
    // The plan itself works out this total; it is not summed from the marks set above.
    cells.Write(QStringLiteral("活動基本合計"), APlan.GetGokeiByID(gkGenjyo, ggADL));

    // Sheet 2: the care plan's policy, other services, IADL now and the last time,
    // the issues and the evaluation.
    cells.SelectSheet(1);
    ClearSheet2(cells);
    // Each date part is its own format and also the end of its name: "mm" formats the month and
    // goes to 計画作成日1mm. The 1 sets these names apart from those of the first sheet.
    if (!APlan.SakuseiDate->IsNull())
        for (const char* part : {"gg", "ee", "mm", "dd"})
            cells.Write(QStringLiteral("計画作成日1") + QLatin1String(part),
                        routine.DFormatString(APlan.SakuseiDate->Date(), QString::fromLatin1(part)));
    // その他 and 評価地域活動 are printed here whatever their flags say, whereas the older layout blanks
    // them when the flag is off.
    const std::pair<const char*, const TZXText*> texts2[] = {
        {"総合的援助の方針", APlan.EnjyoHousin}, {"具体的な課題", APlan.Kadai},
        {"その他", APlan.Sonota},                {"重要性課題", APlan.JyuyoKadai},
        {"機能障害課題", APlan.KinoSyogaiKadai}, {"機能障害以外の要因", APlan.KinoSyogaiIgaiYouin},
        {"訪問しない理由", APlan.NoHoumonRiyu},  {"評価地域活動", APlan.HyoukaTiikiKatudo},
        {"生活状況", APlan.HyoukaSeikatuJyokyo},
    };
    for (const auto& [key, text] : texts2)
        cells.Write(QString::fromUtf8(key), text->Text());
    // The newer layout prints every count, whatever its flag.
    const std::pair<const char*, const TZXNumber*> counts[] = {
        {"通所介護回数", APlan.TusyoKaisu},
        {"訪問介護回数", APlan.HoumonKaisu},
        {"訪リ通リ回数", APlan.RihaKaisu},
        {"訪問看護回数", APlan.KangoKaisu},
        {"通所型回数", APlan.TusyogataKaisu},
        {"訪問型回数", APlan.HoumongataKaisu},
        {"評価通所介護回数", APlan.HyoukaTusyoKaisu},
        {"評価通所リハ回数", APlan.HyoukaRihaKaisu},
        {"評価通所型回数", APlan.HyoukaTusyogataKaisu},
        {"評価訪問型回数", APlan.HyoukaHoumongataKaisu},
        {"評価小規模回数", APlan.HyoukaSyokiboKaisu},
        {"評価看護小規模回数", APlan.HyoukaKangoSyokiboKaisu},
    };
    for (const auto& [key, count] : counts)
        cells.Write(QString::fromUtf8(key), count->Text());
    // Takes the last time's value from the previous plan's own list, keeping only IDs 170 to 310.
    // The name is built from the ID found, so these IDs must go by tens to match the cleared
    // names. If an ID occurs twice, the later item stands.
    if (const auto* previous = zx::zx_cast<TZBRihaKeikakuAssess>(APlan.PrevEventRec())) {
        for (int p = 0; p < previous->AccessKatudoList->Count(); ++p) {
            const TZBAccessKatudo& item = *previous->Katudo(p);
            const int id = item.AccessID->Number();
            if (!item.AccessID->IsNull() && id >= 170 && id <= 310)
                cells.Write(QStringLiteral("活動%1前回").arg(id), item.Genjyo->Text());
        }
    }
    // The present values are looked up by ID, so an item the plan lacks leaves its row blank even
    // when the last time's value is there.
    for (int id = 170; id <= 310; id += 10)
        if (const TZBAccessKatudo* item = APlan.FindAccessKatudo(id))
            cells.Write(QStringLiteral("活動%1現状").arg(id), item->Genjyo->Text());
    if (!APlan.HoumonDate->IsNull())
        cells.Write(QStringLiteral("訪問日"), routine.DWarekiShortString(APlan.HoumonDate->Date()));

    // Sheet 3: codes and flags; a flag is written only where its condition holds.
    cells.SelectSheet(2);
    ClearSheet3(cells);
    // -1 stands for "not set"; it equals none of the levels tested next, so a plan without a level
    // gets the negative flag.
    const int level = APlan.KaigoKubunID->IsNull() ? -1 : APlan.KaigoKubunID->Number();
    // Unlike most flags of this sheet, this one is written in both cases. A level of 9 gives
    // Flag(true), a level of 7 gives Flag(false).
    cells.Write(QStringLiteral("介護度チェック"), Flag(level == 8 || level == 9 || level == 10));
    cells.Write(QStringLiteral("訪問通所区分"), APlan.HoumonTusyoKbn->Text());
    cells.Write(QStringLiteral("入院外来区分"), APlan.NyuinGairaiKbn->Text());
    WriteCode21(cells, QStringLiteral("管理シート有無"), APlan.KanriSheetUmu->Text());
    for (const int id : BodyFunctionIDs()) {
        const TZBAccessSinsinKino* item = APlan.FindAccessSinsinKino(id);
        if (item == nullptr)
            continue;
        const QString d = QStringLiteral("心身機能%1").arg(id);
        cells.Write(d + QStringLiteral("状況"), item->JyokyoUmu->Text());
        cells.Write(d + QStringLiteral("活動"), item->KatudoSisyoUmu->Text());
        cells.Write(d + QStringLiteral("将来"), item->Mikomi->Text());
    }
    // An item that exists without a value is written as "5", while an item the plan lacks writes
    // nothing, so the two cases stay apart. 40, 370 and 380 are not in this list because their
    // state is a text on the first sheet.
    for (const int id : {10, 20, 30, 50, 320, 330, 340})
        if (const TZBAccessKatudo* item = APlan.FindAccessKatudo(id))
            cells.Write(QStringLiteral("活動基本%1状況").arg(id), item->Genjyo->IsNull() ? QStringLiteral("5") : item->Genjyo->Text());
    for (const int id : BasicProspectIDs())
        if (const TZBAccessKatudo* item = APlan.FindAccessKatudo(id))
            cells.Write(QStringLiteral("活動基本%1将来").arg(id), item->Mikomi->Text());
    // The IADL items use the prefix 活動, not 活動基本, so they cannot share the loop above.
    for (int id = 170; id <= 310; id += 10)
        if (const TZBAccessKatudo* item = APlan.FindAccessKatudo(id))
            cells.Write(QStringLiteral("活動%1将来").arg(id), item->Mikomi->Text());
    if (const TZBAccessKatudo* walk = APlan.FindAccessKatudo(40)) {
        WriteYesIf(cells, QStringLiteral("活動基本40項目1"), walk->HokoSikenUmu->Value());
        WriteYesIf(cells, QStringLiteral("活動基本40項目2"), walk->TUGTUmu->Value());
    }
    if (const TZBAccessKatudo* cognition = APlan.FindAccessKatudo(370)) {
        WriteYesIf(cells, QStringLiteral("活動基本370項目1"), cognition->MmseUmu->Value());
        WriteYesIf(cells, QStringLiteral("活動基本370項目2"), cognition->HdsrUmu->Value());
    }
    // Only the issue name depends on the item's ID. The other names are fixed, and each item of
    // the list writes to them: a yes from one item survives the blanks of the rest, and of several
    // valid codes the last one stands.
    for (int p = 0; p < APlan.AccessKankyoList->Count(); ++p) {
        const TZBAccessKankyo& item = *APlan.Kankyo(p);
        if (!item.KankyoID->IsNull())
            WriteYesIf(cells, QStringLiteral("環境因子%1課題").arg(item.KankyoID->Number()), item.Kadai->Value());
        WriteCode21(cells, QStringLiteral("環境因子10状況"), item.KazokuDoukyoUmu->Text());
        WriteCode21(cells, QStringLiteral("環境因子60状況"), item.KoutuUmu->Text());
        // The position in the array gives the number of the name: the first is 用具1, and
        // FukusiTesuriUmu at index 4 is 用具5. Reordering the entries moves the ticks to other
        // cells, and the loop bound must equal the number of entries.
        const TZXBoolean* aids[] = {item.FukusiTueUmu,       item.FukusiSouguUmu, item.FukusiHokoukiUmu,
                                    item.FukusiKurumaisuUmu, item.FukusiTesuriUmu, item.FukusiBedoUmu,
                                    item.FukusiPorToireUmu};
        for (int n = 0; n < 7; ++n)
            WriteYesIf(cells, QStringLiteral("環境因子20用具%1").arg(n + 1), aids[n]->Value());
        // Numbered the same way, up to JyuToire3Umu at index 9 for 住環境10.
        const TZXBoolean* home[] = {item.JyuIkkodateUmu,   item.JyuSyugouUmu,     item.JyuKaidanUmu, item.JyuEleUmu,
                                    item.JyuTesuriUmu,     item.JyuSyokutaku1Umu, item.JyuSyokutaku2Umu,
                                    item.JyuToire1Umu,     item.JyuToire2Umu,     item.JyuToire3Umu};
        for (int n = 0; n < 10; ++n)
            WriteYesIf(cells, QStringLiteral("環境因子30住環境%1").arg(n + 1), home[n]->Value());
    }
    for (const int id : {20, 30})
        if (const TZBAccessKankyo* item = APlan.FindAccessKankyo(id))
            cells.Write(QStringLiteral("環境因子%1調整").arg(id), item->Tyousei->Text());
    // Pairs each cell name with its flag in the plan. A name added here also needs clearing in
    // ClearSheet3, since an unset flag writes nothing.
    const std::pair<const char*, const TZXBoolean*> flags[] = {
        {"担当PT", APlan.TantoPT},
        {"担当OT", APlan.TantoOT},
        {"担当ST", APlan.TantoST},
        {"担当看護職員", APlan.TantoKango},
        {"担当その他", APlan.TantoSonota},
        {"通所介護有無", APlan.TusyoUmu},
        {"訪問介護有無", APlan.HoumonUmu},
        {"訪リ通リ有無", APlan.RihaUmu},
        {"訪問看護有無", APlan.KangoUmu},
        {"通所型有無", APlan.TusyogataUmu},
        {"訪問型有無", APlan.HoumongataUmu},
        {"その他有無", APlan.SonotaUmu},
        {"サービス計画有無", APlan.ServiceKeikakuUmu},
        {"サービス利用有無", APlan.ServiceRiyoUmu},
        {"評価通所有無", APlan.HyoukaTusyoUmu},
        {"評価通所リハ有無", APlan.HyoukaRihaUmu},
        {"評価通所型", APlan.HyoukaTusyogataUmu},
        {"評価訪問型", APlan.HyoukaHoumongataUmu},
        {"評価小規模有無", APlan.HyoukaSyokiboUmu},
        {"評価看護小規模有無", APlan.HyoukaKangoSyokiboUmu},
        {"評価地域活動有無", APlan.HyoukaTiikiKatudoUmu},
        {"評価家庭役割有無", APlan.HyoukaKateiYakuwari},
        {"評価就労有無", APlan.HyoukaSyurou},
    };
    for (const auto& [key, flag] : flags)
        WriteYesIf(cells, QString::fromUtf8(key), flag->Value());
    // There is no stored flag for the visit; a visit date in the plan counts as yes.
    WriteYesIf(cells, QStringLiteral("訪問日有無"), !APlan.HoumonDate->IsNull());

    // Ends on the sheet where the filling began instead of leaving the code sheet selected.
    cells.SelectSheet(0);
}
