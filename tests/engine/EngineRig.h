#pragma once

// A whole engine on a fake screen, a temporary working folder, a fixed clock, a countdown clock
// that moves a second at each tick, a fixed computer name and a list for the checkpoints it
// keeps, with helpers that answer the task on screen the way a pupil would.

#include "FakeTestScreen.h"
#include "SteppingClock.h"
#include "TaskGeneratorSet.h"
#include "TestEngine.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

// Records the topic and chain position of every generator call before running it.
class RecordingGenerators : public TaskGenerators {
public:
    RecordingGenerators(TestState& state, TaskGenerators& inner) : state_(state), inner_(inner) {}
    void Generate(GeneratorId id) override {
        positions
            << QStringLiteral("%1:%2").arg(state_.TopicPlan[state_.TaskNo]).arg(state_.ChainPos);
        inner_.Generate(id);
    }
    QStringList positions;

private:
    TestState& state_;
    TaskGenerators& inner_;
};

struct EngineRig {
    explicit EngineRig(const EditionTexts& editionTexts = RussianTexts())
        : texts(editionTexts), generators({state, random, texts, screen}),
          recording(state, generators),
          engine(state, random, texts, screen, recording, protocol,
                 {[this] { return now; }, [this] { return computerName; }, folder.path(), nullptr,
                  [this](const TestCheckpoint& c) { kept.append(c); }, countdownClock.process}) {}

    // Starts tests with growing seeds until the first slot holds the wanted topic.
    void StartWithFirstTopic(int topic, const QString& pupil = QStringLiteral("Иванов Иван (8a)")) {
        for (quint32 seed = 1;; ++seed) {
            random.Seed(seed);
            TestState fresh;
            state = fresh;
            protocol.clear();
            recording.positions.clear();
            engine.StartTest(pupil);
            if (state.TopicPlan[1] == topic)
                return;
        }
    }

    // Screen position of the option that carries the task's points, or of one without points.
    int PositionOf(bool right) const {
        for (int p = 1; p <= state.OptionCount; ++p) {
            const bool carries = state.OptionPoints[state.DisplayOrder[p]] > 0;
            if (carries == right)
                return p;
        }
        return 0;
    }

    AnswerSnapshot Answer(bool right) const {
        AnswerSnapshot a;
        a.numText1 = a.numText2 = QStringLiteral(" ");
        if (state.AnswerKind == 2)
            a.numText1 = right ? QString::number(state.NumAnswer) : QStringLiteral("-99999");
        else if (state.AnswerKind == 1)
            a.chosen[PositionOf(right)] = true;
        return a;
    }

    void AnswerRight() { engine.EvaluateAnswer(Answer(true)); }
    void AnswerWrong() { engine.EvaluateAnswer(Answer(false)); }

    QByteArray ResultsFileBytes() const {
        QFile file(folder.filePath(computerName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QDateTime now{QDate(2002, 5, 7), QTime(9, 5)};
    QString computerName = QStringLiteral("KLASS-3");
    const EditionTexts& texts;
    TestState state;
    RandomGenerator random;
    FakeTestScreen screen;
    QStringList protocol;
    TaskGeneratorSet generators;
    RecordingGenerators recording;
    QList<TestCheckpoint> kept; // every checkpoint the engine handed over, in order
    SteppingClock countdownClock;
    TestEngine engine;
};
