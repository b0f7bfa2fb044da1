/*
 * Rebuilds, from the text strace printed, the operations a program made on the files directly in
 * one folder. ReadStraceRecord strips the line prefixes, joins the halves of interrupted calls and
 * hands each line that ParseCall can split to a RecordReader. The reader carries descriptors, file
 * positions and the working folder from one call to the next, so lines must come in the order they
 * were recorded. Several kinds of call it has no operation for are noted as problems in the same
 * result, beside the list of operations.
 */
#include "FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

// The value Linux gives AT_FDCWD; being negative, it can't be mistaken for an open descriptor.
constexpr int kAtFdCwd = -100;

// Gives -1 for anything but a hex digit, so that Unescape can test both digits before it combines
// them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of a text escaped as strace escapes strings and paths: \xHH (all of them under
// -xx), octal, and the C letters.
QByteArray Unescape(QByteArrayView text) {
    QByteArray bytes;
    // Under -xx four characters stand for one byte, hence the quarter. It is only a first guess:
    // plain text makes the array grow.
    bytes.reserve(text.size() / 4 + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != '\\' || i + 1 == text.size()) {
            bytes += c;
            continue;
        }
        const char e = text[++i];
        // Here i stands on the x, so two more characters must follow it. "\x41" gives 4 * 16 + 1 =
        // 65, the letter A. Without two hex digits the escape falls through to the last branch,
        // which yields a plain x.
        if (e == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            bytes += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else if (e >= '0' && e <= '7') {
            // Takes at most three octal digits and stops early at any other character: "\101" goes
            // 1, 8, 65, while "\08" is a zero byte followed by the digit 8.
            int value = e - '0';
            for (int more = 0;
                 more < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7';
                 ++more)
                value = value * 8 + (text[++i] - '0');
            bytes += char(value);
        } else {
            static const QHash<char, char> letters{{'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                                   {'v', '\v'}, {'f', '\f'}, {'a', '\a'},
                                                   {'b', '\b'}};
            // A character not in the table stands for itself, which is how an escaped quote or
            // backslash is restored.
            bytes += letters.value(e, e);
        }
    }
    return bytes;
}

// One system call as strace prints it: "name(arg, arg, ...) = result".
struct Call {
    QByteArray name;
    // Trimmed but still as printed, with quotes and escapes; whoever uses an argument decodes it.
    QList<QByteArray> args;
    // All that follows the equals sign, such as "3</w/a>" or "-1 ENOENT (No such file or
    // directory)".
    QByteArray result;
};

// Splits the arguments at the commas that stand outside strings and brackets.
std::optional<Call> ParseCall(const QByteArray& text) {
    static const QRegularExpression namePattern(QStringLiteral("^[a-z0-9_]+$"));
    const qsizetype open = text.indexOf('(');
    if (open <= 0)
        return std::nullopt;
    Call call;
    call.name = text.left(open);
    // Turns away lines that hold a bracket but are no call, such as a message the program printed
    // itself.
    if (!namePattern.match(QString::fromLatin1(call.name)).hasMatch())
        return std::nullopt;
    // Depth 1 is inside the call's own bracket, the only level where a comma parts arguments.
    // Angle brackets count as well, because -y prints paths in them: in "openat(3</a,b>, ..." the
    // first comma is met at depth 2 and stays in the argument.
    int depth = 1;
    bool inString = false;
    qsizetype argFrom = open + 1;
    qsizetype i = open + 1;
    for (; i < text.size() && depth > 0; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '(' || c == '[' || c == '{' || c == '<')
            ++depth;
        else if (c == ')' || c == ']' || c == '}' || c == '>')
            --depth;
        if ((c == ',' && depth == 1) || depth == 0) {
            const QByteArray arg = text.mid(argFrom, i - argFrom).trimmed();
            // An empty piece before a comma is kept, so that later arguments hold their positions;
            // one before the closing bracket is dropped, so "getpid()" has no arguments.
            if (!arg.isEmpty() || c == ',')
                call.args << arg;
            argFrom = i + 1;
        }
    }
    // The line ended inside the arguments, so there is no result to read.
    if (depth != 0)
        return std::nullopt;
    // The loop steps once more after the closing bracket, so i is already just past it.
    const QByteArray rest = text.mid(i).trimmed();
    if (!rest.startsWith('='))
        return std::nullopt;
    call.result = rest.mid(1).trimmed();
    return call;
}

