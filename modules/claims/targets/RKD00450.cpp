/*
 * Loads one care-plan claim statement into two tabs, lets the user correct it and writes recipient
 * and fee back in one transaction. SetParam and SetClaim must both be called before the form is
 * shown, because doShow loads nothing without the database, the runs and the master. Load fills
 * m_fee, m_recipient and m_office; the controls hold their own copies of the values until
 * writeRecords puts them back. A new service code sets the units, and new units set the amount, so
 * the order in which Load fills these fields matters. After a save the data check runs again and
 * renews the error list.
 */
#include "modules/claims/targets/RKD00450.h"

#include "modules/claims/targets/ClaimTargetRuns.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/CalcRecords.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDateEdit>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace {

const QString kCaption = QStringLiteral("様式７：居宅介護支援");
const QString kNoCareManager = QStringLiteral("(設定しない)");

using zxcontrols::button;
using zxcontrols::label;
using zxcontrols::named;

// The care levels of a service month with the codes they stand for, in list order.
struct CareLevel {
    const char16_t* text;
    int code;
};
// The position in the table is the index in the combo box, and it does not follow the code. Code 3
// is at index 3 here but at index 1 in the older table, so index and code must be converted with
// the same service month.
constexpr std::array<CareLevel, 8> kLevelsFrom200604{{{u"要支援１", 8}, {u"要支援２", 9}, {u"要支(経)", 2},
                                                      {u"要介護１", 3}, {u"要介護２", 4}, {u"要介護３", 5},
                                                      {u"要介護４", 6}, {u"要介護５", 7}}};
constexpr std::array<CareLevel, 6> kLevelsBefore{{{u"要支援", 2}, {u"要介護１", 3}, {u"要介護２", 4}, {u"要介護３", 5},
                                                  {u"要介護４", 6}, {u"要介護５", 7}}};

// The levels of the month as (text, code) pairs.
std::vector<CareLevel> levelsOf(int serviceYM)
{
    // The service month picks the table, and callers get a copy of it in combo-box order.
    if (fChkSinTeikyo200604(serviceYM))
        return {kLevelsFrom200604.begin(), kLevelsFrom200604.end()};
    return {kLevelsBefore.begin(), kLevelsBefore.end()};
}

// An edit field that takes digits alone. The pattern also accepts an empty text, so validate() and
// edTanisuuChange have to deal with that case. The input method is off, as there is nothing to
// compose in such a field.
TZXEdit* digits(QWidget* parent, const char* name)
{
    auto* edit = named<TZXEdit>(parent, name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return edit;
}

// N characters "0" before the value, cut to the last N: the value padded to N digits.
QString padded(const QString& value, int width)
{
    // At width 6, "1234" becomes "0000001234" and then "001234". A value longer than the width
    // loses its leading characters: "12345678" becomes "345678". An empty value would give all
    // zeros, which is why callers test for it first.
    return (QString(width, u'0') + value).right(width);
}

// "8" becomes "08"; a text of any other length, the empty one included, is returned unchanged.
QString twoDigits(const QString& number)
{
    return number.size() == 1 ? QStringLiteral("0") + number : number;
}

// "平成20年11月" of a month.
QString eraMonth(int yyyymm)
{
    QString era, year, month, day, letter;
    // The conversion takes a whole date, so the first day is added: 200811 becomes 20081101. The
    // era shown is thus the one in force on the first of the month. A failed conversion gives an
    // empty text.
    if (!zxcommon::fIntToWareki(yyyymm * 100 + 1, era, year, month, day, letter))
        return {};
    return era + twoDigits(year) + QStringLiteral("年") + twoDigits(month) + QStringLiteral("月");
}

// Zero or less stands for "no date" and gives an empty text, as does a date that can't be
// converted.
QString eraDate(rtl::TDateTime date)
{
    QString era, year, month, day;
    if (date <= 0 || !zxcommon::fDateTimeToWareki(date, era, year, month, day))
        return {};
    return era + twoDigits(year) + QStringLiteral("年") + twoDigits(month) + QStringLiteral("月") + twoDigits(day)
           + QStringLiteral("日");
}

// A category other than these three leaves the label empty.
QString categoryText(int seikyuKbn)
{
    switch (seikyuKbn) {
    case 1: return QStringLiteral("新規請求");
    case 2: return QStringLiteral("月遅れ");
    case 3: return QStringLiteral("再請求");
    default: return {};
    }
}

// A public-expense number as the form shows it; "（なし）" for none.
QString kohiText(const QString& value, int width)
{
    // Both an empty text and "-1" mean that there is no number. They are caught before padding,
    // which would otherwise turn them into something that looks like a number.
    return value.isEmpty() || value == QLatin1String("-1") ? QStringLiteral("（なし）") : padded(value, width);
}

// A QDateEdit has no empty state, so a missing date is shown as today.
QDate qdate(rtl::TDateTime value)
{
    return value > 0 ? rtl::toQDate(value) : QDate::currentDate();
}

// The service code of a code-list entry: its characters 1-2 (kind) and 4-7 (item).
QString codeOfEntry(const QString& entry)
{
    // Counts in characters and skips the separator at index 2: "43･1234 ..." gives "43" and
    // "1234", joined to "431234". This is the form in which m_fee->ServiceCode is compared and
    // saved.
    return entry.left(2) + entry.mid(3, 4);
}

} // namespace

