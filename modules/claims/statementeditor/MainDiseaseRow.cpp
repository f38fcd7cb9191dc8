/*
 * Lets the user enter the main disease by typing, by picking or by copying it from an earlier
 * claim, all three ending in the same edit. Copying takes two reads with a decision between them:
 * findPreviousClaim() finds the claim, mayCopyPrevious() decides whether to go on, and a second
 * select fetches the disease. A database error at either read is shown here and leaves the edit as
 * it was. The result reaches the owner through disease(), trimmed.
 */
#include "modules/claims/statementeditor/MainDiseaseRow.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The database is held by reference and must outlive the row. The controls are children of the row
// and go with it.
TMainDiseaseRow::TMainDiseaseRow(db::Database& database, DiseasePicker picker, QWidget* parent)
    : QWidget(parent), m_database(database), m_picker(std::move(picker))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("主傷病:"), this));
    edtSyuSyobyo = new TZXEdit(this);
    edtSyuSyobyo->setObjectName(QStringLiteral("edtSyuSyobyo"));
    // The stored column holds 200 characters.
    edtSyuSyobyo->setMaxLength(200);
    row->addWidget(edtSyuSyobyo, 1);
    zxcommon::pCursorControl({edtSyuSyobyo});
    BitBtn8 = new QPushButton(QStringLiteral("検索"), this);
    BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
    btnGetPreTokutei = new QPushButton(QStringLiteral("前回複写"), this);
    btnGetPreTokutei->setObjectName(QStringLiteral("btnGetPreTokutei"));
    row->addWidget(BitBtn8);
    row->addWidget(btnGetPreTokutei);
    // Only 検索 is connected here. 前回複写 needs the claim keys, which the row doesn't hold, so its
    // owner connects that button and passes them in.
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
}

void TMainDiseaseRow::showDisease(const QString& disease, bool editable)
{
    edtSyuSyobyo->setText(disease);
    // Edit and buttons are switched together; a button left enabled could still replace a disease
    // that may not be edited.
    edtSyuSyobyo->setEnabled(editable);
    BitBtn8->setEnabled(editable);
    btnGetPreTokutei->setEnabled(editable);
}

QString TMainDiseaseRow::disease() const
{
    return edtSyuSyobyo->text().trimmed();
}

void TMainDiseaseRow::BitBtn8Click()
{
    QString name;
    // With no picker set, or nothing picked, the typed text stays.
    if (m_picker && m_picker(name))
        edtSyuSyobyo->setText(name);
}

void TMainDiseaseRow::btnGetPreTokuteiClick(const TPreviousClaimKeys& keys)
{
    db::Query query(m_database);
    const QString caption = QStringLiteral("エラー");
    std::optional<TPreviousClaim> previous;
    try {
        // Looks only for the claim's keys; the disease is read after the user has had the chance
        // to decline.
        previous = findPreviousClaim(query, QStringLiteral("利用状況"), keys, false);
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), caption, error, QStringLiteral("主傷病（前回存在チェック）"));
        return;
    }
    // The code below reads previous without a test of its own, so it relies on a false answer here
    // when no claim was found.
    if (!mayCopyPrevious(previous))
        return;
    try {
        query.setSql(QStringLiteral(
            "select 主傷病 from RECEIPT.利用状況 where 請求年月 = :SeikyuYM and サービス提供年月 = :ServiceYM"
            " and 事業所ＣＤ = :JigyosyoCD and 市町村ＣＤ = :SityosonCD and ＩＤ番号 = :ID and 被保険者番号 = :HihokenNo"
            " and 様式ＣＤ = :YosikiCD"));
        // Months, municipality and insured number come from the claim that was found, since they
        // may differ from the present ones; office, resident and form are those searched for.
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(previous->SeikyuYM);
        query.parameter(QStringLiteral("ServiceYM")).setInteger(previous->ServiceYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(keys.JigyosyoCD);
        query.parameter(QStringLiteral("SityosonCD")).setInteger(previous->SityosonCD);
        query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(keys.RiyosyaID, 15));
        query.parameter(QStringLiteral("HihokenNo")).setText(previous->HihokenNo);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(keys.YosikiCD);
        query.open();
        // If the select returns no row, the present text is kept, not emptied.
        if (!query.eof())
            edtSyuSyobyo->setText(query.field(0).asText());
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), caption, error, QStringLiteral("特定診療費明細情報"));
    }
}
