/*
 * Fills the special instruction form: Cells places the two periods, recipient, physician and
 * office, and WriteDetail writes five free texts to fixed cells with no choice or layout test.
 */
#include "modules/nursing/nursinginstructions/ZLHKTokuSijisyoExcelRep.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

TZLSijisyoCells TZLHKTokuSijisyoExcelRep::Cells(const TZLHKSijisyo&) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("E5");
    cells.SijiTo = QStringLiteral("P5");
    cells.TentekiFrom = QStringLiteral("E6");
    cells.TentekiTo = QStringLiteral("P6");
    // Goes with the drip-injection cells, as this form serves either instruction or both.
    cells.KindShapes = true;
    pSpecialFormRecipient(cells, 7, "B", "F", {"N", "R", "V"}, QStringLiteral("U8"));
    cells.Sakusei = QStringLiteral("K37");
    // The five cells run from E38 to E42, directly above the office.
    cells.Physician = pColumnCells("E", 38, 5);
    cells.Office = QStringLiteral("B43");
    return cells;
}

void TZLHKTokuSijisyoExcelRep::WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups&)
{
    const TZLHKTokuSijisyoDetail& detail = *ADocument.HKTokuSijisyoDetail;
    Put(QStringLiteral("A10"), detail.Byojyo->Text());
    Put(QStringLiteral("A14"), detail.HinkaiRiyu->Text());
    Put(QStringLiteral("A18"), detail.RyuiJiko->Text());
    Put(QStringLiteral("A27"), detail.TentekiSijiNaiyo->Text());
    Put(QStringLiteral("A34"), detail.KinkyuRenrakusaki->Text());
}
