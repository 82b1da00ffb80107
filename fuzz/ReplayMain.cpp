// Feeds stored inputs to the fuzz targets, so every build checks the findings without a fuzzer:
//   kelvane-fuzz-replay --list                  the targets and their seed folders under tests/data
//   kelvane-fuzz-replay FOLDER                  every file of FOLDER/<target>/ to its target
//   kelvane-fuzz-replay TARGET FILE...          the files to one target
//   kelvane-fuzz-replay --seeds DATA            every target's seeds under the folder DATA (tests/data)
#include "FuzzTargets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

using kelvane::fuzz::Target;

// Reads the whole file, names it on stdout, then runs the target. It returns false only when the
// file cannot be opened; a finding aborts instead of returning.
bool replayFile(const Target &target, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Printed first: a finding aborts the program, and the last line then names the file.
    std::printf("%s %s\n", target.name, qPrintable(path));
    std::fflush(stdout);
    target.run(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    return true;
}

// Accepts a single file or a folder, and a folder is walked recursively with hidden files
// included. The shared counter goes up before each file is tried, so a file that fails is counted
// too.
bool replayTree(const Target &target, const QString &path, int &files)
{
    if (QFileInfo(path).isFile()) {
        ++files;
        return replayFile(target, path);
    }
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        ++files;
        if (!replayFile(target, it.next()))
            return false;
    }
    return true;
}

// Each target's seed paths are joined to dataFolder. A missing seed path stops the run with 1, so
// a renamed or absent seed cannot pass unnoticed.
int replaySeeds(const QString &dataFolder)
{
    int files = 0;
    for (const Target &target : kelvane::fuzz::Targets()) {
        for (const QString &seed : target.seeds) {
            const QString path = dataFolder + QLatin1Char('/') + seed;
            if (!QFileInfo::exists(path)) {
                std::fprintf(stderr, "%s: no seed %s\n", target.name, qPrintable(path));
                return 1;
            }
            if (!replayTree(target, path, files))
                return 1;
        }
    }
    std::printf("replayed %d seeds\n", files);
    return 0;
}

// Every subfolder must be named after a target. Files lying directly in folder are not replayed,
// because only directories are listed. A missing folder or an unknown subfolder name returns 2,
// and an unreadable file returns 1.
int replayFolder(const QString &folder)
{
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "no folder %s\n", qPrintable(folder));
        return 2;
    }
    int files = 0;
    // Subfolders are visited in name order, so repeated runs replay in the same sequence.
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const Target *target = kelvane::fuzz::FindTarget(name.toStdString());
        if (!target) {
            std::fprintf(stderr, "%s/%s names no target\n", qPrintable(folder), qPrintable(name));
            return 2;
        }
        if (!replayTree(*target, folder + QLatin1Char('/') + name, files))
            return 1;
    }
    std::printf("replayed %d files\n", files);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // Arguments are decoded with the local 8-bit encoding so that paths with non-ASCII names open.
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    // value(0) yields an empty string when no argument was given, so this test needs no size
    // check.
    if (arguments.value(0) == QLatin1String("--list")) {
        for (const Target &target : kelvane::fuzz::Targets())
            std::printf("%s %s\n", target.name, qPrintable(target.seeds.join(QLatin1Char(' '))));
        return 0;
    }
    // This must be tested before the one-argument case. "--seeds" followed by a folder is two
    // arguments, while "--seeds" alone reaches replayFolder as a folder name.
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--seeds"))
        return replaySeeds(arguments[1]);
    if (arguments.size() == 1)
        return replayFolder(arguments[0]);
    // The first argument is the target and the rest are files. "--seeds a b" also ends up here and
    // is reported as no target.
    if (arguments.size() >= 2) {
        const Target *target = kelvane::fuzz::FindTarget(arguments[0].toStdString());
        if (!target) {
            std::fprintf(stderr, "no target %s\n", qPrintable(arguments[0]));
            return 2;
        }
        for (const QString &path : arguments.mid(1)) {
            if (!replayFile(*target, path))
                return 1;
        }
        return 0;
    }
    // Reached only when there are no arguments.
    std::fprintf(stderr, "usage: kelvane-fuzz-replay --list | --seeds DATA | FOLDER | TARGET FILE...\n");
    return 2;
}
