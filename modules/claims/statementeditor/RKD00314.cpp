/*
 * Carries one institution between the entries, BASIC.医療機関マスタ and a row of the pick list. doShow
 * fills both combo boxes from the name master, loads the current list row unless the entry is new,
 * and notes in m_target the row that save will write to. save checks the entries, turns the two
 * chosen names into codes, writes the table inside a transaction and updates the list once the
 * commit has gone through. deleteCurrent works from the list row and does not read the entries.
 * m_kikanCD carries the code of the loaded row from doShow to the update in save.
 */
#include "modules/claims/statementeditor/RKD00314.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/MasterCodes.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"
#include "platform/zxcommon/ZXcommonPostal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

using Column = TfrmByoinKensaku::Column;

// The 区分 values of the two lists in the name master. Filling a combo box and looking up the chosen
// name must use the same value, or the name would not be found again.
const QString kBunruiKind = QStringLiteral("医療機関分類区分");
const QString kTiikiKind = QStringLiteral("地域区分");

// The claim-table columns that name an institution: the places of visits and outpatient care.
const std::vector<TNamingColumn>& namingColumns()
{
    // deleteCurrent hands these table and column pairs to statementNames. A further claim column
    // that stores an institution name has to be added here, otherwise the check before a deletion
    // does not look at it.
    static const std::vector<TNamingColumn> columns = {{"緊急時施設療養情報", "往診医療機関名"},
                                                       {"緊急時施設療養情報", "通院医療機関名"},
                                                       {"短＿緊急時施設療養情報", "往診医療機関名"},
                                                       {"短＿緊急時施設療養情報", "通院医療機関名"}};
    return columns;
}

// Blank parts keep their hyphens, so that split can return each part to its own entry: "03", ""
// and "5678" become "03--5678", and three blank parts become "--".
template <std::size_t N>
QString joined(const std::array<TZXEdit*, N>& parts)
{
    QStringList texts;
    for (const TZXEdit* e : parts)
        texts << e->text().trimmed();
    return texts.join(u'-');
}

// The reverse of joined. Entries without a piece are blanked, so nothing of an earlier row stays:
// "03-1234" in three entries gives "03", "1234" and a blank. Pieces beyond the last entry are not
// shown.
template <std::size_t N>
void split(const QString& text, const std::array<TZXEdit*, N>& parts)
{
    const QStringList pieces = text.split(u'-');
    for (std::size_t i = 0; i < N; ++i)
        parts[i]->setText(int(i) < pieces.size() ? pieces[int(i)] : QString());
}

// Pads the native error code to five digits, so 942 reads "ORA-00942".
QString oraText(int code)
{
    return QStringLiteral("ORA-") + zxcommon::fZeroPadding(code, 5);
}

} // namespace

