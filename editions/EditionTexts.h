#pragma once

// Every text the pupil sees and every literal written to a file, one instance per edition.
// The two editions fill the same fields in RussianTexts.cpp and BelarusianTexts.cpp, line for
// line. Texts keep their exact spelling: odd blanks, Latin letters inside Cyrillic words and
// typos are the program's own and are relied on by pupils' printed instructions.

#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

// Messages of the test: instructions, protocol lines, results line pieces, questions.
struct EngineTexts {
    // How to answer, by answer kind 0 to 3.
    std::array<QString, 4> instructions;
    // First line of the pupil label on the test screen; the pupil entry follows on a new line.
    QString pupilLabelHeading;

    // Protocol list lines.
    QString taskHeading;     // followed by the task number
    QString answerHeading;   // line before the answer lines
    QString pointsLabel;     // "points: " before the points earned
    QString pointsOf;        // between the points earned and the task's worth
    QString earlyEndLine;    // after the early-end notice was closed
    QString interruptedLine; // after the pupil confirmed stopping early
    // A test that went on after the program had been stopped: %1 minutes and %2 seconds it was
    // stopped for. One line where it went on.
    QString resumedLine;
    // A test the program was stopped in and that was not continued: before the summary line.
    QString stoppedLine;
    // The program could not run for a while during the test (the computer slept, the program
    // was stopped) and the time was not counted: %1 minutes and %2 seconds. One line where it
    // ran again.
    QString pausedLine;

    // Modal boxes of the test.
    QString earlyEndNotice;
    QString stopEarlyQuestion;
    QString invalidNumber;   // %1 is the text that could not be converted
    QString resultsNotSaved; // %1 is the results file name
    // Before the program ends with results the working folder refused: %1 lists the files in
    // the user's own folder that now hold them.
    QString keptSavedElsewhere;
    // ... or when even that folder refused them: they went to the standard error stream.
    QString keptNotSaved;
    // At start-up, when the last test on this computer was stopped while it ran: %1 is the pupil
    // entry, %2 and %3 the minutes and seconds it had left.
    QString resumeQuestion;
    // At start-up, when what was kept of a stopped test cannot be continued: %1 is the name it
    // was set aside under (empty: it could not even be moved).
    QString checkpointSetAside;

    // Results file line pieces, put together and read back by ResultsLineCodec.
    QString resultsScoreLabel;
    QString resultsOf;
    QString resultsTimeLabel;
    QString resultsGradeLabel;

    // Grade message of the results screen.
    QString gradeMessageFinished;
    QString gradeMessageGrade;

    // Summary line of the protocol.
    QString summaryGradeLabel;
    QString summaryScoreLabel;
    QString summaryTimeLabel;
    QString summaryEnd;

    // Buttons of every message box.
    QString yes;
    QString no;
};

// The four substances, indexed 0 to 3 here (1 to 4 in the tasks).
struct SubstanceTexts {
    std::array<QString, 4> names;
    std::array<QString, 4> genitives;
    std::array<QString, 4> pronouns;
};

// Topic 1: reading a heating or cooling graph.
struct GraphChainTexts {
    QString heatingOrCoolingText;
    std::array<QString, 3> heatingOrCoolingOptions;
    QString energyTrendText;
    std::array<QString, 4> energyTrendOptions;
    // Stem of the process noun by graph kind (heating, cooling); "я" and "ю" complete it.
    std::array<QString, 2> processStems;
    // Genitive of the state: solid, liquid, gas.
    std::array<QString, 3> stateGenitives;
    QString graphOf; // "the picture shows the graph of "
    QString ofBody;  // genitive ending and "of a body of some substance. "
    QString sectionOfStateAsk;
    QString dativeEnding;
    QString heatCapacityAsk;
    std::array<QString, 2> heatCapacityWords; // greatest, smallest
    QString scaleIntro;
    QString scaleUnit;
    // The duration question: intro + Word2 + nominative ending + middle + genitive + outro.
    // An edition that keeps whole word forms has both in Word2 and Word3 and no endings; an
    // edition that keeps stems has the stem in Word2 and the endings below, and no Word3.
    // Processes: melting, solidification, boiling, condensation.
    QString durationIntro;
    QString durationMiddle;
    QString durationOutro;
    std::array<QString, 4> durationWord2;
    std::array<QString, 4> durationWord3;
    std::array<QString, 4> durationNominativeEndings;
    std::array<QString, 4> durationGenitiveEndings;
};

// Topic 2: the aggregate state at a temperature.
struct StateTexts {
    QString stateAsk;
    QString atTemperature;
    QString degreesQuestion;
    QString sectionGraphOf;
    QString sentenceEnd;
    QString sectionAsk;
    QString equalTo;
};

// Topic 3: transition temperatures on the graph.
struct TransitionTexts {
    QString graphOf;
    QString sentenceEnd;
    QString momentTemperature;
    QString equals;
    QString degreesC;
    QString processAsk;
    QString sectionAsk;
    std::array<QString, 7> processOptions;
};

