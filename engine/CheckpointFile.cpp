#include "CheckpointFile.h"

#include "CheckpointNames.h"
#include "ResultsFileName.h"
#include "ThisComputer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <map>

namespace {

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

// Moves whatever stands under the name to a free name that says why; never replaces anything.
QString SetAside(const OpenedFolder& folder, const QString& name,
                 const CheckpointFile::Problem& p) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = name + u'.' + SetAsideTag(p) + u'-' + stamp;
    for (int n = 1; n <= 100; ++n) {
        const QString target = n == 1 ? base : base + u'-' + QString::number(n);
        const MoveResult moved = folder.MoveWithoutReplacing(name, target);
        if (moved == MoveResult::Moved)
            return QDir(folder.Path()).filePath(target);
        if (moved == MoveResult::Failed)
            return {};
    }
    return {};
}

struct Look {
    std::optional<TestCheckpoint> checkpoint;
    std::optional<CheckpointFile::Problem> problem;
};

Look LookAt(const OpenedFolder& folder, const QString& name, const QString& edition,
            const QString& version) {
    using Kind = CheckpointFile::Problem::Kind;
    QByteArray bytes;
    ReadPolicy policy;
    policy.sizeCap = TestCheckpointCodec::MaxBytes + 1;
    const UntrustedFile::Status read = folder.Read(
        name, policy, [&](QByteArrayView chunk) { bytes.append(chunk.data(), chunk.size()); });
    CheckpointFile::Problem problem;
    problem.path = QDir(folder.Path()).filePath(name);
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
        if (!folder.Look(StoredName(name)))
            return {};
        problem.kind = Kind::Unreadable;
        break;
    }
    // A file that cannot be read may be fine tomorrow: it stays where it is.
    if (problem.kind != Kind::Unreadable)
        problem.setAsidePath = SetAside(folder, name, problem);
    return {std::nullopt, problem};
}

// What a folder holds of one run of the program on a computer of this name.
struct RunFiles {
    QString checkpoint; // the name as the folder has it; empty when there is none
    QStringList temporaries;
};

// The folder's own spelling of the path, so that a checkpoint names its working folder alike
// from every start there.
QString FolderIdentity(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool SameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// Whether the run that wrote a checkpoint has ended, by what the checkpoint says of it, where
// its lock cannot tell: only this machine can say so of its own runs.
bool EndedHere(const CheckpointOwner& run, const CheckpointOwner& here) {
    if (run.machine.isEmpty() || run.machine != here.machine)
        return false;
    if (!run.boot.isEmpty() && !here.boot.isEmpty() && run.boot != here.boot)
        return true;
    return run.process != here.process && ThisComputer::ProcessIsGone(run.process);
}

} // namespace

// A checkpoint of an ended run that this run may take up, with that run's lock held.
struct CheckpointFile::Copy {
    Place place = Place::WorkingFolder;
    QString name;
    QString run;
    TestCheckpoint checkpoint;
    std::unique_ptr<FolderLock> lock;
};

struct CheckpointFile::Folder {
    QString path;
    std::shared_ptr<const OpenedFolder> opened; // the data folder's is opened when first needed
    std::unique_ptr<FolderLock> ownLock;
    bool holdsOwn = false; // this run's checkpoint stands here
};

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

CheckpointOwner CheckpointFile::NewRunOfThisComputer() {
    CheckpointOwner owner;
    owner.computer = ThisComputer::Name();
    owner.machine = QString::fromLatin1(QSysInfo::machineUniqueId());
    owner.boot = QString::fromLatin1(QSysInfo::bootUniqueId());
    owner.process = ThisComputer::ProcessId();
    owner.run = CheckpointNames::NewRun();
    return owner;
}

