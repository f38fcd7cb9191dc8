#include "modules/claims/statementeditor/RKD00311.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/RKD00312.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace {

constexpr int kName = 0;
constexpr int kKana = 1;
constexpr int kCode = 2;

TZXMasterPickList::Settings settings()
{
    return {"frmByomeiKensaku", QStringLiteral("病名検索"), "sgdByomei", "BitBtn2", 3, QSize(640, 360), kName, kKana, kCode,
            QStringLiteral("病名"), {QStringLiteral("病名検索(選択)"), QStringLiteral("病名の情報がありません。")}};
}

} // namespace

TfrmByomeiKensaku::TfrmByomeiKensaku(db::Database& database, QWidget* parent)
    : TZXMasterPickList(settings(), parent), m_database(database)
{
    sgdByomei = Grid;
    BitBtn2 = SelectButton;
    frmByomeiToroku = std::make_unique<TfrmByomeiToroku>(database, *sgdByomei);
}

TfrmByomeiKensaku::~TfrmByomeiKensaku() = default;

TZXMasterRegistration& TfrmByomeiKensaku::registration()
{
    return *frmByomeiToroku;
}

bool TfrmByomeiKensaku::fByomeiKensaku(QString& name, QString& code)
{
    m_code = code;
    m_chosenName.clear();
    m_chosenCode.clear();
    if (showModal() != ui::mrOk)
        return false;
    name = m_chosenName;
    code = m_chosenCode;
    return true;
}

void TfrmByomeiKensaku::layoutColumns()
{
    sgdByomei->SetCells(kName, 0, QStringLiteral("病名"));
    sgdByomei->SetCells(kKana, 0, QStringLiteral("病名カナ"));
    sgdByomei->setColumnWidth(kName, 300);
    sgdByomei->setColumnWidth(kKana, 300);
    sgdByomei->setColumnHidden(kCode, true);
}

bool TfrmByomeiKensaku::isCurrent(int row) const
{
    return !m_code.isEmpty() && sgdByomei->Cells(kCode, row) == m_code;
}

void TfrmByomeiKensaku::shown()
{
    setCaption(QStringLiteral("病名検索"));
}

bool TfrmByomeiKensaku::fillList()
{
    db::Query query(m_database);
    try {
        query.setSql(QStringLiteral("select 病名ＣＤ, 病名カナ, 病名 from BASIC.病名マスタ order by 病名ＣＤ"));
        query.open();
        int row = 1;
        for (; !query.eof(); query.next(), ++row) {
            sgdByomei->SetRowCount(std::max(sgdByomei->RowCount(), row + 1));
            sgdByomei->SetCells(kName, row, query.field(QStringLiteral("病名")).asText());
            sgdByomei->SetCells(kKana, row, query.field(QStringLiteral("病名カナ")).asText());
            sgdByomei->SetCells(kCode, row, QString::number(query.field(QStringLiteral("病名ＣＤ")).asInteger()));
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        clearRows();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("病名マスタ"));
        return false;
    }
    return true;
}

void TfrmByomeiKensaku::choose(int row)
{
    m_chosenName = sgdByomei->Cells(kName, row);
    m_chosenCode = sgdByomei->Cells(kCode, row);
}
