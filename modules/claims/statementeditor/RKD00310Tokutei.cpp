// The statement screen's special-treatment items of both forms (before and from April 2003):
// added, changed, deleted and moved through their dialogs, their units summed into the
// payer's totals after every change; those from April 2003 also carried over from the
// recipient's previous claim of the office and form.

#include "modules/claims/statementeditor/RKD00310.h"

#include "calc/FeeRevisionDates.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/DetailLists.h"
#include "modules/claims/statementeditor/OutsidePicker.h"
#include "modules/claims/statementeditor/PreviousClaim.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/TokuteiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai2.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace statementeditor;

namespace {

// The remarks of the older form are kept beside the items, one a row.
void adoptRemarks(THknRepTokuteiSinryo& t)
{
    for (std::size_t i = 0; i < t.Items.size(); ++i)
        t.Items[i]->Tekiyo = int(i) < t.Tekiyo.count() ? t.Tekiyo.at(int(i)) : QString();
}

} // namespace

void TfrmPMeisai::buildTokuteiCommands(QBoxLayout& page)
{
    auto* commands = new QHBoxLayout;
    detailCommands(tbsSinryoMeisai, *commands, {"bibAdd", "bibEdit", "bibDel", "bibUp", "bibDown"},
                   {&bibAdd, &bibEdit, &bibDel, &bibUp, &bibDown}, *lvsTokuteiMeisai,
                   {[this] { bibAddClick(); }, [this] { bibEditClick(); }, [this] { bibDelClick(); },
                    [this](int step) { MoveTokuteiRow(step); }});
    page.addLayout(commands);
    frmTokuteiMeisai = std::make_unique<TfrmTokuteiMeisai>(m_context.Database);
}

void TfrmPMeisai::buildTokutei2Commands(QBoxLayout& page)
{
    auto* commands = new QHBoxLayout;
    detailCommands(tbsSinryo2, *commands, {"bibAdd2", "bibEdit2", "bibDel2", "bibUp2", "bibDown2"},
                   {&bibAdd2, &bibEdit2, &bibDel2, &bibUp2, &bibDown2}, *lvsTokuteiMeisai2,
                   {[this] { bibAdd2Click(); }, [this] { bibEdit2Click(); }, [this] { bibDel2Click(); },
                    [this](int step) { MoveTokuteiRow2(step); }});
    btnGetPreTokutei = button(tbsSinryo2, "btnGetPreTokutei", QStringLiteral("前回複写"));
    commands->addWidget(btnGetPreTokutei);
    page.addLayout(commands);
    connect(btnGetPreTokutei, &QPushButton::clicked, this, [this] { btnGetPreTokuteiClick(); });
    frmTokuteiMeisai2 = std::make_unique<TfrmTokuteiMeisai2>(m_context.Database);
    frmTokuteiMeisai2->PickDisease = [this](QString& name) {
        return pickFromModule(m_context.Modules, m_context.Host.stProgramDir, TOutsidePick{diseaseNameModule(), {}, 0}, name);
    };
}

THknRepTokuteiSinryo* TfrmPMeisai::CurTokutei() const
{
    THknRepKohiBetu* kohi = CurKohi();
    return kohi == nullptr || kohi->TokuteiSinryo.empty() ? nullptr : kohi->TokuteiSinryo.front().get();
}

TfrmPMeisai::TTokuteiList TfrmPMeisai::tokuteiList(bool older)
{
    if (older)
        return {lvsTokuteiMeisai, frmTokuteiMeisai.get(), &TfrmPMeisai::tokuteiChanged};
    frmTokuteiMeisai2->YosikiCD = m_yosikiCD;
    return {lvsTokuteiMeisai2, frmTokuteiMeisai2.get(), &TfrmPMeisai::tokutei2Changed};
}

void TfrmPMeisai::StoreTokuteiList()
{
    THknRepTokuteiSinryo* t = CurTokutei();
    if (t == nullptr)
        return;
    t->Tekiyo.clear();
    for (const auto& item : t->Items)
        t->Tekiyo.add(item->Tekiyo);
}

void TfrmPMeisai::tokuteiChanged()
{
    StoreTokuteiList();
    if (THknRepKohiBetu* kohi = CurKohi())
        claims::pKohiBetuTaniSyukei(*kohi);
    DispTokutei();
}

void TfrmPMeisai::tokutei2Changed()
{
    if (THknRepKohiBetu* kohi = CurKohi())
        claims::pKohiBetuTaniSyukei2(*kohi);
    DispTokutei2();
}