CheckpointFile::CheckpointFile(std::shared_ptr<const OpenedFolder> workingFolder,
                               CheckpointOwner owner, QString edition, QString version)
    : owner_(std::move(owner)), edition_(std::move(edition)), version_(std::move(version)),
      name_(CheckpointNames::CheckpointName(owner_.computer, owner_.run)),
      working_(std::make_unique<Folder>()), data_(std::make_unique<Folder>()) {
    working_->path = workingFolder->Path();
    working_->opened = std::move(workingFolder);
    data_->path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

CheckpointFile::~CheckpointFile() {
    // A lock file left behind beside this run's checkpoint tells the next start for certain that
    // this run has ended; without a checkpoint it is of no use to anybody.
    for (Folder* folder : {working_.get(), data_.get()}) {
        if (folder->ownLock && !folder->holdsOwn)
            folder->ownLock->RemoveFile(*folder->opened, CheckpointNames::LockName(name_));
    }
}

CheckpointFile::Folder* CheckpointFile::FolderOf(Place place) {
    if (place == Place::WorkingFolder)
        return working_->opened->IsOpen() ? working_.get() : nullptr;
    if (data_->path.isEmpty())
        return nullptr;
    if (!data_->opened || !data_->opened->IsOpen())
        data_->opened = std::make_shared<const OpenedFolder>(data_->path);
    return data_->opened->IsOpen() ? data_.get() : nullptr;
}

QString CheckpointFile::PathIn(Place place) const {
    const Folder& folder = place == Place::WorkingFolder ? *working_ : *data_;
    return QDir(folder.path).filePath(name_);
}

bool CheckpointFile::WriteIn(Place place, const QByteArray& bytes) {
    if (place == Place::DataFolder && !data_->path.isEmpty())
        QDir().mkpath(data_->path);
    Folder* folder = FolderOf(place);
    if (!folder)
        return false;
    // The lock comes before the first checkpoint, so no checkpoint of a living run ever stands
    // unlocked for another computer to take up.
    if (!folder->ownLock) {
        OpenedFolder::TakenLock taken = folder->opened->TakeLock(CheckpointNames::LockName(name_));
        if (taken.taken != OpenedFolder::LockTaken::Taken &&
            taken.taken != OpenedFolder::LockTaken::NoLocks)
            return false;
        folder->ownLock = std::move(taken.lock);
    }
    const QString temporary = CheckpointNames::TemporaryPrefix(name_) + QString::number(++serial_);
    if (!folder->opened->ReplaceDurably(name_, temporary, bytes))
        return false;
    folder->holdsOwn = true;
    return true;
}

std::optional<CheckpointFile::Place> CheckpointFile::Write(const TestCheckpoint& checkpoint) {
    TestCheckpoint owned = checkpoint;
    owned.owner = owner_;
    owned.workingFolder = FolderIdentity(working_->path);
    const QByteArray bytes = TestCheckpointCodec::Encode(owned);
    for (Place place : {Place::WorkingFolder, Place::DataFolder}) {
        if (!WriteIn(place, bytes))
            continue;
        // Also when this run does not know of a copy there: an earlier write may have gone there
        // from a process that then ended.
        Folder* other =
            FolderOf(place == Place::WorkingFolder ? Place::DataFolder : Place::WorkingFolder);
        if (other && other->opened->Remove(name_))
            other->holdsOwn = false;
        DropTakenUp();
        return place;
    }
    return std::nullopt;
}

bool CheckpointFile::DropTakenUp() {
    bool removed = true;
    for (Copy& copy : takenUp_) {
        Folder* folder = FolderOf(copy.place);
        if (!folder || !folder->opened->Remove(copy.name)) {
            removed = false;
            continue;
        }
        if (copy.lock)
            copy.lock->RemoveFile(*folder->opened, CheckpointNames::LockName(copy.name));
    }
    takenUp_.clear();
    return removed;
}

void CheckpointFile::LookAtRuns(Place place, Loaded& loaded, std::vector<Copy>& copies) {
    Folder* folder = place == Place::WorkingFolder    ? FolderOf(place)
                     : QFileInfo::exists(data_->path) ? FolderOf(place)
                                                      : nullptr;
    if (!folder)
        return;
    const std::optional<QList<FolderEntry>> entries = folder->opened->List();
    if (!entries)
        return;
    const QString resultsName = ResultsFileName(owner_.computer);
    std::map<QString, RunFiles> runs;
    for (const FolderEntry& entry : *entries) {
        const QString name = entry.name();
        const CheckpointNames::Parsed parsed = CheckpointNames::Parse(resultsName, name);
        if (parsed.run.isEmpty() || parsed.run == owner_.run)
            continue;
        RunFiles& files = runs[parsed.run];
        if (parsed.kind == CheckpointNames::Parsed::Kind::Checkpoint)
            files.checkpoint = name;
        else if (parsed.kind == CheckpointNames::Parsed::Kind::Temporary)
            files.temporaries << name;
    }
    const OpenedFolder& opened = *folder->opened;
    for (const auto& [run, files] : runs) {
        const QString checkpointName = files.checkpoint.isEmpty()
                                           ? CheckpointNames::CheckpointName(owner_.computer, run)
                                           : files.checkpoint;
        const QString lockName = CheckpointNames::LockName(checkpointName);
        OpenedFolder::TakenLock taken = opened.TakeLock(lockName);
        // A run that still holds its lock is running, here or on another computer.
        if (taken.taken == OpenedFolder::LockTaken::HeldElsewhere)
            continue;
        const bool ended = taken.taken == OpenedFolder::LockTaken::Taken && !taken.made;
        const auto removeTemporaries = [&] {
            for (const QString& temporary : files.temporaries)
                opened.Remove(temporary);
        };
        // A lock file this look had to make goes again unless the test is taken up: left, it
        // would tell the next start for certain that a run has ended which may still live.
        const auto leave = [&] {
            if (taken.made && taken.lock)
                taken.lock->RemoveFile(opened, lockName);
        };
        if (files.checkpoint.isEmpty()) {
            // Only the litter of a run that ended between writes, or a lock this look just made.
            if (ended) {
                removeTemporaries();
                taken.lock->RemoveFile(opened, lockName);
            }
            leave();
            continue;
        }
        Look look = LookAt(opened, checkpointName, edition_, version_);
        if (look.problem) {
            loaded.problems << *look.problem;
            if (ended) {
                removeTemporaries();
                taken.lock->RemoveFile(opened, lockName);
            }
            leave();
            continue;
        }
        if (!look.checkpoint || (!ended && !EndedHere(look.checkpoint->owner, owner_))) {
            leave();
            continue;
        }
        // One kept in the data folder belongs to the working folder it was written for.
        if (place == Place::DataFolder &&
            !SameFolder(look.checkpoint->workingFolder, FolderIdentity(working_->path))) {
            leave();
            continue;
        }
        removeTemporaries();
        copies.push_back(
            {place, checkpointName, run, std::move(*look.checkpoint), std::move(taken.lock)});
    }
}

CheckpointFile::Loaded CheckpointFile::Read() {
    Loaded loaded;
    std::vector<Copy> copies;
    for (Place place : {Place::WorkingFolder, Place::DataFolder})
        LookAtRuns(place, loaded, copies);
    // The newest is offered. Written in the same second, the one in the data folder is the
    // later: a write there removes the working folder's copy whenever that folder lets it.
    const Copy* newest = nullptr;
    for (const Copy& copy : copies) {
        if (!newest || copy.checkpoint.written >= newest->checkpoint.written)
            newest = &copy;
    }
    if (!newest)
        return loaded;
    loaded.checkpoint = newest->checkpoint;
    loaded.place = newest->place;
    // Every copy of that run is this run's to remove once it carries the test on; the other
    // runs' locks go, for a later start to offer their tests.
    const QString run = newest->run;
    for (Copy& copy : copies) {
        if (copy.run == run)
            takenUp_.push_back(std::move(copy));
    }
    return loaded;
}

bool CheckpointFile::Remove() {
    bool removed = true;
    for (Place place : {Place::WorkingFolder, Place::DataFolder}) {
        Folder* folder = FolderOf(place);
        if (!folder)
            continue;
        if (folder->opened->Remove(name_))
            folder->holdsOwn = false;
        else
            removed = false;
    }
    return DropTakenUp() && removed;
}
