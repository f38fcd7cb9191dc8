// A stand-in for the modules whose screens record a month's actuals, built for the claim
// target list's tests only under the name of one such program. Its one screen shows what
// it was handed (the open key's agency, staff member, month and recipient) and the host
// context's organisation and staff member and the host menu's key while it is shown.

#include "framework/core/FuncParam.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/system/TessivaneAppEx.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stays blank until shown: the constructor builds only the layout, and the handler below writes
// the texts.
class TfrmActualsStandIn : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmActualsStandIn(QWidget* parent = nullptr) : TfrmZXBase(parent)
    {
        setObjectName(QStringLiteral("frmActualsStandIn"));
        auto* lblKey = new QLabel(this);
        lblKey->setObjectName(QStringLiteral("lblKey"));
        auto* lblHost = new QLabel(this);
        lblHost->setObjectName(QStringLiteral("lblHost"));
        auto* lblMenu = new QLabel(this);
        lblMenu->setObjectName(QStringLiteral("lblMenu"));
        auto* layout = new QVBoxLayout(this);
        // The list type is spelled out because the labels and the inherited btnClose have
        // different pointer types, from which no common one would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{lblKey, lblHost, lblMenu, btnClose})
            layout->addWidget(w);
        // The captured labels are children of this form, so the handler's pointers stay good as
        // long as the form does.
        ZXFormSet->OnFormShowAfter = [this, lblKey, lblHost, lblMenu](QObject*) {
            // Shown without a parameter, the form keeps all three labels empty.
            if (ZXShowParam == nullptr)
                return;
            const TZXOpenKey& key = *ZXShowParam->OpenKey();
            const TZXDate& month = *key.ZXMonthDate();
            // Nine parts in a fixed order, ending with ParamValue. A null month leaves its part
            // empty, so the later parts keep their places; 1 July 2024 reads 20240701.
            lblKey->setText(QStringList{QString::number(key.ZXKikanID()->KikanID()), key.ZXKikanID()->KikanName(),
                                        QString::number(key.ZXKikanID()->JigyosyoCD()),
                                        key.ZXKikanID()->HokenKyufuKbn(),
                                        QString::number(key.ZXSyokuinID()->SyokuinID()), key.ZXSyokuinID()->SyokuinName(),
                                        month.IsNull() ? QString()
                                                       : rtl::toQDate(month.Date()).toString(QStringLiteral("yyyyMMdd")),
                                        key.ZXRiyosyaID()->RiyosyaID_D(), QString::number(ZXShowParam->ParamValue)}
                                .join(u'|'));
            // Five parts taken from the host context itself, kept apart from the open key so that
            // a difference between the two can be seen. Without a context the label stays empty.
            if (const TFuncParam* host = ZXShowParam->FuncParam)
                lblHost->setText(QStringList{QString::number(host->inKikanCD), host->stKikanName,
                                             QString::number(host->inSocialResourceCD), QString::number(host->inSyokuinCD),
                                             host->stSyokuinName}
                                     .join(u'|'));
            const TFuncParam* host = ZXShowParam->FuncParam;
            // Context, menu and the menu's key are tested in this order, as each is reached
            // through the one before it. If one is missing, lblMenu stays empty while the other
            // labels are already written.
            if (host != nullptr && host->clMenu != nullptr && host->clMenu->ZXOpenKey() != nullptr) {
                const TZXOpenKey& menu = *host->clMenu->ZXOpenKey();
                lblMenu->setText(QStringList{QString::number(menu.ZXKikanID()->KikanID()), menu.ZXKikanID()->KikanName(),
                                             QString::number(menu.ZXUnyoGroupID()->Number())}
                                     .join(u'|'));
            }
        };
    }
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmActualsStandIn>())

#include "ActualsStandInModule.moc"
