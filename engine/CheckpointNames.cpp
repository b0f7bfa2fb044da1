#include "CheckpointNames.h"

#include "ResultsFileName.h"

#include <QRandomGenerator>

namespace CheckpointNames {

namespace {

constexpr qsizetype RunLength = 32;

bool IsRun(QStringView text) {
    if (text.size() != RunLength)
        return false;
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

} // namespace

QString NewRun() {
    QString run;
    for (int i = 0; i < 4; ++i)
        run += QStringLiteral("%1").arg(quint64(QRandomGenerator::system()->generate()), 8, 16,
                                        QChar(u'0'));
    return run;
}

QString CheckpointName(const QString& computerName, const QString& run) {
    return ResultsFileName(computerName) + u'.' + run + CheckpointSuffix;
}

QString LockName(const QString& checkpointName) {
    return checkpointName + QStringLiteral(".lock");
}

QString TemporaryPrefix(const QString& checkpointName) {
    return checkpointName + QStringLiteral(".writing-");
}

Parsed Parse(const QString& resultsFileName, const QString& name) {
    // Compared without case: the folder is usually a Windows share.
    const QString head = resultsFileName + u'.';
    if (!name.startsWith(head, Qt::CaseInsensitive))
        return {};
    const QStringView rest = QStringView(name).mid(head.size());
    const QStringView run = rest.left(RunLength);
    const QStringView tail = rest.mid(RunLength);
    if (!IsRun(run) || !tail.startsWith(CheckpointSuffix, Qt::CaseInsensitive))
        return {};
    const QStringView after = tail.mid(CheckpointSuffix.size());
    Parsed parsed{Parsed::Kind::None, run.toString()};
    if (after.isEmpty())
        parsed.kind = Parsed::Kind::Checkpoint;
    else if (after.compare(u".lock", Qt::CaseInsensitive) == 0)
        parsed.kind = Parsed::Kind::Lock;
    else if (after.startsWith(u".writing-", Qt::CaseInsensitive))
        parsed.kind = Parsed::Kind::Temporary;
    else
        return {};
    return parsed;
}

QString ResultsFileNameOf(const QString& checkpointName) {
    if (!checkpointName.endsWith(CheckpointSuffix, Qt::CaseInsensitive))
        return {};
    const QString head = checkpointName.chopped(CheckpointSuffix.size());
    const qsizetype dot = head.size() - RunLength - 1;
    if (dot < 1 || head.at(dot) != u'.' || !IsRun(QStringView(head).mid(dot + 1)))
        return {};
    return head.left(dot);
}

} // namespace CheckpointNames