// m_query and m_kakusyu are built on the same Database object whose transaction save opens. The
// base class receives the list and the closing messages. Every control gets the dialog as its
// parent, so Qt deletes them with it.
TfrmByoinToroku::TfrmByoinToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent)
    : TZXMasterRegistration(list,
                            {QStringLiteral("医療機関修正処理は終了しました。"), QStringLiteral("医療機関修正処理は終了しました。"),
                             QStringLiteral("医療機関コピー処理は終了しました。"), QStringLiteral("医療機関設定処理は終了しました。")},
                            parent),
      m_database(database),
      m_query(database),
      m_kakusyu(database)
{
    setObjectName(QStringLiteral("frmByoinToroku"));
    setCaption(QStringLiteral("医療機関"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cboBunrui = new QComboBox(this);
    cboBunrui->setObjectName(QStringLiteral("cboBunrui"));
    edtByoinKana = numberEdit(this, "edtByoinKana", 60, false);
    edtByoin = numberEdit(this, "edtByoin", 60, false);
    edtYubin = {numberEdit(this, "edtYubin1", 3), numberEdit(this, "edtYubin2", 4)};
    edtJyusyo1 = numberEdit(this, "edtJyusyo1", 60, false);
    edtJyusyo2 = numberEdit(this, "edtJyusyo2", 60, false);
    const auto phone = [this](const char* name, std::array<TZXEdit*, 3>& parts) {
        // Numbers the parts from 1, for example edtTel1_1 to edtTel1_3. The Latin-1 bytes are a
        // temporary that lives until numberEdit returns, which is long enough for the pointer
        // passed here.
        for (int i = 0; i < 3; ++i)
            parts[std::size_t(i)] = numberEdit(this, QStringLiteral("%1%2").arg(QString::fromUtf8(name)).arg(i + 1).toLatin1().constData(), 6);
    };
    phone("edtTel1_", edtTel1);
    phone("edtTel2_", edtTel2);
    phone("edtFax", edtFax);
    cboTiiki = new QComboBox(this);
    cboTiiki->setObjectName(QStringLiteral("cboTiiki"));
    bibJusyoKensaku = button(this, "bibJusyoKensaku", QStringLiteral("住所検索"));
    // Enter never types into an entry: it moves on, in the two lists as well.
    zxcommon::pCursorControl({cboBunrui, edtByoinKana, edtByoin, edtYubin[0], edtYubin[1], edtJyusyo1, edtJyusyo2,
                              edtTel1[0], edtTel1[1], edtTel1[2], edtTel2[0], edtTel2[1], edtTel2[2], edtFax[0],
                              edtFax[1], edtFax[2], cboTiiki});
    // The label goes into column 0 and the controls share one line in column 1. The stretch at the
    // end keeps short entries, such as the two postal code parts, together at the left.
    const auto row = [this, grid](int r, const char* text, std::initializer_list<QWidget*> controls) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        auto* line = new QHBoxLayout;
        for (QWidget* w : controls)
            line->addWidget(w);
        line->addStretch();
        grid->addLayout(line, r, 1);
    };
    row(0, "医療機関分類：", {cboBunrui});
    row(1, "医療機関名（カナ）：", {edtByoinKana});
    row(2, "医療機関名：", {edtByoin});
    row(3, "郵便番号：", {edtYubin[0], edtYubin[1], bibJusyoKensaku});
    row(4, "住所１：", {edtJyusyo1});
    row(5, "住所２：", {edtJyusyo2});
    row(6, "電話番号：", {edtTel1[0], edtTel1[1], edtTel1[2]});
    row(7, "夜間電話番号：", {edtTel2[0], edtTel2[1], edtTel2[2]});
    row(8, "ＦＡＸ番号：", {edtFax[0], edtFax[1], edtFax[2]});
    row(9, "地域：", {cboTiiki});
    for (TZXEdit* e : {edtByoinKana, edtByoin, edtJyusyo1, edtJyusyo2})
        e->setMinimumWidth(360);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    bibSiToroku = button(this, "bibSiToroku", QStringLiteral("保存"));
    bibTojiru = button(this, "bibTojiru", QStringLiteral("閉じる"));
    buttons->addStretch();
    buttons->addWidget(bibSiToroku);
    buttons->addWidget(bibTojiru);
    layout->addLayout(buttons);
    connect(bibSiToroku, &QPushButton::clicked, this, [this] { bibSiTorokuClick(); });
    connect(bibTojiru, &QPushButton::clicked, this, [this] { bibTojiruClick(); });
    connect(bibJusyoKensaku, &QPushButton::clicked, this, [this] { bibJusyoKensakuClick(); });
    // findChildren returns the entries that exist at this moment, so the loop has to stay below
    // their creation. An entry created later would not be connected.
    for (TZXEdit* e : findChildren<TZXEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { cboBunruiChange(); });
    for (QComboBox* c : {cboBunrui, cboTiiki})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cboBunruiChange(); });
}

// Index -1 means that no item is selected, which fCheckInput later sees as blank text. The code is
// cleared as well, so that the number of an earlier row is not carried into the next entry.
void TfrmByoinToroku::clearInputs()
{
    for (TZXEdit* e : findChildren<TZXEdit*>())
        e->clear();
    cboBunrui->setCurrentIndex(-1);
    cboTiiki->setCurrentIndex(-1);
    m_kikanCD.clear();
}