// Builds the controls, connects them and then calls FormCreate to empty them. No claim is known at
// this point; the data comes with doShow.
Tfrm_RKD00450::Tfrm_RKD00450(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frm_RKD00450"));
    setCaption(kCaption);

    lblSeikyuNengetu = named<TZXLabel>(this, "lblSeikyuNengetu");
    lblTeikyoNengetu = named<TZXLabel>(this, "lblTeikyoNengetu");
    lblSeikyuKubun = named<TZXLabel>(this, "lblSeikyuKubun");
    lblJigyosyoID = named<TZXLabel>(this, "lblJigyosyoID");
    lblJigyosyoName = named<TZXLabel>(this, "lblJigyosyoName");
    lblRiyosyaID = named<TZXLabel>(this, "lblRiyosyaID");
    lblRiyosyaName = named<TZXLabel>(this, "lblRiyosyaName");
    auto* header = new QGridLayout;
    header->addWidget(label(this, QStringLiteral("請求年月：")), 0, 0);
    header->addWidget(lblSeikyuNengetu, 0, 1);
    header->addWidget(label(this, QStringLiteral("サービス提供年月：")), 0, 2);
    header->addWidget(lblTeikyoNengetu, 0, 3);
    header->addWidget(label(this, QStringLiteral("請求区分：")), 0, 4);
    header->addWidget(lblSeikyuKubun, 0, 5);
    header->addWidget(label(this, QStringLiteral("事業所：")), 1, 0);
    header->addWidget(lblJigyosyoID, 1, 1);
    header->addWidget(lblJigyosyoName, 1, 2, 1, 4);
    header->addWidget(label(this, QStringLiteral("利用者：")), 2, 0);
    header->addWidget(lblRiyosyaID, 2, 1);
    header->addWidget(lblRiyosyaName, 2, 2, 1, 4);
    header->setColumnStretch(5, 1);

    lboErr = named<QListWidget>(this, "lboErr");
    lboErr->setMaximumHeight(80);

    PageControl1 = named<TZXPageControl>(this, "PageControl1");
    // ---- 請求明細
    auto* meisai = new QWidget;
    lblTanisuTanka = named<TZXLabel>(meisai, "lblTanisuTanka");
    cbServiceCode = named<TZXComboBox>(meisai, "cbServiceCode");
    cbServiceCode->setMinimumWidth(420);
    // The entries are laid out in bytes: the unit counts line up in a fixed-pitch font.
    cbServiceCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edTanisuu = digits(meisai, "edTanisuu");
    edSeikyuKingaku = digits(meisai, "edSeikyuKingaku");
    lblTodokedeDate = label(meisai, "lblTodokedeDate", QStringLiteral("居宅サービス計画作成依頼届出年月日："));
    dtpTodokedeDate = named<QDateEdit>(meisai, "dtpTodokedeDate");
    lblTekiyo = label(meisai, "lblTekiyo", QStringLiteral("摘要："));
    edTekiyo = named<TZXEdit>(meisai, "edTekiyo");
    lblSienSenmoninCD = label(meisai, "lblSienSenmoninCD", QStringLiteral("担当介護支援専門員："));
    cbSienSenmoninCD = named<TZXComboBox>(meisai, "cbSienSenmoninCD");
    lblSienSenmoninNO = label(meisai, "lblSienSenmoninNO", QStringLiteral("担当介護支援専門員番号："));
    edSienSenmoninNO = digits(meisai, "edSienSenmoninNO");
    auto* meisaiLayout = new QFormLayout(meisai);
    meisaiLayout->addRow(QStringLiteral("単位数単価："), lblTanisuTanka);
    meisaiLayout->addRow(QStringLiteral("サービスコード："), cbServiceCode);
    meisaiLayout->addRow(QStringLiteral("単位数："), edTanisuu);
    meisaiLayout->addRow(QStringLiteral("請求金額："), edSeikyuKingaku);
    meisaiLayout->addRow(lblTodokedeDate, dtpTodokedeDate);
    meisaiLayout->addRow(lblTekiyo, edTekiyo);
    meisaiLayout->addRow(lblSienSenmoninCD, cbSienSenmoninCD);
    meisaiLayout->addRow(lblSienSenmoninNO, edSienSenmoninNO);
    PageControl1->addTab(meisai, QStringLiteral("請求明細"));

    // ---- 利用者詳細
    auto* riyosya = new QWidget;
    lblHokensyaCD = named<TZXLabel>(riyosya, "lblHokensyaCD");
    lblKohiFutansyaID = named<TZXLabel>(riyosya, "lblKohiFutansyaID");
    lblKohiJyukyusyaID = named<TZXLabel>(riyosya, "lblKohiJyukyusyaID");
    lblHiHokensyaCD = named<TZXLabel>(riyosya, "lblHiHokensyaCD");
    lblSeibetu = named<TZXLabel>(riyosya, "lblSeibetu");
    lblSeinengappi = named<TZXLabel>(riyosya, "lblSeinengappi");
    cbYokaigoJyotaiKubun = named<TZXComboBox>(riyosya, "cbYokaigoJyotaiKubun");
    dtpStartDate = named<QDateEdit>(riyosya, "dtpStartDate");
    dtpEndDate = named<QDateEdit>(riyosya, "dtpEndDate");
    auto* period = new QHBoxLayout;
    period->addWidget(dtpStartDate);
    period->addWidget(label(riyosya, QStringLiteral("～")));
    period->addWidget(dtpEndDate);
    period->addStretch(1);
    auto* riyosyaLayout = new QFormLayout(riyosya);
    riyosyaLayout->addRow(QStringLiteral("保険者番号："), lblHokensyaCD);
    riyosyaLayout->addRow(QStringLiteral("公費負担者番号："), lblKohiFutansyaID);
    riyosyaLayout->addRow(QStringLiteral("公費受給者番号："), lblKohiJyukyusyaID);
    riyosyaLayout->addRow(QStringLiteral("被保険者番号："), lblHiHokensyaCD);
    riyosyaLayout->addRow(QStringLiteral("性別："), lblSeibetu);
    riyosyaLayout->addRow(QStringLiteral("生年月日："), lblSeinengappi);
    riyosyaLayout->addRow(QStringLiteral("要介護状態区分："), cbYokaigoJyotaiKubun);
    riyosyaLayout->addRow(QStringLiteral("認定有効期間："), period);
    PageControl1->addTab(riyosya, QStringLiteral("利用者詳細"));

    for (QDateEdit* date : {dtpTodokedeDate, dtpStartDate, dtpEndDate}) {
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setCalendarPopup(true);
    }

    bibRepUpd = button(this, "bibRepUpd", QStringLiteral("保存"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(bibRepUpd);
    commands->addWidget(bibEnd);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(label(this, QStringLiteral("エラー内容：")));
    layout->addWidget(lboErr);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(commands);

    // cbServiceCode, edTanisuu and cbSienSenmoninCD have handlers of their own, which fill a
    // dependent field and then call changed(). The other fields have nothing that depends on them
    // and go straight to changed(). A new input field needs one of the two, or bibEndClick won't
    // offer to save it.
    connect(bibRepUpd, &QPushButton::clicked, this, &Tfrm_RKD00450::bibRepUpdClick);
    connect(bibEnd, &QPushButton::clicked, this, &Tfrm_RKD00450::bibEndClick);
    connect(cbServiceCode, &QComboBox::currentIndexChanged, this, &Tfrm_RKD00450::cbServiceCodeChange);
    connect(edTanisuu, &QLineEdit::textChanged, this, &Tfrm_RKD00450::edTanisuuChange);
    connect(cbSienSenmoninCD, &QComboBox::currentIndexChanged, this, &Tfrm_RKD00450::cbSienSenmoninCDChange);
    connect(cbYokaigoJyotaiKubun, &QComboBox::currentIndexChanged, this, [this] { changed(); });
    for (QDateEdit* date : {dtpTodokedeDate, dtpStartDate, dtpEndDate})
        connect(date, &QDateEdit::dateChanged, this, [this] { changed(); });
    for (TZXEdit* edit : {edSeikyuKingaku, edSienSenmoninNO, edTekiyo})
        connect(edit, &QLineEdit::textChanged, this, [this] { changed(); });
    FormCreate();
    resize(720, 560);
}

Tfrm_RKD00450::~Tfrm_RKD00450() = default;

// Stores the key and the header texts without reading anything. The master is kept as a pointer,
// so it must stay alive as long as the form can be shown.
void Tfrm_RKD00450::SetParam(const QString& riyosyaID, const QString& riyosyaName, int jigyosyoCD,
                             const QString& jigyosyoName, const QString& jigyosyoNo, const QString& address,
                             int yosikiCD, int seikyuYM, int serviceYM, int seikyuKbn, TMasterInfo& master,
                             const QString& hihokenNo, int sichosonCD, rtl::TDateTime kakutei, int tankiKey)
{
    m_riyosyaID = riyosyaID;
    m_riyosyaName = riyosyaName;
    m_jigyosyoCD = jigyosyoCD;
    m_jigyosyoName = jigyosyoName;
    m_jigyosyoNo = jigyosyoNo;
    m_address = address;
    m_yosikiCD = yosikiCD;
    m_seikyuYM = seikyuYM;
    m_serviceYM = serviceYM;
    m_seikyuKbn = seikyuKbn;
    m_master = &master;
    m_hihokenNo = hihokenNo;
    m_sichosonCD = sichosonCD;
    m_kakutei = kakutei;
    m_tankiKey = tankiKey;
}

// Keeps plain pointers and takes no ownership: database and runs must outlive their use here.
void Tfrm_RKD00450::SetClaim(db::Database& database, claimtargets::TClaimTargetRuns& runs)
{
    m_database = &database;
    m_runs = &runs;
}

// ---- care levels, amounts, service kinds

QStringList Tfrm_RKD00450::CareLevelEntries(int serviceYM)
{
    QStringList entries;
    // Keeps the order of the table, so that an index in the combo box can go straight to
    // IndexToYokaigoCD with the same month.
    for (const CareLevel& level : levelsOf(serviceYM))
        entries << QString::fromUtf16(level.text);
    return entries;
}

// Gives -1 for a code that the month's list does not have. The combo box then shows no level, and
// validate() refuses to save until one is chosen.
int Tfrm_RKD00450::YokaigoCDToIndex(int code, int serviceYM)
{
    const std::vector<CareLevel> levels = levelsOf(serviceYM);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (levels[index].code == code)
            return static_cast<int>(index);
    }
    return -1;
}

// The reverse of YokaigoCDToIndex; an index outside the month's list, such as -1 for no selection,
// gives no code.
std::optional<int> Tfrm_RKD00450::IndexToYokaigoCD(int index, int serviceYM)
{
    const std::vector<CareLevel> levels = levelsOf(serviceYM);
    if (index < 0 || index >= static_cast<int>(levels.size()))
        return std::nullopt;
    return levels[static_cast<std::size_t>(index)].code;
}

// A price of 1021 and 1053 units give 1075113, which is cut to 10751 yen. The price is widened
// before the multiplication, so the product is not worked out in int.
qint64 Tfrm_RKD00450::AmountOf(int tanka, qint64 units)
{
    // In whole numbers: the price in hundredths of a yen times the units, cut to yen.
    return static_cast<qint64>(tanka) * units / 100;
}

QString Tfrm_RKD00450::ServiceKindOf(int yosikiCD)
{
    // Form 6 is the care plan (kind 43); forms 72 and 73 the preventive plan (kind 46).
    return yosikiCD == 6 ? QStringLiteral("43") : QStringLiteral("46");
}

// ---- loading

void Tfrm_RKD00450::FormCreate()
{
    // Called from the constructor, when no list has been filled yet. The combo boxes therefore get
    // index -1, and the dates get today in place of an empty value.
    for (TZXLabel* shown : {lblSeikyuNengetu, lblTeikyoNengetu, lblSeikyuKubun, lblJigyosyoID, lblJigyosyoName, lblRiyosyaID,
                            lblRiyosyaName, lblTanisuTanka, lblHokensyaCD, lblKohiFutansyaID, lblKohiJyukyusyaID,
                            lblHiHokensyaCD, lblSeibetu, lblSeinengappi})
        shown->clear();
    edTanisuu->clear();
    edSeikyuKingaku->clear();
    for (QDateEdit* date : {dtpTodokedeDate, dtpStartDate, dtpEndDate})
        date->setDate(QDate::currentDate());
    cbYokaigoJyotaiKubun->setCurrentIndex(-1);
    cbServiceCode->setCurrentIndex(-1);
    cbSienSenmoninCD->setCurrentIndex(cbSienSenmoninCD->count() > 0 ? 0 : -1);
}

// Loads the statement for each showing. While m_loading is true, the signals raised by filling the
// fields don't count as edits, and m_changed is cleared once the fill is over. m_closing is reset
// as well, because a form closed before would otherwise let its next close pass without the
// question about saving.
void Tfrm_RKD00450::doShow()
{
    if (m_database == nullptr || m_runs == nullptr || m_master == nullptr)
        return;
    m_loading = true;
    m_closing = false;
    Load();
    ZXR().WSetWorkAreaCenter(this);
    m_loading = false;
    m_changed = false;
}

// Fills the form from the fee, the recipient and the office, read in that order. The first record
// that can't be found ends the load with a message and false. The error list comes first, so the
// logged errors are shown even when a record is missing.
bool Tfrm_RKD00450::Load()
{
    ShowErrList();
    PageControl1->setCurrentIndex(kPageMeisai);
    setNumberEditEnabled(false);
    {
        const QSignalBlocker quiet(cbYokaigoJyotaiKubun);
        cbYokaigoJyotaiKubun->clear();
        cbYokaigoJyotaiKubun->addItems(CareLevelEntries(m_serviceYM));
        cbYokaigoJyotaiKubun->setCurrentIndex(-1);
    }
    edSienSenmoninNO->setEnabled(true);

    THokenInfo& hoken = m_runs->Hoken();
    // New objects for each load, so nothing of a statement shown earlier stays in them. The first
    // two work on the THokenInfo that belongs to m_runs.
    m_fee = std::make_unique<TKyotakuKikkInfo>(hoken);
    m_recipient = std::make_unique<TSRiyosyaInfo>(hoken);
    m_office = std::make_unique<TJigyosyoInfo>();
    db::Query query(*m_database);
    if (!m_fee->fLoadKyotakuKikk(query, m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("居宅サービス計画費情報がありません。"));
        return false;
    }
    const TClaimKey claim{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD};
    TRiyosyaInfo& recipient = m_recipient->Riyosya();
    // m_keikakuKbn and m_keikakuJigyosyoCD go through this call and later into fSaveSRiyosyaInfo,
    // which takes the two in the opposite order.
    if (!m_recipient->fReadSRiyosyaInfo(query, claim, recipient, m_keikakuKbn, m_keikakuJigyosyoCD, m_tankiKey != 0)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("利用者情報がありません。"));
        return false;
    }
    // The code for the office lookup depends on the form: 6 gives 600, 73 gives 2600 and any other
    // form 1600.
    const int sigenCD = m_yosikiCD == 6 ? 600 : m_yosikiCD == 73 ? 2600 : 1600;
    if (!m_office->Load(query, m_serviceYM, sigenCD, m_jigyosyoCD)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), QString(), QStringLiteral("事業所情報がありません。"));
        return false;
    }
    // Reads from all three records, so it has to wait until each of them is loaded.
    fillLabels();
    {
        const QSignalBlocker quiet(cbYokaigoJyotaiKubun);
        cbYokaigoJyotaiKubun->setCurrentIndex(YokaigoCDToIndex(recipient.YokaigoKbnCD, m_serviceYM));
    }
    dtpStartDate->setDate(qdate(recipient.YukoKikanHajime));
    dtpEndDate->setDate(qdate(recipient.YukoKikanOwari));

    LoadServiceCodes();
    {
        // Signals must be blocked here and not just ignored through m_loading: cbServiceCodeChange
        // would put the master's unit count into edTanisuu even while loading. A saved code that
        // is not in the month's list leaves the box at -1, and validate() then asks for a choice.
        const QSignalBlocker quiet(cbServiceCode);
        cbServiceCode->setCurrentIndex(-1);
        for (int index = 0; index < cbServiceCode->count(); ++index) {
            if (codeOfEntry(cbServiceCode->itemText(index)) == m_fee->ServiceCode)
                cbServiceCode->setCurrentIndex(index);
        }
    }
    // The order matters. Setting the units runs edTanisuuChange, which writes a calculated amount;
    // the saved amount is set afterwards and replaces it. The other way round, an amount entered
    // by hand would be lost on each load.
    edTanisuu->setText(QString::number(m_fee->Tensu));
    edSeikyuKingaku->setText(QString::number(m_fee->Kingaku));

    // A recipient without benefit ("H...") has no care-plan request to notify.
    const bool withoutBenefit = recipient.HihokenNo.startsWith(u'H');
    lblTodokedeDate->setVisible(!withoutBenefit);
    dtpTodokedeDate->setVisible(!withoutBenefit);
    if (!withoutBenefit)
        dtpTodokedeDate->setDate(qdate(m_fee->TodokedeDate));
    edTekiyo->setText(m_fee->Tekiyo);

    LoadCareManagers();
    {
        // Entry 0 is "(設定しない)", so m_staff[0] is entry 1 of the box, and a code that is not found
        // leaves entry 0 chosen. Blocked signals keep cbSienSenmoninCDChange from filling in the
        // number of the staff master.
        const QSignalBlocker quiet(cbSienSenmoninCD);
        cbSienSenmoninCD->setCurrentIndex(0);
        for (std::size_t index = 0; index < m_staff.size(); ++index) {
            if (m_staff[index].Code == m_fee->StaffCD) {
                cbSienSenmoninCD->setCurrentIndex(static_cast<int>(index) + 1);
                setNumberEditEnabled(true);
            }
        }
    }
    // The number saved with the statement, which may differ from the one in m_staff. It stays
    // until the user picks another care manager or types over it.
    edSienSenmoninNO->setText(m_fee->CareManagerNo);

    // A statement with a confirmation date is shown but can't be changed. setEditable follows the
    // choice of the care manager, because setNumberEditEnabled(true) above would otherwise open
    // the number field again.
    m_readOnly = m_kakutei > 0;
    setEditable(!m_readOnly);
    setRevisionControlsVisible(fChkSinTeikyo200604(m_serviceYM));
    return true;
}

