#pragma once

// A claim-desk writer run on a shipped template and its result read back: the cells as
// LibreOffice shows them and the workbook itself for its shapes.

#include "framework/forms/reports/ZXExcelRep.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <memory>

namespace formstest {

inline QString claimTemplateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/訪問看護");
}

struct WrittenForm {
    QList<QStringList> rows;
    std::unique_ptr<office::TemplateWorkbook> book;

    // The cell as LibreOffice shows it, line breaks as "\n".
    QString cell(const QString& AName) const
    {
        const auto address = office::parseCellAddress(AName);
        if (!address || address->row >= rows.size() || address->column >= rows[address->row].size())
            return QString();
        return QString(rows[address->row][address->column]).remove(u'\r');
    }
    // The names of the first sheet's shown shapes among the names.
    QStringList shown(const QStringList& ANames) const
    {
        QStringList names;
        for (const QString& name : ANames)
            if (book && book->sheet(0).shapeVisible(name).value_or(false))
                names << name;
        return names;
    }
};

// Opens the template with the writer, which fills it from the data, saves the workbook
// into the folder and reads it back.
// With AShot, the printed page also goes to shots/nclaim66w/<AShot>-1.png in the test process's own folder.
inline WrittenForm writeForm(TExcelRep& ARep, TObject* AData, const QString& ATemplate, const QString& AFolder,
                             const QString& AName, const QString& AShot = QString())
{
    WrittenForm written;
    ARep.Quiet = true;
    ARep.TemplateOpen(QDir(claimTemplateFolder()).filePath(ATemplate), AFolder, AData);
    EXPECT_NE(ARep.WorkBook(), nullptr) << ATemplate.toStdString();
    if (!ARep.WorkBook())
        return written;
    const QString xlsx = QDir(AFolder).filePath(AName + QStringLiteral(".xlsx"));
    EXPECT_TRUE(ARep.ExcelSaveAs(xlsx));
    written.rows = office::testing::sheetAsRead(xlsx);
    if (!AShot.isEmpty()) {
        const QString pdf = QDir(AFolder).filePath(AName + QStringLiteral(".pdf"));
        EXPECT_TRUE(ARep.ExcelSaveAsPdf(pdf));
        const QString shots = tessivane::testing::scratchPath(QStringLiteral("shots/nclaim66w"));
        QDir().mkpath(shots);
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                       QStringLiteral("1"), pdf, shots + u'/' + AShot});
    }
    QString error;
    written.book = office::TemplateWorkbook::open(xlsx, error);
    return written;
}

} // namespace formstest
