#include "framework/business/masters/CarecalcServiceM.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <functional>

ZX_REGISTER_CLASS(TZBKaigoServiceM, TZXBasic)
ZX_REGISTER_CLASS(TZBKaigoServiceListM, TZXBasic)
ZX_REGISTER_CLASS(TZBCyuKagenzanM, TZXBasic)
ZX_REGISTER_CLASS(TZBCyuKagenzanListM, TZXBasic)
ZX_REGISTER_CLASS(TZBKakusyuCodeSyubetuM, TZXBasic)
ZX_REGISTER_CLASS(TZBKakusyuCodeSyubetuListM, TZXBasic)

namespace {

const QString kOpenDate = QStringLiteral("99999999");

QString n(const char* column)
{
    return QString::fromUtf8(column);
}

// A column whose name begins with a digit, quoted for the statement text.
QString q(const char* column)
{
    return QStringLiteral("\"%1\"").arg(QString::fromUtf8(column));
}

// A row that cannot be read: which row of which table, and why.
class BadRow : public std::runtime_error {
public:
    BadRow(int row, const QString& reason) : std::runtime_error("bad row"), Row(row), Reason(reason) {}
    int Row;
    QString Reason;
};

// Runs the reading of the opened query row by row; a conversion error ends the load
// with an error naming the table and the row (counted from 1) and leaves the list
// empty, so no half of a table is ever taken for the whole.
bool readRows(db::Query& query, TZXList& list, const QString& table, const std::function<void()>& readRow)
{
    int row = 0;
    try {
        for (; !query.eof(); query.next()) {
            ++row;
            try {
                readRow();
            } catch (const zx::ConversionError& error) {
                throw BadRow(row, QString::fromUtf8(error.what()));
            }
        }
    } catch (const BadRow& bad) {
        query.close();
        list.Clear();
        ZXR().MError(QStringLiteral("%1の%2行目が読み込めません。\r\n%3").arg(table).arg(bad.Row).arg(bad.Reason));
        return false;
    }
    return true;
}

void readRange(const db::Query& query, const QString& fromColumn, const QString& toColumn, TZXDateRange& range)
{
    pYYYYMMDDToDate(query.field(fromColumn).asText(), *range.FrDate());
    pYYYYMMDDToDate(query.field(toColumn).asText(), *range.ToDate());
}

// A number column: set only when its text is not empty.
void readInteger(const db::Query& query, const QString& column, TZXNumber& value)
{
    const QString text = query.field(column).asText().trimmed();
    if (!text.isEmpty())
        value.SetNumber(static_cast<qint32>(recipients::integerOf(text)));
}

// The columns of a care-service master row after the three keys and the period, in the
// order of the select and of the insert, with their members.
struct ServiceColumn {
    const char* column;
    enum Kind { Text, Number } kind;
    std::function<TZXFieldType*(const TZBKaigoServiceM&)> member;
};

#define TEXT_COLUMN(name, member) ServiceColumn{name, ServiceColumn::Text, [](const TZBKaigoServiceM& s) -> TZXFieldType* { return s.member; }}
#define NUMBER_COLUMN(name, member) ServiceColumn{name, ServiceColumn::Number, [](const TZBKaigoServiceM& s) -> TZXFieldType* { return s.member; }}

const std::vector<ServiceColumn>& serviceColumns()
{
    static const std::vector<ServiceColumn> columns = {
        TEXT_COLUMN("０６サービス略称", ServiceName),
        NUMBER_COLUMN("０７単位数", Tanni),
        TEXT_COLUMN("０８単位数識別", TanniSikibetu),
        TEXT_COLUMN("０９算定単位", SanteiTanni),
        NUMBER_COLUMN("１０きざみ値下限", KizamiLow),
        NUMBER_COLUMN("１１きざみ値上限", KizamiUp),
        NUMBER_COLUMN("１２きざみ幅", KizamiHaba),
        NUMBER_COLUMN("１４きざみ単位数", KizamiTanni),
        TEXT_COLUMN("１５合成識別区分", GoseiSikibetuKbn),
        TEXT_COLUMN("１６定超人欠識別区分", GenzanKbn),
        TEXT_COLUMN("１８予備", HiwariCodeKbn),
        TEXT_COLUMN("５２予備", RiyohyoDispKbn),
        TEXT_COLUMN("３６介護内容区分", KaigoNaiyoKbn),
        TEXT_COLUMN("４１注加減算コード１", CyukagenCD1),
        TEXT_COLUMN("４２注加減算コード２", CyukagenCD2),
        TEXT_COLUMN("４３注加減算コード３", CyukagenCD3),
        TEXT_COLUMN("４４注加減算コード４", CyukagenCD4),
        TEXT_COLUMN("４５注加減算コード５", CyukagenCD5),
        TEXT_COLUMN("４６注加減算コード６", CyukagenCD6),
        TEXT_COLUMN("４７注加減算コード７", CyukagenCD7),
        TEXT_COLUMN("４８注加減算コード８", CyukagenCD8),
        TEXT_COLUMN("４９注加減算コード９", CyukagenCD9),
        TEXT_COLUMN("５０注加減算コード10", CyukagenCD10),
        TEXT_COLUMN("８２支給限度額対区分", SikyugendoKbn),
        TEXT_COLUMN("８３算定期間時期", SanteiJiki),
        NUMBER_COLUMN("８４回数日数", KaisuNissu),
        TEXT_COLUMN("８５特別地域加算", TokubetuTiki),
        TEXT_COLUMN("１０３送迎体制", SogeiTaisei),
        TEXT_COLUMN("５１予備", SyoguKaizen),
    };
    return columns;
}

#undef TEXT_COLUMN
#undef NUMBER_COLUMN

const QString kCommonTable = QStringLiteral("BASIC.介護サービスマスタ");
const QString kResourceTable = QStringLiteral("BASIC.介護サービスマスタ2");
const QString kViewTable = QStringLiteral("BASIC.介護マスタVIEW");

} // namespace

