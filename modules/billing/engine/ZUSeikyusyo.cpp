/*
 * Keeps the invoices of a recipient and the payments that settle them, as rows of the RYOKIN
 * tables. An invoice collects the charge records of its month, group and recipient into lines and
 * marks those records with its number. A payment is spread over the invoice's unpaid lines, after
 * which the invoice's paid total is summed again from the stored payments. Both kinds of save run
 * in a transaction, draw a number when the key has none, delete and insert the rows anew and end
 * by recomputing the balances where the group records payments. Loading an invoice loads its
 * payments, and creating a payment loads its invoice before and after the save.
 */
#include "modules/billing/engine/ZUSeikyusyo.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUZandaka.h"

#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Query.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZUTaisyoMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZUNyukinMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZUSeikyusyo, TZXBasic)
ZX_REGISTER_CLASS(TZUNyukinKanri, TZXBasic)

namespace {

using billing::Row;
using billing::RowInsert;
using billing::Statement;

// Statements further down also spell these table names out in their text, so a change made here
// alone does not reach them.
const QString kInvoiceTable = QStringLiteral("RYOKIN.K請求管理");
const QString kLineTable = QStringLiteral("RYOKIN.K請求管理対象明細");
const QString kChargeTable = QStringLiteral("RYOKIN.S種類別請求管理");
const QString kChargeLineTable = QStringLiteral("RYOKIN.S種類別請求明細");
const QString kPaymentTable = QStringLiteral("RYOKIN.N入金管理");
const QString kPaymentInvoiceTable = QStringLiteral("RYOKIN.N入金管理請求書別");
const QString kPaymentLineTable = QStringLiteral("RYOKIN.N入金管理明細");

// An amount that was never filled counts as zero in sums and comparisons.
int numberOr0(const TZXNumber& number)
{
    return number.IsNull() ? 0 : number.Number();
}

// Each part is trimmed before the single space goes between them; with both parts empty the result
// is one space, not an empty text.
QString joinedName(const Row& row, const QString& surname, const QString& given)
{
    return row.field(surname).asText().trimmed() + QLatin1Char(' ') + row.field(given).asText().trimmed();
}

// The row has to hold all four name columns, so every select that ends up here lists them.
void readRiyosyaNames(const Row& row, TZXRiyosyaID& riyosya)
{
    riyosya.SetRiyosyaName(joinedName(row, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
    riyosya.SetRiyosyaKanaName(joinedName(row, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
}

// The condition and binding of a payment's own key: month, group, recipient, 入金ＮＯ.
const QString kPaymentKey =
    QStringLiteral("請求処理対象年月 = :M and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID and 入金ＮＯ = :NO");

// M is the month the payment is filed under, which can differ from the month of the invoice it
// settles. The statement comes back so that further values can be chained on.
Statement& bindPaymentKey(Statement& statement, const TZUNyukinKanri& payment)
{
    return statement.integer(QStringLiteral("M"), billing::yyyymm(*payment.SeikyuTaisyoTuki))
        .number(QStringLiteral("G"), *payment.SeikyuGroupNO)
        .text(QStringLiteral("ID"), payment.Riyosya->RiyosyaID())
        .number(QStringLiteral("NO"), *payment.NyukinNO);
}

// The text needs a %1 where the key condition goes. Only the key is bound here; the caller binds
// the other placeholders of its text afterwards.
Statement keyed(const QString& sql, const TZUSeikyusyo& invoice)
{
    Statement statement(sql.arg(billing::invoiceKeyCondition()));
    billing::bindInvoiceKey(statement, billing::yyyymm(*invoice.SeikyuTaisyoTuki), *invoice.SeikyuGroupNO,
                            *invoice.Riyosya, *invoice.SeikyuNO);
    return statement;
}

// The form pattern of an invoice or a receipt and whether it carries a message of its
// own; without one, none is kept.
template <class Document>
void setFormPattern(Document& document, int code, bool ownMessage)
{
    // A template because invoices and payments both have these three fields without sharing a base
    // that declares them. It changes the object alone; the database follows with a later save.
    document.CyohyoPatternCD->SetNumber(code);
    document.KobetuRenraku->SetValue(ownMessage);
    if (!ownMessage)
        document.RenrakuJiko->Clear();
}

// An update of the columns (their assignments with placeholders) on the row a payment's
// receipt stands on: the invoice's row for a receipt of the invoice (親区分 "2"), else the
// payment's own row by invoice.
Statement receiptRowUpdate(const QString& assignments, const TZUNyukinKanri& payment)
{
    // The invoice's own receipt has no 入金ＮＯ, so its row is found by the invoice's month and
    // number. Any value other than "2", an unset one too, means a payment. The caller binds the
    // placeholders of the assignments, which must not be M, G, ID or NO, the names the payment key
    // uses.
    if (payment.ParantClass->Text() == QLatin1String("2")) {
        Statement statement(
            QStringLiteral("update RYOKIN.K請求管理 set %1 where %2").arg(assignments, billing::invoiceKeyCondition()));
        billing::bindInvoiceKey(statement, billing::yyyymm(*payment.NyukinSeikyuTaisyoTuki), *payment.SeikyuGroupNO,
                                *payment.Riyosya, *payment.SeikyuNO);
        return statement;
    }
    Statement statement(QStringLiteral("update RYOKIN.N入金管理請求書別 set %1 where %2").arg(assignments, kPaymentKey));
    bindPaymentKey(statement, payment);
    return statement;
}

} // namespace

namespace billing {

// The return value tells whether the read worked, ARecords what it found. A group that is not
// stored gives true with ARecords false, as no row sets it.
bool RecordsPayments(int AGroupNO, bool& ARecords)
{
    db::Query* q = query();
    ARecords = false;
    return q != nullptr &&
           Statement(QStringLiteral("select 入金処理 from RYOKIN.G請求管理グループ where 請求管理グループＮＯ = :G"))
               .integer(QStringLiteral("G"), AGroupNO)
               .eachRow(*q, [&] { ARecords = q->field(QStringLiteral("入金処理")).asText() == QLatin1String("2"); });
}

// A group that records no payments is a success with nothing done. False therefore means a failed
// read or recompute, and the saves and deletes that end with this call give up their transaction
// on it.
bool RecomputeIfRecorded(int AYYYYMM, int AGroupNO, const QString& AStoredId)
{
    bool records = false;
    return RecordsPayments(AGroupNO, records) && (!records || RecomputeZandaka(AYYYYMM, AGroupNO, AStoredId));
}

// Invoice number 0 stands for the opening uncollected balance and has a label in place of a
// number: ("12", 0) gives the label, ("12", 3) gives "12".
QString DispSeikyusyoNOText(const QString& ANumberText, int ASeikyuNO)
{
    return ASeikyuNO == 0 ? QStringLiteral("初期未収金") : ANumberText;
}

} // namespace billing

// TZUTaisyoMeisai

TZUTaisyoMeisai::TZUTaisyoMeisai(TObject* AOwner) : TZXBasic(AOwner) {}

// An overpaid line has nothing open rather than a negative rest: 3000 billed and 3500 paid gives
// 0, 3000 billed and 1000 paid gives 2000. CreateNyukin relies on this when it spreads a payment.
int TZUTaisyoMeisai::Mishugaku() const
{
    return std::max(0, numberOr0(*Seikyugaku) - numberOr0(*Nyukingaku));
}

TZUNyukinMeisai::TZUNyukinMeisai(TObject* AOwner) : TZXBasic(AOwner) {}

// TZUSeikyusyo

TZUSeikyusyo::TZUSeikyusyo(TObject* AOwner)
    : TZXBasic(AOwner)
    , NyukinList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUNyukinKanri>())))
    , NyukinWorkList(MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUNyukinKanri>())))
{
    // Every save writes the invoice row again with a new 更新日時.
    SetRecordGuard(TZXRecordGuard::Stamped({kInvoiceTable,
                                            {{QStringLiteral("請求処理対象年月"), billing::monthKey(*SeikyuTaisyoTuki)},
                                             {QStringLiteral("請求管理グループＮＯ"), [this] { return SeikyuGroupNO; }},
                                             {QStringLiteral("ＩＤ番号"), [this] { return Riyosya; }},
                                             {QStringLiteral("請求ＮＯ"), [this] { return SeikyuNO; }}}}));
}

TZUSeikyusyo::~TZUSeikyusyo() = default;

TZUTaisyoMeisai* TZUSeikyusyo::TaisyoMeisai(int AIndex) const
{
    return zx::zx_cast<TZUTaisyoMeisai>(TaisyoMeisaiList->Items(AIndex));
}

