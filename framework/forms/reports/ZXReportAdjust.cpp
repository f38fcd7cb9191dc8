/*
 * Adapts a report's controls to the settings in the host context: colours become greys by the
 * staff member's level count, and the workstation's settings widen thin rules and swap Mincho
 * faces for Gothic ones. Each conversion checks its setting first and then visits the printables,
 * changing them in place. The two functions at the end do this for the context current at the time
 * of the call.
 */
#include "framework/forms/reports/ZXReportAdjust.h"

#include "framework/core/FuncParam.h"
#include "framework/core/GraphUtil.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/report/Band.h"
#include "platform/report/ChartRenderer.h"
#include "platform/report/Printables.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Visit = std::function<void(report::Printable&)>;

// Labels and memos; a data text is neither.
report::Label* TextControl(report::Printable& AComponent)
{
    // Data texts therefore keep their own colour and typeface in both conversions.
    if (dynamic_cast<report::DataText*>(&AComponent) != nullptr)
        return nullptr;
    return dynamic_cast<report::Label*>(&AComponent);
}

// A report picture; a chart is none.
report::Image* PictureControl(report::Printable& AComponent)
{
    // Charts keep their colours for the same reason.
    if (dynamic_cast<report::ChartPicture*>(&AComponent) != nullptr)
        return nullptr;
    return dynamic_cast<report::Image*>(&AComponent);
}

QColor Grey(const QColor& AColor, int ALevels)
{
    // An invalid colour has to stay invalid: rebuilt from its channels it would become a real
    // colour, and an unfilled shape would be filled.
    if (!AColor.isValid())
        return AColor;
    // TColor holds red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF. One byte of
    // the answer then serves all three channels, and the alpha is kept.
    const TColor colour = AColor.red() | (AColor.green() << 8) | (AColor.blue() << 16);
    const int grey = ZXR().GColorToGreyScale(colour, ALevels) & 0xFF;
    return QColor(grey, grey, grey, AColor.alpha());
}

void ConvertColours(report::Printable& AComponent, int ALevels)
{
    if (report::Label* text = TextControl(AComponent)) {
        text->setColor(Grey(text->color(), ALevels));
    } else if (auto* shape = dynamic_cast<report::Shape*>(&AComponent)) {
        report::Pen pen = shape->pen();
        pen.color = Grey(pen.color, ALevels);
        shape->setPen(pen);
        // A shape without fill stays without one.
        shape->setFill(Grey(shape->fill(), ALevels));
    } else if (auto* line = dynamic_cast<report::Line*>(&AComponent)) {
        report::Pen pen = line->pen();
        pen.color = Grey(pen.color, ALevels);
        line->setPen(pen);
    } else if (report::Image* picture = PictureControl(AComponent)) {
        if (!picture->image().isNull()) {
            // The conversion works on a copy, which must be set back for the picture to change.
            QImage image = picture->image();
            ZXR().GPictureToGreyScale(image, ALevels);
            picture->setImage(image);
        }
    }
}

// The grey levels of the staff member's printing; 0 without settings.
int GreyLevels(const TFuncParam& AContext)
{
    if (AContext.clKankyoSet == nullptr || AContext.clKankyoSet->KankyoSyokuinSet == nullptr)
        return 0;
    const TZXNumber* levels = AContext.clKankyoSet->KankyoSyokuinSet->InsatuColorKbn;
    return levels != nullptr && !levels->IsNull() ? levels->Number() : 0;
}

void ColorConvert(const TFuncParam& AContext, const std::function<void(const Visit&)>& AForEach)
{
    const int levels = GreyLevels(AContext);
    // 0 stands for a missing setting, and a single level could not tell dark from light, so both
    // leave the colours alone. List reports come here for each band they fill, so controls already
    // grey are converted again.
    if (levels < 2)
        return;
    AForEach([levels](report::Printable& AComponent) { ConvertColours(AComponent, levels); });
}