// "3<path>" or "AT_FDCWD<path>" under -y; a bare number without it.
struct Descriptor {
    int fd = -1;
    std::optional<QString> path;
};

// Decodes what lies between the first "<" and a ">" that ends the text: "3</a>" has size 5 and "<"
// at 1, so 5 - 1 - 2 = 2 characters are taken, "/a". Gives nothing when either bracket is missing.
std::optional<QString> AnglePath(const QByteArray& text) {
    const qsizetype open = text.indexOf('<');
    if (open < 0 || !text.endsWith('>'))
        return std::nullopt;
    return QFile::decodeName(
        Unescape(QByteArrayView(text).sliced(open + 1, text.size() - open - 2)));
}

// Serves for arguments and for the result of an opening call alike, since -y prints both in the
// same form.
Descriptor ParseDescriptor(const QByteArray& text) {
    Descriptor d;
    const qsizetype open = text.indexOf('<');
    const QByteArray number = open < 0 ? text : text.left(open);
    d.fd = number == "AT_FDCWD" ? kAtFdCwd : number.toInt();
    d.path = AnglePath(text);
    return d;
}

// A quoted string: its bytes, and whether strace cut it short ("..." after the quote).
struct Text {
    QByteArray bytes;
    bool cutShort = false;
};

// Every quoted string in the text one after the other (writev's array holds several).
Text QuotedStrings(const QByteArray& text) {
    Text out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        // A backslash is skipped together with the character after it, so an escaped quote does
        // not end the string. That step can carry end past the text when the string is not closed,
        // hence the qMin below.
        qsizetype end = i + 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        out.bytes += Unescape(QByteArrayView(text).sliced(i + 1, qMin(end, text.size()) - i - 1));
        if (text.mid(end + 1, 3) == "...")
            out.cutShort = true;
        // Resumes after the closing quote, which would otherwise be taken for the start of another
        // string.
        i = end;
    }
    return out;
}

class RecordReader {
public:
    // The folder must already be a clean path, since NameIn compares it letter by letter. cwd_ is
    // copied from folder_, not from the parameter, which has been moved from by then; this relies
    // on folder_ being declared first.
    explicit RecordReader(QString folder) : folder_(std::move(folder)), cwd_(folder_) {}

    void Take(const Call& call);
    FolderOperations result;

private:
    // One successful open of a file. Two openings of the same file have separate positions, so the
    // offset belongs here and not to the name.
    struct Opening {
        QString name;
        bool append = false;
        qint64 offset = 0;
    };

    // The full path a (descriptor, name) pair of a call stands for.
    QString Resolve(const QByteArray& dirArg, const QByteArray& pathArg);
    QString Resolve(const QString& base, const QByteArray& pathArg) const;
    // The name in the folder, or nothing for a path elsewhere (or the folder itself).
    std::optional<QString> NameIn(const QString& path) const;
    // Descriptor numbers are reused, so what a number meant must go at close and again when an
    // open returns it. The entry in list_ stays.
    void Forget(int fd) {
        openings_.remove(fd);
        folderFds_.remove(fd);
    }
    void Problem(const Call& call, const QString& what) {
        result.problems << QStringLiteral("%1: %2").arg(QString::fromLatin1(call.name), what);
    }
    void Emit(FolderOperation op) { result.operations << std::move(op); }

    void Opened(const Call& call, const QByteArray& dirArg, const QByteArray& pathArg,
                const QByteArray& flags);
    void Wrote(const Call& call, const Text& text, std::optional<qint64> at);
    void Renamed(const Call& call, const QString& from, const QString& to, bool link);
    // The opening a call works through; a descriptor of the folder's that was not seen opened
    // (dup, fcntl) is a problem.
    std::optional<int> OpeningOf(const Call& call);

    QString folder_;
    QString cwd_;
    QHash<int, int> openings_; // descriptor -> index in list_
    QSet<int> folderFds_;      // descriptors of the folder itself
    // Entries are never removed: an index is also the opening number in the operations already
    // emitted, and must go on meaning the same opening after the descriptor is closed.
    QList<Opening> list_;
};

// An absolute path ignores the base. Dots are resolved in the text alone, without looking at the
// disk: base "/w" with "sub/../a" gives "/w/a".
QString RecordReader::Resolve(const QString& base, const QByteArray& pathArg) const {
    const QString path = QFile::decodeName(QuotedStrings(pathArg).bytes);
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    return QDir::cleanPath(base + u'/' + path);
}

