/*
 * Edits one approver on three value objects owned by the form, so the caller sees nothing of the
 * changes until the save writes them to ParamStrings2. Initialize fills the values from
 * ParamStrings and binds the post edit, the two buttons replace or clear the approver, and
 * OnSaveClassAfter sends the result back. The name label is not bound to its value, so code that
 * changes the name calls ShowSyoninsyaName afterwards.
 */
#include "framework/host/workflow/ZXWorkFlowApprovalEntry.h"

#include "framework/host/workflow/ZXWorkFlowSupport.h"
#include "framework/host/workflow/ZXWorkFlowUserAdd.h"

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNotChosen = QStringLiteral("(未選択)");

// The approval states whose approver may no longer be exchanged.
bool ApprovalStarted(const QString& AApprovalKbn)
{
    // The state arrives as text in ParamStrings, so it is compared as text; an empty one counts as
    // not started.
    return AApprovalKbn == QLatin1String("2") || AApprovalKbn == QLatin1String("3");
}

} // namespace

TfrmApprovalEntry::TfrmApprovalEntry(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FSyoninsyaID(std::make_unique<TZXNumber>())
    , FSyoninsyaName(std::make_unique<TZXText>())
    , FYakusyoku(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmApprovalEntry"));
    setCaption(QStringLiteral("承認者設定"));

    QVBoxLayout* layout = zxworkflow::ArrangeSubDialog(*this, 460, 260);
    auto* approver = new QHBoxLayout;
    ZXLabel1 = new QLabel(QStringLiteral("承認者:"), shpInput);
    ZXLabel1->setObjectName(QStringLiteral("ZXLabel1"));
    lblSyonisyaName = new QLabel(kNotChosen, shpInput);
    lblSyonisyaName->setObjectName(QStringLiteral("lblSyonisyaName"));
    btnSyoninsyaSel = new QPushButton(QStringLiteral("選択"), shpInput);
    btnSyoninsyaSel->setObjectName(QStringLiteral("btnSyoninsyaSel"));
    btnClearSyoninsya = new QPushButton(QStringLiteral("ｸﾘｱ"), shpInput);
    btnClearSyoninsya->setObjectName(QStringLiteral("btnClearSyoninsya"));
    approver->addWidget(ZXLabel1);
    approver->addWidget(lblSyonisyaName, 1);
    approver->addWidget(btnSyoninsyaSel);
    approver->addWidget(btnClearSyoninsya);
    layout->addLayout(approver);
    txtYakusyoku = new TZXTextEdit(shpInput);
    txtYakusyoku->setObjectName(QStringLiteral("txtYakusyoku"));
    txtYakusyoku->SetZXCaption(QStringLiteral("役職名"));
    txtYakusyoku->SetZXMaxLength(kPostNameBytes);
    txtYakusyoku->SetZXAutoChecks(acMaxLength);
    layout->addWidget(txtYakusyoku);
    layout->addStretch(1);

    connect(btnSyoninsyaSel, &QPushButton::clicked, this, [this] { btnSyoninsyaSelClick(); });
    connect(btnClearSyoninsya, &QPushButton::clicked, this, [this] { btnClearSyoninsyaClick(); });

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { Initialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        if (ZXShowParam == nullptr)
            return;
        // The order is fixed: the circulation settings read these strings by position, as user ID,
        // name and post name.
        ZXShowParam->ParamStrings2 << FSyoninsyaID->GetNumberText() << FSyoninsyaName->Text() << FYakusyoku->Text();
    };
}

TfrmApprovalEntry::~TfrmApprovalEntry() = default;

void TfrmApprovalEntry::Initialize()
{
    // Each string is optional. With two given, for example, the ID and the name are set, the post
    // keeps its initial value and both buttons stay visible.
    const QStringList given = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    if (given.size() > 0)
        FSyoninsyaID->SetNumberText(given.at(0));
    if (given.size() > 1)
        FSyoninsyaName->SetText(given.at(1));
    if (given.size() > 2)
        FYakusyoku->SetText(given.at(2));
    // Bound after the values are filled, so the edit starts from the post name handed in.
    txtYakusyoku->SetZXObject(FYakusyoku.get());
    ShowSyoninsyaName();
    // With "2" or "3" as the fourth string both ways of exchanging the approver disappear, while
    // the post edit stays usable.
    if (given.size() > 3 && ApprovalStarted(given.at(3))) {
        btnSyoninsyaSel->hide();
        btnClearSyoninsya->hide();
    }
}

void TfrmApprovalEntry::ShowSyoninsyaName()
{
    const QString name = FSyoninsyaName->Text();
    lblSyonisyaName->setText(name.isEmpty() ? kNotChosen : name);
}

void TfrmApprovalEntry::btnSyoninsyaSelClick()
{
    TZXUserCtrl* users = zxworkflow::HostUsers();
    if (users == nullptr)
        return;
    TZXShowParam param;
    param.FuncParam = ZXShowParam != nullptr ? ZXShowParam->FuncParam : nullptr;
    param.ShowMode = smExisting;
    param.ParamStrings << FSyoninsyaID->GetNumberText();
    const int result = zxrecords::ShowEditForm([] { return std::make_unique<TfrmUserAdd>(); }, users, param);
    // A cancelled choice, or an OK without a user, leaves the present approver as it is.
    if (result != ui::mrOk || param.ParamObjects2.empty())
        return;
    if (const auto* user = dynamic_cast<TZXUser*>(param.ParamObjects2.front()))
        TakeUser(*user);
}

void TfrmApprovalEntry::TakeUser(const TZXUser& AUser)
{
    FSyoninsyaID->SetNumber(AUser.UserID()->Number());
    FSyoninsyaName->SetText(AUser.DisplayName()->Text());
    ShowSyoninsyaName();
    // A post that is already filled is kept. An empty one is derived in two steps: the user's
    // staff ID finds the staff record, and that record's category finds the name. A user without a
    // staff ID leaves the post empty.
    if (FYakusyoku->Text().isEmpty() && !AUser.SyokuinID()->IsNull()) {
        TZVSyokuin staff;
        staff.SyokuinCD()->SetNumber(AUser.SyokuinID()->Number());
        staff.LoadFromDB();
        TZBKakusyuMeisyoM kinds;
        zxworkflow::LoadSyokuinKbn(kinds);
        FYakusyoku->SetText(zxworkflow::SyokuinKbnName(kinds, staff.SyokuinKbn()->Text()));
    }
    // The post may have been set on the value object and not through the edit, so the edit is
    // loaded again to show it.
    txtYakusyoku->ZXLoadFromClass();
    ZXChange(btnSyoninsyaSel);
}

void TfrmApprovalEntry::btnClearSyoninsyaClick()
{
    // The post name is left alone; unless it is empty, TakeUser will also keep it when the next
    // approver is picked.
    FSyoninsyaID->Clear();
    FSyoninsyaName->SetText(QString());
    ShowSyoninsyaName();
    ZXChange(btnClearSyoninsya);
}
