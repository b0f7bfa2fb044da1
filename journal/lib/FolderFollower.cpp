/*
 * Follows a working folder by scanning it in a worker thread and emitting what changed. Watcher
 * events pass through a short settling timer and a slower poll runs beside them; both end in
 * requestScan(), which lets one scan run at a time. The worker fills result objects that
 * scanFinished() takes over, so the readers' state is never used by two scans at once.
 */
#include "FolderFollower.h"

#include <QDir>
#include <QThread>

#include <utility>

namespace {
// A writer appends a line in a few calls; looking a moment later reads it whole.
constexpr int SettleMs = 150;
} // namespace

FolderFollower::FolderFollower(const QString& path, QObject* parent)
    : QObject(parent), m_folder(std::make_shared<ResultsFolder>(path)),
      m_protocol(std::make_shared<ProtocolReader>(path)),
      m_checkpoints(std::make_shared<CheckpointLooks>()) {
    m_poll.setInterval(DefaultPollMs);
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_poll, &QTimer::timeout, this, &FolderFollower::requestScan);
    connect(&m_settle, &QTimer::timeout, this, &FolderFollower::requestScan);
    // Starting a running timer restarts it, so a burst of events gives one scan, SettleMs after
    // the last of them.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
            qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
}

// The finished handler can no longer be relied on to free the thread here, so the destructor waits
// for the scan and deletes it.
FolderFollower::~FolderFollower() {
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void FolderFollower::start() {
    m_watcher.addPath(m_folder->path());
    m_poll.start();
    requestScan();
}

// However many requests come during a scan, they leave one flag and so cause one more scan.
void FolderFollower::requestScan() {
    if (m_thread) {
        m_pending = true;
        return;
    }
    startScan();
}

void FolderFollower::startScan() {
    m_pending = false;
    m_result = std::make_shared<FolderScan>();
    m_protocolResult = std::make_shared<ProtocolScan>();
    m_runningResult = std::make_shared<QList<RunningTest>>();
    // The lambda holds shared pointers and not `this`, so the worker touches no member of the
    // follower.
    m_thread = QThread::create([folder = m_folder, result = m_result, protocol = m_protocol,
                                protocolResult = m_protocolResult, checkpoints = m_checkpoints,
                                running = m_runningResult] {
        *result = folder->scan();
        *protocolResult = protocol->scan();
        *running = RunningTests::scan(folder->path(), checkpoints.get());
    });
    // The signal comes from the worker while this object lives in another thread, so the slot is
    // queued and m_thread is handled in the follower's own thread.
    connect(m_thread, &QThread::finished, this, &FolderFollower::scanFinished);
    m_thread->start();
}

void FolderFollower::scanFinished() {
    m_thread->deleteLater();
    m_thread = nullptr;
    // Moved out of the members, which the next startScan() fills with new objects.
    const std::shared_ptr<FolderScan> result = std::move(m_result);
    const std::shared_ptr<ProtocolScan> protocol = std::move(m_protocolResult);
    const std::shared_ptr<QList<RunningTest>> running = std::move(m_runningResult);
    // The first scan is reported even when nothing changed, so that listeners get a starting
    // state.
    const bool first = std::exchange(m_first, false);
    if (result->changed || first) {
        // The watcher drops a folder that was removed; once it can be read again it is watched
        // anew.
        if (result->readable && !m_watcher.directories().contains(m_folder->path()))
            m_watcher.addPath(m_folder->path());
        QStringList watched = result->computers;
        if (protocol->present)
            watched.append(ProtocolReader::fileName());
        watchFiles(watched);
        emit scanned(*result);
    }
    // The protocol's block is written when the pupil leaves the results, after the results line:
    // the results are shown first, and the marks the protocol gives them follow.
    if (protocol->changed || first) {
        // The protocol may appear while the results stay the same, and then watchFiles() above was
        // not called.
        if (protocol->present)
            m_watcher.addPath(m_folder->path() + QLatin1Char('/') + ProtocolReader::fileName());
        emit protocolScanned(*protocol);
    }
    // A folder that cannot be listed keeps the tests last seen, as it keeps its results.
    if (first || (result->readable && *running != m_running)) {
        m_running = *running;
        emit runningScanned(m_running);
    }
    if (m_pending)
        startScan();
}

// Changes just the difference: with A and B wanted and B and C watched, C is removed and A added.
// Empty lists are not passed on, as Qt warns about them.
void FolderFollower::watchFiles(const QStringList& computers) {
    QStringList wanted;
    for (const QString& name : computers)
        wanted.append(m_folder->path() + QLatin1Char('/') + name);
    const QStringList watched = m_watcher.files();
    QStringList gone;
    for (const QString& f : watched) {
        if (!wanted.contains(f))
            gone.append(f);
    }
    QStringList added;
    for (const QString& f : wanted) {
        if (!watched.contains(f))
            added.append(f);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}
