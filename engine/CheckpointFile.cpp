#include "CheckpointFile.h"

#include "FileMoves.h"
#include "FileStatus.h"
#include "FolderEntries.h"
#include "ResultsFileName.h"
#include "ThisComputer.h"
#include "UntrustedFile.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace {

// The temporary name carries the checkpoint's own name, so the journal passes it over too, and
// the writer's process number, so that a later start can tell whether its writer still runs.
QString TemporaryPrefix(const QString& name) {
    return name + QStringLiteral(".writing-");
}

bool WriteDurably(const QString& folder, const QString& name, const QByteArray& bytes) {
    static int serial = 0;
    const QString temporary = TemporaryPrefix(name) +
                              QStringLiteral("%1-%2").arg(ThisComputer::ProcessId()).arg(++serial);
    return ReplaceDurably(folder, name, temporary, bytes);
}

QString SetAsideTag(const CheckpointFile::Problem& p) {
    using Kind = CheckpointFile::Problem::Kind;
    switch (p.kind) {
    case Kind::Link:
        return QStringLiteral("link");
    case Kind::NotRegular:
        return QStringLiteral("not-a-file");
    case Kind::Unreadable:
        return QStringLiteral("unreadable");
    case Kind::Damaged:
        break;
    }
    switch (p.fault) {
    case CheckpointFault::CutShort:
        return QStringLiteral("cut-short");
    case CheckpointFault::Checksum:
        return QStringLiteral("damaged");
    case CheckpointFault::OtherEdition:
        return QStringLiteral("other-edition");
    case CheckpointFault::OtherVersion:
        return QStringLiteral("other-version");
    case CheckpointFault::TooLarge:
        return QStringLiteral("too-large");
    default:
        return QStringLiteral("invalid");
    }
}

// Moves whatever stands under the path to a free name that says why; never replaces anything.
QString SetAside(const CheckpointFile::Problem& p) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = p.path + u'.' + SetAsideTag(p) + u'-' + stamp;
    for (int n = 1; n <= 100; ++n) {
        const QString target = n == 1 ? base : base + u'-' + QString::number(n);
        const MoveResult moved = MoveWithoutReplacing(p.path, target);
        if (moved == MoveResult::Moved)
            return target;
        if (moved == MoveResult::Failed)
            return {};
    }
    return {};
}

// A power cut between creating the temporary file and renaming it leaves the temporary file
// behind. Its name holds the writer's process number; the name is this computer's alone, so a
// process of that number that no longer runs here will never rename it.
void RemoveLeftTemporaries(const QString& folder, const QString& name) {
    const QString prefix = TemporaryPrefix(name);
    const std::optional<QList<FolderEntry>> entries = ListFolder(folder);
    if (!entries)
        return;
    for (const FolderEntry& entry : *entries) {
        const QString left = entry.name();
        if (entry.isFolder || !left.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 pid = left.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ThisComputer::ProcessId())
            continue;
        if (ThisComputer::ProcessIsGone(pid))
            RemoveFile(QDir(folder).filePath(left));
    }
}

struct Look {
    std::optional<TestCheckpoint> checkpoint;
    std::optional<CheckpointFile::Problem> problem;
};

Look LookAt(const QString& path, const QString& edition, const QString& version) {
    if (!AnythingAt(path))
        return {};
    using Kind = CheckpointFile::Problem::Kind;
    QByteArray bytes;
    ReadPolicy policy;
    policy.sizeCap = TestCheckpointCodec::MaxBytes + 1;
    const UntrustedFile::Status read = UntrustedFile::read(
        path, policy, [&](QByteArrayView chunk) { bytes.append(chunk.data(), chunk.size()); });
    CheckpointFile::Problem problem;
    problem.path = path;
    switch (read) {
    case UntrustedFile::Status::Read:
    case UntrustedFile::Status::TooLarge: {
        TestCheckpointCodec::Decoded decoded = TestCheckpointCodec::Decode(bytes, edition, version);
        if (decoded.checkpoint)
            return {std::move(decoded.checkpoint), std::nullopt};
        problem.fault = decoded.fault;
        break;
    }
    case UntrustedFile::Status::Link:
        problem.kind = Kind::Link;
        break;
    case UntrustedFile::Status::NotRegular:
        problem.kind = Kind::NotRegular;
        break;
    case UntrustedFile::Status::Unreadable:
        // Gone meanwhile: nothing to continue and nothing to set aside.
        if (!AnythingAt(path))
            return {};
        problem.kind = Kind::Unreadable;
        break;
    }
    // A file that cannot be read may be fine tomorrow: it stays where it is.
    if (problem.kind != Kind::Unreadable)
        problem.setAsidePath = SetAside(problem);
    return {std::nullopt, problem};
}

} // namespace

