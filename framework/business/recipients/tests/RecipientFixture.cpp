/*
 * Builds the data the recipient tests share: a BASIC schema seeded with one staff member and four
 * service organisations, and recipient objects filled with values that point at those rows. The
 * seed goes straight into the database, while the fill helpers only change objects in memory,
 * which a test then saves and loads again. An object is finally flattened into lines of text, so
 * that two of them can be compared as string lists. Staff 501, resource 110, item 5 and
 * organisations 1 to 4 are written out both in the seed rows and in the fill helpers, and have to
 * change together.
 */
#include "framework/business/recipients/tests/RecipientFixture.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

#include <QBuffer>
#include <QDate>
#include <QImage>

namespace recipientstest {

// The parts must form a real calendar date, because QDate turns something like 30 February into an
// invalid date instead of moving it to March.
TDateTime ymd(int year, int month, int day)
{
    return rtl::fromQDate(QDate(year, month, day));
}

void RecipientHost::SetUp()
{
    HostOnEngine::SetUp();
    // A skip raised in the base SetUp ends only that function, so it is asked for again here.
    // Without the check the schema would be loaded for a test that is not going to run.
    if (IsSkipped())
        return;
    host.loadSchema(QStringLiteral("BASIC"));
    // The rows go into tables of BASIC, so the schema has to be loaded before them.
    seedOrganisations(host);
}

void seedOrganisations(testhost::TestHost& host)
{
    // Staff 501 is the person whom fillAssessment names as 山田 太郎 and whom the first usage record
    // of fillComplete points at.
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, '山田', '太郎')"));
    // Care management, home service, facility and a service outside the insurance.
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (430, '1')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (110, '2')"));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (510, '3')"));
    // Resource 6001 has the same 事業者区分 as 110, so that column alone does not tell the two apart.
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (6001, '2')"));
    // The attributes of item 5 of resource 110. The first calculation setting in fillComplete has
    // the same resource and item numbers and expects these values in its V_ members: the list
    // '1,2' as two strings, the '2' of 日割判断有無 as true and the last '1' as V_GenzanKbn. There is no
    // row for item 7, which the second setting uses.
    host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                            "算定項目ＣＤ, 適用開始日, 算定区分, 社会資源種類リスト, 日割判断有無, 基本サービス減算区分) "
                            "values (110, 2, 0, 0, 5, to_date('2000/01/01', 'yyyy/mm/dd'), 1, '1,2', '2', '1')"));
    // Organisations 1 to 4 stand for resources 430, 110, 510 and 6001 in that order. The usage
    // records refer to the organisation number, the calculation settings to both numbers, such as
    // 110 with 2.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (1, 430)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (2, 110)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (3, 510)"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (4, 6001)"));
}

std::unique_ptr<TZBRiyosyaB> RecipientHost::recipient(const QString& id)
{
    auto person = std::make_unique<TZBRiyosyaB>();
    // The id is kept in the open key. LoadFromDB has nothing else to go by in loaded(), and
    // fillComplete reads the display id back from the same place.
    person->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(id);
    return person;
}

// The result of the work is handed through unchanged, so save() and remove() report what SaveToDB
// and DeleteDB answered. A false answer leaves nothing of the work in the database.
bool RecipientHost::inTransaction(const std::function<bool()>& work)
{
    db::Database& database = host.database();
    // Started outside the try block, so that a failure to start does not lead to the rollback of a
    // transaction that was never opened.
    database.startTransaction();
    try {
        const bool done = work();
        if (done)
            database.commit();
        else
            database.rollback();
        return done;
    } catch (...) {
        // Reached when the work throws and also when the commit or rollback above does. The
        // exception goes on to the test after the rollback, so the cause is not lost.
        database.rollback();
        throw;
    }
}

std::unique_ptr<TZBRiyosyaB> RecipientHost::loaded(const QString& id)
{
    auto person = recipient(id);
    // A failed load is recorded as a test failure but does not stop the test. The caller still
    // gets an object, which then holds whatever the load had filled in by that point.
    EXPECT_TRUE(person->LoadFromDB());
    return person;
}