QString RecordReader::Resolve(const QByteArray& dirArg, const QByteArray& pathArg) {
    const Descriptor dir = ParseDescriptor(dirArg);
    // Under -y the working folder is printed beside AT_FDCWD. It is remembered for calls such as
    // open or rename, for which Take passes a bare "AT_FDCWD".
    if (dir.fd == kAtFdCwd && dir.path)
        cwd_ = *dir.path;
    QString base = dir.path.value_or(cwd_);
    if (!dir.path && folderFds_.contains(dir.fd))
        base = folder_;
    return Resolve(base, pathArg);
}

// The parent must be exactly the folder. With "/w", the path "/w/a" gives "a", while "/w/sub/a"
// and "/w" itself give nothing.
std::optional<QString> RecordReader::NameIn(const QString& path) const {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || path.left(slash) != folder_)
        return std::nullopt;
    return path.mid(slash + 1);
}

// Nothing is returned both for a file elsewhere, which is passed over in silence, and for an
// unknown descriptor of a file in the folder. The second can be told, and reported, only if -y
// printed the path.
std::optional<int> RecordReader::OpeningOf(const Call& call) {
    const Descriptor d = ParseDescriptor(call.args.value(0));
    if (openings_.contains(d.fd))
        return openings_.value(d.fd);
    if (d.path && NameIn(*d.path))
        Problem(call, QStringLiteral("%1 through a descriptor not seen opened").arg(*d.path));
    return std::nullopt;
}

void RecordReader::Opened(const Call& call, const QByteArray& dirArg, const QByteArray& pathArg,
                          const QByteArray& flags) {
    const QString requested = Resolve(dirArg, pathArg);
    const Descriptor got = ParseDescriptor(call.result);
    // Done before the path is looked at: even if the new file lies elsewhere, the number no longer
    // stands for the old one, and later writes must not be counted to it.
    Forget(got.fd);
    // -y shows where the descriptor really leads; without it, the name asked for.
    const QString path = got.path.value_or(requested);
    if (path == folder_) {
        folderFds_.insert(got.fd);
        return;
    }
    const std::optional<QString> name = NameIn(path);
    if (!name)
        return;
    const QList<QByteArray> words = flags.split('|');
    // A folder inside is only ever listed here, never written.
    if (words.contains("O_DIRECTORY"))
        return;
    FolderOperation op;
    op.kind = FolderOperation::Kind::Open;
    // The size before the append below is the index the new entry will get, so this line must come
    // first.
    op.opening = int(list_.size());
    op.name = *name;
    // Only says that the flag was given; the record does not tell whether the file existed before.
    op.create = words.contains("O_CREAT");
    op.truncate = words.contains("O_TRUNC");
    list_ << Opening{*name, bool(words.contains("O_APPEND")), 0};
    openings_.insert(got.fd, op.opening);
    Emit(op);
}

void RecordReader::Wrote(const Call& call, const Text& text, std::optional<qint64> at) {
    const std::optional<int> opening = OpeningOf(call);
    if (!opening)
        return;
    // The kernel may take fewer bytes than it was offered, so the result decides how many are
    // kept: 5 of 8 leaves the first 5.
    const qint64 written = call.result.toLongLong();
    if (text.bytes.size() < written)
        return Problem(call, QStringLiteral("the string was cut short: record with a larger -s"));
    Opening& o = list_[*opening];
    FolderOperation op;
    op.kind = FolderOperation::Kind::Write;
    op.opening = *opening;
    op.name = o.name;
    op.bytes = text.bytes.left(written);
    // Linux appends even a pwrite to a file opened with O_APPEND.
    op.offset = o.append ? -1 : at.value_or(o.offset);
    // Only a plain write moves the position: writes of 10 and then 5 bytes get offsets 0 and 10
    // and leave it at 15. A pwrite brings its own offset and leaves the position alone, and an
    // appending file has -1, meaning its end.
    if (!o.append && !at)
        o.offset += written;
    Emit(op);
}

