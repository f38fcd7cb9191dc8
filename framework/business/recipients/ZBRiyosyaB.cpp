/*
 * Loads, saves and deletes one care recipient together with its child rows, and searches the
 * loaded lists by date or number. A load first registers its reads in one RecipientReads and runs
 * them at the end, so the members are filled by row callbacks and not at registration. A save is a
 * delete followed by inserts: the base save removes the stored rows through DeleteDB, then
 * SaveToDB writes them again from the members. Whatever the members do not hold must therefore be
 * read before that delete or be spared by it. The open key ties the parts together and has to be
 * handed to the lists, photo, diagram and settings before they read or write.
 */
#include "framework/business/recipients/ZBRiyosyaB.h"

#include "framework/business/recipients/CertificationReads.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXUpdateInfo.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <optional>
#include <vector>

ZX_REGISTER_CLASS(TZBRiyosyaB, TZBRiyosyaA)

namespace {

const QString kMasterTable = QStringLiteral("BASIC.要介護者マスタ");
// A save writes this constant and not the text of AssessmentHosikiCD, so a different value set in
// that member does not survive a save and reload.
const QString kAssessmentMethod = QStringLiteral("11");

// While it lives, the rows the guard reads for the version are kept (none without a guard).
class KeepingRows
{
public:
    KeepingRows(TZXRecordGuard* guard, recipients::KeptRows& kept) : m_guard(guard)
    {
        if (m_guard != nullptr) {
            // The lambda refers to the caller's object and not to a copy, so the KeptRows must
            // outlive this KeepingRows. LoadFromDB ensures it by declaring kept outside the block.
            m_guard->SetRowSeen([&kept](const QString& table, const db::Query& query, int from, int to) {
                kept.keep(table, query, from, to);
            });
        }
    }
    // Runs on the early return of a failed load too. Without it the guard would keep a callback
    // into a local of LoadFromDB that no longer exists.
    ~KeepingRows()
    {
        if (m_guard != nullptr)
            m_guard->SetRowSeen({});
    }
    // The destructor of a copy would take the callback off the guard while the first object still
    // relies on it.
    KeepingRows(const KeepingRows&) = delete;
    KeepingRows& operator=(const KeepingRows&) = delete;

private:
    TZXRecordGuard* const m_guard;
};

// A period with null ends open on that side.
bool startsBy(const TZXDate& from, TDateTime date)
{
    return from.IsNull() || from.Date() <= date;
}

bool endsFrom(const TZXDate& to, TDateTime date)
{
    return to.IsNull() || to.Date() >= date;
}

bool covers(const TZXDateRange& range, TDateTime date)
{
    // Both ends count as inside: a period of 1 to 30 April covers the 1st and the 30th, and one
    // with two null ends covers any date.
    return startsBy(*range.FrDate(), date) && endsFrom(*range.ToDate(), date);
}

bool overlaps(const TZXDateRange& range, TDateTime from, TDateTime to)
{
    // The ends are compared crosswise: the period must start by the end of the asked span and
    // finish from its start on. A period of the 10th to the 20th overlaps the 20th to the 25th (10
    // <= 25, 20 >= 20) but not the 21st to the 25th (20 < 21).
    return startsBy(*range.FrDate(), to) && endsFrom(*range.ToDate(), from);
}

// The recipient-level texts stored as they are, with their columns.
const std::pair<TZXText* const TZBRiyosyaB::*, const char*> kTextColumns[] = {
    {&TZBRiyosyaB::TikiCD, "地域ＣＤ"},
    {&TZBRiyosyaB::GinkoCD, "引落銀行ＣＤ"},
    {&TZBRiyosyaB::SitenCD, "引落支店ＣＤ"},
    {&TZBRiyosyaB::KozaNum, "口座番号"},
    {&TZBRiyosyaB::KozaMeigi, "預金者名"},
    {&TZBRiyosyaB::KokyakuNum, "顧客番号"},
    {&TZBRiyosyaB::YucyoKigo, "郵貯通帳記号"},
    {&TZBRiyosyaB::YucyoKozaNum, "郵貯口座番号"},
    {&TZBRiyosyaB::YucyoKozaMeigi, "郵貯口座名義人"},
    {&TZBRiyosyaB::HokenryoDankai, "保険料段階"},
    {&TZBRiyosyaB::KyuSotiTaisyo, "旧措置対象"},
    {&TZBRiyosyaB::NintiSenmonKasan, "認知症専門ケア加算"},
    {&TZBRiyosyaB::Biko, "備考"},
    {&TZBRiyosyaB::Memo, "メモ"},
    {&TZBRiyosyaB::SyusyoByoMei, "主傷病名"},
    {&TZBRiyosyaB::JiritudoSyougai, "自立度障害"},
    {&TZBRiyosyaB::JiritudoNinchi, "自立度認知"},
    {&TZBRiyosyaB::IdoSyudan, "移動手段"},
    {&TZBRiyosyaB::SeiriNo, "整理番号"},
    {&TZBRiyosyaB::KaigoYobouKubun, "介護予防区分"},
    {&TZBRiyosyaB::Longitude, "経度"},
    {&TZBRiyosyaB::Latitude, "緯度"},
    {&TZBRiyosyaB::SeisinKasan, "精神科医療養指導加算"},
    {&TZBRiyosyaB::TokubetusyokuKasan, "特別食加算"},
    {&TZBRiyosyaB::HomonRihaTekiyo, "訪個別リハ摘要"},
    {&TZBRiyosyaB::TusyoRihaTekiyo, "通個別リハ摘要"},
    {&TZBRiyosyaB::KokuIjiKasan, "口腔機能維持管理加算"},
    {&TZBRiyosyaB::NintiSenmonKasanGH, "認知症専門加算GH"},
    {&TZBRiyosyaB::DokkyoKasan43, "独居高齢者加算"},
    {&TZBRiyosyaB::NintiKasan43, "認知症加算"},
    {&TZBRiyosyaB::Cyusankan43, "中山間地域提供加算"},
    {&TZBRiyosyaB::CyusankanF, "中山間地域提供加算F"},
    {&TZBRiyosyaB::KokuIjiTaiseiKasan, "口腔機能維持体制加算"},
    {&TZBRiyosyaB::IryoKikanRenkei, "医療機関連携加算有無"},
    {&TZBRiyosyaB::TusyoRihaJyudoRyoyoTekiyo, "通リ重度療養管理摘要"},
    {&TZBRiyosyaB::TankiJyudoRyoyoTekiyo, "短老重度療養管理摘要"},
    {&TZBRiyosyaB::TokuteiJyudo, "特定診療重度"},
    {&TZBRiyosyaB::TokubetuJyudo, "特別診療重度"},
    {&TZBRiyosyaB::KyojyuKankyoKbn, "居住環境区分"},
    {&TZBRiyosyaB::EiyoManagementKasan, "栄養マネジ加算有無"},
    {&TZBRiyosyaB::KeikoIkoKasan, "経口移行加算有無"},
    {&TZBRiyosyaB::TankiTasyoRiyu, "短期多床理由"},
    {&TZBRiyosyaB::SisetuTasyoRiyu, "施設多床理由"},
    {&TZBRiyosyaB::KeikoIjiKasan, "経口維持加算"},
    {&TZBRiyosyaB::ZaitakuNyusyoKasan, "在宅入所相互利用加算"},
    {&TZBRiyosyaB::RihaMgntKasan, "リハマネジメント加算"},
    {&TZBRiyosyaB::TankiSyutyuRihaKasan, "短期集中リハ実施加算"},
    {&TZBRiyosyaB::KobetuKinoKunren, "福祉施設個別機能訓練"},
    {&TZBRiyosyaB::TankiIryoRenkei, "短生医療連携強化"},
    {&TZBRiyosyaB::RyoyoKyoka, "療養機能強化型摘要"},
    {&TZBRiyosyaB::RyoyoKyokaDPC, "療養機能強化型DCP"},
    {&TZBRiyosyaB::RiyosyaDPCCode, "DPCコード"},
    {&TZBRiyosyaB::RiyosyaJyotaiCode, "利用者状態等コード"},
    {&TZBRiyosyaB::MitoriSiboBasyo, "看取り加算死亡場所"},
    {&TZBRiyosyaB::MitoriSiboTime, "看取り加算死亡時間"},
    {&TZBRiyosyaB::SeimeiHokenNum, "生命保険番号"},
    {&TZBRiyosyaB::RojinTetyoNum, "老人手帳番号"},
    {&TZBRiyosyaB::SinsyoTetyoNum, "身障手帳番号"},
    {&TZBRiyosyaB::HokenSyuruiCD, "保険種類ＣＤ"},
    {&TZBRiyosyaB::IryoHokensyaKigoNum, "医療保険者記号番号"},
    {&TZBRiyosyaB::HibakusyaTetyoNum, "被爆者手帳番号"},
    {&TZBRiyosyaB::KaihoTaisyoKubun, "介保対象区分"},
    {&TZBRiyosyaB::TokkiJiko, "特記事項"},
    {&TZBRiyosyaB::Syokugyo, "職業"},
    {&TZBRiyosyaB::HaigusyaKubun, "配偶者区分"},
    {&TZBRiyosyaB::Seikei, "生計"},
    {&TZBRiyosyaB::AssessHosikiCDHozon, "アセス方式ＣＤ保存"},
};

// Walks in list order, so with several matches the order of the list decides which one is
// returned. Entries of another class are passed over. The result is the list's own item, not a
// copy, and null means no match.
template <class Item, class Test>
Item* findFirst(const TZXList& list, Test test)
{
    for (int index = 0; index < list.Count(); ++index) {
        auto* item = zx::zx_cast<Item>(list.Items(index));
        if (item != nullptr && test(*item))
            return item;
    }
    return nullptr;
}

// The stored form of a code kept as an integer: -1 for an empty text.
qint64 codeOrUnset(const QString& text)
{
    // Only an empty text becomes -1; a text of "0" is a real code and is passed on to integerOf.
    return text.isEmpty() ? -1 : recipients::integerOf(text);
}

// The columns of the master row that the recipient screen edits and this object has
// no member for: the recipient billed instead, the comment shown with the name and
// the means of moving for the pick-up. Its save rewrites the row, so it writes them
// back as they are stored and leaves them as that screen saved them.
struct KeptColumns {
    QString billedRecipient;
    QString comment;
    // Optional so that a stored NULL stays apart from a stored 0; write puts each back as it was.
    std::optional<qint64> pickUpMeans;

