#pragma once

// Address-label formats as stored: a sheet standard (paper, orientation, margins, rows
// and columns, label height), the format built on it (its code, name, label width and
// printed items) and the list of all formats in their order. Formats live in the
// database, or in an XML file of the same form when the list is asked to use one.

#include "modules/nursing/nursingbatchprint/TackSeal.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <memory>
#include <utility>
#include <vector>

class TZXSQL;

// Where and in which font one item prints inside a label; millimetres and points.
class TZXTackSealItem : public TZXBasic {
    ZX_CLASS(TZXTackSealItem)
public:
    explicit TZXTackSealItem(TObject* AOwner = nullptr);

    // "0010" postcode, "0020" and "0030" address lines, "0040" addressee, "0050" recipient.
    TZXText* const SikibetuCD = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const Top = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const Left = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const FONT_NAME = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const FONT_SIZE = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const FONT_BOLD = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FONT_ITALIC = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FONT_UNDERLINE = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const FONT_STRIKEOUT = MemberInsert(std::make_unique<TZXBoolean>());
    TZXColor* const FONT_COLOR = MemberInsert(std::make_unique<TZXColor>());

    TackItemPlace Place() const;
    // The columns of "BASIC.Mタックシール情報" but the format code and the colour, with
    // their members; the flags apart, stored as "2" true and "1" false.
    std::vector<std::pair<QString, TObject*>> ValueColumns() const;
    std::vector<std::pair<QString, TZXBoolean*>> FlagColumns() const;
};

// A label sheet standard; lengths in millimetres with two decimals.
class TZXTackKikakuM : public TZXBasic {
    ZX_CLASS(TZXTackKikakuM)
public:
    explicit TZXTackKikakuM(TObject* AOwner = nullptr);

    TZXAutoNumber* const KikakuCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KikakuName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Gyosu = MemberInsert(std::make_unique<TZXNumber>());  // labels per column
    TZXNumber* const Retusu = MemberInsert(std::make_unique<TZXNumber>()); // columns
    TZXFloat* const Height = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const LeftMargin = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const TopMargin = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const RightMargin = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const BottomMargin = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const CenterMargin = MemberInsert(std::make_unique<TZXFloat>());
    TZXText* const InsatuMuki = MemberInsert(std::make_unique<TZXText>()); // "1" portrait, "2" landscape
    TZXText* const PaperSize = MemberInsert(std::make_unique<TZXText>());  // "8" A3, "9" A4, "256" custom
    TZXFloat* const CstmHaba = MemberInsert(std::make_unique<TZXFloat>());
    TZXFloat* const CstmNagasa = MemberInsert(std::make_unique<TZXFloat>());
};

// A label format, keyed by YosikiCD in both tables.
class TZXTackSealYosiki : public TZXTackKikakuM {
    ZX_CLASS(TZXTackSealYosiki)
public:
    explicit TZXTackSealYosiki(TObject* AOwner = nullptr);

    TZXAutoNumber* const YosikiCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const YosikiName = MemberInsert(std::make_unique<TZXText>());
    TZXFloat* const Width = MemberInsert(std::make_unique<TZXFloat>());
    TZXList* const TackSealItemList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTackSealItem>()));
    // Its 1-based place in the format list, written by the list's save.
    TZXNumber* const Junni = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CKikakuCD = KeyInsert(std::make_unique<TZXNumber>());

    TZXTackSealItem* Item(int AIndex) const;
    int PerSheet() const { return Gyosu->Number() * Retusu->Number(); }
    // Why the format cannot be a label sheet, as the user is told: rows or columns
    // outside 1 to kMaxLabelsPerLine, a length outside 0 to kMaxLength millimetres; empty
    // when it can. The values come from a file or a row and are checked before use.
    QString UnusableReason() const;
    static constexpr int kMaxLabelsPerLine = 100;
    static constexpr double kMaxLength = 1000;
    // The geometry and item places the printing draws with; the first item of a code wins.
    TackSheetLayout Layout() const;

    // Reads the format of YosikiCD with its items in code order.
    bool LoadFromDB() override;
    // Numbers a new format, then writes it and its items. The caller holds the transaction.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The columns of one row of "BASIC.Mタックシール" read from an open statement.
    void ReadRow(TZXSQL& ASql);
    // Those columns (but the position) with the members they hold.
    std::vector<std::pair<QString, TObject*>> RowColumns() const;
    bool LoadItems();
};

// All formats in their order.
class TZXTackSealYosikiListView : public TZXBasic {
    ZX_CLASS(TZXTackSealYosikiListView)
public:
    explicit TZXTackSealYosikiListView(TObject* AOwner = nullptr);

    TZXList* const TackSealYosikiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTackSealYosiki>()));
    TZXBoolean* const CIsLoadXML = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CIsSaveXML = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CFileName = KeyInsert(std::make_unique<TZXText>());

    TZXTackSealYosiki* Yosiki(int AIndex) const;

    // From the XML file CFileName when CIsLoadXML (a missing file leaves the list empty
    // and still succeeds; one that cannot be read fails), else every stored format by
    // position with its items. The file names each member as it is called here; a file
    // of the older form, each name without its first letter, is read as well.
    bool LoadFromDB() override;
    // To the XML file (the members under their own names) when CIsSaveXML, else every
    // stored format replaced by the list,
    // numbered 1, 2, 3 … in list order. The caller holds the transaction.
    bool SaveToDB() override;
    bool DeleteDB() override;
};

// One print's labels: the caller fills TackSealList.
class TZXTackSealListView : public TZXBasic {
    ZX_CLASS(TZXTackSealListView)
public:
    explicit TZXTackSealListView(TObject* AOwner = nullptr);

    TZXList* const TackSealList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTackSeal>()));
    // "1" one label per entry, "2" a whole sheet per entry.
    TZXText* const COutputType = KeyInsert(std::make_unique<TZXText>());
    // 0-based place on the first sheet where printing starts.
    TZXNumber* const CStartPos = KeyInsert(std::make_unique<TZXNumber>());

    std::vector<const TZXTackSeal*> Entries() const;
};