// Sees a move from the folder's side. Both names outside is nothing, a file coming in is a problem
// because its contents were never recorded, and a file moved out is a removal.
void RecordReader::Renamed(const Call& call, const QString& from, const QString& to, bool link) {
    const std::optional<QString> fromName = NameIn(from);
    const std::optional<QString> toName = NameIn(to);
    if (!fromName && !toName)
        return;
    if (!fromName)
        return Problem(call, QStringLiteral("a file brought in from elsewhere: ") + to);
    FolderOperation op;
    if (!toName) {
        // A link made elsewhere leaves the name in the folder untouched, unlike a rename.
        if (link)
            return;
        op.kind = FolderOperation::Kind::Remove;
        op.name = *fromName;
        return Emit(op);
    }
    op.kind = link ? FolderOperation::Kind::Link : FolderOperation::Kind::Rename;
    op.name = *fromName;
    op.newName = *toName;
    Emit(op);
}

// Sorts calls by name. A call not named here, or with fewer arguments than its branch reads, is
// passed over without a problem.
void RecordReader::Take(const Call& call) {
    const QByteArray& n = call.name;
    const QList<QByteArray>& a = call.args;
    // Failed calls changed nothing; "?" is a call the program's end cut off.
    if (call.result.startsWith('-') || call.result.startsWith('?'))
        return;
    if (n == "open" && a.size() >= 2)
        return Opened(call, "AT_FDCWD", a[0], a[1]);
    if (n == "openat" && a.size() >= 3)
        return Opened(call, a[0], a[1], a[2]);
    // creat has no flags argument; these are the flags it stands for.
    if (n == "creat" && a.size() >= 1)
        return Opened(call, "AT_FDCWD", a[0], "O_WRONLY|O_CREAT|O_TRUNC");
    if ((n == "write" || n == "writev") && a.size() >= 2)
        return Wrote(call, QuotedStrings(a[1]), std::nullopt);
    if (n == "pwrite64" && a.size() >= 4)
        return Wrote(call, QuotedStrings(a[1]), a[3].toLongLong());
    if (n == "close" && a.size() >= 1) {
        Forget(ParseDescriptor(a[0]).fd);
        return;
    }
    if (n == "lseek" && a.size() >= 1) {
        // The result of lseek is the new position counted from the start, whatever the call
        // measured from, so it can be stored as it is.
        if (const std::optional<int> opening = OpeningOf(call))
            list_[*opening].offset = call.result.toLongLong();
        return;
    }
    if ((n == "fsync" || n == "fdatasync") && a.size() >= 1) {
        const Descriptor d = ParseDescriptor(a[0]);
        FolderOperation op;
        // The descriptor set serves a record without -y, the printed path one with it. This must
        // come before OpeningOf, which knows only files and would let a flush of the folder
        // vanish.
        if (folderFds_.contains(d.fd) || d.path == folder_) {
            op.kind = FolderOperation::Kind::FlushFolder;
            return Emit(op);
        }
        const std::optional<int> opening = OpeningOf(call);
        if (!opening)
            return;
        op.kind = FolderOperation::Kind::Flush;
        op.opening = *opening;
        op.name = list_[*opening].name;
        return Emit(op);
    }
    if (n == "ftruncate" && a.size() >= 2) {
        const std::optional<int> opening = OpeningOf(call);
        if (!opening)
            return;
        FolderOperation op;
        op.kind = FolderOperation::Kind::Truncate;
        op.opening = *opening;
        op.name = list_[*opening].name;
        // For a truncation the offset holds the new length. The opening's position is left alone,
        // as ftruncate does not move it.
        op.offset = a[1].toLongLong();
        return Emit(op);
    }
    if (n == "rename" && a.size() >= 2)
        return Renamed(call, Resolve("AT_FDCWD", a[0]), Resolve("AT_FDCWD", a[1]), false);
    if ((n == "renameat" || n == "renameat2") && a.size() >= 4) {
        // The flags are the fifth argument of renameat2; for renameat value(4) is empty. An
        // exchange swaps two names, which one rename from old to new can't express.
        if (a.value(4).contains("RENAME_EXCHANGE"))
            return Problem(call, QStringLiteral("RENAME_EXCHANGE is not modelled"));
        return Renamed(call, Resolve(a[0], a[1]), Resolve(a[2], a[3]), false);
    }
    if (n == "link" && a.size() >= 2)
        return Renamed(call, Resolve("AT_FDCWD", a[0]), Resolve("AT_FDCWD", a[1]), true);
    if (n == "linkat" && a.size() >= 4)
        return Renamed(call, Resolve(a[0], a[1]), Resolve(a[2], a[3]), true);
    if ((n == "unlink" && a.size() >= 1) || (n == "unlinkat" && a.size() >= 2)) {
        const QString path = n == "unlink" ? Resolve("AT_FDCWD", a[0]) : Resolve(a[0], a[1]);
        const std::optional<QString> name = NameIn(path);
        if (!name)
            return;
        // Asked only after the name is known to be in the folder, so folders removed elsewhere are
        // no problem. For unlink there is no third argument and the test is false.
        if (a.value(2).contains("AT_REMOVEDIR"))
            return Problem(call, QStringLiteral("a folder in the folder removed: ") + *name);
        FolderOperation op;
        op.kind = FolderOperation::Kind::Remove;
        op.name = *name;
        return Emit(op);
    }
    if ((n == "mkdir" && a.size() >= 1) || (n == "mkdirat" && a.size() >= 2)) {
        const QString path = n == "mkdir" ? Resolve("AT_FDCWD", a[0]) : Resolve(a[0], a[1]);
        if (NameIn(path))
            Problem(call, QStringLiteral("a folder made in the folder: ") + path);
    }
}

} // namespace

