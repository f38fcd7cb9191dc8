#pragma once

// Two smaller claim-desk writers: the Fukuoka welfare-medical claim form (乳障親) of a
// form model, and a report template an installation registered for a prefecture,
// whose defined names say which value each place wants.

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>
#include <QStringList>

#include <memory>

class TZLKangoReport;
class TZXDate;

class TZLRyoyohiSeikyusyoFukuReceExcelRep : public TExcelRep {
public:
    TZLRyoyohiSeikyusyoFukuReceExcelRep();
    ~TZLRyoyohiSeikyusyoFukuReceExcelRep() override;

    static QString TemplateName() { return QStringLiteral("乳障親訪問看護療養費請求書_福岡.zxt"); }

    // Fills the form model (a TZLRyoyohiSeikyusyoYoshiki).
    void WriteData(TObject* AData) override;

    const std::unique_ptr<TZXDate> SeikyuDate;
};

class TZLKangoReportExcelRep : public TExcelRep {
public:
    TZLKangoReportExcelRep();
    ~TZLKangoReportExcelRep() override;

    // The parts of an output name ("\\ZX" then the first part of two characters, one
    // separator, then up to four parts ending at a backslash); empty for any other text.
    static QStringList SplitName(const QString& AText);
    // Writes the report's stored template under its stored name into the folder (made
    // when missing), replacing an older file of that name; false (told) when the report
    // has no template, no folder is given or it cannot be written. APath gets the file's
    // path.
    static bool WriteTemplateFile(const TZLKangoReport& AReport, const QString& AFolder, QString& APath);
    // The user's work folder for the stored templates: a folder of the installation home
    // that only its owner may enter (never a name of the shared temporary folder, where
    // another user could have put a folder or a link first); empty when it cannot be had.
    static QString WorkFolder();

    // Fills the run item (a TZLKangoReportExec).
    void WriteData(TObject* AData) override;

    const std::unique_ptr<TZXDate> SeikyuDate;
};
