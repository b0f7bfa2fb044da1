// Composed task texts and option lists, whole, in both editions, for picks that the random
// generator is run until it makes.

#include "GeneratorRig.h"

#include <QtTest>
#include <functional>

using Picks = std::function<bool(const TestState&)>;
// Makes the predicate type known to the meta-type system, so that a table column and QFETCH can
// carry it inside a QVariant. The macro has to stand at global scope, after the alias.
Q_DECLARE_METATYPE(Picks)

class TaskTextTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its namesake
    // runs once for each row. Renaming one of a pair without the other breaks the link.
    void composedTextReadsWhole_data();
    void composedTextReadsWhole();
    void optionsAreListedInTheirOrder_data();
    void optionsAreListedInTheirOrder();
};

namespace {

// Any code other than "be" selects the Russian texts, so a misspelt code in a new row would be
// checked against Russian rather than be reported.
const EditionTexts& Edition(const QString& code) {
    return code == QLatin1String("be") ? BelarusianTexts() : RussianTexts();
}

// Runs the chain of the topic through the given positions until the picks hold.
bool RunUntil(GeneratorRig& rig, int topic, const QList<int>& positions, const Picks& picks) {
    // The cap turns picks that cannot come up into a failed test instead of an endless loop. A new
    // row should ask for a combination likely to appear well within 200000 runs of its chain.
    for (int attempt = 0; attempt < 200000; ++attempt) {
        // The whole chain is replayed on each attempt, and the predicate looks at the state once
        // the last position has run. The picks it accepts therefore belong to the task whose text
        // is then compared: with {0, 3, 5}, the one made at position 5.
        for (int position : positions)
            rig.Run(topic, position);
        if (picks(rig.state))
            return true;
    }
    // Reached after 200000 misses; the caller reports this as picks that never came up.
    return false;
}

} // namespace

