#include "CodePreviewWindow.h"

#include "core/ModuleRules.h"
#include "core/PreviewPage.h"
#include "core/TextCodec.h"
#include "platform/Services.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>

namespace kelvane {
namespace {

QString previewFile() { return QDir(Services::folders().data()).filePath(QString::fromUtf8(PreviewFileName)); }

// The browser keeps its copy on screen; the file itself goes with the window. A folder of that name is not
// ours to remove.
void removePreviewFile()
{
    const QString path = previewFile();
    if (QFileInfo(path).isFile())
        QFile::remove(path);
}

bool writeGbk(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodeGbk(text);
    return file.write(bytes) == bytes.size() && file.commit();
}

// The findings as the window lists them: the first few, and how many more the page lists.
QString findingsText(const ModuleCheck &check)
{
    constexpr qsizetype shown = 8;
    QStringList lines = check.summary().split(u'\n');
    if (lines.size() > shown) {
        const qsizetype more = lines.size() - shown;
        lines.resize(shown);
        lines.append(QStringLiteral("……还有%1条，见预览页面顶部").arg(more));
    }
    return lines.join(u'\n');
}

}  // namespace

CodePreviewWindow::CodePreviewWindow()
    : ToolWindow(QStringLiteral("天猫淘宝代码效果预览"), {583, 372}, OnClose::LeaveMainWindow)
{
    withoutPreview();
    m_code = form::codeBox("预览效果内容编辑框1", Services::clipboard().text());
    m_code->setMinimumSize(530, 250);
    auto *preview = form::button("预览效果按钮", QStringLiteral("点击预览效果"));
    auto *clear = form::button("清空预览效果代码按钮1", QStringLiteral("清空代码"));
    m_findings = form::label(QString(), "模块规则检查标签");
    m_findings->setWordWrap(true);
    m_findings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_findings->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        form::label(QStringLiteral("预览的代码内容放这里↓（全屏代码、轮播代码、弹出层等）"), "预览内容标签"));
    layout->addWidget(m_code, 1);
    layout->addWidget(m_findings);
    layout->addLayout(
        form::row({form::notes(QStringLiteral("使用说明"), {QStringLiteral("先生成复制好代码，再使用本功能！")}),
                   form::column({preview, clear})}));

    connect(preview, &QPushButton::clicked, this, &CodePreviewWindow::preview);
    // F5 previews what the box holds, as the button does: this window's code is the pasted one, not code of its
    // own to ask for.
    auto *previewKey = new QAction(QStringLiteral("预览效果"), this);
    previewKey->setObjectName(QStringLiteral("预览效果动作"));
    previewKey->setShortcut(Qt::Key_F5);
    addAction(previewKey);
    connect(previewKey, &QAction::triggered, this, &CodePreviewWindow::preview);
    connect(clear, &QPushButton::clicked, this, [this] { ClearInputs({m_code}); });
    // Closing removes the file at once: the program may end before the closed window is destroyed.
    connect(this, &ToolWindow::closing, this, &removePreviewFile);
    setFirstFocus(m_code);
}

CodePreviewWindow::~CodePreviewWindow() { removePreviewFile(); }

void CodePreviewWindow::preview()
{
    const QString code = m_code->toPlainText();
    if (auto missing = ValidateRequired({{code, "请输入预览内容", "预览效果内容编辑框1"}})) {
        showFailure(*missing);
        return;
    }
    // The same list the page shows above the shop, here beside the code it is about.
    if (!IsStyleSheetCode(code)) {
        m_findings->setText(findingsText(ModuleRules(code)));
        m_findings->show();
    } else {
        m_findings->hide();
    }
    const QString path = previewFile();
    if (!writeGbk(path, PreviewPage(code))) {
        // Opening the old file would show other code than the user asked for.
        Services::messages().show({QStringLiteral("预览文件写入失败，请检查磁盘后重试！"), QStringLiteral("提示！"),
                                   MessageIcon::Exclamation});
        return;
    }
    Services::browser().open(path);
}

}  // namespace kelvane
