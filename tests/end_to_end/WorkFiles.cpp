/*
 * Turns the program's output files into something a test can check: Read fetches the bytes,
 * Cp1251CrLfFault judges them raw, and Cp1251Lines decodes them into lines for the patterns to
 * match. The fault check has to work on the bytes, since splitting into lines hides a missing last
 * line end.
 */
#include "WorkFiles.h"

#include "Windows1251.h"

#include <QFile>

namespace WorkFiles {

// A file that can't be opened gives the same empty array as an empty file.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Cp1251Lines(const QByteArray& bytes) {
    QStringList lines = Windows1251::Decode(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString Cp1251CrLfFault(const QByteArray& bytes) {
    // Every other byte is a character of the code page; 0x98 it leaves undefined.
    if (bytes.contains('\x98'))
        return QStringLiteral("not Windows-1251");
    // Each CR LF pair holds one LF, so a higher count of LF means one stands alone: "a\nb\r\n" has
    // two against one pair. The check for CR works the same way.
    if (bytes.count('\n') != bytes.count("\r\n"))
        return QStringLiteral("a line feed without a carriage return");
    if (bytes.count('\r') != bytes.count("\r\n"))
        return QStringLiteral("a carriage return without a line feed");
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return QStringLiteral("the last line has no line end");
    return QString();
}

// The labels are escaped because they are plain text, while pupilPattern goes in as a pattern.
// Month and day are matched without a leading zero, as in 2024-3-7.
QRegularExpression ResultsLine(const EngineTexts& e, const QString& pupilPattern) {
    const QString of = QRegularExpression::escape(e.resultsOf);
    return QRegularExpression(
        QStringLiteral("^(?<pupil>") + pupilPattern +
        QStringLiteral(") \\d{4}-[1-9]\\d?-[1-9]\\d? \\d{1,2}:\\d{1,2}") +
        QRegularExpression::escape(e.resultsScoreLabel) + QStringLiteral("(?<score>\\d+)") + of +
        QStringLiteral("30") + QRegularExpression::escape(e.resultsTimeLabel) +
        QStringLiteral("(?<time>\\d+)") + of + QStringLiteral("600") +
        QRegularExpression::escape(e.resultsGradeLabel) + QStringLiteral("(?<grade>\\d+)$"));
}

QRegularExpression SummaryLine(const EngineTexts& e, const QString& pupilPattern) {
    // This form of arg fills all places in one pass, so a "%2" inside pupilPattern would not be
    // replaced in turn.
    return QRegularExpression(
        QStringLiteral("^(?<pupil>%1) .*%2(?<grade>\\d+)%3(?<score>\\d+)%4(?<time>\\d+)%5$")
            .arg(pupilPattern, QRegularExpression::escape(e.summaryGradeLabel),
                 QRegularExpression::escape(e.summaryScoreLabel),
                 QRegularExpression::escape(e.summaryTimeLabel),
                 QRegularExpression::escape(e.summaryEnd)));
}

QString ProtocolSeparator() {
    return QString(42, QLatin1Char('-'));
}

} // namespace WorkFiles