// Fills the texts that can't be edited, partly from SetParam and partly from the loaded records.
void Tfrm_RKD00450::fillLabels()
{
    const TRiyosyaInfo& recipient = m_recipient->Riyosya();
    lblSeikyuNengetu->setText(eraMonth(m_seikyuYM));
    lblTeikyoNengetu->setText(eraMonth(m_serviceYM));
    lblSeikyuKubun->setText(categoryText(m_seikyuKbn));
    lblJigyosyoID->setText(m_jigyosyoNo.isEmpty() ? QString() : padded(m_jigyosyoNo, 10));
    lblJigyosyoName->setText(m_jigyosyoName);
    lblRiyosyaID->setText(zxcommon::fChrKeyPut(m_riyosyaID));
    lblRiyosyaName->setText(m_riyosyaName);
    // The price is held in hundredths of a yen, so 1021 is shown as "10.21円". The division in
    // floating point is for display; amounts are worked out by AmountOf in whole numbers.
    lblTanisuTanka->setText(QString::number(m_office->Tanka / 100.0, 'f', 2) + QStringLiteral("円"));
    // The empty case is kept apart, since padding it would show "000000".
    lblHokensyaCD->setText(recipient.HokensyaNo.isEmpty() ? QString() : padded(recipient.HokensyaNo, 6));
    lblKohiFutansyaID->setText(kohiText(m_fee->KohiFutansyaNo, 8));
    lblKohiJyukyusyaID->setText(kohiText(m_fee->KohiJukyusyaNo, 7));
    lblHiHokensyaCD->setText(recipient.HihokenNo);
    lblSeibetu->setText(recipient.Seibetu == u"男" ? QStringLiteral("男") : QStringLiteral("女"));
    lblSeinengappi->setText(eraDate(recipient.BirthDate));
}