// PrepareRyosyu puts the one receipt into the work list after a successful load or save. Before
// that the list is empty and the result is null, so callers have to check it.
TZUNyukinKanri* TZUSeikyusyo::SeikyusyoRyosyu() const
{
    return NyukinWorkList->Count() > 0 ? zx::zx_cast<TZUNyukinKanri>(NyukinWorkList->Items(0)) : nullptr;
}

// Fills the fields of the invoice's own row from the key already set in the object. False covers
// both a failed read and an invoice that is not stored.
bool TZUSeikyusyo::ReadRow()
{
    db::Query* q = billing::query();
    bool found = false;
    // The outer join to the recipient master keeps an invoice readable when its recipient has no
    // master row; an inner join would make the invoice look missing.
    Statement row(QStringLiteral("select k.*, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ from RYOKIN.K請求管理 k, "
                                 "BASIC.要介護者マスタ b where b.ＩＤ番号(+) = k.ＩＤ番号 and %1")
                      .arg(billing::invoiceKeyCondition(QStringLiteral("k"))));
    billing::bindInvoiceKey(row, billing::yyyymm(*SeikyuTaisyoTuki), *SeikyuGroupNO, *Riyosya, *SeikyuNO);
    const bool read =
        q != nullptr &&
        row.eachRow(*q, [&] {
                found = true;
                readRiyosyaNames(*q, *Riyosya);
                recipients::readText(*q, QStringLiteral("請求書ＮＯ"), *DispSeikyusyoNO);
                // The label for number 0 replaces the stored text only in the object. WriteRows
                // leaves the column empty for that invoice, so the label never reaches the table.
                DispSeikyusyoNO->SetText(billing::DispSeikyusyoNOText(DispSeikyusyoNO->Text(), SeikyuNO->Number()));
                recipients::readNumber(*q, QStringLiteral("利用額"), *DispRiyogaku);
                recipients::readNumber(*q, QStringLiteral("医療費控除額"), *IryohiKojogaku);
                recipients::readNumber(*q, QStringLiteral("請求額"), *Seikyugaku);
                recipients::readNumber(*q, QStringLiteral("領収金額"), *RyosyuKingaku);
                recipients::readText(*q, QStringLiteral("請求書発行帳票"), *SeikyusyoHakkoCyohyo);
                recipients::readText(*q, QStringLiteral("請求書発行区分"), *SeikyusyoHakkoKbn);
                recipients::readDate(*q, QStringLiteral("請求書発行日"), *SeikyusyoHakkoDate);
                recipients::readText(*q, QStringLiteral("請求書控印刷区分"), *SeikyusyoHikaePrintKbn);
                recipients::readText(*q, QStringLiteral("領収発行単位"), *RyosyuHakkoTani);
                recipients::readText(*q, QStringLiteral("領収書発行区分"), *RyosyusyoHakkoKbn);
                recipients::readDate(*q, QStringLiteral("領収書発行日"), *RyosyusyoHakkoDate);
                recipients::readText(*q, QStringLiteral("領収書控印刷区分"), *RyosyusyoHikaePrintKbn);
                recipients::readText(*q, QStringLiteral("支払方法"), *SiharaiHoho);
                recipients::readDate(*q, QStringLiteral("支払期日"), *SiharaiDate);
                recipients::readDate(*q, QStringLiteral("引落期日"), *HikiotosiDate);
                recipients::readDate(*q, QStringLiteral("振込期日"), *FurikomiDate);
                recipients::readNumber(*q, QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD);
                // Only "2" reads as yes; any other text, an empty one included, reads as no.
                KobetuRenraku->SetValue(q->field(QStringLiteral("個別連絡事項")).asText() == QLatin1String("2"));
                recipients::readText(*q, QStringLiteral("連絡事項"), *RenrakuJiko);
                recipients::readText(*q, QStringLiteral("請求先氏名"), *SeikyusakiName);
                recipients::readText(*q, QStringLiteral("請求先郵便番号"), *SeikyusakiYubin);
                recipients::readText(*q, QStringLiteral("請求先住所"), *SeikyusakiAddress);
                recipients::readText(*q, QStringLiteral("変更フラグ"), *HenkoFlg);
                recipients::readText(*q, QStringLiteral("口振処理状態"), *KofuriSyoriJyotai);
                recipients::readText(*q, QStringLiteral("口振結果コード"), *KofuriKekkaCD);
                recipients::readNumber(*q, QStringLiteral("口振処理年月"), *KofuriSyoriTuki);
                recipients::readNumber(*q, QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO);
            });
    // A read without rows is still a successful read, so the flag is needed to tell a missing
    // invoice from a loaded one.
    return read && found;
}

// The list is emptied first, so loading twice does not double the lines. The order by 順位 matters
// beyond display: CreateNyukin fills the lines with money in the order of this list.
bool TZUSeikyusyo::ReadMeisai()
{
    TaisyoMeisaiList->Clear();
    db::Query* q = billing::query();
    return q != nullptr &&
           keyed(QStringLiteral("select * from RYOKIN.K請求管理対象明細 where %1 order by 順位, 事業所ＣＤ, 社会資源ＣＤ, 種類別請求ＮＯ"),
                 *this)
               .eachRow(*q, [&] {
                   auto& line = *zx::zx_cast<TZUTaisyoMeisai>(TaisyoMeisaiList->ZXAdd());
                   recipients::readNumber(*q, QStringLiteral("事業所ＣＤ"), *line.JigyosyoCD);
                   recipients::readNumber(*q, QStringLiteral("社会資源ＣＤ"), *line.SigenCD);
                   recipients::readNumber(*q, QStringLiteral("種類別請求ＮＯ"), *line.SyuruiSeikyuNO);
                   billing::readMonth(*q, QStringLiteral("提供年月"), *line.TeikyoNentuki);
                   recipients::readNumber(*q, QStringLiteral("順位"), *line.Juni);
                   recipients::readNumber(*q, QStringLiteral("請求額"), *line.Seikyugaku);
                   recipients::readNumber(*q, QStringLiteral("入金額"), *line.Nyukingaku);
               });
}

// Works in two passes: the keys of the payments are collected first, and the payments run their
// own queries only after that read has ended.
bool TZUSeikyusyo::ReadNyukin()
{
    NyukinList->Clear();
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The payments of any month that settled this invoice.
    std::vector<std::pair<int, int>> keys;
    // The search goes by 入金請求対象年月, the invoice's month, while 請求処理対象年月 is the month the payment is
    // filed under. A payment filed in 202405 for an invoice of 202404 is thus found with the
    // invoice and loaded under 202405.
    const bool listed =
        Statement(QStringLiteral("select 請求処理対象年月, 入金ＮＯ from RYOKIN.N入金管理請求書別 where 入金請求対象年月 = :M "
                                 "and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID and 請求ＮＯ = :NO order by 請求処理対象年月, 入金ＮＯ"))
            .integer(QStringLiteral("M"), billing::yyyymm(*SeikyuTaisyoTuki))
            .number(QStringLiteral("G"), *SeikyuGroupNO)
            .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
            .number(QStringLiteral("NO"), *SeikyuNO)
            .eachRow(*q, [&] {
                keys.emplace_back(static_cast<int>(q->field(QStringLiteral("請求処理対象年月")).asInteger()),
                                  static_cast<int>(q->field(QStringLiteral("入金ＮＯ")).asInteger()));
            });
    if (!listed)
        return false;
    for (const auto& [month, number] : keys) {
        auto& payment = *zx::zx_cast<TZUNyukinKanri>(NyukinList->ZXAdd());
        payment.SeikyuTaisyoTuki->SetAsYYYYMM(month);
        // The month is part of the payment's key, so its null mark is taken off explicitly before
        // the load.
        payment.SeikyuTaisyoTuki->SetIsNull(false);
        payment.SeikyuGroupNO->Assign(SeikyuGroupNO);
        payment.Riyosya->Assign(Riyosya);
        payment.NyukinNO->SetNumber(number);
        // One payment that cannot be loaded fails the load of the whole invoice, so an invoice is
        // not shown with part of its payments missing.
        if (!payment.LoadFromDB())
            return false;
    }
    return true;
}

