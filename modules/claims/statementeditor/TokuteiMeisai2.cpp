/*
 * Fills and reads the item dialog for one detail record, on top of the shared grid and figure
 * handling of TTokuteiDetailDialog. Each showing picks a master table from the service month and
 * form code, loads that month's rows into m_master, and then either starts blank or shows the
 * record in Meisai. The diseases travel as lines in the memo and as one comma-separated string in
 * the record; doShow and writeDetail convert between the two.
 */
#include "modules/claims/statementeditor/TokuteiMeisai2.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

// The month is tested first, so a form code matters only from May 2008 on. Form 43 in 200805 gets
// 介護特別診療マスタ2, while the same form in 200804, or an unlisted form in a later month, falls through
// to 介護特定診療マスタ.
TfrmTokuteiMeisai2::TMasterChoice TfrmTokuteiMeisai2::masterOf(int serviceYM, int yosikiCD)
{
    if (fChkSinTeikyo200805(serviceYM)) {
        if (yosikiCD == 3 || yosikiCD == 8 || yosikiCD == 42)
            return {QStringLiteral("介護特別診療マスタ"), QStringLiteral("特別療養費明細設定"), QStringLiteral("特別療養費項目名")};
        if (yosikiCD == 43 || yosikiCD == 44 || yosikiCD == 92)
            return {QStringLiteral("介護特別診療マスタ2"), QStringLiteral("特別診療費明細設定"), QStringLiteral("特別診療費項目名")};
    }
    return {QStringLiteral("介護特定診療マスタ"), QStringLiteral("特定診療費明細設定"), QStringLiteral("特定診療費項目名")};
}

TfrmTokuteiMeisai2::TfrmTokuteiMeisai2(db::Database& database, QWidget* parent)
    : TTokuteiDetailDialog(database, "frmTokuteiMeisai2", parent)
{
    // Only a starting caption: doShow replaces it with the one masterOf returns.
    setCaption(QStringLiteral("特定診療費明細設定"));
    edtSyobyo = new QPlainTextEdit(this);
    edtSyobyo->setObjectName(QStringLiteral("edtSyobyo"));
    edtSyobyo->setMaximumHeight(70);
    btnAddSyobyo = button(this, "btnAddSyobyo", QStringLiteral("追加"));
    auto* diseases = new QHBoxLayout;
    diseases->addWidget(edtSyobyo, 1);
    diseases->addWidget(btnAddSyobyo, 0, Qt::AlignTop);
    m_fields->addRow(QStringLiteral("傷病名："), diseases);
    connect(btnAddSyobyo, &QPushButton::clicked, this, [this] { btnAddSyobyoClick(); });
    m_fields->addRow(QString(), new QLabel(QStringLiteral("※複数ある場合は改行で区切ってください"), this));
    connect(edtSyobyo, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
}

void TfrmTokuteiMeisai2::btnAddSyobyoClick()
{
    QString name;
    // An empty std::function throws when called, so its presence is tested before the call.
    if (!PickDisease || !PickDisease(name))
        return;
    const QString held = edtSyobyo->toPlainText().trimmed();
    // The held text is trimmed first, so trailing line breaks in the memo do not leave a blank
    // line before the added name.
    edtSyobyo->setPlainText(held.isEmpty() ? name : held + u'\n' + name);
    markChanged();
}

TTokuteiDetailDialog::CountLabels TfrmTokuteiMeisai2::countLabels() const
{
    return {QStringLiteral("保険分単位数"), QStringLiteral("回数"), QStringLiteral("公費分単位数"), QStringLiteral("公費回数")};
}

void TfrmTokuteiMeisai2::loadMaster(const QString& table)
{
    // Emptied before the query, so that a failed read cannot leave the items of an earlier month
    // on offer.
    m_master.clear();
    try {
        m_query.close();
        // The table is one of the program's three master names.
        m_query.setSql(QStringLiteral(
            "select \"０２識別番号\", \"０６介護特定診療名称\", \"０７単位数\" from BASIC.%1"
            " where \"０１サービス種類CD\" = '60' and \"０４適用開始年月日\" <= :EndDate and \"０５適用終了年月日\" >= :StartDate"
            " order by \"０２識別番号\", \"０４適用開始年月日\" desc").arg(table));
        // A row qualifies when its period overlaps the month at all: it starts by day 31 and ends
        // on day 1 or later. 200805 gives the bounds 20080531 and 20080501.
        m_query.parameter(QStringLiteral("EndDate")).setText(QString::number(ServiceYM * 100 + 31));
        m_query.parameter(QStringLiteral("StartDate")).setText(QString::number(ServiceYM * 100 + 1));
        m_query.open();
        // Only the third and fourth characters of the number are kept as the item's code; a number
        // of two characters or fewer gives an empty code.
        for (; !m_query.eof(); m_query.next())
            m_master.push_back({m_query.field(0).asText().mid(2, 2), m_query.field(1).asText(), m_query.field(2).asText()});
        m_query.close();
    } catch (const db::EngineError& error) {
        // The query is closed on this path too, and the dialog carries on with whatever rows were
        // read before the error.
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("介護特定診療マスタ"));
    }
}

void TfrmTokuteiMeisai2::doShow()
{
    // Stays set while code, not the user, fills the fields; resetMarks comes last because setting
    // the memo text also fires markChanged.
    m_filling = true;
    const TMasterChoice master = masterOf(ServiceYM, YosikiCD);
    setCaption(master.Caption);
    sagTokuteiMeisai->SetCells(1, 0, master.Header);
    sagTokuteiMeisai->setEnabled(true);
    clearEdits();
    edtSyobyo->clear();
    loadMaster(master.Table);
    fillGrid();
    if (SyoriMode == 1 && Meisai != nullptr) {
        selectCode(Meisai->SikibetuNo);
        // An existing record keeps its item and only its figures and diseases can be edited. The
        // grid is enabled again at the next showing or in clearForNext.
        sagTokuteiMeisai->setEnabled(false);
        showFigures(*Meisai);
        // Empty parts are skipped, so "A,,B" shows as the two lines A and B.
        edtSyobyo->setPlainText(Meisai->Syobyo.split(u',', Qt::SkipEmptyParts).join(u'\n'));
    }
    m_filling = false;
    resetMarks();
}

void TfrmTokuteiMeisai2::writeDetail()
{
    if (Meisai == nullptr)
        return;
    const Item* chosen = chosenItem();
    // Without a chosen item the record is left exactly as it was.
    if (chosen == nullptr)
        return;
    const Item& item = *chosen;
    TTokuteiMeisai& m = *Meisai;
    m.SikibetuNo = item.SikibetuNo;
    // Items of these masters are picked without a category, so none is kept in the record.
    m.Kubun.clear();
    m.KubunCD.clear();
    writeFigures(m, item);
    QStringList diseases;
    // Blank lines are dropped and the rest trimmed, so the lines "A", "" and " B " are stored as
    // "A,B".
    for (const QString& line : edtSyobyo->toPlainText().split(u'\n')) {
        if (!line.trimmed().isEmpty())
            diseases << line.trimmed();
    }
    m.Syobyo = diseases.join(u',');
}

void TfrmTokuteiMeisai2::clearForNext()
{
    clearEdits();
    edtSyobyo->clear();
    sagTokuteiMeisai->setEnabled(true);
    fillGrid();
}
