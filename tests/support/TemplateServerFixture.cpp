/*
 * Sets up a loopback server whose root is a temporary templates folder. Tests fill that folder
 * file by file or from the repository's template pack, then run kelvane-cli against the server
 * through a generated settings file. The data and scratch folders live as long as the fixture. The
 * free functions build the step lists that follow the window name.
 */
#include "TemplateServerFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace kelvane::testing {

// m_templates is declared before m_server, so the folder exists before the server is built and
// outlives it.
TemplateServerFixture::TemplateServerFixture() { m_server.serveFolder(m_templates.path()); }

void TemplateServerFixture::putTemplate(const QString &file, const QString &text)
{
    // For example, putTemplate("a.html", …) writes ruanjian/2.2/a.html below the server root,
    // encoded as UTF-8.
    putFile("ruanjian/2.2/" + file, text.toUtf8());
}

void TemplateServerFixture::putFile(const QString &path, const QByteArray &bytes)
{
    const QString full = m_templates.filePath(path);
    // Parent folders are created first, so nested paths work; if the file cannot be opened,
    // nothing is written and no error is raised.
    QDir().mkpath(QFileInfo(full).path());
    QFile out(full);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

void TemplateServerFixture::putPack()
{
    const QDir pack(QStringLiteral(KELVANE_SOURCE_DIR "/templates"));
    QDirIterator files(pack.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile in(path);
        // Each file keeps its path relative to the pack folder, so <source>/templates/x/y.css is
        // served as x/y.css.
        if (in.open(QIODevice::ReadOnly))
            putFile(pack.relativeFilePath(path), in.readAll());
    }
}

qsizetype TemplateServerFixture::fetches() const { return m_server.requests().size(); }

QStringList TemplateServerFixture::requestedPaths() const
{
    QStringList paths;
    for (const LoopbackServer::Request &request : m_server.requests())
        paths << QString::fromUtf8(request.target);
    return paths;
}

CliResult TemplateServerFixture::run(const QString &window, const QStringList &steps, const QStringList &settings) const
{
    // The TemplateServer line comes first and the caller's lines follow it, all written into a
    // settings file in the scratch folder.
    const QStringList lines{"TemplateServer=" + m_server.baseUrl()};
    const QString settingsPath = WriteSettingsFile(m_scratch.path(), lines + settings);
    return RunCli(QStringList{"--settings", settingsPath, "--data-dir", m_data.path(), window} + steps);
}

CliResult TemplateServerFixture::runWithBundledPack(const QString &window, const QStringList &steps) const
{
    return RunCli(QStringList{"--data-dir", m_data.path(), window} + steps);
}

QString TemplateServerFixture::writeScratch(const QString &name, const QString &text) const
{
    QFile out(m_scratch.filePath(name));
    if (out.open(QIODevice::WriteOnly))
        out.write(text.toUtf8());
    return out.fileName();
}

QStringList Set(const QString &name, const QString &value) { return {"--set", name + "=" + value}; }

QStringList Click(const QString &name) { return {"--click", name}; }

QStringList ClickAndWait(const QString &name) { return {"--click", name, "--wait"}; }

// A wait follows a click's name only when the step two before that --click is not itself --click
// and the next step is not already --wait. For example, --click A --click B --set x=1 becomes
// --click A --wait --click B --set x=1. A trailing --click with no name is copied without a wait.
QStringList WaitingAfterClicks(const QStringList &steps)
{
    QStringList waiting;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        waiting << steps[i];
        const bool clickAfterClick = i >= 2 && steps[i - 2] == QLatin1String("--click");
        if (steps[i] == QLatin1String("--click") && i + 1 < steps.size()) {
            waiting << steps[++i];
            if (!clickAfterClick && steps.value(i + 1) != QLatin1String("--wait"))
                waiting << QStringLiteral("--wait");
        }
    }
    return waiting;
}

QStringList Dump(const QStringList &names)
{
    QStringList steps;
    for (const QString &name : names)
        steps << "--dump" << name;
    return steps;
}

QString WithStem(const QString &code)
{
    // Matches kelvane_lunbo_ followed by a lower, an upper and a lower letter and three digits,
    // e.g. kelvane_lunbo_aBc123; every match is replaced.
    static const QRegularExpression stem("kelvane_lunbo_[a-z][A-Z][a-z][0-9]{3}");
    QString text = code;
    return text.replace(stem, "STEM");
}

}  // namespace kelvane::testing