// Builds a payment object that stands for the invoice itself: no 入金ＮＯ, both months those of the
// invoice, and the paid total as its amount. ParantClass "2" sends its print updates to the
// invoice's row and makes SaveToDB and DeleteNyukin refuse it. The values are taken over at this
// moment, so it has to run after the invoice's fields and number are settled.
void TZUSeikyusyo::PrepareRyosyu()
{
    // The invoice's own receipt, for the whole invoice.
    NyukinWorkList->Clear();
    auto& receipt = *zx::zx_cast<TZUNyukinKanri>(NyukinWorkList->ZXAdd());
    receipt.SeikyuTaisyoTuki->Assign(SeikyuTaisyoTuki);
    receipt.NyukinSeikyuTaisyoTuki->Assign(SeikyuTaisyoTuki);
    receipt.SeikyuGroupNO->Assign(SeikyuGroupNO);
    receipt.Riyosya->Assign(Riyosya);
    receipt.SeikyuNO->Assign(SeikyuNO);
    receipt.Nyukingaku->SetNumber(numberOr0(*RyosyuKingaku));
    // "2" is the condition under which receipts are issued; the group's own setting is not asked
    // here.
    receipt.RyosyusyoHakkoJyoken->SetText(QStringLiteral("2"));
    receipt.RyosyusyoHakkoKbn->Assign(RyosyusyoHakkoKbn);
    receipt.RyosyusyoHakkoDate->Assign(RyosyusyoHakkoDate);
    receipt.RyosyusyoHikaePrintKbn->Assign(RyosyusyoHikaePrintKbn);
    receipt.CyohyoPatternCD->Assign(CyohyoPatternCD);
    receipt.KobetuRenraku->Assign(KobetuRenraku);
    receipt.RenrakuJiko->Assign(RenrakuJiko);
    receipt.DispSeikyusyoNO->Assign(DispSeikyusyoNO);
    receipt.DispSeikyugaku->Assign(Seikyugaku);
    receipt.DispRyosyuKingaku->Assign(RyosyuKingaku);
    receipt.DispKofuriSyoriJyotai->Assign(KofuriSyoriJyotai);
    receipt.ParantClass->SetText(QStringLiteral("2"));
}

// Month, group and invoice number must be set beforehand. A new invoice without a number cannot be
// loaded.
bool TZUSeikyusyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || SeikyuGroupNO->IsNull() || SeikyuNO->IsNull() || SeikyuTaisyoTuki->IsNull())
        return false;
    // The row comes first, as the receipt built below takes its values from it. There is no
    // endless loading between the classes: a payment's load joins the few invoice columns it needs
    // and does not load the invoice object.
    if (!ReadRow() || !ReadMeisai() || !ReadNyukin())
        return false;
    PrepareRyosyu();
    return true;
}

// Rebuilds the lines and totals from the charge records that are free or already belong to this
// invoice. It changes the object only; the records are marked when the invoice is saved. When the
// charges cannot be read the old lines are already gone from the list, so the caller must not save
// after false.
bool TZUSeikyusyo::LoadSeikyuNaiyo()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The paid parts of the lines stored so far stay with their records.
    std::vector<std::unique_ptr<TZUTaisyoMeisai>> before;
    // Copies are taken because the list is emptied before the charges are read, and the paid parts
    // are needed after that.
    for (int index = 0; index < TaisyoMeisaiList->Count(); ++index) {
        auto line = std::make_unique<TZUTaisyoMeisai>();
        line->Assign(TaisyoMeisai(index));
        before.push_back(std::move(line));
    }
    TaisyoMeisaiList->Clear();
    int usage = 0;
    int deduction = 0;
    // The amount of a charge is the sum of its detail rows, 0 when it has none. The condition on
    // 請求ＮＯ leaves out charges that another invoice has taken, so no charge is billed twice.
    Statement charges(QStringLiteral(
        "select a.事業所ＣＤ, a.社会資源ＣＤ, a.種類別請求ＮＯ, a.提供年月, a.医療費控除額, "
        "(select nvl(sum(m.金額), 0) from RYOKIN.S種類別請求明細 m where m.請求処理対象年月 = a.請求処理対象年月 "
        "and m.請求管理グループＮＯ = a.請求管理グループＮＯ and m.事業所ＣＤ = a.事業所ＣＤ and m.社会資源ＣＤ = a.社会資源ＣＤ "
        "and m.ＩＤ番号 = a.ＩＤ番号 and m.種類別請求ＮＯ = a.種類別請求ＮＯ) as 明細金額 "
        "from RYOKIN.S種類別請求管理 a where a.請求処理対象年月 = :M and a.請求管理グループＮＯ = :G and a.ＩＤ番号 = :ID "
        "and (a.請求ＮＯ is null or a.請求ＮＯ = :NO) order by a.事業所ＣＤ, a.社会資源ＣＤ, a.提供年月, a.種類別請求ＮＯ"));
    charges.integer(QStringLiteral("M"), billing::yyyymm(*SeikyuTaisyoTuki))
        .number(QStringLiteral("G"), *SeikyuGroupNO)
        .text(QStringLiteral("ID"), Riyosya->RiyosyaID());
    // A new invoice has no number yet: -1 matches no record's.
    SeikyuNO->IsNull() ? charges.integer(QStringLiteral("NO"), -1) : charges.number(QStringLiteral("NO"), *SeikyuNO);
    int order = 0;
    const bool read = charges.eachRow(*q, [&] {
        auto& line = *zx::zx_cast<TZUTaisyoMeisai>(TaisyoMeisaiList->ZXAdd());
        recipients::readNumber(*q, QStringLiteral("事業所ＣＤ"), *line.JigyosyoCD);
        recipients::readNumber(*q, QStringLiteral("社会資源ＣＤ"), *line.SigenCD);
        recipients::readNumber(*q, QStringLiteral("種類別請求ＮＯ"), *line.SyuruiSeikyuNO);
        billing::readMonth(*q, QStringLiteral("提供年月"), *line.TeikyoNentuki);
        // Lines are numbered from 1 in the order of the select: office, resource, service month,
        // charge number. The number is stored as 順位 and later decides which line a payment fills
        // first.
        line.Juni->SetNumber(++order);
        const int amount = static_cast<int>(q->field(QStringLiteral("明細金額")).asInteger());
        line.Seikyugaku->SetNumber(amount);
        line.Nyukingaku->SetNumber(0);
        usage += amount;
        deduction += static_cast<int>(q->field(QStringLiteral("医療費控除額")).asInteger());
    });
    if (!read)
        return false;
    // Office, resource and charge number identify a line. A charge billed before with 1000 paid
    // gets its 1000 back, a charge new to the invoice stays at 0, and a line whose charge is no
    // longer found is dropped together with its paid part.
    for (int index = 0; index < TaisyoMeisaiList->Count(); ++index) {
        TZUTaisyoMeisai& line = *TaisyoMeisai(index);
        for (const auto& old : before)
            if (old->JigyosyoCD->Number() == line.JigyosyoCD->Number() && old->SigenCD->Number() == line.SigenCD->Number() &&
                old->SyuruiSeikyuNO->Number() == line.SyuruiSeikyuNO->Number())
                line.Nyukingaku->Assign(old->Nyukingaku);
    }
    // The deduction is kept for information and not taken off the bill. Charges of 12000 and 3000
    // with deductions of 5000 and 0 give a usage of 15000, a deduction of 5000 and a billed amount
    // of 15000.
    DispRiyogaku->SetNumber(usage);
    IryohiKojogaku->SetNumber(deduction);
    Seikyugaku->SetNumber(usage);
    // Only a missing paid total becomes 0. An existing one stays, as it is the sum of the payments
    // kept up to date by SettleInvoice.
    if (RyosyuKingaku->IsNull())
        RyosyuKingaku->SetNumber(0);
    return true;
}

// Takes the payment method, form pattern, message and addressee from the latest invoice of an
// earlier month. Without such an invoice nothing changes and the result is still true.
bool TZUSeikyusyo::CopyPrevious()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // Number 0 is excluded, as the opening balance is no model for a regular invoice. With
    // invoices 1 in 202402 and 1 and 2 in 202403, a new one for 202404 copies number 2 of 202403.
    return Statement(QStringLiteral(
               "select * from RYOKIN.K請求管理 where 請求管理グループＮＯ = :G and ＩＤ番号 = :ID and 請求処理対象年月 < :M "
               "and 請求ＮＯ > 0 order by 請求処理対象年月 desc, 請求ＮＯ desc"))
        .number(QStringLiteral("G"), *SeikyuGroupNO)
        .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
        .integer(QStringLiteral("M"), billing::yyyymm(*SeikyuTaisyoTuki))
        .eachRow(*q, [&, first = true]() mutable {
            // The callback cannot end the read, so the rows after the latest one are passed over
            // here; without this the oldest invoice would win.
            if (!first)
                return;
            first = false;
            recipients::readText(*q, QStringLiteral("支払方法"), *SiharaiHoho);
            recipients::readNumber(*q, QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD);
            KobetuRenraku->SetValue(q->field(QStringLiteral("個別連絡事項")).asText() == QLatin1String("2"));
            recipients::readText(*q, QStringLiteral("連絡事項"), *RenrakuJiko);
            recipients::readText(*q, QStringLiteral("請求先氏名"), *SeikyusakiName);
            recipients::readText(*q, QStringLiteral("請求先郵便番号"), *SeikyusakiYubin);
            recipients::readText(*q, QStringLiteral("請求先住所"), *SeikyusakiAddress);
        });
}