void pYYYYMMDDToDate(const QString& AText, TZXDate& ADate)
{
    ADate.Clear();
    const QString text = AText.trimmed();
    if (text.isEmpty() || text == kOpenDate)
        return;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (text.size() != 8 || !date.isValid())
        throw zx::ConversionError(QStringLiteral("「%1」は日付ではありません。").arg(text));
    ADate.SetDate(rtl::fromQDate(date));
}

QString fDateToYYYYMMDD(const TZXDate& ADate)
{
    return ADate.IsNull() ? kOpenDate : rtl::toQDate(ADate.Date()).toString(QStringLiteral("yyyyMMdd"));
}

// ---- TZBKaigoServiceM

TZBKaigoServiceM::TZBKaigoServiceM(TObject* AOwner) : TZXBasic(AOwner) {}

TZXText* TZBKaigoServiceM::CyukagenCD(int Index) const
{
    TZXText* const codes[] = {CyukagenCD1, CyukagenCD2, CyukagenCD3, CyukagenCD4, CyukagenCD5,
                              CyukagenCD6, CyukagenCD7, CyukagenCD8, CyukagenCD9, CyukagenCD10};
    return codes[Index];
}

bool TZBKaigoServiceM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const bool own = !SigenCD->IsNull();
    recipients::Statement statement(QStringLiteral("delete from %1 where %2%3 = :P1 and %4 = :P2 and %5 = :P3")
                                        .arg(own ? kResourceTable : kCommonTable,
                                             own ? QStringLiteral("社会資源ＣＤ = :Sigen and ") : QString(),
                                             q("０１サービス種類CD"), q("０２サービス項目CD"), q("０３履歴番号")));
    if (own)
        statement.number(QStringLiteral("Sigen"), *SigenCD);
    return statement.text(QStringLiteral("P1"), ServiceSyuruiCD->Text())
        .text(QStringLiteral("P2"), ServiceKomokuCD->Text())
        .text(QStringLiteral("P3"), RirekiNum->Text())
        .execute(*query);
}