namespace {

// Draws a 4 by 3 picture in one colour and encodes it as JPEG in memory. JPEG is lossy, so a
// comparison has to be made on these bytes and not on the pixels of the image they came from.
QByteArray pngPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Appends a record to the list and returns it as its concrete type. Item has to be the type that
// this list creates, since the callers use the result without testing it.
template <class Item>
Item* add(TZXList* list)
{
    return zx::zx_cast<Item>(list->ZXAdd());
}

void setRange(TZXDateRange& range, TDateTime from, TDateTime to)
{
    range.FrDate()->SetDate(from);
    // An end of 0 means that the period is open: the end field is left untouched instead of
    // receiving a date. The public expense record, for example, starts on 1 April 2024 and has no
    // end.
    if (to != 0)
        range.ToDate()->SetDate(to);
}

} // namespace

// The parameter is const, yet the recipient changes: the structure holds pointers to the fields,
// and the values are written through them.
void fillAssessment(const TZBYoboAssessment& a)
{
    a.SakuseiTantousyaCD->SetSyokuinID(501);
    a.SakuseiTantousyaCD->SetSyokuinName(QStringLiteral("山田 太郎"));
    a.SyougaiNintei->SetText(QStringLiteral("身体障害者手帳２級"));
    a.JitakuUmu->SetValue(true);
    a.KodateUmu->SetValue(true);
    a.JisituUmu->SetText(QStringLiteral("2"));
    a.JisituKaisu->SetNumber(2);
    a.KeizaiJyokyo->SetText(QStringLiteral("年金"));
    a.CurrentSeikatu->SetText(QStringLiteral("農業"));
    a.Syumi->SetText(QStringLiteral("囲碁"));
    a.SchHonnin->SetText(QStringLiteral("朝 散歩"));
    a.DouiDate->SetDate(ymd(2024, 4, 2));
    a.DouiUmu->SetText(QStringLiteral("2"));
    a.SoudanDate->SetDate(ymd(2024, 3, 28));
    a.SoudanHouhouCD->SetText(QStringLiteral("1"));
    a.RaisyosyaName->SetText(QStringLiteral("介護 一郎"));
    a.RaisyosyaAddress->SetAddress1(QStringLiteral("横浜市"));
    a.RaisyosyaTel->SetTelText(QStringLiteral("045-111-2220"));
    a.GenkyoCD->SetText(QStringLiteral("1"));
}

// BMP keeps the pixels exactly, so a picture that has been stored and read back can be compared
// without a tolerance, which a JPEG would not allow.
QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void setMaterial(TZXSozaiControl& material, const char* type, int seqNo, QRect place)
{
    material.SikibetuID->SetText(QStringLiteral("0010"));
    material.SozaiSeqNo->SetNumber(seqNo);
    material.ObjectType->SetText(QString::fromLatin1(type));
    material.SozaiName->SetText(QStringLiteral("素材") + QString::number(seqNo));
    // The object type is set before the control is asked for. The class of the control that comes
    // back then decides which of the two branches below applies; one that is neither a shape nor a
    // label only gets its name and place.
    MaterialControl* control = material.GetDrawControl();
    control->setGeometry(place.left(), place.top(), place.width(), place.height());
    if (auto* shape = qobject_cast<MaterialShape*>(control))
        shape->setShape(5, 2, Qt::darkBlue, QColor(255, 230, 200));
    if (auto* label = qobject_cast<MaterialLabel*>(control)) {
        label->setCaption(QStringLiteral("本人（８５）"));
        label->setLook(QColor(230, 255, 230), false, 2, 1);
    }
    // Called last, once the place and the look of the control are final. Changes made to the
    // control after this call would not be part of what was stored.
    material.StoreComponentInfo();
}

void fillDiagram(TZBKazokuKousei& diagram)
{
    QImage background(60, 40, QImage::Format_RGB32);
    background.fill(QColor(240, 240, 255));
    diagram.BG_Picture->LoadFromBytes(bitmapBytes(background));
    diagram.BG_Stretch->SetValue(true);
    diagram.Biko->SetText(QStringLiteral("長男夫婦と同居"));
    // The new material is counted before it is numbered, so on an empty diagram the shape gets
    // number 1 and the label number 2. On a diagram that already has materials the numbers go on
    // from there.
    for (const auto& [type, place] : {std::pair{"1", QRect(20, 30, 40, 40)}, std::pair{"2", QRect(70, 35, 90, 24)}}) {
        auto* placed = zx::zx_cast<TZXAuthoringSozai>(diagram.SozaiList->ZXAdd());
        setMaterial(*placed, type, diagram.SozaiList->Count(), place);
        // A placed material keeps only what the diagram stores of it.
        placed->SozaiName->Clear();
    }
    // Rendered after the background and both materials are in place, so that the stored picture
    // shows the finished diagram. Anything added later would make the picture and the parts
    // disagree.
    diagram.AS_Picture->LoadFromBytes(bitmapBytes(diagram.Render()));
}

