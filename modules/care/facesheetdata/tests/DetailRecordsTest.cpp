// The resident's detail records and medicines: the link to the master row followed on
// load and delete, the public-expense code and the high-cost class as stored, the
// reference-date rule of the public-expense list, the medicines with their quantities,
// pictures, line breaks and display order, and the atomicity of their saves and deletes.

#include "modules/care/facesheetdata/ZBOkusuriMain.h"
#include "modules/care/facesheetdata/ZBRiyosyaDetails.h"
#include "modules/care/facesheetdata/ZBRiyosyaKouhi.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"
#include "modules/care/facesheetdata/ZVYakujiNippo.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The ID is text, so its leading zeros are part of the value.
const QString kResident = QStringLiteral("0000000007");

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

// Runs each test against the engine given as its parameter. The helpers build records that share
// one key, so that a record saved by one object can be found again by another.
class DetailRecordsTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base set-up ends only that function, not this one. Without the
        // check the schemas would be loaded for a test that does not run.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }
    void run(const QString& sql) { host.run(sql); }
    int count(const QString& table) { return scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
    // Saves and deletes in these tests go through this helper, so that their statements form one
    // unit; the loads run outside it.
    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // With the default eventID of 0 the event date and ID stay unset, which is how the list views
    // are keyed. Otherwise the events share the date 2024/04/01 and differ only by their ID. The
    // rows that tests insert with plain SQL repeat this date and the group number 1 to belong to
    // the same event.
    static void keyOf(TZXOpenKey& key, int eventID = 0)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXRiyosyaID()->SetText(kResident);
        key.ZXUserID()->SetNumber(9);
        if (eventID != 0) {
            key.ZXEventDate()->SetDate(ymd(2024, 4, 1));
            key.ZXEventID()->SetNumber(eventID);
        }
    }

    // Gives an unsaved record that holds nothing but its key; the caller fills it before a save or
    // loads it.
    template <class T>
    std::unique_ptr<T> record(int eventID)
    {
        auto created = std::make_unique<T>();
        keyOf(*created->ZXOpenKey(), eventID);
        return created;
    }

    template <class T>
    std::unique_ptr<T> loaded(int eventID)
    {
        auto created = record<T>(eventID);
        // An ASSERT cannot be used in a function that returns a value. A failed load is therefore
        // reported here, but the object is still returned and the test goes on.
        EXPECT_TRUE(created->LoadFromDB());
        return created;
    }

    // Builds an unsaved certificate. An end of 0 means an open period: the end date is then left
    // unset rather than set to the zero date. The fixed values below are the ones the tests read
    // back, such as 5000 and 1234567.
    std::unique_ptr<TZBRiyosyaKouhi> kouhi(int eventID, const char* code, rtl::TDateTime from, rtl::TDateTime to = 0)
    {
        auto created = record<TZBRiyosyaKouhi>(eventID);
        TZBKohi& detail = *created->ZBKouhi;
        detail.KohiFutanCD->SetText(QString::fromUtf8(code));
        detail.TekiyoKikan->FrDate()->SetDate(from);
        if (to != 0)
            detail.TekiyoKikan->ToDate()->SetDate(to);
        detail.KohiJyukyusyaNum->SetText(QStringLiteral("1234567"));
        detail.Jyoken1->SetValue(true);
        detail.JikofutanJyogenGaku->SetNumber(5000);
        detail.Biko->SetText(QStringLiteral("生活保護"));
        return created;
    }
};

