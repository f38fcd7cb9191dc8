/*
 * Fills the official form of the plain visiting-nursing instruction. Cells names the cells for the
 * header values that every form shares, and WriteDetail puts this kind's own notes into fixed
 * cells. Both describe one printed layout, so their addresses have to change together.
 */
#include "modules/nursing/nursinginstructions/ZLHKSijisyoExcelPrint.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

TZLSijisyoCells TZLHKSijisyoExcelRep::Cells(const TZLHKSijisyo&) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("AT5");
    cells.SijiTo = QStringLiteral("BG5");
    cells.TentekiFrom = QStringLiteral("AT6");
    cells.TentekiTo = QStringLiteral("BG6");
    cells.KindShapes = true;
    // Row 7 leaves row 6 to the drip-injection period, and address and telephone follow in row 9.
    pVisitFormRecipient(cells, 7);
    cells.Address = QStringLiteral("H9");
    cells.Tel = QStringLiteral("BF9");
    cells.Sakusei = QStringLiteral("BA58");
    cells.Physician = pColumnCells("AU", 60, 5);
    cells.Office = QStringLiteral("F68");
    return cells;
}

void TZLHKSijisyoExcelRep::WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups)
{
    const TZLHKSijisyoDetail& detail = *ADocument.HKSijisyoDetail;
    WriteBase2(detail, 0);
    WriteCareLevel(detail, ALookups);
    Put(QStringLiteral("A33"), detail.Ryui_Ryoyo->Text());
    Put(QStringLiteral("D36"), detail.Ryui_Riha->Text());
    Put(QStringLiteral("D38"), detail.Ryui_Jyokuso->Text());
    Put(QStringLiteral("D40"), detail.Ryui_Sosa->Text());
    Put(QStringLiteral("D42"), detail.Ryui_Sonota->Text());
    Put(QStringLiteral("A44"), detail.TentekiSiji->Text());
    Put(QStringLiteral("K47"), detail.KinkyuRenrakusaki->Text());
    Put(QStringLiteral("K48"), detail.FuzaijiTaioho->Text());
    Put(QStringLiteral("A50"), detail.TokkiRyui->Text());
    ShowChoice({u"訪介無", u"訪介有"}, {"1", "2"}, detail.TaHelperSijiUmu->Text());
    // The name is printed for code "2" alone, so a name kept beside another code stays off the
    // form.
    if (detail.TaHelperSijiUmu->Text() == QLatin1String("2"))
        Put(QStringLiteral("X55"), detail.TaHelperName->Text());
}
