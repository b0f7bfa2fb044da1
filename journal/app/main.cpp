// termiko-journal: the teacher's journal of a working folder's results files, or with --csv
// their CSV on standard output for a script, or with --xlsx their workbook in a file.

#include "CsvCommand.h"
#include "JournalWindow.h"
#include "StandardStreams.h"
#include "StartFolder.h"
#include "Translations.h"
#include "XlsxCommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>
#include <memory>

namespace {

// The command line's own modes need no display; a script may run them on a server without one.
bool NeedsWindow(int argc, char* argv[]) {
    // The raw arguments are read by hand because the parser needs an application object, and which
    // kind to build depends on this answer.
    for (int i = 1; i < argc; ++i) {
        // The list has to keep up with the options main() registers: a windowless mode left out
        // here would build a QApplication, which normally needs a display.
        for (const char* option :
             {"--csv", "--xlsx", "-h", "--help", "--help-all", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return false;
        }
        // The file may come in the same argument, as QCommandLineParser also takes it.
        if (std::strncmp(argv[i], "--xlsx=", 7) == 0)
            return false;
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
    const QCommandLineOption xlsx(
        QStringLiteral("xlsx"),
        QCoreApplication::translate("main", "Write the spreadsheet of all results of the folder, "
                                            "a sheet for each class, to FILE and exit."),
        QStringLiteral("FILE"));
    parser.addOption(xlsx);
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QCoreApplication::translate("main",
                                    "The working folder. By default --csv and --xlsx read the "
                                    "current folder, and the window opens the folder it "
                                    "showed last or asks for one."),
        QStringLiteral("[FOLDER]"));
    parser.process(*app);

    // The folder is made absolute once, here: nothing later goes by the process's current
    // folder, which a file dialog or a library may change.
    const QString given = parser.positionalArguments().value(0);
    const QString startedIn = QDir::currentPath();
    QString folder = given.isEmpty() ? QString() : QDir(startedIn).absoluteFilePath(given);
    if (parser.isSet(csv)) {
        if (folder.isEmpty())
            folder = startedIn;
        KeepStandardStreamsBinary();
        QFile out, err;
        if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
            return CsvCommand::FolderUnreadable;
        return CsvCommand::run(folder, out, err);
    }

    if (parser.isSet(xlsx)) {
        if (folder.isEmpty())
            folder = startedIn;
        QFile err;
        if (!err.open(stderr, QIODevice::WriteOnly))
            return XlsxCommand::FolderUnreadable;
        return XlsxCommand::run(parser.value(xlsx), folder, err);
    }

    QSettings settings(QStringLiteral("termiko"), QStringLiteral("termiko-journal"));
    if (folder.isEmpty())
        folder = StartFolder::Remembered(settings);
    if (folder.isEmpty()) {
        folder = QFileDialog::getExistingDirectory(
            nullptr, QCoreApplication::translate("main", "Choose the working folder"),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
        if (folder.isEmpty())
            return 0;
    }
    JournalWindow window(QDir(startedIn).absoluteFilePath(folder));
    window.show();
    const int status = app->exec();
    StartFolder::Remember(settings, window.folder());
    return status;
}
