/*
 * Reads the medical-treatment statements of one recipient, office and service month and lets the
 * user pick one of them in a modal dialog. The caller sets the three keys of the list view, loads
 * it and hands it to the dialog's Open together with the show parameter before showing the dialog.
 * Each record becomes one fixed-width line, and a line's row is the record's index in the list,
 * which is how a click on the choose button gets back to the record. The answer leaves by two
 * ways, the modal result and the parameter's second strings.
 */
#include "modules/billing/chargebytype/RyoyohiSel.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"

#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ZX_REGISTER_CLASS(TZURyoyohiMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZURyoyohiMeisaiListView, TZXBasic)

namespace {

// The text of a code among texts for "1", "2", …; empty for any other.
QString codeText(const QString& ACode, std::initializer_list<const char*> ATexts)
{
    // Blanks around the stored code are tolerated; an empty or non-numeric one leaves numeric
    // false and gives no text.
    bool numeric = false;
    const int code = ACode.trimmed().toInt(&numeric);
    if (!numeric || code < 1 || code > static_cast<int>(ATexts.size()))
        return QString();
    // Codes count from 1 and the list from 0: "2" among the five insurance kinds takes begin() +
    // 1, "国保", while "6" was already turned away by the size test.
    return QString::fromUtf8(*(ATexts.begin() + code - 1));
}

} // namespace

TZURyoyohiMeisai::TZURyoyohiMeisai(TObject* AOwner) : TZXBasic(AOwner) {}

TZURyoyohiMeisaiListView::TZURyoyohiMeisaiListView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZURyoyohiMeisaiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The claim month 請求年月 is used for the order alone and is not read into the record; the month
    // that is shown is 対象年月.
    return billing::Statement(QStringLiteral("select 対象年月, 請求NO, 保険種類１, 保険種類２, 本人家族区分 from KANGO.療養費明細基本情報 "
                                             "where 利用者ID = :ID and 対象年月 = :M and 事業所ID = :J order by 請求年月, 請求NO"))
        .text(QStringLiteral("ID"), CRiyosya->RiyosyaID())
        .integer(QStringLiteral("M"), billing::yyyymm(*CTeikyoTuki))
        .number(QStringLiteral("J"), *CJigyosyoCD)
        .eachRow(*q, [&] {
            // The list was created for TZURyoyohiMeisai, so the added element is of that class and
            // the cast is used without a test.
            auto& statement = *zx::zx_cast<TZURyoyohiMeisai>(RyoyohiMeisaiList->ZXAdd());
            billing::readMonth(*q, QStringLiteral("対象年月"), *statement.TeikyoTuki);
            recipients::readNumber(*q, QStringLiteral("請求NO"), *statement.MeisaiNO);
            recipients::readText(*q, QStringLiteral("保険種類１"), *statement.HokenSyubetu);
            recipients::readText(*q, QStringLiteral("保険種類２"), *statement.Heiyo);
            recipients::readText(*q, QStringLiteral("本人家族区分"), *statement.HihokenSyubetu);
        });
}

TZURyoyohiMeisai* TZURyoyohiMeisaiListView::Meisai(int AIndex) const
{
    return zx::zx_cast<TZURyoyohiMeisai>(RyoyohiMeisaiList->Items(AIndex));
}

QString RyoyohiMeisaiLine(const TZURyoyohiMeisai& AMeisai)
{
    // Widths count bytes, not characters: "国保" takes 4 bytes and gets 4 more, "退職者" takes 6 and
    // gets 2. Number 123 becomes "00000123". An unknown code gives an empty text that is still
    // filled to its width, so the fields after it keep their place.
    const QString gap = QStringLiteral("  ");
    const QString number = AMeisai.MeisaiNO->IsNull() ? QString() : QString::number(AMeisai.MeisaiNO->Number());
    return AMeisai.TeikyoTuki->WarekiMonthString() + QStringLiteral("提供分") + gap + rtl::padLeftBytes(number, 8, u'0') +
           gap + rtl::padRightBytes(codeText(AMeisai.HokenSyubetu->Text(), {"社保", "国保", "公費単独", "後期", "退職者"}), 8) +
           gap + rtl::padRightBytes(codeText(AMeisai.Heiyo->Text(), {"単独", "２併", "３併"}), 4) + gap +
           rtl::padRightBytes(codeText(AMeisai.HihokenSyubetu->Text(), {"本人", "６歳", "家族", "高齢一", "高齢７"}), 6);
}

