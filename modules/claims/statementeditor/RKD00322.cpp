/*
 * Edits one cost line of 特定入所者介護 in the record that Meisai points to. doShow loads the master rows
 * fitting the form and month into m_master and the grid, then shows the record if an existing line
 * is being changed. A click on a grid row copies its name, code and unit price into the entries,
 * and amountChange works out the amounts while 自動計算 is selected. checkFields refuses incomplete
 * entries and writeDetail puts the texts into the record. m_filling is raised while code fills the
 * entries, so that their change signals do not start a calculation.
 */
#include "modules/claims/statementeditor/RKD00322.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/db/DatabaseError.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace statementeditor;

namespace {

// Background of the entries that the program fills in automatic mode; the legend label uses the
// same colour.
const QColor kAutomatic(255, 255, 204);

// Blank or non-numeric text counts as 0. Where a blank must be told from a typed 0, callers test
// filled as well.
long long numberOf(const QString& text)
{
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

bool filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// A zero amount is shown as a blank entry.
QString amountText(long long value)
{
    return value == 0 ? QString() : QString::number(value);
}

void paint(QWidget* w, bool automatic)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, automatic ? kAutomatic : QColor(Qt::white));
    w->setPalette(palette);
}

// The item code's first two characters a form's lines begin with; empty: every item.
QStringList itemPrefixes(int yosikiCD)
{
    // Form 2, for instance, keeps items such as "2111" and drops "2211". The default returns an
    // empty list, which loadMaster takes as no filter.
    switch (yosikiCD) {
    case 2: return {QStringLiteral("21")};
    case 3: return {QStringLiteral("22")};
    case 4: return {QStringLiteral("23")};
    case 7: return {QStringLiteral("51"), QStringLiteral("54")};
    case 8: return {QStringLiteral("52")};
    case 9: return {QStringLiteral("53")};
    case 32: return {QStringLiteral("24")};
    case 42: return {QStringLiteral("25")};
    case 52: return {QStringLiteral("26")};
    default: return {};
    }
}

} // namespace

// Offers the daily limits that fit a six-character code without separator. The fifth character
// selects the kind and, for kind 2, the sixth the room: "592111" gives 300, 390 and 650, and
// "592121" gives 820 and 1640. A shorter code yields null characters, matches nothing and gets an
// empty list; the user can still type a limit.
QStringList TfrmTokuteiKaigoMeisai::limitCandidates(const QString& code)
{
    const QChar kind = code.size() > 4 ? code[4] : QChar();
    const QChar room = code.size() > 5 ? code[5] : QChar();
    if (kind == u'1')
        return {QStringLiteral("300"), QStringLiteral("390"), QStringLiteral("650")};
    if (kind != u'2')
        return {};
    if (room == u'1')
        return {QStringLiteral("820"), QStringLiteral("1640")};
    if (room == u'2')
        return {QStringLiteral("490"), QStringLiteral("1310")};
    if (room == u'3') {
        // For room 3 the limits also depend on the third and fourth characters: "592123" has "21"
        // and gives 320, 420 and 820, while "592223" has "22" and gives 490 and 1310.
        const QString facility = code.mid(2, 2);
        if (facility == u"21" || facility == u"51" || facility == u"24")
            return {QStringLiteral("320"), QStringLiteral("420"), QStringLiteral("820")};
        return {QStringLiteral("490"), QStringLiteral("1310")};
    }
    if (room == u'4')
        return {QStringLiteral("0"), QStringLiteral("320")};
    return {};
}

