/*
 * Maintains the transfer groups through a chain of modal screens: a list of groups, the settings
 * of one group, and smaller dialogs for a billing-group link, a creditor account and that
 * account's customised output. Each screen works on an object its caller hands in and reports
 * through the modal result; on ui::mrOk the caller takes the result over and refills its grid.
 * Where a dialog changes its object before it is accepted, the caller passes a copy, so cancelling
 * only drops that copy. Links and accounts are changed in the group in memory, and the group is
 * written by the settings screen in one transaction.
 */
#include "modules/billing/accounttransfer/KofuriGroupScreens.h"
#include "modules/billing/accounttransfer/ScreenParts.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/rtl/DateTime.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QDateEdit>
#include <QHeaderView>
#include <QTableWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <climits>

TZXModuleRuntime& ZXModuleRuntime();

using accounttransfer::screen::ClosingButtons;
using accounttransfer::screen::closingButtons;
using accounttransfer::screen::comboCode;
using accounttransfer::screen::fillCodes;
using accounttransfer::screen::RecordButtons;
using accounttransfer::screen::recordButtons;
using accounttransfer::screen::grid;
using accounttransfer::screen::selectCode;
using accounttransfer::screen::setRow;

namespace {

// These texts name the tab a refusal belongs to. btnSaveClick compares the page with the words
// 取引先口座 written out again, and the tab captions repeat them too, so a change of wording has to be
// made in each of these places.
const QString kBasicPage = QStringLiteral("基本設定");
const QString kKozaPage = QStringLiteral("取引先口座");

// The months of a period as yyyymm, the open end as the widest month.
std::pair<int, int> months(const TZXDateRange& period)
{
    // An end month of 0 counts as open and becomes INT_MAX, which spares the overlap test a
    // special case: 202004 to 202103 stays {202004, 202103}, while an open period from 202004
    // becomes {202004, INT_MAX}.
    const int from = billing::yyyymm(*period.FrDate());
    const int to = billing::yyyymm(*period.ToDate());
    return {from, to == 0 ? INT_MAX : to};
}

// A radio group of the codes, laid out in a row of the parent.
QButtonGroup* radios(QWidget* parent, QHBoxLayout* row, std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto* group = new QButtonGroup(parent);
    int id = 0;
    for (const auto& [code, text] : items) {
        auto* button = new QRadioButton(QString::fromUtf8(text), parent);
        // The code is kept as a property of the button because the group's ids are only positions.
        // radioCode and checkRadio both go through this property, so the buttons can be reordered
        // without changing what is stored.
        button->setProperty("code", QLatin1String(code));
        group->addButton(button, id++);
        row->addWidget(button);
    }
    // The stretch has to remain the last item of the row: the end-of-file row inserts its label at
    // count() - 1 and counts on finding the stretch there.
    row->addStretch();
    return group;
}

QString radioCode(const QButtonGroup& group)
{
    // With no button checked the code is empty. An unset value therefore survives opening and
    // accepting the dialog: checkRadio finds no button for it, and this method answers an empty
    // text again.
    const QAbstractButton* checked = group.checkedButton();
    return checked != nullptr ? checked->property("code").toString() : QString();
}

void checkRadio(QButtonGroup& group, const QString& code)
{
    // A code that matches no button leaves the group as it stands. setChecked does not send
    // idClicked, so a caller whose layout depends on the choice has to refresh it itself, as Open
    // does through rgKozaKbnZXChange.
    for (QAbstractButton* button : group.buttons())
        if (button->property("code").toString() == code)
            button->setChecked(true);
}

QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #800000;"));
    return label;
}

} // namespace

namespace accounttransfer {

// Answers the first refusal found together with the tab to show, or nullopt when the group may be
// saved. It looks only at the group object and not at the screen, so btnSaveClick has to call
// TakeControls beforehand or the check would judge the old values.
std::optional<SettingRefusal> CheckKofuriGroup(const TZUKofuriGroup& AGroup)
{
    if (!AGroup.IsKanriKikanOK())
        return SettingRefusal{QStringLiteral("管理期間外に口座振替データが作成済みです。"), kBasicPage};
    if (AGroup.KofuriSeikyuGroupList->Count() == 0)
        return SettingRefusal{QStringLiteral("請求グループを設定してください。"), kBasicPage};
    if (AGroup.KofuriTorihikiKozaList->Count() == 0)
        return SettingRefusal{QStringLiteral("取引先口座を設定してください。"), kKozaPage};
    const TZXDate& start = *AGroup.KanriKikan->FrDate();
    const TZXDate& end = *AGroup.KanriKikan->ToDate();
    // An end counts only when the switch is on and a month is present. A group with the switch on
    // but no month is treated as open, and neither the order of its months nor the end of its
    // links is tested.
    const bool hasEnd = AGroup.KanriEndKbn->Value() && !end.IsNull();
    if (!start.IsNull() && hasEnd && billing::yyyymm(end) < billing::yyyymm(start))
        return SettingRefusal{QStringLiteral("管理開始・終了月の大小関係に誤りがあります。"), kBasicPage};
    for (int index = 0; index < AGroup.KofuriSeikyuGroupList->Count(); ++index) {
        const TZUKofuriSeikyuGroup& link = *AGroup.SeikyuGroup(index);
        const TZXDate& linkEnd = *link.KanriKikan->ToDate();
        // Each link has to lie within the months of the group. For a group from 202004 to 202103,
        // a link starting in 202003 is refused here, and one running from 202004 to 202104 is
        // refused by the test after it.
        if (billing::yyyymm(*link.KanriKikan->FrDate()) < billing::yyyymm(start))
            return SettingRefusal{QStringLiteral("管理開始月が請求グループの管理開始月以降に設定されています。"), kBasicPage};
        // A link without an end runs past the end of any group that has one, so it is refused
        // without comparing months. A group without an end skips this test altogether.
        if (hasEnd && (linkEnd.IsNull() || billing::yyyymm(linkEnd) > billing::yyyymm(end)))
            return SettingRefusal{QStringLiteral("管理終了月が請求グループの管理終了月以前に設定されています。"), kBasicPage};
    }
    return std::nullopt;
}

// Answers the text of the refusal, empty when the link is acceptable. The same billing group may
// be linked several times as long as the periods share no month. ALink is recognised in the list
// by its address, so a caller that checks an edited copy has to leave the original out of ALinks
// itself.
QString CheckKofuriSeikyuGroup(const TZUKofuriSeikyuGroup& ALink, const TZXList& ALinks)
{
    const auto [from, to] = months(*ALink.KanriKikan);
    if (!ALink.KanriKikan->FrDate()->IsNull() && !ALink.KanriKikan->ToDate()->IsNull() && to < from)
        return QStringLiteral("管理開始・終了月の大小関係に誤りがあります。");
    for (int index = 0; index < ALinks.Count(); ++index) {
        const auto* other = zx::zx_cast<TZUKofuriSeikyuGroup>(ALinks.Items(index));
        if (other == nullptr || other == &ALink || other->SeikyuGroupNO->Number() != ALink.SeikyuGroupNO->Number())
            continue;
        const auto [otherFrom, otherTo] = months(*other->KanriKikan);
        // Both ends are inclusive. Take 202004 to 202103 against an open period from 202103:
        // 202004 <= INT_MAX and 202103 <= 202103 both hold, so the shared month is refused. If the
        // open period starts in 202104, 202104 <= 202103 fails and the link passes.
        if (from <= otherTo && otherFrom <= to)
            return QStringLiteral("同一の請求グループが設定された管理期間内に既に登録されています。");
    }
    return QString();
}

} // namespace accounttransfer

// --- the creditor-account dialog --------------------------------------------------------

