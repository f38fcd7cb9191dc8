/*
 * Builds widgets the plan and letter screens share and connects the care-level choice to a
 * document. For that choice, assignCareLevelChoices loads the recipient and lists the history, the
 * handlers set by bindCareLevelChoice turn entries into text and into sequence numbers and back,
 * and careLevelChoiceText words one entry. The sequence number -1 ties these together: it marks
 * the entry for being independent, which is added in memory and not read from the history.
 */
#include "modules/nursing/nursingplans/PlanScreenParts.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace nursingplans {

TStaffCodeEdit::TStaffCodeEdit(QWidget* AParent) : TZXNumberEdit(AParent), FName(new QLabel)
{
    FName->setObjectName(QStringLiteral("lblSyokuinName"));
    FName->setMinimumWidth(110);
    AddInner(FName);
    // textChanged also fires when the program sets the text, so one connection covers both loading
    // a document and typing.
    connect(Edit(), &QLineEdit::textChanged, this, [this](const QString& ACode) { ShowName(ACode); });
}

void TStaffCodeEdit::ZXSaveToClass()
{
    // The base call comes first: the name below is read for the code it has just put into the
    // staff ID. Data of another type than a staff ID gets no further handling.
    TZXNumberEdit::ZXSaveToClass();
    auto* staff = dynamic_cast<TZXSyokuinID*>(GetData());
    if (staff == nullptr)
        return;
    if (staff->IsNull() || staff->SyokuinID() <= 0)
        staff->SetSyokuinName(QString());
    else if (!staff->LoadFromDB())
        staff->SetSyokuinName(QString());
}

// Looks the code up through a staff ID of its own, so typing does not touch the document. " 12 "
// is trimmed and looked up as 12, while "12a" and "0" blank the label without a database read.
void TStaffCodeEdit::ShowName(const QString& ACode)
{
    bool number = false;
    const int code = ACode.trimmed().toInt(&number);
    QString name;
    if (number && code > 0) {
        TZXSyokuinID staff;
        staff.SetSyokuinID(code);
        if (staff.LoadFromDB())
            name = staff.SyokuinName().trimmed();
    }
    FName->setText(name);
}

QWidget* page(QTabWidget* ATabs, const char* AName, const QString& ACaption)
{
    auto* widget = new QWidget(ATabs);
    widget->setObjectName(QString::fromLatin1(AName));
    ATabs->addTab(widget, ACaption);
    return widget;
}

void takeCopy(TfrmZXBase& AForm, TZXBasic& ADocument)
{
    // The set is changed in a local copy and takes effect through SetZXFormTypes; the screen's
    // other form types stay as they are.
    TZXFormTypes types = AForm.ZXFormSet->ZXFormTypes();
    types.Exclude(ftDBLoad);
    AForm.ZXFormSet->SetZXFormTypes(types);
    ADocument.ZXOpenKey()->ZXRirekiNO()->Clear();
}

void keepTyped(TZXMemoEdit& AMemo)
{
    const auto* text = dynamic_cast<const TZXText*>(AMemo.GetData());
    if (text == nullptr)
        return;
    // The inner edit breaks lines with a bare line feed, while the stored text may hold carriage
    // return and line feed. Both are compared in the edit's form: a stored "a\r\nb" shown as
    // "a\nb" counts as unchanged and is not saved back. Without this, each such memo would look
    // edited.
    QString shown = text->Text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (AMemo.InnerText() != shown)
        AMemo.ZXSaveToClass();
}

bool askMonthCertification(const TZXOpenKey& AKey)
{
    return ZXR().MQuestion(AKey.ZXMonthDate()->WarekiMonthString() +
                           QStringLiteral("末時点に有効な要介護認定情報を設定しますか？"));
}

void setTabVisible(QTabWidget* ATabs, QWidget* APage, bool AVisible)
{
    // The tab is found through its page, so the call does not depend on how many tabs stand before
    // it. Hiding leaves the page and its edits in place.
    ATabs->setTabVisible(ATabs->indexOf(APage), AVisible);
}

TDocumentTitle fillDocumentTitle(QWidget* ATitle, const std::function<void(QHBoxLayout&)>& AScreenOwn)
{
    // ATitle must not have a layout yet, as this one is installed on it. Widgets stand in the
    // order they are added, so AScreenOwn has to run between the two labels; the stretch at the
    // end keeps the row to the left.
    auto* row = new QHBoxLayout(ATitle);
    row->setContentsMargins(11, 4, 11, 4);
    TDocumentTitle title;
    title.Month = new QLabel(ATitle);
    title.Month->setObjectName(QStringLiteral("lblTaisyoNengetu"));
    row->addWidget(title.Month);
    if (AScreenOwn)
        AScreenOwn(*row);
    title.Layout = new QLabel(ATitle);
    title.Layout->setObjectName(QStringLiteral("lblYosikiKbn"));
    row->addWidget(title.Layout);
    row->addStretch(1);
    return title;
}

