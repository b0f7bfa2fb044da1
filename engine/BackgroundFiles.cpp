#include "BackgroundFiles.h"

#include "AppendedAlready.h"
#include "ProtocolFile.h"
#include "ResultsFileName.h"

#include <QDir>
#include <QMutexLocker>
#include <QSemaphore>

#include <cstdio>

BackgroundFiles::BackgroundFiles(std::shared_ptr<const OpenedFolder> folder, CheckpointOwner owner,
                                 QString edition)
    : folder_(folder), writer_(std::make_shared<DataFileWriter>(folder)),
      checkpoints_(std::make_unique<CheckpointFile>(folder, std::move(owner), std::move(edition))) {
    thread_.setObjectName(QStringLiteral("Termiko files"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

BackgroundFiles::~BackgroundFiles() {
    RunAndWait([] {}); // everything queued before it is done then
    thread_.quit();
    thread_.wait();
}

void BackgroundFiles::Queue(std::function<void()> job) {
    QMetaObject::invokeMethod(worker_, std::move(job), Qt::QueuedConnection);
}

void BackgroundFiles::RunAndWait(const std::function<void()>& job) {
    if (QThread::currentThread() == &thread_) {
        job();
        return;
    }
    QSemaphore done;
    Queue([&] {
        job();
        done.release();
    });
    done.acquire();
}

void BackgroundFiles::Post(std::function<void(DataFileWriter&, CheckpointFile&)> work) {
    Queue([this, work = std::move(work)] { work(*writer_, *checkpoints_); });
}

void BackgroundFiles::Answer(const Done& done, bool written) {
    if (done)
        QMetaObject::invokeMethod(
            &answers_, [done, written] { done(written); }, Qt::QueuedConnection);
}

void BackgroundFiles::Append(const QString& fileName, const QStringList& lines, Done done) {
    Queue([this, fileName, lines, done = std::move(done)] {
        Answer(done, writer_->Append(fileName, lines));
    });
}

void BackgroundFiles::Flush(const QString& fileName, Done done) {
    Queue([this, fileName, done = std::move(done)] { Answer(done, writer_->Flush(fileName)); });
}

QString BackgroundFiles::PathOf(const QString& fileName) const {
    return writer_->PathOf(fileName);
}

void BackgroundFiles::KeepCheckpoint(const TestCheckpoint& checkpoint) {
    if (checkpoint.state.Finished != 0) {
        {
            const QMutexLocker lock(&pendingMutex_);
            pending_.reset(); // older than this one
        }
        Queue([this, checkpoint] { WriteCheckpoint(checkpoint); });
        return;
    }
    bool queued;
    {
        const QMutexLocker lock(&pendingMutex_);
        queued = pending_.has_value();
        pending_ = checkpoint;
    }
    if (!queued)
        Queue([this] { WritePendingCheckpoint(); });
}

void BackgroundFiles::WritePendingCheckpoint() {
    std::optional<TestCheckpoint> checkpoint;
    {
        const QMutexLocker lock(&pendingMutex_);
        checkpoint.swap(pending_);
    }
    if (checkpoint)
        WriteCheckpoint(std::move(*checkpoint));
}

// The data files' sizes as the test finished, before its line and block go out: the next start
// looks for them only in what was appended since.
void BackgroundFiles::WriteCheckpoint(TestCheckpoint checkpoint) {
    if (checkpoint.state.Finished == 0) {
        sizesBeforeAppending_.reset();
    } else {
        if (!sizesBeforeAppending_)
            sizesBeforeAppending_ = {
                CurrentSize(*folder_, ResultsFileName(checkpoints_->Owner().computer)),
                CurrentSize(*folder_, QString(kProtocolFileName))};
        checkpoint.resultsSizeBefore = sizesBeforeAppending_->first;
        checkpoint.protocolSizeBefore = sizesBeforeAppending_->second;
    }
    if (checkpoints_->Write(checkpoint) || checkpointFailureReported_)
        return;
    checkpointFailureReported_ = true;
    std::fprintf(stderr,
                 "termiko: the running test cannot be kept in %s nor in %s; a stop of the "
                 "program would lose it\n",
                 qPrintable(QDir::toNativeSeparators(
                     checkpoints_->PathIn(CheckpointFile::Place::WorkingFolder))),
                 qPrintable(QDir::toNativeSeparators(
                     checkpoints_->PathIn(CheckpointFile::Place::DataFolder))));
}
