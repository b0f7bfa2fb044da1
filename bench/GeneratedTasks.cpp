#include "GeneratedTasks.h"

#include "EditionTexts.h"
#include "RandomGenerator.h"
#include "TaskGeneratorSet.h"
#include "TestEngine.h"

#include <QLocale>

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

// The right answer to a task, as the test screen would read it from its controls: every option
// that earns points ticked, the best one chosen, the number in the first field.
AnswerSnapshot RightAnswer(const TestState& s) {
    AnswerSnapshot answer;
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    int best = 1;
    for (int p = 1; p <= s.OptionCount; ++p) {
        answer.checked[size_t(p)] = s.OptionPoints[s.DisplayOrder[p]] > 0;
        if (s.OptionPoints[s.DisplayOrder[p]] > s.OptionPoints[s.DisplayOrder[best]])
            best = p;
    }
    if (s.AnswerKind == 1)
        answer.chosen[size_t(best)] = true;
    answer.numText1 = locale.toString(s.NumAnswer, 'g', 15);
    if (s.AnswerKind == 3) // whole units and sixtieths: all of it in the first field
        answer.numText2 = QStringLiteral("0");
    return answer;
}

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
        engine.EvaluateAnswer(RightAnswer(screen.tasks.back()));
    }
    return std::move(screen.tasks);
}