bool TZBKaigoServiceM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const bool own = !SigenCD->IsNull();
    recipients::RowInsert insert(own ? kResourceTable : kCommonTable);
    if (own)
        insert.number(QStringLiteral("社会資源ＣＤ"), *SigenCD)
            .number(QStringLiteral("給付率"), *Kyufuritu)
            .text(QStringLiteral("データ区分"), DataKbn->Text());
    insert.text(q("０１サービス種類CD"), ServiceSyuruiCD->Text())
        .text(q("０２サービス項目CD"), ServiceKomokuCD->Text())
        .text(q("０３履歴番号"), RirekiNum->Text())
        .text(q("０４適用開始年月日"), fDateToYYYYMMDD(*TekiyoKikan->FrDate()))
        .text(q("０５適用終了年月日"), fDateToYYYYMMDD(*TekiyoKikan->ToDate()));
    for (const ServiceColumn& column : serviceColumns()) {
        TZXFieldType* member = column.member(*this);
        if (column.kind == ServiceColumn::Number)
            insert.number(q(column.column), *static_cast<TZXNumber*>(member));
        else
            insert.text(q(column.column), static_cast<TZXText*>(member)->Text());
    }
    return insert.execute(*query);
}

// ---- TZBKaigoServiceListM

TZBKaigoServiceListM::TZBKaigoServiceListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBKaigoServiceM* TZBKaigoServiceListM::KaigoService(int Index) const
{
    return zx::zx_cast<TZBKaigoServiceM>(KaigoServiceList->Items(Index));
}

TZBKaigoServiceM* TZBKaigoServiceListM::FindKaigoService(const QString& AServiceSyuruiCD,
                                                         const QString& AServiceKomokuCD, TDateTime ADate) const
{
    for (int index = 0; index < KaigoServiceList->Count(); ++index) {
        TZBKaigoServiceM* service = KaigoService(index);
        if (service->ServiceSyuruiCD->Text() == AServiceSyuruiCD &&
            service->ServiceKomokuCD->Text() == AServiceKomokuCD && service->TekiyoKikan->IsDuplicateDateA(ADate))
            return service;
    }
    return nullptr;
}

namespace {

// "column like :name escape '!'" with the text matched literally between the affixes.
void addLike(recipients::StatementBuilder& s, const QString& column, const QString& name, const QString& text,
             const QString& before, const QString& after)
{
    s.add(QStringLiteral("%1 like :%2 escape '!'").arg(column, name));
    s.text(name, before + recipients::literalLikeText(text) + after);
}

} // namespace

