#include "CheckpointFixture.h"

#include "EngineRig.h"

#include <QHash>

namespace {

// The seed and the right and wrong answers, a bit each, that bring a test somewhere.
struct Way {
    quint32 seed = 0;
    int answers = 0;
    int count = 0;
};

void Walk(EngineRig& rig, const Way& way, const QString& pupil) {
    rig.random.Seed(way.seed);
    rig.state = TestState();
    rig.protocol.clear();
    rig.kept.clear();
    rig.engine.StartTest(pupil);
    for (int bit = 0; bit < way.count; ++bit)
        rig.engine.EvaluateAnswer(rig.Answer(((way.answers >> bit) & 1) != 0));
}

// Searched once for each edition, task and score.
Way WayTo(EngineRig& rig, int task, int points) {
    static QHash<QString, Way> found;
    const QString key = QStringLiteral("%1 %2 %3").arg(rig.texts.editionCode).arg(task).arg(points);
    if (const auto it = found.constFind(key); it != found.cend())
        return *it;
    for (quint32 seed = 1; seed < 200; ++seed) {
        for (int answers = 0; answers < 1024; ++answers) {
            Way way{seed, answers, 0};
            Walk(rig, way, QString());
            for (; way.count <= 10 && rig.engine.IsRunning(); ++way.count) {
                if (rig.state.TaskNo == task && rig.state.Score == points)
                    return found[key] = way;
                rig.engine.EvaluateAnswer(rig.Answer(((answers >> way.count) & 1) != 0));
            }
        }
    }
    qFatal("no test stands at task %d with %d points", task, points);
}

} // namespace

QByteArray FixtureCheckpoint::bytes() const {
    EngineRig rig(edition == u"be" ? BelarusianTexts() : RussianTexts());
    Walk(rig, WayTo(rig, taskNo, score), pupil);
    // As the countdown would have left it: a finished test's results line and summary say so.
    rig.state.TimeLeft = quint16(timeLeft);
    if (finished) {
        rig.screen.answerYes = true;
        rig.engine.ConfirmEarlyEnd();
    }
    TestCheckpoint c = rig.engine.Checkpoint();
    c.version = version;
    c.written = QDateTime(QDate(2025, 1, 20), QTime(10, 4, 30), Qt::UTC);
    return TestCheckpointCodec::Encode(c);
}
