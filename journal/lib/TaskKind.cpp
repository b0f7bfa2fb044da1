/*
 * Tells the kind of a task from its text alone, by comparing it with the texts the generators can
 * write. PatternsOf composes these from an edition's wording, with a gap where a number goes;
 * PatternsFor keeps one list for each edition; classify walks the list and remembers the answer. A
 * text that fits no pattern is Other. The patterns stay unchanged once built and are read without
 * a lock, while the remembered texts may be shared between threads and are touched only under
 * seenLock.
 */
#include "TaskKind.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

#include <mutex>

namespace {

// A task text with whole numbers in it: the fixed pieces, with a number between each two.
struct TextPattern {
    TaskKind kind;
    QStringList pieces;

    // Eats the text from the left, a piece and a number in turn. With the pieces "at " and " C?",
    // the text "at -5 C?" loses "at ", then "-5", then " C?", and matches because nothing is left.
    // A pattern of one piece holds no number and matches only the identical text. Numbers are
    // skipped and never converted, so their length cannot overflow anything.
    bool matches(QStringView text) const {
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            if (p > 0) {
                // One leading minus is allowed. Digits are then taken greedily, so a piece that
                // follows a number must not begin with an ASCII digit: the number would already
                // have swallowed it.
                qsizetype digits = text.startsWith(u'-') ? 1 : 0;
                const qsizetype sign = digits;
                while (digits < text.size() && text[digits].isDigit() &&
                       text[digits].unicode() < 128)
                    ++digits;
                // No digit at all, or a minus with none after it, is not a number.
                if (digits == sign)
                    return false;
                text = text.sliced(digits);
            }
            if (!text.startsWith(pieces[p]))
                return false;
            text = text.sliced(pieces[p].size());
        }
        // Text left over after the last piece means a longer text than this pattern describes.
        return text.isEmpty();
    }
};

// The texts each generator can write, piece by piece as it puts them together.
QList<TextPattern> PatternsOf(const EditionTexts& e) {
    const GraphChainTexts& g = e.graphChain;
    const SubstanceTexts& subst = e.substances;
    QList<TextPattern> patterns;
    const auto add = [&patterns](TaskKind kind, QStringList pieces) {
        patterns.append({kind, std::move(pieces)});
    };

    add(TaskKind::HeatingOrCooling, {g.heatingOrCoolingText});
    add(TaskKind::InternalEnergyTrend, {g.energyTrendText});
    for (int graph = 0; graph < 2; ++graph) {
        const QString& stem = g.processStems[graph];
        // "The picture shows the graph of heating/cooling of a body of some substance. "
        const QString graphOfBody = g.graphOf + stem + g.ofBody;
        for (const QString& state : g.stateGenitives)
            add(TaskKind::SectionOfState, {graphOfBody + g.sectionOfStateAsk + stem +
                                           g.dativeEnding + state + QStringLiteral(".")});
        for (const QString& word : g.heatCapacityWords)
            add(TaskKind::HeatCapacityState,
                {graphOfBody + g.heatCapacityAsk + word + QStringLiteral("?")});
        // Melting and boiling on the heating graph, solidification and condensation on the
        // cooling graph; the scale's division is the number.
        for (int transition = 0; transition < 2; ++transition) {
            // Transition and graph give an index from 0 to 3: melting 0, solidification 1, boiling
            // 2, condensation 3. Boiling, for one, is 1 * 2 + 0 = 2. The duration word lists have
            // to keep this order.
            const int process = transition * 2 + graph;
            const QString& word2 = g.durationWord2[process];
            const QString& word3 = g.durationWord3[process];
            // An empty third word means the genitive is the second word with another ending;
            // otherwise the third word is used whole, without an ending.
            const QString genitive =
                word3.isEmpty() ? word2 + g.durationGenitiveEndings[process] : word3;
            add(TaskKind::TransitionDuration,
                {graphOfBody + g.scaleIntro, g.scaleUnit + g.durationIntro + word2 +
                                                 g.durationNominativeEndings[process] +
                                                 g.durationMiddle + genitive + g.durationOutro});
        }
    }

    const StateTexts& st = e.state;
    const TransitionTexts& tr = e.transition;
    const EnergyTexts& en = e.energy;
    // Names, genitives and pronouns are parallel lists read with one index, so a substance added
    // to the names needs an entry at the same place in the other two.
    for (int s = 0; s < int(subst.names.size()); ++s) {
        const QString& genitive = subst.genitives[s];
        add(TaskKind::StateAtTemperature,
            {st.stateAsk + subst.names[s] + st.atTemperature, st.degreesQuestion});
        add(TaskKind::SectionAtTemperature,
            {st.sectionGraphOf + genitive + st.sentenceEnd + st.sectionAsk + genitive + st.equalTo,
             st.degreesQuestion});
        // Two kinds share this beginning and the number after it; only the question that follows
        // the degrees tells them apart.
        const QString graphAndTemperature =
            tr.graphOf + genitive + tr.sentenceEnd + tr.momentTemperature + genitive + tr.equals;
        add(TaskKind::ProcessAtTemperature, {graphAndTemperature, tr.degreesC + tr.processAsk});
        add(TaskKind::SectionOfProcess, {graphAndTemperature, tr.degreesC + tr.sectionAsk});
        for (const QString& process : en.processWords) {
            const QString substanceAndProcess =
                genitive + en.at + subst.pronouns[s] + en.blank + process + en.questionMark;
            add(TaskKind::EnergyChangeSign, {en.signAsk + substanceAndProcess});
            add(TaskKind::EnergyChangeJoules, {en.joulesAsk + substanceAndProcess});
            add(TaskKind::EnergyChangeKilojoules, {en.kilojoulesAsk + substanceAndProcess});
        }
    }
    return patterns;
}

