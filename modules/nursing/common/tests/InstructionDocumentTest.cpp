// The physicians' instruction documents of the five kinds: header and detail rows saved,
// read back and deleted atomically, the event period, the columns each kind leaves
// empty, a change of kind, the list's conditions and order, and a document kept as XML.

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// The header table comes first, then the detail tables. Five kinds need only four of these,
// because skHKSijisyo and skHKSijisyoRoken share BASIC.HK指示書詳細. The delete checks go through the
// whole array.
const char* const kTables[] = {"BASIC.HK訪問看護指示書", "BASIC.HK指示書詳細", "BASIC.HK特別指示書詳細",
                               "BASIC.HK精神指示書詳細", "BASIC.HK精神特別指示書詳細"};

// Each test runs against an engine chosen by the suite's parameter. The helpers build a document,
// save it inside a transaction and read back either single columns or the list's event numbers.
class InstructionDocumentTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the host.
        if (IsSkipped())
            return;
        // The blanks before the family name and after the given name are deliberate: the list test
        // expects them trimmed to "山田 花子".
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', ' 山田', '花子 ')"));
    }

    // Fills the header fields the same way for every kind, including those a kind does not store,
    // so that the tests can see which columns stay empty. The document is returned unsaved.
    std::unique_ptr<TZLHKSijisyo> document(int eventID, int kind, TDateTime from, TDateTime to)
    {
        auto d = std::make_unique<TZLHKSijisyo>();
        eventKeyOf(*d->ZXOpenKey(), eventID);
        d->SijisyoKbn->SetNumber(kind);
        d->SijiDateRnage->FrDate()->SetDate(from);
        // An end of 0 means an open period: the field is left untouched and so stays null.
        if (to != 0)
            d->SijiDateRnage->ToDate()->SetDate(to);
        d->IsHKSijisyo->SetValue(true);
        // The quotes check that text passes through the SQL unchanged; kind 3 gives 備考'3'.
        d->Biko->SetText(QStringLiteral("備考'%1'").arg(kind));
        // A start of 1 April 2024 gives 29 March, which the load test expects.
        d->SakuseiDate->SetDate(from - 3);
        d->SyosikiKbn->SetText(QStringLiteral("2"));
        d->SetSyujiiKeyText(1, QStringLiteral("11"));
        d->SetSyujiiKeyText(2, QStringLiteral("22"));
        d->SetSyujiiKeyText(3, QStringLiteral("33"));
        for (int which = 1; which <= 4; ++which)
            d->SetSyusyobyo(which, QStringLiteral("病名%1").arg(which));
        return d;
    }

    bool atomically(const std::function<bool()>& work)
    {
        // The transaction is opened inside the work handed to expectAtomic, so each run of that
        // work has a transaction of its own.
        return db::testing::expectAtomic(host.database(), [&] { return inTransaction(work); }) >= 2;
    }

    // Answers one value from the header row of an event. The columns go into the statement as they
    // are, so a caller can join several into one expression, but they must not contain a
    // placeholder such as %1, which the second arg would fill in place of the event number.
    QString header(const QString& columns, int eventID = 1)
    {
        return host.scalar(QStringLiteral("select %1 from BASIC.HK訪問看護指示書 where イベントID = %2").arg(columns).arg(eventID));
    }

    // Loads the list under the given conditions and answers its event numbers in list order,
    // joined by commas; an empty text means that nothing was listed. An empty kinds text sets no
    // kind condition, and a day of 0 leaves that side of the period open.
    QString listed(const QString& kinds, TDateTime from = 0, TDateTime to = 0)
    {
        TZLHKSijisyoView view;
        keyOf(*view.ZXOpenKey());
        view.CSijisyoKbn->SetText(kinds);
        if (from != 0)
            view.CDateRange->FrDate()->SetDate(from);
        if (to != 0)
            view.CDateRange->ToDate()->SetDate(to);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.HKSijisyoList->Count(); ++index)
            ids << view.Sijisyo(index)->ZXOpenKey()->ZXEventID()->Text();
        return ids.join(QLatin1Char(','));
    }
};

