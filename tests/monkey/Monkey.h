#pragma once

#include "MonkeyEvents.h"
#include "TermikoDesktop.h"

#include <QSet>
#include <QString>

class QProcess;

// Plays random events at the running program, keeping it alive by one rule: the title
// screen's question whether to end the program is always answered No. The other questions
// are answered at random. Now and then the monkey takes one step along a pupil's road (a
// name chosen, tasks answered, the results closed), so that tests start and finish.
class Monkey {
public:
    struct Counts {
        int random = 0;                           // random keys and clicks sent
        int scripted = 0;                         // keys of the steps along the road
        int exitQuestionsRefused = 0;             // exit questions answered No
        int boxesAnswered = 0;                    // other questions and notices answered
        int pupilsChosen = 0;                     // names chosen by the steps along the road
        QSet<TermikoDesktop::Screen> screensSeen; // screens that took keys
    };

    Monkey(QProcess& program, TermikoDesktop& desktop, MonkeyEvents& events);

    // Sends this many random events; false when the program died or stopped answering.
    bool Play(int count);

    // Ends a running test and closes the results, brings the title screen in front, and ends
    // the program there with Esc and Yes.
    bool EndProgram();

    const Counts& counts() const { return counts_; }
    QString failure() const { return failure_; }

private:
    enum class Answer { AtRandom, Yes, LeaveOpen };

    bool Alive();
    bool Fail(const QString& why);
    bool Settle();
    bool PressEscape(Answer answer);
    bool AnswerBoxes(Answer answer);
    bool StepAlongTheRoad();
    bool Script(const QStringList& keys);
    QString OnScreen() const;

    QProcess& program_;
    TermikoDesktop& desktop_;
    MonkeyEvents& events_;
    Counts counts_;
    QString failure_;
};
