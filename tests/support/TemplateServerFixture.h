#pragma once

#include "CliRun.h"
#include "LoopbackServer.h"
#include "ToolRun.h"

#include <QStringList>
#include <QTemporaryDir>

namespace kelvane::testing {

// A template server on 127.0.0.1 that serves the templates a test writes, a settings file pointing the
// program at it, and a data folder of its own for each test.
class TemplateServerFixture {
public:
    TemplateServerFixture();

    // Writes ruanjian/2.2/<file> on the server.
    void putTemplate(const QString &file, const QString &text);
    // Writes a file (a template of another folder, a picture) at the path under the server's root.
    void putFile(const QString &path, const QByteArray &bytes);
    // Copies the whole template pack of the repository onto the server, byte for byte.
    void putPack();
    // The server itself, for answers that misbehave (LoopbackServer::setTransform).
    LoopbackServer &server() { return m_server; }
    // Requests the server has answered so far.
    qsizetype fetches() const;
    // The paths the server was asked for so far, in order.
    QStringList requestedPaths() const;

    // kelvane-cli with this server, data folder and the given settings lines, then the window and its steps. The
    // built-in pack stands in for a bad answer only when the settings say TemplateFallback=1.
    CliResult run(const QString &window, const QStringList &steps, const QStringList &settings = {}) const;
    CliResult runWithBundledPack(const QString &window, const QStringList &steps) const;

    // The template server's base address, as the settings give it.
    QString serverAddress() const { return m_server.baseUrl(); }
    QString dataFolder() const { return m_data.path(); }
    QString savedFile(const QString &name) const { return m_data.path() + "/数据保存/" + name; }
    // A file in the fixture's scratch folder, for --set-file.
    QString writeScratch(const QString &name, const QString &text) const;

private:
    QTemporaryDir m_templates;
    QTemporaryDir m_data;
    QTemporaryDir m_scratch;
    LoopbackServer m_server;
};

// "--set", "name=value"
QStringList Set(const QString &name, const QString &value);
QStringList Click(const QString &name);
// The click, then waiting until the window's background work (a template fetch) has ended.
QStringList ClickAndWait(const QString &name);
QStringList Dump(const QStringList &names);
// The steps with a wait after each click that follows no other click, so that its background work ends before
// the next step; clicks right after a click stay together (the buttons of the window the first one opened,
// which a wait would dismiss).
QStringList WaitingAfterClicks(const QStringList &steps);

// The generated code with its random class stem written as STEM, so that tests can compare it.
QString WithStem(const QString &code);

}  // namespace kelvane::testing
