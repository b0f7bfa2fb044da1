#pragma once

// The task generators on a fake screen, called through the dispatch table the way the engine
// calls them, with helpers that read a task the way a pupil reads it.

#include "DispatchTable.h"
#include "FakeTestScreen.h"
#include "TaskGeneratorSet.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

struct GeneratorRig {
    explicit GeneratorRig(const EditionTexts& editionTexts, quint32 seed = 1)
        : texts(editionTexts), generators({state, random, texts, screen}) {
        random.Seed(seed);
    }

    void Run(int topic, int position) {
        screen.calls.clear();
        generators.Generate(GeneratorFor(topic, position));
    }

    // Kind of the graph the last generator put on the illustration, 0 when it drew none, -1
    // when it drew more than one.
    int DrawnGraph() const {
        int kind = 0;
        for (const QString& call : screen.calls) {
            if (!call.startsWith(QLatin1String("ShowGraphPicture ")))
                continue;
            if (kind != 0)
                return -1;
            kind = call.section(QLatin1Char(' '), 1).toInt();
        }
        return kind;
    }

    const EditionTexts& texts;
    TestState state;
    RandomGenerator random;
    FakeTestScreen screen;
    TaskGeneratorSet generators;
};

// The option that carries the task's points, when it is the only one with any points and the
// task is a one-option task; 0 otherwise.
inline int SoleRightOption(const TestState& s) {
    if (s.AnswerKind != 1 || s.OptionCount < 1 || s.OptionCount > TestState::kMaxOptions)
        return 0;
    int right = 0;
    for (int i = 1; i <= s.OptionCount; ++i) {
        if (s.OptionPoints[i] == 0)
            continue;
        if (right != 0 || s.OptionPoints[i] != s.TaskPoints)
            return 0;
        right = i;
    }
    return right;
}

// 1 + the index of the only word of the list that occurs in the text; 0 when none or several do.
inline int OnlyOneOf(const QString& text, const QStringList& words) {
    int found = 0;
    for (int i = 0; i < words.size(); ++i) {
        if (!text.contains(words[i]))
            continue;
        if (found != 0)
            return 0;
        found = i + 1;
    }
    return found;
}

// The pattern compiled once: the proofs read thousands of tasks, and each new expression is
// compiled to machine code anew, which under Wine costs a round trip to its server.
inline const QRegularExpression& Pattern(const QString& pattern) {
    static QHash<QString, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(pattern, QRegularExpression(pattern));
    return *found;
}

// The first captured number of the pattern in the text; `ok` false when it does not occur.
inline int NumberIn(const QString& text, const QString& pattern, bool* ok) {
    const QRegularExpressionMatch m = Pattern(pattern).match(text);
    *ok = m.hasMatch();
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// "AB" for segment 1 to "EF" for segment 5: the letters of its two vertices.
inline QString SegmentName(int segment) {
    return QString(QChar(u'A' + segment - 1)) + QChar(u'A' + segment);
}
