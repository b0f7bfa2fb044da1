// termiko-journal: the teacher's journal of a working folder's results files, or with --csv
// their CSV on standard output for a script.

#include "CsvCommand.h"
#include "JournalWindow.h"
#include "Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <cstring>
#include <memory>

namespace {

// The command line's own modes need no display; a script may run them on a server without one.
bool NeedsWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option :
             {"--csv", "-h", "--help", "--help-all", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("termiko-journal"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERMIKO_VERSION));
    std::unique_ptr<QCoreApplication> app;
    if (NeedsWindow(argc, argv))
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    Translations::install(*app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "The teacher's journal: the results of every classroom computer in one table."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QCoreApplication::translate("main", "Write the CSV of all results of the folder to "
                                            "standard output and exit."));
    parser.addOption(csv);
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QCoreApplication::translate("main", "The working folder; the current folder by default."),
        QStringLiteral("[FOLDER]"));
    parser.process(*app);

    const QString folder = parser.positionalArguments().value(0, QStringLiteral("."));
    if (parser.isSet(csv)) {
        QFile out, err;
        if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
            return CsvCommand::FolderUnreadable;
        return CsvCommand::run(folder, out, err);
    }

    JournalWindow window(QDir(folder).absolutePath());
    window.show();
    return app->exec();
}
