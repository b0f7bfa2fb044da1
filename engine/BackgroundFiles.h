#pragma once

// The lesson's files written in a thread of their own: the checkpoints, the results lines and
// the protocol blocks go out one after another, in the order they were handed over, while the
// screen goes on at once. A network folder that takes a second for each flush holds up the
// files, never a key, a frame or the countdown.
//
// The order keeps the promises of the writers behind it: a finished test's checkpoint, which
// carries its results line, is on the disk before the line goes to the results file; what the
// folder refuses is kept by the writer and tried again; the program's way out (Run) waits for
// everything handed over before it saves what is left elsewhere.

#include "CheckpointFile.h"
#include "DataFileWriter.h"
#include "DataFiles.h"

#include <QMutex>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class BackgroundFiles : public DataFiles {
public:
    BackgroundFiles(std::shared_ptr<const OpenedFolder> folder, CheckpointOwner owner,
                    QString edition);
    // Waits for everything handed over.
    ~BackgroundFiles() override;
    BackgroundFiles(const BackgroundFiles&) = delete;
    BackgroundFiles& operator=(const BackgroundFiles&) = delete;

    void Append(const QString& fileName, const QStringList& lines, Done done) override;
    void Flush(const QString& fileName, Done done) override;
    QString PathOf(const QString& fileName) const override;

    // The checkpoint of the test on screen. A running test's latest is written once the files
    // are free, and replaces one that has not gone out yet; a finished test's is written in
    // turn, with the data files' sizes before its line and block go out, and never passed over.
    void KeepCheckpoint(const TestCheckpoint& checkpoint);

    // Runs the work on the files' thread once everything handed over before it is done, and
    // waits for it: for the start, which must know of a stopped test, and for the way out.
    template <typename Work> auto Run(Work work) {
        using Result = std::invoke_result_t<Work, DataFileWriter&, CheckpointFile&>;
        if constexpr (std::is_void_v<Result>) {
            RunAndWait([&] { work(*writer_, *checkpoints_); });
        } else {
            std::optional<Result> result;
            RunAndWait([&] { result.emplace(work(*writer_, *checkpoints_)); });
            return std::move(*result);
        }
    }
    // The same without waiting.
    void Post(std::function<void(DataFileWriter&, CheckpointFile&)> work);

    // From now on an append waits only briefly for another computer's lock.
    void SetLockWait(std::chrono::milliseconds wait) { writer_->SetLockWait(wait); }

    const CheckpointOwner& Owner() const { return checkpoints_->Owner(); }
    QString CheckpointPathIn(CheckpointFile::Place place) const {
        return checkpoints_->PathIn(place);
    }

private:
    void Queue(std::function<void()> job);
    void RunAndWait(const std::function<void()>& job);
    // Hands the answer back to the thread that asked.
    void Answer(const Done& done, bool written);
    void WriteCheckpoint(TestCheckpoint checkpoint);
    void WritePendingCheckpoint();

    std::shared_ptr<const OpenedFolder> folder_;
    std::shared_ptr<DataFileWriter> writer_;
    std::unique_ptr<CheckpointFile> checkpoints_;
    QThread thread_;
    QObject* worker_ = nullptr; // lives in thread_: the queue's receiver
    QObject answers_;           // lives in the thread that made this: the answers' receiver

    QMutex pendingMutex_;
    std::optional<TestCheckpoint> pending_; // a running test's latest, not yet written
    // Touched on the files' thread only.
    std::optional<std::pair<qint64, qint64>> sizesBeforeAppending_;
    bool checkpointFailureReported_ = false;
};
