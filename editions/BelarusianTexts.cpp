/*
 * Builds the whole set of Belarusian wording and hands it out as one shared, read-only object. A
 * single builder fills a local EditionTexts group by group, through short references into it, and
 * the public function at the end keeps the result in a static. Many entries are pieces of
 * sentences rather than sentences, so their spaces, case endings and punctuation have to fit the
 * words and numbers set between them. Lists depend on position: an entry's place carries its
 * meaning. The common group has to be filled before the groups that copy from it.
 */
#include "EditionTexts.h"

// The Belarusian edition. RussianTexts.cpp fills the same fields in the same order.

namespace {

// Returns the set by value. The one-letter and two-letter references inside are aliases of members
// of t, so assigning through them fills t itself; they end with the function and must not be kept.
EditionTexts MakeBelarusianTexts() {
    EditionTexts t;
    t.editionCode = QStringLiteral("be");

    EngineTexts& e = t.engine;
    // The order goes by kind of answer: several choices, one choice, one number, then a number in
    // each field. The button named in the quotes is the one labelled by ts.nextButton, so the two
    // wordings should change together.
    e.instructions = {
        QStringLiteral("Укажыце ўсе найбольш падыходзячыя адказы і націсніце кнопку \"Далей\". Пры выбары адказаў можна выкарыстоўваць лічбавыя клавішы і клавішу \"Enter\" ці мыш.  Для  выбару адказу (ці адмены выбару) націсніце адпаведную яго нумару лічбавую клавішу ці клікніце па ім мышкай. Для вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\"."),
        QStringLiteral("Укажыце адзін найбольш падыходзячы адказ і націсніце кнопку \"Далей. Пры выбары адказу можна выкарыстоўваць  лічбавыя клавішы і клавішу \"Enter\" ці мыш.  Для  выбару адказу (ці адмены выбару) націсніце адпаведную яго нумару лічбавую клавішу ці клікніце па ім мышкай. Для вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\"."),
        QStringLiteral("Набярыце патрэбны лік і націсніце кнопку \"Далей\". Пры наборы лику можна выкарыстоўваць як фармат з фіксаванай кропкай, так і фармат з плаваючай кропкай (пры гэтым мантысу аддзяляйце ад парадку сімвалам \"е\"). Для вяртання ў поле адказу выкарыстоўвайце клавішу Tab."),
        QStringLiteral("У кожным полі набярыце патрэбны лік і націсніце кнопку \"Далей\". Увод лікаў у кожным з палёў рэкамендуецца заканчваць націсканнем на клавішу Enter. Калі першы лік адмоўны, то і другі лік будзе лічыцца адмоўным (незалежна ад знаку перад ім)"),
    };
    e.pupilLabelHeading = QStringLiteral("Тэст праходзіць");
    e.taskHeading = QStringLiteral("Заданне ");
    e.answerHeading = QStringLiteral("Адказ");
    e.pointsLabel = QStringLiteral("Бал: ");
    // The spaces on both sides belong to the text. With 3 and 5 as the numbers, pointsLabel and
    // this piece read "Бал: 3 з 5".
    e.pointsOf = QStringLiteral(" з ");
    e.earlyEndLine = QStringLiteral("Тэст завершаны датэрмінова...");
    e.interruptedLine = QStringLiteral("Тэст перарваны па запатрабаванню...");
    // %1 stands for minutes and %2 for seconds. A rewording may move the markers, but has to keep
    // both, with the same meaning.
    e.resumedLine = QStringLiteral("Тэст быў перарваны і працягнуты, перапынак %1 хв %2 с");
    e.stoppedLine = QStringLiteral("Тэст перарваны: праграма была спынена...");
    e.pausedLine = QStringLiteral(
        "Праграма не працавала %1 хв %2 с (камп'ютар быў у рэжыме сну або праграма была прыпынена), гэты час не залічаны");
    e.earlyEndNotice = QStringLiteral("Тэст завершаны! Для працягу націсніце кнопку...");
    e.stopEarlyQuestion = QStringLiteral("Вы хочаце датэрмінова скончыць работу з тэстам?");
    e.invalidNumber = QStringLiteral("\"%1\" не з'яўляецца правільным лікам. Выпраўце адказ.");
    e.resultsNotSaved = QStringLiteral(
        "Вынік тэсту не ўдалося запісаць у файл \"%1\". Паведаміце пра гэта настаўніку.");
    e.keptSavedElsewhere = QStringLiteral(
        "Не ўсе вынікі ўдалося запісаць у працоўную папку. Яны захаваны ў файлах: %1. Паведаміце пра гэта настаўніку.");
    e.keptNotSaved = QStringLiteral(
        "Не ўсе вынікі ўдалося запісаць ні ў працоўную папку, ні ў папку карыстальніка. Яны выведзены ў паток памылак праграмы. Паведаміце пра гэта настаўніку.");
    // Takes three values: %1 is the test, %2 the minutes left and %3 the seconds left.
    e.resumeQuestion = QStringLiteral(
        "На гэтым камп'ютары не скончаны тэст: %1. Засталося часу: %2 хв %3 с. Працягнуць гэты тэст?");
    e.checkpointSetAside = QStringLiteral(
        "Захаваны няскончаны тэст немагчыма працягнуць, яго файл адкладзены: %1. Паведаміце пра гэта настаўніку.");
    // The four results labels carry their own separators, and there is no space after the colons.
    // With 7 of 10 points, time 95 and grade 8 they read "; бал:7 з 10; час:95; адзнака:8".
    e.resultsScoreLabel = QStringLiteral("; бал:");
    e.resultsOf = QStringLiteral(" з ");
    e.resultsTimeLabel = QStringLiteral("; час:");
    e.resultsGradeLabel = QStringLiteral("; адзнака:");
    e.gradeMessageFinished = QStringLiteral("Тэст скончаны!");
    e.gradeMessageGrade = QStringLiteral("Ваша адзнака ");
    // Each summary piece opens with the full stop that closes what stands before it, and
    // summaryEnd closes the last. In field order, with 8, 7 and 95, they give ". Адзнака 8. Балы
    // 7. Час 95 секунд."
    e.summaryGradeLabel = QStringLiteral(". Адзнака ");
    e.summaryScoreLabel = QStringLiteral(". Балы ");
    e.summaryTimeLabel = QStringLiteral(". Час ");
    e.summaryEnd = QStringLiteral(" секунд.");
    e.yes = QStringLiteral("Так");
    e.no = QStringLiteral("Не");

    SubstanceTexts& s = t.substances;
    // Names, genitives and pronouns are parallel lists: one index means the same substance in all
    // three, in the order water, mercury, iron, alcohol. Reordering one list alone would mix
    // substances within a sentence.
    s.names = {QStringLiteral("вада"), QStringLiteral("ртуць"), QStringLiteral("жалеза"),
               QStringLiteral("спірт")};
    s.genitives = {QStringLiteral("вады"), QStringLiteral("ртуці"), QStringLiteral("жалеза"),
                   QStringLiteral("спірту")};
    // The pronoun follows the grammatical gender of the name at the same index: feminine for water
    // and mercury, "яго" for iron and alcohol.
    s.pronouns = {QStringLiteral("яе"), QStringLiteral("яе"), QStringLiteral("яго"),
                  QStringLiteral("яго")};

    // This group has to stay ahead of graphChain, transition and energy, whose option lists copy
    // c.cannotSay as it is at that moment. Filled later, it would leave those copies without the
    // text.
    CommonTaskTexts& c = t.common;
    c.stateOptions = {QStringLiteral("У цвёрдым"), QStringLiteral("У вадкім"),
                      QStringLiteral("У газападобным")};
    c.cannotSay = QStringLiteral("Пэўным чынам адказаць нельга");
    // Five sections join six neighbouring points, A to F, so each entry starts at the letter where
    // the previous one ends.
    c.segments = {QStringLiteral("AB"), QStringLiteral("BC"), QStringLiteral("CD"),
                  QStringLiteral("DE"), QStringLiteral("EF")};

    GraphChainTexts& g = t.graphChain;
    g.heatingOrCoolingText = QStringLiteral("На малюнку паказаны тэмпературны графік для цела з "
                                            "некаторага рэчыва. Што адбывалася з целам?");
    g.heatingOrCoolingOptions = {QStringLiteral("Награванне"), QStringLiteral("Охаладжэнне"),
                                 c.cannotSay};
    g.energyTrendText = QStringLiteral(
        "На малюнку паказаны тэмпературны графік для цела з некаторага рэчыва. Як з цягам часу "
        "змянялася ўнутранная энергія цела?");
    g.energyTrendOptions = {QStringLiteral("Павялічвалася"), QStringLiteral("Памяншалася"),
                            QStringLiteral("Не змянялася"), c.cannotSay};
    // Heating, then cooling, both cut before the case ending, which the following piece supplies.
    // The first stem with graphOf and ofBody gives "графік награвання цела", as ofBody begins with
    // the ending "я".
    g.processStems = {QStringLiteral("награванн"), QStringLiteral("охаладжэнн")};
    g.stateGenitives = {QStringLiteral("цвёрдага цела"), QStringLiteral("вадкасці"),
                        QStringLiteral("газа ці пары")};
    g.graphOf = QStringLiteral("На малюнку паказаны графік ");
    g.ofBody = QStringLiteral("я цела з некаторага рэчыва. ");
    g.sectionOfStateAsk = QStringLiteral("Укажыце ўчастак графіка, адпавядаючы ");
    // The dative counterpart of the "я" in ofBody. After sectionOfStateAsk, the first stem, this
    // ending and the second state genitive give "адпавядаючы награванню вадкасці".
    g.dativeEnding = QStringLiteral("ю ");
    g.heatCapacityAsk = QStringLiteral("У якім стане ўдзельная цеплаёмістасць рэчыва ");
    g.heatCapacityWords = {QStringLiteral("найбольшая"), QStringLiteral("найменшая")};
    g.scaleIntro = QStringLiteral("Цана дзялення шкалы часу роўная ");
    g.scaleUnit = QStringLiteral(" мінутам. ");
    // The question uses the process twice, in two cases: "Колькі часу працягвалася кіпенне? Для
    // адказу ўвядзіце лік, роўны часу кіпення ў мінутах". durationWord2 holds the first form and
    // durationWord3 the second, at the same index.
    g.durationIntro = QStringLiteral("Колькі часу працягвалася ");
    g.durationMiddle = QStringLiteral("? Для адказу ўвядзіце лік, роўны часу ");
    g.durationOutro = QStringLiteral(" ў мінутах");
    // Melting and solidification follow the pattern of кіпенне / кіпення.
    g.durationWord2 = {QStringLiteral("плаўленне"), QStringLiteral("зацвердзяванне"),
                       QStringLiteral("кіпенне"), QStringLiteral("кандэнсацыя")};
    g.durationWord3 = {QStringLiteral("плаўлення"), QStringLiteral("зацвердзявання"),
                       QStringLiteral("кіпення"), QStringLiteral("кандэнсацыі")};
    // No separate endings are given, because durationWord2 and durationWord3 already hold whole
    // words, unlike the cut stems in processStems.
    g.durationNominativeEndings = {};
    g.durationGenitiveEndings = {};

    StateTexts& st = t.state;
    // Needs the nominative from s.names after it: "знаходзіцца вада пры тэмпературы 20° па шкале
    // Цэльсія?". The graph sentence below ends in "колькасці" and needs the genitive instead.
    st.stateAsk = QStringLiteral("У якім агрэгатным стане знаходзіцца ");
    st.atTemperature = QStringLiteral(" пры тэмпературы ");
    st.degreesQuestion = QStringLiteral("° па шкале Цэльсія?");
    st.sectionGraphOf =
        QStringLiteral("На малюнку паказаны графік змянення тэмпературы некаторай колькасці ");
    st.sentenceEnd = QStringLiteral(". ");
    st.sectionAsk = QStringLiteral("Укажыце ўчастак графіка, адпавядаючы тэпературы ");
    // Starts with the comma, so it has to follow the preceding word with no space between.
    st.equalTo = QStringLiteral(", роўнай ");

    TransitionTexts& tr = t.transition;
    tr.graphOf = QStringLiteral("На малюнку паказаны графік змянення тэмпературы ");
    tr.sentenceEnd = QStringLiteral(". ");
    // With the genitive of water and 100 this reads "тэмпература вады роўная 100°C. ", after which
    // either processAsk or sectionAsk can finish the task.
    tr.momentTemperature = QStringLiteral("У дадзены момант часу тэмпература ");
    tr.equals = QStringLiteral(" роўная ");
    tr.degreesC = QStringLiteral("°C. "); // Latin C
    tr.processAsk = QStringLiteral("Які працэс адпавядае гэтай тэмпературы?");
    tr.sectionAsk = QStringLiteral("Які ўчастак графіка адпавядае гэтай тэмпературы?");
    // Opposite processes stand side by side, and the first four keep the order of durationWord2.
    // The refusal to choose comes last, as in the other lists that include it.
    tr.processOptions = {QStringLiteral("Плаўленне"),  QStringLiteral("Зацвердзяванне"),
                         QStringLiteral("Кіпенне"),    QStringLiteral("Кандэнсацыя"),
                         QStringLiteral("Награванне"), QStringLiteral("Ахаладжэнне"),
                         c.cannotSay};

    EnergyTexts& en = t.energy;
    en.signAsk = QStringLiteral("Як змяняецца ўнутраная энергія 1 кг ");
    en.at = QStringLiteral(" пры ");
    en.blank = QStringLiteral(" ");
    en.questionMark = QStringLiteral("?");
    // Decrease comes before increase here, while g.energyTrendOptions puts increase first. An
    // index into one list therefore does not mean the same answer in the other.
    en.signOptions = {QStringLiteral("Памяншаецца"), QStringLiteral("Павялічваецца"),
                      QStringLiteral("Не змяняецца"), c.cannotSay};
    // These forms follow the preposition in en.at: "1 кг вады пры выкіпанні?".
    en.processWords = {QStringLiteral("выкіпанні"), QStringLiteral("кандэнсацыі")};
    en.joulesAsk = QStringLiteral("На колькі джоўлей змяняецца ўнутраная энергія 1 кг ");
    // The mass is part of the wording: 2 kg here, but 1 kg in joulesAsk. The expected answer has
    // to be worked out for the mass named in the question.
    en.kilojoulesAsk = QStringLiteral("На колькі кіладжоўлей змяняецца ўнутраная энергія 2 кг ");

    GraphPictureTexts& gp = t.graphPicture;
    gp.temperatureCaption = QStringLiteral("t,°C");
    gp.timeCaption = {QStringLiteral("Час, мін")};
    // QRect built from two points includes both corners, so the first box is 219 - 172 + 1 = 48
    // wide and 249 - 238 + 1 = 12 high. The second has the same size and lies 4 units further
    // left.
    gp.timeCaptionBoxes = {QRect(QPoint(172, 238), QPoint(219, 249)),
                           QRect(QPoint(168, 238), QPoint(215, 249))};

    RegistrationTexts& r = t.registration;
    r.windowTitle = QStringLiteral("Знаёмства.");
    r.heading = QStringLiteral("Рэгістрацыя вучня");
    r.fileListHeading = QStringLiteral("Выбар класа.");
    r.namesListHeading = QStringLiteral("Спіс выбранага класа.");
    // In Qt button text the ampersand is not shown but makes the next letter the Alt shortcut. The
    // two labels use different letters, Д and В, so the shortcuts do not clash.
    r.next = QStringLiteral("&Далей");
    r.back = QStringLiteral("&Вяртанне");
    r.fileReadPrefix = QStringLiteral("Выбраны файл: ");
    r.choicePrefix = QStringLiteral("Зроблены выбар: ");
    r.fileTooLarge = QStringLiteral("Файл \"%1\" занадта вялікі для спісу класа.");
    r.notInCodePage = QStringLiteral(
        "Знакі, якіх няма ў кадыроўцы Windows-1251, будуць запісаны ў файлы як \"?\".");
    // %1 is the length limit and %2 tells of the lines left out.
    r.linesTooLong = QStringLiteral("радкі даўжэйшыя за %1 знакаў не паказаны: %2.");
    r.fileListHint =
        QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбны файл.");
    r.namesListHint = QStringLiteral(
        "Выкарыстоўваючы мыш (ці курсорныя клавішы), выдзеліце патрэбнае прозвішча.");
    r.help = QStringLiteral(
        "Для перамяшчэння паміж палямі выкарыстоўвайце мыш ці клавішу Tab (акорд Shіft+Tab). "
        "Вылучэнне патрэбнага элемента можно рабіць клікам мышкі ці курсорнымі клавішамі. Для "
        "выбару вылучанага элемента выкарыстоўвайце двайны клік мышкай ці клавішу \"Enter\".");

    TestScreenTexts& ts = t.testScreen;
    ts.windowTitle = QStringLiteral("Тест по астрономии №1");
    // Latin c in the time caption, Latin a in the score caption.
    ts.timeCaption = QStringLiteral("Запас часу:                 c з");
    // The run of spaces is part of the caption and holds the place of "з". Collapsing it would
    // shift the word to the left.
    ts.scoreCaption = QStringLiteral("Сума  бaлаў:                  з");
    ts.taskCaption = QStringLiteral("Заданне          з");
    // The gaps are uneven on purpose of position: changing any one of them moves all the numbers
    // after it.
    ts.gradeNumbers =
        QStringLiteral("    0  1    2     3      4      5      6      7      8      9     10");
    ts.taskTextHeading = QStringLiteral("Тэкст задання");
    ts.answerAreaHeading = QStringLiteral("Вобласць адказаў");
    ts.illustrationHeading = QStringLiteral("Ілюстрацыя.");
    ts.hintButton = QStringLiteral("Падказка");
    ts.nextButton = QStringLiteral("Далей");
    // Together with the suffix this encloses a number, so 12 gives "(max 12)".
    ts.attainablePrefix = QStringLiteral("(max ");
    ts.attainableSuffix = QStringLiteral(")");
    ts.editionCaption = {QStringLiteral("Фізіка, 8 клас."), QStringLiteral("Цеплавыя з'явы")};
    // Matches editionCaption above, whose two entries give the subject with the class and the
    // chapter, but no teacher. The teacher's name is set only among the title texts.
    ts.captionNamesTeacher = false;

    TitleScreenTexts& ti = t.title;
    ti.windowTitle = QStringLiteral("Тытульная застаўка"); // the same in both editions
    ti.heading = QStringLiteral("Камп'ютарны кантроль ведаў");
    ti.subject = QStringLiteral("Фізіка");
    ti.grade = QStringLiteral("8 клас");
    // The line break is part of the text and splits the chapter name over two lines;
    // editionCaption holds the same name on one.
    ti.chapter = QStringLiteral("Цеплавыя\nз'явы");
    ti.schoolName = QStringLiteral("СШ №1 г. Ліды");
    ti.teacherName = QStringLiteral("Пятрова Н. А.");
    ti.year = QStringLiteral("2009 г.");
    // The blanks at both ends belong to the running line: four before and three after, so copies
    // set end to end stay seven blanks apart. The literals are joined by the compiler, which is
    // why each piece but the last ends in a space.
    ti.tickerText = QStringLiteral("    Для працягу работы націсніце любую клавішу...       "
                                   "Націсканне клавішы Esc азначае завяршэнне работы тесціруючай "
                                   "праграмы.   ");
    ti.exitQuestion = QStringLiteral("Вы сапраўды жадаеце скончыць работу з праграмай?");

    ResultsScreenTexts& res = t.results;
    res.windowTitle = QStringLiteral("Итог работы");
    res.heading = QStringLiteral("Рэзультаты работы з тэсціруючай праграмай");
    res.protocolHeading = QStringLiteral("Пратакол апошняй работы");
    res.nextButton = QStringLiteral("Далей");
    res.separator = QStringLiteral("------------------------------------------");
    // The explanation in brackets quotes the answer "Не", the same word as e.no, so a change to
    // that label has to be made here too.
    res.protocolNotSaved = QStringLiteral(
        "Пратакол работы не ўдалося запісаць у файл \"%1\". Паведаміце пра гэта настаўніку. Паўтарыць запіс? (\"Не\": вярнуцца да застаўкі; пратакол будзе запісаны разам з наступным.)");


    AccessibleTexts& a = t.accessible;
    a.testScreen = QStringLiteral("Тэст «Цеплавыя з'явы»");
    a.fileListDescription =
        QStringLiteral("Выберыце стрэлкамі файл свайго класа і націсніце Enter.");
    a.namesListDescription = QStringLiteral("Выберыце стрэлкамі сваё прозвішча і націсніце Enter.");
    a.taskOfTasks = QStringLiteral("Заданне %1 з %2");
    a.timeLeft = QStringLiteral("Засталося часу: %1 хв %2 с");
    a.scoreOf = QStringLiteral("Сума балаў: %1 з %2");
    a.gradeScale = QStringLiteral("Шкала адзнак ад 0 да 10");
    a.numberAnswer = QStringLiteral("Адказ лікам");
    a.statusKeyHint = QStringLiteral("F2: час, балы і нумар задання.");
    a.oneMinuteLeft = QStringLiteral("Засталася адна хвіліна.");
    // Heating first, then cooling, the same order as in g.processStems.
    a.graphNames = {QStringLiteral("Графік награвання"), QStringLiteral("Графік астывання")};
    // Says that one grid cell is one division, the unit in which the point and section
    // descriptions below give their numbers.
    a.graphAxes = QStringLiteral(
        "Па гарызанталі час, па вертыкалі тэмпература; сетка ў клетку, клетка — адно дзяленне.");
    a.graphPoint = QStringLiteral("Кропка %1: час %2 дзял., тэмпература %3 дзял.");
    a.graphSegmentRises = QStringLiteral("Участак %1: тэмпература расце на %2 дзял. за %3 дзял. часу.");
    // Here %2 is the time, as a level section has no temperature change to tell. In the rising and
    // falling texts %2 is the temperature change and %3 the time.
    a.graphSegmentLevel = QStringLiteral("Участак %1: тэмпература не змяняецца %2 дзял. часу.");
    a.graphSegmentFalls = QStringLiteral("Участак %1: тэмпература падае на %2 дзял. за %3 дзял. часу.");
    return t;
}

} // namespace

const EditionTexts& BelarusianTexts() {
    // Built on the first call and once only, even if threads race to it; later calls return the
    // same object. The reference stays valid until the static is destroyed at program exit, so
    // callers need no copy.
    static const EditionTexts texts = MakeBelarusianTexts();
    return texts;
}
