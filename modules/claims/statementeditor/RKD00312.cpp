#include "modules/claims/statementeditor/RKD00312.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/MasterCodes.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

constexpr int kName = 0;
constexpr int kKana = 1;
constexpr int kCode = 2;

QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// The claim-table columns that name a disease: the main disease of a stay.
const std::vector<TNamingColumn>& namingColumns()
{
    static const std::vector<TNamingColumn> columns = {{"利用状況", "主傷病"}, {"短＿利用状況", "主傷病"}};
    return columns;
}

} // namespace

TfrmByomeiToroku::TfrmByomeiToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent)
    : TZXMasterRegistration(list,
                            {QStringLiteral("病名修正処理は終了しました。"), QStringLiteral("病名修正処理は終了しました。"),
                             QStringLiteral("病名コピー処理は終了しました。"), QStringLiteral("病名登録処理は終了しました。")},
                            parent),
      m_database(database),
      m_query(database)
{
    setObjectName(QStringLiteral("frmByomeiToroku"));
    setCaption(QStringLiteral("病名登録"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtByomei = new TZXEdit(this);
    edtByomei->setObjectName(QStringLiteral("edtByomei"));
    edtByomeiKana = new TZXEdit(this);
    edtByomeiKana->setObjectName(QStringLiteral("edtByomeiKana"));
    for (TZXEdit* e : {edtByomei, edtByomeiKana}) {
        e->setMinimumWidth(360);
        connect(e, &QLineEdit::textChanged, this, [this, e] { edtByomeiChange(e); });
    }
    zxcommon::pCursorControl({edtByomei, edtByomeiKana});
    form->addRow(QStringLiteral("病名："), edtByomei);
    form->addRow(QStringLiteral("病名カナ："), edtByomeiKana);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    bibSiToroku = new QPushButton(QStringLiteral("保存"), this);
    bibSiToroku->setObjectName(QStringLiteral("bibSiToroku"));
    bibSiModoru = new QPushButton(QStringLiteral("閉じる"), this);
    bibSiModoru->setObjectName(QStringLiteral("bibSiModoru"));
    buttons->addStretch();
    buttons->addWidget(bibSiToroku);
    buttons->addWidget(bibSiModoru);
    layout->addLayout(buttons);
    connect(bibSiToroku, &QPushButton::clicked, this, [this] { bibSiTorokuClick(); });
    connect(bibSiModoru, &QPushButton::clicked, this, [this] { bibSiModoruClick(); });
}

void TfrmByomeiToroku::doShow()
{
    m_filling = true;
    const int current = m_list.Row();
    m_target = targetRowFor(m_request.Mode);
    setCaption(m_request.Mode == 2   ? QStringLiteral("病名登録（修正）")
               : m_request.Mode == 3 ? QStringLiteral("病名登録（コピー）")
                                     : QStringLiteral("病名登録（新規）"));
    if (m_request.Mode == 2 || m_request.Mode == 3) {
        edtByomei->setText(m_list.Cells(kName, current));
        edtByomeiKana->setText(m_list.Cells(kKana, current));
    } else {
        edtByomei->clear();
        edtByomeiKana->clear();
    }
    m_filling = false;
    resetChanged();
    edtByomei->setFocus();
}

void TfrmByomeiToroku::clearForNextEntry()
{
    edtByomei->clear();
    edtByomeiKana->clear();
    edtByomei->setFocus();
}

void TfrmByomeiToroku::edtByomeiChange(TZXEdit* sender)
{
    if (m_filling)
        return;
    // The stored text is counted in Shift_JIS bytes; what goes beyond is cut, never half a
    // character.
    if (rtl::byteLength(sender->text()) > kMaxBytes) {
        const QString cut = rtl::leftBytes(sender->text(), kMaxBytes);
        sender->setText(cut);
        return;
    }
    markChanged();
}

bool TfrmByomeiToroku::save()
{
    const QString name = rightTrimmed(edtByomei->text());
    const QString kana = rightTrimmed(edtByomeiKana->text());
    if (name.trimmed().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3001"), caption(), QStringLiteral("病名"));
        edtByomei->setFocus();
        return false;
    }
    if (kana.trimmed().isEmpty()) {
        zxcommon::fMsgBox(QStringLiteral("M3001"), caption(), QStringLiteral("病名カナ"));
        edtByomeiKana->setFocus();
        return false;
    }
    const bool insert = m_request.Mode != 2;
    int code = -1;
    try {
        // The free code is taken in the transaction that inserts it.
        m_database.startTransaction();
        if (insert) {
            code = fGetAkiCD(m_query, QStringLiteral("病名"), QStringLiteral("病名マスタ"));
            if (code < 0) {
                m_database.rollback();
                return false;
            }
            m_query.setSql(QStringLiteral("insert into BASIC.病名マスタ (病名ＣＤ, 病名カナ, 病名) values (:Code, :Kana, :Name)"));
            m_query.parameter(QStringLiteral("Code")).setInteger(code);
        } else {
            m_query.setSql(QStringLiteral("update BASIC.病名マスタ set 病名カナ = :Kana, 病名 = :Name where 病名ＣＤ = :Code"));
            m_query.parameter(QStringLiteral("Code")).setInteger(m_list.Cells(kCode, m_target).trimmed().toLongLong());
        }
        m_query.parameter(QStringLiteral("Kana")).setText(kana.trimmed());
        m_query.parameter(QStringLiteral("Name")).setText(name.trimmed());
        m_query.execute();
        m_database.commit();
    } catch (const db::EngineError& error) {
        m_database.rollback();
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), caption(), error, QStringLiteral("病名"));
        return false;
    }
    m_list.SetCells(kName, m_target, name.trimmed());
    m_list.SetCells(kKana, m_target, kana.trimmed());
    if (insert)
        m_list.SetCells(kCode, m_target, QString::number(code));
    return true;
}

bool TfrmByomeiToroku::deleteCurrent()
{
    const int row = m_list.Row();
    const QString code = rightTrimmed(m_list.Cells(kCode, row));
    bool ok = true;
    try {
        m_database.startTransaction();
        if (statementNames(m_query, namingColumns(), m_list.Cells(kName, row).trimmed())) {
            m_database.rollback();
            showUsedByStatement();
            return false;
        }
        m_query.setSql(QStringLiteral("delete from BASIC.病名マスタ where 病名ＣＤ = :Code"));
        m_query.parameter(QStringLiteral("Code")).setInteger(code.toLongLong(&ok));
        if (!ok) {
            m_database.rollback();
            return false;
        }
        m_query.execute();
        m_database.commit();
    } catch (const db::EngineError& error) {
        m_database.rollback();
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), caption(), error, QStringLiteral("病名"));
        return false;
    }
    return true;
}
