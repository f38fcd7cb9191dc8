#include "modules/claims/statementeditor/MainDiseaseRow.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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
    BitBtn8 = new QPushButton(QStringLiteral("検索"), this);
    BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
    btnGetPreTokutei = new QPushButton(QStringLiteral("前回複写"), this);
    btnGetPreTokutei->setObjectName(QStringLiteral("btnGetPreTokutei"));
    row->addWidget(BitBtn8);
    row->addWidget(btnGetPreTokutei);
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
}

void TMainDiseaseRow::showDisease(const QString& disease, bool editable)
{
    edtSyuSyobyo->setText(disease);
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
    if (m_picker && m_picker(name))
        edtSyuSyobyo->setText(name);
}

void TMainDiseaseRow::btnGetPreTokuteiClick(const TPreviousClaimKeys& keys)
{
    const QString key = zxcommon::fChrKeyGet(keys.RiyosyaID, 15);
    db::Query query(m_database);
    const QString caption = QStringLiteral("エラー");
    struct Previous {
        int seikyuYM = 0, serviceYM = 0, sityosonCD = 0;
        QString hihokenNo;
    } previous;
    bool found = false;
    try {
        query.setSql(QStringLiteral(
            "select distinct 請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号, 様式ＣＤ"
            " from RECEIPT.利用状況 where 請求年月 < :SeikyuYM and 事業所ＣＤ = :JigyosyoCD and ＩＤ番号 = :ID"
            " and 様式ＣＤ = :YosikiCD order by 請求年月 desc, サービス提供年月 desc, 被保険者番号, 市町村ＣＤ"));
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(keys.SeikyuYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(keys.JigyosyoCD);
        query.parameter(QStringLiteral("ID")).setText(key);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(keys.YosikiCD);
        query.open();
        if (!query.eof()) {
            found = true;
            previous = {int(query.field(0).asInteger()), int(query.field(1).asInteger()), int(query.field(3).asInteger()),
                        query.field(5).asText()};
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), caption, error, QStringLiteral("主傷病（前回存在チェック）"));
        return;
    }
    if (!found) {
        ZXR().MWarning(QStringLiteral("前回データはありません"));
        return;
    }
    if (!fChkSinTeikyo2003(previous.serviceYM)) {
        ZXR().MWarning(QStringLiteral("平成15年3月以前のデータは複写できません"));
        return;
    }
    const rtl::TDateTime firstDay = rtl::encodeDate(previous.serviceYM / 100, previous.serviceYM % 100, 1);
    if (!ZXR().MQuestion(ZXR().DWarekiMonthString(firstDay)
                         + QStringLiteral("提供分の前回データがあります\r\n置き換えてもよろしいですか？")))
        return;
    try {
        query.setSql(QStringLiteral(
            "select 主傷病 from RECEIPT.利用状況 where 請求年月 = :SeikyuYM and サービス提供年月 = :ServiceYM"
            " and 事業所ＣＤ = :JigyosyoCD and 市町村ＣＤ = :SityosonCD and ＩＤ番号 = :ID and 被保険者番号 = :HihokenNo"
            " and 様式ＣＤ = :YosikiCD"));
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(previous.seikyuYM);
        query.parameter(QStringLiteral("ServiceYM")).setInteger(previous.serviceYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(keys.JigyosyoCD);
        query.parameter(QStringLiteral("SityosonCD")).setInteger(previous.sityosonCD);
        query.parameter(QStringLiteral("ID")).setText(key);
        query.parameter(QStringLiteral("HihokenNo")).setText(previous.hihokenNo);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(keys.YosikiCD);
        query.open();
        if (!query.eof())
            edtSyuSyobyo->setText(query.field(0).asText());
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), caption, error, QStringLiteral("特定診療費明細情報"));
    }
}
