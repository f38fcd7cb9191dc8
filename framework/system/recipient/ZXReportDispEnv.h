#pragma once

// The report environment of reports that let the installation choose what they print:
// the chosen display items, the care-record items printed as graphs or values, the
// fixed items with their meal classification and record kind, and whether the disease
// information is left out. The items that can be chosen are
// filled by the report's program and never stored.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/system/ZXSyubetuEnv.h"

// A display item.
class TZXDispKomoku : public TZXBasic {
    ZX_CLASS(TZXDispKomoku)
public:
    explicit TZXDispKomoku(TObject* AOwner = nullptr);

    TZXText* CD() const { return FCD; }
    TZXText* Name() const { return FName; }
    // The IDs of the ADL items the display item covers.
    TZXText* ADLKomokuIDS() const { return FADLKomokuIDS; }

private:
    TZXText* FCD;
    TZXText* FName;
    TZXText* FADLKomokuIDS;
};

// A care-record item to print; the graph scale keeps three decimal places.
class TZXCareKirokuPrintKomoku : public TZXBasic {
    ZX_CLASS(TZXCareKirokuPrintKomoku)
public:
    explicit TZXCareKirokuPrintKomoku(TObject* AOwner = nullptr);

    // Numbered on save from its siblings.
    TZXAutoNumber* SEQ() const { return FSEQ; }
    TZXNumber* KomokuID() const { return FKomokuID; }
    TZXNumber* GraphDispKbn() const { return FGraphDispKbn; }
    TZXFloat* GraphValueStart() const { return FGraphValueStart; }
    TZXFloat* GraphKizami() const { return FGraphKizami; }
    TZXNumber* SyukeiJyoken() const { return FSyukeiJyoken; }
    TZXNumber* TimeDispKbn() const { return FTimeDispKbn; }

private:
    TZXAutoNumber* FSEQ;
    TZXNumber* FKomokuID;
    TZXNumber* FGraphDispKbn;
    TZXFloat* FGraphValueStart;
    TZXFloat* FGraphKizami;
    TZXNumber* FSyukeiJyoken;
    TZXNumber* FTimeDispKbn;
};

// A fixed item of the report: a fixed item with its meal classification, kind and
// record kind code.
class TZXKomokuNaiyo : public TZXSyubetuHanyoKomoku {
    ZX_CLASS(TZXKomokuNaiyo)
public:
    explicit TZXKomokuNaiyo(TObject* AOwner = nullptr);

    TZXNumber* SyokujiBunrui() const { return FSyokujiBunrui; }
    TZXNumber* Kbn() const { return FKbn; }
    TZXNumber* KirokuSyuruiCD() const { return FKirokuSyuruiCD; }

private:
    TZXNumber* FSyokujiBunrui;
    TZXNumber* FKbn;
    TZXNumber* FKirokuSyuruiCD;
};

class TZXReportDispEnv : public TZXReportEnv {
    ZX_CLASS(TZXReportDispEnv)
public:
    explicit TZXReportDispEnv(TObject* AOwner = nullptr);

    // TZXDispKomoku: the chosen items (stored) and the items that can be chosen (not).
    TZXList* DispKomokuSelList() const { return FDispKomokuSelList; }
    TZXList* DispKomokuList() const { return FDispKomokuList; }
    // TZXCareKirokuPrintKomoku.
    TZXList* CareKirokuPrintKomokuList() const { return FCareKirokuPrintKomokuList; }
    // TZXKomokuNaiyo: the fixed items.
    TZXList* KomokuList() const { return FKomokuList; }
    // Leave the disease information out.
    TZXBoolean* NotDisopSippeiInfo() const { return FNotDisopSippeiInfo; }

    // The first chosen item whose code is exactly ACD; none when there is none.
    TZXDispKomoku* FindDispKomoku(const QString& ACD) const;

    // Numbers the print items that have no number yet, then saves the environment.
    bool SaveToDB() override;

private:
    TZXList* FDispKomokuSelList;
    TZXList* FDispKomokuList;
    TZXList* FCareKirokuPrintKomokuList;
    TZXList* FKomokuList;
    TZXBoolean* FNotDisopSippeiInfo;
};