// Each row names a chain and the picks that fix the variable parts of its last task, then gives
// the full text expected. Positions follow the order in which the topic visits them, so the last
// one is the task under test.
void TaskTextTest::composedTextReadsWhole_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<int>>("positions");
    // The << operator checks the value's type against the column, so the predicates below are
    // declared as Picks; a bare lambda has a type of its own and would not fit. For the same
    // reason the positions are written as QList<int>{...}.
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("text");

    // In topic 2 the substance is in Pick1, 2 for mercury and 4 for alcohol, and the temperature
    // shown in the text is in PickTemp. Both are needed to pin the sentence down.
    const Picks mercuryAtMinus45 = [](const TestState& s) {
        return s.Pick1 == 2 && s.PickTemp == -45;
    };
    QTest::newRow("ru state of mercury at -45")
        << "ru" << 2 << QList<int>{0} << mercuryAtMinus45
        << "В каком агрегатном состоянии находится ртуть при температуре -45° по шкале Цельсия?";
    QTest::newRow("be state of mercury at -45")
        << "be" << 2 << QList<int>{0} << mercuryAtMinus45
        << "У якім агрэгатным стане знаходзіцца ртуць пры тэмпературы -45° па шкале Цэльсія?";

    // These picks are examined after position 2, so they select the wording of the graph segment
    // question, not that of the question at position 0.
    const Picks alcoholAtMinus110 = [](const TestState& s) {
        return s.Pick1 == 4 && s.PickTemp == -110;
    };
    QTest::newRow("ru segment of alcohol at -110")
        << "ru" << 2 << QList<int>{0, 2} << alcoholAtMinus110
        << "На рисунке показан график изменения температуры некоторого количества спирта. "
           "Укажите участок графика, соответствующий температуре спирта, равной -110° по шкале "
           "Цельсия?";
    QTest::newRow("be segment of alcohol at -110")
        << "be" << 2 << QList<int>{0, 2} << alcoholAtMinus110
        << "На малюнку паказаны графік змянення тэмпературы некаторай колькасці спірту. Укажыце "
           "ўчастак графіка, адпавядаючы тэпературы спірту, роўнай -110° па шкале Цэльсія?";

    // Topic 3 keeps the substance in Pick3 instead of Pick1, and no temperature is asked for here:
    // it follows from the substance and Pick2. Alcohol (4) with Pick2 at 2, boiling, gives the
    // 78°C in the text.
    const Picks alcoholBoiling = [](const TestState& s) { return s.Pick3 == 4 && s.Pick2 == 2; };
    QTest::newRow("ru process of alcohol at 78")
        << "ru" << 3 << QList<int>{0} << alcoholBoiling
        << "На рисунке показан график изменения температуры спирта. В данный момент времени "
           "температура спирта равна 78°C. Какой процесс соответствует этой температуре?";
    QTest::newRow("be process of alcohol at 78")
        << "be" << 3 << QList<int>{0} << alcoholBoiling
        << "На малюнку паказаны графік змянення тэмпературы спірту. У дадзены момант часу "
           "тэмпература спірту роўная 78°C. Які працэс адпавядае гэтай тэмпературы?";

    // The same fields at the other transition: mercury (2) with Pick2 at 1, melting, gives -39°C.
    // This also covers a negative temperature in the topic 3 wording.
    const Picks mercuryMelting = [](const TestState& s) { return s.Pick3 == 2 && s.Pick2 == 1; };
    QTest::newRow("ru segment of mercury at -39")
        << "ru" << 3 << QList<int>{0, 3} << mercuryMelting
        << "На рисунке показан график изменения температуры ртути. В данный момент времени "
           "температура ртути равна -39°C. Какой участок графика соответствует этой температуре?";
    QTest::newRow("be segment of mercury at -39")
        << "be" << 3 << QList<int>{0, 3} << mercuryMelting
        << "На малюнку паказаны графік змянення тэмпературы ртуці. У дадзены момант часу "
           "тэмпература ртуці роўная -39°C. Які ўчастак графіка адпавядае гэтай тэмпературы?";

    // In topic 4 the substance is back in Pick1, while Pick2 chooses the process: 0 is boiling
    // away and 1 condensing.
    const Picks waterBoilingAway = [](const TestState& s) { return s.Pick1 == 1 && s.Pick2 == 0; };
    QTest::newRow("ru energy of water boiling away")
        << "ru" << 4 << QList<int>{0} << waterBoilingAway
        << "Как изменяется внутренняя энергия 1 кг воды при её выкипании?";
    QTest::newRow("be energy of water boiling away")
        << "be" << 4 << QList<int>{0} << waterBoilingAway
        << "Як змяняецца ўнутраная энергія 1 кг вады пры яе выкіпанні?";

    // Iron is neuter in both languages and water feminine, so this row needs a different pronoun
    // before the process ("его" and "яго") from the one above ("её" and "яе").
    const Picks ironCondensing = [](const TestState& s) { return s.Pick1 == 3 && s.Pick2 == 1; };
    QTest::newRow("ru joules of iron condensing")
        << "ru" << 4 << QList<int>{0, 1} << ironCondensing
        << "На сколько джоулей изменяется внутренняя энергия 1 кг железа при его конденсации?";
    QTest::newRow("be joules of iron condensing")
        << "be" << 4 << QList<int>{0, 1} << ironCondensing
        << "На колькі джоўлей змяняецца ўнутраная энергія 1 кг жалеза пры яго кандэнсацыі?";

    // The last position of topic 4 changes both unit and amount: kilojoules and 2 kg, where the
    // position before it asks for joules and 1 kg. Mercury brings the feminine pronoun back.
    const Picks mercuryCondensing = [](const TestState& s) { return s.Pick1 == 2 && s.Pick2 == 1; };
    QTest::newRow("ru kilojoules of mercury condensing")
        << "ru" << 4 << QList<int>{0, 1, 3} << mercuryCondensing
        << "На сколько килоджоулей изменяется внутренняя энергия 2 кг ртути при её конденсации?";
    QTest::newRow("be kilojoules of mercury condensing")
        << "be" << 4 << QList<int>{0, 1, 3} << mercuryCondensing
        << "На колькі кіладжоўлей змяняецца ўнутраная энергія 2 кг ртуці пры яе кандэнсацыі?";

    // Topic 1 chains grow by one position from group to group, and each group checks the task at
    // the end of its own chain.
    const QList<int> toSegment = {0, 3, 5};
    // Pick1 is the graph, 1 for heating and 2 for cooling; Pick2 at 2 stands for the liquid at
    // this position.
    const Picks heatingLiquid = [](const TestState& s) { return s.Pick1 == 1 && s.Pick2 == 2; };
    QTest::newRow("ru segment of the liquid on heating")
        << "ru" << 1 << toSegment << heatingLiquid
        << "На рисунке показан график нагревания тела из некоторого вещества. Укажите участок "
           "графика, соответствующий нагреванию жидкости.";
    QTest::newRow("be segment of the liquid on heating")
        << "be" << 1 << toSegment << heatingLiquid
        << "На малюнку паказаны графік награвання цела з некаторага рэчыва. Укажыце ўчастак "
           "графіка, адпавядаючы награванню вадкасці.";

    const QList<int> toCapacity = {0, 3, 5, 7};
    // Pick2 has another meaning at position 7: here 1 asks for the smallest specific heat. A
    // predicate can therefore not be moved to another position without checking what its fields
    // hold there.
    const Picks coolingSmallest = [](const TestState& s) { return s.Pick1 == 2 && s.Pick2 == 1; };
    QTest::newRow("ru smallest specific heat on cooling")
        << "ru" << 1 << toCapacity << coolingSmallest
        << "На рисунке показан график охлаждения тела из некоторого вещества. В каком состоянии "
           "удельная теплоёмкость вещества наименьшая?";
    QTest::newRow("be smallest specific heat on cooling")
        << "be" << 1 << toCapacity << coolingSmallest
        << "На малюнку паказаны графік охаладжэння цела з некаторага рэчыва. У якім стане "
           "ўдзельная цеплаёмістасць рэчыва найменшая?";

    const QList<int> toDuration = {0, 3, 5, 7, 9};
    // Builds the predicate for one duration task. Mind the order: the transition is compared with
    // Pick3 and the scale with Pick2. The inner lambda captures by value because it outlives the
    // call, and the stated return type makes it fit the column.
    auto duration = [](int graph, int transition, int scale) -> Picks {
        return [=](const TestState& s) {
            return s.Pick1 == graph && s.Pick3 == transition && s.Pick2 == scale;
        };
    };
    // duration(1, 1, 3) is the heating graph, transition 1 and 3 minutes a division, which reads
    // as boiling. The transition appears twice in the text in different cases, "кипение" and
    // "кипения", so both word forms are checked.
    QTest::newRow("ru boiling at a scale of 3")
        << "ru" << 1 << toDuration << duration(1, 1, 3)
        << "На рисунке показан график нагревания тела из некоторого вещества. Цена деления "
           "шкалы времени равна 3 минутам. Сколько времени продолжалось кипение? Для ответа "
           "введите число, равное времени кипения в минутах";
    QTest::newRow("be boiling at a scale of 3")
        << "be" << 1 << toDuration << duration(1, 1, 3)
        << "На малюнку паказаны графік награвання цела з некаторага рэчыва. Цана дзялення шкалы "
           "часу роўная 3 мінутам. Колькі часу працягвалася кіпенне? Для адказу ўвядзіце лік, "
           "роўны часу кіпення ў мінутах";
    // The same transition 1 on the cooling graph reads as condensation: the word depends on Pick1
    // and Pick3 together.
    QTest::newRow("ru condensation at a scale of 5")
        << "ru" << 1 << toDuration << duration(2, 1, 5)
        << "На рисунке показан график охлаждения тела из некоторого вещества. Цена деления "
           "шкалы времени равна 5 минутам. Сколько времени продолжалось конденсация? Для ответа "
           "введите число, равное времени конденсации в минутах";
    QTest::newRow("be condensation at a scale of 5")
        << "be" << 1 << toDuration << duration(2, 1, 5)
        << "На малюнку паказаны графік охаладжэння цела з некаторага рэчыва. Цана дзялення шкалы "
           "часу роўная 5 мінутам. Колькі часу працягвалася кандэнсацыя? Для адказу ўвядзіце "
           "лік, роўны часу кандэнсацыі ў мінутах";
    // Transition 0 is the one between solid and liquid, named solidification on the cooling graph
    // and melting on the heating graph.
    QTest::newRow("ru solidification at a scale of 2")
        << "ru" << 1 << toDuration << duration(2, 0, 2)
        << "На рисунке показан график охлаждения тела из некоторого вещества. Цена деления "
           "шкалы времени равна 2 минутам. Сколько времени продолжалось затвердевание? Для "
           "ответа введите число, равное времени затвердевания в минутах";
    QTest::newRow("be solidification at a scale of 2")
        << "be" << 1 << toDuration << duration(2, 0, 2)
        << "На малюнку паказаны графік охаладжэння цела з некаторага рэчыва. Цана дзялення шкалы "
           "часу роўная 2 мінутам. Колькі часу працягвалася зацвердзяванне? Для адказу ўвядзіце "
           "лік, роўны часу зацвердзявання ў мінутах";
    // With this row the Belarusian texts are checked for both transitions on both graphs.
    QTest::newRow("be melting at a scale of 4")
        << "be" << 1 << toDuration << duration(1, 0, 4)
        << "На малюнку паказаны графік награвання цела з некаторага рэчыва. Цана дзялення шкалы "
           "часу роўная 4 мінутам. Колькі часу працягвалася плаўленне? Для адказу ўвядзіце лік, "
           "роўны часу плаўлення ў мінутах";
}