    // False (the failure shown) when the row cannot be read; a recipient not yet
    // stored keeps none.
    bool read(db::Query& query, const QString& id)
    {
        recipients::Statement select(
            QStringLiteral("select 請求先ＩＤ番号, 補足コメント, 送迎時移動手段 from BASIC.要介護者マスタ "
                           "where ＩＤ番号 = :IDNum"));
        if (!select.text(QStringLiteral("IDNum"), id).open(query))
            return false;
        // With no row the texts stay empty and the means stay unset, so write gives a new
        // recipient two empty texts and a null.
        if (!query.eof()) {
            billedRecipient = query.field(QStringLiteral("請求先ＩＤ番号")).asText();
            comment = query.field(QStringLiteral("補足コメント")).asText();
            const db::Field means = query.field(QStringLiteral("送迎時移動手段"));
            if (!means.isNull())
                pickUpMeans = means.asInteger();
        }
        // The same query object goes on to run the save's inserts, so the result set is closed
        // first.
        query.close();
        return true;
    }

    void write(recipients::RowInsert& master) const
    {
        master.text(QStringLiteral("請求先ＩＤ番号"), billedRecipient).text(QStringLiteral("補足コメント"), comment);
        if (pickUpMeans.has_value())
            master.integer(QStringLiteral("送迎時移動手段"), *pickUpMeans);
        else
            master.null(QStringLiteral("送迎時移動手段"));
    }
};

} // namespace