bool TZBKaigoServiceListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const bool withResource = !CSigenCD->IsNull() || CUseView->Value();
    const bool resourceTable = withResource && !CUseView->Value();
    const QString a = QStringLiteral("a.");
    QStringList columns;
    for (const char* key : {"０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日", "０５適用終了年月日"})
        columns << a + q(key);
    for (const ServiceColumn& column : serviceColumns())
        columns << a + q(column.column);
    if (withResource)
        columns << QStringLiteral("a.社会資源ＣＤ") << QStringLiteral("a.給付率") << QStringLiteral("b.保険者番号");
    if (resourceTable)
        columns << QStringLiteral("a.データ区分");

    recipients::StatementBuilder s;
    s.add(QStringLiteral("select %1 from").arg(columns.join(QStringLiteral(", "))));
    if (withResource) {
        s.add(QStringLiteral("%1 a, BASIC.社会資源マスタ b where a.社会資源ＣＤ = b.社会資源ＣＤ")
                  .arg(CUseView->Value() ? kViewTable : kResourceTable));
        if (resourceTable) {
            s.add(QStringLiteral("and a.社会資源ＣＤ = :Sigen"));
            s.integer(QStringLiteral("Sigen"), CSigenCD->Number());
        }
    } else {
        s.add(QStringLiteral("%1 a where 1 = 1").arg(kCommonTable));
    }
    if (!CServiceSyuruiCD->IsNull()) {
        s.add(QStringLiteral("and a.%1 = :P1").arg(q("０１サービス種類CD")));
        s.text(QStringLiteral("P1"), CServiceSyuruiCD->Text());
    }
    const QString name = a + q("０６サービス略称");
    if (!CServiceNameLike->IsNull()) {
        s.add(QStringLiteral("and"));
        addLike(s, name, QStringLiteral("NameLike"), CServiceNameLike->Text(), QStringLiteral("%"), QStringLiteral("%"));
    }
    if (CSiteiTukiChk->Value()) {
        CSiteiTuki->SetDate(rtl::firstDayOfMonth(CSiteiTuki->Date()));
        s.add(QStringLiteral("and (a.%1 >= :MonthFirst or a.%1 = '99999999')").arg(q("０５適用終了年月日")));
        s.text(QStringLiteral("MonthFirst"), fDateToYYYYMMDD(*CSiteiTuki));
        CSiteiTuki->SetDate(rtl::lastDayOfMonth(CSiteiTuki->Date()));
        s.add(QStringLiteral("and a.%1 <= :MonthLast").arg(q("０４適用開始年月日")));
        s.text(QStringLiteral("MonthLast"), fDateToYYYYMMDD(*CSiteiTuki));
    }
    if (!CTekiyoStart->IsNull()) {
        s.add(QStringLiteral("and a.%1 = :Start").arg(q("０４適用開始年月日")));
        s.text(QStringLiteral("Start"), fDateToYYYYMMDD(*CTekiyoStart));
    }
    if (!CKomokuCodeLike->IsNull()) {
        s.add(QStringLiteral("and"));
        addLike(s, a + q("０２サービス項目CD"), QStringLiteral("Komoku"), CKomokuCodeLike->Text(), QString(),
                QStringLiteral("%"));
    }
    if (!CGoseiSikibetuKbn->IsNull()) {
        s.add(QStringLiteral("and a.%1 = :P2").arg(q("１５合成識別区分")));
        s.text(QStringLiteral("P2"), CGoseiSikibetuKbn->Text());
    }
    const QStringList alternatives = [&] {
        QStringList texts;
        for (const TZXText* text : {CServiceNameLikeOr1, CServiceNameLikeOr2})
            if (!text->IsNull())
                texts << text->Text();
        return texts;
    }();
    if (!alternatives.isEmpty()) {
        s.add(QStringLiteral("and ("));
        for (int index = 0; index < alternatives.size(); ++index) {
            if (index > 0)
                s.add(QStringLiteral("or"));
            addLike(s, name, QStringLiteral("NameOr%1").arg(index + 1), alternatives[index], QStringLiteral("%"),
                    QStringLiteral("%"));
        }
        s.add(QStringLiteral(")"));
    }
    if (CIsNotSyuryo->Value())
        s.add(QStringLiteral("and a.%1 = '99999999'").arg(q("０５適用終了年月日")));
    if (CBubunNameList->Count() > 0) {
        s.add(QStringLiteral("and ("));
        const QString separated = QStringLiteral("'・' || %1 || '・'").arg(name);
        for (int index = 0; index < CBubunNameList->Count(); ++index) {
            if (index > 0)
                s.add(QStringLiteral("or"));
            addLike(s, separated, QStringLiteral("Bubun%1").arg(index), CBubunNameList->Strings().at(index),
                    QStringLiteral("%・"), QStringLiteral("・%"));
        }
        s.add(QStringLiteral(")"));
    }
    s.add(QStringLiteral("order by %1a.%2, a.%3, a.%4, a.%5")
              .arg(withResource ? QStringLiteral("a.社会資源ＣＤ, ") : QString(), q("０１サービス種類CD"),
                   q("０２サービス項目CD"), q("０３履歴番号"), q("０４適用開始年月日")));
    if (!s.build().open(*query))
        return false;
    const bool read = readRows(*query, *KaigoServiceList, QStringLiteral("介護サービスマスタ"), [&] {
        auto* service = zx::zx_cast<TZBKaigoServiceM>(KaigoServiceList->ZXAdd());
        recipients::readText(*query, n("０１サービス種類CD"), *service->ServiceSyuruiCD);
        recipients::readText(*query, n("０２サービス項目CD"), *service->ServiceKomokuCD);
        recipients::readText(*query, n("０３履歴番号"), *service->RirekiNum);
        readRange(*query, n("０４適用開始年月日"), n("０５適用終了年月日"), *service->TekiyoKikan);
        for (const ServiceColumn& column : serviceColumns()) {
            TZXFieldType* member = column.member(*service);
            if (column.kind == ServiceColumn::Number)
                readInteger(*query, n(column.column), *static_cast<TZXNumber*>(member));
            else
                recipients::readText(*query, n(column.column), *static_cast<TZXText*>(member));
        }
        if (withResource) {
            readInteger(*query, QStringLiteral("社会資源ＣＤ"), *service->SigenCD);
            readInteger(*query, QStringLiteral("給付率"), *service->Kyufuritu);
            recipients::readText(*query, QStringLiteral("保険者番号"), *service->V_HokensyaNum);
        }
        if (resourceTable)
            recipients::readText(*query, QStringLiteral("データ区分"), *service->DataKbn);
    });
    query->close();
    return read;
}

