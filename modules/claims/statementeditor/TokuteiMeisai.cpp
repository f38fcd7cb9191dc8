/*
 * Chooses a special-treatment item by category and composes the remark from it. loadMasters reads
 * the categories and sorts the items into them; the combo box then decides through category()
 * which list items() gives the shared dialog's grid. Changes of the item, the units or a count
 * come back through figuresChanged, which writes the remark anew. Item codes have two forms, "＠05"
 * in the grid and "0005" in the record, and are converted on showing and writing.
 */
#include "modules/claims/statementeditor/TokuteiMeisai.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "platform/db/DatabaseError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// The categories and items are those of January 2001.
constexpr int kMasterMonth = 200101;

// The digits of the text, each in its full-width form.
QString wideDigits(const QString& text)
{
    QString wide;
    for (const QChar c : text) {
        // The full-width digits are consecutive like the plain ones, so the distance from '0'
        // carries over: "25" becomes "２５". Characters other than 0 to 9 are dropped.
        if (c >= u'0' && c <= u'9')
            wide += QChar(u'０' + (c.unicode() - u'0'));
    }
    return wide;
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Category codes are numbers, written with or without leading zeros.
bool sameCategory(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const int x = a.trimmed().toInt(&aNumber);
    const int y = b.trimmed().toInt(&bNumber);
    // "01" and "1" are the same category. Blank or non-numeric codes match nothing, not even each
    // other, so a failed conversion to 0 cannot pass for category 0.
    return aNumber && bNumber && x == y;
}

// The two characters after "＠" in a grid code.
QString codeDigits(const QString& code)
{
    // "＠05" gives "05".
    return code.mid(1, 2);
}

} // namespace

TfrmTokuteiMeisai::TfrmTokuteiMeisai(db::Database& database, QWidget* parent)
    : TTokuteiDetailDialog(database, "frmTokuteiMeisai", parent)
{
    setCaption(QStringLiteral("特定診療費明細設定"));
    sagTokuteiMeisai->SetCells(1, 0, QStringLiteral("特定診療費項目名"));
    cbbTokuteiKubun = new QComboBox(this);
    cbbTokuteiKubun->setObjectName(QStringLiteral("cbbTokuteiKubun"));
    cbbTokuteiKubun->setMaxVisibleItems(15);
    auto* category = new QFormLayout;
    category->addRow(QStringLiteral("特定診療区分："), cbbTokuteiKubun);
    // The base dialog has already put the grid first, so the category goes in at position 0 to
    // stand above it.
    m_layout->insertLayout(0, category);
    // The signal also comes while doShow fills the box. The grid must follow it even then, but the
    // dialog must not count as changed by the user.
    connect(cbbTokuteiKubun, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            markChanged();
        cbbTokuteiKubunChange();
    });
}

TTokuteiDetailDialog::CountLabels TfrmTokuteiMeisai::countLabels() const
{
    // The values are matched by position, so their order must stay that of CountLabels: units
    // before count, insurance before public.
    return {QStringLiteral("保険対象単位数"), QStringLiteral("日数・回数"), QStringLiteral("公費対象単位数"),
            QStringLiteral("公費分回数等")};
}

// Categories have to be read first, because each item is put into one of those already in the
// list.
void TfrmTokuteiMeisai::loadMasters()
{
    m_categories.clear();
    // Gives 20010101 and 20010131, whatever the statement's own service month is.
    const QString startDate = QString::number(kMasterMonth * 100 + 1);
    const QString endDate = QString::number(kMasterMonth * 100 + 31);
    try {
        m_query.close();
        m_query.setSql(QStringLiteral(
            "select \"０３分類コード種別NO\", \"０４分類コード\", \"０５コード\", \"０６コード略称\" from BASIC.各種コードファイル"
            " where \"０１コード種別番号\" = 'C050' and \"０７適用開始年月日\" <= :EndDate and \"０８適用終了年月日\" >= :StartDate"
            " order by \"０３分類コード種別NO\", \"０４分類コード\", \"０５コード\", \"０７適用開始年月日\" desc"));
        m_query.parameter(QStringLiteral("EndDate")).setText(endDate);
        m_query.parameter(QStringLiteral("StartDate")).setText(startDate);
        m_query.open();
        for (; !m_query.eof(); m_query.next())
            m_categories.push_back({m_query.field(2).asText(), m_query.field(3).asText(), {}});
        m_query.close();
    } catch (const db::EngineError& error) {
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("各種コードファイル"));
        // Items are not read after this failure, as their categories may be missing.
        return;
    }
    try {
        m_query.setSql(QStringLiteral(
            "select \"１１介護特定診療区分\", \"０２識別番号\", \"０６介護特定診療名称\", \"０７単位数\" from BASIC.介護特定診療マスタ"
            " where \"０１サービス種類CD\" = '60' and \"０４適用開始年月日\" <= :EndDate and \"０５適用終了年月日\" >= :StartDate"
            " order by \"１１介護特定診療区分\", \"０２識別番号\", \"０４適用開始年月日\" desc"));
        m_query.parameter(QStringLiteral("EndDate")).setText(endDate);
        m_query.parameter(QStringLiteral("StartDate")).setText(startDate);
        m_query.open();
        for (; !m_query.eof(); m_query.next()) {
            const QString kubun = m_query.field(0).asText();
            // An item of a category that is not offered is not offered either.
            for (Category& c : m_categories) {
                if (sameCategory(c.Kubun, kubun)) {
                    // The grid code takes the third and fourth characters of the stored number:
                    // "0005" becomes "＠05".
                    c.Items.push_back({QStringLiteral("＠") + m_query.field(1).asText().mid(2, 2), m_query.field(2).asText(),
                                       m_query.field(3).asText()});
                    // An item goes to the first category that matches, so a category listed twice
                    // does not show it twice.
                    break;
                }
            }
        }
        m_query.close();
    } catch (const db::EngineError& error) {
        m_query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("介護特定診療マスタ"));
    }
}