// Members are initialised in the order they are declared, and the three owned parts come last in
// the class. The lists and fields therefore exist already when the settings view receives this;
// the body below has not run yet at that point.
TZBRiyosyaB::TZBRiyosyaB(TObject* AOwner)
    : TZBRiyosyaA(AOwner), FFaceImage(std::make_unique<TZBRiyosyaFaceImage>()),
      FKazokuKousei(std::make_unique<TZBKazokuKousei>()), FSanteiView(std::make_unique<TZBRiyosyaSanteiView>(this))
{
    LinkCD->OnGetNewNumber = [this] { return GetNewLinkCD(); };
    // The number is drawn during a save and not when the object is made, so a new recipient has a
    // null link code until then. One that was loaded with a code keeps it.
    AutoNumberInsert(LinkCD, atSaving);
    // The recipient as stored: the master row and every child row its save rewrites.
    // The master row's update stamps are of whole seconds, and other records write
    // some of the child rows alone, so the stamps cannot tell every save.
    const auto ofRecipient = [this](const QString& ATable, const QString& AColumn = QStringLiteral("ＩＤ番号")) {
        // The id is given as a function and not as a value, so the guard follows the open key when
        // this object is loaded again for another recipient.
        return TZXGuardedRows{ATable, {{AColumn, [this] { return ZXOpenKey()->ZXRiyosyaID(); }}}};
    };
    std::vector<TZXGuardedRows> children;
    // A table that the save comes to rewrite belongs in this list as well, or a change made to it
    // elsewhere would go unnoticed. The related images and the assessment history headers are
    // absent because SaveToDB does not write them.
    for (const char* table :
         {"BASIC.R介護予防者マスタ", "BASIC.要介護者写真", "BASIC.R家族構成図", "BASIC.R家族構成図素材",
          "BASIC.R家族構成合成IMG", "BASIC.利用者疾病状況", "BASIC.審査会指定SVC種類", "BASIC.家族状況",
          "BASIC.介護保険証", "BASIC.要介護認定情報履歴", "BASIC.利用者減免給付", "BASIC.利用者公費負担医療等",
          "BASIC.高額サービス費", "BASIC.利用者社会福祉減免", "BASIC.利用履歴", "BASIC.特入介護サービス費等",
          "BASIC.社会福祉利用負担軽減", "BASIC.R利用者口座情報"})
        children.push_back(ofRecipient(QString::fromUtf8(table)));
    // Kept out of the loop because this table names its recipient column differently; DeleteDB
    // treats it apart for the same reason.
    children.push_back(ofRecipient(QStringLiteral("BASIC.RK利用者算定情報"), QStringLiteral("利用者ID")));
    SetRecordGuard(TZXRecordGuard::ComparedTogether(ofRecipient(kMasterTable), std::move(children)));
}

