/*
 * Exports a results folder as one workbook: the folder is scanned, the target checked, the records
 * arranged with the class lists, the protocol analysed if there is one, and all of it handed to
 * the export. A failure writes one line to err and ends the run there, so no file is begun before
 * the folder was read and the target checked.
 */
#include "XlsxCommand.h"

#include "ClassRosters.h"
#include "ClassSheets.h"
#include "ProtocolReader.h"
#include "ResultsFolder.h"
#include "XlsxExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>

int XlsxCommand::run(const QString& file, const QString& folder, QIODevice& err) {
    const FolderScan scan = ResultsFolder(folder).scan();
    if (!scan.readable) {
        err.write(QCoreApplication::translate("XlsxCommand", "%1: the folder cannot be read\n")
                      .arg(folder)
                      .toLocal8Bit());
        return FolderUnreadable;
    }
    // Canonical paths have links and dots resolved, so the working folder is recognised under
    // another spelling too. The path is empty when the target's directory does not exist; that
    // passes here, and the export then fails.
    const QString target = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const bool intoFolder = !target.isEmpty() && target == QFileInfo(folder).canonicalFilePath();
    if (intoFolder) {
        err.write(QCoreApplication::translate(
                      "XlsxCommand", "%1: the journal does not write into the working folder\n")
                      .arg(file)
                      .toLocal8Bit());
        return NotWritten;
    }
    const QList<ClassSheet> sheets = ClassSheets::arrange(scan.records, ClassRosters::read(folder));
    // A folder with no protocol file it can read has nothing to analyse.
    const ProtocolScan protocol = ProtocolReader(folder).scan();
    // Without a value the workbook gets no analysis sheet. A protocol beyond the read cap is still
    // analysed, from the blocks that were read.
    std::optional<QList<TaskKindFigures>> analysis;
    if (protocol.present && (protocol.status == UntrustedFile::Status::Read ||
                             protocol.status == UntrustedFile::Status::TooLarge))
        analysis = TaskAnalysis::analyse(protocol.blocks);
    if (!XlsxExport::write(file, sheets, analysis)) {
        err.write(QCoreApplication::translate("XlsxCommand", "%1: cannot be written\n")
                      .arg(file)
                      .toLocal8Bit());
        return NotWritten;
    }
    return 0;
}
