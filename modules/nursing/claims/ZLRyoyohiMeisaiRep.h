#pragma once

// What the care-cost statement writers of every layout share: the recipient, office and
// public-expense objects they read, the value formats of the statement (amounts, era
// dates, times, texts sized by their lines), oval marks, digits one per cell, and the
// visit calendar of day boxes with the marks of each visit day.

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TZBJigyosyoM;
class TZBRiyosyaA;
class TZLIryoKouhiListView;
class TZLIryoRiyosyaKouhi;
class TZLIryoRiyosyaKouhiView;
class TZLHoumonDateInfo;
class TZLRyoyohiMeisai;
class TZLRyoyohiSeikyuKanri;
class TZXDate;
class TZXNumber;
class TZXTime;

namespace office {
struct CellAddress;
}

namespace nursingclaims {
class StatementRunReads;
}

class TZLRyoyohiMeisaiRep : public TExcelRep {
public:
    TZLRyoyohiMeisaiRep();
    ~TZLRyoyohiMeisaiRep() override;

    // The reads of the print run the statement belongs to, which it takes the office and
    // the public-expense programmes from; without them (nullptr) the writer reads its own.
    // They must outlive the writing.
    void SetRunReads(nursingclaims::StatementRunReads* AReads) { FRunReads = AReads; }

    // The marks of an older-layout visit kind ("1" to "F"), in the order they stack.
    static QStringList HoumonKbnMarks(const QString& AHoumonKbn, bool AWithF);
    // The month yyyymm of the date; 0 for none.
    static int MonthOf(const TZXDate& ADate);
    // The integer with thousands separators; empty for 0 when zero-suppressed.
    static QString AmountText(qint64 AValue, bool AZeroSuppressed);
    // The date in the era pattern (empty for no date).
    static QString EraDateText(const QString& APattern, const TZXDate& ADate);
    // "hh  時  mm  分".
    static QString TimeText(const TZXTime& ATime);
    // The benefit ratio in tenths of the claim's class; empty for an unknown class.
    static QString KyufuWariaiText(const TZLRyoyohiSeikyuKanri& AClaim);
    // The sum of a detail's two public-expense amounts, or nothing (the cell left empty)
    // when its amount equals both.
    static bool KohiLeftEmpty(const TZLRyoyohiMeisai& ADetail);
    static qint64 KohiSum(const TZLRyoyohiMeisai& ADetail);

    // The code labels of the insurance kinds, the insured person and the occupational
    // reason; empty for an unknown code.
    static QString HokenSyurui1Label(const QString& ACode);
    static QString HokenSyurui2Label(const QString& ACode);
    static QString HonninKazokuLabel(const QString& ACode);
    static QString SyokumuRiyuLabel(const QString& ACode);

protected:
    office::TemplateSheet& Sheet() const { return *WorkSheet(); }

    // The text into the cell given by its A1 address.
    void Put(const QString& ACell, const QString& AText);
    void Put(int ARow, int AColumn, const QString& AText);
    // An amount member in amount format; nothing for an empty member.
    void PutAmount(const QString& ACell, const TZXNumber& AValue, bool AZeroSuppressed);
    // A date in the era pattern, when set.
    void PutDate(const QString& ACell, const QString& APattern, const TZXDate& ADate);
    // A text that gets font size 6 when it has more than ALimit lines, 9 otherwise.
    void PutLines(const QString& ACell, const QString& AText, int ALimit);
    // An oval outline at the cell's upper left plus the offsets (points).
    void Oval(const QString& ACell, double ADy, double ADx, double AWidth, double AHeight);
    // The characters of the text one per cell along the row, every AStep columns from
    // AColumn (1-based).
    void PutChars(int ARow, int AColumn, const QString& AText, int AStep = 1);
    // The insurer number one character per second cell from the column; a number
    // beginning "00" leaves its first two cells as they are.
    void PutHokensyaNo(int AColumn, const QString& ANumber);
    // Takes the office of the code as FJigyosyo, and the newest version of each
    // public-expense programme as FIryoKouhiListView, from the run's reads.
    void LoadJigyosyo(int ACode);
    void LoadIryoKouhiList();
    // The office's address, name, telephone and fax; the name is AName when not empty.
    QString ProviderText(const QString& AName) const;
    // The name of the office's nursing station (its first organisation of resource 4910).
    QString StationName() const;

