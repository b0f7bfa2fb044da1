// Appends protocol blocks to a file as one computer of a classroom would: append_blocks <file>
// <computer> <blocks>. Every block holds 40 lines naming the computer and the block. "opened" on
// standard output says the folder has been opened, as the program opens it when it starts; the
// blocks go out once a line comes in on standard input.

#include "DataFileWriter.h"
#include "ProtocolFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    // The protocol file of the folder the file lies in: the test names it "Protokol".
    DataFileWriter files(QFileInfo(args[1]).path());
    std::fputs("opened\n", stdout);
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 3;
    ProtocolFile file(files, QStringLiteral("------------------------------------------"));
    const int blocks = args[3].toInt();
    for (int b = 0; b < blocks; ++b) {
        QStringList protocol;
        for (int line = 0; line < 40; ++line)
            protocol << QStringLiteral("%1 block %2 line %3 Ученик").arg(args[2]).arg(b).arg(line);
        if (!file.Save(protocol))
            return 1;
    }
    return 0;
}