void Tfrm_RKD00450::LoadServiceCodes()
{
    // Clearing and filling the box changes its current index. Unblocked, that would run
    // cbServiceCodeChange and replace the units with those of the first entry.
    const QSignalBlocker quiet(cbServiceCode);
    cbServiceCode->clear();
    db::Query query(*m_database);
    try {
        // Takes the codes of the form's service kind that are valid on the first day of the
        // service month, both limits included. For 202404 the date passed is the text "20240401".
        query.setSql(QStringLiteral(
            "select \"０１サービス種類CD\", \"０２サービス項目CD\", \"０６サービス略称\", \"０７単位数\" from BASIC.介護サービスマスタ"
            " where \"０１サービス種類CD\" = :ServiceSyurui and \"０４適用開始年月日\" <= :YYYYMMDD"
            " and \"０５適用終了年月日\" >= :YYYYMMDD order by \"０１サービス種類CD\", \"０２サービス項目CD\""));
        query.parameter(QStringLiteral("ServiceSyurui")).setText(ServiceKindOf(m_yosikiCD));
        query.parameter(QStringLiteral("YYYYMMDD")).setText(QString::number(m_serviceYM * 100 + 1));
        query.open();
        for (; !query.eof(); query.next()) {
            // Kind, "･", item, a blank and the short name in 50 bytes, then the unit count.
            const QString head = query.field(0).asText() + QStringLiteral("･") + query.field(1).asText() + u' '
                                 + query.field(2).asText();
            // cbServiceCodeChange reads the unit count back from byte 51, and codeOfEntry reads
            // the code from the front. The text of an entry is thus also its data: a change to the
            // width or the separator has to be made in all three places.
            cbServiceCode->addItem(rtl::fitBytes(head, 50) + query.field(3).asText());
        }
        query.close();
    } catch (const db::EngineError& error) {
        // After an error the form stays usable with the entries read so far, which may be none.
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("介護サービスマスタ"));
    }
}