TEST_P(InstructionDocumentTest, EachKindIsSavedLoadedAndDeletedWithItsHeaderAndDetail)
{
    // The expected texts show what each kind leaves out of the header: skHKSijisyoRoken stores no
    // institution, department or physician and gives "//", while the two special kinds store no
    // main diseases and give "/".
    const struct {
        int kind;
        const char* table;
        const char* ids;       // the header's institution, department and physician
        const char* diseases;  // the header's main diseases
    } cases[] = {
        {skHKSijisyo, "BASIC.HK指示書詳細", "11/22/33", "病名1/病名4"},
        {skHKSijisyoRoken, "BASIC.HK指示書詳細", "//", "病名1/病名4"},
        {skHKTokuSijisyo, "BASIC.HK特別指示書詳細", "11/22/33", "/"},
        {skHKSijisyoSeisin, "BASIC.HK精神指示書詳細", "11/22/33", "病名1/病名4"},
        {skHKTokuSijisyoSeisin, "BASIC.HK精神特別指示書詳細", "11/22/33", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Every round uses event 1 again, so the delete at the end of a round has to leave the
        // tables empty for the counts of the next.
        auto d = document(1, c.kind, ymd(2024, 4, 1), ymd(2024, 9, 30));
        // Details of all kinds are filled whichever kind is saved. Only the detail of the saved
        // kind may come back from the load below.
        d->HKSijisyoDetail->TentekiSiji->SetText(QStringLiteral("点滴'1'"));
        d->HKSijisyoDetail->SiyoKiki_SansoUmu->SetValue(true);
        d->HKSijisyoDetail->SiyoKiki_Keikan_Syurui->SetNumber(2);
        d->HKSijisyoDetail->NinteiEventDate->SetDate(ymd(2024, 3, 1));
        d->HKSijisyoRokenDetail->RokenName->SetText(QStringLiteral("老健さくら"));
        d->HKSijisyoRokenDetail->RokenTel->SetTelText(QStringLiteral("03-1234-5678"));
        d->HKSijisyoRokenDetail->RokenAddress->SetAddress2(QStringLiteral("２丁目"));
        d->HKSijisyoRokenDetail->ToyoYakuzai6->SetText(QStringLiteral("薬6"));
        d->HKTokuSijisyoDetail->HinkaiRiyu->SetText(QStringLiteral("頻回"));
        d->HKSijisyoSeisinDetail->Ryui_Gappei->SetText(QStringLiteral("合併症"));
        d->HKSijisyoSeisinDetail->FukusuHituyoRiyu->SetText(QStringLiteral("4"));
        d->HKTokuSijisyoSeisinDetail->YoKansatu_SeisinUmu->SetValue(true);
        d->HKTokuSijisyoSeisinDetail->FukusuHituyoRiyuCD->SetText(QStringLiteral("3"));
        EXPECT_TRUE(atomically([&] { return d->SaveToDB(); }));
        EXPECT_EQ(count(QString::fromUtf8(c.table)), 1);
        EXPECT_EQ(count(QStringLiteral("BASIC.HK訪問看護指示書")), 1);
        EXPECT_EQ(header(QStringLiteral("nvl(to_char(医療機関ID),'') || '/' || nvl(to_char(診療科目ID),'') || '/' || "
                                         "nvl(to_char(主治医ID),'')")),
                  QString::fromUtf8(c.ids));
        // Diseases 1 and 4 are checked because they land in these two header columns.
        EXPECT_EQ(header(QStringLiteral("主傷病１ || '/' || 主傷病内容")), QString::fromUtf8(c.diseases));
        // Flags are stored as 2 for true and 1 for false. The document flag was set and the drip
        // flag was not, giving 2 and 1, and the last 2 is the SyosikiKbn text.
        EXPECT_EQ(header(QStringLiteral("訪看指示書該当有無 || 点滴指示書該当有無 || 書式区分")), QStringLiteral("212"));

        // A fresh object that receives only the key, so whatever it holds afterwards was read from
        // the database.
        TZLHKSijisyo loaded;
        loaded.OpenKeyAssign(d->ZXOpenKey());
        ASSERT_TRUE(loaded.LoadFromDB());
        EXPECT_EQ(loaded.SijisyoKbn->Number(), c.kind);
        EXPECT_EQ(loaded.Biko->Text(), QStringLiteral("備考'%1'").arg(c.kind));
        EXPECT_EQ(loaded.SakuseiDate->Date(), ymd(2024, 3, 29));
        EXPECT_EQ(loaded.SijiDateRnage->ToDate()->Date(), ymd(2024, 9, 30));
        // Takes the third part of the expected IDs: "33" from "11/22/33", and an empty text from
        // "//".
        EXPECT_EQ(loaded.GetSyujiiKeyText(3), QString::fromUtf8(c.ids).section(QLatin1Char('/'), 2, 2));
        EXPECT_EQ(loaded.GetSyusyobyo(4), QString::fromUtf8(c.diseases).section(QLatin1Char('/'), 1, 1));
        switch (c.kind) {
        case skHKSijisyo:
            EXPECT_EQ(loaded.HKSijisyoDetail->TentekiSiji->Text(), QStringLiteral("点滴'1'"));
            EXPECT_TRUE(loaded.HKSijisyoDetail->SiyoKiki_SansoUmu->Value());
            // This flag was never set; reading false next to a true one shows that the two columns
            // are not mixed up.
            EXPECT_FALSE(loaded.HKSijisyoDetail->SiyoKiki_KyuinUmu->Value());
            EXPECT_EQ(loaded.HKSijisyoDetail->SiyoKiki_Keikan_Syurui->Number(), 2);
            EXPECT_EQ(loaded.HKSijisyoDetail->NinteiEventDate->Date(), ymd(2024, 3, 1));
            break;
        case skHKSijisyoRoken:
            EXPECT_EQ(loaded.HKSijisyoRokenDetail->RokenName->Text(), QStringLiteral("老健さくら"));
            // The number was given as one text and is split at its hyphens, so the third part is
            // 5678.
            EXPECT_EQ(loaded.HKSijisyoRokenDetail->RokenTel->Tel3(), QStringLiteral("5678"));
            EXPECT_EQ(loaded.HKSijisyoRokenDetail->RokenAddress->Address2(), QStringLiteral("２丁目"));
            EXPECT_EQ(loaded.HKSijisyoRokenDetail->ToyoYakuzai6->Text(), QStringLiteral("薬6"));
            // This kind shares its table with skHKSijisyo. The four dashes stand for four null
            // columns that it must not fill, and the telephone number follows them directly.
            EXPECT_EQ(host.scalar(QStringLiteral("select nvl(留意事項_療養生活,'-') || nvl(点滴注射指示,'-') || "
                                                 "nvl(訪問介護指示有無,'-') || nvl(訪問介護名,'-') || 老健電話番号 "
                                                 "from BASIC.HK指示書詳細")),
                      QStringLiteral("----03-1234-5678"));
            break;
        case skHKTokuSijisyo:
            EXPECT_EQ(loaded.HKTokuSijisyoDetail->HinkaiRiyu->Text(), QStringLiteral("頻回"));
            // The institution was given through SetSyujiiKeyText(1, "11") and reads back as a
            // number in the detail of the loaded kind.
            EXPECT_EQ(loaded.HKTokuSijisyoDetail->IryoKikanID->Number(), 11);
            break;
        case skHKSijisyoSeisin:
            EXPECT_EQ(loaded.HKSijisyoSeisinDetail->Ryui_Gappei->Text(), QStringLiteral("合併症"));
            EXPECT_EQ(loaded.HKSijisyoSeisinDetail->FukusuHituyoRiyu->Text(), QStringLiteral("4"));
            // Disease 2 is not among the header columns checked above, so it is looked up in the
            // detail.
            EXPECT_EQ(loaded.HKSijisyoSeisinDetail->Syusyobyo2->Text(), QStringLiteral("病名2"));
            break;
        // The remaining kind, skHKTokuSijisyoSeisin.
        default:
            EXPECT_TRUE(loaded.HKTokuSijisyoSeisinDetail->YoKansatu_SeisinUmu->Value());
            EXPECT_EQ(loaded.HKTokuSijisyoSeisinDetail->FukusuHituyoRiyuCD->Text(), QStringLiteral("3"));
            break;
        }
        // The other kinds' details stay empty.
        if (c.kind != skHKSijisyo) {
            EXPECT_TRUE(loaded.HKSijisyoDetail->TentekiSiji->Text().isEmpty());
        }
        if (c.kind != skHKTokuSijisyo) {
            EXPECT_TRUE(loaded.HKTokuSijisyoDetail->HinkaiRiyu->Text().isEmpty());
        }

        // The delete runs on the loaded object, so it has to work from what a load supplies.
        EXPECT_TRUE(atomically([&] { return loaded.DeleteDB(); }));
        for (const char* table : kTables)
            EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
        EXPECT_EQ(count(QStringLiteral("GROUPWARE.REイベント記録")), 0);
    }
}

TEST_P(InstructionDocumentTest, TheEventPeriodFollowsTheKindAndFlags)
{
    // The document runs from 1 April to 30 September and the drip instruction from 1 to 14 May.
    // For skHKSijisyo the document period wins when both flags are set, the drip period is used
    // when only that flag is set, and with neither the period is empty. skHKTokuSijisyoSeisin also
    // takes the drip period when only that flag is set. The Roken and Seisin kinds keep the
    // document period even with the document flag off.
    const struct {
        int kind;
        bool hk, tenteki;
        const char* expected;
    } cases[] = {
        {skHKSijisyo, true, true, "2024/04/01,2024/09/30"},
        {skHKSijisyo, false, true, "2024/05/01,2024/05/14"},
        {skHKSijisyo, false, false, ","},
        {skHKTokuSijisyoSeisin, false, true, "2024/05/01,2024/05/14"},
        {skHKSijisyoRoken, false, true, "2024/04/01,2024/09/30"},
        {skHKSijisyoSeisin, false, false, "2024/04/01,2024/09/30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << c.hk << c.tenteki);
        auto d = document(1, c.kind, ymd(2024, 4, 1), ymd(2024, 9, 30));
        d->IsHKSijisyo->SetValue(c.hk);
        d->IsTentekiSijisyo->SetValue(c.tenteki);
        d->TentekiSijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
        d->TentekiSijiDateRnage->ToDate()->SetDate(ymd(2024, 5, 14));
        ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
        // Saving also sets the period in the object's own key. The text is start and end joined by
        // a comma, so an empty period reads as ",".
        EXPECT_EQ(d->ZXOpenKey()->ZXDateRange()->GetValueText(), QString::fromUtf8(c.expected));
        EXPECT_EQ(host.scalar(QStringLiteral("select nvl(to_char(対象期間S,'yyyy/mm/dd'),'') || ',' || "
                                             "nvl(to_char(対象期間E,'yyyy/mm/dd'),'') from GROUPWARE.REイベント記録")),
                  QString::fromUtf8(c.expected));
        // The query above has no where clause and relies on a single event row, so each round
        // removes its own.
        ASSERT_TRUE(inTransaction([&] { return d->DeleteDB(); }));
    }
}

TEST_P(InstructionDocumentTest, AChangedKindLeavesNoDetailOfTheOldKind)
{
    auto d = document(1, skHKSijisyo, ymd(2024, 4, 1), 0);
    d->HKSijisyoDetail->Byojyo->SetText(QStringLiteral("病状"));
    ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("BASIC.HK指示書詳細")), 1);
    // Same object and same key, so the second save has to find and remove the row that the first
    // one left in another detail table.
    d->SijisyoKbn->SetNumber(skHKSijisyoSeisin);
    d->SetSyujiiKeyText(1, QStringLiteral("44"));
    EXPECT_TRUE(atomically([&] { return d->SaveToDB(); }));
    EXPECT_EQ(count(QStringLiteral("BASIC.HK指示書詳細")), 0);
    EXPECT_EQ(count(QStringLiteral("BASIC.HK精神指示書詳細")), 1);
    // The header row is rewritten as well: kind 4, and institution 44 in place of 11.
    EXPECT_EQ(header(QStringLiteral("指示書区分 || '/' || 医療機関ID")), QStringLiteral("4/44"));
}