TEST_P(DetailRecordsTest, APublicExpenseRecordFollowsItsLinkAndMovesItsMasterRow)
{
    auto first = kouhi(1, "12", ymd(2024, 4, 1));
    ASSERT_TRUE(inTransaction([&] { return first->SaveToDB(); }));
    EXPECT_EQ(scalar("select to_char(対象期間S, 'yyyy/mm/dd') from GROUPWARE.REイベント記録"), QStringLiteral("2024/04/01"));

    auto again = loaded<TZBRiyosyaKouhi>(1);
    // The test set the code only as text on the detail. The load gives it twice, as the number 12
    // on the record and as the text 12 on the detail.
    EXPECT_EQ(again->KouhiFutanIryoCD->Number(), 12);
    EXPECT_EQ(again->KouhiKaishiDate->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(again->ZBKouhi->KohiFutanCD->Text(), QStringLiteral("12"));
    EXPECT_TRUE(again->ZBKouhi->Jyoken1->Value());
    EXPECT_EQ(again->ZBKouhi->JikofutanJyogenGaku->Number(), 5000);
    EXPECT_EQ(again->ZBKouhi->Biko->Text(), QStringLiteral("生活保護"));

    // A new start moves the master row: the old one goes by the loaded link.
    again->ZBKouhi->TekiyoKikan->FrDate()->SetDate(ymd(2024, 5, 1));
    ASSERT_TRUE(inTransaction([&] { return again->SaveToDB(); }));
    // One row shows that the April row went. If the save looked for the old row by the new start
    // date, it would miss it, and both the April and the May row would remain.
    EXPECT_EQ(count("BASIC.利用者公費負担医療等"), 1);
    EXPECT_EQ(scalar("select to_char(公費開始年月日, 'yyyy/mm/dd') from BASIC.利用者公費負担医療等"),
              QStringLiteral("2024/05/01"));

    // A code that is no number is stored as -1.
    auto odd = kouhi(2, "生保", ymd(2024, 6, 1));
    ASSERT_TRUE(inTransaction([&] { return odd->SaveToDB(); }));
    EXPECT_EQ(scalar("select 公費負担医療等ＣＤ from BASIC.利用者公費負担医療等 where 公費開始年月日 = "
                     "to_date('2024/06/01', 'yyyy/mm/dd')"),
              QStringLiteral("-1"));
    // The link has to name the master row it belongs to, so it must hold the same -1 as that row.
    EXPECT_EQ(scalar("select 公費負担医療等ＣＤ from BASIC.RK公費情報 where イベントID = 2"), QStringLiteral("-1"));

    // Without its link the record loads empty, and its delete leaves the master rows.
    run(QStringLiteral("delete from BASIC.RK公費情報 where イベントID = 1"));
    // The helper expects the load to succeed, so a missing link is an empty result and not an
    // error.
    auto unlinked = loaded<TZBRiyosyaKouhi>(1);
    EXPECT_TRUE(unlinked->KouhiFutanIryoCD->IsNull());
    EXPECT_TRUE(unlinked->KouhiKaishiDate->IsNull());
    EXPECT_TRUE(unlinked->ZBKouhi->KohiFutanCD->IsNull());
    EXPECT_TRUE(unlinked->ZBKouhi->TekiyoKikan->FrDate()->IsNull());
    ASSERT_TRUE(inTransaction([&] { return unlinked->DeleteDB(); }));
    // Event 1 is gone, and what is left of the events and links belongs to event 2. Two master
    // rows remain: the one of event 2, and the May row of event 1, which no link names any more.
    EXPECT_EQ(count("GROUPWARE.REイベント記録"), 1);
    EXPECT_EQ(count("BASIC.RK公費情報"), 1);
    EXPECT_EQ(count("BASIC.利用者公費負担医療等"), 2);

    auto linked = loaded<TZBRiyosyaKouhi>(2);
    ASSERT_TRUE(inTransaction([&] { return linked->DeleteDB(); }));
    EXPECT_EQ(count("GROUPWARE.REイベント記録"), 0);
    EXPECT_EQ(count("BASIC.RK公費情報"), 0);
    // Event 2 still had its link, so its own master row went with it. The remaining row is the May
    // row left behind by event 1.
    EXPECT_EQ(count("BASIC.利用者公費負担医療等"), 1);
}

TEST_P(DetailRecordsTest, ThePublicExpenseListWithAReferenceDateHoldsTheRecordsWhosePeriodContainsIt)
{
    // The records are stored oldest start first, the reverse of the order expected from the list.
    // The braced list keeps them alive until the loop ends.
    for (const auto& r : {kouhi(1, "12", ymd(2023, 4, 1), ymd(2024, 3, 31)), kouhi(2, "21", ymd(2024, 4, 1)),
                          kouhi(3, "15", ymd(2024, 7, 1), ymd(2024, 9, 30))})
        ASSERT_TRUE(inTransaction([&] { return r->SaveToDB(); }));
    // The expected codes run from the latest start to the earliest: without a date that is 15
    // (July 2024), 21 (April 2024), 12 (April 2023). On 2024/08/15 code 12 has ended, 21 is open
    // and 15 runs to 2024/09/30, which leaves 15 21. The case of 2024/03/31 shows that the last
    // day still belongs to the period.
    const struct {
        const char* name;
        rtl::TDateTime date;
        const char* codes;
    } cases[] = {
        {"no reference date", 0, "15 21 12"},
        {"inside the closed first period", ymd(2023, 10, 1), "12"},
        {"the last day of a period", ymd(2024, 3, 31), "12"},
        {"the open period alone", ymd(2024, 5, 1), "21"},
        {"the open period and a closed one", ymd(2024, 8, 15), "15 21"},
        {"before every period", ymd(2020, 1, 1), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case keeps the date and the list of one case out of the next.
        TZBRiyosyaKouhiView view;
        keyOf(*view.ZXOpenKey());
        if (c.date != 0)
            view.CKijyunDate->SetDate(c.date);
        ASSERT_TRUE(view.LoadFromDB());
        // The codes are joined in list order, so the comparison checks the order as well as the
        // membership.
        QStringList codes;
        for (int index = 0; index < view.RiyosyaKouhiList->Count(); ++index)
            codes << view.Kouhi(index)->ZBKouhi->KohiFutanCD->Text();
        EXPECT_EQ(codes.join(QLatin1Char(' ')), QString::fromUtf8(c.codes));
    }
    // A listed record can be found again and loaded fully.
    TZBRiyosyaKouhiView view;
    keyOf(*view.ZXOpenKey());
    view.CKijyunDate->SetDate(ymd(2024, 5, 1));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.RiyosyaKouhiList->Count(), 1);
    TZBRiyosyaKouhi& listed = *view.Kouhi(0);
    // Loading the list already fills the details of its entries, before the entry is loaded on its
    // own. That second load works from the key the list gave the entry.
    EXPECT_TRUE(listed.ZBKouhi->Jyoken1->Value());
    ASSERT_TRUE(listed.LoadFromDB());
    EXPECT_EQ(listed.ZBKouhi->KohiJyukyusyaNum->Text(), QStringLiteral("1234567"));

    TZBRiyosyaKouhiView nobody;
    keyOf(*nobody.ZXOpenKey());
    // Without a resident the view must load successfully and stay empty, although the table holds
    // three records that match the rest of the key.
    nobody.ZXOpenKey()->ZXRiyosyaID()->Clear();
    ASSERT_TRUE(nobody.LoadFromDB());
    EXPECT_EQ(nobody.RiyosyaKouhiList->Count(), 0);
}

TEST_P(DetailRecordsTest, EachDetailRecordWritesItsLinkAndMasterRowAndRemovesThem)
{
    // Each case gives a way to build a record, one master column with the text expected in it, and
    // a way to load the record again and write its detail as one string. The loop below puts the
    // cases through the same steps.
    const struct {
        const char* name;
        QString rkTable, masterTable;
        // Returns the base type, so that the loop can save, load and delete the different records
        // through the same virtual methods.
        std::function<std::unique_ptr<TZXEventRec>(int)> make;
        // A column of the master row and the text it holds after the save.
        QString column, stored;
        // The loaded record's detail as text.
        std::function<QString(int)> reload;
    } cases[] = {
        {"special admission", QStringLiteral("BASIC.RK特入介護サービス費"), QStringLiteral("BASIC.特入介護サービス費等"),
         [this](int id) {
             auto r = record<TZBRiyosyaTokuNyu>(id);
             r->ZBTokuteiNyusyo->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
             r->ZBTokuteiNyusyo->FutanDankaiGendo->Code()->SetText(QStringLiteral("3"));
             r->ZBTokuteiNyusyo->FutanDankaiGendo->UKosituGendoGaku201204->SetNumber(1310);
             return std::unique_ptr<TZXEventRec>(std::move(r));
         },
         QStringLiteral("ユ個室201204"), QStringLiteral("1310"),
         [this](int id) {
             auto r = loaded<TZBRiyosyaTokuNyu>(id);
             return r->ZBTokuteiNyusyo->FutanDankaiGendo->Code()->Text() + QLatin1Char('/') +
                    QString::number(r->ZBTokuteiNyusyo->FutanDankaiGendo->UKosituGendoGaku201204->Number());
         }},
        {"benefit restriction", QStringLiteral("BASIC.RK給付制限減免情報"), QStringLiteral("BASIC.利用者減免給付"),
         [this](int id) {
             auto r = record<TZBRiyosyaKyufuSeigen>(id);
             r->ZBKyufuritu->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
             r->ZBKyufuritu->Kyufuritu->SetNumber(70);
             r->RiyosyaGenmenRitu->SetValue(2.5);
             return std::unique_ptr<TZXEventRec>(std::move(r));
         },
         QStringLiteral("減免給付率"), QStringLiteral("70"),
         [this](int id) {
             auto r = loaded<TZBRiyosyaKyufuSeigen>(id);
             return QString::number(r->ZBKyufuritu->Kyufuritu->Number()) + QLatin1Char('/') +
                    QString::number(r->RiyosyaGenmenRitu->Value());
         }},
        {"high cost, open-ended", QStringLiteral("BASIC.RK高額サービス費"), QStringLiteral("BASIC.高額サービス費"),
         [this](int id) {
             auto r = record<TZBRiyosyaKougaku>(id);
             r->ZBKogaku->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
             // The 2 set here is not what is kept: the case expects 1 in the column, and the
             // reloaded detail reads 1/44400/代理.
             r->ZBKogaku->KogakuKubun->SetText(QStringLiteral("2"));
             r->ZBKogaku->Jyogengaku->SetNumber(44400);
             r->ZBKogaku->DairiUmu->SetValue(true);
             return std::unique_ptr<TZXEventRec>(std::move(r));
         },
         QStringLiteral("高額サービス区分"), QStringLiteral("1"),
         [this](int id) {
             auto r = loaded<TZBRiyosyaKougaku>(id);
             return r->ZBKogaku->KogakuKubun->Text() + QLatin1Char('/') +
                    QString::number(r->ZBKogaku->Jyogengaku->Number()) +
                    (r->ZBKogaku->DairiUmu->Value() ? QStringLiteral("/代理") : QString());
         }},
        {"social-welfare reduction", QStringLiteral("BASIC.RK社会福祉軽減"), QStringLiteral("BASIC.社会福祉利用負担軽減"),
         [this](int id) {
             auto r = record<TZBRiyosyaFukushiKeigen>(id);
             r->ZBHojinKeigen->TekiyoKikan->FrDate()->SetDate(ymd(2024, 8, 1));
             r->ZBHojinKeigen->KeigenWariai->SetValue(25);
             // A true flag is stored in the column as 2, and the load has to turn that 2 back into
             // true.
             r->ZBHojinKeigen->KaigohiKeigenHitaisyo->SetValue(true);
             return std::unique_ptr<TZXEventRec>(std::move(r));
         },
         QStringLiteral("介護費軽減非対象"), QStringLiteral("2"),
         [this](int id) {
             auto r = loaded<TZBRiyosyaFukushiKeigen>(id);
             return QString::number(r->ZBHojinKeigen->KeigenWariai->Value()) +
                    (r->ZBHojinKeigen->KaigohiKeigenHitaisyo->Value() ? QStringLiteral("/非対象") : QString());
         }},
    };
    // Matched to the cases by position, so a new case needs its text at the same index here.
    const QString expected[] = {QStringLiteral("3/1310"), QStringLiteral("70/2.5"), QStringLiteral("1/44400/代理"),
                                QStringLiteral("25/非対象")};
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ID is raised before it is used, so the first case is event 11. The same number is
        // then used for the checks, the reload and the second build.
        auto r = c.make(++id);
        ASSERT_TRUE(inTransaction([&] { return r->SaveToDB(); }));
        // No condition is needed, since each case has its own master table and this save wrote the
        // only row in it.
        EXPECT_EQ(scalar(QStringLiteral("select %1 from %2").arg(c.column, c.masterTable)), c.stored);
        // The key's event date is 2024/04/01 while the detail starts on 2024/08/01, so the August
        // date shows that the event row takes its period from the detail.
        EXPECT_EQ(scalar(QStringLiteral("select to_char(対象期間S, 'yyyy/mm/dd') from GROUPWARE.REイベント記録 where "
                                        "イベントID = %1")
                             .arg(id)),
                  QStringLiteral("2024/08/01"));
        EXPECT_EQ(c.reload(id), expected[&c - cases]);
        // A re-save of the loaded record replaces its rows.
        std::unique_ptr<TZXEventRec> again = c.make(id);
        // The builder has filled the record again, but the save below is meant to start from the
        // stored state, which this load brings in.
        ASSERT_TRUE(again->LoadFromDB());
        ASSERT_TRUE(inTransaction([&] { return again->SaveToDB(); }));
        EXPECT_EQ(count(c.masterTable), 1);
        EXPECT_EQ(count(c.rkTable), 1);
        ASSERT_TRUE(again->LoadFromDB());
        ASSERT_TRUE(inTransaction([&] { return again->DeleteDB(); }));
        EXPECT_EQ(count(c.masterTable), 0);
        EXPECT_EQ(count(c.rkTable), 0);
    }
    // The loop checks only the master and link tables after each delete; this shows that the event
    // rows went too.
    EXPECT_EQ(count("GROUPWARE.REイベント記録"), 0);
}

