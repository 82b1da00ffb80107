/*
 * Holds the fixed notices shown after a generator copies its code. They are inline constants, so
 * every file that includes the header shares one object per message.
 */
#pragma once

#include "Message.h"

// What a generator says after its code is on the clipboard: where in the decoration back office to paste it.
namespace kelvane::success {

// A one-text message carries the whole notice in a single string.
inline const Message PasteIntoNavigationSettings{
    QStringLiteral("生成并复制成功！快把代码CTRL+V粘贴到(导航-显示设置)里面吧！")};
// This and GeneratedPasteIntoShop differ only in the word for code in the opening phrase.
inline const Message CodeGeneratedPasteIntoShop{QStringLiteral("生成代码并复制成功！快CTRL+V粘贴到店铺吧！")};
inline const Message GeneratedPasteIntoShop{QStringLiteral("生成并复制成功！快CTRL+V粘贴到店铺吧！")};
inline const Message Generated{QStringLiteral("生成并复制成功！")};
inline const Message BackToTopLink{QStringLiteral("获取返回顶部链接成功！快CTRL+V粘贴到链接的地方！")};
inline const Message Countdown{QStringLiteral("生成倒计时代码成功！快CTRL+V粘贴到店铺吧！")};
inline const Message PopupLayer{QStringLiteral("生成弹出层并复制成功！快CTRL+V粘贴到店铺吧！")};
inline const Message MessageBoard{QStringLiteral("生成留言板代码并复制成功！快CTRL+V粘贴到店铺吧！")};
inline const Message ActivityModule{QStringLiteral("生成模板代码并复制成功！快CTRL+V到店铺看看效果吧！")};
inline const Message SearchBox{QStringLiteral("店铺搜索代码生成并复制成功！")};
inline const Message WangwangCode{QStringLiteral("生成旺旺代码并复制成功！")};
inline const Message WangwangLink{QStringLiteral("提取旺旺链接成功！")};
// Unlike its neighbours, this text has no closing exclamation mark.
inline const Message CartCode{QStringLiteral("生成购物车代码并复制成功")};
inline const Message BatchCart{QStringLiteral("批量添加购物车成功并复制！")};
inline const Message GeneratedShort{QStringLiteral("生成成功！")};
// Copied and CopiedExclaimed differ only in the closing exclamation mark, so pick one by the
// punctuation wanted.
inline const Message Copied{QStringLiteral("复制成功")};
inline const Message CopiedExclaimed{QStringLiteral("复制成功！")};
inline const Message CopiedIntoCarouselLayer{QStringLiteral("复制成功！将代码复制到轮播的[悬浮固定层]里面吧！")};
inline const Message CopiedIntoSignboard{QStringLiteral("复制成功！将代码复制到店招模块里哦！")};
// A two-text message gives the paste instruction first and the short success phrase second, as the
// other paired messages here do.
inline const Message CopiedIntoTmallFooter{QStringLiteral("将代码复制到天猫页尾模块里哦！"),
                                           QStringLiteral("复制成功！")};
inline const Message CopiedUnderTaobaoNavigation{QStringLiteral("将代码复制到淘宝导航下的第一个自定义模块里哦！"),
                                                 QStringLiteral("复制成功！")};
inline const Message Carousel{QStringLiteral("快放到店铺看看效果吧！"), QStringLiteral("生成轮播并复制成功！")};
inline const Message ImageTextScroll{QStringLiteral("快复制到店铺看看效果吧！"), QStringLiteral("生成并复制成功！")};
// The \r\n inside the first text puts the note after it on a line of its own.
inline const Message FloatingCode{QStringLiteral("放到店铺看看吧！\r\n注意:此效果仅限淘宝！"),
                                  QStringLiteral("生成并复制成功！")};
inline const Message FlashPendant{QStringLiteral("将代码粘贴到自定义轮播功能吧！"), QStringLiteral("复制成功！")};
inline const Message BrandFollow{QStringLiteral("快CTRL+V粘贴到店铺吧！"), QStringLiteral("生成天猫关注并复制成功！")};
inline const Message HotspotBorders{QStringLiteral("已消除边框并复制成功！快CTRL+V粘贴到店铺吧！")};
inline const Message SliceGaps{QStringLiteral("成功消除切片空隙并复制！快CTRL+V粘贴到店铺吧！")};
inline const Message SliceImagesSwapped{QStringLiteral("替换并复制成功！")};
inline const Message MobileCouponLink{QStringLiteral("转换并复制成功！快CTRL+V到手机店铺吧！")};
inline const Message ShopCss{QStringLiteral("复制CSS代码成功")};

}  // namespace kelvane::success
