/*
 * Implements the recording desktop: message boxes answer from a queue, the clipboard keeps a
 * history of writes, folders and the colour chooser return whatever they were told, and
 * InstallRecordingDesktop hands all five services to Services while keeping plain pointers for
 * reading back what happened.
 */
#include "RecordingServices.h"

#include <QDir>

namespace kelvane {

MessageAnswer RecordingMessages::show(const Message &message)
{
    m_shown.append(message);
    if (onShow)
        onShow(message);
    // With nothing queued, a Yes/No box is answered Yes and any other box Ok.
    MessageAnswer answer = message.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    // Plain Ok boxes never take a queued answer. For example, queue No, then show an Ok box and
    // then a Yes/No box: the Ok box gets Ok and the Yes/No box gets No.
    if (message.buttons != MessageButtons::Ok && !m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    return answer;
}

void RecordingClipboard::setText(const QString &text)
{
    // A refused write changes neither the text nor the history, so wasSet() stays false.
    if (m_refusesWrites)
        return;
    m_text = text;
    m_history.append(text);
}

FixedFolders::FixedFolders(QString desktop, QString data)
    : m_desktop(std::move(desktop))
    , m_data(std::move(data))
{
}

QString FixedFolders::data() const
{
    // The folder is created on every read, so callers can write into it at once.
    QDir().mkpath(m_data);
    return m_data;
}

QString FixedFolders::pick(const QString &title)
{
    m_pickTitles.append(title);
    // Trimmed, so an answer of blanks only counts as empty, which means a cancel.
    return m_pickAnswer.trimmed();
}

std::optional<QColor> FixedColorChooser::choose(const QColor &initial, const QString &title)
{
    m_titles.append(title);
    m_initial.append(initial);
    return m_answer;
}

RecordingDesktop InstallRecordingDesktop(const QString &dataDir)
{
    auto messages = std::make_unique<RecordingMessages>();
    auto clipboard = std::make_unique<RecordingClipboard>();
    auto browser = std::make_unique<RecordingBrowser>();
    auto folders = std::make_unique<FixedFolders>(dataDir + QStringLiteral("/desktop"), dataDir);
    auto colors = std::make_unique<FixedColorChooser>();
    // The pointers are taken before the moves, because the unique_ptrs are empty once they have
    // been handed to Services.
    const RecordingDesktop desktop{messages.get(), clipboard.get(), browser.get(), folders.get(), colors.get()};
    Services::install(std::move(messages));
    Services::install(std::move(clipboard));
    Services::install(std::move(browser));
    Services::install(std::move(folders));
    Services::install(std::move(colors));
    return desktop;
}

}  // namespace kelvane