QString FolderOperation::Text() const {
    switch (kind) {
    case Kind::Open:
        return QStringLiteral("open %1%2%3")
            .arg(name, create ? QStringLiteral(" O_CREAT") : QString(),
                 truncate ? QStringLiteral(" O_TRUNC") : QString());
    case Kind::Write:
        // A negative offset is the mark Wrote sets for appending. The name is filled in last, so a
        // percent sign in it is not taken for a place to fill.
        return offset < 0
                   ? QStringLiteral("write %1 bytes at the end of %2").arg(bytes.size()).arg(name)
                   : QStringLiteral("write %1 bytes at %2 of %3")
                         .arg(bytes.size())
                         .arg(offset)
                         .arg(name);
    case Kind::Truncate:
        return QStringLiteral("ftruncate %1 to %2").arg(name).arg(offset);
    case Kind::Flush:
        return QStringLiteral("fsync %1").arg(name);
    case Kind::FlushFolder:
        return QStringLiteral("fsync the folder");
    case Kind::Rename:
        return QStringLiteral("rename %1 -> %2").arg(name, newName);
    case Kind::Remove:
        return QStringLiteral("unlink %1").arg(name);
    case Kind::Link:
        return QStringLiteral("link %1 -> %2").arg(name, newName);
    }
    return QString();
}

// Lines that are not complete calls, such as signals and exit notes, are skipped, so an empty
// record gives an empty result.
FolderOperations ReadStraceRecord(const QByteArray& record, const QString& folder) {
    // "1234 12:34:56.123456 " before each call under -f -tt; either may be missing.
    static const QRegularExpression prefix(
        QStringLiteral("^(?:(\\d+)\\s+)?(?:\\d\\d:\\d\\d:\\d\\d(?:\\.\\d+)?\\s+)?"));
    static const QRegularExpression resumed(QStringLiteral("^<\\.\\.\\. [a-z0-9_]+ resumed>"));
    static const QByteArray unfinished(" <unfinished ...>");
    RecordReader reader(QDir::cleanPath(folder));
    // The first half of each thread's call that another thread's calls interrupted.
    QHash<QByteArray, QByteArray> pending;
    for (const QByteArray& line : record.split('\n')) {
        // The prefix stands at the start, so a long line need not be converted whole. Latin-1
        // makes one character of each byte, so lengths matched here also count bytes in the line.
        const QString head = QString::fromLatin1(line.left(64));
        const QRegularExpressionMatch p = prefix.match(head);
        // Empty when the record has no process numbers; all lines then share one key in pending.
        const QByteArray thread = p.captured(1).toLatin1();
        QByteArray body = line.mid(p.capturedLength());
        if (body.endsWith(unfinished)) {
            pending.insert(thread, body.chopped(unfinished.size()));
            continue;
        }
        const QRegularExpressionMatch r = resumed.match(QString::fromLatin1(body.left(64)));
        // "write(3, "ab"" kept from the first half and ") = 2" after the resumed mark make
        // "write(3, "ab") = 2". The joined call counts from the line where it finished, not where
        // it began.
        if (r.hasMatch())
            body = pending.take(thread) + body.mid(r.capturedLength());
        if (const std::optional<Call> call = ParseCall(body))
            reader.Take(*call);
    }
    return reader.result;
}
