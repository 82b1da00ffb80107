/*
 * Builds the "软件设置" window. It groups every setting from AllSettings by GroupOf and gives each
 * group one scrollable tab. Each row holds a label, an edit filled with the stored value, a
 * restore button and a hidden problem label. Every edit change reruns SettingProblem on that field
 * and then rescans all fields, enabling the save button only while no field reports a problem.
 * Saving writes every edit's text to the path ProgramSettings was loaded from, reloads it and
 * emits saved. The template-server test fetches one known file on a BackgroundRun and shows the
 * outcome through a post back to the window.
 */
#include "SettingsWindow.h"

#include "SettingCaptions.h"
#include "core/SettingRules.h"
#include "core/Settings.h"
#include "platform/RemoteTemplates.h"
#include "platform/Services.h"
#include "toolkit/BackgroundRun.h"
#include "toolkit/Form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <map>

namespace kelvane {
namespace {

// A file every template pack holds: the full-screen poster template.
constexpr char KnownPackFolder[] = "2.2";
// The folder and file are used together as the probe: the server counts as working only if this
// one file comes back non-empty.
constexpr char KnownPackFile[] = "quanping.txt";

}  // namespace

// The order of steps matters here. groupPage fills m_fields, and check writes to m_save, so the
// save button must exist before the first check.
SettingsWindow::SettingsWindow()
    : ToolWindow(QStringLiteral("软件设置"), {760, 560}, OnClose::LeaveMainWindow)
{
    // std::map keeps its keys sorted, so the tabs follow SettingGroup's order. Inside a group,
    // settings keep the order AllSettings gives them.
    std::map<SettingGroup, QList<const SettingDefinition *>> groups;
    for (const SettingDefinition *setting : AllSettings())
        groups[GroupOf(*setting)].append(setting);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("设置分组选择夹"));
    for (const auto &[group, settings] : groups)
        tabs->addTab(groupPage(settings), GroupTitle(group));