// Depends on the mode in m_request: 1 is a new entry, 2 a change and 3 a copy. The combo boxes
// must be filled before the row is loaded, because the area and the classification are selected by
// searching their items.
void TfrmByoinToroku::doShow()
{
    m_filling = true;
    int error = 0;
    const int current = m_list.Row();
    // The way out after a database error: it shows the error, lowers m_filling again and ends the
    // dialog as cancelled. Callers return at once, since the entries may be only partly filled.
    const auto fail = [this](const QString& what, int code) {
        zxcommon::fMsgBox(QStringLiteral("M3006"), {}, oraText(code), what);
        m_filling = false;
        setModalResult(ui::mrCancel);
    };
    // Only -1 ends the dialog. A kind without rows (-2) leaves the box empty, and fCheckInput then
    // refuses to save because nothing can be chosen.
    if (m_kakusyu.fSetKakusyuCombo({}, kBunruiKind, *cboBunrui, error) == -1)
        return fail(QStringLiteral("各種名称（医療機関分類区分）"), error);
    if (m_kakusyu.fSetKakusyuCombo({}, kTiikiKind, *cboTiiki, error) == -1)
        return fail(QStringLiteral("各種名称"), error);
    clearInputs();
    if (m_request.Mode == 1) {
        setCaption(QStringLiteral("医療機関登録（新規）"));
        // A new entry is written to the last row of the list, as counted when the dialog is shown.
        m_target = m_list.RowCount() - 1;
    } else {
        m_target = current;
        edtByoin->setText(m_list.Cells(Column::cName, current));
        edtByoinKana->setText(m_list.Cells(Column::cKana, current));
        split(m_list.Cells(Column::cYubin, current), edtYubin);
        edtJyusyo1->setText(m_list.Cells(Column::cJyusyo1, current));
        edtJyusyo2->setText(m_list.Cells(Column::cJyusyo2, current));
        split(m_list.Cells(Column::cTel1, current), edtTel1);
        split(m_list.Cells(Column::cTel2, current), edtTel2);
        split(m_list.Cells(Column::cFax, current), edtFax);
        cboTiiki->setCurrentIndex(cboTiiki->findText(m_list.Cells(Column::cTiiki, current)));
        QString name;
        // The list holds the classification as a code while the combo box shows names, so the code
        // is translated first. It goes in as a local copy because the lookup may overwrite or
        // clear its argument; the list cell stays as it is.
        QString code = m_list.Cells(Column::cBunrui, current);
        if (m_kakusyu.fGetKakusyuMeisyo(1, kBunruiKind, name, error, code) == -1)
            return fail(QStringLiteral("各種名称マスタ（医療機関分類区分）"), error);
        cboBunrui->setCurrentIndex(cboBunrui->findText(name));
        m_kikanCD = m_list.Cells(Column::cCode, current);
        // A copy starts from the current row's values but is written to the last row, so the
        // source row stays untouched. save gives it a new code and does not use m_kikanCD.
        if (m_request.Mode == 3)
            m_target = m_list.RowCount() - 1;
        setCaption(m_request.Mode == 2 ? QStringLiteral("医療機関登録（修正）") : QStringLiteral("医療機関登録（コピー）"));
    }
    // A change keeps the classification and the code.
    cboBunrui->setEnabled(m_request.Mode != 2);
    (m_request.Mode == 2 ? static_cast<QWidget*>(edtByoin) : cboBunrui)->setFocus();
    m_filling = false;
    // Has to come after the filling, so that the values just loaded do not count as changes by the
    // user.
    resetChanged();
}

// Despite its name this handles every text entry and both combo boxes, as connected in the
// constructor.
void TfrmByoinToroku::cboBunruiChange()
{
    markChanged();
}

// Focus returns to the classification, the first entry in the order of input. It can take the
// focus because only a change (mode 2) disables it.
void TfrmByoinToroku::clearForNextEntry()
{
    clearInputs();
    cboBunrui->setFocus();
}

// Stops at the first missing item, so the user gets one message at a time with the focus on the
// entry concerned. Blanks alone count as missing. Postal code, addresses, telephone and fax
// numbers may stay empty.
bool TfrmByoinToroku::fCheckInput()
{
    const auto refuse = [this](const QString& code, const QString& item, QWidget* focus) {
        zxcommon::fMsgBox(code, caption(), item);
        focus->setFocus();
        return false;
    };
    if (cboBunrui->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("M3001"), QStringLiteral("医療機関分類"), cboBunrui);
    if (edtByoinKana->text().trimmed().isEmpty())
        return refuse(QStringLiteral("M3001"), QStringLiteral("医療機関機関名（カナ）"), edtByoinKana);
    if (edtByoin->text().trimmed().isEmpty())
        return refuse(QStringLiteral("M3001"), QStringLiteral("医療機関名"), edtByoin);
    if (cboTiiki->currentText().trimmed().isEmpty())
        return refuse(QStringLiteral("M3009"), QStringLiteral("地域"), cboTiiki);
    return true;
}

