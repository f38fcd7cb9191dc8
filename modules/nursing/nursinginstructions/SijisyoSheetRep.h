#pragma once

// What the five instruction-document writers share: the steps every official form of a
// physician's instruction takes in the same order (date placeholders, the lookups, the
// document-kind marks, the periods, the recipient's name, birth era, age, address and
// telephone, the kind's own items, the date of writing, the physician's institution and
// the serving nursing office), each kind giving the cells of its form. A cell or shape
// the template lacks ends the writing with an error that reaches the caller of
// TemplateOpen.

#include "framework/forms/reports/ZXExcelRep.h"

#include "platform/rtl/DateTime.h"

#include <QString>

#include <initializer_list>
#include <memory>

class TZBIryouKikanListView;
class TZBKakusyuCodeM;
class TZBRiyosyaB;
class TZBRiyosyaNinteiView;
class TZBSvcKikanMListView;
class TZLHKSijisyo;
class TZLHKSijisyoDetailBase2;
class TZXBoolean;
class TZXDate;
class TZXNumber;

// The cells of one form (empty where the form has none).
struct TZLSijisyoCells {
    QString SijiFrom, SijiTo;
    QString TentekiFrom, TentekiTo;
    // The shapes "指示書" and "点滴指示書".
    bool KindShapes = false;
    QString Name;
    // Layout "2" of the psychiatric forms: the era name goes here and no shape is touched.
    QString EraText;
    // The printed era choices the writer clears for an era without a mark, and the
    // range merged for its name.
    QStringList EraChoices;
    QString EraRange;
    QString BirthYear, BirthMonth, BirthDay, Age;
    QString Address, Tel;
    QString Sakusei;
    // Institution name, address, telephone, fax and physician; none for kind 2.
    QStringList Physician;
    QString Office;
};

// The objects one call reads, made and loaded for it and freed at its end.
struct TZLSijisyoLookups {
    TZLSijisyoLookups();
    ~TZLSijisyoLookups();
    std::unique_ptr<TZBRiyosyaB> Riyosya;
    std::unique_ptr<TZBIryouKikanListView> IryouKikan;
    std::unique_ptr<TZBSvcKikanMListView> SvcKikan;
    // Kinds 1 and 2 only.
    std::unique_ptr<TZBKakusyuCodeM> Codes;
    std::unique_ptr<TZBRiyosyaNinteiView> Nintei;
};

class TZLSijisyoSheetRep : public TExcelRep {
public:
    // Fills the document (a TZLHKSijisyo) into the active sheet.
    void WriteData(TObject* AData) final;

    static const QString kDatePlaceholder;

protected:
    // The cells of the document's form (its layout may decide them).
    virtual TZLSijisyoCells Cells(const TZLHKSijisyo& ADocument) const = 0;
    // The kind's own items.
    virtual void WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups) = 0;
    // Kind 2 writes its facility in place of the physician block.
    virtual bool HasPhysician() const { return true; }
    virtual bool HasCareLevel() const { return false; }

    // The text into the cell; an address the sheet cannot take is an error.
    void Put(const QString& ACell, const QString& AText);
    // Shows or hides the shape; a shape the template lacks is an error.
    void Show(const QString& AShape, bool AVisible);
    // Each shape shown when the value equals its own (shapes and values paired in order).
    void ShowChoice(std::initializer_list<const char16_t*> AShapes, std::initializer_list<const char*> AValues,
                    const QString& AValue);
    void ShowNumberChoice(std::initializer_list<const char16_t*> AShapes, std::initializer_list<int> AValues,
                          const TZXNumber& AValue);
    // The date in the era form, not written when null.
    void PutDate(const QString& ACell, const TZXDate& ADate);

    // What kinds 1 and 2 share, their rows ARowShift above those of kind 1: diseases,
    // condition, drugs, independence, pressure ulcer, equipment and its details, and
    // the other station.
    void WriteBase2(const TZLHKSijisyoDetailBase2& ADetail, int ARowShift);
    // The seven care-need shapes: hidden, then the one of the certification's level.
    void WriteCareLevel(const TZLHKSijisyoDetailBase2& ADetail, const TZLSijisyoLookups& ALookups);
    // The psychiatric independence shapes "認Ⅰ" to "認M".
    void ShowNinchi(const QString& AJiritudoNinchi);

private:
    void WriteEra(const TZLSijisyoCells& ACells, rtl::TDateTime ABirthDate);
    void WritePhysician(const TZLHKSijisyo& ADocument, const TZLSijisyoCells& ACells, const TZLSijisyoLookups& ALookups);
    void WriteOffice(const TZLHKSijisyo& ADocument, const TZLSijisyoCells& ACells, const TZLSijisyoLookups& ALookups);
};

// Cell references moved down by the rows ("AL26" by -1 is "AL25").
QString pShiftRow(const QString& ACell, int ARows);
// ACount cells of the column from the row down ("AU", 60, 5: AU60 to AU64).
QStringList pColumnCells(const char* AColumn, int AFirstRow, int ACount);
// The name, birth date and age of the forms of kinds 1, 2 and 4 in the row: the name
// in H, the era choices from AO to AX merged over AU:AW, the birth date in AZ, BD, BH
// and the age in BN.
void pVisitFormRecipient(TZLSijisyoCells& ACells, int ARow);
// The name, birth date and age of the special forms: the cells in the row of the
// columns given, the era choices of seven columns from AEraFrom, merged over the last
// and the next one, the age in its own cell.
void pSpecialFormRecipient(TZLSijisyoCells& ACells, int ARow, const char* AName, const char* AEraFrom,
                           std::initializer_list<const char*> ABirthColumns, const QString& AAge);
