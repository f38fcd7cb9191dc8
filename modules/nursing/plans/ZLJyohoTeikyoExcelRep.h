#pragma once

// The writer that fills an information-provision letter into the template of its layout
// and addressee: addressee, office, recipient, physician, care level, daily living and
// the free texts, each in the cells of the addressee's sheet.

#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include <QString>

class TZLKangoJyohoteikyo;
class TZXNumber;

// The template of the letter by layout version and addressee kind; empty where none is
// made (a school or medical institution before layout "6", an unknown addressee).
QString fGetJyohoteikyoTemplateFileName(const TZLKangoJyohoteikyo& ALetter);

class TZLJyohoTeikyoExcelRep : public TZLPlanSheetRep {
public:
    TZLJyohoTeikyoExcelRep() = default;

    // Fills the letter (a TZLKangoJyohoteikyo) into the active sheet.
    void WriteData(TObject* AData) override;

    // What the masters give, set by the caller before the template opens (besides the
    // recipient's birth date, address and care-level code of the base): the office's
    // address text, provider name, office name, phone and representative; the
    // recipient's sex code and phone; and, when the letter's physician is found in its
    // institution's department, the physician's full name and the institution's name
    // and address.
    QString OfficeAddress;
    QString ProviderName;
    QString OfficeName;
    QString OfficeTel;
    QString RecipientTel;
    QString SeibetuCD;
    bool PhysicianFound = false;
    QString SyujiiName;
    QString IryouKikanName;
    QString IryouKikanAddress;

private:
    void WriteRecipient(const TZLKangoJyohoteikyo& ALetter, const QString& AAddressee);
    void WritePhysician(const QString& AAddressee);
    void WriteBody(const TZLKangoJyohoteikyo& ALetter, const QString& AAddressee);
    void PutNumber(const QString& ACell, const TZXNumber& ANumber);
};
