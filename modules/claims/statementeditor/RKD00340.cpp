/*
 * Edits one service line of a benefit statement, with the care master as a help for filling it in.
 * doShow loads the line from m_exchange and ListService reads the master rows that fit the chosen
 * resource and filters into m_rows, which showRows draws. A click on a row copies its name, units
 * and rate into the edits, and the count handlers multiply units by counts. bib_1Click checks the
 * edits and writes them to m_exchange.Line, while bib_2Click empties that line. m_filling keeps
 * the change handlers quiet while doShow fills the controls.
 */
#include "modules/claims/statementeditor/RKD00340.h"

#include "modules/claims/statementeditor/ScreenControls.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Builds the dialog's edits alike; digits switches on the control's numbers-only input.
TZXEdit* edit(QWidget* parent, const char* name, int maxLength, bool digits)
{
    auto* e = new TZXEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->SetZXNumOnly(digits);
    return e;
}

// A whole number of the text; 0 for a text that is none.
int toIntOrZero(const QString& text)
{
    return static_cast<int>(claims::readInt(text.trimmed()));
}

// Used on the 摘要 text, which bib_1Click accepts only in single-byte characters.
bool hasDoubleByte(const QString& text)
{
    return !rtl::isSingleByteOnly(text);
}

} // namespace