TDocumentBar fillDocumentBar(QWidget* ABar, const std::function<void(QHBoxLayout&)>& AScreenOwn)
{
    // ABar must already carry a QHBoxLayout; the cast does not check it.
    auto* row = static_cast<QHBoxLayout*>(ABar->layout());
    const auto button = [ABar](const char* AName, const QString& AText) {
        auto* b = new QPushButton(AText, ABar);
        b->setObjectName(QString::fromLatin1(AName));
        return b;
    };
    TDocumentBar bar;
    bar.Kiroku2 = button("spbEdit", QStringLiteral("記録書Ⅱを見る"));
    // Inserted at 0 to stand left of whatever the layout holds already, while the buttons below
    // are appended after it.
    row->insertWidget(0, bar.Kiroku2);
    if (AScreenOwn)
        AScreenOwn(*row);
    bar.Print = button("btnPrint", QStringLiteral("印刷"));
    row->addWidget(bar.Print);
    bar.Preview = button("btnPreview2", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    row->addWidget(bar.Preview);
    bar.Save = button("btnSave2", QStringLiteral("保存"));
    row->addWidget(bar.Save);
    bar.Close = button("spbClose", QStringLiteral("閉じる"));
    row->addWidget(bar.Close);
    return bar;
}

TCareLevelNames careLevelNames(const TZBKaigoJyoho& AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya)
{
    TCareLevelNames names;
    const TZBKakusyuCode* status =
        ACodes != nullptr ? ACodes->FindByCode(QStringLiteral("認定状況"), AEntry.NinteiJyokyo->Text(), QString()) : nullptr;
    // The fallback covers three cases: no code tables, a status code they do not register, and a
    // registered code with an empty name.
    names.Status = status != nullptr && !status->Name()->Text().isEmpty() ? status->Name()->Text()
                                                                           : QStringLiteral("申請中");
    names.Level = ACodes != nullptr
                      ? ACodes->FindByCode(QStringLiteral("要介護状態区分"), AEntry.YokaigoKubunCD->Text(), QString())
                      : nullptr;
    // The place counts the whole list. In a recipient from assignCareLevelChoices the entry for
    // being independent is at 0, so the first certification is at 1.
    names.Position = ARiyosya != nullptr ? ARiyosya->KaigoJyohoList->IndexOf(&AEntry) : -1;
    return names;
}

QString careLevelChoiceText(TObject* AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya,
                            const std::function<QString(const TCareLevelNames&)>& AFormat)
{
    const auto* entry = dynamic_cast<const TZBKaigoJyoho*>(AEntry);
    if (entry == nullptr)
        return {};
    // Tested before AFormat runs, as this entry has no certification whose status or level could
    // be named.
    if (!entry->SeqNO->IsNull() && entry->SeqNO->Number() == -1)
        return QStringLiteral("自立");
    return AFormat(careLevelNames(*entry, ACodes, ARiyosya));
}

void bindCareLevelChoice(TZXComboBoxEdit& ACombo, std::function<QString(TObject*)> AText)
{
    ACombo.OnZXItemSet = [text = std::move(AText)](TObject* AEntry, QString& AName) { AName = text(AEntry); };
    ACombo.OnZXLoadFromClass = [](TObject* AEntry, const QString& ACode, bool& AEqual) {
        const auto* entry = dynamic_cast<const TZBKaigoJyoho*>(AEntry);
        // Entry and field are compared as number texts. An empty code matches no entry, not even
        // one whose own number text is empty.
        AEqual = entry != nullptr && !ACode.isEmpty() && entry->SeqNO->GetNumberText() == ACode;
    };
    ACombo.OnZXSaveToClass = [](TObject* AEntry, QString& ACode) {
        if (const auto* entry = dynamic_cast<const TZBKaigoJyoho*>(AEntry))
            ACode = entry->SeqNO->GetNumberText();
    };
}

std::unique_ptr<TZBRiyosyaB> assignCareLevelChoices(TZXComboBoxEdit& ACombo, const TZXOpenKey* AKey,
                                                    TZXFieldType* ANinteiNo)
{
    auto riyosya = std::make_unique<TZBRiyosyaB>();
    riyosya->OpenKeyAssign(AKey);
    riyosya->LoadFromDB();
    // Being independent is a choice of its own, listed before every certification.
    zx::zx_cast<TZBKaigoJyoho>(riyosya->KaigoJyohoList->ZXInsert(0))->SeqNO->SetNumber(-1);
    // Assigned once the list is complete, so that the combo offers the inserted entry too. The
    // load result is not tested: being independent can be chosen even when no history was read.
    // Returning the pointer does not move the recipient, so the listed entries stay where they
    // are.
    ACombo.ZXAssign(riyosya->KaigoJyohoList, ANinteiNo);
    return riyosya;
}

} // namespace nursingplans
