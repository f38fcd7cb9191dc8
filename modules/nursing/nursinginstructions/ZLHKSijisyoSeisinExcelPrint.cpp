/*
 * Fills the psychiatric instruction form in one of two layouts, chosen by the document's
 * SyosikiKbn. Cells and WriteDetail both ask r02 and pass the moved addresses through at, so
 * header and body agree on one layout. Values found on the newer form alone are written under an
 * r02 test.
 */
#include "modules/nursing/nursinginstructions/ZLHKSijisyoSeisinExcelPrint.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

namespace {

// The layout of April 2020 prints its notes, contacts, physician and office seven rows
// below those of the earlier layout.
constexpr int kR02Shift = 7;

// Any code other than "2", an empty one included, selects the earlier layout.
bool r02(const TZLHKSijisyo& ADocument)
{
    return ADocument.SyosikiKbn->Text() == QLatin1String("2");
}

// Takes the address on the earlier form: "A28" stays A28 there and becomes A35 on the newer one.
QString at(const TZLHKSijisyo& ADocument, const char* AEarlierCell)
{
    return pShiftRow(QString::fromLatin1(AEarlierCell), r02(ADocument) ? kR02Shift : 0);
}

} // namespace

TZLSijisyoCells TZLHKSijisyoSeisinExcelRep::Cells(const TZLHKSijisyo& ADocument) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("AT5");
    cells.SijiTo = QStringLiteral("BG5");
    pVisitFormRecipient(cells, 6);
    if (r02(ADocument))
        cells.EraText = QStringLiteral("AU6");
    cells.Address = QStringLiteral("H8");
    cells.Tel = QStringLiteral("AG8");
    cells.Sakusei = at(ADocument, "BA50");
    // The column starts at row 52, or at 52 + 7 = 59 on the newer form.
    cells.Physician = pColumnCells("AU", r02(ADocument) ? 52 + kR02Shift : 52, 5);
    cells.Office = at(ADocument, "F60");
    return cells;
}

void TZLHKSijisyoSeisinExcelRep::WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups&)
{
    const TZLHKSijisyoSeisinDetail& detail = *ADocument.HKSijisyoSeisinDetail;
    Put(QStringLiteral("AY8"), detail.SisetuName->Text());
    Put(QStringLiteral("P11"), detail.Syusyobyo1->Text());
    Put(QStringLiteral("AI11"), detail.Syusyobyo2->Text());
    Put(QStringLiteral("BB11"), detail.Syusyobyo3->Text());
    Put(QStringLiteral("N12"), detail.SyusyobyoSonota->Text());
    Put(QStringLiteral("N13"), detail.Byojyo->Text());
    Put(QStringLiteral("N16"), detail.ToyoYakuzai->Text());
    // Shapes and codes pair by position: 告知あり goes with "2" and 告知なし with "1".
    ShowChoice({u"告知あり", u"告知なし"}, {"2", "1"}, detail.ByojyoKokuchiUmu->Text());
    Put(QStringLiteral("N20"), detail.ChiryoUkeire->Text());
    ShowChoice({u"複数名あり", u"複数名なし"}, {"2", "1"}, detail.FukusuHituyoUmu->Text());
    if (r02(ADocument)) {
        ShowChoice({u"複数名理由1", u"複数名理由2", u"複数名理由3", u"複数名理由4"}, {"1", "2", "3", "4"},
                   detail.FukusuHituyoRiyu->Text());
        // W27 needs no shift, since the reasons exist on the newer form alone; the free text is
        // printed for reason "4" only.
        if (detail.FukusuHituyoRiyu->Text() == QLatin1String("4"))
            Put(QStringLiteral("W27"), detail.FukusuHituyoRiyuSonota->Text());
    }
    ShowChoice({u"短時間あり", u"短時間なし"}, {"2", "1"}, detail.TanJikanHituyoUmu->Text());
    if (r02(ADocument))
        ShowChoice({u"複数回あり", u"複数回なし"}, {"2", "1"}, detail.FukusuKaiHituyoUmu->Text());
    ShowNinchi(detail.JiritudoNinchi->Text());
    Put(at(ADocument, "A28"), detail.Ryui_Seikatu->Text());
    Put(at(ADocument, "A30"), detail.Ryui_Kaji->Text());
    Put(at(ADocument, "A32"), detail.Ryui_Taijin->Text());
    Put(at(ADocument, "A34"), detail.Ryui_Sigen->Text());
    Put(at(ADocument, "A36"), detail.Ryui_Yakubutu->Text());
    Put(at(ADocument, "A38"), detail.Ryui_Gappei->Text());
    Put(at(ADocument, "A40"), detail.Ryui_Sonota->Text());
    Put(at(ADocument, "L42"), detail.KinkyuRenrakusaki->Text());
    Put(at(ADocument, "L43"), detail.FuzaijiTaioho->Text());
    Put(at(ADocument, "R44"), detail.SyujiiSyudan->Text());
    Put(at(ADocument, "A46"), detail.TokkiRyui->Text());
}
