#pragma once

// The settings of the text-input dialog: its caption, heading and confirm button,
// whether it offers the fixed-phrase dictionary of an access key, its size, and the
// text given in and taken back. Lives for one dialog call.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

class TZXMemoDlgInf : public TZXBasic {
    ZX_CLASS(TZXMemoDlgInf)
public:
    // "テキスト入力", no heading, "設定", no dictionary, 200 high and 300 wide, no text.
    explicit TZXMemoDlgInf(TObject* AOwner = nullptr);

    TZXText* Title = nullptr;
    TZXText* Header = nullptr;
    TZXText* SaveCaption = nullptr;
    TZXBoolean* TeikeiLink = nullptr;
    TZXText* TeikeiKey = nullptr;
    TZXNumber* FormHeight = nullptr;
    TZXNumber* FormWidth = nullptr;
    TZXText* Memo = nullptr;
};