// Fills a new invoice in layers, the later ones overriding the earlier: addressee from the
// masters, settings of the group, values of the previous invoice when ACopyKbn is "1", due dates,
// charges. Month, group and recipient must be set by the caller; the number is drawn in SaveToDB.
bool TZUSeikyusyo::CreateSeikyusyo(const TZXDate& AGenkinKijitu, const TZXDate& AHikiotosiKijitu, const QString& ACopyKbn,
                                   const QString& AZeroSeikyusyo, const TZXDate& AFurikomiKijitu)
{
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->Assign(SeikyuGroupNO);
    if (!group.LoadFromDB())
        return false;
    // Has to come before CopyPrevious, so that the addressee of the previous invoice, when copying
    // is asked for, replaces the one from the masters.
    if (!SetSeikyusaki())
        return false;
    SeikyusyoHakkoCyohyo->SetText(group.SeikyusyoHakkoCyohyo->IsNull() ? QStringLiteral("1") : group.SeikyusyoHakkoCyohyo->Text());
    SeikyusyoHakkoKbn->SetText(QStringLiteral("1"));
    SeikyusyoHikaePrintKbn->SetText(QStringLiteral("1"));
    RyosyusyoHakkoKbn->SetText(QStringLiteral("1"));
    RyosyusyoHikaePrintKbn->SetText(QStringLiteral("1"));
    RyosyuHakkoTani->Assign(group.RyosyuHakkoTani);
    SiharaiHoho->SetText(group.SiharaiHoho->IsNull() ? QStringLiteral("1") : group.SiharaiHoho->Text());
    const int pattern = group.DefaultPatternCode();
    // The group answers -1 when it has no default pattern; the invoice then has no pattern instead
    // of a code that does not exist.
    pattern >= 0 ? CyohyoPatternCD->SetNumber(pattern) : CyohyoPatternCD->Clear();
    if (ACopyKbn == QLatin1String("1") && !CopyPrevious())
        return false;
    // All three dates are emptied and each setter then accepts its date only for the matching
    // payment method, so at most one remains. With method "2" only the 引落期日 is filled. This must
    // follow CopyPrevious, which can still change the method.
    SiharaiDate->Clear();
    HikiotosiDate->Clear();
    FurikomiDate->Clear();
    SetSiharaiDate(AGenkinKijitu);
    SetHikiotosiDate(AHikiotosiKijitu);
    SetFurikomiDate(AFurikomiKijitu);
    if (!LoadSeikyuNaiyo())
        return false;
    // Can only be decided once LoadSeikyuNaiyo has summed the charges. "3" is the receipt unit for
    // which SetCyohyoPattern also passes the form on to the invoice's own receipt.
    if (numberOr0(*Seikyugaku) == 0 && AZeroSeikyusyo == QLatin1String("2"))
        RyosyuHakkoTani->SetText(QStringLiteral("3"));
    return SaveToDB();
}

// Replaces the stored invoice by deleting and inserting it, so it must run inside a transaction
// and after the number is set; otherwise a failure halfway would lose the stored rows. SaveToDB
// provides both.
bool TZUSeikyusyo::WriteRows()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    const int month = billing::yyyymm(*SeikyuTaisyoTuki);
    // The records the invoice took in before are freed, then its own marked again.
    if (!keyed(QStringLiteral("update RYOKIN.S種類別請求管理 set 請求ＮＯ = null where %1"), *this).execute(*q) ||
        !keyed(QStringLiteral("delete from RYOKIN.K請求管理対象明細 where %1"), *this).execute(*q) ||
        !keyed(QStringLiteral("delete from RYOKIN.K請求管理 where %1"), *this).execute(*q))
        return false;
    RowInsert row(kInvoiceTable);
    // Invoice 0 carries the label for the opening balance in DispSeikyusyoNO, which is no number,
    // so its 請求書ＮＯ is handed over as an empty text.
    row.integer(QStringLiteral("請求処理対象年月"), month)
        .number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
        .text(QStringLiteral("ＩＤ番号"), Riyosya->RiyosyaID())
        .number(QStringLiteral("請求ＮＯ"), *SeikyuNO)
        .integerOfText(QStringLiteral("請求書ＮＯ"), SeikyuNO->Number() == 0 ? QString() : DispSeikyusyoNO->Text())
        .number(QStringLiteral("利用額"), *DispRiyogaku)
        .number(QStringLiteral("医療費控除額"), *IryohiKojogaku)
        .number(QStringLiteral("請求額"), *Seikyugaku)
        .number(QStringLiteral("領収金額"), *RyosyuKingaku)
        .text(QStringLiteral("請求書発行帳票"), SeikyusyoHakkoCyohyo->Text())
        .text(QStringLiteral("請求書発行区分"), SeikyusyoHakkoKbn->Text())
        .date(QStringLiteral("請求書発行日"), *SeikyusyoHakkoDate)
        .text(QStringLiteral("請求書控印刷区分"), SeikyusyoHikaePrintKbn->Text())
        .text(QStringLiteral("領収発行単位"), RyosyuHakkoTani->Text())
        .text(QStringLiteral("領収書発行区分"), RyosyusyoHakkoKbn->Text())
        .date(QStringLiteral("領収書発行日"), *RyosyusyoHakkoDate)
        .text(QStringLiteral("領収書控印刷区分"), RyosyusyoHikaePrintKbn->Text())
        .text(QStringLiteral("支払方法"), SiharaiHoho->Text())
        .date(QStringLiteral("支払期日"), *SiharaiDate)
        .date(QStringLiteral("引落期日"), *HikiotosiDate)
        .date(QStringLiteral("振込期日"), *FurikomiDate)
        .number(QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD)
        .text(QStringLiteral("個別連絡事項"), recipients::yesNo(KobetuRenraku->Value()))
        .text(QStringLiteral("連絡事項"), RenrakuJiko->Text())
        .text(QStringLiteral("請求先氏名"), SeikyusakiName->Text())
        .text(QStringLiteral("請求先郵便番号"), SeikyusakiYubin->Text())
        .text(QStringLiteral("請求先住所"), SeikyusakiAddress->Text())
        .text(QStringLiteral("変更フラグ"), HenkoFlg->Text())
        .text(QStringLiteral("口振処理状態"), KofuriSyoriJyotai->Text())
        .text(QStringLiteral("口振結果コード"), KofuriKekkaCD->Text())
        .number(QStringLiteral("口振処理年月"), *KofuriSyoriTuki)
        .number(QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO)
        .dateTime(QStringLiteral("更新日時"), rtl::now());
    if (!row.execute(*q))
        return false;
    for (int index = 0; index < TaisyoMeisaiList->Count(); ++index) {
        const TZUTaisyoMeisai& line = *TaisyoMeisai(index);
        RowInsert insert(kLineTable);
        insert.integer(QStringLiteral("請求処理対象年月"), month)
            .number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
            .text(QStringLiteral("ＩＤ番号"), Riyosya->RiyosyaID())
            .number(QStringLiteral("請求ＮＯ"), *SeikyuNO)
            .number(QStringLiteral("事業所ＣＤ"), *line.JigyosyoCD)
            .number(QStringLiteral("社会資源ＣＤ"), *line.SigenCD)
            .number(QStringLiteral("種類別請求ＮＯ"), *line.SyuruiSeikyuNO)
            .number(QStringLiteral("順位"), *line.Juni)
            .number(QStringLiteral("請求額"), *line.Seikyugaku)
            .number(QStringLiteral("入金額"), *line.Nyukingaku);
        // A value that is not positive is no month and is stored as null.
        const int service = billing::yyyymm(*line.TeikyoNentuki);
        service > 0 ? insert.integer(QStringLiteral("提供年月"), service) : insert.null(QStringLiteral("提供年月"));
        if (!insert.execute(*q))
            return false;
        // Marks the charge as taken, which keeps LoadSeikyuNaiyo of another invoice from billing
        // it again. A charge whose line was dropped since the last save is not marked and stays
        // free for another invoice.
        if (!Statement(QStringLiteral("update RYOKIN.S種類別請求管理 set 請求ＮＯ = :NO where 請求処理対象年月 = :M and "
                                      "請求管理グループＮＯ = :G and 事業所ＣＤ = :J and 社会資源ＣＤ = :S and ＩＤ番号 = :ID and "
                                      "種類別請求ＮＯ = :K"))
                 .number(QStringLiteral("NO"), *SeikyuNO)
                 .integer(QStringLiteral("M"), month)
                 .number(QStringLiteral("G"), *SeikyuGroupNO)
                 .number(QStringLiteral("J"), *line.JigyosyoCD)
                 .number(QStringLiteral("S"), *line.SigenCD)
                 .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
                 .number(QStringLiteral("K"), *line.SyuruiSeikyuNO)
                 .execute(*q))
            return false;
    }
    return true;
}

