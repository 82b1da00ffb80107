#include "ProhibitedWordFinder.h"

#include "ProhibitedWords.h"
#include "TextMarks.h"
#include "platform/RemoteTemplates.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtMath>

namespace kelvane {
namespace {

const QString prompt = QStringLiteral("输入您要查找的词/文案：");

// What a search found in the text it was given.
struct Findings {
    QStringList hits;
    QList<TextMarks::BlockMarks> marks;
};

}  // namespace

ProhibitedWordFinder::ProhibitedWordFinder()
    : ToolWindow(QStringLiteral("查找违禁词"), {376, 268}, OnClose::LeaveMainWindow)
{
    withoutPreview();
    m_text = form::codeBox("编辑框_被查找词");
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_hitList = form::codeBox("编辑框_输出词");
    m_hitList->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_hitList->setReadOnly(true);
    // Three whole lines: the document's margins and the frame come on top of the lines themselves.
    m_hitList->setFixedHeight(m_hitList->fontMetrics().lineSpacing() * 3 +
                            qCeil(m_hitList->document()->documentMargin() * 2) + m_hitList->frameWidth() * 2);
    m_result = form::label(prompt, "透明标签2");
    m_result->setTextFormat(Qt::PlainText);
    auto *search = form::button("按钮1", QStringLiteral("点击查找"));
    auto *notes = form::notes(QStringLiteral("使用说明"), {QStringLiteral("此工具仅供查找参考，一切以官方为标准！")});
    notes->setObjectName(QStringLiteral("分组框6"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_result);
    layout->addWidget(m_text, 1);
    layout->addWidget(form::label(QStringLiteral("检测到的违禁词"), "违禁词列表标签"));
    layout->addWidget(m_hitList);
    layout->addLayout(form::row({notes, search}));

    m_run = new BackgroundRun(this, search);
    // The marks belong to the text they were found in: they go when it changes.
    m_marks = new TextMarks(this, m_text);
    connect(search, &QPushButton::clicked, this, &ProhibitedWordFinder::search);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { ++m_textVersion; });
}

void ProhibitedWordFinder::search()
{
    ClearInput(m_hitList);
    m_marks->clear();
    const QString text = m_text->toPlainText();
    const quint64 version = m_textVersion;
    // The list is fetched and the text searched off the window's thread: a slow server or a long text with many
    // hits never holds the window.
    m_run->start([this, text, version](RunContext &context) {
        using namespace prohibited_words;
        const QStringList words =
            ListedWords(FetchRemoteTemplate(QStringLiteral("2.2"), QStringLiteral("tm_tb_weijinci.txt")));
        if (words.isEmpty()) {
            // Without the list nothing was checked; "no prohibited words" would be a false all-clear.
            context.post([this] {
                showResult(prompt, Qt::black);
                Services::messages().show({QStringLiteral("违禁词库获取失败，请检查网络后重试！"),
                                           QStringLiteral("提示！"), MessageIcon::Exclamation});
            });
            return;
        }
        Findings findings;
        findings.hits = FindHits(text, words);
        if (!findings.hits.isEmpty()) {
            QTextCharFormat red;
            red.setForeground(QColor(255, 0, 0));
            findings.marks = TextMarks::ForStretches(text, MarkedStretches(text, findings.hits), red);
        }
        context.post(
            [this, findings = std::move(findings), version] { showFindings(findings.hits, findings.marks, version); });
    });
}

void ProhibitedWordFinder::showFindings(const QStringList &hits, const QList<TextMarks::BlockMarks> &marks,
                                        quint64 version)
{
    if (hits.isEmpty()) {
        showResult(QStringLiteral("您的内容没有违禁词！"), Qt::black);
        return;
    }
    SetInputText(m_hitList, prohibited_words::HitList(hits));
    showResult(QStringLiteral("您的内容包含以下%1个违禁词！").arg(hits.size()), QColor(255, 0, 0));
    // Text typed during the search has other positions: its marks would fall beside the words.
    if (version == m_textVersion)
        m_marks->show(marks);
}

void ProhibitedWordFinder::showResult(const QString &text, const QColor &colour)
{
    m_result->setText(text);
    m_result->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

}  // namespace kelvane
