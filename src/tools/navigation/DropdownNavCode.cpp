#include "DropdownNavCode.h"

#include "core/Numbers.h"
#include "core/RandomClassName.h"
#include "core/TemplateField.h"
#include "core/TextSearch.h"

#include <QStringList>

namespace kelvane::dropdownnav {
namespace {

// Where the navigation template divides the shop-sign result from the drop-down result.
const QString seam = QStringLiteral("【");

const char *const nameHolders[CategoryCount] = {"第一分类", "第二分类", "第三分类", "第四分类", "第五分类",
                                                "第六分类", "第七分类", "第八分类", "第九分类", "第十分类"};

const QString signBlock =
    QStringLiteral("<!--店招部分开始-->\r\n<div style=\"width:990px; height:店招高度px;\">店招内容"
                   "</div>\r\n<!--店招部分结束-->");
const QString signComment = QStringLiteral("<!--以上店招部分和导航部分统一放店招模块区域-->");

// The navigation text cut at the template's own seams before any input goes in, so that a "【" the seller
// types (in a name, a link, a panel) stays text and never cuts the results. No placeholder holds the seam, so
// replacing in each piece is replacing in the whole; each piece keeps typed values as typed (TemplateField).
class SeamedText {
public:
    explicit SeamedText(const QString &text)
    {
        const QStringList pieces = text.split(seam);
        for (const QString &piece : pieces)
            m_pieces.append(TemplateField(piece));
    }

    bool hasSeam() const { return m_pieces.size() > 1; }

    SeamedText &substitute(const QString &placeholder, const QString &value)
    {
        for (TemplateField &piece : m_pieces)
            piece.substitute(placeholder, value);
        return *this;
    }

    void prepend(const QString &text) { m_pieces.first().setText(text + m_pieces.first().working()); }
    void append(const QString &text) { m_pieces.last().setText(m_pieces.last().working() + text); }

