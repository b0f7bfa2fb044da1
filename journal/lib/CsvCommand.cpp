#include "CsvCommand.h"

#include "CsvWriter.h"
#include "ResultsFolder.h"

#include <QCoreApplication>
#include <QIODevice>

int CsvCommand::run(const QString& folder, QIODevice& out, QIODevice& err) {
    ResultsFolder results(folder);
    const FolderScan scan = results.scan();
    if (!scan.readable) {
        err.write(QCoreApplication::translate("CsvCommand", "%1: the folder cannot be read\n")
                      .arg(folder)
                      .toLocal8Bit());
        return FolderUnreadable;
    }
    out.write(CsvWriter::document(scan.records));
    for (const StrayLine& s : scan.strays)
        err.write((s.computer + QLatin1Char(':') + QString::number(s.line) +
                   QLatin1String(": not a results line\n"))
                      .toLocal8Bit());
    if (scan.strayCount > scan.strays.size())
        err.write(QCoreApplication::translate("CsvCommand", "stray lines not listed: %1\n")
                      .arg(scan.strayCount - scan.strays.size())
                      .toLocal8Bit());
    for (const SkippedFile& f : scan.skipped)
        err.write(
            (f.name + QLatin1String(": ") + ResultsFolder::reasonText(f.reason) + QLatin1Char('\n'))
                .toLocal8Bit());
    return 0;
}