// Topic 4: internal energy when a substance boils away or condenses.
struct EnergyTexts {
    QString signAsk;
    QString at;
    QString blank;
    QString questionMark;
    std::array<QString, 4> signOptions;
    std::array<QString, 2> processWords; // boiling away, condensation
    QString joulesAsk;
    QString kilojoulesAsk;
};

// Texts shared by several topics.
struct CommonTaskTexts {
    std::array<QString, 3> stateOptions; // solid, liquid, gas
    QString cannotSay;
    std::array<QString, 5> segments; // AB to EF
};

// Captions of the two graph pictures. The boxes are pixel rectangles of the picture, edges
// included; the time caption stands a little differently in the two editions and pictures.
struct GraphPictureTexts {
    QString temperatureCaption;
    QStringList timeCaption;               // one entry per line, stacked in the box
    std::array<QRect, 2> timeCaptionBoxes; // heating, cooling
};

// The registration screen, where the pupil picks a class list and a name.
struct RegistrationTexts {
    QString windowTitle;
    QString heading;          // Label1
    QString fileListHeading;  // Label3
    QString namesListHeading; // Label4
    QString next;             // BitBtn2, & marks the shortcut letter
    QString back;             // BitBtn1, & marks the shortcut letter
    QString fileReadPrefix;   // status line before the file text once a class list was read
    QString choicePrefix;     // status line before the file text and entry once a name is chosen
    QString fileTooLarge;     // status line for a class list over the size cap; %1 is its name
    QString notInCodePage;    // added to the choice when the name has letters the files cannot hold
    QString
        linesTooLong; // added to the file text: lines over %1 characters, %2 of them, not offered
    QString fileListHint;
    QString namesListHint;
    QString help; // Label6
};

// The test screen: captions of the status strip, headings, buttons and the edition caption.
struct TestScreenTexts {
    QString windowTitle;
    // The blanks in these captions leave room for the number fields placed over them.
    QString timeCaption;  // followed by a blank and the time budget
    QString scoreCaption; // followed by a blank and the total points
    QString taskCaption;
    QString gradeNumbers; // over the cells of the grade scale
    QString taskTextHeading;
    QString answerAreaHeading;
    QString illustrationHeading;
    QString hintButton;
    QString nextButton;
    QString attainablePrefix; // before the highest attainable score
    QString attainableSuffix;
    // Edition caption: subject and chapter; its third line is the school's name of the title
    // texts, followed by the teacher's where the edition names the teacher.
    std::array<QString, 2> editionCaption;
    bool captionNamesTeacher = false;
};

// The title screen: headings, the school and the teacher, the running line and the exit question.
struct TitleScreenTexts {
    QString windowTitle;
    QString heading;     // Label1
    QString subject;     // Label2
    QString grade;       // Label3
    QString chapter;     // Label4, two lines
    QString schoolName;  // Label5
    QString teacherName; // Label6
    QString year;        // Label7
    // The running line's message: its blanks space the two sentences as they run by.
    QString tickerText;
    QString exitQuestion;
};

// The results screen and the protocol file.
struct ResultsScreenTexts {
    QString windowTitle;
    QString heading;         // Label2
    QString protocolHeading; // Label3
    QString nextButton;
    QString separator; // first line of every block in the protocol file
    // Asked when the protocol file could not be written; %1 is the file name.
    QString protocolNotSaved;
};

// What a screen reader says where the screens show no text of their own, or where the
// design's window titles would mislead. None of it is shown on the screens.
struct AccessibleTexts {
    QString testScreen;           // the test screen's name
    QString fileListDescription;  // how to use the class list files list
    QString namesListDescription; // how to use the names list
    QString taskOfTasks;          // %1 the task number, %2 the number of tasks
    QString timeLeft;             // %1 minutes, %2 seconds
    QString scoreOf;              // %1 the score, %2 the total points
    QString gradeScale;
    QString numberAnswer;              // a number field with no caption of its own
    QString statusKeyHint;             // how to hear the time left, score and task number
    QString oneMinuteLeft;             // said once when a minute of the test is left
    std::array<QString, 2> graphNames; // heating, cooling
    // The graph read aloud: the axes, then each vertex and each segment in grid divisions.
    QString graphAxes;
    QString graphPoint;        // %1 the letter, %2 time, %3 temperature
    QString graphSegmentRises; // %1 the segment, %2 temperature divisions, %3 time divisions
    QString graphSegmentLevel; // %1 the segment, %2 time divisions
    QString graphSegmentFalls; // %1 the segment, %2 temperature divisions, %3 time divisions
};

struct EditionTexts {
    QString editionCode; // "ru" or "be"
    EngineTexts engine;
    SubstanceTexts substances;
    CommonTaskTexts common;
    GraphChainTexts graphChain;
    StateTexts state;
    TransitionTexts transition;
    EnergyTexts energy;
    GraphPictureTexts graphPicture;
    RegistrationTexts registration;
    TestScreenTexts testScreen;
    TitleScreenTexts title;
    ResultsScreenTexts results;
    AccessibleTexts accessible;
};

const EditionTexts& RussianTexts();
const EditionTexts& BelarusianTexts();
