#pragma once

#include <QString>

namespace kelvane {

// The file name of the preview page in the data folder.
inline constexpr char PreviewFileName[] = "Kelvane代码生成器_效果预览.html";

// A shop home page of our own, declared GBK: shop sign, navigation and a 950-px column of modules, the
// custom-content module holding the placeholder 预览的内容放这里. It loads nothing from any server, so it
// shows the same offline, and positions the marketplace classes that full-width code borrows as the shop does.
QString PreviewPageTemplate();

// The page at the 950 width.
QString PreviewPage(const QString &code);

// The shop layouts a preview can take: the professional edition's 950-px column, Tmall's 990, the basic
// edition's 750-px main column, and a 1920-px screen around the 950 column or the basic edition's 750 column
// for full-width code.
enum class PreviewWidth { Taobao950, Tmall990, Basic750, FullScreen1920, Basic750FullScreen1920 };

// The page as the shop would show the code: in the custom-content module the code as the shop keeps it
// (ModuleRules), above the page what the shop strips or refuses, and the marketplace's widgets running (the
// widget runtime, which only preview pages carry). CSS, which the shop takes in the navigation area's style
// settings, styles the page instead. A note above the page appears when the code makes it wider than a
// 1920-px screen (the page then also sets window.kelvanePageWidth).
QString PreviewPage(const QString &code, PreviewWidth width);
int PixelsOf(PreviewWidth width);

// The widget runtime as preview pages carry it (the rules the library's pop-ups need and its scripts), to go at
// the end of a page's body. Once it has started, window.kelvaneWidgets.ready is true, .widgets lists each
// widget made ({type, element, config, widget}) and .errors each one refused ({type, error}).
QString PreviewRuntime();

// True when the code is a style sheet (rules, no markup), as the fixed-background and navigation tools make.
bool IsStyleSheetCode(const QString &code);

// True when the code declares widgets that only the marketplace's own scripts bring to life.
bool UsesMarketplaceWidgets(const QString &code);

}  // namespace kelvane
