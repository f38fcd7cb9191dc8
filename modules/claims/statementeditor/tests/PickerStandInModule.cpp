// A stand-in for the sibling modules whose screens pick a disease name or a DPC code, built
// for the statement editor's tests only. Its one screen shows what it was handed (the input
// texts and the open key's date) and, on OK, hands back the text of its edit as the one
// choice and answers 1.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmPickerStandIn : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmPickerStandIn(QWidget* parent = nullptr) : TfrmZXBase(parent)
    {
        setObjectName(QStringLiteral("frmPickerStandIn"));
        auto* lblInput = new QLabel(this);
        lblInput->setObjectName(QStringLiteral("lblInput"));
        auto* lblDate = new QLabel(this);
        lblDate->setObjectName(QStringLiteral("lblDate"));
        auto* edtChoice = new QLineEdit(this);
        edtChoice->setObjectName(QStringLiteral("edtChoice"));
        auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{lblInput, lblDate, edtChoice, btnOk, btnClose})
            layout->addWidget(w);
        connect(btnOk, &QPushButton::clicked, this, [this, edtChoice] {
            if (ZXShowParam != nullptr)
                ZXShowParam->ParamStrings2 = QStringList{edtChoice->text()};
            setModalResult(ui::mrOk);
        });
        ZXFormSet->OnFormShowAfter = [this, lblInput, lblDate](QObject*) {
            if (ZXShowParam == nullptr)
                return;
            lblInput->setText(ZXShowParam->ParamStrings.join(u'|'));
            const TZXDate& date = *ZXShowParam->OpenKey()->ZXDate();
            lblDate->setText(date.IsNull() ? QString() : rtl::toQDate(date.Date()).toString(QStringLiteral("yyyyMMdd")));
        };
    }
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmPickerStandIn>())

#include "PickerStandInModule.moc"