TfrmTokuteiKaigoMeisai::TfrmTokuteiKaigoMeisai(db::Database& database, QWidget* parent)
    : TDetailDialog(parent), m_query(database)
{
    setObjectName(QStringLiteral("frmTokuteiKaigoMeisai"));
    setCaption(QStringLiteral("特定入所者介護ｻｰﾋﾞ費等明細設定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("特定入所者介護ｻｰﾋﾞ費等明細一覧："), this));
    sagTokuteiNyusyosyaMeisai = grid(this, "sagTokuteiNyusyosyaMeisai", 3, 2);
    sagTokuteiNyusyosyaMeisai->SetCells(0, 0, QStringLiteral("サービス内容"));
    sagTokuteiNyusyosyaMeisai->SetCells(1, 0, QStringLiteral("サービスコード"));
    sagTokuteiNyusyosyaMeisai->SetCells(2, 0, QStringLiteral("単価"));
    sagTokuteiNyusyosyaMeisai->setColumnWidth(0, 269);
    sagTokuteiNyusyosyaMeisai->setColumnWidth(1, 106);
    sagTokuteiNyusyosyaMeisai->setColumnWidth(2, 74);
    sagTokuteiNyusyosyaMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    sagTokuteiNyusyosyaMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sagTokuteiNyusyosyaMeisai->setMinimumSize(480, 200);
    layout->addWidget(sagTokuteiNyusyosyaMeisai);
    // The view counts data rows from 0, whereas the handler counts the heading as row 0, hence the
    // added 1.
    connect(sagTokuteiNyusyosyaMeisai, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { sagTokuteiNyusyosyaMeisaiClick(index.row() + 1); });

    auto* fields = new QGridLayout;
    edtNaiyo = numberEdit(this, "edtNaiyo", 50, false);
    edtCode = numberEdit(this, "edtCode", 6, false);
    edtHiyoTanka = numberEdit(this, "edtHiyoTanka", 4);
    edtFutanGendoGaku = new QComboBox(this);
    edtFutanGendoGaku->setObjectName(QStringLiteral("edtFutanGendoGaku"));
    edtFutanGendoGaku->setEditable(true);
    edtFutanGendoGaku->lineEdit()->setMaxLength(4);
    edtNissuu = numberEdit(this, "edtNissuu", 2);
    edtHiyoGaku = numberEdit(this, "edtHiyoGaku", 6);
    edtHokenBun = numberEdit(this, "edtHokenBun", 6);
    edtKohiNissu = numberEdit(this, "edtKohiNissu", 2);
    edtKohiBun = numberEdit(this, "edtKohiBun", 6);
    edtRiyosyaFutanGaku = numberEdit(this, "edtRiyosyaFutanGaku", 5);
    zxcommon::pCursorControl({edtNaiyo, edtCode, edtHiyoTanka, edtFutanGendoGaku, edtNissuu, edtHiyoGaku, edtHokenBun,
                              edtKohiNissu, edtKohiBun, edtRiyosyaFutanGaku},
                             true);
    // Two label and entry pairs share a grid row. The sixth pair (r = 5) lands in row 2, with its
    // label in column 2 and its entry in column 3.
    const std::pair<const char*, QWidget*> rows[] = {
        {"サービス内容:", edtNaiyo},     {"サービスコード:", edtCode},   {"費用単価:", edtHiyoTanka},
        {"負担限度額:", edtFutanGendoGaku}, {"日数:", edtNissuu},          {"費用額:", edtHiyoGaku},
        {"保険分:", edtHokenBun},         {"公費日数:", edtKohiNissu},    {"公費分:", edtKohiBun},
        {"利用者負担額:", edtRiyosyaFutanGaku}};
    int r = 0;
    for (const auto& [text, control] : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(text), this), r / 2, (r % 2) * 2);
        fields->addWidget(control, r / 2, (r % 2) * 2 + 1);
        ++r;
    }
    layout->addLayout(fields);
    auto* mode = new QGroupBox(QStringLiteral("入力モード"), this);
    auto* modes = new QHBoxLayout(mode);
    rbAuto = new QRadioButton(QStringLiteral("自動計算"), mode);
    rbAuto->setObjectName(QStringLiteral("rbAuto"));
    rbManual = new QRadioButton(QStringLiteral("すべて手入力"), mode);
    rbManual->setObjectName(QStringLiteral("rbManual"));
    modes->addWidget(rbAuto);
    modes->addWidget(rbManual);
    modes->addStretch();
    auto* legendAuto = new QLabel(QStringLiteral("・・・自動（計算）"), mode);
    // A label draws its background with the Window colour, and only when it fills its background
    // itself. paint sets just the Base colour, which is why Window is set separately below.
    legendAuto->setAutoFillBackground(true);
    paint(legendAuto, true);
    QPalette legendPalette = legendAuto->palette();
    legendPalette.setColor(QPalette::Window, kAutomatic);
    legendAuto->setPalette(legendPalette);
    modes->addWidget(legendAuto);
    modes->addWidget(new QLabel(QStringLiteral("・・・手入力"), mode));
    layout->addWidget(mode);
    // clicked is sent for user actions and not for setChecked, so doShow has to call applyMode
    // itself after switching a button.
    connect(rbAuto, &QRadioButton::clicked, this, [this] { cboInputModeClick(); });
    connect(rbManual, &QRadioButton::clicked, this, [this] { cboInputModeClick(); });
    layout->addLayout(closingRow());

    // These entries and the limit feed the calculation. The entries in the last loop only mark the
    // dialog as changed.
    for (TZXEdit* e : {edtNissuu, edtKohiNissu, edtRiyosyaFutanGaku, edtHiyoTanka})
        connect(e, &QLineEdit::textChanged, this, [this] { amountChange(); });
    connect(edtFutanGendoGaku, &QComboBox::currentTextChanged, this, [this] { amountChange(); });
    for (TZXEdit* e : {edtNaiyo, edtCode, edtHiyoGaku, edtHokenBun, edtKohiBun})
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
}

