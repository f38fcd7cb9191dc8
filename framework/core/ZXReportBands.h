#pragma once

// The bands a printed care document may carry (title, footer and approval stamps)
// as its report environment keeps them, and the stamp patterns: named, ordered lists
// of stampers, each with the caption of its stamp box and the system user who
// approves electronically. The patterns are shared by the whole installation in
// GROUPWARE.MK検印パターン and GROUPWARE.MK検印パターン検印者; the report environment
// keeps a copy of the chosen pattern in its XML.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

// A band: offered by the system, and switched on by the user.
class TZXBandInfo : public TZXBasic {
    ZX_CLASS(TZXBandInfo)
public:
    explicit TZXBandInfo(TObject* AOwner = nullptr);

    TZXBoolean* SystemEnabled() const { return FSystemEnabled; }
    TZXBoolean* UserEnabled() const { return FUserEnabled; }

private:
    TZXBoolean* FSystemEnabled;
    TZXBoolean* FUserEnabled;
};

// A band with its text (the title or the footer).
class TZXBandInfoText : public TZXBandInfo {
    ZX_CLASS(TZXBandInfoText)
public:
    explicit TZXBandInfoText(TObject* AOwner = nullptr);

    TZXText* Text() const { return FText; }

private:
    TZXText* FText;
};

class TZXKeninPattern;

// The stamp band with its chosen pattern.
class TZXBandInfoKeninPTN : public TZXBandInfo {
    ZX_CLASS(TZXBandInfoKeninPTN)
public:
    explicit TZXBandInfoKeninPTN(TObject* AOwner = nullptr);

    TZXKeninPattern* KeninPattern() const { return FKeninPattern; }

private:
    TZXKeninPattern* FKeninPattern;
};

// One stamper of a pattern.
class TZXKeninPatternKeninsya : public TZXBasic {
    ZX_CLASS(TZXKeninPatternKeninsya)
public:
    // Numbers KeninsyaID from its siblings.
    explicit TZXKeninPatternKeninsya(TObject* AOwner = nullptr);

    TZXAutoNumber* KeninsyaID() const { return FKeninsyaID; }
    TZXText* KeninsyaName() const { return FKeninsyaName; }
    TZXNumber* ApprovalUserID() const { return FApprovalUserID; }
    // The approver's name; filled by loading only.
    TZXText* V_ApprovalUserName() const { return FV_ApprovalUserName; }

private:
    TZXAutoNumber* FKeninsyaID;
    TZXText* FKeninsyaName;
    TZXNumber* FApprovalUserID;
    TZXText* FV_ApprovalUserName;
};

// One stamp pattern.
class TZXKeninPattern : public TZXBasic {
    ZX_CLASS(TZXKeninPattern)
public:
    // PatternID is numbered on save from its siblings.
    explicit TZXKeninPattern(TObject* AOwner = nullptr);

    TZXAutoNumber* PatternID() const { return FPatternID; }
    TZXText* PatternName() const { return FPatternName; }
    // TZXKeninPatternKeninsya items in stamp order.
    TZXList* KeninsyaList() const { return FKeninsyaList; }

    // Rewrites this pattern's rows (its order stays empty). The caller holds the
    // transaction.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Inserts the pattern's row with the order (0: none) and its stampers' rows,
    // numbered 1..n; false at the first failing statement.
    bool InsertRows(int AOrder);

private:
    TZXAutoNumber* FPatternID;
    TZXText* FPatternName;
    TZXList* FKeninsyaList;
};

// Every stamp pattern of the installation.
class TZXKeninPatternView : public TZXBasic {
    ZX_CLASS(TZXKeninPatternView)
public:
    explicit TZXKeninPatternView(TObject* AOwner = nullptr);

    // TZXKeninPattern items, by pattern ID after loading.
    TZXList* KeninPatternList() const { return FKeninPatternList; }

    // The patterns ordered by ID with their stampers in stamp order; stamper rows of
    // unknown patterns are skipped.
    bool LoadFromDB() override;
    // Makes both tables hold exactly the list, orders renumbered 1..n.
    bool SaveToDB() override;
    // Empties both tables.
    bool DeleteDB() override;

    // The first pattern with the ID; none when there is none.
    TZXKeninPattern* FindKeninPattern(int APatternID) const;

private:
    TZXList* FKeninPatternList;
};
