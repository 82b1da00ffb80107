/*
 * Generates the code of a closable layer over a poster from a fetched template. Generate checks
 * the required inputs, fetches the template and gives its class stem a random name. It then splits
 * the text at the bracket marks and fills each piece with Fill, which replaces the template's
 * words with the inputs in a fixed order. The whole layer joins the filled pieces without the
 * marks; the carousel fragment is only the filled part between them.
 */
#include "ClosableLayerCode.h"

#include "core/TemplateField.h"

namespace kelvane::closable_layer {
namespace {

// The layer in image mode: a link filling the layer, the picture as its background.
const QString singleImage =
    QStringLiteral("<a href=\"关闭层跳转链接\" target=\"_blank\" style=\"width:100%;height:100%;display:block;"
                   "background:url(关闭层图片地址)\"></a>");

// Boxes are checked in the window's order and the first empty one is reported. The layer's left
// and top offsets are never required.
std::optional<FailedCheck> Check(const Inputs &in)
{
    if (auto missing = ValidateRequired({{in.posterWidth, "请输入海报宽度", "背景海报宽度编辑框"},
                                         {in.posterHeight, "请输入海报高度", "背景海报高度编辑框"},
                                         {in.posterAddress, "请输入海报地址", "背景海报地址编辑框"},
                                         {in.layerWidth, "请输入关闭层宽度", "编辑框_关闭层宽度"},
                                         {in.layerHeight, "请输入关闭层高度", "编辑框_关闭层高度"}}))
        return missing;
    // Code mode needs only the code box, and image mode only the image and link boxes; the other
    // mode's boxes may stay empty.
    if (in.codeMode) {
        if (auto missing = ValidateRequired({{in.layerCode, "请输入关闭层代码内容", "关闭层代码内容编辑框"}}))
            return missing;
    } else if (auto missing = ValidateRequired({{in.layerImage, "请输入关闭层图片地址", "编辑框_关闭层图片"},
                                                {in.layerLink, "请输入关闭层跳转链接", "编辑框_关闭层跳转链接"}})) {
        return missing;
    }
    if (auto missing = ValidateRequired({{in.close.width, "请输入关闭层按钮宽度", "编辑框_关闭层按钮宽度"},
                                         {in.close.height, "请输入关闭层按钮高度", "编辑框_关闭层按钮高度"},
                                         {in.close.left, "请输入关闭按钮距海报左", "编辑框_关闭按钮距海报左"},
                                         {in.close.top, "请输入关闭按钮距海报顶", "编辑框_关闭按钮距海报顶"},
                                         {in.close.image, "请输入关闭按钮图片地址", "编辑框_关闭按钮图片"}}))
        return missing;
    // With the expand button hidden its boxes may stay empty; Fill still puts their values in, and
    // sets the button's display word to none.
    if (!in.expandShown)
        return std::nullopt;
    return ValidateRequired({{in.expand.width, "请输入展开层按钮宽度", "编辑框_展开层按钮宽度"},
                             {in.expand.height, "请输入展开层按钮高度", "编辑框_展开层按钮高度"},
                             {in.expand.left, "请输入展开按钮距海报左", "编辑框_展开按钮距海报左"},
                             {in.expand.top, "请输入展开按钮距海报顶", "编辑框_展开按钮距海报顶"},
                             {in.expand.image, "请输入展开按钮图片地址", "编辑框_展开按钮图片"}});
}

// Gives the effect names used in the template. None gives "none", and so does any value outside
// the enum.
QString EffectName(Effect effect)
{
    switch (effect) {
    case Effect::Fade:
        return QStringLiteral("fade");
    case Effect::Horizontal:
        return QStringLiteral("scrollx");
    case Effect::Vertical:
        return QStringLiteral("scrolly");
    case Effect::None:
        break;
    }
    return QStringLiteral("none");
}

// Every replacement, in order, on one piece of the template. What a value brings in meets every later word,
// as the template's own text would.
void Fill(TemplateField &code, const Inputs &in)
{
    code.substitute(QStringLiteral("海报宽度"), in.posterWidth)
        .substitute(QStringLiteral("海报高度"), in.posterHeight)
        .substitute(QStringLiteral("海报背景地址"), in.posterAddress);
    // In the fragment the whole "关闭层宽度px" becomes "auto", so no stray px is left. In the full
    // layer only the bare word is replaced, so with a width of 500 the template's "关闭层宽度px" reads
    // "500px".
    if (in.carouselFragment) {
        // The carousel's fixed layer places and sizes the fragment; "auto" lets it fill that layer.
        for (const char *word : {"关闭层左右偏移px", "关闭层上下偏移px", "关闭层宽度px", "关闭层高度px"})
            code.substitute(QString::fromUtf8(word), QStringLiteral("auto"));
    } else {
        code.substitute(QStringLiteral("关闭层左右偏移"), in.layerLeft)
            .substitute(QStringLiteral("关闭层上下偏移"), in.layerTop)
            .substitute(QStringLiteral("关闭层宽度"), in.layerWidth)
            .substitute(QStringLiteral("关闭层高度"), in.layerHeight);
    }
    code.substitute(QStringLiteral("偏移值"), QString::number(EditionOffset(in.edition, in.posterWidth)));

    QString content = in.layerCode;
    // In image mode the content is a link built from its own small template; in code mode the
    // seller's code goes in as typed.
    if (!in.codeMode) {
        TemplateField single(singleImage);
        single.substitute(QStringLiteral("关闭层图片地址"), in.layerImage)
            .substitute(QStringLiteral("关闭层跳转链接"), in.layerLink);
        content = single.text();
    }
    code.substitute(QStringLiteral("关闭层内容"), content);

    code.substitute(QStringLiteral("关闭按钮宽度"), in.close.width)
        .substitute(QStringLiteral("关闭按钮高度"), in.close.height)
        .substitute(QStringLiteral("关闭按钮图片"), in.close.image)
        .substitute(QStringLiteral("关闭左右偏移"), in.close.left)
        .substitute(QStringLiteral("关闭上下偏移"), in.close.top);
    code.substitute(QStringLiteral("是否显示展开按钮"),
                    in.expandShown ? QStringLiteral("block") : QStringLiteral("none"))
        .substitute(QStringLiteral("展开按钮宽度"), in.expand.width)
        .substitute(QStringLiteral("展开按钮高度"), in.expand.height)
        .substitute(QStringLiteral("展开按钮图片"), in.expand.image)
        .substitute(QStringLiteral("展开左右偏移"), in.expand.left)
        .substitute(QStringLiteral("展开上下偏移"), in.expand.top);
    // Replaced last, so each scrollx in the template becomes the chosen effect's name; the
    // horizontal effect leaves it unchanged.
    code.substitute(QStringLiteral("scrollx"), EffectName(in.effect));
}

// Each piece gets a new TemplateField, so the pieces of one generation are filled separately.
QString Filled(const QString &piece, const Inputs &in)
{
    TemplateField code;
    code.setText(piece);
    Fill(code, in);
    return code.text();
}

}  // namespace

Generation Generate(const Inputs &inputs, const TemplateFetcher &fetch, RandomSource &random)
{
    if (auto missing = Check(inputs))
        return *missing;
    const QString stem = QString::fromLatin1(ClassStem);
    // The stem and every word Fill replaces go to the fetcher with the template's folder and file,
    // and the brackets are added for a fragment.
    QStringList marks{stem};
    for (const char *word :
         {"海报宽度", "海报高度", "海报背景地址", "关闭层左右偏移", "关闭层上下偏移", "关闭层宽度", "关闭层高度",
          "偏移值", "关闭层内容", "关闭按钮宽度", "关闭按钮高度", "关闭按钮图片", "关闭左右偏移", "关闭上下偏移",
          "是否显示展开按钮", "展开按钮宽度", "展开按钮高度", "展开按钮图片", "展开左右偏移", "展开上下偏移"})
        marks << QString::fromUtf8(word);
    // The carousel's fragment is the part between the marks; the whole layer does without them.
    if (inputs.carouselFragment)
        marks << QStringLiteral("【") << QStringLiteral("】");
    TemplateField fetched;
    fetched.setText(fetch({QString::fromLatin1(TemplateFolder), QString::fromLatin1(TemplateFile), marks}));
    // An empty fetch result means the template is unavailable.
    if (fetched.text().isEmpty())
        return TemplateUnavailable();
    // One class stem per generation, before any input goes in: two layers on a page never share a class.
    fetched.substitute(stem, RandomClassName(stem + QLatin1Char('_'), random));

    const QString text = fetched.text();
    const qsizetype open = text.indexOf(QStringLiteral("【"));
    // close is searched only after open, so a "】" before the first "【" is ignored, and a text with
    // no "【" counts as having no marks.
    const qsizetype close = open < 0 ? -1 : text.indexOf(QStringLiteral("】"), open + 1);
    if (close < 0) {
        if (inputs.carouselFragment)
            return TemplateUnavailable();
        return Filled(text, inputs);
    }
    // For example, with "A【B】C" the fragment is Filled("B"). The whole layer is Filled("A") +
    // Filled("B") + Filled("C"), with the brackets dropped.
    const QString fragment = Filled(text.mid(open + 1, close - open - 1), inputs);
    if (inputs.carouselFragment)
        return fragment;
    return QString(Filled(text.left(open), inputs) + fragment + Filled(text.mid(close + 1), inputs));
}

}  // namespace kelvane::closable_layer
