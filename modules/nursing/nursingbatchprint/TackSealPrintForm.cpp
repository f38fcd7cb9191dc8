/*
 * Drives a dialog that prints a caller's label list on a chosen label format. Initialization takes
 * the list from the show parameter, reads the formats and fills the controls; the step after class
 * loading then applies the remembered choices, so it depends on those items being there. Change
 * handlers write the choices to the settings file as they are made. Start position and output unit
 * live in the caller's list, which the start-position dialog and the preview both read and update.
 * The preview checks list and format, fits the start position, works out the label places and
 * hands a paint callback to ShowPreview.
 */
#include "modules/nursing/nursingbatchprint/TackSealPrintForm.h"

#include "modules/nursing/nursingbatchprint/LabelFormat.h"
#include "modules/nursing/nursingbatchprint/ZXTackStartPosSet.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// How a line break of the honorific is written into the settings file.
const QString kStoredBreak = QStringLiteral("#13#10");
const QString kComponentSet = QStringLiteral("ComponentSet");
const QString kAtenaPrint = QStringLiteral("AtenaPrint");

void qtPreview(QWidget* AParent, const std::function<void(QPrinter&)>& APaint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, AParent);
    // exec() below blocks until the preview closes, so the painter can be held by reference. Qt
    // emits paintRequested again when the preview has to be regenerated, for example after a
    // change of paper orientation, so the painter must give the same sheets on repeated calls.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&APaint](QPrinter* APrinter) { APaint(*APrinter); });
    preview.exec();
}

} // namespace

TfrmTackSealPrint::TfrmTackSealPrint(QWidget* AParent)
    : TfrmZXSub(AParent),
      FYosikiList(std::make_unique<TZXTackSealYosikiListView>()),
      FKeisyo(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmTackSealPrint"));
    setCaption(QStringLiteral("タックシール印刷"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{});

    SetDialogSize(460, 330);
    // The dialog prints; it has nothing to save.
    btnSave->hide();
    btnClose->setText(QStringLiteral("閉じる"));

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(20, 14, 20, 14);
    cmbYousiki = new TZXComboBoxEdit(shpInput);
    cmbYousiki->setObjectName(QStringLiteral("cmbYousiki"));
    cmbYousiki->SetZXCaption(QStringLiteral("タックシール様式"));
    cmbYousiki->SetZXLabelClick(true);
    // Nothing remembered yet: the first format and the first unit.
    cmbYousiki->SetZXDefault(0);
    // AName keeps the value it came in with when the object is not a label format.
    cmbYousiki->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* yosiki = zx::zx_cast<TZXTackSealYosiki>(AObject))
            AName = yosiki->YosikiName->Text();
    };
    layout->addWidget(cmbYousiki);
    cboOutputType = new TZXComboBoxEditA(shpInput);
    cboOutputType->setObjectName(QStringLiteral("cboOutputType"));
    cboOutputType->SetZXCaption(QStringLiteral("出力単位"));
    cboOutputType->SetZXChangingSave(true);
    cboOutputType->SetZXDefault(0);
    layout->addWidget(cboOutputType);
    btnStartPos = new QPushButton(QStringLiteral("開始位置を設定"), shpInput);
    btnStartPos->setObjectName(QStringLiteral("btnStartPos"));
    layout->addWidget(btnStartPos, 0, Qt::AlignLeft);
    edtAtenaKeisyo = new TZXMemoEdit(shpInput);
    edtAtenaKeisyo->setObjectName(QStringLiteral("edtAtenaKeisyo"));
    edtAtenaKeisyo->SetZXCaption(QStringLiteral("敬称"));
    edtAtenaKeisyo->SetZXMaxLength(100);
    edtAtenaKeisyo->SetZXWordWrap(true);
    edtAtenaKeisyo->SetZXChangingSave(true);
    layout->addWidget(edtAtenaKeisyo);
    layout->addStretch(1);
    btnPreview = new QPushButton(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"), shpInput);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    layout->addWidget(btnPreview, 0, Qt::AlignRight);
    TZXCustomEdit::AlignLabels(*shpInput);

    // Held in a replaceable member, so another output can stand in for the modal preview. A
    // replacement must run the painter before it returns, because ZXFormSetPreview passes one that
    // refers to its own locals.
    ShowPreview = [this](const std::function<void(QPrinter&)>& APaint) { qtPreview(this, APaint); };

    connect(btnStartPos, &QPushButton::clicked, this, [this] { btnStartPosClick(); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { btnPreviewClick(); });
    cmbYousiki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cmbYousikiZXChange(); };
    cmbYousiki->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cmbYousikiZXLabelClick(); };
    cboOutputType->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboOutputTypeZXChange(); };
    edtAtenaKeisyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtAtenaKeisyoZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

