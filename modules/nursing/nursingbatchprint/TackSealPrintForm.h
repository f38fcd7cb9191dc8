#pragma once

// "タックシール印刷": prints a label list (the show parameter's first object, a
// TZXTackSealListView the caller owns) on a stored label format. The person picks the
// format, one label or a whole sheet per entry, the label the first sheet starts at
// (the start-position dialog) and, unless the first parameter string is "2" (every
// entry brings its own), the honorific of the entries without one; the preview shows
// the sheets, from which they are printed. The format, the output unit and the
// honorific are kept in the settings file under the module's name.

#include "framework/forms/reports/ZXSub.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QPushButton;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXMemoEdit;
class TZXTackSealListView;
class TZXTackSealYosiki;
class TZXTackSealYosikiListView;
class TZXText;

class TfrmTackSealPrint : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmTackSealPrint(QWidget* AParent = nullptr);
    ~TfrmTackSealPrint() override;

    TZXComboBoxEdit* cmbYousiki = nullptr;
    TZXComboBoxEditA* cboOutputType = nullptr;
    QPushButton* btnStartPos = nullptr;
    TZXMemoEdit* edtAtenaKeisyo = nullptr;
    QPushButton* btnPreview = nullptr;

    // Shows the sheets the painter draws on a printer, from where they are printed;
    // by default Qt's print preview.
    std::function<void(const std::function<void(QPrinter&)>& APaint)> ShowPreview;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void cmbYousikiZXChange();
    void cboOutputTypeZXChange();
    void edtAtenaKeisyoZXChange();
    void cmbYousikiZXLabelClick();
    void btnStartPosClick();
    void btnPreviewClick();
    void ZXFormSetPreview();

    const TZXTackSealYosikiListView& YosikiList() const { return *FYosikiList; }
    TZXTackSealListView* TackSealList() const { return FTackSealList; }
    // The honorific lines the entries without their own take; none when hidden.
    QStringList KeisyoLines() const;

private:
    TZXTackSealYosiki* SelectedYosiki() const;
    QString SettingKey(const char* AName) const;
    // A start position beyond the last label of a sheet of the format goes back to 0.
    void FitStartPos(const TZXTackSealYosiki& AYosiki);

    std::unique_ptr<TZXTackSealYosikiListView> FYosikiList;
    std::unique_ptr<TZXText> FKeisyo;
    TZXTackSealListView* FTackSealList = nullptr;
};