TfrmTeire::TfrmTeire(db::Database& database, const TMasterInfo& master, TTeireExchange& exchange, QWidget* parent)
    : ui::Form(parent), m_database(database), m_master(master), m_exchange(exchange)
{
    setObjectName(QStringLiteral("frmTeire"));
    setCaption(QStringLiteral("給付費明細設定"));
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QFormLayout;
    ComboBox1 = new TZXComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(11);
    ComboBox2 = new TZXComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // ListService works with the positions in this list and in ComboBox3, so the order of the
    // items is part of the query logic.
    ComboBox2->addItems({QStringLiteral("（すべて）"), QStringLiteral("基本サービスコード"), QStringLiteral("合成サービスコード"),
                         QStringLiteral("単独加減算サービスコード")});
    ComboBox3 = new TZXComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("（すべて）"), QStringLiteral("基準"), QStringLiteral("定員超過"), QStringLiteral("人員基準欠如")});
    edtRyaku1 = edit(this, "edtRyaku1", 50, false);
    edtRyaku2 = edit(this, "edtRyaku2", 50, false);
    edtRyaku3 = edit(this, "edtRyaku3", 50, false);
    filters->addRow(QStringLiteral("サービス種類:"), ComboBox1);
    filters->addRow(QStringLiteral("合成識別区分:"), ComboBox2);
    filters->addRow(QStringLiteral("定員超過・人員欠如区分："), ComboBox3);
    filters->addRow(QStringLiteral("サービス略称①:"), edtRyaku1);
    filters->addRow(QStringLiteral("サービス略称②:"), edtRyaku2);
    filters->addRow(QStringLiteral("サービス略称③:"), edtRyaku3);
    layout->addLayout(filters);

    lvsMeisai = new TZXStringDataGrid(this);
    lvsMeisai->setObjectName(QStringLiteral("lvsMeisai"));
    lvsMeisai->SetColCount(3);
    lvsMeisai->SetCells(0, 0, QStringLiteral("ｻｰﾋﾞｽｺｰﾄﾞ"));
    lvsMeisai->SetCells(1, 0, QStringLiteral("ｻｰﾋﾞｽ内容"));
    lvsMeisai->SetCells(2, 0, QStringLiteral("単位数"));
    lvsMeisai->Grid().SetAlignCol(2, alRight);
    lvsMeisai->setColumnWidth(0, 90);
    lvsMeisai->setColumnWidth(1, 240);
    lvsMeisai->setColumnWidth(2, 80);
    lvsMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvsMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvsMeisai->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(lvsMeisai, 1);
    connect(lvsMeisai, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { lvsMeisaiClick(index.row()); });

    auto* values = new QGridLayout;
    Edit1 = edit(this, "Edit1", 50, false);
    Edit2 = edit(this, "Edit2", 4, true);
    Edit3 = edit(this, "Edit3", 2, true);
    Edit4 = edit(this, "Edit4", 6, true);
    Edit5 = edit(this, "Edit5", 2, true);
    Edit6 = edit(this, "Edit6", 6, true);
    Edit7 = edit(this, "Edit7", 20, false);
    Edit8 = edit(this, "Edit8", 6, false);
    edtKyufuritu = edit(this, "edtKyufuritu", 2, true);
    Edit9 = edit(this, "Edit9", 6, false);
    // Never shown: it carries the line's SigenCD from doShow or a row click through to bib_1Click.
    Edit9->setVisible(false);
    Button1 = new QPushButton(QStringLiteral("公費分をクリア"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    const std::pair<const char*, QWidget*> rows[] = {
        {"サービス内容:", Edit1}, {"単位数:", Edit2},      {"回数:", Edit3},
        {"サービス単位数:", Edit4}, {"公費分回数等:", Edit5}, {"公費対象単位数:", Edit6},
        {"摘要:", Edit7},         {"施設所在保険者番号:", Edit8}, {"給付率:", edtKyufuritu}};
    int r = 0;
    for (const auto& [label, control] : rows) {
        values->addWidget(new QLabel(QString::fromUtf8(label), this), r, 0);
        values->addWidget(control, r, 1);
        ++r;
    }
    // Each edit shows its widest value whole: the counts and units at their most digits, the
    // names and remarks at their most double-byte characters.
    const QString wideName(24, u'\u3042');
    const std::pair<TZXEdit*, QString> widest[] = {
        {Edit1, wideName},        {Edit2, QString(4, u'9')},  {Edit3, QString(2, u'9')},
        {Edit4, QString(6, u'9')}, {Edit5, QString(2, u'9')},  {Edit6, QString(6, u'9')},
        {Edit7, QString(10, u'\u3042')}, {Edit8, QString(6, u'9')}, {edtKyufuritu, QString(2, u'9')}};
    for (const auto& [control, value] : widest)
        statementeditor::fitWidest(*control, value);
    // Rows 5, 7 and 8 are the places of 公費対象単位数, 施設所在保険者番号 and 給付率 in the table above; inserting a
    // row there means moving these three as well.
    values->addWidget(Button1, 5, 2);
    values->addWidget(new QLabel(QStringLiteral("【対象様式】様式2、様式2-2、様式2-3　【対象ｻｰﾋﾞｽ】地域密着型サービス、日常生活支援総合事業"), this), 7, 2);
    values->addWidget(new QLabel(QStringLiteral("％　【対象様式】様式2-3　【対象ｻｰﾋﾞｽ】日常生活支援総合事業（A3、A7）"), this), 8, 2);
    layout->addLayout(values);

    auto* discount = new QHBoxLayout;
    chkWari = new TZXCheckBox(this);
    chkWari->setObjectName(QStringLiteral("chkWari"));
    chkWari->setText(QStringLiteral("割引後率を設定する"));
    edtWari = edit(this, "edtWari", 3, true);
    statementeditor::fitWidest(*edtWari, QString(3, u'9'));
    bibWari = new QPushButton(QStringLiteral("適用"), this);
    bibWari->setObjectName(QStringLiteral("bibWari"));
    discount->addWidget(chkWari);
    discount->addWidget(edtWari);
    discount->addWidget(bibWari);
    discount->addStretch();
    layout->addLayout(discount);

    auto* buttons = new QHBoxLayout;
    bib_1 = new QPushButton(QStringLiteral("設定"), this);
    bib_1->setObjectName(QStringLiteral("bib_1"));
    bib_2 = new QPushButton(QStringLiteral("閉じる"), this);
    bib_2->setObjectName(QStringLiteral("bib_2"));
    buttons->addStretch();
    buttons->addWidget(bib_1);
    buttons->addWidget(bib_2);
    layout->addLayout(buttons);

    // All filters share this handler. Without the guard, clearing ComboBox1 in doShow would
    // overwrite SyuruiIndex with -1 before doShow reads it.
    const auto changed = [this] {
        if (!m_filling)
            ComboBox1Change();
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, changed);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, changed);
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, changed);
    for (TZXEdit* fragment : {edtRyaku1, edtRyaku2, edtRyaku3})
        connect(fragment, &QLineEdit::textChanged, this, changed);
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    // The rate is no factor in the product, but a change of it brings Edit6 up to date with the
    // units now in Edit2.
    connect(edtKyufuritu, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(bibWari, &QPushButton::clicked, this, [this] { bibWariClick(); });
    // clicked, unlike toggled, does not fire on setChecked, so chkWariClick can put the tick back
    // without being called again.
    connect(chkWari, &QCheckBox::clicked, this, [this] { chkWariClick(); });
    connect(bib_1, &QPushButton::clicked, this, [this] { bib_1Click(); });
    connect(bib_2, &QPushButton::clicked, this, [this] { bib_2Click(); });
    resize(640, 640);
    setKeyPreview(true);
}

