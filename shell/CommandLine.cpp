#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace {

bool AsksHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

#ifdef TERMIKO_EDITION_BELARUSIAN
constexpr const char* kEdition = "Belarusian";
constexpr const char* kSuffix = "be";
#else
constexpr const char* kEdition = "Russian";
constexpr const char* kSuffix = "ru";
#endif

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]) {
    if (!AsksHelpOrVersion(argc, argv))
        return std::nullopt;
    // A core application needs no display; the window system is never touched on this path.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TERMIKO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Termiko, the %1 edition: a full-screen classroom test for one pupil at a time on "
            "the 8th-grade physics chapter on thermal phenomena.\n\n"
            "It runs in the current folder: it reads the class lists *.kl and its pictures "
            "there and appends to the results file, named after the computer, and to "
            "\"Protokol\" there. termiko-%2-classroom starts it in the user's own working "
            "folder ~/Termiko-%2.")
            .arg(QLatin1String(kEdition), QLatin1String(kSuffix)));
    parser.addHelpOption();
    parser.addVersionOption();
    // Prints the help or the version and ends the program; an unknown option beside them ends
    // it with a message and exit code 1.
    parser.process(app);
    return 0;
}
