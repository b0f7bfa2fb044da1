/*
 * Replays recorded file operations on a model of one folder and gathers each distinct set of files
 * a stop could leave. The model keeps contents apart from names, and holds both twice: as they are
 * now and as last flushed. StatesAfterStops seeds it with the initial files, applies the
 * operations in order, and after each one that succeeds takes both versions, merging equal sets.
 */
#include "FolderStates.h"

#include <QHash>

namespace {

// A file apart from its names: what a kill leaves in it, and what a power cut does.
struct Inode {
    QByteArray bytes;
    QByteArray flushed;
};

class Folder {
public:
    // The initial files count as already on the disk, so both versions start equal.
    explicit Folder(const FolderFiles& initial) {
        for (auto file = initial.cbegin(); file != initial.cend(); ++file) {
            names_.insert(file.key(), int(inodes_.size()));
            inodes_ << Inode{file.value(), file.value()};
        }
        flushedNames_ = names_;
    }

    // False with a reason when the operation cannot happen to these files.
    bool Apply(const FolderOperation& op, QString* why);

    FolderFiles AfterKill() const { return Files(names_, &Inode::bytes); }
    FolderFiles AfterPowerCut() const { return Files(flushedNames_, &Inode::flushed); }

private:
    FolderFiles Files(const QMap<QString, int>& names, QByteArray Inode::*content) const {
        FolderFiles files;
        for (auto name = names.cbegin(); name != names.cend(); ++name)
            files.insert(name.key(), inodes_.at(name.value()).*content);
        return files;
    }

    // Names and openings are indexes into this list, so entries are never removed: an opening
    // still reaches its file after a rename or removal.
    QList<Inode> inodes_;
    QMap<QString, int> names_;
    QMap<QString, int> flushedNames_;
    QHash<int, int> openings_; // opening -> inode
};

bool Folder::Apply(const FolderOperation& op, QString* why) {
    using Kind = FolderOperation::Kind;
    if (op.kind == Kind::Open) {
        if (!names_.contains(op.name)) {
            if (!op.create) {
                *why = op.name + QStringLiteral(" opened but not there");
                return false;
            }
            names_.insert(op.name, int(inodes_.size()));
            inodes_ << Inode{};
        }
        openings_.insert(op.opening, names_.value(op.name));
        // Only the current bytes are emptied; a power cut before the next Flush brings the flushed
        // ones back.
        if (op.truncate)
            inodes_[names_.value(op.name)].bytes.clear();
        return true;
    }
    if (op.kind == Kind::Write || op.kind == Kind::Truncate || op.kind == Kind::Flush) {
        if (!openings_.contains(op.opening)) {
            *why = QStringLiteral("no such opening");
            return false;
        }
        Inode& inode = inodes_[openings_.value(op.opening)];
        if (op.kind == Kind::Flush) {
            inode.flushed = inode.bytes;
        } else if (op.kind == Kind::Truncate) {
            inode.bytes.resize(op.offset, '\0');
        } else {
            // With 4 bytes held, 3 bytes written at offset 6 grow the file to 9: bytes 4 and 5 are
            // zeros, 6 to 8 the new ones.
            const qsizetype at = op.offset < 0 ? inode.bytes.size() : op.offset;
            if (inode.bytes.size() < at + op.bytes.size())
                inode.bytes.resize(at + op.bytes.size(), '\0');
            inode.bytes.replace(at, op.bytes.size(), op.bytes);
        }
        return true;
    }
    if (op.kind == Kind::FlushFolder) {
        flushedNames_ = names_;
        return true;
    }
    if (!names_.contains(op.name)) {
        *why = op.name + QStringLiteral(" is not there");
        return false;
    }
    // A rename onto a taken name replaces the index there; the old file still returns after a
    // power cut until FlushFolder copies the names.
    if (op.kind == Kind::Remove)
        names_.remove(op.name);
    else if (op.kind == Kind::Rename)
        names_.insert(op.newName, names_.take(op.name));
    else if (op.kind == Kind::Link)
        names_.insert(op.newName, names_.value(op.name));
    return true;
}

} // namespace

FolderStates StatesAfterStops(const FolderFiles& initial,
                              const QList<FolderOperation>& operations) {
    FolderStates out;
    // A Flush, for one, leaves the kill state unchanged, so it only adds a moment to a known
    // state.
    const auto reached = [&out](const FolderFiles& files, const QString& moment) {
        for (FolderState& known : out.states)
            if (known.files == files) {
                known.moments << moment;
                return;
            }
        out.states << FolderState{files, {moment}};
    };
    Folder folder(initial);
    // A power cut here would leave the same files, so one call is enough.
    reached(folder.AfterKill(), QStringLiteral("before the first operation"));
    for (qsizetype i = 0; i < operations.size(); ++i) {
        QString why;
        if (!folder.Apply(operations.at(i), &why)) {
            out.problems << QStringLiteral("operation %1 (%2): %3")
                                .arg(i + 1)
                                .arg(operations.at(i).Text(), why);
            // A refused operation changed nothing in the model; the later ones still run and keep
            // their numbers.
            continue;
        }
        const QString what = QStringLiteral("%1: %2").arg(i + 1).arg(operations.at(i).Text());
        reached(folder.AfterKill(), QStringLiteral("kill after ") + what);
        reached(folder.AfterPowerCut(), QStringLiteral("power cut after ") + what);
    }
    return out;
}