void Tfrm_RKD00450::LoadCareManagers()
{
    const QSignalBlocker quiet(cbSienSenmoninCD);
    cbSienSenmoninCD->clear();
    m_staff.clear();
    // The entry for "no care manager" has no counterpart in m_staff, which is why each conversion
    // between list index and m_staff shifts by one.
    cbSienSenmoninCD->addItem(kNoCareManager);
    db::Query query(*m_database);
    try {
        // Finds the staff through the service units of the office. One person can belong to
        // several units of the same office, and distinct keeps such a person from being listed
        // more than once.
        query.setSql(QStringLiteral(
            "select distinct A.職員ＣＤ, A.職員姓, A.職員名, A.介護支援専門員番号"
            " from BASIC.職員マスタ A, BASIC.職員所属 B, BASIC.サービス機関 C"
            " where A.介護支援専門員区分 = '2' and A.職員ＣＤ = B.職員所属ＣＤ and B.サービス機関ＣＤ = C.サービス機関ＣＤ"
            " and C.事業所ＣＤ = :JigyosyoCD order by A.職員ＣＤ"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(m_jigyosyoCD);
        query.open();
        for (; !query.eof(); query.next()) {
            // Entry and m_staff record are added in the same step, so their order stays the same.
            cbSienSenmoninCD->addItem(query.field(1).asText().trimmed() + u' ' + query.field(2).asText().trimmed());
            m_staff.push_back({static_cast<int>(query.field(0).asInteger()), query.field(3).asText()});
        }
        query.close();
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("職員マスタ"));
    }
}

// Shows the errors logged for this statement. It is used on loading and again after each data
// check that succeeds.
void Tfrm_RKD00450::ShowErrList()
{
    TKaigoSeikyu& claim = m_runs->Claim();
    // The claim object belongs to m_runs and is not reserved for this form, so the key is set
    // before each use.
    claim.SetSeikyuKey(m_serviceYM, m_riyosyaID, -1, m_yosikiCD, m_hihokenNo, m_sichosonCD, m_tankiKey != 0);
    QStringList errors;
    db::Query query(*m_database);
    // Leaves before the list is cleared: if the errors can't be read, the lines shown so far
    // remain.
    if (!claim.ErrCheck(query, errors))
        return;
    lboErr->clear();
    for (const QString& line : errors) {
        auto* item = new QListWidgetItem(line, lboErr);
        item->setToolTip(line);   // the line under the mouse, read whole
    }
}

// Switches the input fields and the save button, while the close button always stays usable. The
// number field is turned off here but never on, because whether it is open depends on the chosen
// care manager.
void Tfrm_RKD00450::setEditable(bool editable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cbYokaigoJyotaiKubun, dtpStartDate, dtpEndDate, cbServiceCode,
                                                            edTanisuu, edSeikyuKingaku, edTekiyo, dtpTodokedeDate,
                                                            cbSienSenmoninCD, bibRepUpd})
        control->setEnabled(editable);
    if (!editable)
        edSienSenmoninNO->setEnabled(false);
}