void fillComplete(TZBRiyosyaB& p, int variant)
{
    const QString v = QString::number(variant);
    // Reads the id from the open key, so the recipient must have been made with its id, as
    // recipient() does, before it is filled.
    p.DispRiyosyaID->SetText(p.ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1));
    p.PersonName()->SetSei(QStringLiteral("介護") + v);
    p.PersonName()->SetMei(QStringLiteral("花子"));
    p.PersonName()->SetSeiKana(QStringLiteral("ｶｲｺﾞ"));
    p.PersonName()->SetMeiKana(QStringLiteral("ﾊﾅｺ"));
    p.SeibetuCD()->SetText(QStringLiteral("2"));
    // The variant changes four values, so that a second fill can be told from the first: the
    // surname, this day, JikoJyogen and Biko. Variant 13 gives 介護13, 10 + 3 = 13 May 1930 and
    // 15000 + 13 = 15013. The remainder keeps the day inside May however large the variant is.
    p.BirthDay()->SetDate(ymd(1930, 5, 10 + variant % 10));
    p.Yubin()->SetYubinText(QStringLiteral("123-4567"));
    p.Address()->SetAddress1(QStringLiteral("東京都千代田区１－１"));
    p.Address()->SetAddress2(QStringLiteral("ハイツ１０１"));
    p.Address()->SetAddressURL(QStringLiteral("https://example.invalid/map"));
    p.Tel()->SetTelText(QStringLiteral("03-1234-5678"));
    p.Keitai()->SetTelText(QStringLiteral("090-1111-2222"));
    p.Fax()->SetTelText(QStringLiteral("03-1234-5679"));
    p.TikiCD->SetText(QStringLiteral("13"));
    p.JikoJyogen->SetNumber(15000 + variant);
    p.GinkoCD->SetText(QStringLiteral("0001"));
    p.SitenCD->SetText(QStringLiteral("123"));
    p.Syumoku->SetText(QStringLiteral("1"));
    p.KozaNum->SetText(QStringLiteral("7654321"));
    p.KozaMeigi->SetText(QStringLiteral("ｶｲｺﾞ ﾊﾅｺ"));
    p.KokyakuNum->SetText(QStringLiteral("C-77"));
    p.SinkiCD->SetText(QStringLiteral("0"));
    p.SiharaiHoho->SetText(QStringLiteral("2"));
    p.YucyoKigo->SetText(QStringLiteral("12340"));
    p.YucyoKozaNum->SetText(QStringLiteral("8765432"));
    p.YucyoKozaMeigi->SetText(QStringLiteral("ｶｲｺﾞ"));
    p.HyojunFutan->SetNumber(780);
    p.TihoSenmontoKasan->SetText(QStringLiteral("2"));
    p.HokenryoDankai->SetText(QStringLiteral("4"));
    p.KyuSotiTaisyo->SetText(QStringLiteral("1"));
    p.KyuSotiKyufuRitu->SetNumber(90);
    p.NintiSenmonKasan->SetText(QStringLiteral("2"));
    // The apostrophes would end an SQL string early if they were not escaped or bound, and the
    // memo below has a line break. Both have to come back from the database unchanged.
    p.Biko->SetText(QStringLiteral("備考 'quoted' ") + v);
    p.Memo->SetText(QStringLiteral("メモ\n二行目"));
    p.SyusyoByoMei->SetText(QStringLiteral("脳梗塞"));
    p.JiritudoSyougai->SetText(QStringLiteral("A1"));
    p.JiritudoNinchi->SetText(QStringLiteral("IIa"));
    p.SeiriNo->SetText(QStringLiteral("S-1"));
    p.KaigoYobouKubun->SetText(QStringLiteral("1"));
    p.IdoSyudan->SetText(QStringLiteral("車椅子"));
    p.IsMitoriKasanSantei->SetValue(true);
    p.MitoriKaisiDate->SetDate(ymd(2024, 3, 1));
    p.Longitude->SetText(QStringLiteral("139.7"));
    p.Latitude->SetText(QStringLiteral("35.6"));
    p.HonsekiTel->SetTelText(QStringLiteral("06-0000-1111"));
    p.AssessmentHosikiCD->SetText(QStringLiteral("11"));
    // Members without a more telling sample value share one text, so that none of them is left
    // empty.
    for (TZXText* mark : {p.SeisinKasan, p.DokkyoKasan43, p.Cyusankan43, p.TokuteiJyudo, p.RiyosyaDPCCode,
                          p.MitoriSiboBasyo, p.HibakusyaTetyoNum, p.TokkiJiko, p.AssessHosikiCDHozon})
        mark->SetText(QStringLiteral("2"));
    p.Syokugyo->SetText(QStringLiteral("元教員"));
    p.MitoriSiboDate->SetDate(ymd(2024, 9, 30));
    p.HonsekiYubin->SetYubinText(QStringLiteral("100-0001"));
    p.HonsekiAddress->SetAddress1(QStringLiteral("東京都千代田区千代田１"));
    p.RojinHokenSityosonNum->SetNumber(27131015);
    p.RojinHokenJyukyusyaNum->SetNumber(1234567);
    p.SotiKikanCD->SetNumber(0);
    p.FaceImage()->Picture()->LoadFromBytes(pngPicture());
    fillAssessment(p.Yobo);
    fillDiagram(*p.KazokuKousei());

    // The two relatives differ in the flags, so a load that mixed up the records would show. The
    // first is the one with MimotoHikiukeKubun, the second the one with SeikyusakiKubun, and Juni
    // numbers them 1 and 2 in list order.
    for (int index = 0; index < 2; ++index) {
        auto* member = add<TZBKazoku>(p.KazokuList);
        member->PersonName()->SetSei(QStringLiteral("介護"));
        member->PersonName()->SetMei(index == 0 ? QStringLiteral("一郎") : QStringLiteral("二郎"));
        member->SeibetuCD()->SetText(QStringLiteral("1"));
        member->BirthDay()->SetDate(ymd(1960 + index, 1, 2));
        member->Zokugara->SetText(QStringLiteral("長男"));
        member->DokyoBetu->SetText(index == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        member->Tel()->SetTelText(QStringLiteral("045-111-222") + QString::number(index));
        member->MimotoHikiukeKubun->SetValue(index == 0);
        member->KinkyuRenrakuKubun->SetValue(true);
        member->SeikyusakiKubun->SetValue(index == 1);
        member->Kinmusaki->SetText(QStringLiteral("株式会社"));
        member->KinmuTel->SetTelText(QStringLiteral("03-9999-000") + QString::number(index));
        member->Juni->SetNumber(index + 1);
        member->OldKaigosyaKbn->SetNumber(index + 1);
        // Set on the first relative only, so that the member is covered both with a value and
        // without one.
        if (index == 0)
            member->OldHelperSikaku->SetNumber(2);
    }

    // Two certifications under one certificate, the second a category change.
    for (int index = 0; index < 2; ++index) {
        auto* item = add<TZBKaigoJyoho>(p.KaigoJyohoList);
        item->KofuDate->SetDate(ymd(2024, 1, 5));
        item->KofuDateDisp->SetDate(ymd(2024, 1, 5));
        item->HihokensyaNum->SetText(QStringLiteral("0000012345"));
        item->HokensyaCD->SetText(QStringLiteral("131016"));
        item->SikakuKubun->SetText(QStringLiteral("1"));
        item->NinteiJyokyo->SetText(QStringLiteral("1"));
        item->SinseiSyubetuCD->SetText(index == 0 ? QStringLiteral("1") : QStringLiteral("3"));
        item->SinseiDate->SetDate(ymd(2023, 12, 1));
        item->NinteiDate->SetDate(ymd(2024, 1, 4));
        item->YokaigoKubunCD->SetText(index == 0 ? QStringLiteral("2") : QStringLiteral("3"));
        item->SinsakaiIken->SetText(QStringLiteral("なし"));
        // The periods meet without a gap or an overlap: the first ends on 14 July 2024 and the
        // second starts on 15 July. HomonTekiyoKikan below covers both of them, from January 2024
        // to June 2025.
        setRange(*item->YukoKikan, index == 0 ? ymd(2024, 1, 1) : ymd(2024, 7, 15),
                 index == 0 ? ymd(2024, 7, 14) : ymd(2025, 6, 30));
        setRange(*item->HomonTekiyoKikan, ymd(2024, 1, 1), ymd(2025, 6, 30));
        item->HomonGendoKijunGaku->SetNumber(index == 0 ? 19705 : 27048);
        item->GaibuItakuJyogenGaku->SetNumber(1000);
        item->TankiKanriKikanFr->SetDate(ymd(2024, 1, 1));
        item->TankiKanriKikanTo->SetDate(ymd(2024, 6, 30));
        item->TankiGendoKijunGaku->SetNumber(500);
        if (index == 1) {
            // The application of the category change, as the certification screens fill it.
            item->SinseisyaKubun->SetText(QStringLiteral("02"));
            item->SinseiKazokuCD->SetNumber(1);
            item->RomusiName->SetText(QStringLiteral("代理 申請"));
            item->RomusiYubin->SetYubinText(QStringLiteral("100-0001"));
            item->RomusiAddress->SetAddress1(QStringLiteral("東京都千代田区"));
            item->RomusiTel->SetTelText(QStringLiteral("03-1111-2222"));
            item->NinteiTyosaDate->SetDate(ymd(2024, 6, 20));
            item->IkensyoKinyuDate->SetDate(ymd(2024, 6, 25));
            item->IchijiYokaigoKubunCD->SetNumber(3);
            item->HanteiKekkaRiyu->SetText(QStringLiteral("状態悪化"));
            item->RiyoDouiUmu->SetText(QStringLiteral("2"));
            item->OldSinNinteiTyosabi->SetDate(ymd(2024, 6, 21));
            item->SinRiyoDouiUmu->SetText(QStringLiteral("1"));
        }
        auto* limit = add<TZBSyuruiGendo>(item->SyuruiGendoList);
        // The limit takes over the number of the certification it belongs to instead of using the
        // loop index, so the two stay together however the list numbers its items.
        limit->SeqNO->SetNumber(item->SeqNO->Number());
        limit->SyakaiSigenCD->SetNumber(110);
        limit->SyuruiGendogaku->SetNumber(8000 + index);
    }

    auto* rate = add<TZBKyufuritu>(p.KyufurituList);
    setRange(*rate->TekiyoKikan, ymd(2024, 8, 1), ymd(2025, 7, 31));
    // The rate is the share that is paid for the recipient: 80 leaves 100 - 80 = 20 percent, which
    // is the 負担割合２割 of the text below.
    rate->Kyufuritu->SetNumber(80);
    rate->Naiyo->SetText(QStringLiteral("負担割合２割"));
    rate->FutanWariaisyoKyufuritu->SetNumber(80);

    auto* kohi = add<TZBKohi>(p.KohiList);
    setRange(*kohi->TekiyoKikan, ymd(2024, 4, 1), 0);
    kohi->KohiFutanCD->SetText(QStringLiteral("12"));
    kohi->KohiJyukyusyaNum->SetText(QStringLiteral("1234567"));
    kohi->KohiFutansyaNum->SetText(QStringLiteral("12130014"));
    kohi->Jyoken1->SetValue(true);
    kohi->KohiJikofutan->SetNumber(2500);
    kohi->Biko->SetText(QStringLiteral("生活保護"));
    kohi->JikofutanJyogenGaku->SetNumber(15000);

    auto* kogaku = add<TZBKogaku>(p.KogakuList);
    setRange(*kogaku->TekiyoKikan, ymd(2024, 4, 1), ymd(2025, 3, 31));
    kogaku->KogakuKubun->SetText(QStringLiteral("1"));
    kogaku->SyotokuKubunCD->SetText(QStringLiteral("3"));
    kogaku->Jyogengaku->SetNumber(24600);
    kogaku->DairiUmu->SetValue(true);
    kogaku->Naiyo->SetText(QStringLiteral("第３段階"));

    auto* genmen = add<TZBHojinGenmen>(p.HojinGenmenList);
    setRange(*genmen->TekiyoKikan, ymd(2024, 4, 1), ymd(2025, 3, 31));
    genmen->Genmenritu->SetNumber(25);
    genmen->Naiyo->SetText(QStringLiteral("社福減免"));

    // Four lists hold the same record type. The organisation codes 1 to 4 of their records are
    // those of seedOrganisations, so a different code here needs a seed row as well.
    auto* support = add<TZBRiyoJyokyo>(p.SienRiyoList);
    setRange(*support->RiyoKikan, ymd(2024, 1, 1), 0);
    support->KikanCD->SetText(QStringLiteral("1"));
    support->TantosyaCD->SetSyokuinID(501);
    support->NyusyoMae->SetText(QStringLiteral("0"));
    support->TyusiCD->SetText(QStringLiteral("0"));
    support->Naiyo->SetText(QStringLiteral("担当"));
    support->KensakuKbnCD->SetText(QStringLiteral("1"));
    support->RiyoKbnCD->SetText(QStringLiteral("2"));
    auto* home = add<TZBRiyoJyokyo>(p.KyotakuRiyoList);
    setRange(*home->RiyoKikan, ymd(2024, 2, 1), ymd(2024, 12, 31));
    home->TodokedeDate->SetDate(ymd(2024, 1, 20));
    home->KikanCD->SetText(QStringLiteral("2"));
    home->NyusyoMae->SetText(QStringLiteral("3"));
    home->TyusiCD->SetText(QStringLiteral("4"));
    home->MaeJyokyo->SetText(QStringLiteral("在宅"));
    home->AtoJyokyo->SetText(QStringLiteral("入院"));
    auto* facility = add<TZBRiyoJyokyo>(p.SisetuRiyoList);
    // Begins on the day after the home service period ends, 31 December 2024, so these two usages
    // never overlap.
    setRange(*facility->RiyoKikan, ymd(2025, 1, 1), 0);
    facility->KikanCD->SetText(QStringLiteral("3"));
    facility->NyusyoMae->SetText(QStringLiteral("0"));
    facility->TyusiCD->SetText(QStringLiteral("0"));
    auto* outside = add<TZBRiyoJyokyo>(p.HokengaiRiyoList);
    setRange(*outside->RiyoKikan, ymd(2024, 5, 1), 0);
    outside->KikanCD->SetText(QStringLiteral("4"));
    outside->NyusyoMae->SetText(QStringLiteral("0"));
    outside->TyusiCD->SetText(QStringLiteral("0"));

    auto* keigen = add<TZBHojinKeigen>(p.HojinKeigenList);
    setRange(*keigen->TekiyoKikan, ymd(2024, 4, 1), ymd(2025, 3, 31));
    keigen->KeigenWariai->SetValue(25);
    keigen->SyokuhiKeigenWariai->SetValue(50);
    keigen->Biko->SetText(QStringLiteral("軽減"));
    keigen->KakuninNum->SetText(QStringLiteral("K-1"));
    keigen->KaigohiKeigenHitaisyo->SetValue(true);
    keigen->KaigohiKeisanKbn->SetText(QStringLiteral("1"));

    auto* tokutei = add<TZBTokuteiNyusyo>(p.TokuteiNyusyoList);
    setRange(*tokutei->TekiyoKikan, ymd(2024, 8, 1), ymd(2025, 7, 31));
    tokutei->FutanDankaiGendo->Code()->SetText(QStringLiteral("2"));
    tokutei->FutanDankaiGendo->SyokuhiGendoGaku->SetNumber(390);
    tokutei->FutanDankaiGendo->UnitKosituGendoGaku->SetNumber(880);
    tokutei->FutanDankaiGendo->TasyosituGendoGaku->SetNumber(430);
    tokutei->Biko->SetText(QStringLiteral("第２段階"));

    auto* illness = add<TZBShippeiJyoukyou>(p.SippeiJyoukyouList);
    illness->Byoumei->SetText(QStringLiteral("高血圧症"));
    illness->HatubyouDateKubun->SetText(QStringLiteral("1"));
    illness->HatubyouDate->SetDate(ymd(2010, 4, 1));
    illness->TiyuUmu->SetText(QStringLiteral("1"));
    illness->IryouKikanName->SetText(QStringLiteral("中央病院"));
    illness->Isimei->SetText(QStringLiteral("医師"));
    illness->Tel->SetTelText(QStringLiteral("03-5555-6666"));
    illness->Jyuni->SetNumber(1);
    auto* cured = add<TZBShippeiJyoukyou>(p.SippeiJyoukyouList);
    cured->Byoumei->SetText(QStringLiteral("骨折"));
    // The kind of date decides which member holds it: kind 1, as in the record above, goes with a
    // real date, and kind 2 with free text such as 昭和の頃. The recovery date of this record is of
    // kind 1 again.
    cured->HatubyouDateKubun->SetText(QStringLiteral("2"));
    cured->HatubyouDateString->SetText(QStringLiteral("昭和の頃"));
    cured->TiyuUmu->SetText(QStringLiteral("2"));
    cured->TiyuDateKubun->SetText(QStringLiteral("1"));
    cured->TiyuDate->SetDate(ymd(2020, 6, 30));
    cured->Jyuni->SetNumber(2);

    // Two calculation settings at the home service: one joined with its item's attributes.
    for (int index = 0; index < 2; ++index) {
        auto* setting = zx::zx_cast<TZBRiyosyaSantei>(p.ZBRiyosyaSanteiView()->RiyosyaSanteiList->ZXAdd());
        setting->SigenID->SetNumber(110);
        setting->SvcKikanID->SetNumber(2);
        setting->SanteiID->SetNumber(index == 0 ? 5 : 7);
        // The first setting runs from 1 April 2024 without an end, the second from 1 May to 31
        // December 2024.
        setRange(*setting->TekiyoDateRange, ymd(2024, 4 + index, 1), index == 0 ? 0 : ymd(2024, 12, 31));
        setting->SanteiKbn->SetNumber(1);
        setting->SystemKbn->SetNumber(0);
        setting->SiyoKbn->SetText(QStringLiteral("1"));
        setting->NotSanteiTukiKasan->SetValue(index == 1);
        // Copies the start of the range, so it has to follow setRange; before it there would be no
        // date to copy.
        setting->V_TekiyoFrDate->Assign(setting->TekiyoDateRange->FrDate());
        // Only item 5 has a row in the seed, so only the first setting carries joined attributes.
        // The second leaves them unset, as a load without a matching item row is expected to do.
        if (index == 0) {
            setting->V_HiwariHandanUmu->SetValue(true);
            setting->V_SigenSyuruiList->SetStrings({QStringLiteral("1"), QStringLiteral("2")});
            setting->V_GenzanKbn->SetText(QStringLiteral("1"));
        }
    }

    for (int index = 0; index < 2; ++index) {
        auto* account = add<TZBRiyosyaKoza>(p.RiyosyaKozaList);
        account->KozaKbn->SetText(QStringLiteral("1"));
        account->GinkoCD->SetText(QStringLiteral("0005"));
        // The branch and account numbers are built from the index, giving 001 with 1122330 and 002
        // with 1122331. Only the first account is marked with KofuriSiyoUmu.
        account->SitenCD->SetText(QStringLiteral("00") + QString::number(index + 1));
        account->YokinSyumoku->SetText(QStringLiteral("1"));
        account->KozaNum->SetText(QStringLiteral("112233") + QString::number(index));
        account->KozaMeigi->SetText(QStringLiteral("ｶｲｺﾞ ｲﾁﾛｳ"));
        account->SiyoKbn->SetText(QStringLiteral("1"));
        account->KofuriSiyoUmu->SetValue(index == 0);
    }
}