// Defaulted here and not in the header, where the classes held by unique_ptr are only
// forward-declared and could not be deleted.
TfrmTackSealPrint::~TfrmTackSealPrint() = default;

// Prefixes the setting with the module name, so modules sharing this dialog keep separate choices:
// module M and "cmbYousiki" give "M.cmbYousiki". Without gFuncParam the module part is empty and
// the key is ".cmbYousiki".
QString TfrmTackSealPrint::SettingKey(const char* AName) const
{
    const QString module = gFuncParam != nullptr ? gFuncParam->GetModuleName() : QString();
    return module + QLatin1Char('.') + QString::fromLatin1(AName);
}

void TfrmTackSealPrint::ZXFormSetInitialize()
{
    // Null when no object was passed; the methods below test for that before they touch the list.
    FTackSealList = ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
                        ? zx::zx_cast<TZXTackSealListView>(ZXShowParam->ParamObjects.front())
                        : nullptr;
    FYosikiList->LoadFromDB();
    cboOutputType->AddItem(QStringLiteral("1"), QStringLiteral("シール単位"));
    cboOutputType->AddItem(QStringLiteral("2"), QStringLiteral("ページ単位"));
    if (FTackSealList != nullptr)
        cboOutputType->SetCodeValue(FTackSealList->COutputType);
    const bool ownHonorifics =
        ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() && ZXShowParam->ParamStrings.front() == QLatin1String("2");
    edtAtenaKeisyo->setVisible(!ownHonorifics);
    if (!ownHonorifics) {
        // A stored "A#13#10B" comes back as A and B on two lines, the reverse of what
        // edtAtenaKeisyoZXChange writes.
        QString stored = ZXR().ZXIniRead(kAtenaPrint, SettingKey("frmTackSealPrint"), QStringLiteral("様"));
        FKeisyo->SetText(stored.replace(kStoredBreak, kCrLf));
        edtAtenaKeisyo->SetZXObject(FKeisyo.get());
    }
    cmbYousiki->ZXAssign(FYosikiList->TackSealYosikiList, nullptr);
}

// The value from the class is loaded first and the remembered one after it, so the remembered one
// has the last word. The output unit is then written back, so that COutputType agrees with the
// combo box even if the person changes nothing.
void TfrmTackSealPrint::ZXFormSetLoadClassAfter()
{
    cmbYousiki->ZXLoadFromClass();
    cmbYousiki->ZXIniLoad(kComponentSet, SettingKey("cmbYousiki"));
    cboOutputType->ZXLoadFromClass();
    cboOutputType->ZXIniLoad(kComponentSet, SettingKey("cboOutputType"));
    cboOutputType->ZXSaveToClass();
}

void TfrmTackSealPrint::cmbYousikiZXChange()
{
    cmbYousiki->ZXIniSave(kComponentSet, SettingKey("cmbYousiki"));
}

void TfrmTackSealPrint::cboOutputTypeZXChange()
{
    cboOutputType->ZXIniSave(kComponentSet, SettingKey("cboOutputType"));
}

void TfrmTackSealPrint::edtAtenaKeisyoZXChange()
{
    QString text = edtAtenaKeisyo->Memo()->toPlainText();
    // Both kinds of line break are first reduced to a single line feed, so a CR LF pair yields one
    // token and leaves no stray carriage return in the setting.
    text.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\n'), kStoredBreak);
    ZXR().ZXIniWrite(kAtenaPrint, SettingKey("frmTackSealPrint"), text);
}

void TfrmTackSealPrint::cmbYousikiZXLabelClick()
{
    // The label formats are registered in a module of another delivery; without it
    // nothing happens.
    TZXModuleStart start;
    start.File = QStringLiteral("ZB480");
    start.ShowValue = 1;
    start.Key = FTackSealList != nullptr ? FTackSealList->ZXOpenKey() : nullptr;
    // The format code is turned into text here, before the reload below, so nothing refers to the
    // selected object once the list is read again.
    if (const TZXTackSealYosiki* yosiki = SelectedYosiki())
        start.Strings = QStringList{QString::number(yosiki->YosikiCD->Number())};
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    // The started module may have changed the formats. The list has to be read before the combo
    // box rebuilds its items from it, or the old formats would be shown.
    FYosikiList->LoadFromDB();
    cmbYousiki->ReloadItems();
}