    // Loads the recipient's public-expense certificates of the service month; false
    // when the nursing project of the records is not found.
    bool LoadKouhiView(TZLRyoyohiSeikyuKanri& AClaim);
    // The first certificate of the payer code; none when none.
    TZLIryoRiyosyaKouhi* Certificate(const QString& AKouhiFutanCD) const;
    // The payer number (8 digits) from APayerColumn and the recipient number (7 digits)
    // from AReceiverColumn of the row, when the claim has a certificate of the code.
    void PutKouhiNumbers(const QString& AKouhiFutanCD, int ARow, int APayerColumn, int AReceiverColumn);

    // The 42 day boxes: all hidden, then the days of the service month from the
    // weekday of its first, each with the marks AMarks gives for its visit.
    void WriteCalendar(const TZLRyoyohiSeikyuKanri& AClaim,
                       const std::function<QStringList(const TZLHoumonDateInfo&)>& AMarks);

    // A detail row: unit price, days and amount, zero-suppressed, into the cells given
    // (an empty name is not written); the public-expense cell emptied when the amount
    // equals both public-expense amounts, otherwise their sum unless the claim's public
    // expense is claimed separately (ASeparately), when it is not written.
    void PutDetailRow(const TZLRyoyohiMeisai& ADetail, const QString& ATanka, const QString& ANissu,
                      const QString& AKingaku, const QString& AKohi, bool ASeparately);

    // The management-fee row of the first day and the following days.
    struct ManagementCells {
        QString firstTanka, followTanka, followNissu, kingaku, kohi;
    };
    // AFirst counts in any case when it is the ordinary first-day detail and only from
    // one day on when it is an alternative code; its unit price is written when its days
    // are more than 0. The amount and public-expense cells are written when a detail
    // exists, or always with AAlways.
    void PutManagementRow(const TZLRyoyohiMeisai* AFirst, bool AFirstIsAlternative, const TZLRyoyohiMeisai* AFollow,
                          const ManagementCells& ACells, bool ASeparately, bool AAlways);

    // M5: the service month in era form + "分", or the blank heading when the claim's
    // open key has no month.
    void PutHeading(const TZLRyoyohiSeikyuKanri& AClaim);
    // The recipient's full name, sex, and birth date (era label, year, month, day)
    // into the cells.
    void PutRecipient(const QString& ASex, const QString& AEra, const QString& AYear, const QString& AMonth,
                      const QString& ADay);

    // The recipient's birth-date era label ("1 明" ... "5 " + the era's first letter).
    static QString EraLabel(const TZXDate& ABirthDay);

    // The recipient's own row: the statement shows only its name, sex, birth date and
    // address.
    std::unique_ptr<TZBRiyosyaA> FRiyosya;
    // The office and the programmes last taken (empty ones before).
    const TZBJigyosyoM* FJigyosyo;
    const TZLIryoKouhiListView* FIryoKouhiListView;
    std::unique_ptr<TZLIryoRiyosyaKouhiView> FIryoRiyosyaKouhiView;

private:
    nursingclaims::StatementRunReads& Reads();

    const std::unique_ptr<TZBJigyosyoM> FNoJigyosyo;
    const std::unique_ptr<TZLIryoKouhiListView> FNoIryoKouhiList;
    nursingclaims::StatementRunReads* FRunReads = nullptr;
    std::unique_ptr<nursingclaims::StatementRunReads> FOwnReads;
};
