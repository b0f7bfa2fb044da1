/*
 * Drives a running program with input sent through xdotool and stops at the first sign of a crash,
 * a hang, a lost window or boxes that keep coming. Play sends random events in batches and at
 * intervals a fixed run of keys that moves through the screens, while EndProgram closes the
 * program from whichever screen it is on. Both lean on Settle, which waits for the program between
 * inputs, and on AnswerBoxes, which refuses the exit question so that a run is not cut short. A
 * false result is passed straight up, leaving the first failure's text as the one kept.
 */
#include "Monkey.h"

#include "XDoTool.h"

#include <QProcess>

namespace {

constexpr int kBatch = 60;         // random events per xdotool call
constexpr int kRoadEvery = 300;    // random events between two steps along the road
constexpr int kCheckEvery = 500;   // random events between two checks that the program lives
constexpr int kMaxBoxesInARow = 8; // a box answered opens no endless chain of others

} // namespace

Monkey::Monkey(QProcess& program, TermikoDesktop& desktop, MonkeyEvents& events)
    : program_(program), desktop_(desktop), events_(events) {}

// Returns false so that a caller can store the reason and give up in one statement.
bool Monkey::Fail(const QString& why) {
    failure_ = QStringLiteral("%1 after %2 random events; on screen: %3")
                   .arg(why)
                   .arg(counts_.random)
                   .arg(OnScreen());
    return false;
}

QString Monkey::OnScreen() const {
    return QString::fromUtf8(XDoTool::VisibleTitles());
}

// An end with code 0 fails as well: while this is asked, the program is expected to be running.
bool Monkey::Alive() {
    if (program_.state() != QProcess::Running) {
        return Fail(
            program_.exitStatus() == QProcess::CrashExit
                ? QStringLiteral("the program crashed")
                : QStringLiteral("the program ended with code %1").arg(program_.exitCode()));
    }
    return true;
}

bool Monkey::Settle() {
    if (!Alive())
        return false;
    // Alive is asked again because a program that died while being waited for must be reported as
    // ended, not as hanging.
    if (!desktop_.Settle())
        return Alive() && Fail(QStringLiteral("the program stopped answering"));
    if (!Alive())
        return false;
    counts_.screensSeen.insert(desktop_.KeyReceiver());
    return true;
}

// Takes the last box listed, answers it and settles before looking again, since one answer may
// open another box. Seven boxes in a row pass; after an eighth answer the call fails without
// another look.
bool Monkey::AnswerBoxes(Answer answer) {
    for (int round = 0; round < kMaxBoxesInARow; ++round) {
        const QStringList boxes = desktop_.Boxes();
        if (boxes.isEmpty())
            return true;
        const QString box = boxes.last();
        const bool exitQuestion = desktop_.MayBeExitQuestion(box);
        // LeaveOpen still refuses an exit question, but leaves another box to the random events.
        if (!exitQuestion && answer == Answer::LeaveOpen)
            return true;
        // Esc is the No of a question and the Yes of a notice; Enter the default, Yes.
        const bool yes = !exitQuestion && (answer == Answer::Yes || events_.Chance(50));
        desktop_.Focus(box);
        XDoTool::Run(
            {QStringLiteral("key"), yes ? QStringLiteral("Return") : QStringLiteral("Escape")});
        ++(exitQuestion ? counts_.exitQuestionsRefused : counts_.boxesAnswered);
        if (!Settle())
            return false;
    }
    return Fail(QStringLiteral("the boxes kept coming"));
}

bool Monkey::PressEscape(Answer answer) {
    XDoTool::Run({QStringLiteral("key"), QStringLiteral("Escape")});
    return Settle() && AnswerBoxes(answer);
}

// The keys go out in one call, so boxes are looked at only after the last of them. They count as
// scripted, not random, and bring Play no nearer to its end.
bool Monkey::Script(const QStringList& keys) {
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    XDoTool::Run(args + keys);
    counts_.scripted += int(keys.size());
    return Settle() && AnswerBoxes(Answer::AtRandom);
}

