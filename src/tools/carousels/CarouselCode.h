#pragma once

#include "core/Generation.h"
#include "core/ShopEdition.h"
#include "core/TemplateField.h"

#include <QList>
#include <QString>

namespace kelvane {
class RandomSource;
}

// The carousel engine the three carousel tools share: computed values, checks, the floating fixed layer, the
// choice of the remote template and the order in which its placeholders are replaced.
namespace kelvane::carousel {

// The controls the checks put the focus on, by their names.
namespace control {
inline constexpr char Width[] = "轮播宽度编辑框";
inline constexpr char Height[] = "轮播高度编辑框";
inline constexpr char NormalColour[] = "正常颜色编辑框1";
inline constexpr char ActiveColour[] = "激活颜色编辑框1";
inline constexpr char LeftArrow[] = "左箭头编辑框";
inline constexpr char RightArrow[] = "右箭头编辑框";
inline constexpr char Time[] = "轮播时间编辑框";
inline constexpr char Speed[] = "轮播速度编辑框";
inline constexpr char LayerWidth[] = "固定层宽度编辑框";
inline constexpr char LayerHeight[] = "固定层高度编辑框";
inline constexpr char LayerDistance[] = "固定层距离中间编辑框";
inline constexpr char LayerContent[] = "固定层内容编辑框";
inline constexpr const char *Image[] = {"图片地址编辑框1", "图片地址编辑框2", "图片地址编辑框3", "图片地址编辑框4",
                                        "图片地址编辑框5"};
inline constexpr const char *Link[] = {"海报链接编辑框1", "海报链接编辑框2", "海报链接编辑框3", "海报链接编辑框4",
                                       "海报链接编辑框5"};
inline constexpr const char *Content[] = {"自定义轮播内容编辑框1", "自定义轮播内容编辑框2", "自定义轮播内容编辑框3",
                                          "自定义轮播内容编辑框4", "自定义轮播内容编辑框5"};
inline constexpr const char *Thumbnail[] = {"缩略图地址编辑框1", "缩略图地址编辑框2", "缩略图地址编辑框3",
                                            "缩略图地址编辑框4", "缩略图地址编辑框5"};
}  // namespace control

inline constexpr int MaxSlides = 5;

enum class Indicator { Dots, Squares, Thumbnails };
enum class Transition { None, Horizontal, Vertical, Fade };
enum class Side { Left, Right };

// The first tab: sizes, colours, arrows, timing and the radio choices.
struct Options {
    ShopEdition edition = ShopEdition::Professional;
    QString width;
    QString height;
    QString normalColour;
    QString activeColour;
    QString leftArrow;
    QString rightArrow;
    QString time;
    QString speed;
    Indicator indicator = Indicator::Dots;
    int slideCount = 3;  // 2 to 5
    Transition transition = Transition::Horizontal;
    bool arrowsShown = true;
    QString thumbnailWidth = QStringLiteral("130");  // the width the thumbnail templates are built on
};

// The optional block laid over the carousel, from the second tab.
struct FixedLayer {
    bool on = false;
    Side side = Side::Left;
    QString width;
    QString height;  // mirrors the carousel height
    QString distance;
    QString content;
};

// A slide of the general and sidebar carousels.
struct PictureSlide {
    QString image;
    QString link;
};

// A slide of the custom carousel: free HTML, and a thumbnail picture for the thumbnail style.
struct CodeSlide {
    QString content;
    QString thumbnail;
};

// What one generation works with: the working template field of the chosen slide count, the fixed-layer
// field (working and pristine), where remote templates come from, and the random source for class names.
struct Workspace {
    TemplateField &carousel;
    TemplateField &layer;
    const TemplateFetcher &fetch;
    RandomSource &random;
};

// The fixed-layer template, working and pristine.
TemplateField FixedLayerTemplate();

// height × thumbnail width ÷ width on their whole parts, rounded to the nearest whole number. Only called
// with a width whose whole part is positive.
QString ThumbnailHeight(const Options &options);

// The remote carousel templates, all in this folder of the template server.
inline constexpr char TemplateFolder[] = "2.2";
QString GeneralTemplateFile(int slideCount, Indicator indicator);
QString CustomTemplateFile(int slideCount, Indicator indicator);
QString SidebarTemplateFile(int slideCount);

// The three generations, each stopping at the first failed check.
Generation GenerateGeneral(const Options &options, const FixedLayer &layer, const QList<PictureSlide> &slides,
                           Workspace workspace);
Generation GenerateCustom(const Options &options, const FixedLayer &layer, const QList<CodeSlide> &slides,
                          Workspace workspace);
Generation GenerateSidebar(const Options &options, const FixedLayer &layer, const QList<PictureSlide> &slides,
                           Workspace workspace);

}  // namespace kelvane::carousel