TfrmTorihikiKoza::TfrmTorihikiKoza(QWidget* AParent)
    : ui::Form(AParent)
    , FBanks(std::make_unique<TZBBankListView>())
    , FBank(std::make_unique<TZBBank>())
{
    setWindowTitle(QStringLiteral("取引先口座の設定"));
    // The banks have to be read before fillBanks runs further down, because that method only
    // copies what FBanks already holds into the combo.
    FBanks->LoadFromDB();
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QFormLayout;
    edtTorihikiKozaName = new QLineEdit(this);
    nameRow->addRow(QStringLiteral("取引先口座名"), edtTorihikiKozaName);
    layout->addLayout(nameRow);
    pcKoza = new QTabWidget(this);
    layout->addWidget(pcKoza);

    // 口座情報
    auto* accountPage = new QWidget(pcKoza);
    auto* accountLayout = new QVBoxLayout(accountPage);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(new QLabel(QStringLiteral("口座区分"), accountPage));
    rgKozaKbn = radios(accountPage, kindRow, {{"1", "銀行"}, {"2", "郵便局"}});
    accountLayout->addLayout(kindRow);

    pnlGinko = new QWidget(accountPage);
    auto* bank = new QFormLayout(pnlGinko);
    lblGinko = new QPushButton(QStringLiteral("金融機関名"), pnlGinko);
    lblGinko->setFlat(true);
    cboGinko = new QComboBox(pnlGinko);
    fillBanks();
    bank->addRow(lblGinko, cboGinko);
    lblSiten = new QPushButton(QStringLiteral("支店名"), pnlGinko);
    lblSiten->setFlat(true);
    cboSiten = new QComboBox(pnlGinko);
    bank->addRow(lblSiten, cboSiten);
    cboYokinSyumoku = new QComboBox(pnlGinko);
    fillCodes(*cboYokinSyumoku, {{"1", "普通"}, {"2", "当座"}, {"9", "その他"}});
    lblYokinSyumoku = new QLabel(QStringLiteral("預金項目"), pnlGinko);
    bank->addRow(lblYokinSyumoku, cboYokinSyumoku);
    edtKozaNum = new QLineEdit(pnlGinko);
    bank->addRow(QStringLiteral("口座番号"), edtKozaNum);
    edtItakusyaCD = new QLineEdit(pnlGinko);
    bank->addRow(QStringLiteral("委託者コード"), edtItakusyaCD);
    edtItakusyaName = new QLineEdit(pnlGinko);
    bank->addRow(QStringLiteral("委託者名"), edtItakusyaName);
    bank->addRow(note(pnlGinko, QStringLiteral("《口座振替処理時の注意事項》\n"
                                               "カタカナの小文字「ｧｨｩｪｫｬｭｮｯ」は使用できません。\n"
                                               "例）「ｲﾀｸｼｬ」の場合 ⇒ 「ｲﾀｸｼﾔ」としてください\n"
                                               "小文字のあるデータを使用する場合は大文字を使用してください。")));
    accountLayout->addWidget(pnlGinko);

    pnlYubinkyoku = new QWidget(accountPage);
    auto* post = new QFormLayout(pnlYubinkyoku);
    edtKigou = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("通帳記号"), edtKigou);
    edtYucyoKozaNum = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("口座番号"), edtYucyoKozaNum);
    edtJigyonusiNum = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("事業主番号"), edtJigyonusiNum);
    edtJigyonusiName = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("事業主名"), edtJigyonusiName);
    auto* again = new QHBoxLayout;
    rgSaiFurikae = radios(pnlYubinkyoku, again, {{"1", "行わない"}, {"2", "行う"}});
    post->addRow(QStringLiteral("再振替（※2）"), again);
    edtToriatukaiTenName = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("取扱店（局）名"), edtToriatukaiTenName);
    cboYucyoYokinSyumoku = new QComboBox(pnlYubinkyoku);
    // The empty first entry lets the kind stay unset. ZXFormSetCheck demands a kind only for the
    // ZenginYucho format.
    fillCodes(*cboYucyoYokinSyumoku, {{"", ""}, {"1", "通常貯金"}, {"2", "振替口座"}});
    post->addRow(QStringLiteral("口座種目（※1）"), cboYucyoYokinSyumoku);
    edtJCCode = new QLineEdit(pnlYubinkyoku);
    post->addRow(QStringLiteral("JCコード（※3）"), edtJCCode);
    post->addRow(note(pnlYubinkyoku,
                      QStringLiteral("※1　全銀ﾌｫｰﾏｯﾄ（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）の場合のみ設定が必要です\n"
                                     "※全銀ﾌｫｰﾏｯﾄ（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）の場合は委託者ｺｰﾄﾞの10桁、それ以外は8桁を設定してください\n"
                                     "※2  郵便局標準フォーマット２の場合のみ有効です\n"
                                     "※全銀ﾌｫｰﾏｯﾄ（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）で通常貯金の場合は最後の「1」を除いた7桁を設定してください\n"
                                     "※3  ｲﾝﾀｰﾈｯﾄ伝送ゆうちょ形式の場合のみ有効です")));
    accountLayout->addWidget(pnlYubinkyoku);
    lblKofuriJyokyo = note(accountPage, QStringLiteral("※口座振替で媒体出力済のため口座情報は変更できません。"));
    accountLayout->addWidget(lblKofuriJyokyo);
    accountLayout->addStretch();
    pcKoza->addTab(accountPage, QStringLiteral("口座情報"));

    // 口座振替データ作成情報
    auto* outputPage = new QWidget(pcKoza);
    auto* output = new QFormLayout(outputPage);
    cboSakuseiKbn = new QComboBox(outputPage);
    // The loop order is the order on screen and is not numeric. Each entry carries its code as
    // item data, so the stored value does not depend on the position.
    for (const char* code : {"1", "3", "4", "6", "2", "5", "9"})
        cboSakuseiKbn->addItem(GetSakuseiKbnFullName(QLatin1String(code)), QLatin1String(code));
    output->addRow(QStringLiteral("出力形式"), cboSakuseiKbn);
    edtFileName = new QLineEdit(outputPage);
    output->addRow(QStringLiteral("ファイル名"), edtFileName);
    auto* use = new QHBoxLayout;
    rgSiyoKbn = radios(outputPage, use, {{"1", "無効"}, {"2", "有効"}});
    output->addRow(QStringLiteral("使用区分"), use);
    auto* eof = new QHBoxLayout;
    rgEOFFuka = radios(outputPage, eof, {{"1", "付加しない"}, {"2", "付加する"}});
    // count() - 1 is the position of the stretch that radios added last, so the label lands
    // directly behind the second button and not at the far edge of the row.
    eof->insertWidget(eof->count() - 1, new QLabel(QStringLiteral("（EOF）"), outputPage));
    output->addRow(QStringLiteral("ﾌｧｲﾙ終端ﾚｺｰﾄﾞ"), eof);
    cboOutPutTani = new QComboBox(outputPage);
    fillCodes(*cboOutPutTani, {{"1", "同一利用者で集約する"}, {"2", "同一口座で集約する"}, {"3", "集約しない"}});
    output->addRow(QStringLiteral("明細集約方法"), cboOutPutTani);
    cboKokyakuNumSetKbn = new QComboBox(outputPage);
    fillCodes(*cboKokyakuNumSetKbn, {{"1", "利用者情報の顧客番号"}, {"2", "利用者ＩＤ（表示用）"}, {"3", "利用者ＩＤ（内部用）"}});
    output->addRow(QStringLiteral("顧客番号設定内容"), cboKokyakuNumSetKbn);
    cboOutPutMeisaiOrder = new QComboBox(outputPage);
    fillCodes(*cboOutPutMeisaiOrder,
              {{"1", "①利用者ｶﾅ ②利用者ID ③引落金額（降順）"}, {"2", "①顧客番号 ②利用者ｶﾅ ③利用者ID ④引落金額（降順）"}});
    output->addRow(QStringLiteral("明細並び順"), cboOutPutMeisaiOrder);
    btnCustom = new QPushButton(QStringLiteral("ｶｽﾀﾏｲｽﾞ設定"), outputPage);
    output->addRow(QString(), btnCustom);
    pcKoza->addTab(outputPage, QStringLiteral("口座振替データ作成情報"));

    const ClosingButtons closing = closingButtons(this, QStringLiteral("OK"), QStringLiteral("キャンセル"));
    btnOK = closing.Accept;
    btnCancel = closing.Reject;
    layout->addLayout(closing.Row);

    // The handlers are connected once all controls exist, so filling the combos above cannot reach
    // a handler that uses a control not yet created. The first state of the dialog therefore comes
    // from Open, which calls the same handlers directly.
    connect(cboGinko, &QComboBox::currentIndexChanged, this, [this] { cboGinkoZXChange(); });
    connect(rgKozaKbn, &QButtonGroup::idClicked, this, [this] { rgKozaKbnZXChange(); });
    connect(cboSakuseiKbn, &QComboBox::currentIndexChanged, this, [this] { cboSakuseiKbnZXChange(); });
    connect(lblGinko, &QPushButton::clicked, this, [this] { lblGinkoClick(); });
    connect(lblSiten, &QPushButton::clicked, this, [this] { lblSitenClick(); });
    connect(btnCustom, &QPushButton::clicked, this, [this] { btnCustomClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

TfrmTorihikiKoza::~TfrmTorihikiKoza() = default;

QString TfrmTorihikiKoza::KozaKbn() const
{
    return radioCode(*rgKozaKbn);
}

// Shows the account and keeps its address for btnOKClick, so the account has to outlive the
// dialog. The order of the steps counts: the branches of the bank have to be listed before one can
// be selected, and the panels and the customise button are refreshed after the values they depend
// on are in place.
void TfrmTorihikiKoza::Open(TZUKofuriTorihikiKoza& AKoza)
{
    FKoza = &AKoza;
    edtTorihikiKozaName->setText(AKoza.KozaName->Text());
    // An account without a kind is shown as a bank account. Otherwise both panels would stay
    // hidden, since each is shown only for its own code. Accepting the dialog then stores "1" for
    // such an account.
    checkRadio(*rgKozaKbn, AKoza.KozaKbn->Text().isEmpty() ? QStringLiteral("1") : AKoza.KozaKbn->Text());
    {
        // Without the blocker a change of bank would load the branches here and again in the
        // direct call below. That call cannot be left to the signal, because currentIndexChanged
        // stays silent when the bank to select is already the current entry.
        const QSignalBlocker blocker(cboGinko);
        selectCode(*cboGinko, AKoza.BankCD->Text());
    }
    cboGinkoZXChange();
    selectCode(*cboSiten, AKoza.SitenCD->Text());
    selectCode(*cboYokinSyumoku, AKoza.YokinSyumoku->Text());
    edtKozaNum->setText(AKoza.KozaNO->Text());
    edtItakusyaCD->setText(AKoza.ItakusyaCD->Text());
    edtItakusyaName->setText(AKoza.ItakusyaName->Text());
    edtKigou->setText(AKoza.TucyoKigo->Text());
    edtYucyoKozaNum->setText(AKoza.YucyoKozaNO->Text());
    edtJigyonusiNum->setText(AKoza.JigyonusiNO->Text());
    edtJigyonusiName->setText(AKoza.JigyonusiName->Text());
    checkRadio(*rgSaiFurikae, AKoza.YucyoSaiFurikae->Text());
    edtToriatukaiTenName->setText(AKoza.ToriatukaiTenName->Text());
    selectCode(*cboYucyoYokinSyumoku, AKoza.YucyoYokinSyumoku->Text());
    edtJCCode->setText(AKoza.JCCode->Text());
    selectCode(*cboSakuseiKbn, AKoza.SakuseiKbn->Text());
    edtFileName->setText(AKoza.FileName->Text());
    checkRadio(*rgSiyoKbn, AKoza.SiyoKbn->Text());
    checkRadio(*rgEOFFuka, AKoza.EOFFuka->Text());
    selectCode(*cboOutPutTani, AKoza.OutPutTani->Text());
    // These two settings are numbers in the record but text codes in the combos: 2 is looked up as
    // "2" here and turned back with toInt in btnOKClick.
    selectCode(*cboKokyakuNumSetKbn, QString::number(AKoza.KokyakuNumSetKbn->Number()));
    selectCode(*cboOutPutMeisaiOrder, QString::number(AKoza.OutPutMeisaiOrder->Number()));
    rgKozaKbnZXChange();
    LockAccount();
    cboSakuseiKbnZXChange();
}

// Opens or locks the fields that identify the account, depending on how far its transfer run has
// come. The progress codes are compared as text, so the rule holds only while they sort in the
// order of the workflow. Controls missing from this list, such as the re-transfer choice, the JC
// code and the whole output tab, stay editable in either state.
void TfrmTorihikiKoza::LockAccount()
{
    const bool editable = KofuriJyokyo < QLatin1String(accounttransfer::progress::MediaWritten);
    for (QWidget* control : std::initializer_list<QWidget*>{lblGinko, cboGinko, cboSiten, cboYokinSyumoku, edtKozaNum,
                                                            edtItakusyaCD, edtItakusyaName, edtKigou, edtYucyoKozaNum,
                                                            edtJigyonusiNum, edtJigyonusiName})
        control->setEnabled(editable);
    for (QAbstractButton* button : rgKozaKbn->buttons())
        button->setEnabled(editable);
    lblKofuriJyokyo->setVisible(!editable);
}

// Rebuilds the branch combo for the chosen bank. The branch selected before is lost, so a caller
// who wants to keep it has to read it first and select it again afterwards. Without a bank, or
// when the bank cannot be loaded, only the empty entry remains.
void TfrmTorihikiKoza::cboGinkoZXChange()
{
    const QString code = comboCode(*cboGinko);
    const bool yucho = code == accounttransfer::japanPostBankCode();
    FBank->BankCD->SetText(code);
    cboSiten->clear();
    cboSiten->addItem(QString(), QString());
    if (!code.isEmpty() && FBank->LoadFromDB())
        for (int index = 0; index < FBank->SitenList->Count(); ++index) {
            const auto* branch = zx::zx_cast<TZBSiten>(FBank->SitenList->Items(index));
            // Japan Post Bank's branches are known by their codes.
            cboSiten->addItem(yucho ? branch->SitenCD->Text() : branch->SitenCD->Text() + QLatin1Char(' ') + branch->SitenName->Text(),
                              branch->SitenCD->Text());
        }
    // Hiding the deposit kind does not clear it; btnOKClick still stores the code of the hidden
    // combo. The account grid of the group settings leaves the kind out for this bank as well.
    lblYokinSyumoku->setVisible(!yucho);
    cboYokinSyumoku->setVisible(!yucho);
}

// Only the visibility changes. What was typed into the panel now hidden is kept, and btnOKClick
// stores the fields of both panels, so switching the kind back and forth loses no input.
void TfrmTorihikiKoza::rgKozaKbnZXChange()
{
    pnlGinko->setVisible(KozaKbn() == QLatin1String("1"));
    pnlYubinkyoku->setVisible(KozaKbn() == QLatin1String("2"));
}

void TfrmTorihikiKoza::cboSakuseiKbnZXChange()
{
    btnCustom->setVisible(comboCode(*cboSakuseiKbn) == QLatin1String(accounttransfer::format::UserCustom));
}

// The list dialog adds, changes and deletes items directly in the account it is given, so it works
// on a full copy that a cancel simply drops. On OK only the customisation settings go back, which
// leaves the other fields of FKoza as they were. A setting added to that dialog has to be added to
// the block at the end too. FKoza is itself the copy made by EditKoza, so cancelling the account
// dialog afterwards discards these settings as well.
void TfrmTorihikiKoza::btnCustomClick()
{
    if (FKoza == nullptr)
        return;
    TZUKofuriTorihikiKoza copy;
    copy.Assign(FKoza);
    TfrmUserCustomList custom(copy);
    if (custom.showModal() != ui::mrOk)
        return;
    FKoza->UserCustomList->AssignList(copy.UserCustomList);
    FKoza->CustomOutPutKbn->Assign(copy.CustomOutPutKbn);
    FKoza->TemplatePath->Assign(copy.TemplatePath);
    FKoza->ExcelStartCol->Assign(copy.ExcelStartCol);
    FKoza->ExcelStartRow->Assign(copy.ExcelStartRow);
}

// Refills the combo from FBanks and selects the former bank again. Signals are blocked because
// clearing and adding entries moves the current index, and each move would load branches. The
// branch combo is therefore not refreshed here: startBankMaster calls cboGinkoZXChange after this
// method, and Open does so when an account is shown.
void TfrmTorihikiKoza::fillBanks()
{
    const QString chosen = comboCode(*cboGinko);
    const QSignalBlocker blocker(cboGinko);
    cboGinko->clear();
    cboGinko->addItem(QString(), QString());
    for (int index = 0; index < FBanks->BankList->Count(); ++index) {
        const auto* each = zx::zx_cast<TZBBank>(FBanks->BankList->Items(index));
        cboGinko->addItem(each->BankCD->Text() + QLatin1Char(' ') + each->BankName->Text(), each->BankCD->Text());
    }
    selectCode(*cboGinko, chosen);
}

// Starts the module ZB320 on one of its forms, with the current codes as its strings. When the
// start answers false the combos stay as they are; otherwise the banks are read again, since they
// may have been edited there.
void TfrmTorihikiKoza::startBankMaster(int AFormIndex, const QStringList& ACodes)
{
    TZXModuleStart start;
    start.File = QStringLiteral("ZB320");
    start.FormIndex = AFormIndex;
    start.Strings = ACodes;
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    // The branch has to be read before cboGinkoZXChange, which empties the branch combo, and can
    // be selected again only after the new list stands. The bank needs no such care here because
    // fillBanks keeps it.
    const QString branch = comboCode(*cboSiten);
    FBanks->LoadFromDB();
    fillBanks();
    cboGinkoZXChange();
    selectCode(*cboSiten, branch);
}

void TfrmTorihikiKoza::lblGinkoClick()
{
    const QString bank = comboCode(*cboGinko);
    startBankMaster(0, bank.isEmpty() ? QStringList{} : QStringList{bank});
}

void TfrmTorihikiKoza::lblSitenClick()
{
    const QString bank = comboCode(*cboGinko);
    // The branch form expects the bank code in front of the branch code, so it is not started
    // without a bank. With a bank but no branch, the bank code is passed alone.
    if (bank.isEmpty()) {
        ZXR().MWarning(QStringLiteral("金融機関名を選択してください。"));
        return;
    }
    const QString branch = comboCode(*cboSiten);
    startBankMaster(1, branch.isEmpty() ? QStringList{bank} : QStringList{bank, branch});
}

// False keeps the dialog open with nothing written. The question is asked only at the progress
// TakenIn, and answering no counts as a failed check. The format rules follow and apply to
// ZenginYucho alone; the other formats pass without a further test.
bool TfrmTorihikiKoza::ZXFormSetCheck()
{
    if (KofuriJyokyo == QLatin1String(accounttransfer::progress::TakenIn)
        && !ZXR().MQuestion(QStringLiteral("この口座は口座振替でﾃﾞｰﾀ作成済です。\r\n口座情報を変更しますか？")))
        return false;
    if (comboCode(*cboSakuseiKbn) == QLatin1String(accounttransfer::format::ZenginYucho)) {
        // This format works only with a post-office account, so it needs the kind "2" and then an
        // account kind. The format is chosen on the second tab but corrected on the first, which
        // is why the first tab is brought forward before the focus is set.
        if (KozaKbn() != QLatin1String("2")) {
            ZXR().MWarning(QStringLiteral("選択された出力形式では郵便局を指定してください"));
            pcKoza->setCurrentIndex(0);
            rgKozaKbn->buttons().front()->setFocus();
            return false;
        }
        if (comboCode(*cboYucyoYokinSyumoku).isEmpty()) {
            ZXR().MWarning(QStringLiteral("選択された出力形式では口座種目の設定は必須です"));
            pcKoza->setCurrentIndex(0);
            cboYucyoYokinSyumoku->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmTorihikiKoza::btnOKClick()
{
    if (FKoza == nullptr || !ZXFormSetCheck())
        return;
    // The fields are written only after the check has passed, so a refused dialog leaves them
    // untouched. The customised output is absent from this block because btnCustomClick has
    // already put it into FKoza.
    TZUKofuriTorihikiKoza& koza = *FKoza;
    koza.KozaName->SetText(edtTorihikiKozaName->text());
    koza.KozaKbn->SetText(KozaKbn());
    koza.BankCD->SetText(comboCode(*cboGinko));
    koza.SitenCD->SetText(comboCode(*cboSiten));
    koza.YokinSyumoku->SetText(comboCode(*cboYokinSyumoku));
    koza.KozaNO->SetText(edtKozaNum->text());
    koza.ItakusyaCD->SetText(edtItakusyaCD->text());
    koza.ItakusyaName->SetText(edtItakusyaName->text());
    koza.TucyoKigo->SetText(edtKigou->text());
    koza.YucyoKozaNO->SetText(edtYucyoKozaNum->text());
    koza.JigyonusiNO->SetText(edtJigyonusiNum->text());
    koza.JigyonusiName->SetText(edtJigyonusiName->text());
    koza.YucyoSaiFurikae->SetText(radioCode(*rgSaiFurikae));
    koza.ToriatukaiTenName->SetText(edtToriatukaiTenName->text());
    koza.YucyoYokinSyumoku->SetText(comboCode(*cboYucyoYokinSyumoku));
    koza.JCCode->SetText(edtJCCode->text());
    koza.SakuseiKbn->SetText(comboCode(*cboSakuseiKbn));
    koza.FileName->SetText(edtFileName->text());
    koza.SiyoKbn->SetText(radioCode(*rgSiyoKbn));
    koza.EOFFuka->SetText(radioCode(*rgEOFFuka));
    koza.OutPutTani->SetText(comboCode(*cboOutPutTani));
    // toInt answers 0 for a text that is not a number, so a combo without a code stores 0 here.
    koza.KokyakuNumSetKbn->SetNumber(comboCode(*cboKokyakuNumSetKbn).toInt());
    koza.OutPutMeisaiOrder->SetNumber(comboCode(*cboOutPutMeisaiOrder).toInt());
    setModalResult(ui::mrOk);
}

// --- months on screen -------------------------------------------------------------------

namespace {

// The edit holds a full date although it shows only year and month. It starts on today so that it
// still offers a usable month when showMonth is handed a null month and leaves the edit alone.
QDateEdit* monthEdit(QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM"));
    edit->setCalendarPopup(true);
    edit->setDate(QDate::currentDate());
    return edit;
}

void showMonth(QDateEdit& edit, const TZXDate& month)
{
    if (!month.IsNull())
        edit.setDate(rtl::toQDate(month.Date()));
}

// Joins year and month into one number and drops the day: 2021-03-15 gives 2021 * 100 + 3 =
// 202103. The null mark is lifted explicitly, so a month that was unset before counts as set from
// here on.
void takeMonth(const QDateEdit& edit, TZXDate& month)
{
    const QDate date = edit.date();
    month.SetAsYYYYMM(date.year() * 100 + date.month());
    month.SetIsNull(false);
}

// "令和2年3月～令和3年3月": the period's months in era form, the end when set.
QString periodText(const TZXDateRange& period)
{
    // A null month contributes no text, so a period open on both sides is shown as the mark "～"
    // alone.
    QString text = period.FrDate()->IsNull() ? QString() : period.FrDate()->WarekiMonthString();
    text += QStringLiteral("～");
    if (!period.ToDate()->IsNull())
        text += period.ToDate()->WarekiMonthString();
    return text;
}

QString seikyuGroupName(const TZUSeikyuKanriGroupListView& groups, int number)
{
    // A number missing from the list gives an empty name, so the grid keeps the row of such a link
    // and only its name cell stays blank.
    const TZUSeikyuKanriGroup* group = groups.FindSeikyuGroup(number);
    return group != nullptr ? group->SeikyuGroupName->Text() : QString();
}

} // namespace

// --- the billing-group link -------------------------------------------------------------

TfrmSeikyuGroup::TfrmSeikyuGroup(QWidget* AParent)
    : ui::Form(AParent), FSeikyuGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
{
    setWindowTitle(QStringLiteral("請求グループの設定"));
    FSeikyuGroups->LoadFromDB();
    auto* form = new QFormLayout(this);
    cboSeikyuGroup = new QComboBox(this);
    for (int index = 0; index < FSeikyuGroups->SeikyuGroupList->Count(); ++index) {
        const TZUSeikyuKanriGroup* group = FSeikyuGroups->Group(index);
        // The number of the billing group is stored as item data. Open finds the entry by it and
        // btnOKClick reads it back, so two groups with the same name are still told apart.
        cboSeikyuGroup->addItem(group->SeikyuGroupName->Text(), group->SeikyuGroupNO->Number());
    }
    form->addRow(QStringLiteral("請求グループ"), cboSeikyuGroup);
    cboKanriFrDate = monthEdit(this);
    form->addRow(QStringLiteral("管理開始月"), cboKanriFrDate);
    chkKanriEndKbn = new QCheckBox(QStringLiteral("管理終了月を設定"), this);
    cboKanriToDate = monthEdit(this);
    auto* end = new QHBoxLayout;
    end->addWidget(chkKanriEndKbn);
    end->addWidget(cboKanriToDate);
    form->addRow(end);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    form->addRow(buttons);
    connect(chkKanriEndKbn, &QCheckBox::toggled, cboKanriToDate, &QWidget::setEnabled);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

TfrmSeikyuGroup::~TfrmSeikyuGroup() = default;

// Keeps the addresses of the link and of the list for btnOKClick, so both have to outlive the
// dialog. The list is the one to check against; it contains the link when an existing one is
// edited and does not when a new one is being added.
void TfrmSeikyuGroup::Open(TZUKofuriSeikyuGroup& ALink, const TZXList& ALinks)
{
    FLink = &ALink;
    FLinks = &ALinks;
    cboSeikyuGroup->setCurrentIndex(cboSeikyuGroup->findData(ALink.SeikyuGroupNO->Number()));
    showMonth(*cboKanriFrDate, *ALink.KanriKikan->FrDate());
    const bool hasEnd = !ALink.KanriKikan->ToDate()->IsNull();
    chkKanriEndKbn->setChecked(hasEnd);
    showMonth(*cboKanriToDate, *ALink.KanriKikan->ToDate());
    // toggled is sent only when the state changes. For a link without an end the box stays
    // unticked, no signal comes, and the month edit would remain enabled without this line.
    cboKanriToDate->setEnabled(hasEnd);
}

void TfrmSeikyuGroup::btnOKClick()
{
    if (FLink == nullptr)
        return;
    // The check runs on what the dialog shows; the link takes it only when it passes.
    TZUKofuriSeikyuGroup edited;
    // Starting from a copy of the link carries along whatever the dialog does not show, so the
    // final Assign back does not lose it.
    edited.Assign(FLink);
    edited.SeikyuGroupNO->SetNumber(cboSeikyuGroup->currentData().toInt());
    takeMonth(*cboKanriFrDate, *edited.KanriKikan->FrDate());
    // The end month and its switch are set together. An unticked box clears the month, and months
    // then reads the period as open.
    if (chkKanriEndKbn->isChecked())
        takeMonth(*cboKanriToDate, *edited.KanriKikan->ToDate());
    else
        edited.KanriKikan->ToDate()->Clear();
    edited.KanriEndKbn->SetValue(chkKanriEndKbn->isChecked());
    // The link itself stands in the list as the row being edited.
    std::unique_ptr<TZXList> others = TZXList::CreateZXList(nullptr, TZXDataClass());
    // The edited copy has an address of its own, so the check could not recognise the original row
    // by address. Left in, the link would collide with its own former period: moving 202004-202103
    // to 202005-202103 would be refused. A new link is not in the list, and all rows are then
    // kept.
    for (int index = 0; index < FLinks->Count(); ++index)
        if (FLinks->Items(index) != FLink)
            others->AddRef(FLinks->Items(index));
    const QString refusal = accounttransfer::CheckKofuriSeikyuGroup(edited, *others);
    if (!refusal.isEmpty()) {
        ZXR().MWarning(refusal);
        return;
    }
    FLink->Assign(&edited);
    setModalResult(ui::mrOk);
}

// --- the group settings -----------------------------------------------------------------

TfrmZXMain8::TfrmZXMain8(TZUKofuriGroup& AGroup, bool ASecondPage, QWidget* AParent)
    : ui::Form(AParent)
    , FGroup(AGroup)
    , FSeikyuGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
    , FBanks(std::make_unique<TZBBankListView>())
{
    setWindowTitle(QStringLiteral("口座振替グループの設定"));
    resize(980, 560);
    // FillGrids only looks names up in these lists, so they have to be loaded before it runs at
    // the end of the constructor. The billing groups serve the first grid, the banks and their
    // branches the second.
    FSeikyuGroups->LoadFromDB();
    FBanks->LoadFromDB();
    FBanks->LoadSitenAll();
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QFormLayout;
    edtKofuriGroupName = new QLineEdit(this);
    nameRow->addRow(QStringLiteral("口座振替グループ名"), edtKofuriGroupName);
    layout->addLayout(nameRow);
    pcGroup = new QTabWidget(this);
    layout->addWidget(pcGroup, 1);

    auto* basic = new QWidget(pcGroup);
    auto* basicLayout = new QVBoxLayout(basic);
    auto* months = new QHBoxLayout;
    months->addWidget(new QLabel(QStringLiteral("管理開始月"), basic));
    cboKanriFrDate = monthEdit(basic);
    months->addWidget(cboKanriFrDate);
    chkKanriEndKbn = new QCheckBox(QStringLiteral("管理終了月を設定"), basic);
    months->addWidget(chkKanriEndKbn);
    cboKanriToDate = monthEdit(basic);
    months->addWidget(cboKanriToDate);
    months->addStretch();
    basicLayout->addLayout(months);
    chkIsKeiyakuKozaDupOK = new QCheckBox(QStringLiteral("契約口座の重複登録を許可する"), basic);
    chkIsTogetuFunoTorikomiOK = new QCheckBox(QStringLiteral("当月不能分の取込を許可する"), basic);
    basicLayout->addWidget(chkIsKeiyakuKozaDupOK);
    basicLayout->addWidget(chkIsTogetuFunoTorikomiOK);
    basicLayout->addWidget(new QLabel(QStringLiteral("請求グループ"), basic));
    sdgSeikyuGroupList = grid(basic, {QStringLiteral("No."), QStringLiteral("請求グループ"), QStringLiteral("管理期間")}, {30, 600, 210});
    basicLayout->addWidget(sdgSeikyuGroupList, 1);
    const RecordButtons linkButtons = recordButtons(basic, *basicLayout, QStringLiteral("追加"));
    btnSeikyuGroupAdd = linkButtons.New;
    btnSeikyuGroupEdit = linkButtons.Edit;
    btnSeikyuGroupDelete = linkButtons.Delete;
    pcGroup->addTab(basic, QStringLiteral("基本設定"));

    auto* accounts = new QWidget(pcGroup);
    auto* accountLayout = new QVBoxLayout(accounts);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("使用区分"), accounts));
    cboSiyoKbn = new QComboBox(accounts);
    fillCodes(*cboSiyoKbn, {{"1", "すべて"}, {"2", "有効な口座"}});
    filter->addWidget(cboSiyoKbn);
    filter->addStretch();
    accountLayout->addLayout(filter);
    sdgTorihikiKozaList = grid(accounts,
                               {QString(), QStringLiteral("取引先口座名"), QStringLiteral("口座\n区分"), QStringLiteral("銀行名"),
                                QStringLiteral("支店名"), QStringLiteral("口座番号"),
                                QStringLiteral("委託者ｺｰﾄﾞ/事業主番号\n委託者名/事業主名"), QStringLiteral("出力形式"),
                                QStringLiteral("使用\n区分")},
                               {30, 150, 60, 130, 130, 130, 200, 80, 50});
    accountLayout->addWidget(sdgTorihikiKozaList, 1);
    const RecordButtons kozaButtons = recordButtons(accounts, *accountLayout, QStringLiteral("追加"));
    btnKozaAdd = kozaButtons.New;
    btnKozaEdit = kozaButtons.Edit;
    btnKozaDelete = kozaButtons.Delete;
    pcGroup->addTab(accounts, QStringLiteral("取引先口座"));

    const ClosingButtons closing = closingButtons(this, QStringLiteral("登録"), QStringLiteral("閉じる"));
    btnSave = closing.Accept;
    btnClose = closing.Reject;
    layout->addLayout(closing.Row);

    edtKofuriGroupName->setText(FGroup.KofuriGroupName->Text());
    // A new group has no start month yet. The edit still stands on the current month, which is
    // written into FGroup first, so the group and the screen agree from the beginning.
    if (FGroup.KanriKikan->FrDate()->IsNull())
        takeMonth(*cboKanriFrDate, *FGroup.KanriKikan->FrDate());
    showMonth(*cboKanriFrDate, *FGroup.KanriKikan->FrDate());
    // The box is ticked only when the switch and the month are both there. A switch without a
    // month shows as open, and TakeControls then stores it as open.
    chkKanriEndKbn->setChecked(FGroup.KanriEndKbn->Value() && !FGroup.KanriKikan->ToDate()->IsNull());
    showMonth(*cboKanriToDate, *FGroup.KanriKikan->ToDate());
    chkKanriEndKbnZXChange();
    chkIsKeiyakuKozaDupOK->setChecked(FGroup.IsKeiyakuKozaDupOK->Value());
    chkIsTogetuFunoTorikomiOK->setChecked(FGroup.IsTogetuFunoTorikomiOK->Value());
    pcGroup->setCurrentIndex(ASecondPage ? 1 : 0);
    FillGrids();

    // The signals are connected after the initial values are in place, so setting those values
    // triggers nothing. For the same reason the end-month rule and the grids were brought up to
    // date by direct calls above.
    connect(chkKanriEndKbn, &QCheckBox::toggled, this, [this] { chkKanriEndKbnZXChange(); });
    connect(cboSiyoKbn, &QComboBox::currentIndexChanged, this, [this] { FillGrids(); });
    connect(btnSeikyuGroupAdd, &QPushButton::clicked, this, [this] { EditSeikyuGroup(true); });
    connect(btnSeikyuGroupEdit, &QPushButton::clicked, this, [this] { EditSeikyuGroup(false); });
    connect(btnSeikyuGroupDelete, &QPushButton::clicked, this, [this] {
        // The row can serve as the index of the list because FillGrids shows all links in list
        // order, without a filter. The link leaves the group in memory only at this point; writing
        // the group is left to btnSaveClick.
        const int row = sdgSeikyuGroupList->currentRow();
        if (row < 0 || !ZXR().MDelCheck())
            return;
        FGroup.KofuriSeikyuGroupList->Delete(row);
        FillGrids();
    });
    connect(btnKozaAdd, &QPushButton::clicked, this, [this] { EditKoza(true); });
    connect(btnKozaEdit, &QPushButton::clicked, this, [this] { EditKoza(false); });
    connect(btnKozaDelete, &QPushButton::clicked, this, [this] {
        // The account grid may be filtered, so its row is not the index in the list. With an
        // invalid account at index 0, a valid one at index 1 and only valid ones shown, row 0
        // stands for index 1. The account is therefore taken from FKozaRows and its index searched
        // by address.
        TZUKofuriTorihikiKoza* koza = KozaOfRow(sdgTorihikiKozaList->currentRow());
        // DeleteCheck stands before the question, so the user is not asked to confirm a deletion
        // that is refused anyway.
        if (koza == nullptr || !koza->DeleteCheck() || !ZXR().MDelCheck())
            return;
        for (int index = 0; index < FGroup.KofuriTorihikiKozaList->Count(); ++index)
            if (FGroup.KofuriTorihikiKozaList->Items(index) == koza) {
                FGroup.KofuriTorihikiKozaList->Delete(index);
                break;
            }
        FillGrids();
    });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

TfrmZXMain8::~TfrmZXMain8() = default;

// Answers nullptr for -1, which currentRow gives when nothing is selected, and for a row beyond
// the filtered accounts. The pointers lead into the account list of the group, so FillGrids has to
// rebuild FKozaRows after each change to that list.
TZUKofuriTorihikiKoza* TfrmZXMain8::KozaOfRow(int ARow) const
{
    return ARow >= 0 && ARow < static_cast<int>(FKozaRows.size()) ? FKozaRows[ARow] : nullptr;
}

void TfrmZXMain8::chkKanriEndKbnZXChange()
{
    cboKanriToDate->setEnabled(chkKanriEndKbn->isChecked());
}

// Rebuilds both grids from FGroup, and FKozaRows together with the second one, so that the row on
// screen and the account behind it match. It has to run after a change to either list and after a
// change of the filter. The numbers in the first column are row positions, not keys, and shift
// when the filter hides accounts.
void TfrmZXMain8::FillGrids()
{
    const TZXList& links = *FGroup.KofuriSeikyuGroupList;
    sdgSeikyuGroupList->setRowCount(links.Count());
    for (int row = 0; row < links.Count(); ++row) {
        const TZUKofuriSeikyuGroup& link = *FGroup.SeikyuGroup(row);
        setRow(*sdgSeikyuGroupList, row,
               {QString::number(row + 1), seikyuGroupName(*FSeikyuGroups, link.SeikyuGroupNO->Number()),
                periodText(*link.KanriKikan)});
    }
    FKozaRows.clear();
    const bool inUseOnly = comboCode(*cboSiyoKbn) == QLatin1String("2");
    for (int index = 0; index < FGroup.KofuriTorihikiKozaList->Count(); ++index) {
        TZUKofuriTorihikiKoza* koza = FGroup.TorihikiKoza(index);
        if (!inUseOnly || koza->SiyoKbn->Text() == QLatin1String("2"))
            FKozaRows.push_back(koza);
    }
    sdgTorihikiKozaList->setRowCount(static_cast<int>(FKozaRows.size()));
    for (int row = 0; row < static_cast<int>(FKozaRows.size()); ++row) {
        const TZUKofuriTorihikiKoza& koza = *FKozaRows[row];
        const bool bank = koza.KozaKbn->Text() == QLatin1String("1");
        const bool yucho = koza.BankCD->Text() == accounttransfer::japanPostBankCode();
        // Either lookup may find nothing. The code is then still shown and only the name stays
        // empty, so the account does not disappear from the grid.
        const TZBBank* found = FBanks->FindBank(koza.BankCD->Text());
        const TZBSiten* branch = FBanks->FindSiten(koza.BankCD->Text(), koza.SitenCD->Text());
        QString number;
        if (bank) {
            const QString& kind = koza.YokinSyumoku->Text();
            // Japan Post Bank accounts get no mark because their deposit kind is not offered in
            // the account dialog. For another bank, kind "1" with the number 1234567 gives
            // （普通）1234567, and an unknown kind leaves the number alone.
            const QString mark = yucho                           ? QString()
                                 : kind == QLatin1String("1") ? QStringLiteral("（普通）")
                                 : kind == QLatin1String("2") ? QStringLiteral("（当座）")
                                 : kind == QLatin1String("9") ? QStringLiteral("（その他）")
                                                              : QString();
            number = mark + koza.KozaNO->Text();
        } else {
            const QString& kind = koza.YucyoYokinSyumoku->Text();
            const QString mark = kind == QLatin1String("1")   ? QStringLiteral("（通常貯金）")
                                 : kind == QLatin1String("2") ? QStringLiteral("（振替口座）")
                                                              : QString();
            // With kind "1", passbook symbol 12345 and number 7654321, the cell shows （通常貯金） on
            // its first line and 12345 - 7654321 on the second. Without a kind the line break is
            // left out too, so no empty line stands on top.
            number = mark + (mark.isEmpty() ? QString() : QStringLiteral("\n")) + koza.TucyoKigo->Text() + QStringLiteral(" - ")
                     + koza.YucyoKozaNO->Text();
        }
        setRow(*sdgTorihikiKozaList, row,
               {QString::number(row + 1), koza.KozaName->Text(),
                bank ? QStringLiteral("銀行") : QStringLiteral("郵便局"),
                bank ? koza.BankCD->Text() + QStringLiteral("\n") + (found ? found->BankName->Text() : QString()) : QString(),
                bank ? koza.SitenCD->Text() + (yucho ? QString() : QStringLiteral("\n") + (branch ? branch->SitenName->Text() : QString()))
                     : QString(),
                number,
                bank ? koza.ItakusyaCD->Text() + QStringLiteral("\n") + koza.ItakusyaName->Text()
                     : koza.JigyonusiNO->Text() + QStringLiteral("\n") + koza.JigyonusiName->Text(),
                koza.GetSakuseiKbnName(), koza.SiyoKbn->Text() == QLatin1String("2") ? QStringLiteral("○") : QStringLiteral("×")});
    }
    // Several cells hold two lines, code above name, so the row heights have to follow the text
    // after each refill.
    sdgTorihikiKozaList->resizeRowsToContents();
}

// Edits the selected link or adds a new one; editing without a selection does nothing. For a new
// link the controls are taken into the group first, because months just changed on screen are not
// in FGroup until then, and the link would start with the old ones.
void TfrmZXMain8::EditSeikyuGroup(bool ANew)
{
    const int row = sdgSeikyuGroupList->currentRow();
    if (!ANew && row < 0)
        return;
    TZUKofuriSeikyuGroup added;
    if (ANew) {
        // A new link starts with the group's months.
        TakeControls();
        added.KanriKikan->Assign(FGroup.KanriKikan);
        added.KanriEndKbn->SetValue(!FGroup.KanriKikan->ToDate()->IsNull());
    }
    TfrmSeikyuGroup dialog;
    // An existing link can be handed over directly, since the dialog writes to it only on OK. A
    // new one stays outside the list until the dialog is accepted, so cancelling leaves no empty
    // row behind.
    dialog.Open(ANew ? added : *FGroup.SeikyuGroup(row), *FGroup.KofuriSeikyuGroupList);
    if (dialog.showModal() != ui::mrOk)
        return;
    if (ANew)
        zx::zx_cast<TZUKofuriSeikyuGroup>(FGroup.KofuriSeikyuGroupList->ZXAdd())->Assign(&added);
    FillGrids();
}

// Edits the account of the selected row or adds a new one. Unlike the link dialog, the account
// dialog can change its object before OK, through the customised output, which is why it is given
// a copy.
void TfrmZXMain8::EditKoza(bool ANew)
{
    TZUKofuriTorihikiKoza* koza = ANew ? nullptr : KozaOfRow(sdgTorihikiKozaList->currentRow());
    if (!ANew && koza == nullptr)
        return;
    // The dialog edits a copy, taken over on OK.
    TZUKofuriTorihikiKoza edited;
    if (koza != nullptr)
        edited.Assign(koza);
    TfrmTorihikiKoza dialog;
    dialog.Open(edited);
    if (dialog.showModal() != ui::mrOk)
        return;
    // The list gets a new entry only after OK. If only valid accounts are shown, an account stored
    // as invalid drops out of the grid at the refill below, though it remains in the group.
    if (koza == nullptr)
        koza = zx::zx_cast<TZUKofuriTorihikiKoza>(FGroup.KofuriTorihikiKozaList->ZXAdd());
    koza->Assign(&edited);
    FillGrids();
}

// Brings the name, the months and the options into FGroup. The links and accounts need no step
// here because their dialogs change the lists of the group directly. An unticked end clears the
// month, so the switch and the month agree when CheckKofuriGroup reads them.
void TfrmZXMain8::TakeControls()
{
    FGroup.KofuriGroupName->SetText(edtKofuriGroupName->text());
    takeMonth(*cboKanriFrDate, *FGroup.KanriKikan->FrDate());
    FGroup.KanriEndKbn->SetValue(chkKanriEndKbn->isChecked());
    if (chkKanriEndKbn->isChecked())
        takeMonth(*cboKanriToDate, *FGroup.KanriKikan->ToDate());
    else
        FGroup.KanriKikan->ToDate()->Clear();
    FGroup.IsKeiyakuKozaDupOK->SetValue(chkIsKeiyakuKozaDupOK->isChecked());
    FGroup.IsTogetuFunoTorikomiOK->SetValue(chkIsTogetuFunoTorikomiOK->isChecked());
}

// The order matters: the controls are taken first because the check reads the group, and the
// question comes only once the group is acceptable. A refusal turns to the tab it belongs to and
// keeps the screen open. The values taken stay in FGroup even when the question is answered no,
// which is harmless to the list screen because it passes in a group object of its own.
void TfrmZXMain8::btnSaveClick()
{
    TakeControls();
    if (const auto refusal = accounttransfer::CheckKofuriGroup(FGroup)) {
        ZXR().MWarning(refusal->Message);
        pcGroup->setCurrentIndex(refusal->Page == QLatin1String("取引先口座") ? 1 : 0);
        return;
    }
    if (!ZXR().MQuestion(btnSave->text() + QStringLiteral("しますか？")))
        return;
    // A save that answers false leaves the screen open with its input, and the caller sees
    // ui::mrOk only after a successful save.
    if (!billing::inTransaction([this] { return FGroup.SaveToDB(); }))
        return;
    setModalResult(ui::mrOk);
}

// --- the group list ---------------------------------------------------------------------

bool accounttransfer::IsGroupShownInList(const TZUKofuriGroup& AGroup, const TZUSeikyuKanriGroupListView& ABillingGroups,
                                         bool ASystemKind, const std::optional<QString>& AOfficeCodes)
{
    // The offices restrict the list only for the system kind and only when the user's codes are
    // known. In the other cases each group is shown.
    if (!ASystemKind || !AOfficeCodes)
        return true;
    for (int index = 0; index < AGroup.KofuriSeikyuGroupList->Count(); ++index) {
        const TZUSeikyuKanriGroup* billingGroup =
            ABillingGroups.FindSeikyuGroup(AGroup.SeikyuGroup(index)->SeikyuGroupNO->Number());
        // The first link whose billing group is found decides alone; later links are not looked
        // at. Suppose the first link points to an unknown group, the second to one without the
        // user's offices and the third to one with them: the transfer group is hidden. If no link
        // leads to a known billing group, it is shown.
        if (billingGroup != nullptr)
            return billingGroup->ContainsJigyosyo(*AOfficeCodes);
    }
    return true;
}

TfrmZXMain7::TfrmZXMain7(QWidget* AParent)
    : TfrmZXMain(AParent), FSeikyuGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
{
    setObjectName(QStringLiteral("frmZXMain7"));
    setCaption(QStringLiteral("口座振替グループ"));
    // The list saves nothing itself: each group is saved by its settings.
    btnSave->hide();
    auto* layout = new QVBoxLayout(shpFixed2);
    layout->addWidget(new QLabel(QStringLiteral("口座振替グループの登録を行います。"), shpFixed2));
    sdgKofuriGroupList = grid(shpFixed2, {QStringLiteral("No."), QStringLiteral("口座振替グループ"), QStringLiteral("管理期間")},
                              {30, 350, 230});
    sdgKofuriGroupList->setObjectName(QStringLiteral("sdgKofuriGroupList"));
    layout->addWidget(sdgKofuriGroupList, 1);
    const RecordButtons buttons = recordButtons(shpFixed2, *layout, QStringLiteral("新規"));
    btnNew = buttons.New;
    btnEdit = buttons.Edit;
    btnDelete = buttons.Delete;
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(sdgKofuriGroupList, &QTableWidget::cellDoubleClicked, this, [this] { btnEditClick(); });
    // Loading waits for the first opening because the caller sets ZXTarget and ZXShowParam after
    // the constructor has run. The billing groups are read before Reload, which needs them to
    // decide which transfer groups to show.
    ZXFormSet->OnInitialOpen = [this](QObject*) {
        FSeikyuGroups->LoadFromDB();
        Reload();
        if (ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty()) {
            bool isNumber = false;
            // The number is trimmed, so " 12 " selects group 12. A text that is no number is
            // passed over, and the list opens without a selection of its own.
            const int number = ZXShowParam->ParamStrings.first().trimmed().toInt(&isNumber);
            if (isNumber)
                SelectGroup(number);
        }
    };
}

TfrmZXMain7::~TfrmZXMain7() = default;

// The cast gives the view the caller attached as target. Reload copes with a missing view by
// showing an empty grid.
TZUKofuriGroupView* TfrmZXMain7::View() const
{
    return zx::zx_cast<TZUKofuriGroupView>(ZXTarget);
}

// Reads the groups from the database again and rebuilds the rows. FRows points into the list of
// the view, so it is emptied before that list is cleared; a pointer kept across the reload would
// lead to a group that is no longer listed. The selection is not kept, and a caller who needs it
// uses SelectGroup afterwards.
void TfrmZXMain7::Reload()
{
    FRows.clear();
    TZUKofuriGroupView* view = View();
    if (view == nullptr) {
        sdgKofuriGroupList->setRowCount(0);
        return;
    }
    view->KofuriGroupList->Clear();
    view->LoadFromDB();
    const bool systemKind = billingdesk::IsSystemKind();
    // The office codes are asked for only when the system kind uses them; otherwise the empty
    // optional lets each group through.
    const std::optional<QString> offices = systemKind ? billingdesk::UserOfficeCodes() : std::nullopt;
    for (int index = 0; index < view->KofuriGroupList->Count(); ++index) {
        const TZUKofuriGroup* group = view->KofuriGroup(index);
        if (accounttransfer::IsGroupShownInList(*group, *FSeikyuGroups, systemKind, offices))
            FRows.push_back(group);
    }
    sdgKofuriGroupList->setRowCount(static_cast<int>(FRows.size()));
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        setRow(*sdgKofuriGroupList, row,
               {QString::number(row + 1), FRows[row]->KofuriGroupName->Text(), periodText(*FRows[row]->KanriKikan)});
}

// Rows are indexes into FRows and not into the list of the view, because groups outside the user's
// offices are left out. Without a selection currentRow is -1 and the answer is nullptr.
const TZUKofuriGroup* TfrmZXMain7::SelectedGroup() const
{
    const int row = sdgKofuriGroupList->currentRow();
    return row >= 0 && row < static_cast<int>(FRows.size()) ? FRows[row] : nullptr;
}

// Finds the row by group number, since a reload can move a group to another row. A number that is
// not shown, for instance one hidden by the office rule, leaves the selection unchanged.
void TfrmZXMain7::SelectGroup(int AKofuriGroupNO)
{
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        if (FRows[row]->KofuriGroupNO->Number() == AKofuriGroupNO)
            sdgKofuriGroupList->setCurrentCell(row, 1);
}

// The new group lives only in this method. Cancelling the settings drops it, and after a save the
// list is read again to show it.
void TfrmZXMain7::btnNewClick()
{
    TZUKofuriGroup group;
    TfrmZXMain8 settings(group);
    if (settings.showModal() == ui::mrOk)
        Reload();
}

// Loads the group afresh by its number instead of passing on the one in the list. The settings
// change their group while open, so with an object of its own a cancel needs no undoing and the
// list still shows the stored state. The screen is not opened when the load fails.
void TfrmZXMain7::btnEditClick()
{
    const TZUKofuriGroup* selected = SelectedGroup();
    if (selected == nullptr)
        return;
    TZUKofuriGroup group;
    group.KofuriGroupNO->SetNumber(selected->KofuriGroupNO->Number());
    if (!group.LoadFromDB())
        return;
    const int number = group.KofuriGroupNO->Number();
    TfrmZXMain8 settings(group);
    if (settings.showModal() == ui::mrOk) {
        Reload();
        SelectGroup(number);
    }
}

// The group is loaded again so that DeleteCheck judges its present state. The conditions run in
// order and stop at the first that fails: load, check, question. The record is deleted in a
// transaction, and the list is read again only when that succeeds.
void TfrmZXMain7::btnDeleteClick()
{
    const TZUKofuriGroup* selected = SelectedGroup();
    if (selected == nullptr)
        return;
    TZUKofuriGroup group;
    group.KofuriGroupNO->SetNumber(selected->KofuriGroupNO->Number());
    if (!group.LoadFromDB() || !group.DeleteCheck() || !ZXR().MDelCheck())
        return;
    if (billing::inTransaction([&] { return group.DeleteRecord(); }))
        Reload();
}

// --- the user-customised output -------------------------------------------------------

TfrmUserCustomSet::TfrmUserCustomSet(TZUUserCustom& AItem, QWidget* AParent) : ui::Form(AParent), FItem(AItem)
{
    setWindowTitle(QStringLiteral("項目の設定"));
    auto* form = new QFormLayout(this);
    cboCustomKomokuKey = new QComboBox(this);
    for (const QString& key : accounttransfer::customKomokuKeys()) {
        // A temporary item is used only to turn the key into its caption. The key DAMMY, which
        // stands for a fixed value, gets a caption of its own instead.
        TZUUserCustom named;
        named.CustomKomokuKey->SetText(key);
        cboCustomKomokuKey->addItem(key == QLatin1String("DAMMY") ? QStringLiteral("(固定値)") : named.GetCustomKomokuKeyName(),
                                    key);
    }
    form->addRow(QStringLiteral("項目タイプ"), cboCustomKomokuKey);
    edtFixedInfo = new QLineEdit(this);
    form->addRow(QStringLiteral("値"), edtFixedInfo);
    edtCustomKomokuName = new QLineEdit(this);
    form->addRow(QStringLiteral("項目名"), edtCustomKomokuName);
    const ClosingButtons closing = closingButtons(this, QStringLiteral("OK"), QStringLiteral("キャンセル"));
    btnOK = closing.Accept;
    btnCancel = closing.Reject;
    form->addRow(closing.Row);

    selectCode(*cboCustomKomokuKey, AItem.CustomKomokuKey->Text());
    edtFixedInfo->setText(AItem.FixedInfo->Text());
    edtCustomKomokuName->setText(AItem.CustomKomokuName->Text());
    FixedInfoRule();
    // activated comes only from a choice by the user, not from code that sets the combo. It also
    // comes when the same entry is picked again, which puts the standard name back over one typed
    // by hand.
    connect(cboCustomKomokuKey, &QComboBox::activated, this, [this] { cboCustomKomokuKeyZXChange(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        FItem.CustomKomokuKey->SetText(comboCode(*cboCustomKomokuKey));
        // Only the dummy item carries a value of its own.
        FItem.FixedInfo->SetText(edtFixedInfo->isEnabled() ? edtFixedInfo->text() : QString());
        FItem.CustomKomokuName->SetText(edtCustomKomokuName->text());
        setModalResult(ui::mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

// The caption of the chosen item becomes the proposed name and replaces what was there. The name
// can be edited afterwards, since the text is read only on OK.
void TfrmUserCustomSet::cboCustomKomokuKeyZXChange()
{
    edtCustomKomokuName->setText(cboCustomKomokuKey->currentText());
    FixedInfoRule();
}

// The value can be typed only for the key DAMMY. Disabling the field does not empty it, so
// switching to another key and back brings the text back; on OK the enabled state decides whether
// it is stored.
void TfrmUserCustomSet::FixedInfoRule()
{
    edtFixedInfo->setEnabled(comboCode(*cboCustomKomokuKey) == QLatin1String("DAMMY"));
}

TfrmUserCustomList::TfrmUserCustomList(TZUKofuriTorihikiKoza& AKoza, QWidget* AParent) : ui::Form(AParent), FKoza(AKoza)
{
    // Adding, changing and deleting items takes effect in FKoza at once, whereas the template, the
    // start cell and the output kind are written only on OK. Cancel takes back nothing that was
    // done to the items, so the caller has to pass a copy, as btnCustomClick does.
    setWindowTitle(QStringLiteral("ユーザーカスタマイズの設定"));
    resize(680, 460);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtTemplatePath = new QLineEdit(this);
    btnOpenFile = new QPushButton(QStringLiteral("参照"), this);
    btnOpenFile->setObjectName(QStringLiteral("btnOpenFile"));
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(edtTemplatePath, 1);
    templateRow->addWidget(btnOpenFile);
    form->addRow(QStringLiteral("Excelファイル"), templateRow);
    edtExcelStartRow = new QLineEdit(this);
    edtExcelStartRow->setPlaceholderText(QStringLiteral("(入力例)  5"));
    form->addRow(QStringLiteral("開始セル(行)"), edtExcelStartRow);
    edtExcelStartCol = new QLineEdit(this);
    edtExcelStartCol->setPlaceholderText(QStringLiteral("(入力例)  A列の場合 → 1"));
    form->addRow(QStringLiteral("開始セル(列)"), edtExcelStartCol);
    cboCustomOutPutKbn = new QComboBox(this);
    fillCodes(*cboCustomOutPutKbn, {{"1", "CSV"}, {"2", "Excel"}});
    form->addRow(QStringLiteral("出力形式"), cboCustomOutPutKbn);
    layout->addLayout(form);
    sdgUserCustomList = grid(this, {QString(), QStringLiteral("項目名"), QStringLiteral("値")}, {30, 250, 300});
    layout->addWidget(sdgUserCustomList, 1);
    auto* buttons = new QHBoxLayout;
    btnAdd = new QPushButton(QStringLiteral("追加"), this);
    btnEdit = new QPushButton(QStringLiteral("変更"), this);
    btnDelete = new QPushButton(QStringLiteral("削除"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    for (QPushButton* button : {btnAdd, btnEdit, btnDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    edtTemplatePath->setText(AKoza.TemplatePath->Text());
    // An unset start row or column is shown as an empty text and not as a number, which also lets
    // the input example in the field appear.
    edtExcelStartRow->setText(AKoza.ExcelStartRow->IsNull() ? QString() : AKoza.ExcelStartRow->Text());
    edtExcelStartCol->setText(AKoza.ExcelStartCol->IsNull() ? QString() : AKoza.ExcelStartCol->Text());
    selectCode(*cboCustomOutPutKbn, AKoza.CustomOutPutKbn->Text());
    FillGrid();
    // The file choice is kept in a replaceable function, so btnOpenFileClick does not depend on
    // the Qt dialog itself. It answers an empty text when the user cancels.
    ChooseFile = [](QWidget& AParent, const QString& AFolder) {
        return QFileDialog::getOpenFileName(&AParent, QStringLiteral("ファイルを開く"), AFolder,
                                            QStringLiteral("Excelファイル (*.xls);;Excelファイル (*.xlsx);;すべてのファイル (*.*)"));
    };
    connect(btnOpenFile, &QPushButton::clicked, this, [this] { btnOpenFileClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { EditItem(true); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { EditItem(false); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        const int row = sdgUserCustomList->currentRow();
        if (row < 0 || !ZXR().MDelCheck())
            return;
        FKoza.UserCustomList->Delete(row);
        FillGrid();
    });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        FKoza.TemplatePath->SetText(edtTemplatePath->text());
        // The start cell goes in as trimmed text through SetValueText, the counterpart of the null
        // test used when the fields were filled.
        FKoza.ExcelStartRow->SetValueText(edtExcelStartRow->text().trimmed());
        FKoza.ExcelStartCol->SetValueText(edtExcelStartCol->text().trimmed());
        FKoza.CustomOutPutKbn->SetText(comboCode(*cboCustomOutPutKbn));
        setModalResult(ui::mrOk);
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

// Opens the file choice in the folder used last, which is kept in the ini settings and falls back
// to the folder of the module. After a choice the folder is remembered at once, even if this
// dialog is cancelled later. An empty answer changes neither the setting nor the path shown.
void TfrmUserCustomList::btnOpenFileClick()
{
    const QString moduleFolder =
        gFuncParam != nullptr ? QFileInfo(gFuncParam->stModulePath).absolutePath() : QString();
    const QString folder = ZXR().ZXIniRead(QStringLiteral("ExcelTempFilePath"), QStringLiteral("RYOKIN"), moduleFolder);
    const QString chosen = ChooseFile ? ChooseFile(*this, folder) : QString();
    if (chosen.isEmpty())
        return;
    ZXR().ZXIniWrite(QStringLiteral("ExcelTempFilePath"), QStringLiteral("RYOKIN"), QFileInfo(chosen).absolutePath());
    edtTemplatePath->setText(chosen);
}

// Shows all items in list order, so a row is also the index used for changing and deleting. A
// fixed value ABC appears as "ABC （固定）"; for another key the caption of the item is shown in 【】
// instead of a value.
void TfrmUserCustomList::FillGrid()
{
    const TZXList& items = *FKoza.UserCustomList;
    sdgUserCustomList->setRowCount(items.Count());
    for (int row = 0; row < items.Count(); ++row) {
        const auto* item = zx::zx_cast<TZUUserCustom>(items.Items(row));
        const QString value = item->CustomKomokuKey->Text() == QLatin1String("DAMMY")
                                  ? item->FixedInfo->Text() + QStringLiteral(" （固定）")
                                  : QStringLiteral("【") + item->GetCustomKomokuKeyName() + QStringLiteral("】");
        setRow(*sdgUserCustomList, row, {QString::number(row + 1), item->CustomKomokuName->Text(), value});
    }
}

// The item dialog works on a separate item, taken over only on OK. A new entry is added to the
// list at that moment, so a cancel leaves no empty item behind. Changing without a selected row
// does nothing.
void TfrmUserCustomList::EditItem(bool ANew)
{
    const int row = sdgUserCustomList->currentRow();
    if (!ANew && row < 0)
        return;
    TZUUserCustom edited;
    if (!ANew)
        edited.Assign(zx::zx_cast<TZUUserCustom>(FKoza.UserCustomList->Items(row)));
    TfrmUserCustomSet dialog(edited);
    if (dialog.showModal() != ui::mrOk)
        return;
    TObject* target = ANew ? FKoza.UserCustomList->ZXAdd() : FKoza.UserCustomList->Items(row);
    zx::zx_cast<TZUUserCustom>(target)->Assign(&edited);
    FillGrid();
}