// Draws the missing numbers, writes the rows and recomputes the balances as one unit. The numbers
// are remembered before the transaction, because the object is changed inside it and a rollback
// does not reach the object.
bool TZUSeikyusyo::SaveToDB()
{
    TZXNumber numberBefore;
    numberBefore.Assign(SeikyuNO);
    const QString dispBefore = DispSeikyusyoNO->Text();
    const bool saved = billing::inTransaction([this] {
        if (!TZXBasic::SaveToDB())
            return false;
        const int month = billing::yyyymm(*SeikyuTaisyoTuki);
        const auto bindRecipient = [&](Statement& statement) {
            statement.integer(QStringLiteral("M"), month)
                .number(QStringLiteral("G"), *SeikyuGroupNO)
                .text(QStringLiteral("ID"), Riyosya->RiyosyaID());
        };
        // 請求ＮＯ runs within month, group and recipient, so two recipients can both have an invoice
        // 1 in a month. An existing number is kept, which is what makes a second save replace the
        // invoice instead of adding one. A result of 0 or less is a failure.
        if (SeikyuNO->IsNull()) {
            const int number = billing::nextNumber(kInvoiceTable, QStringLiteral("請求ＮＯ"),
                                                   QStringLiteral("請求処理対象年月 = :M and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID"),
                                                   bindRecipient);
            if (number <= 0)
                return false;
            SeikyuNO->SetNumber(number);
        }
        // The number printed on the invoice runs over all recipients of the month and group,
        // unlike 請求ＮＯ. It is drawn once and then kept, and invoice 0 gets none.
        if (DispSeikyusyoNO->IsNull() && SeikyuNO->Number() != 0) {
            const int number = billing::nextNumber(kInvoiceTable, QStringLiteral("請求書ＮＯ"),
                                                   QStringLiteral("請求処理対象年月 = :M and 請求管理グループＮＯ = :G"),
                                                   [&](Statement& statement) {
                                                       statement.integer(QStringLiteral("M"), month).number(QStringLiteral("G"), *SeikyuGroupNO);
                                                   });
            if (number <= 0)
                return false;
            DispSeikyusyoNO->SetText(QString::number(number));
        }
        if (!WriteRows())
            return false;
        // Comes last, so that the balances are computed with the new rows in place; when it fails,
        // the invoice is not kept either.
        return billing::RecomputeIfRecorded(month, SeikyuGroupNO->Number(), Riyosya->RiyosyaID());
    });
    if (!saved) {
        // A rolled-back save leaves the invoice as new as it was.
        SeikyuNO->Assign(&numberBefore);
        DispSeikyusyoNO->SetText(dispBefore);
        return false;
    }
    // The invoice's own receipt holds values taken over from the invoice, so it is built again now
    // that the numbers and amounts are final.
    PrepareRyosyu();
    return true;
}

// An invoice that was never stored is refused. The charge records are freed in the same
// transaction, so a later LoadSeikyuNaiyo can bill them again, and the balances are recomputed
// without the invoice.
bool TZUSeikyusyo::DeleteSeikyusyo()
{
    if (IsNew())
        return false;
    return billing::inTransaction([this] {
        db::Query* q = billing::query();
        if (q == nullptr)
            return false;
        if (!keyed(QStringLiteral("update RYOKIN.S種類別請求管理 set 請求ＮＯ = null where %1"), *this).execute(*q) ||
            !keyed(QStringLiteral("delete from RYOKIN.K請求管理対象明細 where %1"), *this).execute(*q) ||
            !keyed(QStringLiteral("delete from RYOKIN.K請求管理 where %1"), *this).execute(*q))
            return false;
        return billing::RecomputeIfRecorded(billing::yyyymm(*SeikyuTaisyoTuki), SeikyuGroupNO->Number(), Riyosya->RiyosyaID());
    });
}

// Three answers: true or false when the account transfer lines could be counted, none when the
// read failed. The caller has to test for none first, or a database error would pass for an
// answer.
std::optional<bool> TZUSeikyusyo::IsKofuriCreated() const
{
    db::Query* q = billing::query();
    qint64 lines = 0;
    if (q == nullptr
        || !keyed(QStringLiteral("select count(*) from RYOKIN.F口座振替明細 where %1"), *this).eachRow(*q, [&] { lines = q->field(0).asInteger(); }))
        return std::nullopt;
    return lines > 0;
}

// Brings the invoice's account transfer state in line with its latest transfer, first in the
// invoice's row and then in the object. Only these columns are written; the lines and balances are
// not touched.
bool TZUSeikyusyo::UpdateKofuriJyotai()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The subselect finds the latest transfer month that contains this invoice, so results of
    // earlier tries do not count: transferred in 202404 and again in 202405, only 202405 is read.
    // The binding of the invoice key below also serves the subselect, so its placeholders must
    // keep the names M, G, ID and NO.
    Statement latest(QStringLiteral(
        "select b.振替結果確定区分, b.振替結果状態２, a.口座振替処理年月, a.振替結果コード, a.口座振替グループＮＯ, a.振替結果コード２ "
        "from RYOKIN.F口座振替明細 a, RYOKIN.F口座振替 b where a.口座振替処理年月 = b.口座振替処理年月 "
        "and a.口座振替グループＮＯ = b.口座振替グループＮＯ and a.取引先口座ＣＤ = b.取引先口座ＣＤ "
        "and a.口座振替処理年月 = (select max(c.口座振替処理年月) from RYOKIN.F口座振替明細 c where c.請求処理対象年月 = :M "
        "and c.請求管理グループＮＯ = :G and c.ＩＤ番号 = :ID and c.請求ＮＯ = :NO) and %1")
                         .arg(billing::invoiceKeyCondition(QStringLiteral("a"))));
    billing::bindInvoiceKey(latest, billing::yyyymm(*SeikyuTaisyoTuki), *SeikyuGroupNO, *Riyosya, *SeikyuNO);
    // If the latest month has several rows, the first one read counts.
    std::optional<billing::KofuriJyotai> found;
    if (!latest.eachRow(*q, [&] {
            if (!found)
                found = billing::kofuriJyotaiOf(*q);
        }))
        return false;
    // Without a transfer the default state is written, which also resets an invoice whose transfer
    // lines have since been removed.
    const billing::KofuriJyotai state = found.value_or(billing::KofuriJyotai());
    Statement update(QStringLiteral("update RYOKIN.K請求管理 set %1 where %2")
                         .arg(billing::kofuriJyotaiAssignments(), billing::invoiceKeyCondition()));
    billing::bindKofuriJyotai(update, state);
    billing::bindInvoiceKey(update, billing::yyyymm(*SeikyuTaisyoTuki), *SeikyuGroupNO, *Riyosya, *SeikyuNO);
    if (!update.execute(*q))
        return false;
    // Result code, transfer month and group are filled only for a decided transfer; until then
    // they are emptied, so values of an earlier transfer do not linger beside the new state.
    const bool decided = state.Decided();
    KofuriSyoriJyotai->SetText(state.State);
    KofuriKekkaCD->SetText(decided ? state.Code : QString());
    decided ? KofuriSyoriTuki->SetNumber(static_cast<int>(state.Month)) : KofuriSyoriTuki->Clear();
    decided ? KofuriGroupNO->SetNumber(static_cast<int>(state.Group)) : KofuriGroupNO->Clear();
    return true;
}

// Writes the two columns straight to the row, without the delete and insert of a save and without
// a new 更新日時. The object takes the values only after the update has worked, so a failure leaves it
// as it was.
bool TZUSeikyusyo::UpdateSeikyusyoHakko(const TZXDate& ADate, const QString& AKbn)
{
    db::Query* q = billing::query();
    Statement statement = keyed(QStringLiteral("update RYOKIN.K請求管理 set 請求書発行日 = :D, 請求書発行区分 = :K where %1"), *this);
    statement.date(QStringLiteral("D"), ADate).text(QStringLiteral("K"), AKbn);
    if (q == nullptr || !statement.execute(*q))
        return false;
    SeikyusyoHakkoDate->Assign(&ADate);
    SeikyusyoHakkoKbn->SetText(AKbn);
    return true;
}

