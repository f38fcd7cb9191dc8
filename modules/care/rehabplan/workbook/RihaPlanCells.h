#pragma once

// The plan workbook addressed as its templates address it: every input cell by a
// defined name made of one prefix and a key, every choice mark by its shape's name.
// A key or a mark the template lacks ends the output with TRihaPlanTemplateError,
// so that a template out of step with the writers never yields a plan with gaps.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace office {
class TemplateWorkbook;
}

// A name or a shape the template does not have.
class TRihaPlanTemplateError : public std::runtime_error {
public:
    explicit TRihaPlanTemplateError(const QString& AWhat);
    const QString& Text() const { return FText; }

private:
    QString FText;
};

class TRihaPlanCells {
public:
    // Every defined name of the plan templates starts with this.
    static const QString& Prefix();

    explicit TRihaPlanCells(office::TemplateWorkbook& ABook);

    // The sheet that the marks below are looked up on (0-based).
    void SelectSheet(int AIndex);
    int Sheet() const { return FSheet; }

    // The text into the key's cell (every value is written as text).
    void Write(const QString& AKey, const QString& AText);
    // The keys' cells emptied, or given the one text.
    void Clear(const QStringList& AKeys, const QString& AText = QString());
    // The font size of the key's range.
    void SetFontSize(const QString& AKey, double APoints);
    // The mark of the selected sheet shown or hidden.
    void Mark(const QString& AShape, bool AVisible);
    void Hide(const QStringList& AShapes);

private:
    office::TemplateWorkbook& FBook;
    int FSheet = 0;
};

// The keys first + n + last for n = from, from + step, ... to.
QStringList RihaNumberedKeys(const QString& AFirst, int AFrom, int ATo, const QString& ALast = QString(),
                             int AStep = 10);

// The value conventions of the plan workbook.
namespace rihavalues {
// "2" for yes, "1" for no.
QString Flag(bool AValue);
// Era name, era year, 年, month, 月, day, 日; empty for no date.
QString EraDate(rtl::TDateTime ADate, bool AIsNull);
} // namespace rihavalues
