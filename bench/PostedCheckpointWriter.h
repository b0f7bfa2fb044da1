#pragma once

// Keeps the running test the way the program does (see TermikoProgram::KeepCheckpoint): a
// running test's checkpoint is posted at low priority, behind the screen's update, and written
// through CheckpointFile into the working folder; a finished test's is written at once. Every
// write is timed.

#include "BenchMeasure.h"
#include "CheckpointFile.h"

#include <QCoreApplication>
#include <QEvent>

#include <optional>
#include <vector>

class PostedCheckpointWriter : public QObject {
public:
    PostedCheckpointWriter(const QString& workingFolder, const QString& edition)
        : file_(std::make_shared<const OpenedFolder>(workingFolder), BenchRun(), edition) {}

    void Keep(const TestCheckpoint& checkpoint) {
        if (checkpoint.state.Finished != 0) {
            pending_.reset();
            Write(checkpoint);
            return;
        }
        const bool scheduled = pending_.has_value();
        pending_ = checkpoint;
        if (!scheduled)
            QCoreApplication::postEvent(this, new QEvent(WriteEvent()), Qt::LowEventPriority);
    }

    std::vector<double> writeMs;
    double lastWriteStart = 0; // the wall clock when the last write began
    int failures = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != WriteEvent())
            return QObject::event(event);
        if (pending_) {
            const TestCheckpoint checkpoint = std::move(*pending_);
            pending_.reset();
            Write(checkpoint);
        }
        return true;
    }

private:
    static CheckpointOwner BenchRun() {
        CheckpointOwner owner = CheckpointFile::NewRunOfThisComputer();
        owner.computer = QStringLiteral("BENCH");
        return owner;
    }

    static QEvent::Type WriteEvent() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void Write(const TestCheckpoint& checkpoint) {
        const double t0 = bench::WallMs();
        lastWriteStart = t0;
        if (!file_.Write(checkpoint))
            ++failures;
        writeMs.push_back(bench::WallMs() - t0);
    }

    CheckpointFile file_;
    std::optional<TestCheckpoint> pending_;
};