// The result points into the objects behind the combo box, so fetch it anew after a reload of
// FYosikiList and do not keep it.
TZXTackSealYosiki* TfrmTackSealPrint::SelectedYosiki() const
{
    return zx::zx_cast<TZXTackSealYosiki>(cmbYousiki->GetZXSelClass());
}

void TfrmTackSealPrint::FitStartPos(const TZXTackSealYosiki& AYosiki)
{
    // Positions count from 0. With 12 labels per sheet, 11 is the last valid position and stays,
    // while 12, perhaps left from a format with more labels, becomes 0.
    if (FTackSealList != nullptr && FTackSealList->CStartPos->Number() > AYosiki.PerSheet() - 1)
        FTackSealList->CStartPos->SetNumber(0);
}

void TfrmTackSealPrint::btnStartPosClick()
{
    const TZXTackSealYosiki* selected = SelectedYosiki();
    if (selected == nullptr) {
        ZXR().MWarning(QStringLiteral("タックシール様式が選択されていません"));
        cmbYousiki->ZXSetFocus();
        return;
    }
    if (FTackSealList == nullptr)
        return;
    // An unusable format is turned away before FitStartPos relies on its number of labels per
    // sheet.
    if (const QString reason = selected->UnusableReason(); !reason.isEmpty()) {
        ZXR().MWarning(reason);
        cmbYousiki->ZXSetFocus();
        return;
    }
    // The dialog works on a copy, not on the object that the combo box and the format list share.
    TZXTackSealYosiki copy;
    copy.Assign(selected);
    FitStartPos(copy);
    TZXShowParam param;
    param.ParamStrings << QString::number(FTackSealList->CStartPos->Number());
    // The position travels as text, in through ParamStrings and back through ParamStrings2.
    // Cancelling, or an OK without an answer, leaves CStartPos as FitStartPos set it.
    if (ZXModuleRuntime().Application().ShowForm(&TfrmTackStartPosSet::staticMetaObject, &copy, &param) == ui::mrOk
        && !param.ParamStrings2.isEmpty())
        FTackSealList->CStartPos->SetNumber(param.ParamStrings2.front().toInt());
}

void TfrmTackSealPrint::btnPreviewClick()
{
    // With no formats registered there is nothing to select, so this case gets its own message
    // instead of the "none selected" warning of ZXFormSetPreview.
    if (FYosikiList->TackSealYosikiList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("タックシール様式が登録されていないためプレビューできません"));
        return;
    }
    ZXFormSetPreview();
}

QStringList TfrmTackSealPrint::KeisyoLines() const
{
    // isHidden() reports an explicit hide. isVisible() would also be false while the dialog itself
    // is not yet shown, and the honorific would be lost.
    if (edtAtenaKeisyo->isHidden())
        return {};
    QString text = edtAtenaKeisyo->Memo()->toPlainText();
    text.replace(kCrLf, QStringLiteral("\n"));
    // Splitting an empty text would give one empty line, not none, hence the separate case.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TfrmTackSealPrint::ZXFormSetPreview()
{
    if (FTackSealList == nullptr)
        return;
    if (FTackSealList->TackSealList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("印刷対象がありません"));
        return;
    }
    // Brings COutputType up to date with the combo box before fTackSealPlaces reads it below.
    cboOutputType->ZXSaveToClass();
    const TZXTackSealYosiki* yosiki = SelectedYosiki();
    if (yosiki == nullptr) {
        ZXR().MWarning(QStringLiteral("タックシール様式が選択されていません"));
        cmbYousiki->ZXSetFocus();
        return;
    }
    // The format comes from a file or a row: a sheet it cannot be is never laid out.
    if (const QString reason = yosiki->UnusableReason(); !reason.isEmpty()) {
        ZXR().MWarning(reason);
        cmbYousiki->ZXSetFocus();
        return;
    }
    // Must come before the places are worked out, since the remembered position may lie outside a
    // sheet of the format now selected.
    FitStartPos(*yosiki);
    const TackSheetLayout layout = yosiki->Layout();
    // The places are plain pointers to label entries, so the label list must not change until the
    // preview has finished.
    const std::vector<const TZXTackSeal*> places = fTackSealPlaces(
        FTackSealList->Entries(), FTackSealList->COutputType->Text(), FTackSealList->CStartPos->Number(), layout);
    const QStringList keisyo = KeisyoLines();
    // The painter captures the locals by reference, so it is valid only during this call. Places,
    // layout and honorific are fixed beforehand, so repeated painting gives the same result.
    ShowPreview([&](QPrinter& APrinter) {
        if (!pPrintTackSeals(places, layout, keisyo, APrinter))
            ZXR().MWarning(QStringLiteral("プリンタを使用できませんでした。"));
    });
}