// As with the issue date, the object follows only after a successful update.
bool TZUSeikyusyo::UpdateSeikyusyoHikaePrintKbn(const QString& AKbn)
{
    db::Query* q = billing::query();
    Statement statement = keyed(QStringLiteral("update RYOKIN.K請求管理 set 請求書控印刷区分 = :K where %1"), *this);
    statement.text(QStringLiteral("K"), AKbn);
    if (q == nullptr || !statement.execute(*q))
        return false;
    SeikyusyoHikaePrintKbn->SetText(AKbn);
    return true;
}

// Changes the object only. With receipt unit "3" the receipt in the work list gets the same form,
// so invoice and receipt agree at once; for the other units it takes the invoice's form when
// PrepareRyosyu next builds it.
void TZUSeikyusyo::SetCyohyoPattern(int ACode, bool AKobetu)
{
    setFormPattern(*this, ACode, AKobetu);
    if (RyosyuHakkoTani->Text() == QLatin1String("3"))
        if (TZUNyukinKanri* receipt = SeikyusyoRyosyu())
            receipt->SetCyohyoPattern(ACode, AKobetu);
}

// Taken only for payment method "1"; with another method the call does nothing and an earlier date
// stays, which is why CreateSeikyusyo empties the dates first.
void TZUSeikyusyo::SetSiharaiDate(const TZXDate& ADate)
{
    if (SiharaiHoho->Text() == QLatin1String("1"))
        SiharaiDate->Assign(&ADate);
}

// The counterpart for payment method "2", ignored for the others.
void TZUSeikyusyo::SetHikiotosiDate(const TZXDate& ADate)
{
    if (SiharaiHoho->Text() == QLatin1String("2"))
        HikiotosiDate->Assign(&ADate);
}

// The counterpart for payment method "3", ignored for the others. The method must be final before
// these setters are called.
void TZUSeikyusyo::SetFurikomiDate(const TZXDate& ADate)
{
    if (SiharaiHoho->Text() == QLatin1String("3"))
        FurikomiDate->Assign(&ADate);
}

// Sets name and address in two steps: the recipient's own, then those of the paying family member
// over them. A recipient without a master row is no error; the fields then keep what they had
// unless a payer is found.
bool TZUSeikyusyo::SetSeikyusaki()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // Reads from whichever row is current, so both selects below have to list 郵便番号, 住所１ and 住所２.
    const auto address = [&] {
        recipients::readText(*q, QStringLiteral("郵便番号"), *SeikyusakiYubin);
        SeikyusakiAddress->SetText(q->field(QStringLiteral("住所１")).asText() + q->field(QStringLiteral("住所２")).asText());
    };
    const bool recipient =
        Statement(QStringLiteral("select 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 郵便番号, 住所１, 住所２ from BASIC.要介護者マスタ "
                                 "where ＩＤ番号 = :ID"))
            .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
            .eachRow(*q, [&] {
                readRiyosyaNames(*q, *Riyosya);
                SeikyusakiName->SetText(Riyosya->RiyosyaName());
                address();
            });
    if (!recipient)
        return false;
    // The family member who pays is billed in the recipient's place.
    bool payer = false;
    // Of several family members marked '2' the first by 順位 and then 家族ＣＤ is taken and the rest are
    // skipped. Only the addressee changes; the recipient's names in Riyosya stay.
    return Statement(QStringLiteral("select 氏名姓, 氏名名, 郵便番号, 住所１, 住所２ from BASIC.家族状況 where ＩＤ番号 = :ID "
                                    "and 請求先区分 = '2' order by 順位, 家族ＣＤ"))
        .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
        .eachRow(*q, [&] {
            if (payer)
                return;
            payer = true;
            SeikyusakiName->SetText(joinedName(*q, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
            address();
        });
}

// TZUNyukinKanri

TZUNyukinKanri::TZUNyukinKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every save writes the payment row again with a new 更新日時.
    SetRecordGuard(TZXRecordGuard::Stamped({kPaymentTable,
                                            {{QStringLiteral("請求処理対象年月"), billing::monthKey(*SeikyuTaisyoTuki)},
                                             {QStringLiteral("請求管理グループＮＯ"), [this] { return SeikyuGroupNO; }},
                                             {QStringLiteral("ＩＤ番号"), [this] { return Riyosya; }},
                                             {QStringLiteral("入金ＮＯ"), [this] { return NyukinNO; }}}}));
}

TZUNyukinMeisai* TZUNyukinKanri::Meisai(int AIndex) const
{
    return zx::zx_cast<TZUNyukinMeisai>(MeisaiList->Items(AIndex));
}

// Replaces the lines in the object with the stored ones. Besides the load, SaveToDB and
// DeleteNyukin use it on a second object to learn how the payment was spread when it was last
// saved.
bool TZUNyukinKanri::ReadMeisai()
{
    MeisaiList->Clear();
    db::Query* q = billing::query();
    Statement lines(QStringLiteral("select * from RYOKIN.N入金管理明細 where %1 order by 事業所ＣＤ, 社会資源ＣＤ, 種類別請求ＮＯ").arg(kPaymentKey));
    bindPaymentKey(lines, *this);
    return q != nullptr && lines.eachRow(*q, [&] {
        auto& line = *zx::zx_cast<TZUNyukinMeisai>(MeisaiList->ZXAdd());
        recipients::readNumber(*q, QStringLiteral("事業所ＣＤ"), *line.JigyosyoCD);
        recipients::readNumber(*q, QStringLiteral("社会資源ＣＤ"), *line.SigenCD);
        recipients::readNumber(*q, QStringLiteral("種類別請求ＮＯ"), *line.SyuruiSeikyuNO);
        recipients::readNumber(*q, QStringLiteral("入金額"), *line.Nyukingaku);
    });
}

// Loads one payment by its key together with the receipt settings of its row by invoice and a few
// display values of the invoice. ParantClass is not set, which the other methods treat as a
// payment.
bool TZUNyukinKanri::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || NyukinNO->IsNull())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    bool found = false;
    // The outer joins keep the payment readable when its row by invoice, the invoice or the
    // recipient's master row is missing. The invoice is joined through 入金請求対象年月, not through the
    // month the payment is filed under.
    Statement row(QStringLiteral(
        "select n.*, r.入金請求対象年月, r.請求ＮＯ, r.領収書発行条件, r.領収書発行区分, r.領収書発行日, r.領収書控印刷区分, "
        "r.帳票パターンＣＤ, r.個別連絡事項, r.連絡事項, k.請求書ＮＯ, k.請求額, k.領収金額, k.口振処理状態, "
        "b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ "
        "from RYOKIN.N入金管理 n, RYOKIN.N入金管理請求書別 r, RYOKIN.K請求管理 k, BASIC.要介護者マスタ b "
        "where n.請求処理対象年月 = :M and n.請求管理グループＮＯ = :G and n.ＩＤ番号 = :ID and n.入金ＮＯ = :NO "
        "and r.請求処理対象年月(+) = n.請求処理対象年月 and r.請求管理グループＮＯ(+) = n.請求管理グループＮＯ "
        "and r.ＩＤ番号(+) = n.ＩＤ番号 and r.入金ＮＯ(+) = n.入金ＮＯ "
        "and k.請求処理対象年月(+) = r.入金請求対象年月 and k.請求管理グループＮＯ(+) = r.請求管理グループＮＯ "
        "and k.ＩＤ番号(+) = r.ＩＤ番号 and k.請求ＮＯ(+) = r.請求ＮＯ and b.ＩＤ番号(+) = n.ＩＤ番号"));
    bindPaymentKey(row, *this);
    // The joins could give several rows for one payment; the first fills the object and the others
    // are ignored.
    const bool read = row.eachRow(*q, [&] {
        if (found)
            return;
        found = true;
        readRiyosyaNames(*q, *Riyosya);
        billing::readMonth(*q, QStringLiteral("入金請求対象年月"), *NyukinSeikyuTaisyoTuki);
        recipients::readNumber(*q, QStringLiteral("請求ＮＯ"), *SeikyuNO);
        recipients::readDate(*q, QStringLiteral("入金日"), *NyukinDate);
        recipients::readNumber(*q, QStringLiteral("入金額"), *Nyukingaku);
        recipients::readText(*q, QStringLiteral("入金方法"), *NyukinHoho);
        recipients::readText(*q, QStringLiteral("口振作成区分"), *KofuriSakuseiKbn);
        recipients::readNumber(*q, QStringLiteral("口振処理年月"), *KofuriSyoriTuki);
        recipients::readNumber(*q, QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO);
        recipients::readText(*q, QStringLiteral("領収書発行条件"), *RyosyusyoHakkoJyoken);
        recipients::readText(*q, QStringLiteral("領収書発行区分"), *RyosyusyoHakkoKbn);
        recipients::readDate(*q, QStringLiteral("領収書発行日"), *RyosyusyoHakkoDate);
        recipients::readText(*q, QStringLiteral("領収書控印刷区分"), *RyosyusyoHikaePrintKbn);
        recipients::readNumber(*q, QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD);
        KobetuRenraku->SetValue(q->field(QStringLiteral("個別連絡事項")).asText() == QLatin1String("2"));
        recipients::readText(*q, QStringLiteral("連絡事項"), *RenrakuJiko);
        recipients::readText(*q, QStringLiteral("請求書ＮＯ"), *DispSeikyusyoNO);
        DispSeikyusyoNO->SetText(billing::DispSeikyusyoNOText(DispSeikyusyoNO->Text(), SeikyuNO->Number()));
        recipients::readNumber(*q, QStringLiteral("請求額"), *DispSeikyugaku);
        recipients::readNumber(*q, QStringLiteral("領収金額"), *DispRyosyuKingaku);
        recipients::readText(*q, QStringLiteral("口振処理状態"), *DispKofuriSyoriJyotai);
    });
    // The lines are read only after the row's own read has ended and found the payment.
    return read && found && ReadMeisai();
}