// ---- Addition/reduction notes

namespace {

const QString kNoteTable = QStringLiteral("BASIC.注加減算マスタ");

void readNote(const db::Query& query, TZBCyuKagenzanM& note)
{
    recipients::readText(query, n("０１サービス種類ＣＤ"), *note.ServiceSyuruiCD);
    recipients::readText(query, n("０２連番"), *note.Renban);
    recipients::readText(query, n("０３履歴番号"), *note.RirekiNum);
    readRange(query, n("０４適用開始年月日"), n("０５適用終了年月日"), *note.TekiyoKikan);
    recipients::readText(query, n("０６コード名称"), *note.CodeName);
    readInteger(query, n("０７注加減算単位数"), *note.CyukagenTanni);
    recipients::readText(query, n("０８注加減算単位識別"), *note.CyukagenTanniSikibetu);
}

recipients::Statement noteKeyStatement(const QString& head, const TZBCyuKagenzanM& note)
{
    return recipients::Statement(QStringLiteral("%1 where %2 = :P1 and %3 = :P2 and %4 = :P3")
                                     .arg(head, q("０１サービス種類ＣＤ"), q("０２連番"), q("０３履歴番号")))
        .text(QStringLiteral("P1"), note.ServiceSyuruiCD->Text())
        .text(QStringLiteral("P2"), note.Renban->Text())
        .text(QStringLiteral("P3"), note.RirekiNum->Text());
}

} // namespace

TZBCyuKagenzanM::TZBCyuKagenzanM(TObject* AOwner) : TZXBasic(AOwner)
{
    Renban->SetListAutoSetType(laCode);
    CodeName->SetListAutoSetType(laName);
    ServiceSyuruiCD->SetListAutoSetType(laKey);
}

bool TZBCyuKagenzanM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!noteKeyStatement(QStringLiteral("select * from %1").arg(kNoteTable), *this).open(*query))
        return false;
    bool read = true;
    if (!query->eof()) {
        try {
            readNote(*query, *this);
        } catch (const zx::ConversionError& error) {
            TekiyoKikan->Clear();
            ZXR().MError(QStringLiteral("注加減算マスタの1行目が読み込めません。\r\n%1").arg(QString::fromUtf8(error.what())));
            read = false;
        }
    }
    query->close();
    return read;
}

bool TZBCyuKagenzanM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr &&
           noteKeyStatement(QStringLiteral("delete from %1").arg(kNoteTable), *this).execute(*query);
}