// Rebuilds m_master in code order, with the newest history entry of a code first. After a database
// error the list is empty, not half filled, and the message has already been shown.
bool TfrmTokuteiKaigoMeisai::loadMaster()
{
    m_master.clear();
    const QStringList prefixes = itemPrefixes(YosikiCD);
    try {
        m_query.close();
        m_query.setSql(QStringLiteral(
            "select \"０６サービス略称\", \"０１サービス種類CD\", \"０２サービス項目CD\", \"０７単位数\" from BASIC.介護サービスマスタ"
            " where \"０１サービス種類CD\" = '59' and \"０４適用開始年月日\" <= :EndDate and \"０５適用終了年月日\" >= :StartDate"
            " order by \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\" desc"));
        // Selects rows whose period overlaps the month. For a ServiceYM of 202404 the bounds are
        // 20240401 and 20240431; day 31 serves as the upper end for shorter months too, because it
        // is compared as text and not as a date.
        m_query.parameter(QStringLiteral("EndDate")).setText(QString::number(ServiceYM * 100 + 31));
        m_query.parameter(QStringLiteral("StartDate")).setText(QString::number(ServiceYM * 100 + 1));
        m_query.open();
        for (; !m_query.eof(); m_query.next()) {
            const QString item = m_query.field(2).asText();
            if (!prefixes.isEmpty() && !prefixes.contains(item.left(2)))
                continue;
            // The separator is for display, for example "59･2111". Comparing with or storing a
            // record's code requires adding or removing it.
            m_master.push_back({m_query.field(0).asText(), m_query.field(1).asText() + QStringLiteral("･") + item,
                                m_query.field(3).asText()});
        }
        m_query.close();
    } catch (const db::EngineError& error) {
        m_query.close();
        m_master.clear();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), {}, error, QStringLiteral("介護サービスマスタ"));
        return false;
    }
    return true;
}

// Blanks the entries and the offered limits without starting a calculation; the input mode and the
// grid stay as they are.
void TfrmTokuteiKaigoMeisai::clearFields()
{
    m_filling = true;
    for (TZXEdit* e : {edtNaiyo, edtCode, edtHiyoTanka, edtNissuu, edtHiyoGaku, edtHokenBun, edtKohiNissu, edtKohiBun,
                       edtRiyosyaFutanGaku})
        e->clear();
    edtFutanGendoGaku->clear();
    edtFutanGendoGaku->setEditText(QString());
    m_filling = false;
}

