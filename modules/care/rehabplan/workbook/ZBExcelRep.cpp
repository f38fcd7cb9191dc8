#include "modules/care/rehabplan/workbook/ZBExcelRep.h"

#include <utility>

ZX_REGISTER_CLASS(TZBExcelRepKomokuM, TZXBasic)
ZX_REGISTER_CLASS(TZBExcelRepKomokuMView, TZXBasic)

TZBExcelRepKomokuM::TZBExcelRepKomokuM(TObject* AOwner)
    : TZXBasic(AOwner)
{
}

TZBExcelRepKomokuMView::TZBExcelRepKomokuMView(TObject* AOwner)
    : TZXBasic(AOwner)
{
}

TZBExcelRepKomokuM* TZBExcelRepKomokuMView::Komoku(int AIndex) const
{
    return zx::zx_cast<TZBExcelRepKomokuM>(ExcelRepKomokuList->Items(AIndex));
}

bool TZBExcelRepKomokuMView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    static const std::pair<int, const char*> entries[] = {
        {10, "[利用者] 利用者フリガナ"},      {20, "[利用者] 利用者名"},
        {30, "[利用者] 生年月日(和暦)"},      {40, "[利用者] 生年月日(西暦)"},
        {50, "[利用者] 年齢"},                {65, "[利用者] 性別"},
        {70, "[利用者] 住所"},                {75, "[利用者] 郵便番号"},
        {80, "[利用者] 電話番号"},            {90, "[利用者] 携帯番号"},
        {100, "[利用者] 要介護状態区分"},     {110, "[利用者] 被保険者番号"},
        {120, "[事業所] 法人名"},             {130, "[事業所] 事業所番号"},
        {140, "[事業所] 事業所名"},           {160, "[事業所] 管理者氏名"},
        {170, "[事業所] サービス種類名"},     {180, "[事業所] 住所"},
        {185, "[事業所] 郵便番号"},           {190, "[事業所] 電話番号"},
        {210, "[基本情報] 対象日（テキスト型）"}, {260, "[基本情報] 対象日（日付型）"},
        {220, "[基本情報] 対象時刻"},         {230, "[基本情報] 職員名"},
        {240, "[基本情報] 職員区分"},         {250, "[基本情報] 作成日"},
        {200, "[その他] 内容"},
    };
    for (const auto& [id, name] : entries) {
        auto* entry = zx::zx_cast<TZBExcelRepKomokuM>(ExcelRepKomokuList->ZXAdd());
        entry->KomokuID->SetNumber(id);
        entry->KomokuName->SetText(QString::fromUtf8(name));
    }
    return true;
}
