#include "RunningTests.h"

#include "CheckpointNames.h"
#include "FolderEntries.h"
#include "PupilEntry.h"
#include "ResultsFileName.h"
#include "UntrustedFile.h"

#include <optional>

namespace {

// The edition codes a checkpoint may carry: the journal reads the tests of both.
const QStringList& EditionCodes() {
    static const QStringList codes{QStringLiteral("ru"), QStringLiteral("be")};
    return codes;
}

// The test of one checkpoint, looked at as `kind`; nothing for a finished test.
std::optional<RunningTest> Read(const QString& path, const QString& name, EntryKind kind) {
    RunningTest test;
    test.fileName = name;
    test.computer = CheckpointNames::ResultsFileNameOf(name);
    // Decided from the look first, so that nothing is opened that could not be a checkpoint;
    // the reader checks again on what it opened in case the file is swapped meanwhile.
    if (kind == EntryKind::Link) {
        test.problem = RunningTest::Problem::Link;
        return test;
    }
    if (kind != EntryKind::File) {
        test.problem = RunningTest::Problem::NotRegular;
        return test;
    }
    QByteArray bytes;
    // One byte beyond the cap tells the decoder the file is too large for a checkpoint.
    const UntrustedFile::Status status = UntrustedFile::read(
        path, {.sizeCap = TestCheckpointCodec::MaxBytes + 1, .followLinkInFolder = false},
        [&bytes](QByteArrayView chunk) { bytes.append(chunk); });
    switch (status) {
    case UntrustedFile::Status::Read:
    case UntrustedFile::Status::TooLarge:
        break;
    case UntrustedFile::Status::Link:
        test.problem = RunningTest::Problem::Link;
        return test;
    case UntrustedFile::Status::NotRegular:
        test.problem = RunningTest::Problem::NotRegular;
        return test;
    case UntrustedFile::Status::Unreadable:
        test.problem = RunningTest::Problem::Unreadable;
        return test;
    }
    // The checkpoint names its edition; the journal's own version is the only one it decodes.
    TestCheckpointCodec::Decoded decoded;
    for (const QString& code : EditionCodes()) {
        decoded = TestCheckpointCodec::Decode(bytes, code, TestCheckpointCodec::ProgramVersion());
        if (decoded.fault != CheckpointFault::OtherEdition)
            break;
    }
    if (!decoded.checkpoint) {
        test.problem = RunningTest::Problem::Damaged;
        test.fault = decoded.fault;
        return test;
    }
    const TestCheckpoint& c = *decoded.checkpoint;
    if (c.state.Finished != 0)
        return std::nullopt;
    test.edition = c.edition;
    test.taskNo = c.state.TaskNo;
    test.score = c.state.Score;
    test.secondsLeft = c.state.TimeLeft;
    if (const std::optional<PupilEntry> entry = PupilEntry::split(c.state.StudentName)) {
        test.pupil = entry->name;
        test.className = entry->className;
    } else {
        test.pupil = c.state.StudentName;
    }
    return test;
}

// A name from the folder is shown as text: a line end or a direction mark in it must not break
// or turn the line around.
QString Readable(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

bool RunningTests::isRunningCheckpoint(const QString& name) {
    // Compared without case, as IsCheckpointFileName: the folder is usually a Windows share.
    return !CheckpointNames::ResultsFileNameOf(name).isEmpty();
}

QList<RunningTest> RunningTests::fromListing(const QString& folder, const QStringList& names,
                                             CheckpointLooks* looks) {
    QList<RunningTest> tests;
    CheckpointLooks now;
    for (const QString& name : names) {
        if (!isRunningCheckpoint(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const std::optional<EntryStatus> entry = LookAt(path);
        if (!entry) {
            // Gone since the folder was listed: the test has just ended.
            continue;
        }
        CheckpointLooks::Look look;
        look.identity = entry->identity;
        const CheckpointLooks::Look* before = nullptr;
        if (looks) {
            const auto it = looks->byName.constFind(name);
            if (it != looks->byName.cend())
                before = &*it;
        }
        if (before && before->sameFileAs(look))
            look.test = before->test;
        else
            look.test = Read(path, name, entry->kind);
        if (look.test)
            tests.append(*look.test);
        now.byName.insert(name, std::move(look));
    }
    if (looks)
        *looks = std::move(now);
    return tests;
}

QList<RunningTest> RunningTests::scan(const QString& folder, CheckpointLooks* looks) {
    const std::optional<QList<FolderEntry>> entries = ListFolder(folder);
    if (!entries)
        return {};
    QStringList names;
    for (const FolderEntry& entry : *entries)
        names.append(entry.name());
    names.sort();
    return fromListing(folder, names, looks);
}

QString RunningTests::timeText(int seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RunningTests::problemText(const RunningTest& test) {
    switch (test.problem) {
    case RunningTest::Problem::None:
        return {};
    case RunningTest::Problem::Link:
        return tr("a link, not followed");
    case RunningTest::Problem::NotRegular:
        return tr("not a regular file");
    case RunningTest::Problem::Unreadable:
        return tr("cannot be read");
    case RunningTest::Problem::Damaged:
        break;
    }
    switch (test.fault) {
    case CheckpointFault::OtherVersion:
        return tr("written by another version of the program");
    case CheckpointFault::NotCheckpoint:
    case CheckpointFault::OtherEdition:
        return tr("not a checkpoint of this program");
    case CheckpointFault::Empty:
    case CheckpointFault::CutShort:
        return tr("empty or cut short");
    case CheckpointFault::TooLarge:
        return tr("too large for a checkpoint");
    default:
        return tr("damaged or edited");
    }
}

QString RunningTests::describe(const RunningTest& test) {
    const QString computer = Readable(test.computer);
    if (!test.readable())
        return tr("%1: cannot be read (%2)").arg(computer, problemText(test));
    const QString pupil =
        test.className.isEmpty() ? test.pupil : tr("%1 (%2)").arg(test.pupil, test.className);
    // All at once: a pupil's name may hold "%3" of its own.
    return tr("%1: %2, task %3 of %4, %n point(s), %5 left", nullptr, test.score)
        .arg(computer, Readable(pupil), QString::number(test.taskNo),
             QString::number(TestState::kSlots), timeText(test.secondsLeft));
}

QString RunningTests::line(const QList<RunningTest>& tests) {
    if (tests.isEmpty())
        return {};
    QStringList parts;
    for (const RunningTest& test : tests)
        parts.append(describe(test));
    return tr("Tests running now: %1").arg(parts.join(QStringLiteral("; ")));
}
