/*
 * Outputs one stored statement in either of two ways. The list printer reads the record back with
 * the claim engine's reader for the form code, flattens it into three-column text rows and hands
 * the form to the report runner, which draws the rows one at a time. The form printer reads
 * nothing itself: it fills a request and passes it, with the database, to the statement forms'
 * print call. Both take the recipient ID through fChrKeyGet before it goes into THokenInfo.
 */
#include "modules/claims/statementeditor/StatementPrint.h"

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/ReportRecords.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

// Works out every row here and keeps only text copies, so the form no longer needs the statement
// once it is built.
TqrStatementList::TqrStatementList(const THknRepKyotaku& statement, const TPrintYosikiArgs& args, QObject* parent)
    : TfrmZXRepList(parent)
{
    setObjectName(QStringLiteral("TqrStatementList"));
    ZXReport().setTitle(QStringLiteral("介護給付費明細書"));
    qrlReportTitle->setText(QStringLiteral("介護給付費明細書"));
    // One band with three labels serves all rows; ZXReportNeedData changes the texts for each. The
    // columns start at 0, 96 and 137, each one unit after the end of the one before.
    m_row = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcRow"), 6);
    m_left = &m_row->add<report::Label>(QStringLiteral("qrlLeft"), QRectF(0, 0, 95, 5));
    m_middle = &m_row->add<report::Label>(QStringLiteral("qrlMiddle"), QRectF(96, 0, 40, 5));
    m_right = &m_row->add<report::Label>(QStringLiteral("qrlRight"), QRectF(137, 0, 52, 5));
    m_middle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_right->setAlignment(Qt::AlignRight | Qt::AlignTop);
    qrbDetailContena->setChild(m_row);

    // Columns left out become empty texts, so a row has three columns whatever the caller gives.
    const auto add = [this](QString left, QString middle = {}, QString right = {}) {
        m_rows.push_back({std::move(left), std::move(middle), std::move(right)});
    };
    add(QStringLiteral("様式ＣＤ %1").arg(args.YosikiCD), QStringLiteral("提供 %1").arg(args.ServiceYM),
        QStringLiteral("請求 %1").arg(args.SeikyuYM));
    add(statement.Jigyosya.Name, statement.Jigyosya.JigyosyoNo);
    add(statement.Riyosya.Name, zxcommon::fChrKeyPut(args.RiyosyaID), args.HihokenNo);
    // A payer's block keeps this order: heading, service lines, totals by service kind, then the
    // insurance and the public amounts. The last two rows are added even when their texts are
    // empty.
    for (const auto& payer : statement.KohiBetu) {
        add(QStringLiteral("■ ") + payer->KohiName, payer->KohiFutansyaNo, payer->KohiJukyusyaNo);
        // The texts are shown as stored and nothing is multiplied here: Tensu "500", Nissu "3" and
        // ServiceTensu "1500" give "500 × 3" in the middle and "1500" on the right.
        for (const auto& line : payer->Lines)
            add(line->ServiceCode + QLatin1Char(' ') + line->ServiceName, line->Tensu + QStringLiteral(" × ") + line->Nissu,
                line->ServiceTensu);
        for (const auto& totals : payer->SyuruiSyukei)
            add(QStringLiteral("  ") + totals->ServiceSyurui + QLatin1Char(' ') + totals->ServiceSyuruiName,
                totals->TensuGokei, totals->Seikyu + QLatin1Char('/') + totals->RiyosyaFutan);
        add(QStringLiteral("  保険請求額／利用者負担額"), payer->HokenRituText, payer->HokenSeikyu + QLatin1Char('/') + payer->HokenFutan);
        add(QStringLiteral("  公費請求額／公費本人負担額"), payer->KohiRitu, payer->KohiSeikyu + QLatin1Char('/') + payer->KohiFutan);
    }
    // In this list the certificate is no more than a closing row with its title.
    if (args.Syomeisyo)
        add(QStringLiteral("サービス提供証明書"));
}

