// The countdown on a clock the test moves by hand: what a tick shows however late it comes,
// which time is not counted, when the time is up, and that nothing moves after that.

#include "Countdown.h"

#include <QThread>
#include <QtTest>

#include <atomic>

using std::chrono::milliseconds;

namespace {

// The countdown on a clock the test moves. Steps, separated by blanks:
//   +N  N ms pass and nothing reads the clock (the whole process stands still, or the ticks
//       are all that runs)
//   ~N  N ms pass and the clock's watch reads it every quarter second (the process runs)
//   t   a tick
struct Run {
    QList<int> shown;
    QList<int> stoodStill;
    int timeUpAt = -1; // the tick that ended the test, counted from 0
};

Run Play(int timeLeft, const QString& steps, bool started = true) {
    milliseconds now{0};
    auto clock = std::make_shared<ProcessClock>([&now] { return now; });
    Countdown countdown(clock);
    if (started)
        countdown.Start();
    Run run;
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"t") {
            const Countdown::Step s = countdown.Tick(timeLeft);
            if (s.timeUp)
                run.timeUpAt = int(run.shown.size());
            timeLeft = s.timeLeft;
            run.shown << s.timeLeft;
            run.stoodStill << int(s.stoodStill.count());
            continue;
        }
        const milliseconds time(step.mid(1).toInt());
        if (step.startsWith(u'+')) {
            now += time;
            continue;
        }
        for (milliseconds passed{0}; passed < time;) {
            const milliseconds beat = std::min(ProcessClock::kWatchInterval, time - passed);
            now += beat;
            passed += beat;
            clock->Read();
        }
    }
    return run;
}

} // namespace

class CountdownTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheTimeByTheClock_data();
    void showsTheTimeByTheClock();
    void startsAtTheFirstTickWhenNotStarted();
    void watchReadsTheClockFromAThreadOfItsOwn();
};