void TfrmTokuteiKaigoMeisai::doShow()
{
    // Filling takes place in manual mode, so that a stored line appears with its stored amounts
    // and not with recalculated ones.
    rbManual->setChecked(true);
    applyMode();
    loadMaster();
    clearFields();
    // Forms 2, 3 and 4 have no public share here, so its days and amount are disabled.
    const bool publicShare = !(YosikiCD == 2 || YosikiCD == 3 || YosikiCD == 4);
    for (TZXEdit* e : {edtKohiNissu, edtKohiBun}) {
        e->setEnabled(publicShare);
        if (!publicShare)
            e->clear();
    }
    // Shrinking to the heading first discards the rows of an earlier showing. At least one row
    // stays below the heading: three items make 4 rows, none makes 2, and that first row is
    // blanked because no item may overwrite it.
    sagTokuteiNyusyosyaMeisai->SetRowCount(1);
    sagTokuteiNyusyosyaMeisai->SetRowCount(std::max<int>(2, int(m_master.size()) + 1));
    for (int c = 0; c < 3; ++c)
        sagTokuteiNyusyosyaMeisai->SetCells(c, 1, {});
    for (std::size_t i = 0; i < m_master.size(); ++i) {
        sagTokuteiNyusyosyaMeisai->SetCells(0, int(i) + 1, m_master[i].Name);
        sagTokuteiNyusyosyaMeisai->SetCells(1, int(i) + 1, m_master[i].Code);
        sagTokuteiNyusyosyaMeisai->SetCells(2, int(i) + 1, m_master[i].Tani);
    }
    sagTokuteiNyusyosyaMeisai->clearSelection();
    if (SyoriMode == 1 && Meisai != nullptr) {
        // The record holds the code without the separator, so "592111" becomes "59･2111" before it
        // is compared with the master.
        const QString code = Meisai->ServiceCode.left(2) + QStringLiteral("･") + Meisai->ServiceCode.mid(2);
        for (std::size_t i = 0; i < m_master.size(); ++i) {
            if (m_master[i].Code == code)
                sagTokuteiNyusyosyaMeisai->SetRow(int(i) + 1);
        }
        showRecord();
    }
    // The marks are reset after filling, so that showing a line does not count as changing it.
    resetMarks();
    // Automatic mode is switched on last. This calculates nothing by itself; shown amounts stay
    // until one of the calculating entries changes.
    rbAuto->setChecked(true);
    applyMode();
}

void TfrmTokuteiKaigoMeisai::showRecord()
{
    m_filling = true;
    const THknRepTokuteiNyusyosyaMeisai& m = *Meisai;
    edtNaiyo->setText(m.ServiceName);
    edtCode->setText(m.ServiceCode);
    edtHiyoTanka->setText(m.HiyoTanka);
    edtFutanGendoGaku->clear();
    edtFutanGendoGaku->addItems(limitCandidates(m.ServiceCode));
    // Must follow addItems: filling an empty combo box selects its first item, which would
    // otherwise replace the stored limit.
    edtFutanGendoGaku->setEditText(m.FutanGendo);
    edtNissuu->setText(m.Nissu);
    edtHiyoGaku->setText(m.Hiyo);
    edtHokenBun->setText(m.HokenSeikyu);
    edtKohiNissu->setText(m.KohiNissu);
    edtKohiBun->setText(m.KohiFutan);
    edtRiyosyaFutanGaku->setText(m.RiyosyaFutan);
    m_filling = false;
}

void TfrmTokuteiKaigoMeisai::cboInputModeClick()
{
    applyMode();
}

// In automatic mode the limit, the days and the public days remain open for typing; the entries
// listed here become read-only. Disabled ones are not coloured, so a form without public share
// does not show that amount as calculated.
void TfrmTokuteiKaigoMeisai::applyMode()
{
    const bool automatic = rbAuto->isChecked();
    for (TZXEdit* e : {edtNaiyo, edtCode, edtHiyoTanka, edtHiyoGaku, edtHokenBun, edtRiyosyaFutanGaku, edtKohiBun}) {
        e->setReadOnly(automatic);
        paint(e, automatic && e->isEnabled());
    }
}

void TfrmTokuteiKaigoMeisai::sagTokuteiNyusyosyaMeisaiClick(int row)
{
    // Ignores the heading and the blank row shown when the master is empty.
    if (row < 1 || std::size_t(row) > m_master.size())
        return;
    const MasterItem& item = m_master[std::size_t(row - 1)];
    const QString code = QString(item.Code).remove(u'･');
    m_filling = true;
    edtNaiyo->setText(item.Name);
    edtCode->setText(code);
    edtFutanGendoGaku->clear();
    edtFutanGendoGaku->addItems(limitCandidates(code));
    // Leaves the choice of limit to the user; without this line the first candidate would already
    // stand in the entry.
    edtFutanGendoGaku->setEditText(QString());
    m_filling = false;
    // Set after m_filling is lowered, so that a changed unit price reaches amountChange.
    edtHiyoTanka->setText(item.Tani);
    markChanged();
}

