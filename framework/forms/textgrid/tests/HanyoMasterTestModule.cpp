// A stand-in for the general-purpose item master module, built for the tests only. Each
// of its three forms shows what it was given (form mode, show mode, the entries of the
// item definition and the texts) in a label; OK hands back a new definition, a copy of
// the given one with an entry of the typed ID added, and that ID.

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/host/ZXModuleEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmHanyoMasterStandIn : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmHanyoMasterStandIn(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        setObjectName(QStringLiteral("frmHanyoMasterStandIn"));
        auto* lblGiven = new QLabel(this);
        lblGiven->setObjectName(QStringLiteral("lblGiven"));
        auto* edtID = new QLineEdit(this);
        edtID->setObjectName(QStringLiteral("edtID"));
        auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lblGiven);
        layout->addWidget(edtID);
        layout->addWidget(btnOk);
        layout->addWidget(btnClose);
        connect(btnOk, &QPushButton::clicked, this, [this, edtID] {
            const TZXHanyoKomoku* given = Given();
            if (given != nullptr) {
                auto* edited = new TZXHanyoKomoku;
                edited->Assign(given);
                auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(edited->HanyoKomokuListNaiyoList()->ZXAdd());
                entry->HanyoKomokuListID()->SetNumber(edtID->text().toInt());
                entry->HanyoKomokuListName()->SetText(QStringLiteral("追加"));
                ZXShowParam->ParamObjects2.push_back(edited);
                ZXShowParam->ParamStrings2.append(edtID->text());
            }
            setModalResult(ui::mrOk);
        });
        ZXFormSet->OnFormShowAfter = [this, lblGiven](QObject*) {
            const TZXHanyoKomoku* given = Given();
            lblGiven->setText(QStringLiteral("%1/%2/%3/%4")
                                  .arg(ZXShowParam->ParamValue)
                                  .arg(ZXShowParam->ShowMode)
                                  .arg(given != nullptr ? given->HanyoKomokuListNaiyoList()->Count() : -1)
                                  .arg(ZXShowParam->ParamStrings.join(u',')));
        };
    }

private:
    const TZXHanyoKomoku* Given() const
    {
        if (ZXShowParam == nullptr)
            return nullptr;
        for (TObject* object : ZXShowParam->ParamObjects)
            if (auto* definition = dynamic_cast<const TZXHanyoKomoku*>(object))
                return definition;
        return nullptr;
    }
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmHanyoMasterStandIn>(), ZXForm<TfrmHanyoMasterStandIn>(), ZXForm<TfrmHanyoMasterStandIn>())

#include "HanyoMasterTestModule.moc"
