// The host context and forms: the set-up of the claim modules' main forms and the
// support listing of a form's components.

#include "framework/core/FuncParam.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/core/ZXRoutine.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {

// Red, green and blue from the high byte down. The top byte is 0, but QColor::fromRgb ignores
// alpha, so the colour is still opaque.
constexpr QRgb kLightGreen = 0xF4FFF4;

// Shared by both main-form set-ups, which have already ruled out a null form.
void applyLayoutSteps(ui::Form& AForm)
{
    ZXR().WSetPageControlFirst(&AForm);
    ZXR().WSetTabOrder(&AForm);
    ZXR().WSetWorkAreaCenter(&AForm);
}

// The background image filled with one colour.
void fillBackground(QLabel& AImage, QColor AColour)
{
    // A label without a size yet would give a null pixmap, which cannot be filled; one pixel is
    // enough because setScaledContents stretches it over the label.
    QPixmap picture(AImage.size().isEmpty() ? QSize(1, 1) : AImage.size());
    picture.fill(AColour);
    AImage.setPixmap(picture);
    AImage.setScaledContents(true);
}

// The module's form passes its application's events on to the host application's
// hook, whichever that is when an event comes, for as long as the form lives.
void takeHostMessageHook(const TFuncParam& AContext, ui::Form& AForm)
{
    auto* host = qobject_cast<ui::Application*>(AContext.clApplication);
    // A form that already runs in the host's application gets no forwarding.
    if (host == nullptr || AForm.application() == nullptr || AForm.application() == host)
        return;
    // The QPointer turns null when the host application object is destroyed; the hook then returns
    // false instead of calling into it.
    AForm.setMessageHook([host = QPointer<ui::Application>(host)](QObject* receiver, QEvent* event) {
        return host != nullptr && host->runMessageHook(receiver, event);
    });
}

} // namespace

void TFuncParam::SetCaptionAndHelp(ui::Form* AForm)
{
    if (AForm == nullptr)
        return;
    AForm->setCaption(QStringLiteral("[") + stSystemName + QStringLiteral("] - ") + stTitle);
    applyLayoutSteps(*AForm);
    if (auto* background = AForm->findChild<QLabel*>(QStringLiteral("imgZXBackground"))) {
        const bool hostPicture = clBackgroundImage != nullptr && !clBackgroundImage->pixmap().isNull();
        if (hostPicture)
            background->setPixmap(clBackgroundImage->pixmap());
        else
            fillBackground(*background, Qt::white);
        // Behind its siblings, otherwise the picture would cover the form's controls.
        background->lower();
    }
    SetHelpButton(AForm);
    takeHostMessageHook(*this, *AForm);
}

void TFuncParam::SetMainFormLook(ui::Form* AForm)
{
    if (AForm == nullptr)
        return;
    // Only the marker "#" is replaced; a caption the form has set itself stays.
    if (AForm->caption() == QLatin1String("#"))
        AForm->setCaption(stSystemName.isEmpty() ? stTitle
                                                 : QStringLiteral("[") + stSystemName + QStringLiteral("] - ") + stTitle);
    applyLayoutSteps(*AForm);
    if (auto* background = AForm->findChild<QLabel*>(QStringLiteral("imgZXBackground"))) {
        // The null test comes first, since the second half reads through clKankyoSet.
        const bool white = clKankyoSet == nullptr ||
                           clKankyoSet->KankyoSyokuinSet->HaikeiStyle->Text() == QLatin1String("2");
        fillBackground(*background, white ? QColor(Qt::white) : QColor::fromRgb(kLightGreen));
    }
    SetHelpButton(AForm);
    takeHostMessageHook(*this, *AForm);
}

void TFuncParam::SetHelpButton(ui::Form* AForm)
{
    if (AForm == nullptr)
        return;
    int topics = 0;
    // With another inSystemKind or no topic store the count stays 0, so the button is hidden
    // rather than left as designed.
    if (inSystemKind == 0 && clHelpSetList != nullptr)
        topics = clHelpSetList->ApplyHelpContexts(AForm, GetModuleName());
    if (auto* help = AForm->findChild<QAbstractButton*>(QStringLiteral("spbHelp")))
        help->setVisible(topics > 0);
}

