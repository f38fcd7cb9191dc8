// A stand-in for the fixed-phrase module "ZXTeikei", built for the grid tests only.
// Its one screen finds the memo-dialog settings among the show parameter's objects,
// offers their text in an edit and, on OK, writes the edit's text back into the
// settings and answers 1. The show mode it was given is shown in a label so that a
// test can read it.

#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/ZXModuleEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TfrmTeikeiStandIn : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmTeikeiStandIn(QWidget* parent = nullptr)
        : TfrmZXBase(parent)
    {
        setObjectName(QStringLiteral("frmTeikeiStandIn"));
        auto* lblMode = new QLabel(this);
        lblMode->setObjectName(QStringLiteral("lblMode"));
        auto* edtMemo = new QLineEdit(this);
        edtMemo->setObjectName(QStringLiteral("edtMemo"));
        auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lblMode);
        layout->addWidget(edtMemo);
        layout->addWidget(btnOk);
        layout->addWidget(btnClose);
        connect(btnOk, &QPushButton::clicked, this, [this, edtMemo] {
            if (TZXMemoDlgInf* memo = Settings())
                memo->Memo->SetText(edtMemo->text());
            setModalResult(ui::mrOk);
        });
        ZXFormSet->OnFormShowAfter = [this, lblMode, edtMemo](QObject*) {
            lblMode->setText(ZXShowParam != nullptr ? QString::number(ZXShowParam->ShowMode) : QString());
            if (TZXMemoDlgInf* memo = Settings())
                edtMemo->setText(memo->Memo->Text());
        };
    }

private:
    TZXMemoDlgInf* Settings() const
    {
        if (ZXShowParam == nullptr)
            return nullptr;
        for (TObject* object : ZXShowParam->ParamObjects)
            if (auto* memo = zx::zx_cast<TZXMemoDlgInf>(object))
                return memo;
        return nullptr;
    }
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmTeikeiStandIn>())

#include "TeikeiTestModule.moc"