TZBRiyosyaB::~TZBRiyosyaB() = default;

bool TZBRiyosyaB::LoadFromDB()
{
    return LoadFromDB(TReadMode::Together);
}

bool TZBRiyosyaB::LoadFromDB(TReadMode AMode)
{
    // The guard reads the recipient's row and its child rows for the version first: a
    // load that reads together takes the rows of its keyed tables (the recipient's row,
    // the photo and the diagram's, large pictures among them) from that read instead of
    // reading them again. The person record's own columns come with the recipient's row.
    recipients::KeptRows kept;
    // Null for a load in Each mode, which makes KeepingRows and the cover call below do nothing,
    // so no row is taken from the guard's read.
    TZXRecordGuard* const guard = AMode == TReadMode::Together ? RecordGuard() : nullptr;
    {
        // The inner block ends the keeping before the other reads start, so just the rows the
        // guard reads during the base load are collected.
        const KeepingRows keeping(guard, kept);
        // Calls the class above TZBRiyosyaA, stepping over the light record's own load. Its
        // columns are filled by readRow through readPersonRow instead, from the same master row as
        // the rest.
        if (!TZXPerson::LoadFromDB())
            return false;
    }
    if (guard != nullptr)
        kept.cover(guard->Tables());
    // Has to come before the reads run, because the items they create take their key from the
    // list.
    ShareOpenKey();
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);

    using namespace recipients;
    RecipientReads reads(id);
    // This only registers what is to be read. The members still hold no row data here; that comes
    // when readEach or readTogether calls the callbacks below.
    if (!AddReads(reads))
        return false;
    // The certifications go with the other lists' reads, last, so that a read together
    // takes them into its statements.
    addCertificationReads(reads, CIsListKojun->Value(), *KaigoJyohoList);
    if (AMode == TReadMode::Each)
        return reads.readEach(*query) && loadSettings();
    // The calculation settings come with the lists, after them, unless the view's
    // conditions ask for a load of its own.
    FSanteiView->OpenKeyAssign(ZXOpenKey());
    // False is not a failure here: the view has not joined the common read, and loadSettings then
    // loads it on its own.
    const bool settingsRead = FSanteiView->AddReads(reads);
    // If the common read fails, the settings are not tried. If it succeeds, loadSettings runs only
    // when the view did not take part.
    return reads.readTogether(*query, kept) && (settingsRead || loadSettings());
}

bool TZBRiyosyaB::AddReads(recipients::RecipientReads& AReads)
{
    using namespace recipients;
    // Registered as a keyed read, so the row can come from what the guard has already fetched. The
    // callbacks hold this and run while LoadFromDB is still active.
    AReads.addKeyed(kMasterTable, QStringLiteral("*"), [this](const Row& row) { readRow(row); });
    // The (+) is Oracle's outer join: the assessment row is returned even when its author has no
    // row in the staff table, with the name columns NULL. A plain join would drop the whole
    // assessment in that case.
    AReads.add(
        QStringLiteral("select a.*, c.職員姓, c.職員名 from BASIC.R介護予防者マスタ a, BASIC.職員マスタ c "
                       "where a.ＩＤ番号 = :IDNum and a.作成担当者ＣＤ = c.職員ＣＤ(+)"),
        QString(), [this](const Row& row) { Yobo.Read(row); });
    // The photo and the diagram are not in the member list that ShareOpenKey walks, so they get
    // the key here, before they register reads that depend on it.
    FFaceImage->OpenKeyAssign(ZXOpenKey());
    FKazokuKousei->OpenKeyAssign(ZXOpenKey());
    if (!FFaceImage->AddReads(AReads) || !FKazokuKousei->AddReads(AReads))
        return false;
    const QString id = storedId(*this);
    // All four are plain TZXList pointers, so exchanging two of them still compiles but puts usage
    // rows in the wrong list. SaveToDB builds the same structure and must keep the same order.
    const UsageLists usage{SienRiyoList, KyotakuRiyoList, SisetuRiyoList, HokengaiRiyoList};
    addRelatedImageReads(AReads, id, *KanrenImageList);
    addFamilyReads(AReads, *KazokuList);
    addBenefitRateReads(AReads, *KyufurituList);
    addPublicExpenseReads(AReads, *KohiList);
    addHighCostReads(AReads, *KogakuList);
    addWelfareReductionReads(AReads, *HojinGenmenList);
    addUsageReads(AReads, CRiyoJyokyoSort->Text() == QStringLiteral("2"), usage);
    addBurdenReductionReads(AReads, *HojinKeigenList);
    addSpecialAdmissionReads(AReads, *TokuteiNyusyoList);
    addIllnessReads(AReads, *SippeiJyoukyouList);
    addAccountReads(AReads, *RiyosyaKozaList);
    addYoboHeaderReads(AReads, id, CIsListKojun->Value(), *YoboInfoList);
    return true;
}

