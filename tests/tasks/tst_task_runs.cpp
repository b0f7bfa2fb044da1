// Whole tests through the engine with all twelve generators: the points of the four topics add
// up to 30 in every topic order, and the hint penalties to an attainable total of -7 for a
// pupil who fails every first task.

#include "EngineRig.h"

#include <QMap>
#include <QtTest>
#include <algorithm>

class TaskRunTest : public QObject {
    Q_OBJECT

private slots:
    void rightAnswersScoreThirtyInEveryTopicOrder_data();
    void rightAnswersScoreThirtyInEveryTopicOrder();
    void failingEveryFirstTaskLeavesMinusSeven_data();
    void failingEveryFirstTaskLeavesMinusSeven();

private:
    void Editions() {
        QTest::addColumn<const EditionTexts*>("texts");
        QTest::newRow("ru") << &RussianTexts();
        QTest::newRow("be") << &BelarusianTexts();
    }
};

namespace {

QString OrderOf(const TestState& s) {
    return QStringLiteral("%1%2%3%4")
        .arg(s.TopicPlan[1])
        .arg(s.TopicPlan[2])
        .arg(s.TopicPlan[3])
        .arg(s.TopicPlan[4]);
}

} // namespace

void TaskRunTest::rightAnswersScoreThirtyInEveryTopicOrder_data() {
    QTest::addColumn<const EditionTexts*>("texts");
    QTest::addColumn<QString>("order");
    for (const EditionTexts* texts : {&RussianTexts(), &BelarusianTexts()}) {
        QString order = QStringLiteral("1234");
        do {
            QTest::addRow("%s order %s", qPrintable(texts->editionCode), qPrintable(order))
                << texts << order;
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

void TaskRunTest::rightAnswersScoreThirtyInEveryTopicOrder() {
    // Every chain runs to its end: 5 + 2 + 2 + 3 tasks and 10 + 5 + 5 + 10 points, whatever
    // the order of the topics. The start's shuffle makes an even number of swaps and so only
    // ever yields half of the 24 orders; the test starts with the wanted first topic and puts
    // the other three in the wanted order itself.
    QFETCH(const EditionTexts*, texts);
    QFETCH(QString, order);
    EngineRig rig(*texts);
    const int firstTopic = order.at(0).digitValue();
    rig.StartWithFirstTopic(firstTopic);
    for (int slot = 2; slot <= 4; ++slot)
        rig.state.TopicPlan[slot] = static_cast<quint8>(order.at(slot - 1).digitValue());
    QCOMPARE(OrderOf(rig.state), order);

    for (int answers = 0; answers < 12 && rig.state.Finished == 0; ++answers) {
        QCOMPARE(rig.state.Attainable, 30);
        rig.AnswerRight();
    }
    QVERIFY(rig.state.Finished);
    QCOMPARE(rig.state.Score, 30);
    QCOMPARE(rig.state.Attainable, 30);
    QCOMPARE(rig.recording.positions.size(), 12);
    // The positions each slot's chain passed through, in the order of the slots.
    QStringList expected;
    for (QChar topic : order) {
        static const QMap<QChar, QList<int>> chains = {
            {u'1', {0, 3, 5, 7, 9}}, {u'2', {0, 2}}, {u'3', {0, 3}}, {u'4', {0, 1, 3}}};
        for (int position : chains[topic])
            expected << QStringLiteral("%1:%2").arg(topic).arg(position);
    }
    QCOMPARE(rig.recording.positions, expected);
}

void TaskRunTest::failingEveryFirstTaskLeavesMinusSeven_data() {
    Editions();
}

void TaskRunTest::failingEveryFirstTaskLeavesMinusSeven() {
    // Topic by topic, a failed first task costs its points and its hint penalty: 10, 7, 8, 12.
    QFETCH(const EditionTexts*, texts);
    EngineRig rig(*texts);
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        rig.random.Seed(seed);
        rig.state = TestState();
        rig.engine.StartTest(QStringLiteral("Pupil (8a)"));
        if (OrderOf(rig.state) == QLatin1String("1234"))
            break;
    }
    QCOMPARE(OrderOf(rig.state), QStringLiteral("1234"));
    const QList<int> attainable = {20, 13, 5, -7};
    for (int slot = 0; slot < 4; ++slot) {
        rig.AnswerWrong();
        QCOMPARE(rig.state.Attainable, attainable[slot]);
    }
    QVERIFY(rig.state.Finished);
    QCOMPARE(rig.state.Score, 0);
    QCOMPARE(rig.state.TaskNo, 4);
}

QTEST_GUILESS_MAIN(TaskRunTest)
#include "tst_task_runs.moc"
