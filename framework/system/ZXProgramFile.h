#pragma once

// A module file of a program delivered from outside the package, stored whole in the
// database with the program: its names, size and time as registered, its data and
// the sub-folder it belongs in.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QString>

class TZXProgram;

class TZXProgramFile : public TZXBasic {
    ZX_CLASS(TZXProgramFile)
public:
    explicit TZXProgramFile(TObject* AOwner = nullptr);

    TZXText* FileName() const { return FFileName; }
    TZXNumber* FileSize() const { return FFileSize; }
    TZXText* RegPath() const { return FRegPath; }
    TZXText* RegFileName() const { return FRegFileName; }
    TZXDateTime* RegUpdateTime() const { return FRegUpdateTime; }
    TZXMemoryStream* Data() const { return FData; }
    // 1 marks a file newly added to the program.
    TZXNumber* UpdateStatus() const { return FUpdateStatus; }
    TZXNumber* SEQNO() const { return FSEQNO; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    // The sub-folder below the module root; empty: the program's folder.
    TZXText* ModuleFoulderName() const { return FModuleFoulderName; }

    // The file's own folder, or the program's.
    QString GetFolderName(const TZXProgram& AProgram) const;
    // Reads the data of the file's row (program's type and ID, SEQNO).
    bool LoadData(const TZXProgram& AProgram);
    // Inserts the file's row with its data.
    bool InsertRow(const TZXProgram& AProgram);

private:
    TZXText* FFileName;
    TZXNumber* FFileSize;
    TZXText* FRegPath;
    TZXText* FRegFileName;
    TZXDateTime* FRegUpdateTime;
    TZXMemoryStream* FData;
    TZXNumber* FUpdateStatus;
    TZXNumber* FSEQNO;
    TZXUpdateInfoEx* FUpdateInfoEx;
    TZXText* FModuleFoulderName;
};
