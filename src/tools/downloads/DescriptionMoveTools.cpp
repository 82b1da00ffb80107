/*
 * Two tool windows that rewrite pasted description HTML and hand the result to the user through
 * DeliverCode. DetailSliceUploadTool works synchronously: it rewrites the slice code against a
 * prefix built from the chosen folder. ImageMoveConverter normalises the code, then on a
 * BackgroundRun collects its picture addresses and shortens them through the configured short-link
 * service. It swaps each address for its short link and posts the finished text back to the UI
 * thread. The background lambda works on copies of the code and the endpoint, and it touches the
 * button and the hidden result box only inside context.post.
 */
#include "DescriptionMoveTools.h"

#include "MovedCode.h"
#include "ShortLinks.h"
#include "core/Settings.h"
#include "platform/Delivery.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Conventions.h"
#include "toolkit/FlashingLinkLabel.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace kelvane {
namespace {

// The link's target is read from the settings once, when the window is built; the object name is
// what identifies the label.
FlashingLinkLabel *helpLink(const char *name, const QString &text, const TextSetting &address)
{
    auto *link = new FlashingLinkLabel(text, ProgramSettings().text(address));
    link->setObjectName(QString::fromUtf8(name));
    return link;
}

// The convert button's caption, which shows the progress of a conversion while it runs.
QString ownConvertCaption() { return QStringLiteral("点击一键搬家转换"); }

// Both tools give this box the same object name, "分组框4".
QGroupBox *usage(const QStringList &lines)
{
    QGroupBox *box = form::notes(QStringLiteral("使用说明"), lines);
    box->setObjectName(QStringLiteral("分组框4"));
    return box;
}

}  // namespace

DetailSliceUploadTool::DetailSliceUploadTool()
    : ToolWindow(QStringLiteral("一键上传详情切片"), {431, 359})
{
    m_code = form::codeBox("一键源切片代码编辑框4");
    m_onDesktop = form::radio("切片在桌面目录单选框1", QStringLiteral("切片在桌面"));
    m_inDataFolder = form::radio("运行目录单选框1", QStringLiteral("切片在运行目录"));
    // The tooltip shows the actual path behind "切片在运行目录".
    m_inDataFolder->setToolTip(Services::folders().data());
    // Desktop is the default, and the button group keeps exactly one of the two checked.
    m_onDesktop->setChecked(true);
    auto *group = new QButtonGroup(this);
    group->addButton(m_onDesktop);
    group->addButton(m_inDataFolder);
    auto *convert = form::button("一键上传详情切片生成按钮", QStringLiteral("点击转换切片"));
    auto *clear = form::button("清空一键上传详情切片代按钮", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("切片内容放这里↓（HTML代码）"), "滚动内容1"));
    layout->addWidget(m_code, 1);
    layout->addLayout(
        form::row({m_onDesktop, m_inDataFolder, form::Item::stretch(),
                   helpLink("一键上传详情超级链接框1", QStringLiteral("不会用点这里?"), setting::SliceUploadHelpUrl)}));
    layout->addLayout(
        form::row({usage({QStringLiteral("此功能需要配合淘宝助理！"), QStringLiteral("切片比较多的时候很方便！")}),
                   form::column({convert, clear})}));

    setFirstFocus(m_code);
    // Clicking either choice returns focus to the code box, so typing can go on at once.
    for (QRadioButton *radio : {m_onDesktop, m_inDataFolder})
        connect(radio, &QRadioButton::clicked, this, [this] { m_code->setFocus(Qt::OtherFocusReason); });
    setMainButton(convert);
    connect(convert, &QPushButton::clicked, this, &DetailSliceUploadTool::convert);
    // Only the code box is emptied; the radio choice stays.
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_code}); });
}

void DetailSliceUploadTool::convert()
{
    // Not trimmed: code that is only whitespace counts as given and is converted.
    const QString code = m_code->toPlainText();
    if (code.isEmpty()) {
        showFailure({{QStringLiteral("请输入切片代码")}, m_code->objectName()});
        return;
    }
    QString folder;
    if (m_onDesktop->isChecked())
        folder = Services::folders().desktop();
    else if (m_inDataFolder->isChecked())
        folder = Services::folders().data();
    else
        return;
    // The folder path becomes the prefix that the slice addresses are rewritten to.
    const QString local = moved_code::LocalSliceCode(code, moved_code::SlicePrefix(folder));
    // The result is shown only when DeliverCode reports success.
    if (DeliverCode(local, {QStringLiteral("复制成功")}))
        showGenerated(local);
}