// The fields are hidden but not emptied. writeRecords reads them whether they are visible or not,
// so the loaded values are written back unchanged.
void Tfrm_RKD00450::setRevisionControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{edTekiyo, edSienSenmoninNO, cbSienSenmoninCD, lblTekiyo,
                                                            lblSienSenmoninCD, lblSienSenmoninNO})
        control->setVisible(visible);
}

// Besides the state, the background is set as well: a closed field gets the form's button colour.
// The palette is copied first, so its other colours stay as they are.
void Tfrm_RKD00450::setNumberEditEnabled(bool enabled)
{
    edSienSenmoninNO->setEnabled(enabled);
    QPalette colours = edSienSenmoninNO->palette();
    colours.setColor(QPalette::Base, palette().color(enabled ? QPalette::Base : QPalette::Button));
    edSienSenmoninNO->setPalette(colours);
}

// ---- editing

void Tfrm_RKD00450::changed()
{
    // Notes an edit by the user, which makes bibEndClick ask about saving. Values set by Load pass
    // through here too and are held off by m_loading.
    if (!m_loading)
        m_changed = true;
}

// Takes the unit count from the chosen entry. Setting the text starts edTanisuuChange, which works
// out the amount. If the new count equals the text already there, no signal follows and the amount
// stays as it is.
void Tfrm_RKD00450::cbServiceCodeChange()
{
    const int index = cbServiceCode->currentIndex();
    if (index >= 0)
        edTanisuu->setText(rtl::midBytes(cbServiceCode->itemText(index), 51, 10).trimmed());
    changed();
}