    auto *testServer = form::button("测试模板服务器按钮", QStringLiteral("测试模板服务器"));
    m_serverResult = form::label(QString(), "模板服务器测试结果标签");
    m_serverResult->setWordWrap(true);
    m_save = form::button("保存设置按钮", QStringLiteral("保存设置"));
    auto *close = form::button("关闭设置按钮", QStringLiteral("关闭"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(form::row({testServer, m_serverResult, form::Item::stretch(), m_save, close}));
    // This lets the test result take the spare width of the button row, so long messages wrap
    // beside the buttons instead of pushing them aside.
    layout->setStretchFactor(m_serverResult, 1);

    m_serverTest = new BackgroundRun(this, testServer);
    connect(testServer, &QPushButton::clicked, this, &SettingsWindow::testTemplateServer);
    connect(m_save, &QPushButton::clicked, this, &SettingsWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // This initial pass runs once, before any edit is typed in. It marks stored values that are
    // already invalid, so the save button starts out disabled if any field has a problem.
    for (const Field &field : std::as_const(m_fields))
        check(field);
    setFirstFocus(m_fields.value(QString::fromLatin1(setting::TemplateServer.key)).edit);
}

QWidget *SettingsWindow::groupPage(const QList<const SettingDefinition *> &settings)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const SettingDefinition *setting : settings) {
        const QString key = QString::fromLatin1(setting->key);
        // The window's own words where it has them; the key (the name in kelvane.conf) and the table's
        // meaning as the tip.
        const QString caption = SettingCaption(*setting);
        // An empty caption falls back to the table's meaning, so no row ever has a blank label.
        auto *meaning = new QLabel(caption.isEmpty() ? QString::fromUtf8(setting->meaning) : caption);
        meaning->setWordWrap(true);
        meaning->setToolTip(key + QStringLiteral("：") + QString::fromUtf8(setting->meaning));
        meaning->setMinimumWidth(220);
        // An empty stored value means the default, and the placeholder below then shows the
        // default in grey.
        auto *edit = new QLineEdit(ProgramSettings().stored(*setting));
        edit->setObjectName(key);
        edit->setPlaceholderText(QString::fromUtf8(setting->defaultValue));
        edit->setToolTip(key);
        edit->setClearButtonEnabled(true);
        auto *restore = new QPushButton(QStringLiteral("恢复默认"));
        restore->setObjectName(key + QStringLiteral("恢复默认按钮"));
        auto *problem = new QLabel;
        problem->setObjectName(key + QStringLiteral("提示标签"));
        problem->setStyleSheet(QStringLiteral("color: #c40000;"));
        problem->setWordWrap(true);
        problem->hide();
        meaning->setBuddy(edit);

        // The label spans two grid rows, so the problem label can sit under the edit and the
        // restore button. Each setting therefore takes two rows, which is why row advances by 2.
        grid->addWidget(meaning, row, 0, 2, 1, Qt::AlignTop);
        grid->addWidget(edit, row, 1);
        grid->addWidget(restore, row, 2);
        grid->addWidget(problem, row + 1, 1, 1, 2);
        row += 2;

        // The Field is copied into the lambda by value. Its pointers stay valid for the window's
        // life, because the widgets belong to the page. Clearing through the restore button also
        // emits textChanged, so a restored field is rechecked too.
        const Field field{setting, edit, problem};
        m_fields.insert(key, field);
        connect(edit, &QLineEdit::textChanged, this, [this, field] { check(field); });
        // Empty is the default: the grey hint is then what the program uses.
        connect(restore, &QPushButton::clicked, edit, &QLineEdit::clear);
    }
    // The extra stretch row after the last setting keeps the rows packed at the top of a tall
    // page.
    grid->setRowStretch(row, 1);

    auto *scroll = new QScrollArea;
    // This makes the page follow the scroll area's width, so only vertical scrolling appears and
    // the column stretch above can take effect.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

void SettingsWindow::check(const Field &field)
{
    const QString problem = SettingProblem(*field.setting, field.edit->text());
    field.problem->setText(problem);
    field.problem->setVisible(!problem.isEmpty());
    field.edit->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("border: 1px solid #c40000;"));

    bool allFine = true;
    // This reads every field's last shown problem rather than rechecking each one. It relies on
    // each field having been checked at least once, which the constructor's initial pass
    // guarantees.
    for (const Field &each : std::as_const(m_fields))
        allFine = allFine && each.problem->text().isEmpty();
    m_save->setEnabled(allFine);
}

void SettingsWindow::save()
{
    QHash<QString, QString> values;
    // Every field is written, including empty ones, so the file always records every key the
    // window knows.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        values.insert(it.key(), it->edit->text());
    const QString path = ProgramSettings().path();
    if (!Settings::write(path, values)) {
        Services::messages().show({QStringLiteral("设置保存失败，无法写入 %1，请检查文件夹的权限后重试！").arg(path),
                                   QStringLiteral("提示！"), MessageIcon::Exclamation});
        return;
    }
    // Tools read their settings each time they use them, so the program goes on with the new values at once.
    ProgramSettings().load(path);
    // The signal is emitted only after the reload, so anything listening for it reads the new
    // values.
    Q_EMIT saved();
    Services::messages().show(
        {QStringLiteral("设置已保存，立即生效。"), QStringLiteral("提示"), MessageIcon::Information});
}

void SettingsWindow::testTemplateServer()
{
    const Field server = m_fields.value(QString::fromLatin1(setting::TemplateServer.key));
    // An invalid address stops the test before any fetch starts: the result label shows the same
    // problem, and focus returns to the edit.
    if (const QString problem = SettingProblem(*server.setting, server.edit->text()); !problem.isEmpty()) {
        m_serverResult->setText(problem);
        server.edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString base = server.edit->text().trimmed();
    m_serverResult->setText(QStringLiteral("正在测试模板服务器..."));
    // Only these copies (the trimmed base and the label pointer) travel into the background work.
    // The label is touched only inside context.post, never inside the fetch itself.
    QLabel *result = m_serverResult;
    m_serverTest->start([base, result](RunContext &context) {
        // Any non-empty result counts as success. An empty result covers every failure alike, so
        // the message cannot tell an unreachable server apart from a missing file.
        const bool works =
            !FetchTemplateFrom(base, QString::fromLatin1(KnownPackFolder), QString::fromLatin1(KnownPackFile), 0)
                 .isEmpty();
        context.post([works, result] {
            const QString text =
                works
                    ? QStringLiteral("模板服务器可以使用：已取得模板文件 %1。").arg(QString::fromLatin1(KnownPackFile))
                    : QStringLiteral("模板服务器无法使用：取不到模板文件 %1，请检查地址。")
                          .arg(QString::fromLatin1(KnownPackFile));
            result->setText(text);
            Services::messages().show(
                {text, QStringLiteral("提示"), works ? MessageIcon::Information : MessageIcon::Exclamation});
        });
    });
}

}  // namespace kelvane
