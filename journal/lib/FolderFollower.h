#pragma once

#include "ProtocolReader.h"
#include "ResultsFolder.h"
#include "RunningTests.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

class QThread;

// Follows a working folder's results files, its protocol file and the checkpoints of the tests
// running on its computers while the journal is open. The
// file system's change notices and a short poll (network folders often send no notices) both ask
// for a look; the look runs on a worker thread, so a slow or hung share never stops the window from
// answering.
class FolderFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultPollMs = 2000;

    explicit FolderFollower(const QString& path, QObject* parent = nullptr);
    ~FolderFollower() override;

    void setPollInterval(int ms) { m_poll.setInterval(ms); }
    // Looks at once, then follows.
    void start();
    QString path() const { return m_folder->path(); }

signals:
    // After the first look, then after each look that found a change in the results files.
    void scanned(const FolderScan& scan);
    // After the first look, then after each look that found the protocol file changed.
    void protocolScanned(const ProtocolScan& scan);
    // After the first look, then after each look that found the running tests changed: one
    // begun, ended, or gone on to another task, points or second.
    void runningScanned(const QList<RunningTest>& tests);

private:
    void requestScan();
    void startScan();
    void scanFinished();
    void watchFiles(const QStringList& computers);

    std::shared_ptr<ResultsFolder> m_folder;
    std::shared_ptr<FolderScan> m_result;
    std::shared_ptr<ProtocolReader> m_protocol;
    std::shared_ptr<ProtocolScan> m_protocolResult;
    std::shared_ptr<CheckpointLooks> m_checkpoints;
    std::shared_ptr<QList<RunningTest>> m_runningResult;
    QList<RunningTest> m_running; // as last told
    QFileSystemWatcher m_watcher;
    QTimer m_poll;
    QTimer m_settle;
    QThread* m_thread = nullptr;
    bool m_pending = false;
    bool m_first = true;
};