QString CheckpointFile::Problem::Text() const {
    QString why;
    switch (kind) {
    case Kind::Damaged:
        why = TestCheckpointCodec::FaultText(fault);
        break;
    case Kind::Link:
        why = QStringLiteral("a link, not followed");
        break;
    case Kind::NotRegular:
        why = QStringLiteral("not a regular file");
        break;
    case Kind::Unreadable:
        why = QStringLiteral("cannot be read");
        break;
    }
    if (setAsidePath.isEmpty())
        return QStringLiteral("Checkpoint %1: %2").arg(path, why);
    return QStringLiteral("Checkpoint %1: %2; set aside as %3").arg(path, why, setAsidePath);
}

CheckpointFile::CheckpointFile(QString workingFolder, const QString& computerName, QString edition,
                               QString version)
    : workingFolder_(std::move(workingFolder)),
      dataFolder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
      fileName_(FileName(computerName)), edition_(std::move(edition)),
      version_(std::move(version)) {}

QString CheckpointFile::FileName(const QString& computerName) {
    return ResultsFileName(computerName) + CheckpointSuffix;
}

QString CheckpointFile::FolderOf(Place place) const {
    return place == Place::WorkingFolder ? workingFolder_ : dataFolder_;
}

QString CheckpointFile::PathIn(Place place) const {
    return QDir(FolderOf(place)).filePath(fileName_);
}

std::optional<CheckpointFile::Place> CheckpointFile::Write(const TestCheckpoint& checkpoint) {
    const QByteArray bytes = TestCheckpointCodec::Encode(checkpoint);
    for (Place place : {Place::WorkingFolder, Place::DataFolder}) {
        if (place == Place::DataFolder && (dataFolder_.isEmpty() || !QDir().mkpath(dataFolder_)))
            break;
        if (!WriteDurably(FolderOf(place), fileName_, bytes))
            continue;
        const Place other =
            place == Place::WorkingFolder ? Place::DataFolder : Place::WorkingFolder;
        if (!FolderOf(other).isEmpty())
            RemoveFile(PathIn(other));
        return place;
    }
    return std::nullopt;
}

CheckpointFile::Loaded CheckpointFile::Read() {
    Loaded loaded;
    for (Place place : {Place::WorkingFolder, Place::DataFolder}) {
        if (FolderOf(place).isEmpty())
            continue;
        RemoveLeftTemporaries(FolderOf(place), fileName_);
        Look look = LookAt(PathIn(place), edition_, version_);
        if (look.problem)
            loaded.problems << *look.problem;
        // Written in the same second, the one in the data folder is the later: a write there
        // removes the working folder's copy whenever that folder lets it.
        if (look.checkpoint &&
            (!loaded.checkpoint || look.checkpoint->written >= loaded.checkpoint->written)) {
            loaded.checkpoint = std::move(look.checkpoint);
            loaded.place = place;
        }
    }
    return loaded;
}

bool CheckpointFile::Remove() {
    bool removed = true;
    for (Place place : {Place::WorkingFolder, Place::DataFolder}) {
        if (FolderOf(place).isEmpty())
            continue;
        if (!RemoveFile(PathIn(place)))
            removed = false;
    }
    return removed;
}
