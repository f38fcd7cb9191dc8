// A stand-in for a module file of another delivery that a screen starts by name, built
// for the tests only and installed under the name the screen uses. Its forms 0 and 1
// show how they were called (form, call option, show mode, the key's recipient, the
// context's caption, the texts and the number of objects handed over) in "lblCall", and
// the key's operation group, project and user in "lblKey";
// OK hands the text of "edtAnswer" back as the one result text and answers 1.

#include "framework/core/FuncParam.h"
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

class TfrmNamedStandIn : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmNamedStandIn(QWidget* parent = nullptr) : TfrmZXBase(parent)
    {
        auto* lblCall = new QLabel(this);
        lblCall->setObjectName(QStringLiteral("lblCall"));
        auto* lblKey = new QLabel(this);
        lblKey->setObjectName(QStringLiteral("lblKey"));
        auto* edtAnswer = new QLineEdit(this);
        edtAnswer->setObjectName(QStringLiteral("edtAnswer"));
        auto* btnOk = new QPushButton(QStringLiteral("OK"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{lblCall, lblKey, edtAnswer, btnOk, btnClose})
            layout->addWidget(w);
        connect(btnOk, &QPushButton::clicked, this, [this, edtAnswer] {
            if (ZXShowParam != nullptr)
                ZXShowParam->ParamStrings2 = QStringList{edtAnswer->text()};
            setModalResult(ui::mrOk);
        });
        ZXFormSet->OnFormShowAfter = [this, lblCall, lblKey](QObject*) {
            if (ZXShowParam == nullptr)
                return;
            const TFuncParam* context = ZXShowParam->FuncParam;
            // The stored form of a recipient ID is padded with '*'.
            QString riyosya = ZXShowParam->OpenKey()->ZXRiyosyaID()->RiyosyaID();
            while (riyosya.endsWith(u'*'))
                riyosya.chop(1);
            lblCall->setText(QStringLiteral("%1 value=%2 mode=%3 riyosya=%4 title=%5 strings=%6 objects=%7")
                                 .arg(objectName())
                                 .arg(ZXShowParam->ParamValue)
                                 .arg(ZXShowParam->ShowMode)
                                 .arg(riyosya,
                                      context != nullptr ? context->stTitle : QString(),
                                      ZXShowParam->ParamStrings.join(u'|'))
                                 .arg(ZXShowParam->ParamObjects.size()));
            const TZXOpenKey& key = *ZXShowParam->OpenKey();
            lblKey->setText(QStringLiteral("group=%1 project=%2 user=%3")
                                .arg(key.ZXUnyoGroupID()->Number())
                                .arg(key.ZXUnyoProjectID()->Number())
                                .arg(key.ZXUserID()->Number()));
        };
    }
};

class TfrmNamedStandIn0 : public TfrmNamedStandIn {
    Q_OBJECT
public:
    explicit TfrmNamedStandIn0(QWidget* parent = nullptr) : TfrmNamedStandIn(parent)
    {
        setObjectName(QStringLiteral("form0"));
    }
};

class TfrmNamedStandIn1 : public TfrmNamedStandIn {
    Q_OBJECT
public:
    explicit TfrmNamedStandIn1(QWidget* parent = nullptr) : TfrmNamedStandIn(parent)
    {
        setObjectName(QStringLiteral("form1"));
    }
};

} // namespace

TESSIVANE_MODULE(ZXForm<TfrmNamedStandIn0>(), ZXForm<TfrmNamedStandIn1>())

#include "NamedModuleStandIn.moc"