void TZBRiyosyaB::readRow(const recipients::Row& row)
{
    using namespace recipients;
    readPersonRow(row, *this);
    // The displayed id comes from the open key, not from a column of the row.
    DispRiyosyaID->SetText(ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(1));
    // SaveToDB runs through the same table, so a pair added to kTextColumns is both loaded and
    // stored. A column listed there must not also be written by name in the save.
    for (const auto &[member, column] : kTextColumns)
        readText(row, QString::fromUtf8(column), *(this->*member));
    readNumber(row, QStringLiteral("自己負担上限額"), *JikoJyogen);
    // The save writes -1 for an unset limit, and this turns it back: a stored -1 becomes null,
    // while a stored 0 stays a limit of 0.
    if (!JikoJyogen->IsNull() && JikoJyogen->Number() == -1)
        JikoJyogen->Clear();
    Syumoku->SetText(integerText(row, QStringLiteral("預金種目")));
    SinkiCD->SetText(integerText(row, QStringLiteral("新規コード")));
    SiharaiHoho->SetText(integerText(row, QStringLiteral("支払方法")));
    readNumber(row, QStringLiteral("標準負担額"), *HyojunFutan);
    // What counts is whether the column is NULL, not what it contains: NULL gives "1" and any
    // stored value gives "2". The save mirrors this by writing 1 for "2" and an empty text for "1"
    // or a null member.
    TihoSenmontoKasan->SetText(
        row.field(QStringLiteral("痴呆専門棟加算有無")).isNull() ? QStringLiteral("1") : QStringLiteral("2"));
    readNumber(row, QStringLiteral("旧措置給付率"), *KyuSotiKyufuRitu);
    readTel(row, QStringLiteral("本籍ＴＥＬ"), *HonsekiTel);
    readYubin(row, QStringLiteral("本籍郵便番号"), *HonsekiYubin);
    HonsekiAddress->SetAddress1(row.field(QStringLiteral("本籍住所１")).asText());
    HonsekiAddress->SetAddress2(row.field(QStringLiteral("本籍住所２")).asText());
    readDate(row, QStringLiteral("看取り加算死亡日"), *MitoriSiboDate);
    // QString::toInt answers 0 for a text that is no number, so a NULL column arrives as the
    // number 0 and not as a null member. The next save then stores 0.
    for (const auto &[number, column] :
         {std::pair{RojinHokenSityosonNum, "老人保健市町村番号"},
          std::pair{RojinHokenJyukyusyaNum, "老人保健受給者番号"}, std::pair{SotiKikanCD, "措置機関ＣＤ"}})
        number->SetNumber(integerText(row, QString::fromUtf8(column)).toInt());
    readText(row, QStringLiteral("アセスメント方式ＣＤ"), *AssessmentHosikiCD);
    // Only "2" means yes; "1", NULL or any other content reads as false.
    IsMitoriKasanSantei->SetValue(row.field(QStringLiteral("看取り加算算定有無")).asText() ==
                                  QStringLiteral("2"));
    readDate(row, QStringLiteral("看取り加算算定開始日"), *MitoriKaisiDate);
    readNumber(row, QStringLiteral("連携CD"), *LinkCD);
}

// Finds the lists through the registered members, so a new list made with MemberInsert is reached
// without a change here. The photo, the diagram and the settings view are handed the key
// separately.
void TZBRiyosyaB::ShareOpenKey()
{
    for (int index = 0; index < MemberCount(); ++index) {
        if (auto* list = zx::zx_cast<TZXList>(Member(index)))
            list->OpenKeyAssign(ZXOpenKey());
    }
}