TEST_P(DetailRecordsTest, TheBenefitRestrictionListHoldsTheResidentsRecordsLatestFirst)
{
    // The first element names the tuple type, and the second is converted to it. Event 1 starts in
    // April with 90 and event 2 in October with 70, so event 2 is expected at index 0.
    for (const auto& [id, month, rate] : {std::tuple{1, 4, 90}, {2, 10, 70}}) {
        auto r = record<TZBRiyosyaKyufuSeigen>(id);
        r->ZBKyufuritu->TekiyoKikan->FrDate()->SetDate(ymd(2024, month, 1));
        r->ZBKyufuritu->Kyufuritu->SetNumber(rate);
        ASSERT_TRUE(inTransaction([&] { return r->SaveToDB(); }));
    }
    TZBRiyosyaKyufuSeigenView view;
    keyOf(*view.ZXOpenKey());
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.RiyosyaKyufuSeigenList->Count(), 2);
    EXPECT_EQ(view.KyufuSeigen(0)->ZBKyufuritu->Kyufuritu->Number(), 70);
    EXPECT_EQ(view.KyufuSeigen(0)->GetEventID()->Number(), 2);
    // The test set the start only on the detail's period; the list load also fills it on the
    // record itself.
    EXPECT_EQ(view.KyufuSeigen(1)->GenmenKaishiDate->Date(), ymd(2024, 4, 1));
    // The same view is loaded again on purpose. The load has to empty the list even when it has no
    // resident to look for, or the two earlier entries would remain.
    view.ZXOpenKey()->ZXRiyosyaID()->Clear();
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.RiyosyaKyufuSeigenList->Count(), 0);
}