void TaskTextTest::composedTextReadsWhole() {
    // QFETCH looks a column up by name and type, so these have to match the addColumn calls
    // exactly; a mismatch aborts the run.
    QFETCH(QString, edition);
    QFETCH(int, topic);
    QFETCH(QList<int>, positions);
    QFETCH(Picks, picks);
    QFETCH(QString, text);
    GeneratorRig rig(Edition(edition));
    // Checked before the text, since QVERIFY2 leaves the function on failure: picks that were not
    // reached are reported as such and not as a wrong text.
    QVERIFY2(RunUntil(rig, topic, positions, picks), "the picks never came up");
    QCOMPARE(rig.state.TaskText, text);
}

// There is no column for picks here: the list is expected to be the same whatever the generator
// picks, so a single run of the chain is enough.
void TaskTextTest::optionsAreListedInTheirOrder_data() {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("options");

    // The Russian "B жидком" begins with a Latin B, the other two with a Cyrillic В.
    QTest::newRow("ru states") << "ru" << 2 << QList<int>{0}
                               << QStringList{"В твёрдом", "B жидком", "В газообразном",
                                              "Определённо ответить нельзя"};
    QTest::newRow("be states") << "be" << 2 << QList<int>{0}
                               << QStringList{"У цвёрдым", "У вадкім", "У газападобным",
                                              "Пэўным чынам адказаць нельга"};
    // Shared by both editions and by two tasks, position 2 of topic 2 and position 3 of topic 3.
    // These lists have no closing "cannot be answered" option, unlike those of states, processes
    // and energy changes.
    const QStringList segments = {"AB", "BC", "CD", "DE", "EF"};
    QTest::newRow("ru segments at a temperature") << "ru" << 2 << QList<int>{0, 2} << segments;
    QTest::newRow("be segments at a temperature") << "be" << 2 << QList<int>{0, 2} << segments;
    QTest::newRow("ru processes") << "ru" << 3 << QList<int>{0}
                                  << QStringList{"Плавление",
                                                 "Затвердевание",
                                                 "Кипение",
                                                 "Конденсация",
                                                 "Нагревание",
                                                 "Охлаждение",
                                                 "Определённо ответить нельзя"};
    QTest::newRow("be processes") << "be" << 3 << QList<int>{0}
                                  << QStringList{"Плаўленне",
                                                 "Зацвердзяванне",
                                                 "Кіпенне",
                                                 "Кандэнсацыя",
                                                 "Награванне",
                                                 "Ахаладжэнне",
                                                 "Пэўным чынам адказаць нельга"};
    QTest::newRow("ru segments of a process") << "ru" << 3 << QList<int>{0, 3} << segments;
    QTest::newRow("be segments of a process") << "be" << 3 << QList<int>{0, 3} << segments;
    QTest::newRow("ru energy changes")
        << "ru" << 4 << QList<int>{0}
        << QStringList{"Уменьшается", "Увеличивается", "Не изменяется",
                       "Определённо ответить нельзя"};
    QTest::newRow("be energy changes")
        << "be" << 4 << QList<int>{0}
        << QStringList{"Памяншаецца", "Павялічваецца", "Не змяняецца",
                       "Пэўным чынам адказаць нельга"};
}

// Runs the chain once and compares the options left by its last position, so options remaining
// from an earlier, longer list would show up as a wrong count.
void TaskTextTest::optionsAreListedInTheirOrder() {
    QFETCH(QString, edition);
    QFETCH(int, topic);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, options);
    GeneratorRig rig(Edition(edition));
    for (int position : positions)
        rig.Run(topic, position);
    // The count comes first because it bounds the loop below; a wrong one ends the test here. For
    // the processes it has to be 7, for the segments 5.
    QCOMPARE(rig.state.OptionCount, options.size());
    QStringList shown;
    // Options are numbered from 1, so the loop includes OptionCount itself and leaves entry 0
    // unread.
    for (int i = 1; i <= rig.state.OptionCount; ++i)
        shown << rig.state.OptionText[i];
    // Comparing the whole list checks wording and order together: two options swapped fail just as
    // a misspelt one does.
    QCOMPARE(shown, options);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TaskTextTest)
#include "tst_task_texts.moc"
