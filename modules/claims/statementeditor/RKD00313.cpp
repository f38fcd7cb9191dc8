#include "modules/claims/statementeditor/RKD00313.h"

#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/RKD00314.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace {

TZXMasterPickList::Settings settings()
{
    return {"frmByoinKensaku", QStringLiteral("医療機関検索"), "sgdByoin", "bibSentaku", 12, QSize(900, 360),
            TfrmByoinKensaku::cName, TfrmByoinKensaku::cKana, TfrmByoinKensaku::cCode, QStringLiteral("医療機関"),
            {QStringLiteral("医療機関の情報がありません。")}};
}

} // namespace

TfrmByoinKensaku::TfrmByoinKensaku(db::Database& database, QWidget* parent)
    : TZXMasterPickList(settings(), parent), m_database(database)
{
    sgdByoin = Grid;
    bibSentaku = SelectButton;
    sgdByoin->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgdByoin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frmByoinToroku = std::make_unique<TfrmByoinToroku>(database, *sgdByoin);
}

TfrmByoinKensaku::~TfrmByoinKensaku() = default;

bool TfrmByoinKensaku::fByoinKensaku(TByoinKensaku& request)
{
    m_current = request;
    m_chosen = {};
    if (showModal() != ui::mrOk)
        return false;
    request = m_chosen;
    return true;
}

TZXMasterRegistration& TfrmByoinKensaku::registration()
{
    return *frmByoinToroku;
}

void TfrmByoinKensaku::layoutColumns()
{
    const std::pair<const char*, int> columns[] = {{"医療機関名", 200}, {"医療機関カナ", 200}, {"郵便番号", 100},
                                                   {"住所１", 300},     {"住所２", 300},       {"電話番号", 135},
                                                   {"夜間電話番号", 135}, {"ＦＡＸ番号", 135},   {"地域", 100},
                                                   {"医療機関分類", 0}, {"医療機関コード", 0}, {"地域コード", 0}};
    for (int c = 0; c < 12; ++c) {
        sgdByoin->SetCells(c, 0, QString::fromUtf8(columns[c].first));
        sgdByoin->setColumnWidth(c, columns[c].second);
        sgdByoin->setColumnHidden(c, columns[c].second == 0);
    }
}

bool TfrmByoinKensaku::isCurrent(int row) const
{
    return !m_current.Code.isEmpty() && sgdByoin->Cells(cCode, row) == m_current.Code
           && sgdByoin->Cells(cBunrui, row) == m_current.Bunrui;
}

void TfrmByoinKensaku::shown()
{
    sgdByoin->setFocus();
}

bool TfrmByoinKensaku::fillList()
{
    db::Query query(m_database);
    try {
        query.setSql(QStringLiteral(
            "select A.*, B.名称 from BASIC.医療機関マスタ A, BASIC.各種名称マスタ B"
            " where A.地域ＣＤ = B.ＣＤ and B.区分 = '地域区分' order by A.医療機関ＣＤ"));
        query.open();
        int row = 1;
        for (; !query.eof(); query.next(), ++row) {
            sgdByoin->SetRowCount(std::max(sgdByoin->RowCount(), row + 1));
            const auto text = [&query](const char* column) { return query.field(QString::fromUtf8(column)).asText(); };
            const QString cells[] = {text("医療機関名"), text("医療機関名カナ"), text("郵便番号"), text("住所１"),
                                     text("住所２"),     text("ＴＥＬ１"),       text("ＴＥＬ２"), text("ＦＡＸ"),
                                     text("名称"),       text("医療機関分類"),
                                     QString::number(query.field(QStringLiteral("医療機関ＣＤ")).asInteger()), text("地域ＣＤ")};
            for (int c = 0; c < 12; ++c)
                sgdByoin->SetCells(c, row, cells[c]);
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        clearRows();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), {}, error, QStringLiteral("医療機関"));
        return false;
    }
    return true;
}

void TfrmByoinKensaku::choose(int row)
{
    m_chosen = {sgdByoin->Cells(cBunrui, row), sgdByoin->Cells(cName, row), sgdByoin->Cells(cCode, row)};
}