bool TZBCyuKagenzanM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && recipients::RowInsert(kNoteTable)
                                   .text(q("０１サービス種類ＣＤ"), ServiceSyuruiCD->Text())
                                   .text(q("０２連番"), Renban->Text())
                                   .text(q("０３履歴番号"), RirekiNum->Text())
                                   .text(q("０４適用開始年月日"), fDateToYYYYMMDD(*TekiyoKikan->FrDate()))
                                   .text(q("０５適用終了年月日"), fDateToYYYYMMDD(*TekiyoKikan->ToDate()))
                                   .text(q("０６コード名称"), CodeName->Text())
                                   .number(q("０７注加減算単位数"), *CyukagenTanni)
                                   .text(q("０８注加減算単位識別"), CyukagenTanniSikibetu->Text())
                                   .execute(*query);
}

TZBCyuKagenzanListM::TZBCyuKagenzanListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBCyuKagenzanM* TZBCyuKagenzanListM::CyuKagenzan(int Index) const
{
    return zx::zx_cast<TZBCyuKagenzanM>(CyuKagenzanListList->Items(Index));
}

bool TZBCyuKagenzanListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!recipients::Statement(QStringLiteral("select * from %1 order by %2, %3, %4 desc")
                                   .arg(kNoteTable, q("０１サービス種類ＣＤ"), q("０２連番"), q("０３履歴番号")))
             .open(*query))
        return false;
    const bool read = readRows(*query, *CyuKagenzanListList, QStringLiteral("注加減算マスタ"), [&] {
        readNote(*query, *zx::zx_cast<TZBCyuKagenzanM>(CyuKagenzanListList->ZXAdd()));
    });
    query->close();
    return read;
}

// ---- Code file

namespace {

const QString kCodeTable = QStringLiteral("BASIC.各種コードファイル");

void readCode(const db::Query& query, carecalcservice::TZBKakusyuCodeM& code)
{
    recipients::readText(query, n("０５コード"), *code.CodeNO);
    recipients::readText(query, n("０６コード略称"), *code.CodeRyakuName);
    readRange(query, n("０７適用開始年月日"), n("０８適用終了年月日"), *code.CodeTekiyoKikan);
    recipients::readText(query, n("０３分類コード種別NO"), *code.BunruiCodeSyubetuNO);
    recipients::readText(query, n("０４分類コード"), *code.BunruiCode);
}

void readKind(const db::Query& query, TZBKakusyuCodeSyubetuM& kind)
{
    recipients::readText(query, n("０１コード種別番号"), *kind.CodeSyubetu);
    recipients::readText(query, n("０２コード種別名称"), *kind.CodeSyubetuName);
}

QString codeOrder()
{
    return QStringLiteral("%1, %2, %3, %4 desc")
        .arg(q("０３分類コード種別NO"), q("０４分類コード"), q("０５コード"), q("０７適用開始年月日"));
}

} // namespace

namespace carecalcservice {

ZX_REGISTER_CLASS(TZBKakusyuCodeM, TZXData)

TZBKakusyuCodeM::TZBKakusyuCodeM(TObject* AOwner) : TZXData(AOwner)
{
    CodeNO->SetListAutoSetType(laCode);
    CodeRyakuName->SetListAutoSetType(laName);
}

} // namespace carecalcservice

TZBKakusyuCodeSyubetuM::TZBKakusyuCodeSyubetuM(TObject* AOwner) : TZXBasic(AOwner) {}

carecalcservice::TZBKakusyuCodeM* TZBKakusyuCodeSyubetuM::Code(int Index) const
{
    return zx::zx_cast<carecalcservice::TZBKakusyuCodeM>(KakusyuCodeList->Items(Index));
}

bool TZBKakusyuCodeSyubetuM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!recipients::Statement(QStringLiteral("select * from %1 where %2 = :P1 order by %3")
                                   .arg(kCodeTable, q("０１コード種別番号"), codeOrder()))
             .text(QStringLiteral("P1"), CodeSyubetu->Text())
             .open(*query))
        return false;
    bool first = true;
    const bool read = readRows(*query, *KakusyuCodeList, QStringLiteral("各種コードファイル"), [&] {
        if (first)
            readKind(*query, *this);
        first = false;
        readCode(*query, *zx::zx_cast<carecalcservice::TZBKakusyuCodeM>(KakusyuCodeList->ZXAdd()));
    });
    query->close();
    if (!read)
        CodeSyubetuName->Clear();
    return read;
}