// The workstation's adjustment setting; empty without a menu object.
QString TerminalSetting(const TFuncParam& AContext, TZXText* (TZXServerInfo::*ASetting)() const)
{
    // The empty text matches no setting value, so callers need no check of their own.
    if (AContext.clMenu == nullptr || AContext.clMenu->SystemCtrl() == nullptr)
        return {};
    const TZXServerInfo* info = AContext.clMenu->SystemCtrl()->ServerInfo();
    return info != nullptr ? (info->*ASetting)()->Text() : QString();
}

// A pen's width in the form's pixels (96 per inch); a pen thinner than a pixel (the
// thinnest line the device draws among them) counts as one pixel.
int PenPixels(const report::Pen& APen)
{
    // 1 mm is 3.78 and counts as 4 pixels; 0.1 mm rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(APen.width * 96.0 / 25.4)));
}

void WidenRule(report::Pen& APen)
{
    const int pixels = PenPixels(APen);
    // Solid rules of 1 to 4 pixels become 5 pixels, about 1.32 mm; dashed and wider ones stay. A
    // widened rule measures 5, so a second pass leaves it as it is.
    if (APen.style == Qt::SolidLine && pixels >= 1 && pixels <= 4)
        APen.width = ZXPixelsToMm(5);
}

// The Gothic face that stands for a Mincho face; empty for any other face. The
// installation's own faces stand for the same faces under their names.
QString GothicFace(const QString& AFamily)
{
    static const std::pair<QString, QString> faces[] = {
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ Ｐゴシック")},
        {QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic")},
        {QStringLiteral("IPAPMincho"), QStringLiteral("IPAPGothic")},
    };
    for (const auto& [mincho, gothic] : faces) {
        // The whole family name must match. No Gothic name stands on the left side of the table,
        // so a converted font is not converted again.
        if (AFamily == mincho)
            return gothic;
    }
    return {};
}

} // namespace

void ReportColorConvert(const TFuncParam& AContext, TfrmZXRepBase& AForm)
{
    ColorConvert(AContext, [&AForm](const Visit& AVisit) { AForm.ForEachComponent(AVisit); });
}

void ReportColorConvert(const TFuncParam& AContext, report::Band& ABand)
{
    // Visits this band's printables only, for a caller that has changed a single band.
    ColorConvert(AContext, [&ABand](const Visit& AVisit) {
        for (const auto& printable : ABand.printables())
            AVisit(*printable);
    });
}

void ReportFontConvert(const TFuncParam& AContext, TfrmZXRepBase& AForm, bool AAdjustLines)
{
    if (AContext.inSystemKind == 0)
        return;
    // Rules are widened only when the caller asks for it, which the current-context function does
    // for printing and not for the preview's own pass.
    if (AAdjustLines && TerminalSetting(AContext, &TZXServerInfo::LineAdjust) == QLatin1String("2")) {
        AForm.ForEachComponent([](report::Printable& AComponent) {
            if (auto* shape = dynamic_cast<report::Shape*>(&AComponent)) {
                report::Pen pen = shape->pen();
                WidenRule(pen);
                shape->setPen(pen);
            } else if (auto* line = dynamic_cast<report::Line*>(&AComponent)) {
                report::Pen pen = line->pen();
                WidenRule(pen);
                line->setPen(pen);
            }
        });
    }
    // The typeface does not depend on AAdjustLines, so preview and print use the same faces.
    if (TerminalSetting(AContext, &TZXServerInfo::FontAdjust) == QLatin1String("2")) {
        AForm.ForEachComponent([](report::Printable& AComponent) {
            report::Label* text = TextControl(AComponent);
            if (text == nullptr)
                return;
            const QString gothic = GothicFace(text->font().family());
            if (gothic.isEmpty())
                return;
            // Changing a copy of the font keeps its size, weight and other attributes.
            QFont font = text->font();
            font.setFamily(gothic);
            text->setFont(font);
        });
    }
}

void ZXCurrentColorConvert(TfrmZXRepBase& AForm)
{
    if (gFuncParam != nullptr)
        ReportColorConvert(*gFuncParam, AForm);
}

void ZXCurrentFontConvert(TfrmZXRepBase& AForm, bool APrinting)
{
    if (gFuncParam != nullptr)
        ReportFontConvert(*gFuncParam, AForm, APrinting);
}