// Draws a small red picture and returns it as BMP bytes. The result is the same on each call, so a
// test can compare a loaded picture with a new call instead of keeping the bytes.
QByteArray bitmap()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST_P(DetailRecordsTest, MedicinesKeepTheirOrderQuantitiesPicturesAndLineBreaks)
{
    auto main = record<TZBOkusuriMain>(1);
    main->Idodate->SetDate(ymd(2024, 4, 10));
    const char* names[] = {"アムロジン", "マグミット", "ロキソニン"};
    for (const char* name : names) {
        // The list hands out its new entry under a general type, so it is cast to the medicine
        // type before its fields can be set.
        auto& joho = *zx::zx_cast<TZBOkusuriJoho>(main->OkusuriJohoList->ZXAdd());
        joho.YakuzaiName->SetText(QString::fromUtf8(name));
        joho.YakuzaiSyurui->SetNumber(1);
    }
    TZBOkusuriJoho& first = *main->Joho(0);
    // The arrow and the exclamation mark both act as line breaks: after a save and a load this
    // text comes back as three lines.
    first.Kouka->SetText(QStringLiteral("高血圧↓狭心症!頻脈"));
    first.YakujiImage->Picture()->LoadFromBytes(bitmap());
    // The bands leave a gap, so that the second entry holding 3 proves the stored band is read and
    // not the position in the list.
    for (const char* band : {"1", "3"}) {
        auto& suryo = *zx::zx_cast<TZBOkusuriSuryo>(first.OkusuriSuryoList->ZXAdd());
        suryo.JikantaiCD->SetText(QString::fromLatin1(band));
        suryo.Suryo->SetText(QStringLiteral("1錠"));
    }
    // Gives the third medicine another kind. After the load, kind 1 reads as 定期薬 in Syurui and
    // kind 2 as 臨時薬.
    main->Joho(2)->YakuzaiSyurui->SetNumber(2);
    ASSERT_TRUE(inTransaction([&] { return main->SaveToDB(); }));
    // The event row takes its target day from Idodate, 10 April, and not from the event date in
    // the key, 1 April.
    EXPECT_EQ(scalar("select to_char(対象日, 'yyyy/mm/dd') from GROUPWARE.REイベント記録"), QStringLiteral("2024/04/10"));
    // Three medicines were saved but only the first has a picture; the other two must not write a
    // picture row.
    EXPECT_EQ(count("BASIC.RKお薬情報画像"), 1);
    // A quantity of a medicine the version does not have is ignored.
    run(QStringLiteral("insert into BASIC.RKお薬情報数量 (運用ID, イベント日, イベントID, 薬剤NO, 時間帯区分, 数量) values "
                       "(1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 99, '2', '5錠')"));

    auto again = loaded<TZBOkusuriMain>(1);
    EXPECT_EQ(again->Idodate->Date(), ymd(2024, 4, 10));
    ASSERT_EQ(again->OkusuriJohoList->Count(), 3);
    const TZBOkusuriJoho& withPicture = *again->Joho(0);
    EXPECT_EQ(withPicture.Kouka->Text().split(QLatin1Char('\n')),
              QStringList({QStringLiteral("高血圧"), QStringLiteral("狭心症"), QStringLiteral("頻脈")}));
    // The test never sets this flag. It comes out of the load, true for the medicine with a
    // picture and false for the one without.
    EXPECT_TRUE(withPicture.YakujiImageUmu->Value());
    EXPECT_EQ(withPicture.YakujiImage->Picture()->SaveToBytes(), bitmap());
    EXPECT_EQ(withPicture.Syurui->Text(), QStringLiteral("定期薬"));
    ASSERT_EQ(withPicture.OkusuriSuryoList->Count(), 2);
    EXPECT_EQ(withPicture.Suryo(1)->JikantaiCD->Text(), QStringLiteral("3"));
    const TZBOkusuriJoho& without = *again->Joho(1);
    EXPECT_FALSE(without.YakujiImageUmu->Value());
    EXPECT_TRUE(without.YakujiImage->Picture()->IsNull());
    EXPECT_EQ(without.OkusuriSuryoList->Count(), 0);
    EXPECT_EQ(again->Joho(2)->Syurui->Text(), QStringLiteral("臨時薬"));

    // Reordered and saved, the display order follows the list.
    again->OkusuriJohoList->Move(2, 0);
    ASSERT_TRUE(inTransaction([&] { return again->SaveToDB(); }));
    EXPECT_EQ(scalar("select 表示順 from BASIC.RKお薬情報 where 商品名 = 'ロキソニン'"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 表示順 from BASIC.RKお薬情報 where 商品名 = 'マグミット'"), QStringLiteral("3"));
    auto reordered = loaded<TZBOkusuriMain>(1);
    QStringList order;
    for (int index = 0; index < reordered->OkusuriJohoList->Count(); ++index)
        order << reordered->Joho(index)->YakuzaiName->Text();
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("ロキソニン アムロジン マグミット"));
    // The picture belongs to a medicine that moved from first to second place. It must be written
    // once again with it, neither lost nor doubled.
    EXPECT_EQ(count("BASIC.RKお薬情報画像"), 1);

    // Timing quantities are read only into timings the caller listed.
    run(QStringLiteral("insert into BASIC.RKお薬タイミング数量 (運用ID, イベント日, イベントID, タイミングID, 薬剤NO, 数量, 表示順) "
                       "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 5, 1, '2錠', 1)"));
    run(QStringLiteral("insert into BASIC.RKお薬タイミング数量 (運用ID, イベント日, イベントID, タイミングID, 薬剤NO, 数量, 表示順) "
                       "values (1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, 6, 1, '3錠', 2)"));
    auto timed = record<TZBOkusuriMain>(1);
    // The timing is added before the load, and the load fills in its quantities. Timing 5 receives
    // 2錠, while the 3錠 of timing 6 finds no entry to go into.
    zx::zx_cast<TZBOkusuriTiming>(timed->OkusuriTimingList->ZXAdd())->TimingNO->SetNumber(5);
    ASSERT_TRUE(timed->LoadFromDB());
    ASSERT_EQ(timed->OkusuriTimingList->Count(), 1);
    const auto& timing = *zx::zx_cast<TZBOkusuriTiming>(timed->OkusuriTimingList->Items(0));
    ASSERT_EQ(timing.OkusuriTimingSuryoList->Count(), 1);
    const auto& dose = *zx::zx_cast<TZBOkusuriTimingSuryo>(timing.OkusuriTimingSuryoList->Items(0));
    EXPECT_EQ(dose.Suryo->Text(), QStringLiteral("2錠"));
    EXPECT_EQ(dose.YakuzaiNO->Number(), 1);
    // The reference to the timing was taken before this second load and is read after it. The load
    // therefore has to keep the timing objects and refill their lists; adding to them would give 2
    // entries.
    ASSERT_TRUE(timed->LoadFromDB());
    EXPECT_EQ(timing.OkusuriTimingSuryoList->Count(), 1) << "a second load reads the quantities afresh";
    // Saved with its timing, the version keeps the quantity it read.
    ASSERT_TRUE(inTransaction([&] { return timed->SaveToDB(); }));
    // Joining the columns lets one comparison check the timing, the medicine number, the quantity
    // and the display order.
    EXPECT_EQ(scalar("select タイミングID || '|' || 薬剤NO || '|' || 数量 || '|' || 表示順 from BASIC.RKお薬タイミング数量"),
              QStringLiteral("5|1|2錠|1"));

    // This copy was loaded without any timing listed, yet the timing quantities must go as well.
    // The delete therefore cannot depend on the timings the object holds.
    ASSERT_TRUE(inTransaction([&] { return reordered->DeleteDB(); }));
    for (const char* table : {"BASIC.RKお薬履歴", "BASIC.RKお薬情報", "BASIC.RKお薬情報数量", "BASIC.RKお薬タイミング数量",
                              "BASIC.RKお薬情報画像"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
}

TEST_P(DetailRecordsTest, ACataloguePictureIsKeptPerDrugAndAnEmptyOneWritesNoRow)
{
    TZVYakujiImage image;
    image.YakuzaiID->SetText(QStringLiteral("2171022F1"));
    image.Picture()->LoadFromBytes(bitmap());
    ASSERT_TRUE(inTransaction([&] { return image.SaveToDB(); }));
    // The second save of the same drug must replace its row, so the count stays at one.
    ASSERT_TRUE(inTransaction([&] { return image.SaveToDB(); }));
    EXPECT_EQ(count("BASIC.薬事日報画像"), 1);

    TZVYakujiImage again;
    again.YakuzaiID->SetText(QStringLiteral("2171022F1"));
    ASSERT_TRUE(again.LoadFromDB());
    EXPECT_EQ(again.Picture()->SaveToBytes(), bitmap());
    TZVYakujiImage other;
    other.YakuzaiID->SetText(QStringLiteral("1149019F1"));
    // A drug without a row loads successfully and has an empty picture.
    ASSERT_TRUE(other.LoadFromDB());
    EXPECT_TRUE(other.Picture()->IsNull());

    // Saving after the picture is cleared must still remove the stored row, although no new one is
    // written.
    again.Picture()->Clear();
    ASSERT_TRUE(inTransaction([&] { return again.SaveToDB(); }));
    EXPECT_EQ(count("BASIC.薬事日報画像"), 0);
    // The first object still holds its picture, so this save puts a row back. Without it the
    // delete below would have nothing to remove, and the final count of 0 would prove nothing.
    ASSERT_TRUE(inTransaction([&] { return image.SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return image.DeleteDB(); }));
    EXPECT_EQ(count("BASIC.薬事日報画像"), 0);
}

TEST_P(DetailRecordsTest, SavesAndDeletesOfDetailsAndMedicinesAreAllOrNothing)
{
    auto expense = kouhi(1, "12", ymd(2024, 4, 1));
    auto medicines = record<TZBOkusuriMain>(2);
    medicines->Idodate->SetDate(ymd(2024, 4, 10));
    for (int index = 0; index < 2; ++index) {
        auto& joho = *zx::zx_cast<TZBOkusuriJoho>(medicines->OkusuriJohoList->ZXAdd());
        joho.YakuzaiName->SetText(QStringLiteral("薬%1").arg(index));
        zx::zx_cast<TZBOkusuriSuryo>(joho.OkusuriSuryoList->ZXAdd())->JikantaiCD->SetText(QStringLiteral("1"));
    }
    // A picture on one of the medicines brings the picture row into the unit, so a failure while
    // writing it is tried too.
    medicines->Joho(0)->YakujiImage->Picture()->LoadFromBytes(bitmap());
    const struct {
        const char* name;
        std::function<bool()> run;
        // The least number of failures the run must report, so that a unit in which hardly any
        // statement was made to fail does not pass. The re-save needs more than the first save, 5
        // against 3, because the old rows have to go as well.
        int failuresAtLeast;
    } units[] = {
        {"public expense save", [&] { return inTransaction([&] { return expense->SaveToDB(); }); }, 3},
        {"public expense re-save", [&] { return inTransaction([&] { return expense->SaveToDB(); }); }, 5},
        {"public expense delete", [&] { return inTransaction([&] { return expense->DeleteDB(); }); }, 3},
        {"medicines save", [&] { return inTransaction([&] { return medicines->SaveToDB(); }); }, 7},
        {"medicines delete", [&] { return inTransaction([&] { return medicines->DeleteDB(); }); }, 6},
    };
    // The order matters: the re-save needs the rows of the first save, and each delete needs the
    // rows saved before it.
    for (const auto& unit : units) {
        SCOPED_TRACE(unit.name);
        EXPECT_GE(db::testing::expectAtomic(host.database(), unit.run), unit.failuresAtLeast);
    }
}

TEST_P(DetailRecordsTest, AStatementFailingDuringALoadFailsTheLoad)
{
    auto expense = kouhi(1, "12", ymd(2024, 4, 1));
    auto medicines = record<TZBOkusuriMain>(2);
    medicines->Idodate->SetDate(ymd(2024, 4, 10));
    auto& joho = *zx::zx_cast<TZBOkusuriJoho>(medicines->OkusuriJohoList->ZXAdd());
    joho.YakujiImage->Picture()->LoadFromBytes(bitmap());
    auto kougaku = record<TZBRiyosyaKougaku>(3);
    kougaku->ZBKogaku->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    // The records have different types, so they are passed as plain pointers to their common base;
    // the unique pointers above keep ownership.
    for (TZXEventRec* r : std::initializer_list<TZXEventRec*>{expense.get(), medicines.get(), kougaku.get()})
        ASSERT_TRUE(inTransaction([&] { return r->SaveToDB(); }));
    // Gives event 1 a history row, so that the face sheet load below has something to read. Its
    // event row is the one the public-expense save has just written.
    run(QStringLiteral("insert into BASIC.RK記録履歴 (運用ID, イベント日, イベントID, 異動日) values "
                       "(1, to_date('2024/04/01', 'yyyy/mm/dd'), 1, to_date('2024/04/01', 'yyyy/mm/dd'))"));
    TZBRiyosyaKouhiView view;
    keyOf(*view.ZXOpenKey());
    const struct {
        const char* name;
        std::function<std::unique_ptr<TZXBasic>()> make;
        // Counts only the failures after the event's own statements, since those of the event are
        // compared separately and not added.
        int statementsAtLeast;
    } loads[] = {
        {"public expense", [this] { return std::unique_ptr<TZXBasic>(record<TZBRiyosyaKouhi>(1)); }, 2},
        {"medicines", [this] { return std::unique_ptr<TZXBasic>(record<TZBOkusuriMain>(2)); }, 5},
        {"high cost", [this] { return std::unique_ptr<TZXBasic>(record<TZBRiyosyaKougaku>(3)); }, 2},
        {"face sheet", [this] { return std::unique_ptr<TZXBasic>(record<TZVFaceSheet>(1)); }, 2},
        {"public expense list",
         [this] {
             auto list = std::make_unique<TZBRiyosyaKouhiView>();
             keyOf(*list->ZXOpenKey());
             return std::unique_ptr<TZXBasic>(std::move(list));
         },
         1},
    };
    // The event's own statements fail the load as the event record's load decides
    // (it reads the circulation without failing); every statement after them fails it.
    const auto eventLoad = [this](const TZXBasic& AObject, int AStatement) {
        TZXEventRec event;
        event.OpenKeyAssign(AObject.ZXOpenKey());
        db::testing::FaultInjector fault(host.database(), AStatement);
        const bool loaded = event.LoadFromDB();
        return fault.fired() ? std::optional<bool>(loaded) : std::nullopt;
    };
    for (const auto& load : loads) {
        SCOPED_TRACE(load.name);
        int failed = 0;
        // Fails the first statement, then the second, and so on. If the event's load ran 3
        // statements and the whole load 5, numbers 1 to 3 would be compared with the event, 4 and
        // 5 would have to fail the load, and 6 would end the loop.
        for (int statement = 1;; ++statement) {
            // A new object for each round, so that what a failed load left behind cannot affect
            // the next one.
            std::unique_ptr<TZXBasic> object = load.make();
            std::optional<bool> eventResult;
            // A list view is not an event record, so it has no event result and each statement
            // that fails must fail its load.
            if (zx::zx_cast<TZXEventRec>(object.get()) != nullptr)
                eventResult = eventLoad(*object, statement);
            db::testing::FaultInjector fault(host.database(), statement);
            const bool loaded = object->LoadFromDB();
            // The load finished before reaching this statement number, so nothing failed: it must
            // succeed, and there are no more statements to try.
            if (!fault.fired()) {
                EXPECT_TRUE(loaded);
                break;
            }
            if (eventResult.has_value()) {
                EXPECT_EQ(loaded, *eventResult) << "statement " << statement << " of the event";
                continue;
            }
            EXPECT_FALSE(loaded) << "statement " << statement;
            ++failed;
        }
        // Shows that the loop really reached the record's own statements; a load that stopped
        // after the event would otherwise pass.
        EXPECT_GE(failed, load.statementsAtLeast);
    }
}

// Runs the whole set of tests once for each engine that testEngines() gives.
INSTANTIATE_TEST_SUITE_P(Engines, DetailRecordsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