// Works out the amount anew with each change of the units, which replaces an amount typed before.
// To keep an amount that differs from price times units, it has to be entered after the units.
void Tfrm_RKD00450::edTanisuuChange()
{
    const QString units = edTanisuu->text().trimmed();
    if (units.isEmpty()) {
        // Without units there is no amount, and validate() refuses both empty fields; a 0 here
        // would pass its check.
        edSeikyuKingaku->clear();
    } else {
        const qint64 count = units.toLongLong();   // not a number: 0
        // Until the office is loaded there is no price, and the amount comes out as 0.
        edSeikyuKingaku->setText(QString::number(AmountOf(m_office ? m_office->Tanka : 0, count)));
    }
    changed();
}

// Entry 0, no selection and an index beyond m_staff all mean "no care manager": the number is
// cleared and its field closed. Otherwise the number of m_staff[index - 1] is filled in, so the
// second entry of the box takes the first record; the user may then change it.
void Tfrm_RKD00450::cbSienSenmoninCDChange()
{
    const int index = cbSienSenmoninCD->currentIndex();
    if (index <= 0 || index > static_cast<int>(m_staff.size())) {
        edSienSenmoninNO->clear();
        setNumberEditEnabled(false);
    } else {
        setNumberEditEnabled(true);
        edSienSenmoninNO->setText(m_staff[static_cast<std::size_t>(index - 1)].SenmoninNo);
    }
    changed();
}

// ---- saving

bool Tfrm_RKD00450::validate()
{
    // Returns false so that each check can pass the result straight on. The page is changed before
    // the focus is set, because the field may be on the tab that is hidden.
    const auto refuse = [&](const QString& text, int page, QWidget* focus) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, text);
        PageControl1->setCurrentIndex(page);
        focus->setFocus();
        return false;
    };
    if (cbYokaigoJyotaiKubun->currentIndex() < 0)
        return refuse(QStringLiteral("要介護認定区分を選択して下さい"), kPageRiyosya, cbYokaigoJyotaiKubun);
    // A period that starts and ends on the same day is accepted.
    if (dtpEndDate->date() < dtpStartDate->date())
        return refuse(QStringLiteral("要介護認定有効期間の終了日が開始日より小さくなっています"), kPageRiyosya, dtpEndDate);
    if (cbServiceCode->currentIndex() < 0)
        return refuse(QStringLiteral("サービスコードを選択して下さい"), kPageMeisai, cbServiceCode);
    if (edTanisuu->text().isEmpty())
        return refuse(QStringLiteral("単位数を入力して下さい"), kPageMeisai, edTanisuu);
    if (edSeikyuKingaku->text().isEmpty())
        return refuse(QStringLiteral("請求金額を入力して下さい"), kPageMeisai, edSeikyuKingaku);
    // Counts characters, so 999999 is the largest amount accepted, and leading zeros count as
    // well. The limit also keeps the amount within the range of the toInt() call in writeRecords.
    if (edSeikyuKingaku->text().size() > 6)
        return refuse(QStringLiteral("請求金額が６桁を超えています"), kPageMeisai, edSeikyuKingaku);
    return true;
}

void Tfrm_RKD00450::bibRepUpdClick()
{
    save(true);
}

// Checks, asks if told to, writes and then runs the data check. It returns true only if the
// records were committed. bibEndClick passes false for ask, as the user has already answered
// there.
bool Tfrm_RKD00450::save(bool ask)
{
    // m_fee is null before the first load and after doClose; there is nothing to write then.
    if (m_readOnly || !m_fee)
        return false;
    if (!validate())
        return false;
    if (ask && zxcommon::fMsgBox(QStringLiteral("M4501"), QString(), QStringLiteral("保存しますか？")) != zxcommon::AnswerYes) {
        // Nothing written; the logged errors are shown afresh all the same.
        runDataCheck();
        return false;
    }
    bool written = false;
    {
        // The guard closes the loading display however writeRecords ends. The block limits it to
        // the writing, so it is gone before the data check starts.
        zxcommon::fOpenLoading();
        const auto closeLoading = qScopeGuard([] { zxcommon::pCloseLoading(); });
        written = writeRecords();
    }
    if (!written)
        return false;
    // With this cleared, closing right after a save asks no further question. A save that fails
    // returns earlier and leaves the mark set.
    m_changed = false;
    runDataCheck();
    return true;
}

