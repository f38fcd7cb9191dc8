/*
 * Fills the form of the instruction issued by a care facility for the elderly. Cells gives no
 * physician cells; the facility's name, address, telephone, FAX and doctor come from the detail in
 * WriteDetail and fill AU58 to AU62.
 */
#include "modules/nursing/nursinginstructions/ZLHKSijisyoRokenExcelPrint.h"

#include "modules/nursing/common/ZLHKSijisyo.h"

TZLSijisyoCells TZLHKSijisyoRokenExcelRep::Cells(const TZLHKSijisyo&) const
{
    TZLSijisyoCells cells;
    cells.SijiFrom = QStringLiteral("AT5");
    cells.SijiTo = QStringLiteral("BG5");
    // This form has no drip-injection row, so the recipient takes row 6, one higher than on the
    // plain instruction.
    pVisitFormRecipient(cells, 6);
    cells.Address = QStringLiteral("H8");
    cells.Tel = QStringLiteral("BF8");
    cells.Sakusei = QStringLiteral("BA56");
    cells.Office = QStringLiteral("F66");
    return cells;
}

void TZLHKSijisyoRokenExcelRep::WriteDetail(const TZLHKSijisyo& ADocument, const TZLSijisyoLookups& ALookups)
{
    const TZLHKSijisyoRokenDetail& detail = *ADocument.HKSijisyoRokenDetail;
    // The -1 moves the shared state block up by that same row.
    WriteBase2(detail, -1);
    WriteCareLevel(detail, ALookups);
    Put(QStringLiteral("A33"), detail.Ryui_Riha->Text());
    Put(QStringLiteral("A35"), detail.Ryui_Jyokuso->Text());
    Put(QStringLiteral("A37"), detail.Ryui_Sosa->Text());
    Put(QStringLiteral("A39"), detail.Ryui_Sonota->Text());
    Put(QStringLiteral("K46"), detail.KinkyuRenrakusaki->Text());
    Put(QStringLiteral("K47"), detail.FuzaijiTaioho->Text());
    Put(QStringLiteral("A49"), detail.TokkiRyui->Text());
    Put(QStringLiteral("AU58"), detail.RokenName->Text());
    Put(QStringLiteral("AU59"), detail.RokenAddress->GetAddressText());
    Put(QStringLiteral("AU60"), detail.RokenTel->GetText(1));
    Put(QStringLiteral("AU61"), detail.RokenFax->GetText(1));
    Put(QStringLiteral("AU62"), detail.RokenIsiName->Text());
}
