#include "CountdownTool.h"

#include "CountdownCode.h"
#include "core/Settings.h"
#include "core/SuccessMessages.h"
#include "toolkit/Conventions.h"
#include "toolkit/Form.h"
#include "toolkit/Inputs.h"
#include "toolkit/SamplePicture.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace kelvane {
namespace {

const QString endHint = QStringLiteral("倒计时结束显示的内容(没有则无需填写)");

void setTextColour(QPlainTextEdit *box, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
}

}  // namespace

CountdownTool::CountdownTool()
    : ToolWindow(QStringLiteral("天猫淘宝添加倒计时"), {423, 386})
    , m_template(countdown::Template())
{
    m_year = form::edit(countdown::YearBox, QStringLiteral("2015"));
    m_month = form::edit(countdown::MonthBox, QStringLiteral("11"));
    m_day = form::edit(countdown::DayBox, QStringLiteral("11"));
    m_hour = form::edit(countdown::HourBox, QStringLiteral("23"));
    m_minute = form::edit(countdown::MinuteBox, QStringLiteral("59"));
    m_second = form::edit(countdown::SecondBox, QStringLiteral("59"));
    m_background = form::edit(countdown::BackgroundBox, ProgramSettings().text(setting::CountdownSampleBackground));
    m_background->setCursorPosition(0);  // the sample address shows its beginning
    m_endContent = form::codeBox("倒计时结束显示编辑框1");
    auto *generate = form::button("生成倒计时代码按钮2", QStringLiteral("点击生成并复制"));
    auto *clear = form::button("清除倒计时代码按钮1", QStringLiteral("清空代码"));

    auto *time = form::row({m_year, form::label(QStringLiteral("年")), m_month, form::label(QStringLiteral("月")),
                            m_day, form::label(QStringLiteral("日")), m_hour, form::label(QStringLiteral("时")),
                            m_minute, form::label(QStringLiteral("分")), m_second, form::label(QStringLiteral("秒"))});
    auto *style = form::column({form::row({form::label(QStringLiteral("背景图片")), m_background}),
                                form::label(QStringLiteral("倒计时结束显示的内容↓（HTML代码）")), m_endContent});
    auto *sample =
        form::row({form::Item::stretch(), SamplePicture(QStringLiteral(":/pictures/promotions/countdown-sample.svg")),
                   form::Item::stretch()});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form::group(QStringLiteral("时间设定"), time));
    layout->addWidget(form::group(QStringLiteral("设置样式"), style), 1);
    layout->addWidget(form::group(QStringLiteral("图片示例"), sample));
    layout->addLayout(form::row({form::Item::stretch(), generate, clear}));

    for (QLineEdit *box : {m_year, m_month, m_day, m_hour, m_minute, m_second, m_background})
        SelectOnClick(box);
    m_endContent->installEventFilter(this);
    // Text that arrives without the box taking the focus first (dropped, pasted from the menu) replaces the
    // hint as well: what was added is kept, the hint around it goes.
    connect(m_endContent->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (m_showingEndHint && !m_writingEndHint)
            m_firstEdit = {position, added};
    });
    connect(m_endContent, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showingEndHint || m_writingEndHint || !m_firstEdit)
            return;
        const QString added = m_endContent->toPlainText().mid(m_firstEdit->first, m_firstEdit->second);
        m_firstEdit.reset();
        hideEndHint();
        m_endContent->insertPlainText(added);
    });
    showEndHint();

    connect(generate, &QPushButton::clicked, this, &CountdownTool::generate);
    connect(clear, &QPushButton::clicked, this, &CountdownTool::clear);
    setFirstFocus(m_year);
}

void CountdownTool::showEndHint()
{
    m_writingEndHint = true;
    m_endContent->setPlainText(endHint);
    m_writingEndHint = false;
    m_showingEndHint = true;
    setTextColour(m_endContent, QColor(128, 128, 128));
}

void CountdownTool::hideEndHint()
{
    m_writingEndHint = true;
    m_endContent->clear();
    m_firstEdit.reset();
    m_writingEndHint = false;
    m_showingEndHint = false;
    setTextColour(m_endContent, Qt::black);
}

bool CountdownTool::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_endContent) {
        if (event->type() == QEvent::FocusIn && m_showingEndHint)
            hideEndHint();
        else if (event->type() == QEvent::FocusOut && m_endContent->document()->isEmpty())
            showEndHint();
    }
    return ToolWindow::eventFilter(watched, event);
}

void CountdownTool::generate()
{
    const countdown::CountdownInputs inputs{
        m_year->text(),       m_month->text(),
        m_day->text(),        m_hour->text(),
        m_minute->text(),     m_second->text(),
        m_background->text(), m_showingEndHint ? QString() : m_endContent->toPlainText()};
    present(countdown::Fill(m_template, inputs), success::Countdown);
    m_template.restore();
}

void CountdownTool::clear()
{
    ClearInputs({m_year, m_month, m_day, m_hour, m_minute, m_second, m_background});
    // The end-content box is emptied without the focus, so its own rule gives it the hint back.
    showEndHint();
}

}  // namespace kelvane