bool TZBRiyosyaB::loadSettings()
{
    FSanteiView->OpenKeyAssign(ZXOpenKey());
    return FSanteiView->LoadFromDB();
}

bool TZBRiyosyaB::saveSettings()
{
    // The settings belong to the view's list, which ShareOpenKey does not reach, so each one takes
    // the key just before it is saved. Their stored rows were removed by DeleteDB earlier in the
    // same save. The first failure ends the loop.
    for (int index = 0; index < FSanteiView->RiyosyaSanteiList->Count(); ++index) {
        TZBRiyosyaSantei* setting = FSanteiView->Santei(index);
        setting->OpenKeyAssign(ZXOpenKey());
        if (!setting->SaveToDB())
            return false;
    }
    return true;
}

bool TZBRiyosyaB::SaveToDB()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    KeptColumns kept;
    // Must stay ahead of the base save, which deletes the very row these columns are read from.
    // After it the query would find nothing and the values would be lost.
    if (!kept.read(*query, recipients::storedId(*this)))
        return false;
    // Numbers the link code when it has none, then deletes every row of the recipient.
    if (!TZBRiyosyaA::SaveToDB())
        return false;
    // Done after the base save and before any child is written, so that the lists carry the key as
    // that save left it.
    ShareOpenKey();
    // A link code that could not be numbered must not be saved as none.
    if (LinkCD->IsNull())
        return false;
    const QString id = recipients::storedId(*this);

    using recipients::RowInsert;
    RowInsert master(kMasterTable);
    const TZXPersonName& name = *PersonName();
    // The old row is gone, so this insert has to name each column worth keeping: one left out
    // falls back to its default, normally NULL. A column newly read in readRow or readPersonRow
    // therefore needs its counterpart here, in kTextColumns or in KeptColumns.
    master.text(QStringLiteral("ＩＤ番号"), id)
        .text(QStringLiteral("氏名姓"), name.Sei())
        .text(QStringLiteral("氏名名"), name.Mei())
        .text(QStringLiteral("氏名姓カナ"), name.SeiKana())
        .text(QStringLiteral("氏名名カナ"), name.MeiKana())
        .text(QStringLiteral("性別"), SeibetuCD()->Text())
        .date(QStringLiteral("生年月日"), *BirthDay())
        .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin()))
        .text(QStringLiteral("住所１"), Address()->Address1())
        .text(QStringLiteral("住所２"), Address()->Address2())
        .text(QStringLiteral("住所ＵＲＬ"), Address()->AddressURL())
        .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*Tel()))
        .text(QStringLiteral("携帯番号"), recipients::joinedTel(*Keitai()))
        .text(QStringLiteral("ＦＡＸ１"), Fax()->Tel1())
        .text(QStringLiteral("ＦＡＸ２"), Fax()->Tel2())
        .text(QStringLiteral("ＦＡＸ３"), Fax()->Tel3())
        .integer(QStringLiteral("自己負担上限額"), JikoJyogen->IsNull() ? -1 : JikoJyogen->Number())
        .integer(QStringLiteral("預金種目"), codeOrUnset(Syumoku->Text()))
        .integer(QStringLiteral("新規コード"), codeOrUnset(SinkiCD->Text()))
        .integer(QStringLiteral("支払方法"), codeOrUnset(SiharaiHoho->Text()))
        .text(QStringLiteral("標準負担額"), HyojunFutan->IsNull() ? QString() : HyojunFutan->Text())
        .text(QStringLiteral("痴呆専門棟加算有無"),
              TihoSenmontoKasan->Text() == QStringLiteral("1") || TihoSenmontoKasan->IsNull() ? QString()
                                                                                           : QStringLiteral("1"))
        .number(QStringLiteral("旧措置給付率"), *KyuSotiKyufuRitu)
        .text(QStringLiteral("本籍ＴＥＬ"), recipients::joinedTel(*HonsekiTel))
        .text(QStringLiteral("本籍郵便番号"), recipients::joinedYubin(*HonsekiYubin))
        .text(QStringLiteral("本籍住所１"), HonsekiAddress->Address1())
        .text(QStringLiteral("本籍住所２"), HonsekiAddress->Address2())
        .date(QStringLiteral("看取り加算死亡日"), *MitoriSiboDate)
        .number(QStringLiteral("老人保健市町村番号"), *RojinHokenSityosonNum)
        .number(QStringLiteral("老人保健受給者番号"), *RojinHokenJyukyusyaNum)
        .number(QStringLiteral("措置機関ＣＤ"), *SotiKikanCD)
        .text(QStringLiteral("アセスメント方式ＣＤ"), kAssessmentMethod)
        .text(QStringLiteral("看取り加算算定有無"), recipients::yesNo(IsMitoriKasanSantei->Value()))
        .date(QStringLiteral("看取り加算算定開始日"), *MitoriKaisiDate)
        .number(QStringLiteral("連携CD"), *LinkCD)
        .dateTime(QStringLiteral("更新日時"), rtl::now())
        .integer(QStringLiteral("更新者ID"), zx::stampUserID());
    for (const auto& [member, column] : kTextColumns)
        master.text(QString::fromUtf8(column), (this->*member)->Text());
    kept.write(master);
    // A failure from here on finds the old rows deleted and the new ones partly written. Nothing
    // below puts them back, so the false has to reach the caller.
    if (!master.execute(*query))
        return false;
    // Written on each save, whether or not an assessment was filled in, because DeleteDB has
    // removed the former row.
    RowInsert assessment(QStringLiteral("BASIC.R介護予防者マスタ"));
    assessment.text(QStringLiteral("ＩＤ番号"), id);
    Yobo.Write(assessment);
    if (!assessment.execute(*query))
        return false;

    FFaceImage->OpenKeyAssign(ZXOpenKey());
    if (!FFaceImage->SaveToDB())
        return false;
    // DeleteDB leaves the diagram's rows alone, so unlike the photo's they are still stored when
    // this save starts.
    FKazokuKousei->OpenKeyAssign(ZXOpenKey());
    if (!FKazokuKousei->SaveToDB())
        return false;

    using namespace recipients;
    const UsageLists usage{SienRiyoList, KyotakuRiyoList, SisetuRiyoList, HokengaiRiyoList};
    // The chain stops at the first false, and later lists are then not written. The certifications
    // also get the list order flag, since their list may run in either direction.
    return saveFamily(*query, id, *KazokuList) &&
           saveCertifications(*query, id, CIsListKojun->Value(), *KaigoJyohoList) &&
           saveBenefitRates(*query, id, *KyufurituList) && savePublicExpense(*query, id, *KohiList) &&
           saveHighCost(*query, id, *KogakuList) && saveWelfareReductions(*query, id, *HojinGenmenList) &&
           saveUsage(*query, id, usage) && saveBurdenReductions(*query, id, *HojinKeigenList) &&
           saveSpecialAdmissions(*query, id, *TokuteiNyusyoList) &&
           saveIllnesses(*query, id, *SippeiJyoukyouList) && saveAccounts(*query, id, *RiyosyaKozaList) &&
           saveSettings();
}