// Leaves m_next alone, so reading the texts does not disturb a pass that is under way.
QStringList TqrStatementList::RowTexts() const
{
    QStringList texts;
    for (const Row& row : m_rows)
        texts << row.left + QLatin1Char('|') + row.middle + QLatin1Char('|') + row.right;
    return texts;
}

// Fills the labels with the next row and returns true, or returns false at the end: a list of five
// rows gives true five times, then false.
bool TqrStatementList::ZXReportNeedData()
{
    if (m_next >= m_rows.size()) {
        m_next = 0;  // the next pass starts at the first row again
        return false;
    }
    const Row& row = m_rows[m_next++];
    m_left->setText(row.left);
    m_middle->setText(row.middle);
    m_right->setText(row.right);
    return true;
}

TStatementReportPrinter::TStatementReportPrinter(db::Database& database, TMasterInfo& master, TZXReportRunner& runner)
    : m_database(database), m_master(master), m_runner(runner)
{
}

void TStatementReportPrinter::pPrintYosiki(const TPrintYosikiArgs& args)
{
    // A form code without a reader ends here, before any query; m_statement then still holds the
    // statement of the output before.
    const claims::MeisaiLayoutReader reader = claims::meisaiLayoutReader(args.YosikiCD);
    if (reader == nullptr)
        return;
    THokenInfo hoken;
    hoken.RiyosyaID = zxcommon::fChrKeyGet(args.RiyosyaID, 15);
    hoken.HiHokensyaNo = args.HihokenNo;
    hoken.SichosonCD = args.SityosonCD;
    TClaimKey claim;
    claim.SkNengetsu = args.SeikyuYM;
    claim.TeikyoYM = args.ServiceYM;
    claim.JigyosyoCD = args.JigyosyoCD;
    claim.RiyosyaID = hoken.RiyosyaID;
    claim.YosikiCD = args.YosikiCD;
    // Kept on the heap because the record outlives this call in m_statement.
    auto statement = std::make_unique<THknRepKyotaku>();
    db::Query query1(m_database), query2(m_database), query3(m_database);
    const TMeisaiLoadContext context{hoken, m_master};
    // A failed read has been shown by the reader; nothing is output then.
    if (!reader(context, query1, query2, query3, claims::meisaiLoadKey(claim, args.HihokenNo, args.SityosonCD, false),
                *statement))
        return;
    // The form must be built before the move, since it reads *statement. The former statement is
    // replaced only once the new one has been read.
    auto form = std::make_unique<TqrStatementList>(*statement, args);
    m_statement = std::move(statement);
    if (args.Print)
        m_runner.RepPrint(std::move(form), nullptr);
    else
        m_runner.RepPreview(std::move(form), nullptr);
}

TStatementFormPrinter::TStatementFormPrinter(db::Database& database, TMasterInfo& master,
                                             statementforms::StatementOutput& output)
    : m_database(database)
    , m_master(master)
    , m_output(output)
{
}

// The request carries the recipient ID as the screen gave it, while THokenInfo carries the one
// from fChrKeyGet.
void TStatementFormPrinter::pPrintYosiki(const TPrintYosikiArgs& args)
{
    THokenInfo hoken;
    hoken.RiyosyaID = zxcommon::fChrKeyGet(args.RiyosyaID, 15);
    hoken.HiHokensyaNo = args.HihokenNo;
    hoken.SichosonCD = args.SityosonCD;
    statementforms::YosikiPrintRequest request;
    request.yosikiCD = args.YosikiCD;
    request.riyosyaID = args.RiyosyaID;
    request.jigyosyoCD = args.JigyosyoCD;
    request.seikyuYM = args.SeikyuYM;
    request.serviceYM = args.ServiceYM;
    request.hhknsBng = args.HihokenNo;
    request.sichosonCD = args.SityosonCD;
    // Printing is 1 and preview 0; the certificate flag is turned into a number in the same way.
    request.printMode = args.Print ? 1 : 0;
    request.teikyoSyomei = args.Syomeisyo ? 1 : 0;
    // The call of the interface returns nothing, so the outcome is kept for LastResult.
    m_last = statementforms::pPrintYosiki(request, {m_database, hoken, m_master, m_output});
}