namespace {

// Walks the object depth first and adds one line for each value. The path grows on the way down,
// so the second member of the first item of a list at member 3 is written as $.3[0].1. A member
// that led back to its holder would make the recursion endless.
void describeInto(const TObject* object, const QString& path, QStringList& lines)
{
    // The tests run from top to bottom and the first match wins, so their order matters for an
    // object that fits several of the types. One that fits none adds no line.
    if (const auto* list = zx::zx_cast<TZXList>(object)) {
        // The count has a line of its own, so that an empty list still shows up as count=0 and a
        // lost record is visible at the list itself.
        lines << path + QStringLiteral(" count=") + QString::number(list->Count());
        for (int index = 0; index < list->Count(); ++index)
            describeInto(list->Items(index), path + QStringLiteral("[%1]").arg(index), lines);
    } else if (const auto* data = zx::zx_cast<TZXData>(object)) {
        // Members are told by position and not by name. Two descriptions can therefore be compared
        // only when both objects are of the same type.
        for (int index = 0; index < data->MemberCount(); ++index)
            describeInto(data->Member(index), path + QStringLiteral(".%1").arg(index), lines);
    } else if (const auto* picture = zx::zx_cast<TZXPicture>(object)) {
        // The whole content is written as base64, so a single changed byte makes the line differ.
        lines << path + QStringLiteral(" picture=") + QString::fromLatin1(picture->SaveToBytes().toBase64());
    } else if (const auto* field = zx::zx_cast<TZXFieldType>(object)) {
        lines << path + QLatin1Char('=') + field->ValueText();
    }
}

} // namespace

QStringList describe(const TObject* object)
{
    QStringList lines;
    describeInto(object, QStringLiteral("$"), lines);
    return lines;
}

} // namespace recipientstest