// Serves two callers: a real delete of the recipient, and the first half of a save, when
// DeleteMode is zdmDeleteInsert. A table added here is emptied by each save too, so SaveToDB must
// write its rows again.
bool TZBRiyosyaB::DeleteDB()
{
    if (!TZBRiyosyaA::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);
    static const QString tables[] = {
        QStringLiteral("BASIC.利用者疾病状況"),     QStringLiteral("BASIC.審査会指定SVC種類"),
        QStringLiteral("BASIC.家族状況"),           QStringLiteral("BASIC.介護保険証"),
        QStringLiteral("BASIC.要介護認定情報履歴"), QStringLiteral("BASIC.利用者減免給付"),
        QStringLiteral("BASIC.利用者公費負担医療等"), QStringLiteral("BASIC.高額サービス費"),
        QStringLiteral("BASIC.利用者社会福祉減免"), QStringLiteral("BASIC.利用履歴"),
        QStringLiteral("BASIC.特入介護サービス費等"), QStringLiteral("BASIC.社会福祉利用負担軽減"),
        kMasterTable,                               QStringLiteral("BASIC.R介護予防者マスタ"),
        QStringLiteral("BASIC.R利用者口座情報"),
    };
    // A save writes again the usage rows its lists hold; the rows they have no place
    // for stay as stored.
    const QString usage = QStringLiteral("BASIC.利用履歴");
    for (const QString& table : tables) {
        // A real delete takes all usage rows of the recipient; only the delete within a save is
        // limited to the listed ones.
        const bool deleted = table == usage && DeleteMode() == zdmDeleteInsert
                                 ? recipients::deleteListedUsage(*query, id)
                                 : recipients::deleteRows(*query, table, QStringLiteral("ＩＤ番号"), id);
        if (!deleted)
            return false;
    }
    FFaceImage->OpenKeyAssign(ZXOpenKey());
    // In a save, the photo and settings rows removed here are written again by
    // FFaceImage->SaveToDB and saveSettings.
    return FFaceImage->DeleteDB() &&
           recipients::deleteRows(*query, QStringLiteral("BASIC.RK利用者算定情報"), QStringLiteral("利用者ID"), id);
}

