/*
 * Builds the complete set of Russian wording once and hands the same read-only object to every
 * caller. The builder fills a local EditionTexts group by group, and the accessor keeps the result
 * in a static. Many entries are sentence fragments that are joined with numbers, substance names
 * or word endings, so their leading and trailing blanks, their case endings and their order within
 * an array matter as much as their wording. The groups are nearly independent, but the shared
 * "cannot say" answer is copied into several later option lists and must be set before them.
 */
#include "EditionTexts.h"

// The Russian edition. BelarusianTexts.cpp fills the same fields in the same order.

namespace {

// Fields not assigned here keep their defaults: a QString stays empty and a bool keeps the
// initialiser from its struct. A forgotten text therefore compiles and shows up only as a blank on
// the screen.
EditionTexts MakeRussianTexts() {
    EditionTexts t;
    t.editionCode = QStringLiteral("ru");

    EngineTexts& e = t.engine;
    // The index is the answer kind: 0 takes several options, 1 a single option, 2 one number, 3 a
    // number in each of several fields. For kind 3 the pupil is told that a negative first number
    // makes the second negative too, so the wording has to agree with how those fields are
    // evaluated.
    e.instructions = {
        QStringLiteral("Укажите все наиболее подходящие ответы и нажмите кнопку \"Дальше\". При выборе ответов можно использовать  цифровые клавиши и клавишу \"Enter\" или мышь.  Для  выбора ответа (или отмены выбора) нажмите соответствующую его номеру цифровую клавишу или кликните по нём. Для возвращения в поле ответов используйте клавишу \"Tab\"."),
        QStringLiteral("Укажите один наиболее подходящий ответ и нажмите кнопку \"Дальше. При выборе ответa можно использовать  цифровые клавиши и клавишу \"Enter\" или мышь. Для выбора ответа (или отмены выбора) нажмите соответствующую его номеру цифровую клавишу или щелкните по нем мышью. Для возврата в поле ответов используйте клавишу \"Tab\"."),
        QStringLiteral("Наберите нужное число и нажмите кнопку \"Дальше\". При наборе числа можно использовать как формат с фиксированной точкой, так и формат с плавающей точкой (при этом мантиссу отделяйте от порядка символом \"е\"). Для возврата в поле ответa используйте клавишу Tab."),
        QStringLiteral("В каждом поле наберите нужное число и нажмите кнопку \"Дальше\". Ввод чисел в каждом из полей рекомендуется заканчивать нажатием на клавишу Enter. Если первое число отрицательное, то и второе число будет считаться отрицательным (независимо от знака перед ним)"),
    };
    e.pupilLabelHeading = QStringLiteral("Тест проходит");
    e.taskHeading = QStringLiteral("Задание ");
    e.answerHeading = QStringLiteral("Ответ");
    e.pointsLabel = QStringLiteral("Балл: ");
    e.pointsOf = QStringLiteral(" из ");
    e.earlyEndLine = QStringLiteral("Тест завершен досрочно...");
    e.interruptedLine = QStringLiteral("Тест прерван по требованию...");
    // The placeholders are filled by number, not by position, so a translation may move %1 and %2
    // about but has to keep both: minutes first, seconds second.
    e.resumedLine = QStringLiteral("Тест был прерван и продолжен, перерыв %1 мин %2 с");
    e.stoppedLine = QStringLiteral("Тест прерван: программа была остановлена...");
    e.pausedLine = QStringLiteral(
        "Программа не работала %1 мин %2 с (компьютер был в спящем режиме или программа была приостановлена), это время не засчитано");
    e.earlyEndNotice = QStringLiteral("Тест завершён! Для продолжения нажмите кнопку...");
    e.stopEarlyQuestion = QStringLiteral("Вы хотите досрочно закончить работу с тестом?");
    e.invalidNumber = QStringLiteral("\"%1\" не является правильным числом. Исправьте ответ.");
    e.resultsNotSaved = QStringLiteral(
        "Результат теста не удалось записать в файл \"%1\". Сообщите об этом учителю.");
    e.keptSavedElsewhere = QStringLiteral(
        "Не все результаты удалось записать в рабочую папку. Они сохранены в файлах: %1. Сообщите об этом учителю.");
    e.keptNotSaved = QStringLiteral(
        "Не все результаты удалось записать ни в рабочую папку, ни в папку пользователя. Они выведены в поток ошибок программы. Сообщите об этом учителю.");
    e.resumeQuestion = QStringLiteral(
        "На этом компьютере не закончен тест: %1. Осталось времени: %2 мин %3 с. Продолжить этот тест?");
    e.checkpointSetAside = QStringLiteral(
        "Сохранённый незаконченный тест нельзя продолжить, его файл отложен: %1. Сообщите об этом учителю.");
    // These four pieces serve both for writing a results line and for reading it back. Altering a
    // blank, semicolon or colon here also affects how lines already stored in results files are
    // understood.
    e.resultsScoreLabel = QStringLiteral("; балл:");
    e.resultsOf = QStringLiteral(" из ");
    e.resultsTimeLabel = QStringLiteral("; время:");
    e.resultsGradeLabel = QStringLiteral("; оценка:");
    e.gradeMessageFinished = QStringLiteral("Тест окончен!");
    e.gradeMessageGrade = QStringLiteral("Ваша оценка ");
    // Each of these three pieces opens with a full stop that closes whatever stands before it, so
    // none can be dropped or moved to the front without upsetting the punctuation. The ending
    // names seconds, so the time put before it has to be a plain count of seconds.
    e.summaryGradeLabel = QStringLiteral(". Оценка ");
    e.summaryScoreLabel = QStringLiteral(". Баллы ");
    e.summaryTimeLabel = QStringLiteral(". Время ");
    e.summaryEnd = QStringLiteral(" секунд.");
    e.yes = QStringLiteral("Да");
    e.no = QStringLiteral("Нет");

    SubstanceTexts& s = t.substances;
    // The three arrays run in the same order, and tasks count substances from 1: substance 3 is
    // iron, found at index 2 of each array.
    s.names = {QStringLiteral("вода"), QStringLiteral("ртуть"), QStringLiteral("железо"),
               QStringLiteral("спирт")};
    s.genitives = {QStringLiteral("воды"), QStringLiteral("ртути"), QStringLiteral("железа"),
                   QStringLiteral("спирта")};
    // The pronoun follows the grammatical gender of the name at the same index: feminine for water
    // and mercury, neuter for iron and masculine for alcohol. Reordering the names means
    // reordering these as well.
    s.pronouns = {QStringLiteral("её"), QStringLiteral("её"), QStringLiteral("его"),
                  QStringLiteral("его")};

    CommonTaskTexts& c = t.common;
    // Option 2 begins with the Latin capital B.
    c.stateOptions = {QStringLiteral("В твёрдом"), QStringLiteral("B жидком"),
                      QStringLiteral("В газообразном")};
    // Copied by value as the last option of four lists below, in the graph chain, transition and
    // energy groups. Setting it after them would leave an empty last option in each.
    c.cannotSay = QStringLiteral("Определённо ответить нельзя");
    c.segments = {QStringLiteral("AB"), QStringLiteral("BC"), QStringLiteral("CD"),
                  QStringLiteral("DE"), QStringLiteral("EF")};

    GraphChainTexts& g = t.graphChain;
    g.heatingOrCoolingText = QStringLiteral("На рисунке показан температурный график для тела из "
                                            "некоторого вещества. Что происходило с телом?");
    g.heatingOrCoolingOptions = {QStringLiteral("Нагревание"), QStringLiteral("Охлаждение"),
                                 c.cannotSay};
    g.energyTrendText = QStringLiteral(
        "На рисунке показан температурный график для тела из некоторого вещества. Как с течением "
        "времени изменялась внутренняя энергия тела?");
    g.energyTrendOptions = {QStringLiteral("Увеличивалась"), QStringLiteral("Уменьшалась"),
                            QStringLiteral("Не изменялась"), c.cannotSay};
    // Stems without an ending, because two questions need different cases. Graph kind 0 gives
    // "нагревани" + "я тела из некоторого вещества. " in one and "нагревани" + "ю " + "жидкости"
    // in the other.
    g.processStems = {QStringLiteral("нагревани"), QStringLiteral("охлаждени")};
    g.stateGenitives = {QStringLiteral("твёрдого тела"), QStringLiteral("жидкости"),
                        QStringLiteral("газа или пара")};
    g.graphOf = QStringLiteral("На рисунке показан график ");
    // Starts with the ending of the stem before it, so there must be no blank between the two.
    g.ofBody = QStringLiteral("я тела из некоторого вещества. ");
    g.sectionOfStateAsk = QStringLiteral("Укажите участок графика, соответствующий ");
    g.dativeEnding = QStringLiteral("ю ");
    g.heatCapacityAsk = QStringLiteral("В каком состоянии удельная теплоёмкость вещества ");
    g.heatCapacityWords = {QStringLiteral("наибольшая"), QStringLiteral("наименьшая")};
    g.scaleIntro = QStringLiteral("Цена деления шкалы времени равна ");
    // The dative plural suits divisions such as 2 or 5 minutes ("равна 5 минутам"). A division of
    // 1 or 21 minutes would need another word form.
    g.scaleUnit = QStringLiteral(" минутам. ");
    // For melting the pieces give "Сколько времени продолжалось плавление? Для ответа введите
    // число, равное времени плавления в минутах": the same stem is used twice, first with the
    // nominative and then with the genitive ending.
    g.durationIntro = QStringLiteral("Сколько времени продолжалось ");
    g.durationMiddle = QStringLiteral("? Для ответа введите число, равное времени ");
    g.durationOutro = QStringLiteral(" в минутах");
    g.durationWord2 = {QStringLiteral("плавлени"), QStringLiteral("затвердевани"),
                       QStringLiteral("кипени"), QStringLiteral("конденсаци")};
    // Left as four empty strings, since in Russian both cases share the stem in durationWord2 and
    // differ only in the endings below.
    g.durationWord3 = {};
    // Condensation, at index 3, is feminine and takes "я" here and "и" in the genitive; the other
    // three are neuter and take "е" and "я". The endings must stay in step with the stems.
    g.durationNominativeEndings = {QStringLiteral("е"), QStringLiteral("е"), QStringLiteral("е"),
                                   QStringLiteral("я")};
    g.durationGenitiveEndings = {QStringLiteral("я"), QStringLiteral("я"), QStringLiteral("я"),
                                 QStringLiteral("и")};

    StateTexts& st = t.state;
    // Takes the nominative name: "находится " + "вода" + " при температуре " + 20 + "° по шкале
    // Цельсия?". The graph sentence further down ends in "количества " and needs the genitive
    // instead.
    st.stateAsk = QStringLiteral("В каком агрегатном состоянии находится ");
    st.atTemperature = QStringLiteral(" при температуре ");
    st.degreesQuestion = QStringLiteral("° по шкале Цельсия?");
    st.sectionGraphOf =
        QStringLiteral("На рисунке показан график изменения температуры некоторого количества ");
    st.sentenceEnd = QStringLiteral(". ");
    st.sectionAsk = QStringLiteral("Укажите участок графика, соответствующий температуре ");
    st.equalTo = QStringLiteral(", равной ");

    TransitionTexts& tr = t.transition;
    tr.graphOf = QStringLiteral("На рисунке показан график изменения температуры ");
    tr.sentenceEnd = QStringLiteral(". ");
    tr.momentTemperature = QStringLiteral("В данный момент времени температура ");
    tr.equals = QStringLiteral(" равна ");
    tr.degreesC = QStringLiteral("°C. "); // Latin C
    tr.processAsk = QStringLiteral("Какой процесс соответствует этой температуре?");
    tr.sectionAsk = QStringLiteral("Какой участок графика соответствует этой температуре?");
    // The first four follow the process order of the duration question: melting, solidification,
    // boiling, condensation. Heating and cooling come after them at 4 and 5, so moving an entry
    // changes which index is the right answer.
    tr.processOptions = {QStringLiteral("Плавление"),   QStringLiteral("Затвердевание"),
                         QStringLiteral("Кипение"),     QStringLiteral("Конденсация"),
                         QStringLiteral("Нагревание"),  QStringLiteral("Охлаждение"),
                         c.cannotSay};

    EnergyTexts& en = t.energy;
    en.signAsk = QStringLiteral("Как изменяется внутренняя энергия 1 кг ");
    en.at = QStringLiteral(" при ");
    en.blank = QStringLiteral(" ");
    en.questionMark = QStringLiteral("?");
    // Decrease comes first here, whereas energyTrendOptions begins with increase. The index of a
    // right answer cannot be carried over from one list to the other.
    en.signOptions = {QStringLiteral("Уменьшается"), QStringLiteral("Увеличивается"),
                      QStringLiteral("Не изменяется"), c.cannotSay};
    // Prepositional case, as required after " при ": "1 кг воды при выкипании?".
    en.processWords = {QStringLiteral("выкипании"), QStringLiteral("конденсации")};
    en.joulesAsk = QStringLiteral("На сколько джоулей изменяется внутренняя энергия 1 кг ");
    // This question asks about 2 kg, the one in joules about 1 kg, so the expected answer depends
    // on which is used. With a heat of 2 300 000 J/kg the answers would be 2300000 J and 4600 kJ.
    en.kilojoulesAsk =
        QStringLiteral("На сколько килоджоулей изменяется внутренняя энергия 2 кг ");

    GraphPictureTexts& gp = t.graphPicture;
    gp.temperatureCaption = QStringLiteral("t,°C");
    gp.timeCaption = {QStringLiteral("Время,"), QStringLiteral("мин")};
    // QRect built from two points includes both corners, so this box is 41 pixels wide (183 to
    // 223) and 22 high (241 to 262). Both lines of the caption have to fit in it.
    gp.timeCaptionBoxes = {QRect(QPoint(183, 241), QPoint(223, 262)),
                           QRect(QPoint(183, 241), QPoint(223, 262))};

    RegistrationTexts& r = t.registration;
    r.windowTitle = QStringLiteral("Знакомство.");
    r.heading = QStringLiteral("Регистрация ученика");
    r.fileListHeading = QStringLiteral("Выбор класса.");
    r.namesListHeading = QStringLiteral("Список выбранного класса.");
    r.next = QStringLiteral("&Дальше");
    r.back = QStringLiteral("&Возврат");
    r.fileReadPrefix = QStringLiteral("Выбран файл: ");
    r.choicePrefix = QStringLiteral("Сделан выбор: ");
    r.fileTooLarge = QStringLiteral("Файл \"%1\" слишком велик для списка класса.");
    r.notInCodePage = QStringLiteral(
        "Знаки, которых нет в кодировке Windows-1251, будут записаны в файлы как \"?\".");
    // %1 is the length limit and %2 the number of lines left out; swapped, the sentence would
    // still read well but state wrong figures.
    r.linesTooLong = QStringLiteral("строки длиннее %1 знаков не показаны: %2.");
    r.fileListHint =
        QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбны файл.");
    r.namesListHint = QStringLiteral(
        "Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбнае прозвішча.");
    r.help = QStringLiteral(
        "Для перемещения между полями используйте  мышь или клавишу Tab (аккорд Shіft+Tab). "
        "Выделение  нужного элемента  можно делать  щелчком мыши или курсорными клавишами. Для "
        "выбора выделенного элемента используйте двойной щелчок мышкой или клавишу \"Enter.\"");

    TestScreenTexts& ts = t.testScreen;
    ts.windowTitle = QStringLiteral("Тест по астрономии №1");
    // Latin c in the time caption, Latin a in the score caption.
    ts.timeCaption = QStringLiteral("Запас времени:         c из");
    ts.scoreCaption = QStringLiteral("Сумма  бaллов:           из");
    ts.taskCaption = QStringLiteral("Задание         из");
    // The blanks place the numbers 0 to 10 over the cells of the scale. They are uneven, so
    // changing any of them shifts every number to its right.
    ts.gradeNumbers =
        QStringLiteral("    0  1    2     3      4      5      6      7      8      9     10");
    ts.taskTextHeading = QStringLiteral("Текст задания");
    ts.answerAreaHeading = QStringLiteral("Область ответов");
    ts.illustrationHeading = QStringLiteral("Иллюстрация.");
    ts.hintButton = QStringLiteral("Подсказка");
    ts.nextButton = QStringLiteral("Дальше");
    ts.attainablePrefix = QStringLiteral("(max ");
    ts.attainableSuffix = QStringLiteral(")");
    ts.editionCaption = {QStringLiteral("Физика, 8 класс."), QStringLiteral("Тепловые явления")};
    // The default is false; with true the teacher's name from the title texts follows the school's
    // name in the caption.
    ts.captionNamesTeacher = true;

    TitleScreenTexts& ti = t.title;
    ti.windowTitle = QStringLiteral("Тытульная застаўка"); // the same in both editions
    ti.heading = QStringLiteral("Компьютерный контроль знаний");
    ti.subject = QStringLiteral("Физика");
    ti.grade = QStringLiteral("8 класс");
    ti.chapter = QStringLiteral("Тепловые\nявления");
    ti.schoolName = QStringLiteral("СШ №1 г. Лиды");
    ti.teacherName = QStringLiteral("Петрова Н. А.");
    ti.year = QStringLiteral("2009 г.");
    // Blanks at both ends keep the message apart from its own start as it runs round.
    ti.tickerText = QStringLiteral("    Для продолжения работы нажмите любую клавишу...       "
                                   "Нажатие клавиши Esc означает завершение работы тестирующей "
                                   "программы.   ");
    ti.exitQuestion = QStringLiteral("Вы действительно хотите закончить работу с программой?");

    ResultsScreenTexts& res = t.results;
    res.windowTitle = QStringLiteral("Итог работы");
    res.heading = QStringLiteral("Результаты работы с тестирующей программой");
    res.protocolHeading = QStringLiteral("Протокол работы в текущей сесии");
    res.nextButton = QStringLiteral("Дальше");
    res.separator = QStringLiteral("------------------------------------------");
    // Answering "Нет" is described as a delay, not a loss: the wording promises that this protocol
    // is written along with the next one, so it has to be kept until then.
    res.protocolNotSaved = QStringLiteral(
        "Протокол работы не удалось записать в файл \"%1\". Сообщите об этом учителю. Повторить запись? (\"Нет\": вернуться к заставке; протокол будет записан вместе со следующим.)");


    AccessibleTexts& a = t.accessible;
    a.testScreen = QStringLiteral("Тест «Тепловые явления»");
    a.fileListDescription =
        QStringLiteral("Выберите стрелками файл своего класса и нажмите Enter.");
    a.namesListDescription = QStringLiteral("Выберите стрелками свою фамилию и нажмите Enter.");
    a.taskOfTasks = QStringLiteral("Задание %1 из %2");
    a.timeLeft = QStringLiteral("Осталось времени: %1 мин %2 с");
    a.scoreOf = QStringLiteral("Сумма баллов: %1 из %2");
    a.gradeScale = QStringLiteral("Шкала оценок от 0 до 10");
    a.numberAnswer = QStringLiteral("Ответ числом");
    // Names the key outright, so it must change together with the key that the test screen
    // responds to.
    a.statusKeyHint = QStringLiteral("F2: время, баллы и номер задания.");
    a.oneMinuteLeft = QStringLiteral("Осталась одна минута.");
    a.graphNames = {QStringLiteral("График нагревания"), QStringLiteral("График охлаждения")};
    a.graphAxes = QStringLiteral(
        "По горизонтали время, по вертикали температура; сетка в клетку, клетка — одно деление.");
    // Both values are in grid divisions, not minutes or degrees, so the listener still has to
    // apply the scale given in the task, as a sighted pupil does.
    a.graphPoint = QStringLiteral("Точка %1: время %2 дел., температура %3 дел.");
    a.graphSegmentRises = QStringLiteral("Участок %1: температура растёт на %2 дел. за %3 дел. времени.");
    // Here %2 is the time, while in the rising and falling sentences %2 is the temperature change
    // and %3 the time. A level segment has no temperature change to report.
    a.graphSegmentLevel = QStringLiteral("Участок %1: температура не меняется %2 дел. времени.");
    // The verb already says that the temperature falls, so %2 is the size of the drop without a
    // minus sign: from 5 to 2 divisions is read as 3.
    a.graphSegmentFalls = QStringLiteral("Участок %1: температура падает на %2 дел. за %3 дел. времени.");
    return t;
}

} // namespace

const EditionTexts& RussianTexts() {
    // Built on the first call, which C++ guarantees happens once even with several threads, and
    // kept until the program ends. Callers may therefore hold on to the reference, and later calls
    // cost nothing more than returning it.
    static const EditionTexts texts = MakeRussianTexts();
    return texts;
}