// Made once for each edition; the protocol of a year repeats the same few hundred texts, so
// the kind of each text met is kept too.
struct EditionPatterns {
    QList<TextPattern> patterns;
    QHash<QString, TaskKind> seen;
    std::mutex seenLock;
};

EditionPatterns& PatternsFor(const EditionTexts& edition) {
    // Both lists are built on the first call, whichever edition it asks for. C++ runs the
    // initialisation of a local static once, even when several threads arrive together.
    static EditionPatterns russian{PatternsOf(RussianTexts()), {}, {}};
    static EditionPatterns belarusian{PatternsOf(BelarusianTexts()), {}, {}};
    // Editions are told apart by address, not by content: a copy of the Belarusian texts would get
    // the Russian patterns.
    return &edition == &BelarusianTexts() ? belarusian : russian;
}

// Enough for every text of both editions; beyond it, texts are matched afresh.
constexpr qsizetype SeenLimit = 20000;

} // namespace

namespace TaskKinds {

// The casts rely on the kinds being numbered from 0 without gaps; TaskAnalysis uses the same
// numbers as array indexes.
std::array<TaskKind, Count> all() {
    std::array<TaskKind, Count> kinds{};
    for (int k = 0; k < Count; ++k)
        kinds[size_t(k)] = TaskKind(k);
    return kinds;
}

TaskKind classify(const EditionTexts& edition, QStringView taskText) {
    EditionPatterns& p = PatternsFor(edition);
    {
        // Held for the lookup only, so that matching does not block other threads. Two of them may
        // then work out the same new text at once; both reach the same kind, and the second insert
        // just repeats the first.
        std::lock_guard lock(p.seenLock);
        const auto it = p.seen.constFind(taskText.toString());
        if (it != p.seen.cend())
            return *it;
    }
    TaskKind kind = TaskKind::Other;
    for (const TextPattern& pattern : std::as_const(p.patterns)) {
        if (pattern.matches(taskText)) {
            kind = pattern.kind;
            break;
        }
    }
    std::lock_guard lock(p.seenLock);
    // Other is remembered too, so an unknown text is not compared with the whole list again. Since
    // such texts can be anything, the limit keeps the table from growing without end; once it is
    // full, new texts are still classified, only not stored.
    if (p.seen.size() < SeenLimit)
        p.seen.insert(taskText.toString(), kind);
    return kind;
}

const char* nameSource(TaskKind kind) {
    switch (kind) {
    case TaskKind::HeatingOrCooling:
        return QT_TRANSLATE_NOOP("TaskKind", "Heating or cooling from the graph");
    case TaskKind::InternalEnergyTrend:
        return QT_TRANSLATE_NOOP("TaskKind", "Change of internal energy from the graph");
    case TaskKind::SectionOfState:
        return QT_TRANSLATE_NOOP("TaskKind", "Graph section of a state of matter");
    case TaskKind::HeatCapacityState:
        return QT_TRANSLATE_NOOP("TaskKind", "State with the greatest or smallest specific heat");
    case TaskKind::TransitionDuration:
        return QT_TRANSLATE_NOOP("TaskKind",
                                 "Duration of melting, solidification, boiling or condensation");
    case TaskKind::StateAtTemperature:
        return QT_TRANSLATE_NOOP("TaskKind", "State of matter at a given temperature");
    case TaskKind::SectionAtTemperature:
        return QT_TRANSLATE_NOOP("TaskKind", "Graph section at a given temperature");
    case TaskKind::ProcessAtTemperature:
        return QT_TRANSLATE_NOOP("TaskKind", "Process at the melting or boiling point");
    case TaskKind::SectionOfProcess:
        return QT_TRANSLATE_NOOP("TaskKind", "Graph section at the melting or boiling point");
    case TaskKind::EnergyChangeSign:
        return QT_TRANSLATE_NOOP(
            "TaskKind", "Sign of the internal energy change on boiling away or condensing");
    case TaskKind::EnergyChangeJoules:
        return QT_TRANSLATE_NOOP("TaskKind",
                                 "Internal energy change on boiling away or condensing, in joules");
    case TaskKind::EnergyChangeKilojoules:
        return QT_TRANSLATE_NOOP(
            "TaskKind", "Internal energy change on boiling away or condensing, in kilojoules");
    case TaskKind::Other:
        return QT_TRANSLATE_NOOP("TaskKind", "Other tasks");
    }
    // Reached only by a value that is none of the enumerators, such as a number cast to TaskKind.
    return "";
}

QString name(TaskKind kind) {
    // The context must be the "TaskKind" used in the marks of nameSource, or the English name is
    // shown.
    return QCoreApplication::translate("TaskKind", nameSource(kind));
}

} // namespace TaskKinds
