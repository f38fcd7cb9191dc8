#include "modules/care/carerecords/CaseKirokuSetForm.h"

#include "modules/care/carerecords/WarningLevelForm.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kNaiyoLength = 2000;

} // namespace

TfrmCaseKirokuSet::TfrmCaseKirokuSet(carerecords::TCaseKirokuSaver ASaver, TStateName AStateName, QWidget* AParent)
    : QWidget(AParent, Qt::Window), FSaver(std::move(ASaver)), FStateName(std::move(AStateName))
{
    setObjectName(QStringLiteral("frmCaseKirokuSet"));
    setWindowTitle(QStringLiteral("ケース記録登録"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, carerecords::windowsColour(0xFFEEDD));
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    lblMode = new QLabel(this);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    lblMode->setAlignment(Qt::AlignCenter);
    lblMode->setAutoFillBackground(true);
    lblMode->setMinimumWidth(70);

    auto* dateRow = new QHBoxLayout;
    dtpKirokuDate = new QDateEdit(this);
    dtpKirokuDate->setObjectName(QStringLiteral("dtpKirokuDate"));
    dtpKirokuDate->setCalendarPopup(true);
    dtpKirokuDate->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    dateRow->addWidget(dtpKirokuDate);
    edtTime = new QLineEdit(this);
    edtTime->setObjectName(QStringLiteral("edtTime"));
    edtTime->setPlaceholderText(QStringLiteral("hh:mm"));
    edtTime->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^([01]?[0-9]|2[0-3]):?[0-5][0-9]$|^$")), edtTime));
    edtTime->setMaximumWidth(70);
    dateRow->addWidget(edtTime);
    auto* clearTime = new QPushButton(QStringLiteral("クリア"), this);
    clearTime->setObjectName(QStringLiteral("lblClear"));
    connect(clearTime, &QPushButton::clicked, edtTime, &QLineEdit::clear);
    dateRow->addWidget(clearTime);
    dateRow->addStretch();
    dateRow->addWidget(lblMode);
    form->addRow(QStringLiteral("日付"), dateRow);

    auto* residentRow = new QHBoxLayout;
    lblRiyosya = new QLabel(this);
    lblRiyosya->setObjectName(QStringLiteral("lblRiyosya"));
    residentRow->addWidget(lblRiyosya, 1);
    btnRiyosyaClear = new QPushButton(QStringLiteral("クリア"), this);
    btnRiyosyaClear->setObjectName(QStringLiteral("btnRiyosyaClear"));
    connect(btnRiyosyaClear, &QPushButton::clicked, this, [this] {
        if (FRecord == nullptr)
            return;
        FRecord->ZXOpenKey()->ZXRiyosyaID()->Clear();
        lblRiyosya->setText(QStringLiteral("(指定なし)"));
        FChanged = true;
    });
    residentRow->addWidget(btnRiyosyaClear);
    form->addRow(QStringLiteral("利用者名"), residentRow);

    edtNaiyo = new QPlainTextEdit(this);
    edtNaiyo->setObjectName(QStringLiteral("edtNaiyo"));
    edtNaiyo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edtNaiyo->setMinimumSize(360, 140);
    connect(edtNaiyo, &QPlainTextEdit::textChanged, this, [this] {
        // The note holds at most 2000 characters.
        const QString text = edtNaiyo->toPlainText();
        if (text.size() > kNaiyoLength) {
            edtNaiyo->setPlainText(text.left(kNaiyoLength));
            edtNaiyo->moveCursor(QTextCursor::End);
        }
    });
    form->addRow(QStringLiteral("内容:"), edtNaiyo);

    imgState = new QLabel(this);
    imgState->setObjectName(QStringLiteral("imgState"));
    imgState->setFixedSize(281, 25);
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(imgState);
    spbAddState = new QPushButton(QStringLiteral("状態追加"), this);
    spbAddState->setObjectName(QStringLiteral("spbAddState"));
    connect(spbAddState, &QPushButton::clicked, this, [this] { spbAddStateClick(); });
    stateRow->addWidget(spbAddState);
    btnTransRepaint = new QPushButton(QStringLiteral("再描画"), this);
    btnTransRepaint->setObjectName(QStringLiteral("btnTransRepaint"));
    btnTransRepaint->hide();
    connect(btnTransRepaint, &QPushButton::clicked, this, [this] { btnTransRepaintClick(); });
    stateRow->addStretch();
    form->addRow(QStringLiteral("状態（転送先）:"), stateRow);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    spbSave = new QPushButton(QStringLiteral("保存"), this);
    spbSave->setObjectName(QStringLiteral("spbSave"));
    connect(spbSave, &QPushButton::clicked, this, [this] { Save(); });
    buttons->addWidget(spbSave);
    spbClose = new QPushButton(QStringLiteral("閉じる"), this);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    connect(spbClose, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(spbClose);
    layout->addLayout(buttons);

    const auto changed = [this] {
        if (!FLoading)
            FChanged = true;
    };
    connect(edtNaiyo, &QPlainTextEdit::textChanged, this, changed);
    connect(edtTime, &QLineEdit::textEdited, this, changed);
    connect(dtpKirokuDate, &QDateEdit::dateChanged, this, changed);
}

void TfrmCaseKirokuSet::closeEvent(QCloseEvent* AEvent)
{
    if (FChanged && FRecord != nullptr) {
        switch (ZXR().MSaveCheck(spbSave->text())) {
        case ui::MessageAnswer::Yes:
            if (!SaveNote()) {
                AEvent->ignore();
                return;
            }
            break;
        case ui::MessageAnswer::No:
            break;
        default:
            AEvent->ignore();
            return;
        }
    }
    FChanged = false;
    QWidget::closeEvent(AEvent);
}

void TfrmCaseKirokuSet::Open(TZBCaseKiroku* ARecord, int AShowMode, bool AQuick)
{
    FRecord = ARecord;
    FShowMode = AShowMode;
    FQuick = AQuick;
    setWindowFlag(Qt::WindowStaysOnTopHint, AQuick);
    if (FRecord != nullptr && AShowMode == smCopy)
        carerecords::prepareCaseCopy(*FRecord);
    LoadClass();
}

void TfrmCaseKirokuSet::LoadClass()
{
    ShowModeMark();
    FChanged = false;
    if (FRecord == nullptr)
        return;
    btnRiyosyaClear->setVisible(FQuick || FShowMode != smUpdate);
    FLoading = true;
    const TZXDate* date = FRecord->ZXOpenKey()->ZXDate();
    dtpKirokuDate->setDate(date->IsNull() ? QDate::currentDate() : rtl::toQDate(date->Date()));
    edtTime->setText(FRecord->ZXTimeRange()->FrTime()->Text());
    const TZXRiyosyaID* resident = FRecord->ZXOpenKey()->ZXRiyosyaID();
    lblRiyosya->setText(resident->IsNull() ? QStringLiteral("(指定なし)")
                        : resident->RiyosyaName().isEmpty() ? resident->RiyosyaID().remove(QLatin1Char('*'))
                                                             : resident->RiyosyaName());
    edtNaiyo->setPlainText(FRecord->Naiyo()->Text());
    FLoading = false;
    DrawStates();
}

void TfrmCaseKirokuSet::SaveClass()
{
    FRecord->ZXOpenKey()->ZXDate()->SetDate(rtl::fromQDate(dtpKirokuDate->date()));
    QString time = edtTime->text();
    time.remove(QLatin1Char(':'));
    if (time.size() == 3)
        time.prepend(QLatin1Char('0'));
    FRecord->ZXTimeRange()->FrTime()->SetTime(time);
    FRecord->Naiyo()->SetText(edtNaiyo->toPlainText());
}

bool TfrmCaseKirokuSet::Save()
{
    if (!SaveNote())
        return false;
    if (!FQuick) {
        close();
        return true;
    }
    carerecords::prepareNextCaseEntry(*FRecord);
    FShowMode = smNew;
    LoadClass();
    edtNaiyo->setFocus();
    return true;
}

bool TfrmCaseKirokuSet::SaveNote()
{
    if (FRecord == nullptr)
        return false;
    SaveClass();
    QString message;
    if (!FSaver.Save(*FRecord, message)) {
        ZXR().MWarning(message);
        dtpKirokuDate->setFocus();
        return false;
    }
    FChanged = false;
    if (OnSaved)
        OnSaved();
    return true;
}

void TfrmCaseKirokuSet::ShowModeMark()
{
    const QString text = carerecords::caseModeText(FShowMode);
    if (text.isEmpty())
        return;
    lblMode->setText(text);
    QPalette colours = lblMode->palette();
    colours.setColor(QPalette::Window, carerecords::windowsColour(FShowMode == smUpdate ? 0xFFEDC8 : 0xDDDDFF));
    lblMode->setPalette(colours);
}

void TfrmCaseKirokuSet::DrawStates()
{
    QPixmap strip(imgState->size());
    strip.fill(Qt::white);
    QPainter painter(&strip);
    const QColor blue = carerecords::windowsColour(0xFF0000);
    painter.setPen(blue);
    for (int index = 0; FRecord != nullptr && index < FRecord->StateList()->Count(); ++index) {
        const auto* state = static_cast<const TZXState*>(FRecord->StateList()->Items(index));
        const QString name = FStateName ? FStateName(state->StateID()->Number()) : QString();
        if (name.isEmpty())
            continue; // a state the master no longer has keeps its slot empty
        const QRect box(3 + 20 * index, 3, 17, 17);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box.adjusted(2, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, name.left(1));
    }
    painter.end();
    imgState->setPixmap(strip);
}

void TfrmCaseKirokuSet::SetTransfer(TfrmTransSet* ATransSet, const TZXStateView* AStates,
                                    const TZXStateRelationView* ARelations)
{
    FTransSet = ATransSet;
    FStates = AStates;
    FRelations = ARelations;
}

void TfrmCaseKirokuSet::spbAddStateClick()
{
    if (FRecord == nullptr || FTransSet.isNull())
        return;
    // A destination about a room group takes the resident's room group on the target date.
    const TZXOpenKey& key = *FRecord->ZXOpenKey();
    QString roomGroup;
    TZBCaseKiroku::GetRoomGroupID(*FRecord, key.ZXUnyoGroupID()->IsNull() ? 0 : key.ZXUnyoGroupID()->Number(),
                                  key.ZXUnyoProjectID()->IsNull() ? 0 : key.ZXUnyoProjectID()->Number(), roomGroup,
                                  rtl::fromQDate(dtpKirokuDate->date()));
    const QRect button(spbAddState->mapToGlobal(QPoint(0, 0)), spbAddState->size());
    TZXTransLink link;
    link.Bind(*FRecord);
    link.States = FStates;
    link.Relations = FRelations;
    link.RoomGroupID = roomGroup.toInt();
    link.Modeless = true;
    link.Top = button.bottom();
    link.Left = button.left();
    link.CellRect = button;
    link.OnRefresh = [this](QWidget*) { btnTransRepaint->click(); };
    FTransSet->TransFormShow(spbAddState, link);
}

void TfrmCaseKirokuSet::btnTransRepaintClick()
{
    DrawStates();
    FChanged = true;
}