// Returns true only after the commit; on every false the list is unchanged. The early exits inside
// the transaction roll back before a message appears, so it is not held open while the user reads.
bool TfrmByoinToroku::save()
{
    if (!fCheckInput())
        return false;
    // A new entry and a copy both insert; only mode 2 updates.
    const bool insert = m_request.Mode != 2;
    int error = 0;
    QString bunruiName = cboBunrui->currentText();
    QString bunrui;
    QString tiikiName = cboTiiki->currentText();
    QString tiiki;
    int code = -1;
    try {
        m_database.startTransaction();
        if (m_kakusyu.fGetKakusyuMeisyo(0, kBunruiKind, bunruiName, error, bunrui) == -1) {
            m_database.rollback();
            zxcommon::fMsgBox(QStringLiteral("M3006"), {}, oraText(error), QStringLiteral("各種名称マスタ（医療機関分類区分）"));
            return false;
        }
        // The number is drawn inside the transaction that inserts it. For a change the && skips
        // the call, so code stays -1 and is not used further down. A negative result ends the save
        // without a message from here.
        if (insert && (code = fGetAkiCD(m_query, QStringLiteral("医療機関"), QStringLiteral("医療機関マスタ"))) < 0) {
            m_database.rollback();
            return false;
        }
        if (m_kakusyu.fGetKakusyuMeisyo(0, kTiikiKind, tiikiName, error, tiiki) == -1) {
            m_database.rollback();
            zxcommon::fMsgBox(QStringLiteral("M3006"), {}, oraText(error), QStringLiteral("各種名称マスタ"));
            return false;
        }
        if (insert) {
            m_query.setSql(QStringLiteral(
                "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名カナ, 医療機関名, 郵便番号, 住所１, 住所２,"
                " ＴＥＬ１, ＴＥＬ２, ＦＡＸ, 地域ＣＤ) values (:Bunrui, :Code, :Kana, :Name, :Yubin, :Jyusyo1, :Jyusyo2,"
                " :Tel1, :Tel2, :Fax, :Tiiki)"));
            m_query.parameter(QStringLiteral("Code")).setInteger(code);
            m_query.parameter(QStringLiteral("Kana")).setText(edtByoinKana->text().left(40));
        } else {
            m_query.setSql(QStringLiteral(
                "update BASIC.医療機関マスタ set 医療機関名カナ = :Kana, 医療機関名 = :Name, 郵便番号 = :Yubin, 住所１ = :Jyusyo1,"
                " 住所２ = :Jyusyo2, ＴＥＬ１ = :Tel1, ＴＥＬ２ = :Tel2, ＦＡＸ = :Fax, 地域ＣＤ = :Tiiki"
                " where 医療機関ＣＤ = :Code and 医療機関分類 = :Bunrui"));
            // The update finds its row by the stored code together with the classification.
            // Neither column is in the set list, which matches the classification box being
            // disabled for a change.
            m_query.parameter(QStringLiteral("Code")).setInteger(m_kikanCD.trimmed().toLongLong());
            m_query.parameter(QStringLiteral("Kana")).setText(edtByoinKana->text());
        }
        m_query.parameter(QStringLiteral("Bunrui")).setText(bunrui);
        m_query.parameter(QStringLiteral("Name")).setText(edtByoin->text());
        m_query.parameter(QStringLiteral("Yubin")).setText(joined(edtYubin));
        m_query.parameter(QStringLiteral("Jyusyo1")).setText(edtJyusyo1->text());
        m_query.parameter(QStringLiteral("Jyusyo2")).setText(edtJyusyo2->text());
        m_query.parameter(QStringLiteral("Tel1")).setText(joined(edtTel1));
        m_query.parameter(QStringLiteral("Tel2")).setText(joined(edtTel2));
        m_query.parameter(QStringLiteral("Fax")).setText(joined(edtFax));
        m_query.parameter(QStringLiteral("Tiiki")).setText(tiiki);
        m_query.execute();
        m_database.commit();
    } catch (const db::EngineError& e) {
        // Undoes whatever the transaction had done, then closes m_query, which later saves,
        // deletions and address searches use again.
        m_database.rollback();
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), caption(), e, QStringLiteral("機関"));
        return false;
    }
    zxcommon::fMsgBox(QStringLiteral("M1002"), caption());
    // From here on the database holds the entry, so the list can follow. The row was fixed in
    // doShow and does not depend on where the list's cursor is now.
    const int r = m_target;
    m_list.SetCells(Column::cName, r, edtByoin->text());
    m_list.SetCells(Column::cKana, r, insert ? edtByoinKana->text().left(40) : edtByoinKana->text());
    m_list.SetCells(Column::cYubin, r, joined(edtYubin));
    m_list.SetCells(Column::cJyusyo1, r, edtJyusyo1->text());
    m_list.SetCells(Column::cJyusyo2, r, edtJyusyo2->text());
    m_list.SetCells(Column::cTel1, r, joined(edtTel1));
    m_list.SetCells(Column::cTel2, r, joined(edtTel2));
    m_list.SetCells(Column::cFax, r, joined(edtFax));
    // The lookup has replaced tiikiName with the stored name, without trailing blanks. The list
    // keeps name and code side by side.
    m_list.SetCells(Column::cTiiki, r, tiikiName);
    m_list.SetCells(Column::cTiikiCD, r, tiiki);
    // A change leaves both cells alone, because the update did not touch these columns.
    if (insert) {
        m_list.SetCells(Column::cBunrui, r, bunrui);
        m_list.SetCells(Column::cCode, r, QString::number(code));
    }
    return true;
}