const TfrmTokuteiMeisai::Category* TfrmTokuteiMeisai::category() const
{
    const int index = cbbTokuteiKubun->currentIndex();
    // The box index is used directly as the index into m_categories, so the box must keep the
    // order in which doShow added the entries. Without a selection the index is -1 and there is no
    // category.
    return index >= 0 && std::size_t(index) < m_categories.size() ? &m_categories[std::size_t(index)] : nullptr;
}

const std::vector<TTokuteiDetailDialog::Item>& TfrmTokuteiMeisai::items() const
{
    const Category* c = category();
    // A reference is returned, so the case without a category needs the member m_none rather than
    // a temporary list.
    return c != nullptr ? c->Items : m_none;
}

void TfrmTokuteiMeisai::cbbTokuteiKubunChange()
{
    fillGrid();
}

void TfrmTokuteiMeisai::doShow()
{
    // Keeps the filling from marking changes, recalculating products and replacing a stored
    // remark.
    m_filling = true;
    // The masters are read once and kept for later showings; while the box is still empty, each
    // showing tries again.
    if (cbbTokuteiKubun->count() == 0) {
        loadMasters();
        for (const Category& c : m_categories)
            cbbTokuteiKubun->addItem(c.Name);
    }
    cbbTokuteiKubun->setEnabled(true);
    sagTokuteiMeisai->setEnabled(true);
    clearEdits();
    if (SyoriMode == 0) {
        cbbTokuteiKubun->setCurrentIndex(cbbTokuteiKubun->count() > 0 ? 0 : -1);
        fillGrid();
    } else if (Meisai != nullptr) {
        bool isNumber = false;
        Meisai->Kubun.trimmed().toInt(&isNumber);
        // Only a numeric category is looked up and locked together with its item. For other
        // records just the figures are shown, and both choices stay open.
        if (isNumber) {
            for (std::size_t i = 0; i < m_categories.size(); ++i) {
                if (sameCategory(m_categories[i].Kubun, Meisai->Kubun)) {
                    cbbTokuteiKubun->setCurrentIndex(int(i));
                    break;
                }
            }
            // Needed although a change of the box fills the grid, since setting the index it
            // already has gives no signal. It must precede selectCode because it clears the
            // selection.
            fillGrid();
            selectCode(QStringLiteral("＠") + Meisai->SikibetuNo.mid(2, 2));
            cbbTokuteiKubun->setEnabled(false);
            sagTokuteiMeisai->setEnabled(false);
        }
        showFigures(*Meisai);
    }
    m_filling = false;
    // Runs after everything is filled, so that the dialog opens as unchanged.
    resetMarks();
}

void TfrmTokuteiMeisai::figuresChanged()
{
    makeRemark();
}

// Item "＠05" with units 25 and count 4 gives "＠０５", the item's name, then "２５×４" and "／", parted
// by full-width spaces. The text is replaced as a whole, so a remark typed by hand lasts only
// until the item, the units or a count change.
void TfrmTokuteiMeisai::makeRemark()
{
    const Item* item = chosenItem();
    // The insurance count goes into the remark; the public count is used only when the insurance
    // count is blank.
    const QString count = blank(edtHokenKai->text()) ? edtKohiKai->text() : edtHokenKai->text();
    // Without a chosen item the head and the name are empty, but the spaces and signs around them
    // are still written.
    const QString head = item != nullptr ? QStringLiteral("＠") + wideDigits(codeDigits(item->SikibetuNo)) : QString();
    const QString name = item != nullptr ? item->Meisyo : QString();
    edtTekiyo->setText(head + QStringLiteral("　") + name + QStringLiteral("　") + wideDigits(edtTen->text())
                       + QStringLiteral("×") + wideDigits(count) + QStringLiteral("　／"));
}

// The base check calls this once an item is known to be chosen and before it looks at the units.
bool TfrmTokuteiMeisai::checkOwnFields()
{
    if (blank(edtTekiyo->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("摘要"), edtTekiyo);
    return true;
}

void TfrmTokuteiMeisai::writeDetail()
{
    const Item* item = chosenItem();
    if (Meisai == nullptr || item == nullptr)
        return;
    TTokuteiMeisai& m = *Meisai;
    // Turns the grid code back into the stored form: "＠05" becomes "0005".
    m.SikibetuNo = QStringLiteral("00") + codeDigits(item->SikibetuNo);
    const Category* c = category();
    m.Kubun = c != nullptr ? c->Kubun : QString();
    writeFigures(m, *item);
}

void TfrmTokuteiMeisai::clearForNext()
{
    // Comes before the category is reset; clearing ends with the remark, and filling the grid
    // afterwards does not write a new one.
    clearEdits();
    cbbTokuteiKubun->setEnabled(true);
    sagTokuteiMeisai->setEnabled(true);
    cbbTokuteiKubun->setCurrentIndex(cbbTokuteiKubun->count() > 0 ? 0 : -1);
    // Called directly because the box gives no signal when the first category was selected
    // already, and the old item would stay selected.
    fillGrid();
}