void CountdownTest::showsTheTimeByTheClock_data() {
    QTest::addColumn<int>("timeLeft");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("stoodStill");
    QTest::addColumn<int>("timeUpAt");

    QTest::newRow("steady ticks, the process watched")
        << 600 << "~1000 t ~1000 t ~1000 t" << QList<int>{599, 598, 597} << QList<int>{0, 0, 0}
        << -1;
    QTest::newRow("steady ticks, nothing else reading the clock")
        << 600 << "+1000 t +1000 t +1000 t" << QList<int>{599, 598, 597} << QList<int>{0, 0, 0}
        << -1;
    QTest::newRow("the first tick soon after the start takes its second")
        << 600 << "+300 t +1000 t +1000 t" << QList<int>{599, 598, 597} << QList<int>{0, 0, 0}
        << -1;
    QTest::newRow("the first tick held up takes every second it began")
        << 600 << "~3200 t +1000 t" << QList<int>{596, 595} << QList<int>{0, 0} << -1;
    QTest::newRow("ticks a little early or late show the seconds of ticks on time")
        << 600 << "+1000 t +950 t +1050 t +960 t +1040 t +1000 t"
        << QList<int>{599, 598, 597, 596, 595, 594} << QList<int>{0, 0, 0, 0, 0, 0} << -1;
    QTest::newRow("a late tick jumps to the time really left")
        << 600 << "+1000 t ~7400 t +1000 t ~1000 t" << QList<int>{599, 592, 591, 590}
        << QList<int>{0, 0, 0, 0} << -1;
    QTest::newRow("ticks a tenth late each, as behind a slow share, lose nothing in all")
        << 600 << "+1000 t" + QString(" +1100 t").repeated(10)
        << QList<int>{599, 598, 597, 596, 595, 593, 592, 591, 590, 589, 588} << QList<int>(11, 0)
        << -1;
    QTest::newRow("a user-interface thread held up while the watch runs counts")
        << 600 << "~1000 t ~30000 t" << QList<int>{599, 569} << QList<int>{0, 0} << -1;
    QTest::newRow("ticks held up under five seconds count, also without the watch")
        << 600 << "+1000 t +4900 t" << QList<int>{599, 594} << QList<int>{0, 0} << -1;
    QTest::newRow("a standstill between ticks is told and not counted")
        << 600 << "+1000 t +90000 t +1000 t" << QList<int>{599, 599, 598} << QList<int>{0, 90, 0}
        << -1;
    QTest::newRow("a standstill seen by the watch first is told at the next tick")
        << 600 << "~1000 t ~500 +60000 ~500 t ~1000 t" << QList<int>{599, 598, 597}
        << QList<int>{0, 60, 0} << -1;
    QTest::newRow("the computer asleep for an hour")
        << 600 << "~1000 t +3600000 t ~1000 t" << QList<int>{599, 599, 598}
        << QList<int>{0, 3600, 0} << -1;
    QTest::newRow("two standstills between the same ticks are told together")
        << 600 << "~1000 t +9750 ~500 +19750 ~500 t" << QList<int>{599, 598} << QList<int>{0, 30}
        << -1;
    QTest::newRow("the time is up a second after 0 shows, exactly at the budget")
        << 3 << "+1000 t +1000 t +1000 t +1000 t" << QList<int>{2, 1, 0, 0}
        << QList<int>{0, 0, 0, 0} << 3;
    QTest::newRow("a late tick that reaches 0 shows it, and the next one ends")
        << 3 << "+1000 t ~2400 t +1000 t" << QList<int>{2, 0, 0} << QList<int>{0, 0, 0} << 2;
    QTest::newRow("a late tick past the end ends at once")
        << 3 << "+1000 t ~4000 t" << QList<int>{2, 0} << QList<int>{0, 0} << 1;
    QTest::newRow("a standstill at 0 does not use up the last second")
        << 3 << "+1000 t +1000 t +1000 t +600000 t +1000 t" << QList<int>{2, 1, 0, 0, 0}
        << QList<int>{0, 0, 0, 600, 0} << 4;
    QTest::newRow("ticks after the end change nothing, a standstill neither")
        << 1 << "+1000 t +1000 t +1000 t +90000 t ~1000 t" << QList<int>{0, 0, 0, 0, 0}
        << QList<int>{0, 0, 0, 0, 0} << 1;
}

void CountdownTest::showsTheTimeByTheClock() {
    QFETCH(int, timeLeft);
    QFETCH(QString, steps);
    const Run run = Play(timeLeft, steps);
    QTEST(run.shown, "shown");
    QTEST(run.stoodStill, "stoodStill");
    QTEST(run.timeUpAt, "timeUpAt");
}

// A test taken up after a stop goes on from the time it had left, counted from its first tick.
void CountdownTest::startsAtTheFirstTickWhenNotStarted() {
    const Run run = Play(120, "+40000 t +1000 t +1000 t", false);
    QCOMPARE(run.shown, QList<int>({120, 119, 118}));
    QCOMPARE(run.stoodStill, QList<int>({0, 0, 0}));
    QCOMPARE(run.timeUpAt, -1);
}

// The watch is what tells a held-up user-interface thread from a process that stands still: it
// reads the clock by itself, from another thread, until the clock goes.
void CountdownTest::watchReadsTheClockFromAThreadOfItsOwn() {
    const Qt::HANDLE testThread = QThread::currentThreadId();
    std::atomic<int> readsElsewhere{0};
    {
        ProcessClock clock([&] {
            if (QThread::currentThreadId() != testThread)
                ++readsElsewhere;
            return milliseconds(0);
        });
        clock.WatchFromOwnThread();
        QTRY_VERIFY(readsElsewhere.load() >= 2);
    }
    const int readsWhileItWasThere = readsElsewhere.load();
    QThread::msleep(2 * ProcessClock::kWatchInterval.count());
    QCOMPARE(readsElsewhere.load(), readsWhileItWasThere);
}

QTEST_GUILESS_MAIN(CountdownTest)
#include "tst_countdown.moc"
