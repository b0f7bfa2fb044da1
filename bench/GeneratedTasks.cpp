#include "GeneratedTasks.h"

#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TaskGeneratorSet.h"
#include "TestEngine.h"

namespace {

// Keeps each task shown and nothing else.
class TaskCollector : public TestScreen {
public:
    std::vector<TestState> tasks;

    void ShowPupilLabel(const QString&) override {}
    void ShowTimeLeft(int) override {}
    void ShowStatus(int, int, int) override {}
    void ClearStatusBars() override {}
    void ClearAnswerArea() override {}
    void ShowTask(const TestState& state) override { tasks.push_back(state); }
    void BringToFront() override {}
    void LoadDefaultPicture(const QString&) override {}
    void ResetIllustration() override {}
    void ShowGraphPicture(int) override {}
    void ShowNotice(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    void ReportInvalidNumber(const QString&) override {}
    void ShowResults(const QString&) override {}
};

} // namespace

std::vector<TestState> GenerateTasks(int count, quint32 seed, const QString& workingFolder) {
    const EditionTexts& texts = RussianTexts();
    TestState state;
    RandomGenerator random;
    random.Seed(seed);
    QStringList protocol;
    TaskCollector screen;
    TaskGeneratorSet generators(TaskContext{state, random, texts, screen});
    TestEngine engine(state, random, texts, screen, generators, protocol,
                      {[] { return QDateTime::currentDateTime(); },
                       [] { return QStringLiteral("BENCH"); }, workingFolder});
    while (int(screen.tasks.size()) < count) {
        if (!engine.IsRunning()) {
            protocol.clear();
            engine.StartTest(QStringLiteral("Тестов Тест (8а)"));
            if (!engine.IsRunning())
                break;
            continue;
        }
        engine.EvaluateAnswer(AnswerSnapshot{});
    }
    return std::move(screen.tasks);
}
