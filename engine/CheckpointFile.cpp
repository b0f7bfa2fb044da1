#include "CheckpointFile.h"

#include "ResultsFileName.h"
#include "UntrustedFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Local(const QString& name) {
    return QFile::encodeName(name);
}

// A file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes the bytes under the name in the folder so that the name holds the old bytes or the new
// ones whole, whatever happens meanwhile.
bool ReplaceDurably(const QString& folder, const QString& name, const QByteArray& bytes) {
    const Descriptor dir(::open(Local(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return false;
    // The temporary name carries the checkpoint's own name, so the journal passes it over too.
    static int serial = 0;
    const QByteArray temporary =
        Local(name + QStringLiteral(".writing-%1-%2").arg(::getpid()).arg(++serial));
    Descriptor file(::openat(dir.get(), temporary.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        return false;
    // One write: on a full disk it comes up short, and the short file is thrown away below.
    const bool written =
        ::write(file.get(), bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()) &&
        ::fsync(file.get()) == 0 && file.Close();
    if (!written ||
        ::renameat(dir.get(), temporary.constData(), dir.get(), Local(name).constData()) != 0) {
        ::unlinkat(dir.get(), temporary.constData(), 0);
        return false;
    }
    // The rename itself is on the disk only once the folder is; a file system that cannot sync
    // a folder (some network shares) has done all it can.
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        return false;
    return true;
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
        if (::renameat2(AT_FDCWD, Local(p.path).constData(), AT_FDCWD, Local(target).constData(),
                        RENAME_NOREPLACE) == 0)
            return target;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// A power cut between creating the temporary file and renaming it leaves the temporary file
// behind. Its name holds the writer's process number; the name is this computer's alone, so a
// process of that number that no longer runs here will never rename it.
void RemoveLeftTemporaries(const QString& folder, const QString& name) {
    const QString prefix = name + QStringLiteral(".writing-");
    const QStringList names =
        QDir(folder).entryList({prefix + u'*'}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& left : names) {
        bool ok = false;
        const qint64 pid = left.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            ::unlink(Local(QDir(folder).filePath(left)).constData());
    }
}

struct Look {
    std::optional<TestCheckpoint> checkpoint;
    std::optional<CheckpointFile::Problem> problem;
};

// Nothing stands under the name: no such file, or a folder on its way is missing or a file (a
// data folder under a home that is not one).
bool Exists(const QString& path, struct stat& status) {
    return ::lstat(Local(path).constData(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

Look LookAt(const QString& path, const QString& edition, const QString& version) {
    struct stat status;
    if (!Exists(path, status))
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
        if (!Exists(path, status))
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
        if (!ReplaceDurably(FolderOf(place), fileName_, bytes))
            continue;
        const Place other =
            place == Place::WorkingFolder ? Place::DataFolder : Place::WorkingFolder;
        if (!FolderOf(other).isEmpty())
            ::unlink(Local(PathIn(other)).constData());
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
        if (::unlink(Local(PathIn(place)).constData()) != 0 && errno != ENOENT)
            removed = false;
    }
    return removed;
}