// Removes the institution from the table only; the list row is still there when this returns true.
bool TfrmByoinToroku::deleteCurrent()
{
    const int row = m_list.Row();
    bool ok = false;
    // A row without a numeric code, such as a blank one, ends here before any transaction is
    // opened.
    const qint64 code = m_list.Cells(Column::cCode, row).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    try {
        m_database.startTransaction();
        // The claim tables hold the institution by name, so the search uses the name cell and not
        // the code. Search and deletion share one transaction.
        if (statementNames(m_query, namingColumns(), m_list.Cells(Column::cName, row))) {
            m_database.rollback();
            showUsedByStatement();
            return false;
        }
        // The classification and the code together name one institution.
        m_query.setSql(QStringLiteral("delete from BASIC.医療機関マスタ where 医療機関ＣＤ = :Code and 医療機関分類 = :Bunrui"));
        m_query.parameter(QStringLiteral("Code")).setInteger(code);
        m_query.parameter(QStringLiteral("Bunrui")).setText(m_list.Cells(Column::cBunrui, row));
        m_query.execute();
        m_database.commit();
    } catch (const db::EngineError& error) {
        m_database.rollback();
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), caption(), error, QStringLiteral("医療機関マスタ"));
        return false;
    }
    return true;
}

// Completes postal code and address from each other. When nothing is found the entries keep their
// text and the focus goes to 住所１.
void TfrmByoinToroku::bibJusyoKensakuClick()
{
    QString postal = edtYubin[0]->text().trimmed() + edtYubin[1]->text().trimmed();
    QString address = edtJyusyo1->text().trimmed();
    // A typed postal code takes precedence and looks up the address; only when both parts are
    // blank is the address used to find the postal code.
    const bool found = postal.isEmpty() ? zxcommon::fGetYubinNo(m_query, postal, address, 1)
                                        : zxcommon::fGetJyusyo(m_query, postal, address, 1);
    if (!found) {
        edtJyusyo1->setFocus();
        return;
    }
    // The hyphen must go before the text is cut by position: "123-4567" becomes "1234567", then
    // "123" and "4567".
    postal.remove(u'-');
    edtYubin[0]->setText(postal.left(3));
    edtYubin[1]->setText(postal.mid(3, 4));
    edtJyusyo1->setText(address);
    // 住所２ is not overwritten; the focus moves there so that the rest of the address can be typed.
    edtJyusyo2->setFocus();
}
