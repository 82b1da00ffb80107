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
    // Requests the server has answered so far.
    qsizetype fetches() const;
    // The paths the server was asked for so far, in order.
    QStringList requestedPaths() const;

    // kelvane-cli with this server, data folder and the given settings lines, then the window and its steps.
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
QStringList Dump(const QStringList &names);

// The generated code with its random class stem written as STEM, so that tests can compare it.
QString WithStem(const QString &code);

}  // namespace kelvane::testing