// Recalculates in a fixed order: shares of the limit, insurance share, then the total, which adds
// up the others. With unit price 1380, limit 650, 10 days and no public days, the user pays 6500,
// the insurance 7300, and the total is 13800. In manual mode the change is only marked.
void TfrmTokuteiKaigoMeisai::amountChange()
{
    if (m_filling)
        return;
    markChanged();
    if (!rbAuto->isChecked())
        return;
    // The user's share is written below and is itself connected to this method, so the flag keeps
    // the calculation from calling itself.
    m_filling = true;
    const QString limit = edtFutanGendoGaku->currentText();
    const long long l = numberOf(limit);
    const long long days = numberOf(edtNissuu->text());
    const long long publicDays = numberOf(edtKohiNissu->text());
    // Tests the text and not the value, because "0" is a valid limit among the candidates.
    if (filled(limit) && filled(edtNissuu->text())) {
        if (publicDays < 1) {
            edtRiyosyaFutanGaku->setText(QString::number(l * days));
            // Public days typed as 0 give the amount "0", while blank days leave the amount blank.
            edtKohiBun->setText(filled(edtKohiNissu->text()) ? QStringLiteral("0") : QString());
        } else {
            // The public share takes its days out of the user's share. With limit 650, 10 days and
            // 4 public days it is 2600, and the user keeps 6500 - 2600 = 3900.
            edtKohiBun->setText(QString::number(l * publicDays));
            edtRiyosyaFutanGaku->setText(QString::number(l * days - l * publicDays));
        }
    }
    // The insurance covers what the unit price exceeds the limit by, for all days: (1380 - 650) *
    // 10 = 7300.
    if (filled(edtHiyoTanka->text()) && filled(limit) && filled(edtNissuu->text()))
        edtHokenBun->setText(amountText((numberOf(edtHiyoTanka->text()) - l) * days));
    if (filled(edtHokenBun->text()) && filled(edtRiyosyaFutanGaku->text()))
        edtHiyoGaku->setText(amountText(numberOf(edtHokenBun->text()) + numberOf(edtRiyosyaFutanGaku->text())
                                        + numberOf(edtKohiBun->text())));
    m_filling = false;
}

// Reports the first problem and puts the focus there. The code needs exactly six characters apart
// from outer blanks, the length that limitCandidates and the record work with. The limit and the
// shares may stay blank.
bool TfrmTokuteiKaigoMeisai::checkFields()
{
    const auto refuse = [this](const QString& code, const QString& text, QWidget* focus) {
        zxcommon::fMsgBox(code, caption(), text);
        focus->setFocus();
        return false;
    };
    if (!filled(edtNaiyo->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("サービス内容"), edtNaiyo);
    if (edtCode->text().trimmed().size() != 6)
        return refuse(QStringLiteral("M3902"), QStringLiteral("サービスコードが不正です"), edtCode);
    if (!filled(edtHiyoTanka->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("費用単価"), edtHiyoTanka);
    if (!filled(edtNissuu->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("日数"), edtNissuu);
    if (!filled(edtHiyoGaku->text()))
        return refuse(QStringLiteral("M3001"), QStringLiteral("費用額"), edtHiyoGaku);
    return true;
}

// Stores the texts as they stand in the entries, without converting them to numbers. Without a
// record nothing is written.
void TfrmTokuteiKaigoMeisai::writeDetail()
{
    if (Meisai == nullptr)
        return;
    THknRepTokuteiNyusyosyaMeisai& m = *Meisai;
    m.ServiceName = edtNaiyo->text();
    m.ServiceCode = edtCode->text();
    m.HiyoTanka = edtHiyoTanka->text();
    m.FutanGendo = edtFutanGendoGaku->currentText();
    m.Nissu = edtNissuu->text();
    m.Hiyo = edtHiyoGaku->text();
    m.HokenSeikyu = edtHokenBun->text();
    m.KohiNissu = edtKohiNissu->text();
    m.KohiFutan = edtKohiBun->text();
    m.RiyosyaFutan = edtRiyosyaFutanGaku->text();
}

// Keeps m_master and the chosen input mode, so the next line can be picked from the same list
// straight away.
void TfrmTokuteiKaigoMeisai::clearForNext()
{
    clearFields();
    sagTokuteiNyusyosyaMeisai->clearSelection();
}