bool TfrmTeire::doKeyDown(int key, Qt::KeyboardModifiers)
{
    return statementeditor::escPresses(key, *bib_1);
}

// Closing the window takes the same path as 閉じる, so the exchange line is emptied here too.
void TfrmTeire::windowCloseCommand()
{
    bib_2Click();
}

TfrmTeire::~TfrmTeire() = default;

// Returns the resource behind the selected entry of ComboBox1, or null when nothing is selected.
// It relies on m_kinds holding one pointer per entry in the same order. The objects belong to
// m_master's SigenList and must outlive their use here.
const TSigen* TfrmTeire::chosenSigen() const
{
    const int index = ComboBox1->currentIndex();
    return index >= 0 && std::size_t(index) < m_kinds.size() ? m_kinds[std::size_t(index)] : nullptr;
}

void TfrmTeire::doShow()
{
    // Stays set until the last control is filled; otherwise the filter handlers would clear the
    // edits and the count handlers would replace stored products.
    m_filling = true;
    edtRyaku1->clear();
    edtRyaku2->clear();
    edtRyaku3->clear();
    ComboBox1->clear();
    m_kinds.clear();
    for (const auto& sigen : m_master.SigenList) {
        // The statutory resources of the form in the month.
        if (!sigen->KouseisyoSeitei || !m_master.IsYosikiSigen(YosikiCD, sigen->SigenCD, ServiceYM))
            continue;
        // Both lists grow together, and only for resources that pass the test, so a position in
        // ComboBox1 is not a position in SigenList.
        m_kinds.push_back(sigen.get());
        ComboBox1->addItem(sigen->ServiceSyuruiCode + QStringLiteral(": ") + sigen->SigenName + QLatin1Char(' ')
                           + sigen->SigenHokensyaNo + sigen->SigenHokensyaName);
    }
    // The last kind chosen is offered again if the list still reaches that far; a match with the
    // line's own resource below takes precedence.
    int index = SyuruiIndex != 0 && SyuruiIndex < ComboBox1->count() ? SyuruiIndex : 0;
    const statementeditor::TTeireLine& in = m_exchange.Line;
    for (int i = 0; i < int(m_kinds.size()); ++i) {
        // A SigenCD other than blank or 0 decides alone. Otherwise the first two characters of the
        // service code are compared with the start of the entry: a code beginning with 11 finds
        // the first entry beginning with 11. A line with neither leaves the index as set above.
        const bool match = !in.SigenCD.isEmpty() && in.SigenCD != QLatin1String("0")
                               ? QString::number(m_kinds[std::size_t(i)]->SigenCD) == in.SigenCD
                               : !in.ServiceCD.isEmpty() && ComboBox1->itemText(i).startsWith(in.ServiceCD.left(2));
        if (match) {
            index = i;
            break;
        }
    }
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? index : -1);
    if (ComboBox2->currentIndex() < 0)
        ComboBox2->setCurrentIndex(0);
    if (ComboBox3->currentIndex() < 0)
        ComboBox3->setCurrentIndex(0);
    // A line being modified keeps its kind of service.
    ComboBox1->setEnabled(m_exchange.Mode != QLatin1String("修正"));
    // Needs the selection made above, and must come before bibWariClick: the listing sets the
    // units back to the master's, and the discount is then applied to the new rows.
    ListService();
    if (chkWari->isChecked())
        bibWariClick();
    else {
        edtWari->setEnabled(false);
        bibWari->setEnabled(false);
    }
    Edit1->setText(in.Naiyo);
    Edit2->setText(in.Tani);
    Edit3->setText(in.Kaisu);
    Edit4->setText(in.ServiceTani);
    Edit5->setText(in.KohiKaisu);
    Edit6->setText(in.KohiTani);
    Edit7->setText(in.Tekiyo);
    Edit8->setText(in.SisetuHknNo);
    edtKyufuritu->setText(in.Kyufuritu);
    Edit9->setText(in.SigenCD);
    // No control shows this value, so a member holds it until bib_1Click writes it back or a row
    // click replaces it.
    m_gendoKbn = in.GendoKbn;
    // A positive KakuteiDate opens the line for viewing: bib_1 is disabled along with the controls
    // listed here, and the kind cannot be changed either.
    const bool readOnly = KakuteiDate > 0;
    for (QWidget* control : std::initializer_list<QWidget*>{chkWari, edtWari, bibWari, Edit1, Edit4, Edit5, Edit6,
                                                            Edit7, Edit8, edtKyufuritu, bib_1})
        control->setEnabled(!readOnly);
    // The loop above has just enabled the discount edit and its button along with the rest, so
    // they are switched off again while the discount is not ticked.
    if (!readOnly && !chkWari->isChecked()) {
        edtWari->setEnabled(false);
        bibWari->setEnabled(false);
    }
    if (readOnly)
        ComboBox1->setEnabled(false);
    m_filling = false;
}

