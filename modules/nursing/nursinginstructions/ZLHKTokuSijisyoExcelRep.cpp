#include "modules/nursing/nursinginstructions/ZLHKTokuSijisyoExcelRep.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

TZLSijisyoCells TZLHKTokuSijisyoExcelRep::Cells(const TZLHKSijisyo&) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("E5");
    cells.SijiTo = QStringLiteral("P5");
    cells.TentekiFrom = QStringLiteral("E6");
    cells.TentekiTo = QStringLiteral("P6");
    cells.KindShapes = true;
    cells.Name = QStringLiteral("B7");
    cells.EraChoices = {QStringLiteral("F7"), QStringLiteral("G7"), QStringLiteral("H7"), QStringLiteral("I7"),
                        QStringLiteral("J7"), QStringLiteral("K7"), QStringLiteral("L7")};
    cells.EraRange = QStringLiteral("L7:M7");
    cells.BirthYear = QStringLiteral("N7");
    cells.BirthMonth = QStringLiteral("R7");
    cells.BirthDay = QStringLiteral("V7");
    cells.Age = QStringLiteral("U8");
    cells.Sakusei = QStringLiteral("K37");
    cells.Physician = {QStringLiteral("E38"), QStringLiteral("E39"), QStringLiteral("E40"), QStringLiteral("E41"),
                       QStringLiteral("E42")};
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
