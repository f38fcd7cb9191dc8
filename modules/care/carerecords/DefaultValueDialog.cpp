/*
 * Asks for confirmation and collects an optional time and recorder for a bulk entry. The two edits
 * work on FTime and FKirokusya, which the dialog owns: ZXFormSetInitialize binds them and must run
 * before the dialog is shown, the click handlers change the objects and reload the edits, and the
 * yes button copies the edits back and builds the results. Unchecking a box empties its object, so
 * a later check starts blank.
 */
#include "modules/care/carerecords/DefaultValueDialog.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/forms/textgrid/ZXSelectionScreen.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMsgDlgDefaulValueSet::TfrmMsgDlgDefaulValueSet(QWidget* AParent)
    : ui::Form(AParent), FTime(std::make_unique<TZXTime>()), FKirokusya(std::make_unique<TZXSyokuinID>())
{
    setObjectName(QStringLiteral("frmMsgDlgDefaulValueSet"));
    setCaption(QStringLiteral("TessiVane"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The number is the same colour with blue in the high byte: 0xFFEEDD is 16772829, hence red
    // DD, green EE, blue FF.
    colours.setColor(QPalette::Window, QColor(0xDD, 0xEE, 0xFF)); // 16772829
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("標準値を記録値に設定してよろしいですか？"), this));
    layout->addWidget(new QLabel(QStringLiteral("※すでに記録値が設定されている場合は除外されます"), this));

    auto* timeRow = new QHBoxLayout;
    chkSetTime = new QCheckBox(QStringLiteral("時間も設定する"), this);
    chkSetTime->setObjectName(QStringLiteral("chkSetTime"));
    edtTime = new TZXTimeEdit(this);
    edtTime->setObjectName(QStringLiteral("edtTime"));
    edtTime->SetZXDisp24Hour(false);
    btnNow = new QPushButton(QStringLiteral("現在時刻"), this);
    btnNow->setObjectName(QStringLiteral("btnNow"));
    timeRow->addWidget(chkSetTime);
    timeRow->addWidget(edtTime);
    timeRow->addWidget(btnNow);
    layout->addLayout(timeRow);

    auto* recorderRow = new QHBoxLayout;
    chkSetKirokusya = new QCheckBox(QStringLiteral("記録者も設定する"), this);
    chkSetKirokusya->setObjectName(QStringLiteral("chkSetKirokusya"));
    cboKirokusyaID = new TZXSyokuinSel(this);
    cboKirokusyaID->setObjectName(QStringLiteral("cboKirokusyaID"));
    // The module's staff selection, reached when a person opens the picker.
    cboKirokusyaID->SelectionScreen = [](TZXSelectionCall& ACall) {
        // Asks for the module at each call, so building the dialog does not need one.
        selectionScreenThrough(ZXModuleRuntime().Module())(ACall);
    };
    recorderRow->addWidget(chkSetKirokusya);
    recorderRow->addWidget(cboKirokusyaID);
    layout->addLayout(recorderRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnSave = new QPushButton(QStringLiteral("はい"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("いいえ"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    // clicked is not emitted by setChecked, so code that sets a box must call its handler itself.
    connect(chkSetTime, &QCheckBox::clicked, this, [this] { chkSetTimeClick(); });
    connect(chkSetKirokusya, &QCheckBox::clicked, this, [this] { chkSetKirokusyaClick(); });
    connect(btnNow, &QPushButton::clicked, this, [this] { btnNowClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] {
        // The answers are collected before the modal result is set, so the caller finds them when
        // the dialog ends.
        ZXFormSetSaveClassAfter();
        setModalResult(ui::mrOk);
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

TfrmMsgDlgDefaulValueSet::~TfrmMsgDlgDefaulValueSet() = default;

void TfrmMsgDlgDefaulValueSet::ZXFormSetInitialize(const QStringList& AParams)
{
    // Drops the answers of an earlier run; after a refusal the list is empty, not three empty
    // texts.
    FResults.clear();
    edtTime->SetZXObject(FTime.get());
    // Needs the edit bound already, because the handler reloads it from FTime.
    chkSetTimeClick();
    cboKirokusyaID->SetSyokuinID(FKirokusya.get());
    const bool recorder = AParams.value(0) == QStringLiteral("1");
    chkSetKirokusya->setVisible(recorder);
    cboKirokusyaID->setVisible(recorder);
    if (recorder) {
        bool known = false;
        const int proposed = AParams.value(1).toInt(&known);
        if (known)
            FKirokusya->SetSyokuinID(proposed);
        chkSetKirokusyaClick();
    }
}

void TfrmMsgDlgDefaulValueSet::chkSetTimeClick()
{
    const bool on = chkSetTime->isChecked();
    edtTime->setEnabled(on);
    btnNow->setEnabled(on);
    if (!on)
        FTime->Clear();
    edtTime->ZXLoadFromClass();
}

void TfrmMsgDlgDefaulValueSet::chkSetKirokusyaClick()
{
    const bool on = chkSetKirokusya->isChecked();
    cboKirokusyaID->setEnabled(on);
    cboKirokusyaID->SetZXReadOnly(!on);
    if (!on)
        FKirokusya->Clear();
    cboKirokusyaID->ZXLoadFromClass();
}

void TfrmMsgDlgDefaulValueSet::btnNowClick()
{
    // nn stands for the minutes, as mm is the month: five past nine gives 0905.
    FTime->SetTime(rtl::formatDateTime(u"hhnn", rtl::now()));
    edtTime->ZXLoadFromClass();
}

void TfrmMsgDlgDefaulValueSet::ZXFormSetSaveClassAfter()
{
    // Brings typed input into the objects before they are read below.
    edtTime->ZXSaveToClass();
    cboKirokusyaID->ZXSaveToClass();
    // The three positions are filled in every case: a time of 9:30 without a recorder gives 0930
    // and two empty texts.
    FResults.clear();
    FResults << (chkSetTime->isChecked() ? FTime->Time() : QString());
    // A checked box without a chosen person, or with a negative ID, counts as no recorder.
    const bool recorder = chkSetKirokusya->isChecked() && !FKirokusya->IsNull() && FKirokusya->SyokuinID() >= 0;
    FResults << (recorder ? QString::number(FKirokusya->SyokuinID()) : QString())
             << (recorder ? FKirokusya->SyokuinName() : QString());
}