ImageMoveConverter::ImageMoveConverter()
    : ToolWindow(QStringLiteral("淘宝图片搬家转换工具（配合淘宝助理）"), {545, 296})
{
    m_code = form::codeBox("编辑框_图片搬家转换");
    // Holds the converted code; never shown.
    m_converted = form::codeBox("图片空间代码编辑框2");
    m_converted->hide();
    // The caption comes from ownConvertCaption so that the background run can restore it after
    // showing its per-picture progress.
    m_convert = form::button("点击一键搬家转换按钮", ownConvertCaption());
    auto *clear = form::button("清空多一键换图代按钮", QStringLiteral("清空代码"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::label(QStringLiteral("输入要搬家转换的内容↓（HTML代码）"), "滚动内容1"));
    layout->addWidget(m_code, 1);
    layout->addWidget(m_converted);
    // The note on a line of its own beside the tutorial link; beside the buttons it had to break in mid-word.
    layout->addLayout(
        form::row({usage({QStringLiteral("一个店宝贝搬家到另一个店铺均可使用此功能！")}),
                   helpLink("一键换图超级链接框1", QStringLiteral("查看使用教程"), setting::ImageMoveTutorialUrl),
                   form::Item::stretch()}));
    layout->addLayout(form::row({form::Item::stretch(), m_convert, clear}));

    setFirstFocus(m_code);
    setMainButton(m_convert);
    // Conversions run off the UI thread, and the convert button is handed to the run.
    m_run = new BackgroundRun(this, m_convert);
    connect(m_convert, &QPushButton::clicked, this, &ImageMoveConverter::convert);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_converted->clear();
        ClearInputs({m_code});
    });
}

void ImageMoveConverter::convert()
{
    // Only an empty box is refused; the check runs again on every click.
    if (m_code->toPlainText().isEmpty()) {
        showFailure({{QStringLiteral("请输入切片代码")}, m_code->objectName()});
        return;
    }
    // Read on every click, so a changed setting takes effect at once; a service of only spaces
    // counts as unset.
    const QString service = ProgramSettings().text(setting::ShortLinkService);
    if (service.trimmed().isEmpty()) {
        Services::messages().show({QStringLiteral("该网址尚未设置")});
        return;
    }
    // Addresses are searched in the normalised text, and the replacements are made in it too. The
    // hidden box gets this text before the run, so it already holds something if the run ends
    // early.
    const QString code = moved_code::NormalisedCode(m_code->toPlainText());
    // Either form of the setting gives one endpoint: "X/" and "X" both become "X/create.php".
    const QString endpoint =
        service.endsWith(u'/') ? service + QStringLiteral("create.php") : service + QStringLiteral("/create.php");
    m_converted->setPlainText(code);
    // Plain copies of the member pointers, captured by the lambdas that run later on the UI
    // thread.
    QPlainTextEdit *converted = m_converted;
    QPushButton *button = m_convert;
    m_run->start([=, this](RunContext &context) {
        // Sources first, then backgrounds, each address asked for once however often the code holds it.
        QStringList addresses;
        QSet<QString> seen;
        // The first occurrence keeps its place: sources [a, b, a] and backgrounds [b, c] give [a,
        // b, c].
        for (const QString &address : moved_code::PictureSources(code) + moved_code::BackgroundAddresses(code)) {
            if (!seen.contains(address)) {
                seen.insert(address);
                addresses.append(address);
            }
        }
        // With nothing to convert, the hidden box keeps the normalised code and the caption is
        // left untouched.
        if (addresses.isEmpty()) {
            context.post([] {
                Services::messages().show(
                    {QStringLiteral("没有找到可转换的图片地址！"), QStringLiteral("提示！"), MessageIcon::Exclamation});
            });
            return;
        }
        // The callback reports each address's progress, for example "正在转换第3张，共7张…". The loop below
        // reads links.at(i) for every address, so the result has one entry per address, in the
        // same order.
        const QStringList links = short_links::Shorten(addresses, endpoint, [&context, button](int number, int count) {
            context.post([button, number, count] {
                button->setText(QStringLiteral("正在转换第%1张，共%2张…").arg(number).arg(count));
            });
        });
        // A stopped run posts nothing, so the button keeps its last progress text.
        if (context.stopRequested())
            return;

        // Replaced in the order of the addresses, as one request after the other would have done.
        QString text = code;
        int failed = 0;
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            if (links.at(i).isEmpty()) {
                // The picture keeps its own address rather than vanishing from the code.
                ++failed;
                continue;
            }
            // QString::replace swaps every occurrence of the address, not just the first one.
            text.replace(addresses.at(i), links.at(i));
        }
        // Applied to the whole text once for each link that was shortened; empty links are
        // skipped.
        for (const QString &shortLink : links) {
            if (!shortLink.isEmpty())
                text = moved_code::WithoutWwwLabel(text, shortLink);
        }
        // On the UI thread: the caption is restored and the text is stored in the hidden box. A
        // run with failed addresses is still delivered, only with the warning message.
        context.post([this, converted, button, text, failed] {
            button->setText(ownConvertCaption());
            converted->setPlainText(text);
            // For example, 2 empty links out of 5 give "有2个图片地址转换失败…" while the other 3 are
            // replaced.
            const Message copied = failed == 0
                                       ? Message{QStringLiteral("搬家转换并复制成功！")}
                                       : Message{QStringLiteral("有%1个图片地址转换失败，已保留原地址！").arg(failed),
                                                 QStringLiteral("提示！"), MessageIcon::Exclamation};
            if (DeliverCode(text, copied))
                showGenerated(text);
        });
    });
}

}  // namespace kelvane