// Moves the values from the controls into the two records and saves both in one transaction, so
// that recipient and fee can't get out of step. A rollback undoes the database alone: the records
// in memory keep the new values until the next save fills them from the controls again.
bool Tfrm_RKD00450::writeRecords()
{
    const TClaimKey claim{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD};
    TRiyosyaErrLog errLog(m_runs->Hoken());
    db::Query query(*m_database);
    try {
        m_database->startTransaction();
        TRiyosyaInfo& recipient = m_recipient->Riyosya();
        // validate() has made sure that a level is chosen, and the list was built for the same
        // service month, so the 0 is a mere fallback.
        recipient.YokaigoKbnCD = IndexToYokaigoCD(cbYokaigoJyotaiKubun->currentIndex(), m_serviceYM).value_or(0);
        recipient.YukoKikanHajime = rtl::fromQDate(dtpStartDate->date());
        recipient.YukoKikanOwari = rtl::fromQDate(dtpEndDate->date());
        // The recipient is saved first. If either save returns false, the transaction is rolled
        // back and the caller gets false without a message from here.
        if (!m_recipient->fSaveSRiyosyaInfo(query, true, claim, m_keikakuJigyosyoCD, m_keikakuKbn, m_tankiKey != 0, true)) {
            m_database->rollback();
            return false;
        }
        const int staff = cbSienSenmoninCD->currentIndex();
        m_fee->TodokedeDate = rtl::fromQDate(dtpTodokedeDate->date());
        m_fee->ServiceCode = codeOfEntry(cbServiceCode->currentText());
        m_fee->Tensu = edTanisuu->text().toInt();
        m_fee->Kingaku = edSeikyuKingaku->text().toInt();
        m_fee->CareManagerNo = edSienSenmoninNO->text();
        m_fee->Tekiyo = edTekiyo->text();
        // Turns the list index back into a staff code: entry 1 is m_staff[0], and "(設定しない)" is
        // saved as -1.
        m_fee->StaffCD = staff > 0 && staff <= static_cast<int>(m_staff.size())
                             ? m_staff[static_cast<std::size_t>(staff - 1)].Code
                             : -1;
        int status = 1;
        if (!m_fee->fSaveKyotakuKikk(query, true, claim, errLog, status, m_fee->StaffCD, m_fee->Tekiyo,
                                     m_fee->CareManagerNo)) {
            m_database->rollback();
            return false;
        }
        m_database->commit();
        return true;
    } catch (const db::EngineError& error) {
        // The error may come from startTransaction itself, and then there is nothing to roll back.
        if (m_database->inTransaction())
            m_database->rollback();
        claims::showClaimDatabaseError(QStringLiteral("M3008"), kCaption, error, QStringLiteral("居宅SVC計画費情報"));
        return false;
    }
}

// Has the engine check the statement again and shows what it logged. If the check does not
// succeed, the list on the form stays as it was. It works on the data in the database, so save()
// calls it after the commit.
void Tfrm_RKD00450::runDataCheck()
{
    const TClaimKey claim{m_seikyuYM, m_serviceYM, m_jigyosyoCD, m_riyosyaID, m_yosikiCD};
    db::Query query1(*m_database), query2(*m_database), query3(*m_database);
    if (m_runs->Check().fSeikyuDataCheck(query1, query2, query3, m_runs->LogQuery(), claim, m_hihokenNo, m_sichosonCD,
                                         m_tankiKey != 0))
        ShowErrList();
}

// ---- closing

void Tfrm_RKD00450::bibEndClick()
{
    // A read-only form never asks. Cancel returns with m_closing still false, which tells
    // doCloseQuery to keep the window open.
    if (m_changed && !m_readOnly) {
        const ui::MessageAnswer answer = ZXR().MSaveCheck(QStringLiteral("保存"));
        if (answer == ui::MessageAnswer::Cancel)
            return;
        if (answer == ui::MessageAnswer::Yes)
            save(false);
    }
    // Set before the modal result, so that a close query that follows from it passes at once and
    // does not ask a second time.
    m_closing = true;
    setModalResult(1);
}

// Lets the window close once bibEndClick has agreed to it.
bool Tfrm_RKD00450::doCloseQuery()
{
    if (m_closing)
        return true;
    // The window's own close goes the way of "閉じる".
    bibEndClick();
    return m_closing;
}

// Releases the records of the statement. The pointers from SetParam and SetClaim stay, so the form
// can be shown again, and doShow then loads everything anew.
void Tfrm_RKD00450::doClose(ui::CloseAction&)
{
    m_fee.reset();
    m_recipient.reset();
    m_office.reset();
    m_staff.clear();
}