TfrmRyoyohiSel::TfrmRyoyohiSel(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRyoyohiSel"));
    setCaption(QStringLiteral("療養費明細書選択"));
    auto* layout = new QVBoxLayout(this);
    auto* heads = new QFormLayout;
    lblRiyosyaName = new QLabel(this);
    lblRiyosyaName->setObjectName(QStringLiteral("lblRiyosyaName"));
    lblTeikyoTuki = new QLabel(this);
    lblTeikyoTuki->setObjectName(QStringLiteral("lblTeikyoTuki"));
    lblRiyoKingaku = new QLabel(this);
    lblRiyoKingaku->setObjectName(QStringLiteral("lblRiyoKingaku"));
    heads->addRow(QStringLiteral("利用者名"), lblRiyosyaName);
    heads->addRow(QStringLiteral("提供年月"), lblTeikyoTuki);
    heads->addRow(QStringLiteral("利用金額"), lblRiyoKingaku);
    layout->addLayout(heads);
    layout->addWidget(new QLabel(QStringLiteral("利用料金集計の対象となる療養費明細書を選択してください。"), this));
    lstRyoyohiMeisai = new QListWidget(this);
    lstRyoyohiMeisai->setObjectName(QStringLiteral("lstRyoyohiMeisai"));
    // The byte widths line up only in a fixed-pitch font; the style hint asks for another such
    // font where no "monospace" family exists.
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    lstRyoyohiMeisai->setFont(fixed);
    layout->addWidget(lstRyoyohiMeisai, 1);
    auto* buttons = new QHBoxLayout;
    btnSentaku = new QPushButton(QStringLiteral("選択"), this);
    btnSentaku->setObjectName(QStringLiteral("btnSentaku"));
    btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(btnSentaku);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnSentaku, &QPushButton::clicked, this, &TfrmRyoyohiSel::btnSentakuClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmRyoyohiSel::btnCancelClick);
    resize(520, 360);
}

void TfrmRyoyohiSel::Open(TZURyoyohiMeisaiListView& AList, TZXShowParam& AParam)
{
    // Both are kept as plain pointers for the click handlers, so list and parameter must outlive
    // the dialog's use.
    FList = &AList;
    FParam = &AParam;
    // A string the caller left out reads as empty here instead of failing.
    lblRiyosyaName->setText(AParam.ParamStrings.value(0));
    lblTeikyoTuki->setText(AParam.ParamStrings.value(1));
    lblRiyoKingaku->setText(AParam.ParamStrings.value(2));
    lstRyoyohiMeisai->clear();
    for (int index = 0; index < AList.RyoyohiMeisaiList->Count(); ++index)
        lstRyoyohiMeisai->addItem(RyoyohiMeisaiLine(*AList.Meisai(index)));
}

void TfrmRyoyohiSel::btnSentakuClick()
{
    const int row = lstRyoyohiMeisai->currentRow();
    // An item can be current without being selected, by keyboard focus for instance, so the row
    // alone does not count as a choice.
    const bool chosen = FList != nullptr && row >= 0 && row < FList->RyoyohiMeisaiList->Count() &&
                        lstRyoyohiMeisai->currentItem() != nullptr && lstRyoyohiMeisai->currentItem()->isSelected();
    if (!chosen) {
        ZXR().MWarning(QStringLiteral("対象の療養費明細情報を設定してください"));
        lstRyoyohiMeisai->setFocus();
        return;
    }
    // The number is appended as plain digits, "123" and not the padded "00000123". Nothing is
    // cleared here, so the caller empties the list beforehand.
    if (FParam != nullptr)
        FParam->ParamStrings2.append(QString::number(FList->Meisai(row)->MeisaiNO->Number()));
    setModalResult(1);
}

void TfrmRyoyohiSel::btnCancelClick()
{
    // Closes with 2 only once the question is confirmed; otherwise the dialog stays open with its
    // selection.
    if (ZXR().MQuestion(QStringLiteral("選択された利用料金集計データは更新されませんがよろしいですか？")))
        setModalResult(2);
}