// Rebuilds m_rows from the master for the chosen resource and redraws the grid. The SQL text grows
// with the filters in use, and every optional condition with a parameter has its counterpart among
// the parameter settings below. With no resource chosen the grid is left empty.
void TfrmTeire::ListService()
{
    m_rows.clear();
    const TSigen* sigen = chosenSigen();
    if (sigen != nullptr) {
        QString sql = QStringLiteral(
            "select \"０６サービス略称\", \"０７単位数\", \"０１サービス種類CD\", \"８２支給限度額対区分\", \"０２サービス項目CD\", 給付率"
            " from BASIC.介護マスタVIEW where \"０１サービス種類CD\" = :Syurui and \"０４適用開始年月日\" <= :Owari"
            " and \"０５適用終了年月日\" >= :Hajime and 社会資源ＣＤ = :SigenCD");
        // The position doubles as the 合成識別区分 value in the query; 0 stands for all and adds no
        // condition.
        const int kind = ComboBox2->currentIndex();
        if (kind >= 1 && kind <= 3)
            sql += QStringLiteral(" and \"１５合成識別区分\" = :Gosei");
        // 基準 also takes rows whose division is null, and 人員基準欠如 takes every value from '20'
        // upward. The first entry adds no condition.
        switch (ComboBox3->currentIndex()) {
        case 1:
            sql += QStringLiteral(" and (\"１６定超人欠識別区分\" = '00' or \"１６定超人欠識別区分\" is null)");
            break;
        case 2:
            sql += QStringLiteral(" and \"１６定超人欠識別区分\" = '10'");
            break;
        case 3:
            sql += QStringLiteral(" and \"１６定超人欠識別区分\" >= '20'");
            break;
        default:
            break;
        }
        const TZXEdit* fragments[] = {edtRyaku1, edtRyaku2, edtRyaku3};
        for (int i = 0; i < 3; ++i) {
            // Conditions are joined by and, so a name must contain all the fragments given. The
            // parameters are numbered by edit, not by use: with only the third filled, Ryaku3 is
            // the only one.
            if (!fragments[i]->text().trimmed().isEmpty())
                sql += QStringLiteral(" and \"０６サービス略称\" like :Ryaku%1").arg(i + 1);
        }
        // Within one service code the latest start date comes first, which the duplicate test in
        // the loop depends on.
        sql += QStringLiteral(" order by \"０１サービス種類CD\", \"０２サービス項目CD\", \"０４適用開始年月日\" desc");
        db::Query query(m_database);
        try {
            query.setSql(sql);
            query.parameter(QStringLiteral("Syurui")).setText(sigen->ServiceSyuruiCode);
            // A row qualifies if it is in force on any day of the month. For 202404 it must start
            // by 20240431 and end no earlier than 20240401; 31 serves as the upper bound for
            // shorter months too.
            query.parameter(QStringLiteral("Owari")).setText(QString::number(ServiceYM * 100 + 31));
            query.parameter(QStringLiteral("Hajime")).setText(QString::number(ServiceYM * 100 + 1));
            query.parameter(QStringLiteral("SigenCD")).setInteger(sigen->SigenCD);
            if (kind >= 1 && kind <= 3)
                query.parameter(QStringLiteral("Gosei")).setText(QString::number(kind));
            for (int i = 0; i < 3; ++i) {
                // Must be the same test as the one that added the condition, so that a parameter
                // is set exactly when the SQL names it.
                if (!fragments[i]->text().trimmed().isEmpty())
                    query.parameter(QStringLiteral("Ryaku%1").arg(i + 1))
                        .setText(QLatin1Char('%') + fragments[i]->text() + QLatin1Char('%'));
            }
            query.open();
            for (; !query.eof(); query.next()) {
                // Fields are read by their position in the select list, which differs from the
                // order of MasterRow's members; a change to either has to be matched here.
                MasterRow row{query.field(2).asText(), query.field(4).asText(), query.field(0).asText(),
                              query.field(1).asText(), query.field(5).asText(), query.field(3).asText().trimmed()};
                // Several periods of one code can touch the month. They arrive next to each other,
                // newest first, so only the latest is kept.
                if (!m_rows.empty() && m_rows.back().kind == row.kind && m_rows.back().item == row.item)
                    continue;
                // units keeps the master's figure, while shownUnits is the one displayed and
                // discounted.
                row.shownUnits = toIntOrZero(row.units);
                m_rows.push_back(row);
            }
            query.close();
        } catch (const db::EngineError& error) {
            // Shown as the failure it is, not as a kind without services; the user can
            // still type the line without the master's help.
            m_rows.clear();
            claims::showClaimDatabaseError(QStringLiteral("M3006"), caption(), error, QStringLiteral("介護マスタVIEW"));
        }
    }
    // Reached after a database error as well, so the grid never keeps rows that m_rows no longer
    // has.
    showRows();
}