bool TZBKakusyuCodeSyubetuM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr &&
           recipients::Statement(QStringLiteral("delete from %1 where %2 = :P1").arg(kCodeTable, q("０１コード種別番号")))
               .text(QStringLiteral("P1"), CodeSyubetu->Text())
               .execute(*query);
}

bool TZBKakusyuCodeSyubetuM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (int index = 0; index < KakusyuCodeList->Count(); ++index) {
        const carecalcservice::TZBKakusyuCodeM& code = *Code(index);
        if (!recipients::RowInsert(kCodeTable)
                 .text(q("０１コード種別番号"), CodeSyubetu->Text())
                 .text(q("０２コード種別名称"), CodeSyubetuName->Text())
                 .text(q("０５コード"), code.CodeNO->Text())
                 .text(q("０６コード略称"), code.CodeRyakuName->Text())
                 .text(q("０７適用開始年月日"), fDateToYYYYMMDD(*code.CodeTekiyoKikan->FrDate()))
                 .text(q("０８適用終了年月日"), fDateToYYYYMMDD(*code.CodeTekiyoKikan->ToDate()))
                 .text(q("０３分類コード種別NO"), code.BunruiCodeSyubetuNO->Text())
                 .text(q("０４分類コード"), code.BunruiCode->Text())
                 .execute(*query))
            return false;
    }
    return true;
}

TZBKakusyuCodeSyubetuListM::TZBKakusyuCodeSyubetuListM(TObject* AOwner) : TZXBasic(AOwner) {}

TZBKakusyuCodeSyubetuM* TZBKakusyuCodeSyubetuListM::CodeSyubetuAt(int Index) const
{
    return zx::zx_cast<TZBKakusyuCodeSyubetuM>(KakusyuCodeSyubetuList->Items(Index));
}

TZBKakusyuCodeSyubetuM* TZBKakusyuCodeSyubetuListM::FindCodeSyubetu(const QString& ACodeSyubetu) const
{
    if (ACodeSyubetu.isEmpty())
        return nullptr;
    for (int index = 0; index < KakusyuCodeSyubetuList->Count(); ++index) {
        if (CodeSyubetuAt(index)->CodeSyubetu->Text() == ACodeSyubetu)
            return CodeSyubetuAt(index);
    }
    return nullptr;
}

bool TZBKakusyuCodeSyubetuListM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!recipients::Statement(QStringLiteral("select * from %1 order by %2, %3").arg(kCodeTable, q("０１コード種別番号"), codeOrder()))
             .open(*query))
        return false;
    TZBKakusyuCodeSyubetuM* kind = nullptr;
    const bool read = readRows(*query, *KakusyuCodeSyubetuList, QStringLiteral("各種コードファイル"), [&] {
        if (kind == nullptr || kind->CodeSyubetu->Text() != query->field(n("０１コード種別番号")).asText()) {
            kind = zx::zx_cast<TZBKakusyuCodeSyubetuM>(KakusyuCodeSyubetuList->ZXAdd());
            readKind(*query, *kind);
        }
        readCode(*query, *zx::zx_cast<carecalcservice::TZBKakusyuCodeM>(kind->KakusyuCodeList->ZXAdd()));
    });
    query->close();
    return read;
}

TZBKakusyuCodeSyubetuListM& gKakusyuCodeSyubetuList()
{
    return ZXModuleObjects().Get<TZBKakusyuCodeSyubetuListM>();
}

TZBCyuKagenzanListM& gCyuKagenzanList()
{
    return ZXModuleObjects().Get<TZBCyuKagenzanListM>();
}

TZBKaigoServiceListM& gKaigoServiceList()
{
    return ZXModuleObjects().Get<TZBKaigoServiceListM>();
}
