/*
 * Carries a stay from the dialog's edits into the exchange record and sets up the main disease row
 * for hospital stays. takeStay() clears the old values, checks admission before discharge and
 * stores dates as era text. THospitalStay keeps a pointer to the exchange and reads the form code
 * from it when 前回複写 is clicked.
 */
#include "modules/claims/statementeditor/NyusyoStay.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/EraDateFields.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace statementeditor;

// YosikiCD is not cleared, as the copying of the previous disease still needs it.
void TNyusyoExchange::clearStay()
{
    NyusyoYMD.clear();
    TaisyoYMD.clear();
    NyusyoNissu.clear();
    GaihakuNissu.clear();
    TaisyoGo = -1;
}

bool takeStay(TNyusyoExchange& out, const TStayEdits& edits, const QString& caption,
              const std::function<bool(rtl::TDateTime)>& admissionAllowed)
{
    // Clearing comes first, so a refusal leaves the record partly filled: a refused discharge date
    // leaves the new admission date in it. The values count only when true is returned.
    out.clearStay();
    // A wholly blank date is accepted and stays empty text; the discharge date is treated alike.
    if (anyPartFilled(edits.Admission)) {
        if (!CheckWarekiDate(edits.Admission, QStringLiteral("入所年月日"), caption))
            return false;
        rtl::TDateTime admission = 0;
        // This is the caller's function from the parameter, which hides the one of the same name
        // in statementeditor. It must be set.
        if (edits.Admission.PartsToDate(admission) && !admissionAllowed(admission))
            return false;
        out.NyusyoYMD = eraDateText(partsOf(edits.Admission));
    }
    if (anyPartFilled(edits.Discharge)) {
        if (!CheckWarekiDate(edits.Discharge, QStringLiteral("退所年月日"), caption))
            return false;
        out.TaisyoYMD = eraDateText(partsOf(edits.Discharge));
    }
    // The day counts are taken as typed, without a check, and TaisyoGo keeps the -1 from
    // clearStay().
    out.NyusyoNissu = edits.Stayed.text().trimmed();
    out.GaihakuNissu = edits.Away.text().trimmed();
    return true;
}

void THospitalStay::placeRow(QWidget& container, db::Database& database, TMainDiseaseRow::DiseasePicker picker,
                             const TNyusyoExchange& exchange)
{
    // Only the address is kept, so the exchange must outlive the use of the button.
    m_exchange = &exchange;
    auto* box = new QVBoxLayout(&container);
    box->setContentsMargins(0, 0, 0, 0);
    rowSyuSyobyo = new TMainDiseaseRow(database, std::move(picker), &container);
    box->addWidget(rowSyuSyobyo);
    // Shortcuts to the row's own controls; the container owns the row, and the row owns them.
    edtSyuSyobyo = rowSyuSyobyo->edtSyuSyobyo;
    BitBtn8 = rowSyuSyobyo->BitBtn8;
    btnGetPreTokutei = rowSyuSyobyo->btnGetPreTokutei;
    // The connection ends with the row, but the lambda uses this object, which must therefore live
    // as long as the row can be clicked.
    QObject::connect(btnGetPreTokutei, &QPushButton::clicked, rowSyuSyobyo, [this] { btnGetPreTokuteiClick(); });
}

void THospitalStay::btnGetPreTokuteiClick()
{
    // The keys are put together at the click, so later changes to month, office or resident are
    // taken into account.
    rowSyuSyobyo->btnGetPreTokuteiClick(
        TPreviousClaimKeys{SeikyuYM, JigyosyoCD, RiyosyaID, m_exchange != nullptr ? m_exchange->YosikiCD : 0});
}