TZBKaigoJyoho* TZBRiyosyaB::FindKaigoJyoho(int ASeqNO) const
{
    return findFirst<TZBKaigoJyoho>(*KaigoJyohoList, [ASeqNO](const TZBKaigoJyoho& item) {
        // A certification without a sequence number never matches, not even when 0 is asked for.
        return !item.SeqNO->IsNull() && item.SeqNO->Number() == ASeqNO;
    });
}

TZBKaigoJyoho* TZBRiyosyaB::GetKaigoJyohoByDate(int ARelation, TDateTime ADate) const
{
    std::vector<TZBKaigoJyoho*> ascending;
    const int count = KaigoJyohoList->Count();
    for (int step = 0; step < count; ++step) {
        // Brings the list into ascending order whichever way it was loaded: with three entries in
        // descending order, steps 0, 1, 2 visit indexes 2, 1, 0. CIsListKojun must still have the
        // value the list was loaded with, or before and after change places.
        const int index = CIsListKojun->Value() ? count - 1 - step : step;
        auto* item = zx::zx_cast<TZBKaigoJyoho>(KaigoJyohoList->Items(index));
        // Left out before the search, so entries of kind "6" are neither found for a date nor
        // counted as the neighbour before or after.
        if (item->SinseiSyubetuCD->Text() != QStringLiteral("6"))
            ascending.push_back(item);
    }
    // Searches from the latest sequence back, so when two certifications cover the date, the later
    // one is taken.
    for (int index = static_cast<int>(ascending.size()) - 1; index >= 0; --index) {
        const TZBKaigoJyoho* item = ascending[index];
        if (item->GetStartDate() > ADate || !endsFrom(*item->YukoKikan->ToDate(), ADate))
            continue;
        // Steps from the covering entry to its neighbour. With three entries and the date in the
        // second (index 1), relation 1 gives index 0 and relation 2 gives index 2; any other value
        // keeps 1. If the first entry covers the date, relation 1 gives -1 and the answer is null.
        const int chosen = index + (ARelation == 1 ? -1 : ARelation == 2 ? 1 : 0);
        if (chosen < 0 || chosen >= static_cast<int>(ascending.size()))
            return nullptr;
        return ascending[chosen];
    }
    return nullptr;
}

TZBKyufuritu* TZBRiyosyaB::FindKyufurituByDate(TDateTime ADate) const
{
    return findFirst<TZBKyufuritu>(*KyufurituList,
                                   [ADate](const TZBKyufuritu& item) { return covers(*item.TekiyoKikan, ADate); });
}

TZBKogaku* TZBRiyosyaB::FindKogakuByDate(TDateTime ADate) const
{
    return findFirst<TZBKogaku>(*KogakuList,
                                [ADate](const TZBKogaku& item) { return covers(*item.TekiyoKikan, ADate); });
}

TZBHojinKeigen* TZBRiyosyaB::FindHojinKeigenByDate(TDateTime ADate) const
{
    return findFirst<TZBHojinKeigen>(*HojinKeigenList,
                                     [ADate](const TZBHojinKeigen& item) { return covers(*item.TekiyoKikan, ADate); });
}

std::vector<TZBKohi*> TZBRiyosyaB::FindKohiByDate(TDateTime ADate) const
{
    // Several schemes can apply on the same date, so all matches are collected; the result is
    // empty when there are none.
    std::vector<TZBKohi*> found;
    for (int index = 0; index < KohiList->Count(); ++index) {
        auto* item = zx::zx_cast<TZBKohi>(KohiList->Items(index));
        if (covers(*item->TekiyoKikan, ADate))
            found.push_back(item);
    }
    return found;
}

TZBTokuteiNyusyo* TZBRiyosyaB::FindTokuteiNyusyoByPeriod(TDateTime AFrom, TDateTime ATo) const
{
    return findFirst<TZBTokuteiNyusyo>(*TokuteiNyusyoList, [AFrom, ATo](const TZBTokuteiNyusyo& item) {
        // One shared day is enough, and a record with an open end overlaps any span that reaches
        // its other end.
        return overlaps(*item.TekiyoKikan, AFrom, ATo);
    });
}

TZBHojinKeigen* TZBRiyosyaB::FindHojinKeigenByPeriod(TDateTime AFrom, TDateTime ATo) const
{
    return findFirst<TZBHojinKeigen>(*HojinKeigenList, [AFrom, ATo](const TZBHojinKeigen& item) {
        return overlaps(*item.TekiyoKikan, AFrom, ATo);
    });
}

int TZBRiyosyaB::GetNewLinkCD() const
{
    // Called through the OnGetNewNumber event set in the constructor. When no number can be had,
    // LinkCD stays null and SaveToDB answers false before it inserts the master row.
    return recipients::nextRecipientLinkCode();
}
