/*
 * Fills a tree with offices, one row each, and writes the check marks back to the office master.
 * Showing the dialog runs LoadJigyosyoList, which builds the rows and, in step with them, the
 * office codes in m_codes; SaveJigyosyoList later pairs row and code by position alone. Marks
 * changed by the person live only in the tree until a save, and both directions use the connection
 * in Database, which has to be set before the dialog is shown.
 */
#include "RKD00600.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("請求対象事業所登録");

} // namespace

TfrmJigyosyoSeikyuSet::TfrmJigyosyoSeikyuSet(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmJigyosyoSeikyuSet"));
    setCaption(kCaption);
    lvsJigyoList = new TZXTreeView(this);
    lvsJigyoList->setObjectName(QStringLiteral("lvsJigyoList"));
    lvsJigyoList->setRootIsDecorated(false);
    lvsJigyoList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvsJigyoList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvsJigyoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvsJigyoList->setHeaderLabels({QStringLiteral("事業者名"), QStringLiteral("事業所番号"), QStringLiteral("事業所名")});
    lvsJigyoList->setColumnWidth(0, 300);
    lvsJigyoList->setColumnWidth(1, 130);
    lvsJigyoList->setColumnWidth(2, 400);
    bibSave = new TZXButton(this);
    bibSave->setObjectName(QStringLiteral("bibSave"));
    bibSave->setText(QStringLiteral("保存"));
    bibEnd = new TZXButton(this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    bibEnd->setText(QStringLiteral("閉じる"));
    connect(bibSave, &QPushButton::clicked, this, &TfrmJigyosyoSeikyuSet::bibSaveClick);
    connect(bibEnd, &QPushButton::clicked, this, &TfrmJigyosyoSeikyuSet::bibEndClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvsJigyoList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibSave);
    buttons->addWidget(bibEnd);
    layout->addLayout(buttons);
    resize(880, 480);
}

void TfrmJigyosyoSeikyuSet::doShow()
{
    // Each showing reads the master again, so marks left unsaved from an earlier showing are
    // dropped.
    LoadJigyosyoList();
}

void TfrmJigyosyoSeikyuSet::LoadJigyosyoList()
{
    // Rows and codes are emptied together, even without a connection, so that no code of an
    // earlier load can pair with a new row.
    lvsJigyoList->clear();
    m_codes.clear();
    if (Database == nullptr)
        return;
    db::Query query(*Database);
    // The claimed offices first, checked; then every other office, unchecked.
    const QString select = QStringLiteral(
        "select A.他自区分, A.事業所ＣＤ, A.事業所名, A.事業所番号, B.事業者名 from BASIC.事業所マスタ A, BASIC.事業者マスタ B"
        " where A.事業者ＣＤ = B.事業者ＣＤ(+)%1 order by A.他自区分, B.事業者名, A.事業所番号, A.事業所名");
    try {
        // The second pass has no filter and returns the claimed offices again; the search in
        // m_codes drops them. With office 3 claimed and 5 not, the first pass lists 3 checked, the
        // second reads 3 and 5 and adds only 5, unchecked. Reversing the passes would list every
        // office unchecked.
        for (const bool claimed : {true, false}) {
            query.close();
            query.setSql(select.arg(claimed ? QStringLiteral(" and A.請求対象区分 = '2'") : QString()));
            query.open();
            for (; !query.eof(); query.next()) {
                const int code = static_cast<int>(query.field(1).asInteger());
                if (std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end())
                    continue;
                // The integrated system shows and stores only the offices of the user's ranges.
                if (gFuncParam != nullptr && !ZXOfficeListedForUser(*gFuncParam, QString::number(code)))
                    continue;
                const QString business = query.field(4).asText();
                const QString number = query.field(3).asText();
                bool isNumber = false;
                const qlonglong value = number.toLongLong(&isNumber);
                auto* item = new QTreeWidgetItem(lvsJigyoList);
                // The outer join keeps an office that has no matching 事業者マスタ row; its business
                // name then comes back empty and this text stands in.
                item->setText(0, business.isEmpty() ? QStringLiteral("（設定なし）") : business);
                // A number that does not parse as an integer, an empty one included, is shown as
                // it was read.
                item->setText(1, isNumber ? rtl::formatNumber(u"0000000000", static_cast<qint64>(value)) : number);
                item->setText(2, query.field(2).asText());
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, claimed ? Qt::Checked : Qt::Unchecked);
                // The code is appended once per created row, which keeps m_codes[i] the office of
                // row i; sorting or removing rows alone would make a save mark the wrong offices.
                m_codes.push_back(code);
            }
            query.close();
        }
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("事業所"));
    }
}

bool TfrmJigyosyoSeikyuSet::SaveJigyosyoList()
{
    if (Database == nullptr)
        return false;
    db::Query query(*Database);
    try {
        Database->startTransaction();
        // Every listed row is written, changed or not. Offices left out of the list keep their
        // stored class.
        for (int row = 0; row < lvsJigyoList->topLevelItemCount(); ++row) {
            query.close();
            query.setSql(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = :Kbn where 事業所ＣＤ = :JigyosyoCD"));
            query.parameter(QStringLiteral("Kbn"))
                .setText(lvsJigyoList->topLevelItem(row)->checkState(0) == Qt::Checked ? QStringLiteral("2")
                                                                                        : QStringLiteral("1"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_codes.at(static_cast<std::size_t>(row)));
            query.execute();
        }
        Database->commit();
        return true;
    } catch (const db::EngineError& error) {
        // Undoes the updates of the rows before the failing one, so the marks are stored all or
        // none.
        Database->rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("事業所"));
        return false;
    }
}

void TfrmJigyosyoSeikyuSet::bibSaveClick()
{
    SaveJigyosyoList();
    setModalResult(1);
}

void TfrmJigyosyoSeikyuSet::bibEndClick()
{
    // Writes nothing: the master still holds the marks of the last committed save.
    setModalResult(2);
}