    // The text between the seams: 0 before the first, 1 after it; further pieces are not used.
    QString piece(int index) const { return index < m_pieces.size() ? m_pieces.at(index).text() : QString(); }

private:
    QList<TemplateField> m_pieces;
};

// A colour box left empty leaves its property out: the entry never says "color:;", an invalid declaration.
void SubstituteColour(SeamedText &text, const QString &property, const QString &holder, const QString &colour)
{
    if (colour.isEmpty())
        text.substitute(property + QLatin1Char(':') + holder + QLatin1Char(';'), QString());
    text.substitute(holder, colour);
}

QStringList PanelMarks()
{
    return {QStringLiteral("X轴1"), QStringLiteral("Y轴1"), QStringLiteral("弹出内容1"), QStringLiteral("弹出CLASS1")};
}

QStringList NavigationMarks()
{
    QStringList marks{seam, QStringLiteral("店招高度"), QStringLiteral("店招内容"), QStringLiteral("导航高度"),
                      QStringLiteral("字体大小")};
    for (int i = 0; i < CategoryCount; ++i) {
        const QString d = CategoryDigit(i + 1);
        marks << QString::fromUtf8(nameHolders[i]) << QStringLiteral("背景颜色") + d << QStringLiteral("字体颜色") + d
              << QStringLiteral("分类链接") + d << QStringLiteral("加粗") + d << QStringLiteral("弹出CLASS") + d;
    }
    return marks;
}

}  // namespace

QString EditionWidth(ShopEdition edition)
{
    return edition == ShopEdition::Tmall ? QStringLiteral("990") : QStringLiteral("950");
}

QString CategoryDigit(int number) { return QString::number(number % 10); }

QString ContentControl(int number) { return QString::fromUtf8(control::ContentPrefix) + QString::number(number); }

Outcome Generate(const Inputs &inputs, const TemplateFetcher &fetch, RandomSource &random)
{
    // A panel's offsets go into its widget's configuration, where "[,]" or "[10px,0]" keeps it from opening.
    for (int i = 0; i < CategoryCount; ++i) {
        const Category &category = inputs.categories[i];
        if (!category.dropdownOn)
            continue;
        const QString n = QString::number(i + 1);
        if (auto notNumber = RequireNumbers({{category.offsetX, QStringLiteral("弹出X轴编辑框") + n},
                                             {category.offsetY, QStringLiteral("弹出Y轴编辑框") + n}}))
            return {std::nullopt, *notNumber};
    }
    const QString folder = QString::fromLatin1(TemplateFolder);
    const QString panelTemplate = fetch({folder, QString::fromLatin1(PanelTemplate), PanelMarks()});
    if (panelTemplate.isEmpty())
        return {std::nullopt, TemplateUnavailable()};

    // The panel template is written for category 1: every "1" in it becomes the category's digit.
    std::array<TemplateField, CategoryCount> panels;
    for (int i = 0; i < CategoryCount; ++i)
        panels[i].setText(i == 0 ? panelTemplate : ReplaceAll(panelTemplate, QStringLiteral("1"), CategoryDigit(i + 1)));

    std::array<QString, CategoryCount> classes;
    for (QString &name : classes)
        name = RandomClassName(QString::fromLatin1(ClassPrefix), random);

    SeamedText bar(fetch({folder, QString::fromLatin1(NavigationTemplate), NavigationMarks()}));
    if (!bar.hasSeam())
        return {std::nullopt, TemplateUnavailable()};

    if (inputs.edition != ShopEdition::Tmall)
        bar.substitute(QStringLiteral("99px"), QStringLiteral("95px"));

    if (inputs.signContent.isEmpty()) {
        bar.substitute(signBlock, QString()).substitute(signComment, QString());
    } else {
        bar.substitute(QStringLiteral("店招高度"), inputs.signHeight)
            .substitute(QStringLiteral("店招内容"), inputs.signContent);
    }
    bar.substitute(QStringLiteral("导航高度"), inputs.barHeight)
        .substitute(QStringLiteral("字体大小"), inputs.fontSize);
    if (inputs.songFont)
        bar.substitute(QStringLiteral("微软雅黑"), QStringLiteral("宋体"));

    for (int i = 0; i < CategoryCount; ++i) {
        const Category &category = inputs.categories[i];
        const QString d = CategoryDigit(i + 1);
        // Every entry carries its class, whether or not its panel is switched on.
        bar.substitute(QString::fromUtf8(nameHolders[i]), category.name);
        SubstituteColour(bar, QStringLiteral("background"), QStringLiteral("背景颜色") + d, category.background);
        SubstituteColour(bar, QStringLiteral("color"), QStringLiteral("字体颜色") + d, category.fontColour);
        bar.substitute(QStringLiteral("分类链接") + d, category.link)
            .substitute(QStringLiteral("加粗") + d, category.bold ? QStringLiteral("bold") : QStringLiteral("normal"))
            .substitute(QStringLiteral("弹出CLASS") + d, classes[i]);
    }

    for (int i = 0; i < CategoryCount; ++i) {
        const Category &category = inputs.categories[i];
        if (!category.dropdownOn) {
            panels[i].setText(QString());
            continue;
        }
        if (category.content.isEmpty()) {
            return {std::nullopt,
                    FailedCheck{{QStringLiteral("请输入分类%1的弹出内容").arg(i + 1)}, ContentControl(i + 1)}};
        }
        const QString d = CategoryDigit(i + 1);
        panels[i]
            .substitute(QStringLiteral("X轴") + d, HalfWidth(category.offsetX))
            .substitute(QStringLiteral("Y轴") + d, HalfWidth(category.offsetY))
            .substitute(QStringLiteral("弹出内容") + d, category.content)
            .substitute(QStringLiteral("弹出CLASS") + d, classes[i]);
    }

    QString joined;
    for (const TemplateField &panel : panels)
        joined += panel.text();
    const QString dropdownBlock =
        joined.isEmpty() ? QString()
                         : QStringLiteral("<!--以下弹出层内容是放天猫页尾模块-->\r\n<!--这是弹出下拉内容开始部分-->\r\n"
                                          "<div style=\"height:10px;\">\r\n") +
                               joined + QStringLiteral("</div>\r\n<!--这是弹出下拉内容结束部分-->");

    bar.prepend(QStringLiteral("<!--以下导航内容是放店招模块-->\r\n<!--这是导航条内容开始部分-->\r\n"));
    bar.append(QStringLiteral("<!--这是导航条内容结束部分-->\r\n\r\n") + dropdownBlock);
    return {Results{bar.piece(0), bar.piece(1)}, std::nullopt};
}

}  // namespace kelvane::dropdownnav
