#include "CarouselCode.h"

#include "core/Numbers.h"
#include "core/RandomClassName.h"

#include <cmath>

namespace kelvane::carousel {
namespace {

// Every class of a template starts with this stem; see ScopeClasses.
const QString classStem = QStringLiteral("kelvane_lunbo");

const char *const slideOrdinals[] = {"一", "二", "三", "四", "五"};

QString digit(int slide) { return QString::number(slide); }

FailedCheck check(const QString &message, const char *control) { return {{message}, QString::fromUtf8(control)}; }

// The settings every carousel requires, in the order the user is asked for them. The general carousel also
// divides by the width, so there a width that reads as no positive number is refused right after an empty one.
std::optional<FailedCheck> CheckSettings(const Options &options, bool widthIsDivisor)
{
    if (auto missing = ValidateRequired({{options.width, "请输入轮播宽度", control::Width}}))
        return missing;
    if (widthIsDivisor && !(std::trunc(ToNumber(options.width)) > 0))
        return check(QStringLiteral("请输入正确的轮播宽度"), control::Width);
    if (auto missing = ValidateRequired({
            {options.height, "请输入轮播高度", control::Height},
            {options.normalColour, "请输入控制柄正常颜色值", control::NormalColour},
            {options.activeColour, "请输入控制柄激活颜色值", control::ActiveColour},
            {options.leftArrow, "请左箭头图片链接", control::LeftArrow},
            {options.rightArrow, "请右箭头图片链接", control::RightArrow},
            {options.time, "请轮播时间", control::Time},
            {options.speed, "请轮播速度", control::Speed},
        }))
        return missing;
    // The widget's configuration carries both as numbers; "3秒" there stops the carousel in the shop.
    return RequireNumbers({{options.time, control::Time}, {options.speed, control::Speed}});
}

std::optional<FailedCheck> CheckPictureSlides(const QList<PictureSlide> &slides, int count)
{
    for (int i = 0; i < count; ++i) {
        const PictureSlide slide = slides.value(i);
        if (slide.image.isEmpty())
            return check(QStringLiteral("请输入图片地址") + digit(i + 1), control::Image[i]);
        if (slide.link.isEmpty())
            return check(QStringLiteral("请输入链接") + digit(i + 1), control::Link[i]);
    }
    return std::nullopt;
}

// The floating fixed layer's code, rebuilt from the pristine template each time; empty when the layer is off.
Generation BuildFixedLayer(TemplateField &field, const FixedLayer &layer)
{
    if (!layer.on)
        return QString();
    if (auto missing = ValidateRequired({{layer.width, "请输入固定层宽度", control::LayerWidth},
                                         {layer.distance, "请输入固定层距离中间", control::LayerDistance}}))
        return *missing;
    if (layer.content.isEmpty()) {
        FailedCheck missing = check(QStringLiteral("请输入固定层内容"), control::LayerContent);
        missing.revealBeforeMessage = true;
        return missing;
    }
    field.restore();
    field.substitute(QStringLiteral("固定层宽度"), layer.width)
        .substitute(QStringLiteral("固定层高度"), layer.height)
        .substitute(QStringLiteral("固定层距离中间"), layer.distance);
    if (layer.side == Side::Left) {
        // Mirrored: the layer's right edge hangs the distance left of the centre line.
        field.substitute(QStringLiteral("right:auto"), QStringLiteral("left:auto"))
            .substitute(QStringLiteral("left:50%"), QStringLiteral("right:50%"))
            .substitute(QStringLiteral("margin-left"), QStringLiteral("margin-right"));
    }
    field.substitute(QStringLiteral("固定层内容"), layer.content);
    return field.text();
}

// The placeholders every carousel template holds, and those of its slides.
QStringList TemplateMarks(const Options &options, bool edgeOffset, const QString &slidePlaceholder)
{
    QStringList marks{classStem,           QStringLiteral("宽度"),       QStringLiteral("高度"),
                      QStringLiteral("正常颜色"), QStringLiteral("激活颜色"), QStringLiteral("scrollx"),
                      QStringLiteral("是否显示"), QStringLiteral("固定层内容"), QStringLiteral("上一页图片"),
                      QStringLiteral("下一页图片"), QStringLiteral("时间"),   QStringLiteral("速度")};
    if (edgeOffset)
        marks << QStringLiteral("偏移值");
    if (options.indicator == Indicator::Thumbnails)
        marks << QStringLiteral("缩略图高度");
    // The last slide's placeholder: a template cut short loses it first.
    marks << slidePlaceholder;
    return marks;
}

// Fetches the template into the working field; no template, or something else than the template, stops the
// generation.
std::optional<FailedCheck> Fetch(Workspace &workspace, const QString &file, const QStringList &marks)
{
    workspace.carousel.setText(workspace.fetch({QString::fromLatin1(TemplateFolder), file, marks}));
    if (workspace.carousel.text().isEmpty())
        return TemplateUnavailable();
    return std::nullopt;
}

// A fresh class stem for each generated carousel, replaced before any input is inserted: the widget finds its
// triggers, panels and arrows by class, so two carousels on one page, or one nested in a slide of another,
// must never share a class.
void ScopeClasses(Workspace &workspace)
{
    workspace.carousel.substitute(classStem, RandomClassName(classStem + QLatin1Char('_'), workspace.random));
}

void RoundDots(TemplateField &field, Indicator indicator)
{
    if (indicator == Indicator::Dots)
        field.substitute(QStringLiteral("border-radius:0%"), QStringLiteral("border-radius:50%"));
}

QString TransitionWord(Transition transition)
{
    switch (transition) {
    case Transition::None:
        return QStringLiteral("none");
    case Transition::Vertical:
        return QStringLiteral("scrolly");
    case Transition::Fade:
        return QStringLiteral("fade");
    case Transition::Horizontal:
        break;
    }
    return QStringLiteral("scrollx");
}

void SubstitutePictureSlides(TemplateField &field, const QList<PictureSlide> &slides, int count)
{
    for (int i = 0; i < count; ++i) {
        field.substitute(QStringLiteral("图片") + digit(i + 1), slides.value(i).image)
            .substitute(QStringLiteral("链接") + digit(i + 1), slides.value(i).link);
    }
}

void SubstituteArrowsAndTiming(TemplateField &field, const Options &options)
{
    field.substitute(QStringLiteral("上一页图片"), options.leftArrow)
        .substitute(QStringLiteral("下一页图片"), options.rightArrow)
        .substitute(QStringLiteral("时间"), HalfWidth(options.time))
        .substitute(QStringLiteral("速度"), HalfWidth(options.speed));
}

// What every carousel checks and builds before its slides: the settings, then the fixed layer's code.
Generation CheckSettingsAndBuildLayer(const Options &options, const FixedLayer &layer, bool widthIsDivisor,
                                      Workspace &workspace)
{
    if (auto failed = CheckSettings(options, widthIsDivisor))
        return *failed;
    return BuildFixedLayer(workspace.layer, layer);
}

// The middle of every carousel's replacements: sizes and colours, the edition offset where the carousel has
// one, the transition and arrows, then the fixed layer (when it is on), before the slides, arrows and timing. The
// seller's layer content keeps later placeholder words as typed.
void SubstituteSettingsAndLayer(TemplateField &field, const Options &options, const std::optional<QString> &offset,
                                const FixedLayer &layer, const TemplateField &layerField)
{
    field.substitute(QStringLiteral("宽度"), options.width)
        .substitute(QStringLiteral("高度"), options.height)
        .substitute(QStringLiteral("正常颜色"), options.normalColour)
        .substitute(QStringLiteral("激活颜色"), options.activeColour);
    if (offset)
        field.substitute(QStringLiteral("偏移值"), *offset);
    // "black" is no display value, so a shown arrow keeps its element's own display.
    field.substitute(QStringLiteral("scrollx"), TransitionWord(options.transition))
        .substitute(QStringLiteral("是否显示"), options.arrowsShown ? QStringLiteral("black") : QStringLiteral("none"));
    if (layer.on)
        field.insert(QStringLiteral("固定层内容"), layerField);
    else
        field.substitute(QStringLiteral("固定层内容"), QString());
}

QString SlideFile(const char *prefix, int slideCount, Indicator indicator)
{
    const char *style = indicator == Indicator::Thumbnails ? "_suoluetu.txt" : "_fangxing.txt";
    return QString::fromLatin1(prefix) + digit(slideCount) + QString::fromLatin1(style);
}

}  // namespace

TemplateField FixedLayerTemplate()
{
    return TemplateField(
        QStringLiteral("<div class=\"footer-more-trigger mallNav-others sn-simple-logo\" style=\"width:固定层宽度px; "
                       "height:固定层高度px;border:0;padding:0;right:auto;z-index:99;top:0px;left:50%;"
                       "margin-left:固定层距离中间px;\">固定层内容</div>"));
}

QString ThumbnailHeight(const Options &options)
{
    const double height = std::trunc(ToNumber(options.height));
    const double thumbnailWidth = std::trunc(ToNumber(options.thumbnailWidth));
    const double width = std::trunc(ToNumber(options.width));
    return NumberToText(std::round(height * thumbnailWidth / width));
}

QString GeneralTemplateFile(int slideCount, Indicator indicator) { return SlideFile("lunbo", slideCount, indicator); }

QString CustomTemplateFile(int slideCount, Indicator indicator)
{
    return SlideFile("diy_lunbo", slideCount, indicator);
}

QString SidebarTemplateFile(int slideCount) { return SlideFile("190_lunbo", slideCount, Indicator::Squares); }

Generation GenerateGeneral(const Options &options, const FixedLayer &layer, const QList<PictureSlide> &slides,
                           Workspace workspace)
{
    const Generation layerCode = CheckSettingsAndBuildLayer(options, layer, true, workspace);
    if (!layerCode.succeeded())
        return layerCode;
    const QString thumbnailHeight = ThumbnailHeight(options);
    const int count = options.slideCount;
    if (auto failed = CheckPictureSlides(slides, count))
        return *failed;
    if (auto failed = Fetch(workspace, GeneralTemplateFile(count, options.indicator),
                            TemplateMarks(options, true, QStringLiteral("链接") + digit(count))))
        return *failed;

    TemplateField &field = workspace.carousel;
    ScopeClasses(workspace);
    RoundDots(field, options.indicator);
    // "缩略图高度" holds "高度", so it goes first.
    if (options.indicator == Indicator::Thumbnails)
        field.substitute(QStringLiteral("缩略图高度"), thumbnailHeight);
    SubstituteSettingsAndLayer(field, options, QString::number(EditionOffset(options.edition, options.width)), layer,
                               workspace.layer);
    SubstitutePictureSlides(field, slides, count);
    SubstituteArrowsAndTiming(field, options);
    return field.text();
}

Generation GenerateCustom(const Options &options, const FixedLayer &layer, const QList<CodeSlide> &slides,
                          Workspace workspace)
{
    const Generation layerCode = CheckSettingsAndBuildLayer(options, layer, false, workspace);
    if (!layerCode.succeeded())
        return layerCode;
    const int count = options.slideCount;
    for (int i = 0; i < count; ++i) {
        if (slides.value(i).content.isEmpty()) {
            return check(QStringLiteral("请输入第%1屏轮播内容").arg(QString::fromUtf8(slideOrdinals[i])),
                         control::Content[i]);
        }
    }
    const bool thumbnails = options.indicator == Indicator::Thumbnails;
    if (thumbnails) {
        for (int i = 0; i < count; ++i) {
            if (slides.value(i).thumbnail.isEmpty())
                return check(QStringLiteral("请输入缩略图地址") + digit(i + 1), control::Thumbnail[i]);
        }
    }
    if (auto failed = Fetch(workspace, CustomTemplateFile(count, options.indicator),
                            TemplateMarks(options, true,
                                          QStringLiteral("第%1屏内容").arg(QString::fromUtf8(slideOrdinals[count - 1])))))
        return *failed;

    TemplateField &field = workspace.carousel;
    ScopeClasses(workspace);
    RoundDots(field, options.indicator);
    if (thumbnails) {
        for (int i = 0; i < count; ++i)
            field.substitute(QStringLiteral("图片") + digit(i + 1), slides.value(i).thumbnail);
        // Thumbnail pictures of the custom carousel are made 130 × 50.
        field.substitute(QStringLiteral("缩略图高度"), QStringLiteral("50"));
    }
    SubstituteSettingsAndLayer(field, options, QString::number(EditionOffset(options.edition, options.width)), layer,
                               workspace.layer);
    for (int i = 0; i < count; ++i) {
        field.substitute(QStringLiteral("第%1屏内容").arg(QString::fromUtf8(slideOrdinals[i])),
                         slides.value(i).content);
    }
    SubstituteArrowsAndTiming(field, options);
    return field.text();
}

Generation GenerateSidebar(const Options &options, const FixedLayer &layer, const QList<PictureSlide> &slides,
                           Workspace workspace)
{
    const Generation layerCode = CheckSettingsAndBuildLayer(options, layer, false, workspace);
    if (!layerCode.succeeded())
        return layerCode;
    const int count = options.slideCount;
    if (auto failed = CheckPictureSlides(slides, count))
        return *failed;
    if (auto failed = Fetch(workspace, SidebarTemplateFile(count),
                            TemplateMarks(options, false, QStringLiteral("链接") + digit(count))))
        return *failed;

    TemplateField &field = workspace.carousel;
    ScopeClasses(workspace);
    RoundDots(field, options.indicator);
    // No edition offset: the sidebar carousel stands where its module does.
    SubstituteSettingsAndLayer(field, options, std::nullopt, layer, workspace.layer);
    SubstitutePictureSlides(field, slides, count);
    SubstituteArrowsAndTiming(field, options);
    return field.text();
}

}  // namespace kelvane::carousel
