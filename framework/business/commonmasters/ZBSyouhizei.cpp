#include "framework/business/commonmasters/ZBSyouhizei.h"

#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBSyouhizei, TZXBasic)
ZX_REGISTER_CLASS(TZBSyouhizeiListView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.消費税率マスタ");

} // namespace

TZBSyouhizei::TZBSyouhizei(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBSyouhizei::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && recipients::RowInsert(kTable)
                                   .date(QStringLiteral("適用開始日"), *StartDate)
                                   .date(QStringLiteral("適用終了日"), *EndDate)
                                   .number(QStringLiteral("税率"), *Zei)
                                   .text(QStringLiteral("丸め区分"), MarumeCD->Text())
                                   .number(QStringLiteral("軽減税率"), *KeigenZei)
                                   .execute(*query);
}

bool TZBSyouhizei::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && recipients::Statement(QStringLiteral("delete from %1 where 適用開始日 = :StartDate").arg(kTable))
                                   .date(QStringLiteral("StartDate"), *StartDate)
                                   .execute(*query);
}

TZBSyouhizeiListView::TZBSyouhizeiListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSyouhizei* TZBSyouhizeiListView::Syouhizei(int Index) const
{
    return zx::zx_cast<TZBSyouhizei>(SyouhizeiList->Items(Index));
}

bool TZBSyouhizeiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || !recipients::Statement(QStringLiteral("select * from %1 order by 適用開始日").arg(kTable)).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& rate = *zx::zx_cast<TZBSyouhizei>(SyouhizeiList->ZXAdd());
        recipients::readDate(*query, QStringLiteral("適用開始日"), *rate.StartDate);
        recipients::readDate(*query, QStringLiteral("適用終了日"), *rate.EndDate);
        recipients::readNumber(*query, QStringLiteral("税率"), *rate.Zei);
        recipients::readText(*query, QStringLiteral("丸め区分"), *rate.MarumeCD);
        recipients::readNumber(*query, QStringLiteral("軽減税率"), *rate.KeigenZei);
    }
    query->close();
    return true;
}

TZBSyouhizei* TZBSyouhizeiListView::FindSyouhizei(TDateTime ADate) const
{
    // Whole days: a rate starting on the day applies from its first moment.
    const auto day = [](TDateTime value) { return static_cast<qint64>(value); };
    for (int index = 0; index < SyouhizeiList->Count(); ++index) {
        TZBSyouhizei* rate = Syouhizei(index);
        if (rate->StartDate->IsNull() || day(rate->StartDate->Date()) > day(ADate))
            continue;
        if (rate->EndDate->IsNull() || day(rate->EndDate->Date()) >= day(ADate))
            return rate;
    }
    return nullptr;
}
