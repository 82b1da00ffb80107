/*
 * A window for the QR pop-up module, with three columns of picture, link and price boxes, a
 * preview link, and generate and clear buttons. generate() copies the boxes into QrItems and hands
 * TemplateRun a job that calls qr_popup::Generate with the template fetcher it is given. Progress
 * reports come back through TemplateRun::post to retitle the window. The completion callback
 * restores the caption and presents the module.
 */
#include "QrPopupModuleTool.h"

#include "QrPopupModuleCode.h"
#include "core/Settings.h"
#include "platform/MarketplacePages.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/TemplateRun.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kelvane {
namespace {

const Message copied{QStringLiteral("复制成功")};
const QString caption = QStringLiteral("鼠滑弹出二维码模块生成(天猫990模块)");

// form::edit takes a byte pointer, so the run-time name goes through UTF-8; the array lives until
// form::edit returns.
QLineEdit *namedEdit(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    return form::edit(utf8.constData());
}

}  // namespace

using namespace qr_popup;

QrPopupModuleTool::QrPopupModuleTool()
    : ToolWindow(caption, {947, 185})
{
    // The three lists are filled in item order, so index i of each holds item i+1's box;
    // generate() relies on this.
    auto *columns = new QHBoxLayout;
    for (int n = 1; n <= ItemCount; ++n) {
        m_pictures.append(namedEdit(PictureBox(n)));
        m_links.append(namedEdit(LinkBox(n)));
        m_prices.append(namedEdit(PriceBox(n)));
        auto *item = new QGridLayout;
        item->addWidget(form::label(QStringLiteral("宝贝图片%1").arg(n)), 0, 0);
        item->addWidget(m_pictures.last(), 0, 1);
        item->addWidget(form::label(QStringLiteral("宝贝地址%1").arg(n)), 1, 0);
        item->addWidget(m_links.last(), 1, 1);
        item->addWidget(form::label(QStringLiteral("宝贝价格%1").arg(n)), 2, 0);
        item->addWidget(m_prices.last(), 2, 1);
        columns->addLayout(item);
    }
    auto *preview = LinkLabel(QStringLiteral("查看预览效果"), "查看预览效果标签");
    auto *generate = form::button("鼠滑弹出二维码生成按钮", QStringLiteral("生成复制"));
    m_generate = generate;
    m_templates = new TemplateRun(this);
    auto *clear = form::button("清除按钮", QStringLiteral("清除重写"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addStretch();
    layout->addLayout(
        form::row({form::label(QStringLiteral("图片尺寸：320x480")), preview, form::Item::stretch(), generate, clear}));

    // The sample address is read from the settings at each click, not once at construction.
    connect(preview, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::QrPopupSampleUrl)); });
    connect(generate, &QPushButton::clicked, this, &QrPopupModuleTool::generate);
    // Clearing only empties the nine boxes and leaves the title and the run alone.
    connect(clear, &QPushButton::clicked, this, [this] {
        for (const QList<QLineEdit *> &boxes : {m_pictures, m_links, m_prices}) {
            for (QLineEdit *box : boxes)
                box->clear();
        }
    });
}

void QrPopupModuleTool::generate()
{
    QList<QrItem> items;
    for (int i = 0; i < ItemCount; ++i)
        items.append({m_pictures[i]->text(), m_links[i]->text(), m_prices[i]->text()});
    // Seeding just before the run gives each generation fresh class names.
    ProgramRandom().seedFromClock();
    // The item pages are fetched one after the other; the caption says which one the window waits for.
    const QPointer<QrPopupModuleTool> self(this);
    // The items are copied into the job, so it works from this snapshot and never reads the boxes.
    auto work = [items, self](const TemplateFetcher &fetch) {
        return Generate(items, fetch, MarketplacePageFetcher(), ProgramRandom(), [self](int item) {
            TemplateRun::post([self, item] {
                if (self)
                    self->setWindowTitle(QStringLiteral("正在获取宝贝%1的ID…").arg(item));
            });
        });
    };
    m_templates->generate(m_generate, work, [this](const Generation &module, const QString &builtInNote) {
        // This puts back the caption that the progress reports replaced while the pages were
        // fetched.
        setWindowTitle(caption);
        present(module, TemplateRun::WithNote(copied, builtInNote));
    });
}

}  // namespace kelvane
