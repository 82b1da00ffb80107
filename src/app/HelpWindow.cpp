/*
 * Builds the fixed-size help window with every child placed at an absolute position. It holds the
 * notes, two chat buttons that show a message and then open an address, two painted code pictures,
 * a flashing forum link and a version line. The buttons get their looks from painter lambdas
 * handed to PictureButton, which calls them with a box and a look state. The contact line's gap is
 * measured in that label's own font, so the chat button laid over it follows the text whatever
 * font is in use. Destroying the window reveals the main window again.
 */
#include "HelpWindow.h"

#include "MainWindowLook.h"
#include "OnlineAddresses.h"
#include "platform/AppHooks.h"
#include "platform/Services.h"
#include "toolkit/Conventions.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/PictureButton.h"

#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <cmath>

namespace kelvane {
namespace {

QLabel *note(const char *name, const QString &text, QWidget *parent, const QRect &geometry)
{
    // Creates a transparent, word-wrapped label aligned top-left and owned by parent; callers may
    // change the returned label, as the ⑤ note does with its alignment.
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

// A small rounded picture with a pictogram and a word, like a chat service's own buttons.
PictureButton::Painter invitation(const QString &text, Pictogram pictogram, QColor colour)
{
    // Captures text, pictogram and colour by value, so the painter stays usable long after
    // invitation returns.
    return [text, pictogram, colour](QPainter &painter, const QRectF &box, PictureButton::Look look) {
        // Hover lightens by 12 percent and pressed darkens by 12 percent; any other look uses the
        // plain colour.
        const QColor fill = look == PictureButton::Look::Hover     ? colour.lighter(112)
                            : look == PictureButton::Look::Pressed ? colour.darker(112)
                                                                   : colour;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        // The pictogram is a square as high as the box less 8, set 4 pixels down and 5 in. For a
        // 25-pixel button it is 17 pixels, and the word is centred in the space from 23 pixels
        // onwards.
        const qreal side = box.height() - 8;
        DrawPictogram(painter, pictogram, QRectF(box.left() + 5, box.top() + 4, side, side), Qt::white);
        QFont font = painter.font();
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box.adjusted(side + 6, 0, 0, 0), Qt::AlignCenter, text);
    };
}

// The code pictures: where a scan code would stand, our own mark and what it leads to.
PictureButton::Painter codePicture(const QString &caption)
{
    return [caption](QPainter &painter, const QRectF &box, PictureButton::Look) {
        painter.setPen(QPen(QColor(0xe1, 0xe5, 0xec), 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        // An 80-pixel QR pictogram centred across the box and 18 pixels below its top, with the
        // caption in a 30-pixel band that ends 10 pixels above the bottom.
        DrawPictogram(painter, Pictogram::Qr, QRectF(box.center().x() - 40, box.top() + 18, 80, 80), look::Text);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(look::MutedText);
        painter.drawText(QRectF(box.left(), box.bottom() - 40, box.width(), 30), Qt::AlignCenter, caption);
    };
}

// A line whose run of blanks leaves room for a picture laid over it, whatever the font: the text stays as
// written, the blanks are drawn as a gap of the picture's width.
class GapLabel final : public QLabel {
public:
    GapLabel(const char *name, const QString &text, int gapWidth, QWidget *parent)
        : QLabel(text, parent)
        , m_gapWidth(gapWidth)
    {
        setObjectName(QString::fromUtf8(name));
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // Where the gap starts, for placing the picture.
    int gapStart() const
    {
        // Width of the text before the first double blank, rounded up. With no double blank,
        // indexOf gives -1 and left(-1) gives the whole text, so the gap starts after all of it.
        return int(std::ceil(fontMetrics().horizontalAdvance(text().left(text().indexOf(QStringLiteral("  "))))));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The gap covers the whole run of blanks that starts at the first double blank; after
        // moves past every blank in that run, so the rest of the text resumes at its first
        // non-blank character.
        const qsizetype blanks = text().indexOf(QStringLiteral("  "));
        qsizetype after = blanks;
        while (after >= 0 && after < text().size() && text()[after] == QLatin1Char(' '))
            ++after;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Centres one line vertically: with a height of 18 and a font height of 16, the baseline
        // is the ascent plus 1.
        const int baseline = fontMetrics().ascent() + (height() - fontMetrics().height()) / 2;
        // Without a double blank the text is drawn whole and no gap is left.
        if (blanks < 0) {
            painter.drawText(0, baseline, text());
            return;
        }
        painter.drawText(0, baseline, text().left(blanks));
        // The rest starts m_gapWidth pixels after the gap's start, whatever width the blanks
        // themselves would have in this font.
        painter.drawText(gapStart() + m_gapWidth, baseline, text().mid(after));
    }

private:
    int m_gapWidth;
};

void askThenOpen(const QString &text, const QString &address)
{
    // The note goes through the shared message service first, and the address is opened after it.
    Services::messages().show({text, QStringLiteral("温馨提示！")});
    OpenAddress(address);
}

}  // namespace

HelpWindow::HelpWindow()
    : ToolWindow(QStringLiteral("☆软件帮助说明☆"), {416, 421}, OnClose::LeaveMainWindow)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Fixed at the size given to ToolWindow, so the absolute geometries below always fit.
    setFixedSize(416, 421);

    note("透明标签1",
         QStringLiteral("①本软件是自动生成天猫淘宝代码，操作简单，实用易用.\n\n"
                        "②个别杀毒软件可能会误拦截本软件，请把本软件加入信任列表后再使用。"),
         this, {16, 14, 384, 62});
    // The ⑤ line leads into the contact line under it: the label ends where that line begins and grows upwards
    // into its own leading blank lines, so that a font with taller lines (a Chinese locale's) cuts nothing.
    note("透明标签2",
         QStringLiteral("\n\n④本软件及其生成的代码模板版权归作者所有，仅供店铺装修使用，请勿用于其他用途。\n\n"
                        "⑤如果您对本软件有好的建议以及存在的问题"),
         this, {16, 14, 384, 125})
        ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // The chat picture lies over the blanks of this line.
    auto *contactLine = new GapLabel(
        "透明标签3", QStringLiteral("请联系              进行反馈或者关注本人微信公众号↓(扫一扫)"), 86, this);
    contactLine->setGeometry(16, 139, 384, 18);
    // 16 is the label's left edge and gapStart the gap's offset inside it; 3 more pixels centre
    // the 80-pixel button in the 86-pixel gap, 3 pixels on each side.
    const int chatX = 16 + contactLine->gapStart() + 3;

    auto *chat =
        new PictureButton("QQ在线图片框1", QStringLiteral("在线咨询"),
                          invitation(QStringLiteral("在线咨询"), Pictogram::Chat, QColor(0x12, 0xb7, 0xf5)), this);
    // Starts 4 pixels above the contact line's top and is 25 high, so it covers the 18-pixel line
    // with room above and below.
    chat->setGeometry(chatX, 135, 80, 25);
    chat->setToolTip(QStringLiteral("在线咨询"));
    connect(chat, &QAbstractButton::clicked, this, [] {
        askThenOpen(QStringLiteral("请直接表明问题，谢谢配合！\r\n本软件以外的问题拒绝回答！"), ChatContactAddress());
    });

    note("透明标签4", QStringLiteral("⑥欢迎进入天猫淘宝美工交流群."), this, {16, 163, 184, 18});
    auto *group = new PictureButton("加入QQ群", QStringLiteral("加入交流群"),
                                    invitation(QStringLiteral("加入群"), Pictogram::Chat, look::Accent), this);
    group->setGeometry(198, 160, 90, 22);
    group->setToolTip(QStringLiteral("加入交流群"));
    connect(group, &QAbstractButton::clicked, this, [] {
        askThenOpen(QStringLiteral("请遵守群规则，谢谢配合！\r\n禁止一切广告，敬请谅解！"), ChatGroupAddress());
    });

    auto *publicAccount =
        new PictureButton("图片框2", QStringLiteral("微信公众号"), codePicture(QStringLiteral("微信公众号")), this);
    publicAccount->setGeometry(40, 192, 150, 150);
    // Nothing is connected to the clicks of either code picture, so both show the arrow cursor.
    publicAccount->setCursor(Qt::ArrowCursor);
    publicAccount->setToolTip(QStringLiteral("微信公众号"));
    auto *groupCode =
        new PictureButton("图片框3", QStringLiteral("交流群"), codePicture(QStringLiteral("交流群")), this);
    groupCode->setGeometry(226, 192, 150, 150);
    groupCode->setCursor(Qt::ArrowCursor);
    groupCode->setToolTip(QStringLiteral("交流群"));

    // The link text names the host taken from SiteAddress(), so it follows whatever address that
    // returns.
    const QString forumHost = QUrl(SiteAddress()).host();
    auto *forum = new FlashingLinkLabel(QStringLiteral("点击访问Morvith论坛 ") + forumHost,
                                        SiteAddress(QStringLiteral("thread-30-1-1.html")), this);
    forum->setObjectName(QStringLiteral("点击访问论坛超级链接框1"));
    forum->setGeometry(68, 350, 300, 18);

    note("透明标签19", QStringLiteral("版本：2.2        最后更新：2016.01.07"), this, {16, 390, 384, 18})
        ->setStyleSheet(QStringLiteral("color: #8a94a6;"));
}

// The main window comes back when this window is destroyed, not when it is merely hidden.
HelpWindow::~HelpWindow() { RevealMainWindow(); }

}  // namespace kelvane
