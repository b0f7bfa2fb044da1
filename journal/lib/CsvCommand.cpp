#include "CsvCommand.h"

#include "CsvWriter.h"
#include "ResultsFolder.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>

namespace {

// The standard error stream is often a terminal, and a file name in a shared folder may hold an
// escape sequence that would set its title or clear its screen, a line end that fakes a message
// of ours or a direction override that turns it around. Such characters are printed as \xHH or
// \uHHHH, so the teacher sees what is there and the terminal does nothing.
QString ForTerminal(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        const bool direction = u == 0x061C || u == 0x200E || u == 0x200F ||
                               (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (control)
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (direction)
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

namespace {

// A line of a results file that the teacher should look at, as standard error lists it.
struct LineNote {
    QString computer;
    int line = 0;
    QString what;
};

// The notes of all files by computer and line, as the files read.
QList<LineNote> LineNotes(const FolderScan& scan) {
    QList<LineNote> notes;
    for (const StrayLine& s : scan.strays)
        notes.append(LineNote{s.computer, s.line,
                              QLatin1String("not a results line (%1)")
                                  .arg(QLatin1String(StrayLine::reasonSource(s.reason)))});
    for (const ResultRecord& r : scan.records) {
        if (r.mayBeCutShort)
            notes.append(
                LineNote{r.computer, r.line, QStringLiteral("no line end, may be cut short")});
    }
    std::stable_sort(notes.begin(), notes.end(), [](const LineNote& a, const LineNote& b) {
        return a.computer != b.computer ? a.computer < b.computer : a.line < b.line;
    });
    return notes;
}

} // namespace

int CsvCommand::run(const QString& folder, QIODevice& out, QIODevice& err) {
    ResultsFolder results(folder);
    const FolderScan scan = results.scan();
    if (!scan.readable) {
        err.write(QCoreApplication::translate("CsvCommand", "%1: the folder cannot be read\n")
                      .arg(ForTerminal(folder))
                      .toLocal8Bit());
        return FolderUnreadable;
    }
    out.write(CsvWriter::document(scan.records));
    for (const LineNote& n : LineNotes(scan))
        err.write((ForTerminal(n.computer) + QLatin1Char(':') + QString::number(n.line) +
                   QLatin1String(": ") + n.what + QLatin1Char('\n'))
                      .toLocal8Bit());
    if (scan.strayCount > scan.strays.size())
        err.write(QCoreApplication::translate("CsvCommand", "stray lines not listed: %1\n")
                      .arg(scan.strayCount - scan.strays.size())
                      .toLocal8Bit());
    for (const SkippedFile& f : scan.skipped)
        err.write((ForTerminal(f.name) + QLatin1String(": ") + ResultsFolder::reasonText(f.reason) +
                   QLatin1Char('\n'))
                      .toLocal8Bit());
    return 0;
}
