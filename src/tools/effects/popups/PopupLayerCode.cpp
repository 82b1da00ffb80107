#include "PopupLayerCode.h"

#include "core/Numbers.h"

#include <cmath>

namespace kelvane::popup_layer {
namespace {

struct AlignmentPoints {
    const char *direction;
    const char *trigger;
    const char *popup;
};

// Where the pop-up's point sits against the trigger's, in the widget's two-letter point names.
constexpr AlignmentPoints alignments[] = {
    {"中间", "cc", "cc"}, {"上方", "tc", "bc"}, {"下方", "bc", "tc"}, {"左方", "cl", "cr"}, {"右方", "cr", "cl"},
};

}  // namespace

QStringList Directions()
{
    QStringList names;
    for (const AlignmentPoints &points : alignments)
        names << QString::fromUtf8(points.direction);
    return names;
}

// The layer opens while the pointer is over the trigger, as the window tells the seller; the widget's own
// default is a click, so the template says so.
TemplateField Template()
{
    return TemplateField(QStringLiteral(
        "<div data-title=\"Kelvane代码生成器 QQ908172635\" class=\"弹出层CLASS\" style=\"width:图片宽度px; "
        "height:图片高度px;float:left; \">\r\n <img src=\"触发点图片\" width=\"图片宽度\" height=\"图片高度\">\r\n "
        "</div>\r\n<div class=\"J_TWidget\" data-widget-type=\"Popup\" "
        "data-widget-config=\"{'trigger':'.弹出层CLASS','triggerType':'mouse','align':{'node':'.弹出层CLASS',"
        "'points':['触点对齐','弹出对齐'],'offset':[X轴,Y轴]}}\" style=\"display:none;\"> 弹出层内容 </div>\r\n"));
}

Generation Fill(TemplateField field, const PopupInputs &inputs, const QString &className)
{
    if (auto missing = ValidateRequired({{inputs.width, "请输入宽度", WidthBox},
                                         {inputs.height, "请输入高度", HeightBox},
                                         {inputs.triggerPicture, "请输入触点图片", TriggerPictureBox},
                                         {inputs.content, "请输入弹出内容", ContentBox}}))
        return *missing;
    // The offsets go into the widget's configuration, where "[,]" or "[10px,0]" keeps the layer from opening.
    if (auto notNumber = RequireNumbers({{inputs.offsetX, OffsetXBox}, {inputs.offsetY, OffsetYBox}}))
        return *notNumber;
    field.substitute(QStringLiteral("图片宽度"), inputs.width)
        .substitute(QStringLiteral("图片高度"), inputs.height)
        .substitute(QStringLiteral("触发点图片"), inputs.triggerPicture);
    for (const AlignmentPoints &points : alignments) {
        if (inputs.direction == QString::fromUtf8(points.direction)) {
            field.substitute(QStringLiteral("触点对齐"), QString::fromLatin1(points.trigger))
                .substitute(QStringLiteral("弹出对齐"), QString::fromLatin1(points.popup));
        }
    }
    field.substitute(QStringLiteral("X轴"), HalfWidth(inputs.offsetX))
        .substitute(QStringLiteral("Y轴"), HalfWidth(inputs.offsetY))
        .substitute(QStringLiteral("弹出层内容"), inputs.content)
        .substitute(QStringLiteral("弹出层CLASS"), className);
    return field.text();
}

QString OffsetDescription(const QString &offset, const QString &negativeSide, const QString &positiveSide)
{
    const double value = ToNumber(offset);
    const double whole = std::trunc(value);
    if (whole == 0 || std::isnan(whole))
        return {};
    return (whole < 0 ? negativeSide : positiveSide) + NumberToText(std::fabs(value)) + QStringLiteral("PX");
}

}  // namespace kelvane::popup_layer