TEST_P(InstructionDocumentTest, TheListFiltersByKindAndPeriodHigherKindFirst)
{
    // Events 1 and 2 start on the same day with kinds 1 and 3, event 3 starts in June, and event 4
    // ended on 31 March.
    ASSERT_TRUE(inTransaction([&] { return document(1, skHKSijisyo, ymd(2024, 4, 1), ymd(2024, 9, 30))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return document(2, skHKTokuSijisyo, ymd(2024, 4, 1), ymd(2024, 4, 14))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return document(3, skHKTokuSijisyoSeisin, ymd(2024, 6, 1), ymd(2024, 6, 14))->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return document(4, skHKSijisyoSeisin, ymd(2023, 10, 1), ymd(2024, 3, 31))->SaveToDB(); }));

    // The latest start comes first and the kind decides only between equal starts: 3 starts in
    // June, 2 and 1 both on 1 April with kind 3 before kind 1, and 4 in October 2023.
    EXPECT_EQ(listed(QString()), QStringLiteral("3,2,1,4"));
    EXPECT_EQ(listed(QStringLiteral("3,5")), QStringLiteral("3,2"));
    EXPECT_EQ(listed(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(listed(QStringLiteral("3) or (1=1")), QString()) << "kinds are numbers, bound one by one";
    // Event 2 ended on 14 April, event 3 starts on 1 June and event 4 is long over, so only event
    // 1 overlaps.
    EXPECT_EQ(listed(QString(), ymd(2024, 4, 15), ymd(2024, 5, 31)), QStringLiteral("1"));
    EXPECT_EQ(listed(QString(), ymd(2024, 6, 10), 0), QStringLiteral("3,1"));
    // The last day counts: event 2 starts on that very day and is listed, while event 3 starts
    // later.
    EXPECT_EQ(listed(QStringLiteral("3,5"), 0, ymd(2024, 4, 1)), QStringLiteral("2"));

    TZLHKSijisyoView view;
    keyOf(*view.ZXOpenKey());
    ASSERT_TRUE(view.LoadFromDB());
    // An event is found by its number and its day together; the same number one day later finds
    // nothing, as the last check shows.
    const TZLHKSijisyo* found = view.FindSijisyo(2, ymd(2024, 4, 1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->SijisyoKbn->Number(), skHKTokuSijisyo);
    EXPECT_EQ(found->Biko->Text(), QStringLiteral("備考'3'"));
    EXPECT_TRUE(found->IsHKSijisyo->Value());
    EXPECT_EQ(found->ZXOpenKey()->ZXDateRange()->ToDate()->Date(), ymd(2024, 4, 14));
    EXPECT_EQ(found->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    // document() did set this date, so code that needs it has to load the document itself and not
    // rely on the listed one.
    EXPECT_TRUE(found->SakuseiDate->IsNull()) << "not read by the list";
    EXPECT_EQ(view.FindSijisyo(2, ymd(2024, 4, 2)), nullptr);
}

TEST_P(InstructionDocumentTest, ADocumentKeptAsXmlTakesItsDetailFromTheXml)
{
    // The event and its XML document as an older save kept them, with a header row and
    // a detail row that disagree with the XML.
    auto kept = document(1, skHKSijisyo, ymd(2024, 4, 1), 0);
    kept->HKSijisyoDetail->Byojyo->SetText(QStringLiteral("XMLの病状"));
    kept->HKSijisyoDetail->SiyoKiki_KyuinUmu->SetValue(true);
    // Calling the base class's SaveToDB directly passes over the document's own save, which would
    // set the period and write the header and detail rows, so the period is set by hand here.
    kept->SetEventPeriod();
    kept->XMLUmu()->SetValue(true);
    ASSERT_TRUE(inTransaction([&] { return kept->TZXEventRec::SaveToDB(); }));
    // Key columns match the kept event, while the disease and condition texts differ from the XML,
    // so each value checked below reveals which source it came from.
    host.run(QStringLiteral("insert into BASIC.HK訪問看護指示書 (運用グループID, イベント日, イベントID, 指示書区分, 主傷病１) "
                            "values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, 1, '表の病名')"));
    host.run(QStringLiteral("insert into BASIC.HK指示書詳細 (運用グループID, イベント日, イベントID, 病状) "
                            "values (1, to_date('2024/04/01','yyyy/mm/dd'), 1, '表の病状')"));

    TZLHKSijisyo loaded;
    loaded.OpenKeyAssign(kept->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_TRUE(loaded.XMLUmu()->Value());
    EXPECT_EQ(loaded.SijisyoKbn->Number(), skHKSijisyo);
    EXPECT_EQ(loaded.HKSijisyoDetail->Byojyo->Text(), QStringLiteral("XMLの病状"));
    EXPECT_TRUE(loaded.HKSijisyoDetail->SiyoKiki_KyuinUmu->Value());
    // The main disease still comes from the header row; the XML supplies the detail.
    EXPECT_EQ(loaded.GetSyusyobyo(1), QStringLiteral("表の病名"));

    // Saved again it goes into the tables.
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    // The condition from the XML has replaced the one in the table, and the 2 is the suction flag
    // stored as true.
    EXPECT_EQ(host.scalar(QStringLiteral("select 病状 || 機器_吸引有無 from BASIC.HK指示書詳細")), QStringLiteral("XMLの病状2"));
    // 1 is the stored form of false: after this save the event is no longer marked as kept in XML.
    EXPECT_EQ(host.scalar(QStringLiteral("select XML有無 from GROUPWARE.REイベント記録")), QStringLiteral("1"));
}

TEST_P(InstructionDocumentTest, EmptyNumbersAndDatesStayEmptyAndEveryColumnReadsBack)
{
    // Kind 1 with nothing chosen for the certification, the pressure-ulcer depths and the
    // device kinds: these read back empty, not as 0.
    auto d = document(1, skHKSijisyo, ymd(2024, 4, 1), 0);
    // document() filled these three keys; an empty text has to clear them to null, which the check
    // on IryoKikanID confirms.
    d->SetSyujiiKeyText(1, QString());
    d->SetSyujiiKeyText(2, QString());
    d->SetSyujiiKeyText(3, QString());
    // Each text differs from the others, so a value read from the wrong column would show.
    d->HKSijisyoDetail->Ryui_Ryoyo->SetText(QStringLiteral("療養"));
    d->HKSijisyoDetail->TaHelperSijiUmu->SetText(QStringLiteral("2"));
    d->HKSijisyoDetail->TaHelperName->SetText(QStringLiteral("ヘルパー"));
    d->HKSijisyoDetail->TaHokanName->SetText(QStringLiteral("他ST"));
    d->HKSijisyoDetail->SiyoKiki_SonotaUmu->SetValue(true);
    d->HKSijisyoDetail->SiyoKiki_Cannula_Size->SetText(QStringLiteral("7mm"));
    d->HKSijisyoDetail->TokkiRyui->SetText(QStringLiteral("特記"));
    ASSERT_TRUE(inTransaction([&] { return d->SaveToDB(); }));
    TZLHKSijisyo loaded;
    loaded.OpenKeyAssign(d->ZXOpenKey());
    ASSERT_TRUE(loaded.LoadFromDB());
    const TZLHKSijisyoDetail& detail = *loaded.HKSijisyoDetail;
    EXPECT_TRUE(detail.NinteiEventID->IsNull());
    EXPECT_TRUE(detail.NinteiEventDate->IsNull());
    EXPECT_TRUE(detail.JyokusoDESIGN->IsNull());
    EXPECT_TRUE(detail.JyokusoNPUAP->IsNull());
    EXPECT_TRUE(detail.SiyoKiki_Keikan_Syurui->IsNull());
    EXPECT_TRUE(detail.SiyoKiki_JinkoKokyu_Syurui->IsNull());
    EXPECT_TRUE(detail.IryoKikanID->IsNull());
    EXPECT_EQ(loaded.GetSyujiiKeyText(1), QString());
    // The end was passed as 0 and the drip period was never set, so both have to come back null.
    EXPECT_TRUE(loaded.SijiDateRnage->ToDate()->IsNull());
    EXPECT_TRUE(loaded.TentekiSijiDateRnage->FrDate()->IsNull());
    EXPECT_EQ(detail.Ryui_Ryoyo->Text(), QStringLiteral("療養"));
    EXPECT_EQ(detail.TaHelperSijiUmu->Text(), QStringLiteral("2"));
    EXPECT_EQ(detail.TaHelperName->Text(), QStringLiteral("ヘルパー"));
    EXPECT_EQ(detail.TaHokanName->Text(), QStringLiteral("他ST"));
    EXPECT_TRUE(detail.SiyoKiki_SonotaUmu->Value());
    EXPECT_EQ(detail.SiyoKiki_Cannula_Size->Text(), QStringLiteral("7mm"));
    EXPECT_EQ(detail.TokkiRyui->Text(), QStringLiteral("特記"));
    // Three dashes for the three null numbers, then 2 for the other-device flag that was set and 1
    // for the oxygen flag that was not.
    EXPECT_EQ(host.scalar(QStringLiteral("select nvl(to_char(認定情報イベントID),'-') || nvl(to_char(褥瘡DESIGN),'-') || "
                                         "nvl(to_char(機器_経管種類),'-') || 機器_その他有無 || 機器_酸素有無 from BASIC.HK指示書詳細")),
              QStringLiteral("---21"));
}

// Runs every test of the fixture once for each engine that testEngines() supplies, with the engine
// shown in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, InstructionDocumentTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