// One step from whatever screen takes the keys towards the next pupil's finished test.
bool Monkey::StepAlongTheRoad() {
    if (!Settle() || !AnswerBoxes(Answer::AtRandom))
        return false;
    switch (desktop_.KeyReceiver()) {
    case TermikoDesktop::Title:
        if (!Script({QStringLiteral("space")}))
            return false;
        // No registration screen after the space is no failure; a later step starts again from the
        // screen it finds.
        if (desktop_.KeyReceiver() != TermikoDesktop::Registration)
            return true;
        // The first class list, its second name, then Next.
        if (!Script({QStringLiteral("Down"), QStringLiteral("Return"), QStringLiteral("Down"),
                     QStringLiteral("Return"), QStringLiteral("Return")}))
            return false;
        counts_.pupilsChosen += desktop_.Visible(TermikoDesktop::Test) ? 1 : 0;
        return true;
    case TermikoDesktop::Registration:
        return PressEscape(Answer::AtRandom);
    case TermikoDesktop::Test:
        return Script({QStringLiteral("1"), QStringLiteral("Return"), QStringLiteral("Return"),
                       QStringLiteral("2"), QStringLiteral("Return"), QStringLiteral("Return")});
    case TermikoDesktop::Results:
        return Script({QStringLiteral("shift+Tab"), QStringLiteral("Return")});
    default:
        return true;
    }
}

// The count is a total that includes random events of earlier calls, not a number to add.
bool Monkey::Play(int count) {
    int untilRoad = kRoadEvery;
    int untilCheck = kCheckEvery;
    while (counts_.random < count) {
        // An exit question still open, however it came, is answered No before anything else.
        if (!Settle() || !AnswerBoxes(Answer::LeaveOpen))
            return false;
        // The countdowns are looked at only between batches: with full batches of 60, the first
        // check comes after 540 events, not 500.
        if (untilCheck <= 0) {
            untilCheck = kCheckEvery;
            if (desktop_.ProgramWindow().isEmpty())
                return Fail(QStringLiteral("the program's window is gone"));
        }
        if (untilRoad <= 0) {
            untilRoad = kRoadEvery;
            if (!StepAlongTheRoad())
                return false;
        }

        // Esc is sent alone: whatever box it opens is looked at before the next key.
        QList<MonkeyEvent> batch;
        bool escape = false;
        // The second limit keeps the last batch from overshooting: for a count of 100, batches of
        // 60 and 40.
        while (batch.size() < kBatch && counts_.random + batch.size() < count) {
            const MonkeyEvent event = events_.Next();
            if (event.kind == MonkeyEvent::Key && event.key == QLatin1String("Escape")) {
                escape = true;
                break;
            }
            batch << event;
        }
        // Empty when Esc was the first event drawn.
        if (!batch.isEmpty())
            XDoTool::Run(XDoToolChain(batch));
        // Esc is counted before it is pressed, so a failure it causes reports it too.
        const int sent = int(batch.size()) + (escape ? 1 : 0);
        counts_.random += sent;
        untilRoad -= sent;
        untilCheck -= sent;
        if (escape && !PressEscape(Answer::AtRandom))
            return false;
    }
    return Settle();
}

// Each round deals with one screen and then looks afresh, as closing one may bring up another.
bool Monkey::EndProgram() {
    for (int step = 0; step < 30; ++step) {
        // This refuses an exit question left from before; only the one opened from the title
        // screen below gets a Yes.
        if (!Settle() || !AnswerBoxes(Answer::Yes))
            return false;
        if (const QString test = desktop_.WindowOf(TermikoDesktop::Test); !test.isEmpty()) {
            // A test still runs: Esc and Yes stop it.
            desktop_.Focus(test);
            if (!PressEscape(Answer::Yes))
                return false;
        } else if (const QString results = desktop_.WindowOf(TermikoDesktop::Results);
                   !results.isEmpty()) {
            desktop_.Focus(results);
            if (!Script({QStringLiteral("shift+Tab"), QStringLiteral("Return")}))
                return false;
        } else if (desktop_.KeyReceiver() == TermikoDesktop::Registration) {
            if (!PressEscape(Answer::Yes))
                return false;
        } else if (desktop_.KeyReceiver() != TermikoDesktop::Title) {
            desktop_.Focus(desktop_.ProgramWindow());
        } else {
            // The title screen takes the keys: Esc, and Yes to its question.
            XDoTool::Run({QStringLiteral("key"), QStringLiteral("Escape")});
            if (!Settle())
                return false;
            const QStringList boxes = desktop_.Boxes();
            // Another box, or none, is left to the next round.
            if (boxes.isEmpty() || !desktop_.MayBeExitQuestion(boxes.last()))
                continue;
            // Answered here directly because AnswerBoxes would press Esc, and without Settle after
            // it, which would report the wanted end as a failure.
            desktop_.Focus(boxes.last());
            XDoTool::Run({QStringLiteral("key"), QStringLiteral("Return")});
            return program_.waitForFinished(15000) ||
                   Fail(QStringLiteral("Esc and Yes on the title screen did not end the program"));
        }
    }
    return Fail(QStringLiteral("the title screen did not come to the front"));
}
