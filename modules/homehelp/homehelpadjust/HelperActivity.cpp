/*
 * Keeps a helper assignment in step with its visit while the user edits it. Switching a link on
 * copies the time or the content from the visit, from the actual or the planned side as chosen at
 * construction; an edit by hand switches that link off. Two functions beside the class build a
 * helper's caption and load the helpers on offer.
 */
#include "modules/homehelp/homehelpadjust/HelperActivity.h"

#include "plans/homehelp/HelperSearch.h"
#include "plans/homehelp/HomeHelpSchedule.h"

namespace homehelpadjust {

HelperActivity::HelperActivity(TZPHelperAssign& AAssign, const TZPGekkanTime& AVisit, bool AActual)
    : FAssign(AAssign), FVisit(AVisit), FActual(AActual)
{
}

void HelperActivity::SetFollowsProvisionTime(bool AOn)
{
    FAssign.IsTeikyoLinkToJitudo()->SetValue(AOn);
    if (AOn)
        FAssign.JitudoTimeRange()->Assign(FActual ? FVisit.ZXTimeRangeJ() : FVisit.ZXTimeRange());
}

void HelperActivity::WorkingTimeEdited()
{
    FAssign.IsTeikyoLinkToJitudo()->SetValue(false);
}

void HelperActivity::SetFollowsContent(bool AOn)
{
    FAssign.IsAutoLinkKaigoNaiyoKbn()->SetValue(AOn);
    // Switching the link off leaves the values copied earlier as they are.
    if (!AOn)
        return;
    FAssign.KaigoNaiyoKbn()->SetText(FActual ? FVisit.KaigoNaiyoKbnJ()->Text() : FVisit.KaigoNaiyoKbn()->Text());
    FAssign.SeikatuTime()->Assign(FActual ? FVisit.SeikatuTimeJ() : FVisit.SeikatuTime());
}

void HelperActivity::ContentEdited()
{
    FAssign.IsAutoLinkKaigoNaiyoKbn()->SetValue(false);
}

bool HelperActivity::ReportTextEditable() const
{
    return FActual && FAssign.HokokuUmu()->Value();
}

QString fHelperItemCaption(const TZPHelper& AHelper)
{
    QString caption = AHelper.PersonName()->GetFullName(0);
    if (!AHelper.HelperEndDate()->IsNull())
        caption += QStringLiteral(" （従業終了日: ") + AHelper.HelperEndDate()->GetDispValue() + QStringLiteral("）");
    return caption;
}

bool fLoadOfferedHelpers(TZPHelperListView& AView, int AHelperCD, bool AHasHelper)
{
    AView.CHelperCondition()->CJyujiKikanUmu()->SetValue(true);
    AView.CHyojiJyun()->SetText(QStringLiteral("1"));
    if (!AView.LoadFromDB())
        return false;
    // Without an assigned helper the code in AHelperCD is ignored and the narrower list stands.
    if (!AHasHelper || AView.FindHelper(AHelperCD) != nullptr)
        return true;
    // The assigned helper is not in the narrower list, so it is loaded again without that
    // condition to give the helper a chance to appear.
    AView.CHelperCondition()->CJyujiKikanUmu()->SetValue(false);
    return AView.LoadFromDB();
}

} // namespace homehelpadjust
