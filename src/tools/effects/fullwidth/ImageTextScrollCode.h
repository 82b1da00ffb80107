#pragma once

#include "core/Generation.h"
#include "core/TemplateField.h"

// Text or HTML scrolling in a marquee of a given size, speed, mode and direction.
namespace kelvane::image_text_scroll {

inline constexpr char WidthBox[] = "滚动宽度编辑框";
inline constexpr char HeightBox[] = "滚动高度编辑框";
inline constexpr char SpeedBox[] = "滚动速度编辑框";
inline constexpr char ContentBox[] = "滚动代码内容编辑框";

enum class Mode { BackAndForth, Repeat, Once };
enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

struct ScrollInputs {
    QString width;
    QString height;
    QString speed;
    Mode mode = Mode::Repeat;
    Direction direction = Direction::RightToLeft;
    QString content;
};

TemplateField Template();

// The marquee's behavior and direction values: "alternate", "scroll", "slide"; "right", "left", "down", "up".
QString ModeValue(Mode mode);
QString DirectionValue(Direction direction);

// A speed whose whole part is not above 0 is refused: the marquee would stand still.
Generation Generate(TemplateField field, const ScrollInputs &inputs);

}  // namespace kelvane::image_text_scroll