void TfrmTeire::showRows()
{
    lvsMeisai->ClearRows();
    // One more than the entries, because grid row 0 holds the headings; m_rows[0] is therefore
    // drawn in row 1.
    lvsMeisai->SetRowCount(int(m_rows.size()) + 1);
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const MasterRow& row = m_rows[std::size_t(i)];
        lvsMeisai->SetCells(0, i + 1, row.kind + QStringLiteral("･") + row.item);
        lvsMeisai->SetCells(1, i + 1, row.name);
        lvsMeisai->SetCells(2, i + 1, QString::number(row.shownUnits));
        lvsMeisai->SetRowHeights(i + 1, lvsMeisai->DefaultRowHeight());
    }
}

// Runs for every filter, not only the kind. The edits are emptied because their values may come
// from a row that is no longer listed.
void TfrmTeire::ComboBox1Change()
{
    ListService();
    SyuruiIndex = ComboBox1->currentIndex();
    // Edit2 is cleared before the counts, so the handlers these clears set off find no units and
    // calculate nothing.
    for (TZXEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, edtKyufuritu, Edit9})
        e->clear();
}

// Takes over a master row; row is an index into m_rows, with 0 the first entry. An index outside
// the list, as on an empty grid, changes nothing.
void TfrmTeire::lvsMeisaiClick(int row)
{
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return;
    const MasterRow& chosen = m_rows[std::size_t(row)];
    Edit1->setText(chosen.name);
    // The discounted units are taken when a discount has been applied. Edit2 has no change
    // handler, so the product is recalculated below.
    Edit2->setText(QString::number(chosen.shownUnits));
    m_gendoKbn = chosen.gendoKbn;
    if (!Edit3->text().isEmpty())
        Edit4->setText(QString::number(qint64(chosen.shownUnits) * toIntOrZero(Edit3->text())));
    // Written to the exchange line at once, since no edit holds the code: kind 11 and item 2411
    // give 112411. bib_1Click reads the kind back from it.
    m_exchange.Line.ServiceCD = chosen.kind + chosen.item;
    edtKyufuritu->setText(chosen.kyufuritu);
    if (const TSigen* sigen = chosenSigen())
        Edit9->setText(QString::number(sigen->SigenCD));
}