void TfrmPMeisai::addTokutei(bool older)
{
    THknRepTokuteiSinryo* t = CurTokutei();
    if (t == nullptr || m_readOnly)
        return;
    if (older)
        adoptRemarks(*t);
    const TTokuteiList list = tokuteiList(older);
    TTokuteiDetailDialog& dialog = *list.Dialog;
    dialog.ServiceYM = m_serviceYM;
    if (addThroughDialog(t->Items, dialog))
        markModified();
    (this->*list.Changed)();
    if (!older)
        m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::editTokutei(bool older)
{
    THknRepTokuteiSinryo* t = CurTokutei();
    const TTokuteiList list = tokuteiList(older);
    const int row = list.List->Row();
    if (t == nullptr || m_readOnly || row < 1 || std::size_t(row) > t->Items.size())
        return;
    if (older)
        adoptRemarks(*t);
    list.Dialog->ServiceYM = m_serviceYM;
    if (changeThroughDialog(*t->Items[std::size_t(row - 1)], *list.Dialog))
        markModified();
    (this->*list.Changed)();
    list.List->SetRow(row);
    if (!older)
        m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::deleteTokutei(bool older)
{
    THknRepTokuteiSinryo* t = CurTokutei();
    const TTokuteiList list = tokuteiList(older);
    const int row = list.List->Row();
    if (t == nullptr || m_readOnly || row < 1 || std::size_t(row) > t->Items.size())
        return;
    if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("削除")) == zxcommon::AnswerNo)
        return;
    if (older)
        adoptRemarks(*t);
    t->Items.erase(t->Items.begin() + (row - 1));
    markModified();
    (this->*list.Changed)();
    if (!older)
        m_context.Host.SetHelpButton(this);
}

void TfrmPMeisai::moveTokutei(bool older, int step)
{
    THknRepTokuteiSinryo* t = CurTokutei();
    const TTokuteiList list = tokuteiList(older);
    const int row = list.List->Row();
    if (t == nullptr || m_readOnly || row < 1)
        return;
    const std::optional<std::size_t> to = moveTarget(row, step, t->Items.size());
    if (!to)
        return;
    if (older)
        adoptRemarks(*t);
    std::swap(t->Items[std::size_t(row - 1)], t->Items[*to]);
    markModified();
    if (older) {
        // Only the order changes: the units stay as they are.
        StoreTokuteiList();
        DispTokutei();
    } else
        DispTokutei2();
    list.List->SetRow(int(*to) + 1);
}

void TfrmPMeisai::btnGetPreTokuteiClick()
{
    THknRepTokuteiSinryo* t = CurTokutei();
    if (t == nullptr || m_readOnly)
        return;
    const QString key = zxcommon::fChrKeyGet(m_riyosyaID, 15);
    db::Query& query = m_qryWork3;
    std::optional<TPreviousClaim> previous;
    try {
        previous = findPreviousClaim(query, QStringLiteral("特定診療費明細情報"),
                                     TPreviousClaimKeys{m_seikyuYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD}, true);
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), claims::claimCalcCaption(), error,
                                       QStringLiteral("特定診療費明細情報（前回存在チェック）"));
        return;
    }
    if (!mayCopyPrevious(previous))
        return;
    // Read whole before anything is replaced: a failed read leaves the items as they were.
    TOwnedList<TTokuteiMeisai> items;
    struct Totals {
        bool present = false;
        QString syobyo, hoken, kohi;
    } totals;
    const bool withKohi = CurKohi()->KohiName != QStringLiteral("(公費適用なし)");
    try {
        query.close();
        query.setSql(QStringLiteral(
            "select * from RECEIPT.特定診療費明細情報 where 請求年月 = :SeikyuYM and サービス提供年月 = :ServiceYM"
            " and 市町村ＣＤ = :SityosonCD and 被保険者番号 = :HihokenNo and 事業所ＣＤ = :JigyosyoCD and ＩＤ番号 = :ID"
            " and 様式ＣＤ = :YosikiCD and 適用順位 = 1 order by 順次番号"));
        query.parameter(QStringLiteral("SeikyuYM")).setInteger(previous->SeikyuYM);
        query.parameter(QStringLiteral("ServiceYM")).setInteger(previous->ServiceYM);
        query.parameter(QStringLiteral("SityosonCD")).setInteger(previous->SityosonCD);
        query.parameter(QStringLiteral("HihokenNo")).setText(previous->HihokenNo);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_jigyosyoCD);
        query.parameter(QStringLiteral("ID")).setText(key);
        query.parameter(QStringLiteral("YosikiCD")).setInteger(m_yosikiCD);
        query.open();
        const auto text = [&query](const char* column) { return query.field(QString::fromUtf8(column)).asText(); };
        for (; !query.eof(); query.next()) {
            if (text("順次番号").trimmed() == u"99")
                totals = {true, text("傷病名"), text("保険合計単位数"), text("公費合計単位数")};
            auto item = std::make_unique<TTokuteiMeisai>();
            item->SikibetuNo = text("識別番号");
            item->Name = text("介護特定診療名称");
            item->Tanisu = text("単位数");
            item->HokenKaisu = text("保険回数");
            item->HokenTanisu = text("保険サービス単位数");
            item->KubunCD = text("介護特定診療費区分CD");
            item->Tekiyo = text("摘要");
            item->Syobyo = text("傷病名");
            if (withKohi) {
                item->KohiKaisu = text("公費回数");
                item->KohiTanisu = text("公費サービス単位数");
            }
            items.push_back(std::move(item));
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3025"), claims::claimCalcCaption(), error,
                                       QStringLiteral("特定診療費明細情報"));
        return;
    }
    if (items.empty())
        return;
    t->Items = std::move(items);
    if (totals.present) {
        t->Syobyo = totals.syobyo;
        t->HokenGokei = totals.hoken;
        t->KohiGokei = totals.kohi;
    }
    DispTokutei2();
    markModified();
}