// Makes a new payment of ANyukingaku for the invoice, spreads it and saves it. On success
// ASeikyusyo has been read again and shows the payment; on failure the object is without a number
// again.
bool TZUNyukinKanri::CreateNyukin(const TZXDate& ANyukinDate, TZUSeikyusyo& ASeikyusyo, const QString& AHohoSource,
                                  const QString& ANyukinHoho, const QString& AKofuriSakuseiKbn,
                                  const QString& AKofuriSyoriTuki, int ANyukingaku, const QString& AKofuriGroupNO)
{
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->Assign(ASeikyusyo.SeikyuGroupNO);
    // The invoice is read fresh, so the spread works with the paid parts as stored now. Changes in
    // ASeikyusyo that were not saved are overwritten by this.
    if (!group.LoadFromDB() || !ASeikyusyo.LoadFromDB())
        return false;
    // A caller that chose the payment's processing month (the account transfer's payment
    // month) keeps it; otherwise the payment is filed under the invoice's month.
    if (SeikyuTaisyoTuki->IsNull())
        SeikyuTaisyoTuki->Assign(ASeikyusyo.SeikyuTaisyoTuki);
    // Records which invoice is settled, whatever month the payment itself is filed under. Spread,
    // SettleInvoice and the invoice's ReadNyukin all find each other through this month.
    NyukinSeikyuTaisyoTuki->Assign(ASeikyusyo.SeikyuTaisyoTuki);
    SeikyuGroupNO->Assign(ASeikyusyo.SeikyuGroupNO);
    Riyosya->Assign(ASeikyusyo.Riyosya);
    SeikyuNO->Assign(ASeikyusyo.SeikyuNO);
    // Without a number SaveToDB adds a payment; with one left over from earlier use it would
    // replace that payment.
    NyukinNO->Clear();
    Nyukingaku->SetNumber(ANyukingaku);
    // Spread over the lines not fully paid, in their order.
    MeisaiList->Clear();
    // With open amounts of 3000, 0 and 2000, a payment of 4000 gives parts of 3000 and 1000 and no
    // line for the second. A payment of 6000 fills 5000; the remaining 1000 is in no line but
    // stays in the payment's amount and so counts in the invoice's paid total.
    int rest = ANyukingaku;
    for (int index = 0; index < ASeikyusyo.TaisyoMeisaiList->Count() && rest > 0; ++index) {
        const TZUTaisyoMeisai& line = *ASeikyusyo.TaisyoMeisai(index);
        const int part = std::min(rest, line.Mishugaku());
        if (part <= 0)
            continue;
        auto& spread = *zx::zx_cast<TZUNyukinMeisai>(MeisaiList->ZXAdd());
        spread.JigyosyoCD->Assign(line.JigyosyoCD);
        spread.SigenCD->Assign(line.SigenCD);
        spread.SyuruiSeikyuNO->Assign(line.SyuruiSeikyuNO);
        spread.Nyukingaku->SetNumber(part);
        rest -= part;
    }
    NyukinDate->Assign(&ANyukinDate);
    KofuriSyoriTuki->Clear();
    // A blank text leaves the field null instead of turning into 0.
    if (!AKofuriSyoriTuki.trimmed().isEmpty())
        KofuriSyoriTuki->SetNumber(AKofuriSyoriTuki.trimmed().toInt());
    KofuriGroupNO->Clear();
    if (!AKofuriGroupNO.trimmed().isEmpty())
        KofuriGroupNO->SetNumber(AKofuriGroupNO.trimmed().toInt());
    KofuriSakuseiKbn->SetText(AKofuriSakuseiKbn);
    // AHohoSource "2" takes the method the caller names; otherwise the payment uses the invoice's
    // payment method.
    NyukinHoho->SetText(AHohoSource == QLatin1String("2") ? ANyukinHoho : ASeikyusyo.SiharaiHoho->Text());
    RyosyusyoHakkoJyoken->SetText(group.RyosyusyoHakkoJyoken->IsNull() ? QStringLiteral("2") : group.RyosyusyoHakkoJyoken->Text());
    RyosyusyoHakkoKbn->SetText(QStringLiteral("1"));
    RyosyusyoHikaePrintKbn->SetText(QStringLiteral("1"));
    CyohyoPatternCD->Assign(ASeikyusyo.CyohyoPatternCD);
    KobetuRenraku->Assign(ASeikyusyo.KobetuRenraku);
    RenrakuJiko->Assign(ASeikyusyo.RenrakuJiko);
    DispSeikyusyoNO->Assign(ASeikyusyo.DispSeikyusyoNO);
    DispSeikyugaku->Assign(ASeikyusyo.Seikyugaku);
    // Marks the object as a payment of its own; with "2" SaveToDB would refuse it.
    ParantClass->SetText(QStringLiteral("1"));
    // The invoice is read again in the same transaction, so that the payment is kept
    // only with the invoice that shows it.
    if (billing::inTransaction([&] { return SaveToDB() && ASeikyusyo.LoadFromDB(); }))
        return true;
    // SaveToDB restores the number only for its own failure. When the save worked and reading the
    // invoice failed, the number has to be taken back here, or the next try would look for a
    // payment that was rolled back.
    NyukinNO->Clear();
    return false;
}

// Adds the payment's parts to the paid amounts of the invoice's lines with ASign 1 and takes them
// off with -1. A line at 5000 that holds 3000 of this payment goes to 2000 with -1; a changed part
// of 4000 then brings it to 6000.
bool TZUNyukinKanri::Spread(int ASign)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    for (int index = 0; index < MeisaiList->Count(); ++index) {
        const TZUNyukinMeisai& line = *Meisai(index);
        // The nvl is needed because adding to a null in the database gives null and the part would
        // be lost.
        if (!Statement(QStringLiteral("update RYOKIN.K請求管理対象明細 set 入金額 = nvl(入金額, 0) + :A where 請求処理対象年月 = :M "
                                      "and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID and 請求ＮＯ = :NO and 事業所ＣＤ = :J "
                                      "and 社会資源ＣＤ = :S and 種類別請求ＮＯ = :K"))
                 .integer(QStringLiteral("A"), static_cast<qint64>(ASign) * numberOr0(*line.Nyukingaku))
                 .integer(QStringLiteral("M"), billing::yyyymm(*NyukinSeikyuTaisyoTuki))
                 .number(QStringLiteral("G"), *SeikyuGroupNO)
                 .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
                 .number(QStringLiteral("NO"), *SeikyuNO)
                 .number(QStringLiteral("J"), *line.JigyosyoCD)
                 .number(QStringLiteral("S"), *line.SigenCD)
                 .number(QStringLiteral("K"), *line.SyuruiSeikyuNO)
                 .execute(*q))
            return false;
    }
    return true;
}

// Removes the payment from its three tables, the lines first and the payment itself last. The
// invoice's paid amounts are not changed here, so the stored spread has to be taken off as well.
bool TZUNyukinKanri::DeleteRows()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    for (const QString& table : {kPaymentLineTable, kPaymentInvoiceTable, kPaymentTable}) {
        Statement statement(QStringLiteral("delete from %1 where %2").arg(table, kPaymentKey));
        if (!bindPaymentKey(statement, *this).execute(*q))
            return false;
    }
    return true;
}