void TfrmTeire::Edit3Change()
{
    // A line shown is shown with its figures as they are held.
    if (m_filling)
        return;
    // With either value blank the total stays as it is. The largest product of four-digit units
    // and a two-digit count, 9999 × 99 = 989901, still fits Edit4's six digits.
    if (!Edit2->text().isEmpty() && !Edit3->text().isEmpty())
        Edit4->setText(QString::number(qint64(toIntOrZero(Edit2->text())) * toIntOrZero(Edit3->text())));
}

// Does for the public-expense share what Edit3Change does for the whole line: units times Edit5 go
// to Edit6, and a blank factor leaves Edit6 alone.
void TfrmTeire::Edit5Change()
{
    if (m_filling)
        return;
    if (!Edit2->text().isEmpty() && !Edit5->text().isEmpty())
        Edit6->setText(QString::number(qint64(toIntOrZero(Edit2->text())) * toIntOrZero(Edit5->text())));
}

void TfrmTeire::Button1Click()
{
    Edit5->clear();
    // Needed as well, because a blank Edit5 makes Edit5Change return without touching the product.
    Edit6->clear();
}

// Sets the displayed units to rate percent of the master's, with halves rounded away from zero:
// 255 at 90 is 229.5 and becomes 230, and -255 becomes -230. It starts from units each time, so
// repeated use does not compound and a rate of 100 restores the master's figures. The edits keep
// their units until a row is clicked again.
void TfrmTeire::ApplyWaribikiRitu(int rate)
{
    for (MasterRow& row : m_rows) {
        const double value = toIntOrZero(row.units) * double(rate) / 100.0;
        row.shownUnits = value >= 0 ? int(zxcommon::fUTrunc(value + 0.5)) : int(std::trunc(value - 0.5));
    }
    showRows();
}

// Called by the 適用 button and by doShow. The rate is what remains after the discount, a whole
// number from 0 to 100; blank or other text brings the message and leaves the rows unchanged.
void TfrmTeire::bibWariClick()
{
    if (!chkWari->isChecked())
        return;
    bool isNumber = false;
    const int rate = edtWari->text().trimmed().toInt(&isNumber);
    if (isNumber && rate >= 0 && rate <= 100)
        ApplyWaribikiRitu(rate);
    else
        zxcommon::fMsgBox(QStringLiteral("M3902"), {}, QStringLiteral("割引後率の設定値が不正です。"));
}

void TfrmTeire::chkWariClick()
{
    // The box has already changed state when this runs, so an unticked box means the user is
    // removing the discount. Any answer but yes puts the tick back and keeps the units.
    if (!chkWari->isChecked()) {
        if (zxcommon::fMsgBox(QStringLiteral("M4002"), {}, QStringLiteral("割引後率の設定を解除")) == zxcommon::AnswerYes)
            ApplyWaribikiRitu(100);
        else
            chkWari->setChecked(true);
    }
    // Ticking the box only opens the rate for input; the units change when 適用 is pressed.
    edtWari->setEnabled(chkWari->isChecked());
    bibWari->setEnabled(chkWari->isChecked());
}

