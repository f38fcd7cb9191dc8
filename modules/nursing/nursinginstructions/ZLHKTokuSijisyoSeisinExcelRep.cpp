/*
 * Fills the special psychiatric instruction form in the newer or the earlier layout, as the
 * document's SyosikiKbn says. Cells and WriteDetail choose the addresses that differ through at or
 * an r02 test, so both have to use the same reading of the code.
 */
#include "modules/nursing/nursinginstructions/ZLHKTokuSijisyoSeisinExcelRep.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

namespace {

// An empty or unknown code counts as the earlier layout.
bool r02(const TZLHKSijisyo& ADocument)
{
    return ADocument.SyosikiKbn->Text() == QLatin1String("2");
}

// The cell of the layout of April 2020 or of the earlier one.
QString at(const TZLHKSijisyo& ADocument, const char* AR02Cell, const char* AEarlierCell)
{
    // Both addresses are spelled out because the layouts differ by no constant step: R26 becomes
    // R30, four rows down, while A21 becomes A26 and Z20 becomes F25.
    return QString::fromLatin1(r02(ADocument) ? AR02Cell : AEarlierCell);
}

} // namespace

TZLSijisyoCells TZLHKTokuSijisyoSeisinExcelRep::Cells(const TZLHKSijisyo& ADocument) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("AB5");
    cells.SijiTo = QStringLiteral("AM5");
    cells.TentekiFrom = QStringLiteral("AB6");
    cells.TentekiTo = QStringLiteral("AM6");
    cells.KindShapes = true;
    pSpecialFormRecipient(cells, 7, "J", "AC", {"AK", "AO", "AS"}, QStringLiteral("AR8"));
    if (r02(ADocument))
        cells.EraText = QStringLiteral("AI7");
    cells.Sakusei = at(ADocument, "AH43", "AH39");
    cells.Physician = pColumnCells("AB", r02(ADocument) ? 44 : 40, 5);
    cells.Office = at(ADocument, "F49", "F45");
    return cells;
}

void TZLHKTokuSijisyoSeisinExcelRep::WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups&)
{
    const TZLHKTokuSijisyoSeisinDetail& detail = *ADocument.HKTokuSijisyoSeisinDetail;
    Put(QStringLiteral("A10"), detail.Byojyo->Text());
    Put(QStringLiteral("A14"), detail.HinkaiRiyu->Text());
    ShowChoice({u"複数名あり", u"複数名なし"}, {"2", "1"}, detail.FukusuHituyoUmu->Text());
    if (r02(ADocument)) {
        ShowChoice({u"複数名理由1", u"複数名理由2", u"複数名理由3", u"複数名理由4"}, {"1", "2", "3", "4"},
                   detail.FukusuHituyoRiyuCD->Text());
        // The free text belongs to reason "4"; under another code N23 is left unwritten.
        if (detail.FukusuHituyoRiyuCD->Text() == QLatin1String("4"))
            Put(QStringLiteral("N23"), detail.FukusuHituyoRiyuSonota->Text());
    } else {
        // The earlier form has no coded reasons and prints the free-text reason instead.
        Put(QStringLiteral("Z19"), detail.FukusuHituyoRiyu->Text());
    }
    ShowChoice({u"短時間あり", u"短時間なし"}, {"2", "1"}, detail.TanJikanHituyoUmu->Text());
    Put(at(ADocument, "F25", "Z20"), detail.TanJikanHituyoRiyu->Text());
    Put(at(ADocument, "A26", "A21"), detail.RyuiJiko->Text());
    // These five flags are shown one by one, because several can be on together, unlike the
    // either-or pairs given to ShowChoice.
    Show(QStringLiteral("観察服薬"), detail.YoKansatu_FukuyakuUmu->Value());
    Show(QStringLiteral("観察摂取"), detail.YoKansatu_SessyuUmu->Value());
    Show(QStringLiteral("観察精神"), detail.YoKansatu_SeisinUmu->Value());
    Show(QStringLiteral("観察身体"), detail.YoKansatu_SintaiUmu->Value());
    Show(QStringLiteral("観察その他"), detail.YoKansatu_SonotaUmu->Value());
    Put(at(ADocument, "R30", "R26"), detail.YoKansatu_Seisin_Naiyo->Text());
    Put(at(ADocument, "R31", "R27"), detail.YoKansatu_Sintai_Naiyo->Text());
    Put(at(ADocument, "H32", "H28"), detail.YoKansatu_Sonota_Naiyo->Text());
    Put(at(ADocument, "A34", "A30"), detail.TentekiSijiNaiyo->Text());
    Put(at(ADocument, "A40", "A36"), detail.KinkyuRenrakusaki->Text());
}
