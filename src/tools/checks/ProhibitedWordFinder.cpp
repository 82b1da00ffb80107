#include "ProhibitedWordFinder.h"

#include "ProhibitedWords.h"
#include "platform/RemoteTemplates.h"
#include "platform/Services.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace kelvane {
namespace {

const QString prompt = QStringLiteral("输入您要查找的词/文案：");

}  // namespace

ProhibitedWordFinder::ProhibitedWordFinder()
    : ToolWindow(QStringLiteral("查找违禁词"), {376, 268}, OnClose::LeaveMainWindow)
{
    m_text = form::codeBox("编辑框_被查找词");
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_hitList = form::codeBox("编辑框_输出词");
    m_hitList->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_hitList->setReadOnly(true);
    m_hitList->setMaximumHeight(m_hitList->fontMetrics().lineSpacing() * 3);
    m_result = form::label(prompt, "透明标签2");
    m_result->setTextFormat(Qt::PlainText);
    auto *search = form::button("按钮1", QStringLiteral("点击查找"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("此工具仅供查找参考，一切以官方为标准！")});
    notes->setObjectName(QStringLiteral("分组框6"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_result);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_hitList);
    layout->addLayout(form::row({notes, search}));

    connect(search, &QPushButton::clicked, this, &ProhibitedWordFinder::search);
    // The marks belong to the text they were found in.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_text->setExtraSelections({}); });
}

void ProhibitedWordFinder::search()
{
    using namespace prohibited_words;
    ClearInput(m_hitList);
    m_text->setExtraSelections({});
    const QStringList words =
        SplitWordList(FetchRemoteTemplate(QStringLiteral("2.2"), QStringLiteral("tm_tb_weijinci.txt")));
    if (words.isEmpty()) {
        // Without the list nothing was checked; "no prohibited words" would be a false all-clear.
        showResult(prompt, Qt::black);
        Services::messages().show({QStringLiteral("违禁词库获取失败，请检查网络后重试！"), QStringLiteral("提示！"),
                                   MessageIcon::Exclamation});
        return;
    }
    const QString text = m_text->toPlainText();
    const QStringList hits = FindHits(text, words);
    if (hits.isEmpty()) {
        showResult(QStringLiteral("您的内容没有违禁词！"), Qt::black);
        return;
    }
    SetInputText(m_hitList, HitList(hits));
    showResult(QStringLiteral("您的内容包含以下%1个违禁词！").arg(hits.size()), QColor(255, 0, 0));
    markHits(hits);
}

void ProhibitedWordFinder::showResult(const QString &text, const QColor &colour)
{
    m_result->setText(text);
    m_result->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void ProhibitedWordFinder::markHits(const QStringList &hits)
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto &[position, length] : prohibited_words::Occurrences(m_text->toPlainText(), hits)) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_text->document());
        mark.cursor.setPosition(int(position));
        mark.cursor.setPosition(int(position + length), QTextCursor::KeepAnchor);
        mark.format.setForeground(QColor(255, 0, 0));
        marks.append(mark);
    }
    m_text->setExtraSelections(marks);
}

}  // namespace kelvane
