/*
 * Builds the dialog for one visit day and links it to the record held in ZXTarget. The form set
 * calls back at two points: on initialising, the kind list is filled for the owning plan and both
 * edits are bound to the record; on checking, the edited date is compared with the visit days in
 * the show parameter's list and a clash is reported as an error. Both callbacks return early when
 * what they work on is absent.
 */
#include "modules/nursing/nursingplans/HoumonDateSet.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"

#include <QFormLayout>
#include <QPushButton>

// Code 1 is offered for every document kind. Kind "1" adds codes 2 and 3, kind "2" adds 4 and 5,
// and any other text, the empty one included, gets code 1 alone.
std::vector<std::pair<QString, QString>> fHoumonKbnItems(const QString& ASyosikiKbn)
{
    std::vector<std::pair<QString, QString>> items{{QStringLiteral("1"), QStringLiteral("○　訪問日")}};
    if (ASyosikiKbn == QLatin1String("1")) {
        items.emplace_back(QStringLiteral("2"), QStringLiteral("△　特別訪問看護指示書に基づく訪問看護"));
        items.emplace_back(QStringLiteral("3"), QStringLiteral("×　緊急時訪問"));
    } else if (ASyosikiKbn == QLatin1String("2")) {
        items.emplace_back(QStringLiteral("4"), QStringLiteral("◎　１日に２回以上訪問"));
        items.emplace_back(QStringLiteral("5"), QStringLiteral("□　長時間訪問看護加算を算定した日"));
    }
    return items;
}

TfrmHoumonDateSet::TfrmHoumonDateSet(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmHoumonDateSet"));
    setCaption(QStringLiteral("訪問区分設定"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});

    constexpr int width = 460;
    constexpr int height = 200;
    resize(width, height);
    shpInput->setGeometry(8, 8, width - 16, height - 80);
    shpButtons->setGeometry(8, height - 62, width - 16, 50);
    btnSave->setGeometry(width - 184, height - 52, 80, 30);
    btnClose->setGeometry(width - 96, height - 52, 80, 30);
    btnSave->setText(QStringLiteral("保存"));
    btnClose->setText(QStringLiteral("閉じる"));

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(20, 16, 20, 16);
    dtHoumon = new TZXDateEdit(shpInput);
    dtHoumon->setObjectName(QStringLiteral("dtHoumon"));
    dtHoumon->SetZXCaption(QStringLiteral("訪問日"));
    dtHoumon->SetZXDateInputType(ditOriginal);
    dtHoumon->SetZXAutoChecks(dtHoumon->ZXAutoChecks() | acNull);
    layout->addWidget(dtHoumon);
    cboHoumonKbn = new TZXComboBoxEditA(shpInput);
    cboHoumonKbn->setObjectName(QStringLiteral("cboHoumonKbn"));
    cboHoumonKbn->SetZXCaption(QStringLiteral("訪問区分"));
    layout->addWidget(cboHoumonKbn);
    layout->addStretch(1);
    TZXCustomEdit::AlignLabels(*shpInput);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
}

TZLHoumonDate* TfrmHoumonDateSet::HoumonDate() const
{
    return zx::zx_cast<TZLHoumonDate>(ZXTarget);
}

void TfrmHoumonDateSet::ZXFormSetInitialize()
{
    TZLHoumonDate* houmon = HoumonDate();
    if (houmon == nullptr)
        return;
    QString kind;
    // A visit day without an owning plan keeps the empty kind, which still yields the plain visit
    // entry.
    if (auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(houmon->FindOwner(u"TZLKangoKeikakusyo")))
        kind = plan->SyosikiKbn->Text();
    for (const auto& [code, caption] : fHoumonKbnItems(kind))
        cboHoumonKbn->AddItem(code, caption);
    // This is written to the record as the dialog opens, before the date edit is bound to the
    // BaseDate of the same pattern.
    houmon->ZXTimePattern()->PatternKbn = 2;
    dtHoumon->SetZXObject(houmon->ZXTimePattern()->BaseDate());
    cboHoumonKbn->SetCodeValue(houmon->HoumonKbn);
}

void TfrmHoumonDateSet::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    if (ZXShowParam == nullptr || ZXShowParam->RecordList == nullptr)
        return;
    const TZXDate& edited = dtHoumon->WorkDate();
    // An empty date is not compared here; the acNull check set in the constructor deals with it.
    if (edited.IsNull())
        return;
    const TZXList& others = *ZXShowParam->RecordList;
    for (int index = 0; index < others.Count(); ++index) {
        const auto* other = zx::zx_cast<TZLHoumonDate>(others.Items(index));
        // Entries of another type are skipped. Both dates are compared as int, so an edited 10
        // June clashes with a listed 10 June; the first hit ends the loop and puts the focus back
        // on the date.
        if (other != nullptr && int(other->HoumonDate()) == int(edited.Date())) {
            AError = true;
            AMessage = QStringLiteral("訪問日のデータが既に登録されています。");
            dtHoumon->ZXSetFocus();
            return;
        }
    }
}
