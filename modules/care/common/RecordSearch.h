#pragma once

// The search of one operation group's care and case records for a resident's record
// list: the records that pass the conditions (resident, period or day, a date-time window,
// keywords, states, record items) as one flat list of rows, each with its display
// text, in one of three orders.
//
// The display text of a value comes from the record item master (TZBCareKirokuM); the
// view asks a wording made for its open key at each load (see TZBRecordValueWording),
// so that the master is read once per search and freed with it.

#include "framework/core/ZXData.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Query;
}

namespace recipients {
class StatementBuilder;
}

namespace care {

// Keywords of a keyword text: split at blanks, full-width blanks and commas. Empty
// pieces (doubled separators) are kept when asked; they match any text.
QStringList splitKeywords(const QString& AText, bool AKeepEmpty);

// The keywords of one keyword text as one condition over a text: every keyword (or,
// for an "any" condition, at least one) is contained in it, compared without regard to
// case. The folded form compares both the text and the keywords in their full-width
// form, so that ｶﾅ and カナ, 1 and １ match each other; it keeps empty keywords, which
// match any text that is not null. The plain form drops empty keywords. A condition
// without keywords passes everything.
class KeywordCondition {
public:
    enum class Join { All, Any };
    enum class Form { Folded, Plain };

    KeywordCondition(const QString& AText, Join AJoin, Form AForm);

    bool IsSet() const { return !FKeywords.isEmpty(); }
    // ANull: the text is null in the database (no text at all).
    bool Matches(const QString& AText, bool ANull = false) const;
    // The same condition as a piece of a statement ("and (...)") over the text that ATextSql
    // gives, so that the database reads only the rows that pass: each keyword a LIKE pattern
    // of its own bound as AName0, AName1 ..., its wildcards escaped. The folded form folds
    // the text with the database's TO_MULTI_BYTE and binds the keyword already folded by
    // the same conversion. Nothing is added when the condition is not set.
    void AddTo(recipients::StatementBuilder& ASql, const QString& ATextSql, const QString& AName) const;

private:
    QStringList FKeywords;
    Join FJoin;
    Form FForm;
};

} // namespace care

// How a care record's value reads, by its record item: the item master of the search's
// operation group.
class TZBRecordValueWording {
public:
    virtual ~TZBRecordValueWording() = default;
    // False when the project has no such item.
    virtual bool HasItem(int AProject, int AItemID) const = 0;
    // The value's display text, with the unit after it when AUnit is not empty; the
    // one-line form joins a two-value item's values on one line.
    virtual QString DispText(int AProject, int AItemID, const TZXKirokuKomokuValue& AValue, const QString& AUnit,
                             bool AOneLine) const = 0;
};

// One row of the search: a care record (kind 1) or a case record (kind 2), with the
// record's typed value in the inherited members.
class TZBRiyosyaCareKirokuItiran : public TZXKirokuKomokuValue {
    ZX_CLASS(TZBRiyosyaCareKirokuItiran)
public:
    static constexpr int kCareRecord = 1;
    static constexpr int kCaseRecord = 2;

    explicit TZBRiyosyaCareKirokuItiran(TObject* AOwner = nullptr);

    int UnyoID = 0;
    int ProjectID = 0;
    int UserID = 0;
    QString UnyoGroupName;  // the operation group's short name
    QString ProjectName;    // the project's short name
    QString RiyosyaID;      // as stored
    QString RiyosyaName;    // surname, a blank, given name
    QString RiyosyaKana;    // not filled by the search: rows compare equal on it
    rtl::TDateTime KirokuDate = 0;  // the record date (case record: the target date)
    int KirokuTime = -1;    // hhmm; -1 without a time
    int EndTime = -1;       // case records only
    QString Tokki;          // special notes
    QString DispText;       // the text the lists print
    int CKKomokuID = 0;
    int KirokuID = 0;
    rtl::TDateTime KeyKirokuDate = 0;  // the record date of the record's key
    std::vector<int> States;
    int KirokuKind = kCareRecord;
    QString TaniID;         // the unit's ID
    QString TaniName;       // the unit's name
    int KomokuOrder = 0;    // the item's 順位
    int SyokuinID = 0;      // the recorder, 0 when none
    QString SyokuinName;
};

class TZBRiyosyaCareKirokuItiranView : public TZXBasic {
    ZX_CLASS(TZBRiyosyaCareKirokuItiranView)
public:
    using TWordingFactory = std::function<std::unique_ptr<TZBRecordValueWording>(const TZXOpenKey& AOpenKey)>;

    explicit TZBRiyosyaCareKirokuItiranView(TObject* AOwner = nullptr);
    ~TZBRiyosyaCareKirokuItiranView() override;

    // The result rows, emptied by every load.
    TZXList* ResultList() const { return FResultList.get(); }
    TZBRiyosyaCareKirokuItiran* Row(int AIndex) const;

    // The conditions; an unset one does not narrow the search. They are kept by a load.
    struct Conditions {
        std::optional<int> ProjectID;
        std::optional<int> TorokuKbn;  // registration kind of case records
        // A window from a date and time to a date and time (hhmm), care records only.
        std::optional<rtl::TDateTime> WindowFromDate;
        int WindowFromTime = 0;
        std::optional<rtl::TDateTime> WindowToDate;
        int WindowToTime = 2359;
        QString RiyosyaID;  // as stored
        std::optional<rtl::TDateTime> PeriodFrom;
        std::optional<rtl::TDateTime> PeriodTo;
        std::optional<rtl::TDateTime> Day;
        bool TokkiOnly = false;   // only care records with special notes
        QString SortCode;         // "2", "3" or anything else
        QString NoteKeywords;     // special notes (case records: the content), all
        QString NameKeywords;     // resident names, any
        QString ItemKeywords;     // item names (care records only), any
        QString StaffKeywords;    // recorder names (case records only), any
        bool LoadStates = false;
        std::optional<int> StateID;  // -1: any state
        QStringList Kinds;        // "2" care, "3" case records; empty: both
        std::optional<int> KomokuID;
        QString FreeKeywords;     // over the whole row, all
        QString ValueKeywords;    // over the formatted value, any
        int KirokusyaDisp = 0;    // 1: name the recorder
        QStringList KomokuIDs;    // care-record item IDs
    };
    Conditions Condition;

    // Made at every load for the view's open key: by default the item master of the open
    // key's operation group; without one no value is worded.
    TWordingFactory WordingFactory;
    // Called after each fetched row (a progress dialog's chance to set the cancel).
    std::function<void()> OnRowFetched;

    // Runs the search; true also when a cancel stopped it (the rows gathered so far
    // stay, unsorted). False when a statement failed (the failure is shown).
    bool LoadFromDB() override;
    // Asks a running load to stop after its current row.
    void Cancel() { FCancel = true; }
    // Clears the conditions too.
    void ClearAll() override;

    // The rows in the order of the sort code.
    static void Sort(TZXList& AList, const QString& ASortCode);

private:
    bool LoadCareRecords(const TZBRecordValueWording* AWording);
    bool LoadCaseRecords();
    // Each state row of the table goes to the first loaded row of the kind with its key.
    bool LoadStates(const QString& ATable, int AKind, bool AByPeriod);
    // Tells the caller a row was fetched; on a cancel request clears it, marks the load
    // cancelled, closes the query and answers true.
    bool StopsAfterRow(db::Query& AQuery);
    bool SearchesCareRecords() const;
    bool SearchesCaseRecords() const;

    std::unique_ptr<TZXList> FResultList;
    bool FCancel = false;
    bool FCancelled = false;
};