// Inserts only, so the rows of an earlier save must have been removed by DeleteRows and the number
// must be set.
bool TZUNyukinKanri::WriteRows()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    const int month = billing::yyyymm(*SeikyuTaisyoTuki);
    const int invoiceMonth = billing::yyyymm(*NyukinSeikyuTaisyoTuki);
    // The four columns that begin the rows of all three tables; the month is the one the payment
    // is filed under.
    const auto key = [&](RowInsert& row) -> RowInsert& {
        return row.integer(QStringLiteral("請求処理対象年月"), month)
            .number(QStringLiteral("請求管理グループＮＯ"), *SeikyuGroupNO)
            .text(QStringLiteral("ＩＤ番号"), Riyosya->RiyosyaID())
            .number(QStringLiteral("入金ＮＯ"), *NyukinNO);
    };
    RowInsert payment(kPaymentTable);
    key(payment)
        .date(QStringLiteral("入金日"), *NyukinDate)
        .number(QStringLiteral("入金額"), *Nyukingaku)
        .text(QStringLiteral("入金方法"), NyukinHoho->Text())
        .text(QStringLiteral("口振作成区分"), KofuriSakuseiKbn->Text())
        .number(QStringLiteral("口振処理年月"), *KofuriSyoriTuki)
        .number(QStringLiteral("口座振替グループＮＯ"), *KofuriGroupNO)
        .dateTime(QStringLiteral("更新日時"), rtl::now());
    if (!payment.execute(*q))
        return false;
    // This row ties the payment to its invoice and holds the state of its receipt. Its 入金額 is the
    // whole payment, including any part that fitted no line, and is what SettleInvoice sums.
    RowInsert settled(kPaymentInvoiceTable);
    key(settled)
        .integer(QStringLiteral("入金請求対象年月"), invoiceMonth)
        .number(QStringLiteral("請求ＮＯ"), *SeikyuNO)
        .number(QStringLiteral("入金額"), *Nyukingaku)
        .text(QStringLiteral("領収書発行条件"), RyosyusyoHakkoJyoken->Text())
        .text(QStringLiteral("領収書発行区分"), RyosyusyoHakkoKbn->Text())
        .date(QStringLiteral("領収書発行日"), *RyosyusyoHakkoDate)
        .text(QStringLiteral("領収書控印刷区分"), RyosyusyoHikaePrintKbn->Text())
        .number(QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD)
        .text(QStringLiteral("個別連絡事項"), recipients::yesNo(KobetuRenraku->Value()))
        .text(QStringLiteral("連絡事項"), RenrakuJiko->Text());
    if (!settled.execute(*q))
        return false;
    for (int index = 0; index < MeisaiList->Count(); ++index) {
        const TZUNyukinMeisai& line = *Meisai(index);
        RowInsert insert(kPaymentLineTable);
        key(insert)
            .integer(QStringLiteral("入金請求対象年月"), invoiceMonth)
            .number(QStringLiteral("請求ＮＯ"), *SeikyuNO)
            .number(QStringLiteral("事業所ＣＤ"), *line.JigyosyoCD)
            .number(QStringLiteral("社会資源ＣＤ"), *line.SigenCD)
            .number(QStringLiteral("種類別請求ＮＯ"), *line.SyuruiSeikyuNO)
            .number(QStringLiteral("入金額"), *line.Nyukingaku);
        if (!insert.execute(*q))
            return false;
    }
    return true;
}

// Brings the invoice and the balances in line with the payments as they are stored at this moment,
// so it has to run after the payment's rows are written or deleted.
bool TZUNyukinKanri::SettleInvoice()
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    const int invoiceMonth = billing::yyyymm(*NyukinSeikyuTaisyoTuki);
    // The total is summed anew rather than adjusted, so one statement serves a new, a changed and
    // a deleted payment. Payments of 3000 and 2000 give 5000; after the second is deleted it is
    // 3000, and with none left 0.
    Statement update(QStringLiteral(
        "update RYOKIN.K請求管理 set 領収金額 = (select nvl(sum(r.入金額), 0) from RYOKIN.N入金管理請求書別 r where "
        "r.入金請求対象年月 = :M and r.請求管理グループＮＯ = :G and r.ＩＤ番号 = :ID and r.請求ＮＯ = :NO) where %1")
                         .arg(billing::invoiceKeyCondition()));
    billing::bindInvoiceKey(update, invoiceMonth, *SeikyuGroupNO, *Riyosya, *SeikyuNO);
    if (!update.execute(*q))
        return false;
    const int group = SeikyuGroupNO->Number();
    const int month = billing::yyyymm(*SeikyuTaisyoTuki);
    // A payment filed in 202405 for an invoice of 202404 touches both months, so both are
    // recomputed; when the months are equal, one run is enough.
    return billing::RecomputeIfRecorded(month, group, Riyosya->RiyosyaID()) &&
           (invoiceMonth == month || billing::RecomputeIfRecorded(invoiceMonth, group, Riyosya->RiyosyaID()));
}

// Serves new and changed payments alike. A changed one is first undone completely, its spread and
// its rows, and then written like a new one, so nothing of the earlier amounts remains.
bool TZUNyukinKanri::SaveToDB()
{
    if (ParantClass->Text() == QLatin1String("2"))
        return false; // an invoice's own receipt is written through its invoice
    TZXNumber numberBefore;
    numberBefore.Assign(NyukinNO);
    const bool saved = billing::inTransaction([this] {
        if (!TZXBasic::SaveToDB())
            return false;
        // Numbers run within month, group and recipient, the month being the one the payment is
        // filed under.
        if (NyukinNO->IsNull()) {
            const int number = billing::nextNumber(kPaymentTable, QStringLiteral("入金ＮＯ"),
                                                   QStringLiteral("請求処理対象年月 = :M and 請求管理グループＮＯ = :G and ＩＤ番号 = :ID"),
                                                   [this](Statement& statement) {
                                                       statement.integer(QStringLiteral("M"), billing::yyyymm(*SeikyuTaisyoTuki))
                                                           .number(QStringLiteral("G"), *SeikyuGroupNO)
                                                           .text(QStringLiteral("ID"), Riyosya->RiyosyaID());
                                                   });
            if (number <= 0)
                return false;
            NyukinNO->SetNumber(number);
        } else {
            // The stored spread comes off before the payment is written again.
            TZUNyukinKanri stored;
            // The object's own lines may have been edited, so the stored ones are read into a
            // second object and taken off from there. The copy has its invoice key from this
            // object; a payment must therefore keep the same invoice between load and save, or the
            // amounts would come off the wrong one.
            stored.Assign(this);
            if (!stored.ReadMeisai() || !stored.Spread(-1) || !DeleteRows())
                return false;
        }
        // The order is fixed: SettleInvoice sums the rows that WriteRows has just stored. A false
        // from one of the three stops the rest and undoes the save.
        return WriteRows() && Spread(1) && SettleInvoice();
    });
    // A new payment goes back to having no number, so a second try draws one again instead of
    // taking the path for a stored payment.
    if (!saved)
        NyukinNO->Assign(&numberBefore);
    return saved;
}

// Undoes the payment as a changed save does, but writes nothing back. New payments and the
// invoice's own receipt are refused, the latter because it has no payment rows. SettleInvoice
// comes after the delete, so the sum no longer includes the payment.
bool TZUNyukinKanri::DeleteNyukin()
{
    if (IsNew() || ParantClass->Text() == QLatin1String("2"))
        return false;
    return billing::inTransaction([this] {
        TZUNyukinKanri stored;
        stored.Assign(this);
        return stored.ReadMeisai() && stored.Spread(-1) && DeleteRows() && SettleInvoice();
    });
}

// Notes the issue of the receipt on the row that carries it: the invoice's for the invoice's own
// receipt, otherwise the payment's row by invoice. The object changes only when the update has
// worked.
bool TZUNyukinKanri::UpdateRyosyusyoHakko(const TZXDate& ADate, const QString& AKbn)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    Statement statement = receiptRowUpdate(QStringLiteral("領収書発行日 = :D, 領収書発行区分 = :K"), *this);
    if (!statement.date(QStringLiteral("D"), ADate).text(QStringLiteral("K"), AKbn).execute(*q))
        return false;
    RyosyusyoHakkoDate->Assign(&ADate);
    RyosyusyoHakkoKbn->SetText(AKbn);
    return true;
}

// Chooses its row the same way, so it serves the stub of either kind of receipt.
bool TZUNyukinKanri::UpdateRyosyusyoHikaePrintKbn(const QString& AKbn)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    Statement statement = receiptRowUpdate(QStringLiteral("領収書控印刷区分 = :K"), *this);
    if (!statement.text(QStringLiteral("K"), AKbn).execute(*q))
        return false;
    RyosyusyoHikaePrintKbn->SetText(AKbn);
    return true;
}

// Changes the object only. A payment stores the form with its next save; for the invoice's own
// receipt, which cannot be saved itself, the form is kept through the invoice.
void TZUNyukinKanri::SetCyohyoPattern(int ACode, bool AKobetu)
{
    setFormPattern(*this, ACode, AKobetu);
}
