/*
 * Builds the three-item QR pop-up module. Every item must have a link, then the template is
 * fetched along with the list of its placeholders. For each item, the id is read from the item's
 * page, and the id, picture, a random class name and the price are filled into the template. A
 * missing link or id returns a FailedCheck naming that item's link box, an empty template returns
 * TemplateUnavailable, and success returns the filled text.
 */
#include "QrPopupModuleCode.h"

#include "core/MarketplaceNumbers.h"
#include "core/TemplateField.h"
#include "core/WebAddress.h"

namespace kelvane::qr_popup {

// Object names of the window's boxes for item N, so a failed check can point at the right one;
// LinkBox(2) gives 宝贝地址编辑框2.
QString PictureBox(int item) { return QStringLiteral("宝贝图片编辑框%1").arg(item); }
QString LinkBox(int item) { return QStringLiteral("宝贝地址编辑框%1").arg(item); }
QString PriceBox(int item) { return QStringLiteral("宝贝价格编辑框%1").arg(item); }

Generation Generate(const QList<QrItem> &items, const TemplateFetcher &fetchTemplate, const PageFetcher &fetchPage,
                    RandomSource &random, const ItemProgress &progress)
{
    // All links are checked before any fetch. items.value yields an empty QrItem past the list's
    // end, so a list shorter than three fails here too.
    for (int n = 1; n <= ItemCount; ++n) {
        if (items.value(n - 1).link.isEmpty())
            return FailedCheck{{QStringLiteral("请输入宝贝地址%1").arg(n)}, LinkBox(n)};
    }
    // Four placeholders per item with its digit appended, twelve in all, such as 宝贝ID1 and 价格1.
    QStringList marks;
    for (int n = 1; n <= ItemCount; ++n) {
        for (const char *placeholder : {"宝贝ID", "宝贝图片", "弹出层class", "价格"})
            marks << QString::fromUtf8(placeholder) + QString::number(n);
    }
    TemplateField field;
    field.setText(fetchTemplate({QString::fromLatin1(TemplateFolder), QString::fromLatin1(TemplateFile), marks}));
    // No template, or something else came: nothing goes to the clipboard.
    if (field.text().isEmpty())
        return TemplateUnavailable();
    for (int n = 1; n <= ItemCount; ++n) {
        const QrItem &item = items.at(n - 1);
        // One class name is drawn per item, in item order, even when that item's id then fails.
        const QString className = RandomClassName(QString::fromLatin1(ClassPrefix), random);
        if (progress)
            progress(n);
        // A link pasted with the share text around it is read as the address it holds.
        const QString address = FirstWebAddress(item.link);
        // With no web address inside the pasted text, the trimmed text itself is looked up.
        const QString itemId = ItemIdOfLink(fetchPage, address.isEmpty() ? item.link.trimmed() : address);
        if (itemId.isEmpty())
            return FailedCheck{{QStringLiteral("获取宝贝ID失败，请检查宝贝地址%1！").arg(n), QStringLiteral("提示！"),
                                MessageIcon::Exclamation},
                               LinkBox(n)};
        // With at most three items, the single-digit suffixes keep each item's values to its own
        // placeholders.
        const QString digit = QString::number(n);
        field.substitute(QStringLiteral("宝贝ID") + digit, itemId)
            .substitute(QStringLiteral("宝贝图片") + digit, item.picture)
            .substitute(QStringLiteral("弹出层class") + digit, className)
            .substitute(QStringLiteral("价格") + digit, item.price);
    }
    return field.text();
}

}  // namespace kelvane::qr_popup
