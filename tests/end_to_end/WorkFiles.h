#pragma once

#include "EditionTexts.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reading back what the program wrote into its working folder: the results file and
// "Protokol", both Windows-1251 with CR LF line ends.
namespace WorkFiles {

QByteArray Read(const QString& path);

// The lines of a Windows-1251 text, split at CR LF; the empty piece after the last line end is
// dropped.
QStringList Cp1251Lines(const QByteArray& bytes);

// What is wrong with the bytes of a text file of the program, or empty when nothing is: every
// byte a Windows-1251 character, every line ended by CR LF and no CR or LF alone.
QString Cp1251CrLfFault(const QByteArray& bytes);

// One line of the results file. The pupil entry must match pupilPattern; the groups "pupil",
// "score", "time" and "grade" capture its parts.
QRegularExpression ResultsLine(const EngineTexts& texts, const QString& pupilPattern);

// The summary line at the end of a protocol block, with the same groups.
QRegularExpression SummaryLine(const EngineTexts& texts, const QString& pupilPattern);

// The separator line that opens every block of "Protokol".
QString ProtocolSeparator();

} // namespace WorkFiles
