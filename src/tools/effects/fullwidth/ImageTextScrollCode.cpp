/*
 * Builds a marquee from a fixed template. It validates the four boxes and the speed, maps the mode
 * and direction enums to marquee attribute values, and replaces the placeholders in a copy of the
 * template.
 */
#include "ImageTextScrollCode.h"

#include "core/Numbers.h"

#include <cmath>

namespace kelvane::image_text_scroll {

TemplateField Template()
{
    return TemplateField(
        QStringLiteral("<DIV style=\"width:宽度px; height:高度px;\">\r\n  <marquee width=\"宽度\" height=\"高度\" "
                       "loop=\"-1\" scrollamount=\"速度\"   direction=\"方位\" behavior=\"scroll\">\r\n  内容\r\n  "
                       "</marquee>\r\n</DIV>\r\n"));
}

QString ModeValue(Mode mode)
{
    // Repeat, and any value outside the enum, falls through to "scroll", the value the template
    // already holds.
    switch (mode) {
    case Mode::BackAndForth:
        return QStringLiteral("alternate");
    case Mode::Once:
        return QStringLiteral("slide");
    case Mode::Repeat:
        break;
    }
    return QStringLiteral("scroll");
}

QString DirectionValue(Direction direction)
{
    // RightToLeft, and any value outside the enum, gives "left".
    switch (direction) {
    case Direction::LeftToRight:
        return QStringLiteral("right");
    case Direction::TopToBottom:
        return QStringLiteral("down");
    case Direction::BottomToTop:
        return QStringLiteral("up");
    case Direction::RightToLeft:
        break;
    }
    return QStringLiteral("left");
}

// field is taken by value, so the caller's stored template keeps its placeholders for the next
// run.
Generation Generate(TemplateField field, const ScrollInputs &inputs)
{
    if (auto missing = ValidateRequired({{inputs.width, "请输入滚动宽度", WidthBox},
                                         {inputs.height, "请输入滚动高度", HeightBox},
                                         {inputs.speed, "请输入滚动速度", SpeedBox},
                                         {inputs.content, "请输入滚动内容", ContentBox}}))
        return *missing;
    // Only the whole part counts: "0.9" truncates to 0 and is refused, while "1.5" passes and goes
    // into the code as typed.
    if (!(std::trunc(ToNumber(inputs.speed)) > 0))
        return FailedCheck{{QStringLiteral("滚动速度不能小于1")}, QString::fromUtf8(SpeedBox), true};

    field.substitute(QStringLiteral("宽度"), inputs.width)
        .substitute(QStringLiteral("高度"), inputs.height)
        .substitute(QStringLiteral("速度"), inputs.speed)
        .substitute(QStringLiteral("behavior=\"scroll\""),
                    QStringLiteral("behavior=\"%1\"").arg(ModeValue(inputs.mode)))
        .substitute(QStringLiteral("方位"), DirectionValue(inputs.direction))
        .substitute(QStringLiteral("内容"), inputs.content);
    return field.text();
}

}  // namespace kelvane::image_text_scroll