// Checks the edits and hands them back. A failed check returns with the dialog still open, and the
// edits are copied into the line only after the last check, because the public-expense comparison
// needs the old values.
void TfrmTeire::bib_1Click()
{
    statementeditor::TTeireLine& out = m_exchange.Line;
    // The facility's insurer number is optional, but when given, both the line's kind of service
    // and the service month must allow it.
    if (!Edit8->text().isEmpty()) {
        if (!m_master.IsSyuruiJyusyotiTokurei(out.ServiceCD.left(2))) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), caption(),
                              QStringLiteral("当該サービス種類の場合、施設所在保険者番号を設定できません。"));
            Edit8->setFocus();
            return;
        }
        if (!fChkSinTeikyo201504(ServiceYM)) {
            zxcommon::fMsgBox(QStringLiteral("M3902"), caption(),
                              QStringLiteral("平成27年3月以前のサービス提供月には施設所在保険者番号を設定できません。"));
            Edit8->setFocus();
            return;
        }
    }
    if (hasDoubleByte(Edit7->text())) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(), QStringLiteral("摘要に全角文字が含まれています。"));
        Edit7->setFocus();
        return;
    }
    // Compared as numbers, so a blank and a 0 count as equal and raise no question. It is asked
    // only when an existing line is modified and the user has several public expenses.
    if ((toIntOrZero(out.KohiKaisu) != toIntOrZero(Edit5->text()) || toIntOrZero(out.KohiTani) != toIntOrZero(Edit6->text()))
        && m_exchange.ManyKohi == QLatin1String("1") && m_exchange.Mode == QLatin1String("修正")) {
        const int answer = zxcommon::fMsgBox(
            QStringLiteral("M4506"), {},
            QStringLiteral("当該公費の回数または、単位数が修正されました。本利用者は複数の公費を持っていますが、"
                           "全ての公費の回数と単位数を同様に修正しますか？"),
            QStringLiteral("①「はい」を選択すると全ての公費の回数と単位数を修正します。"),
            QStringLiteral("②「いいえ」を選択すると当該公費の回数と単位数を修正します。"));
        // Cancel goes back to the dialog with nothing written; yes sets AllKohi to 1, and no
        // leaves it as it was.
        if (answer == zxcommon::AnswerCancel)
            return;
        if (answer == zxcommon::AnswerYes)
            m_exchange.AllKohi = QStringLiteral("1");
    }
    // Only the name and the total units are required; unit figure and count may be blank and are
    // then written blank.
    if (Edit1->text().isEmpty() || Edit4->text().isEmpty()) {
        // Nothing goes back while a value is missing; closing then applies nothing.
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption(), QStringLiteral("未入力項目があります。"));
        return;
    }
    out.Naiyo = Edit1->text();
    out.Tani = Edit2->text();
    out.Kaisu = Edit3->text();
    out.ServiceTani = Edit4->text();
    // A blank public-expense count or product is stored as 0, also after 公費分をクリア.
    out.KohiKaisu = Edit5->text().isEmpty() ? QStringLiteral("0") : Edit5->text();
    out.KohiTani = Edit6->text().isEmpty() ? QStringLiteral("0") : Edit6->text();
    out.Tekiyo = Edit7->text();
    out.GendoKbn = m_gendoKbn;
    out.SisetuHknNo = Edit8->text();
    out.Kyufuritu = edtKyufuritu->text();
    out.SigenCD = Edit9->text();
    setModalResult(ui::mrOk);
}

void TfrmTeire::bib_2Click()
{
    // Also discards the service code that a row click has already put into the line.
    m_exchange.Line = statementeditor::TTeireLine{};
    setModalResult(ui::mrCancel);
}
