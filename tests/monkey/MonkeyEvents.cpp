#include "MonkeyEvents.h"

#include <array>

namespace {

struct Weighted {
    int weight;
    QStringList keys; // one of them, equally likely
};

QStringList Range(char first, char last, const QString& prefix = QString()) {
    QStringList keys;
    for (char c = first; c <= last; ++c)
        keys << prefix + QLatin1Char(c);
    return keys;
}

QStringList FunctionKeys() {
    QStringList keys;
    for (int n = 1; n <= 12; ++n)
        keys << QStringLiteral("F%1").arg(n);
    return keys;
}

// Weights in halves of a percent of the keys. Esc is rare: each one is sent alone and looked
// after, so that the title screen's exit question never gets a Yes.
const std::array<Weighted, 17>& KeyTable() {
    static const std::array<Weighted, 17> table{{
        {36, Range('0', '9')},
        {32, {QStringLiteral("Return")}},
        {3, {QStringLiteral("Escape")}},
        {14, {QStringLiteral("Tab")}},
        {9, {QStringLiteral("shift+Tab")}},
        {22, {QStringLiteral("Up"), QStringLiteral("Down")}},
        {9, {QStringLiteral("Left"), QStringLiteral("Right")}},
        {13, Range('a', 'z')},
        {9, {QStringLiteral("space")}},
        {7, FunctionKeys()},
        {9, {QStringLiteral("BackSpace")}},
        {7, {QStringLiteral("minus")}},
        {7, {QStringLiteral("period")}},
        {7, {QStringLiteral("comma")}},
        {7, {QStringLiteral("e")}},
        {5, {QStringLiteral("Delete"), QStringLiteral("Home"), QStringLiteral("End")}},
        {4, {QStringLiteral("Prior"), QStringLiteral("Next")}},
    }};
    return table;
}

// Out of 100 events, this many are clicks and this many double clicks; the rest are keys.
constexpr int kClickPercent = 10;
constexpr int kDoubleClickPercent = 3;

} // namespace

MonkeyEvents::MonkeyEvents(quint32 seed, QSize screen) : random_(seed), screen_(screen) {}

bool MonkeyEvents::Chance(int percent) {
    return int(random_.bounded(100)) < percent;
}

QString MonkeyEvents::PickKey() {
    int total = 0;
    for (const Weighted& w : KeyTable())
        total += w.weight;
    int pick = int(random_.bounded(total));
    for (const Weighted& w : KeyTable()) {
        if (pick < w.weight)
            return w.keys.at(random_.bounded(int(w.keys.size())));
        pick -= w.weight;
    }
    return QStringLiteral("Return");
}

MonkeyEvent MonkeyEvents::Next() {
    const int roll = int(random_.bounded(100));
    if (roll >= kClickPercent + kDoubleClickPercent)
        return {MonkeyEvent::Key, PickKey(), {}};
    const QPoint at(random_.bounded(screen_.width()), random_.bounded(screen_.height()));
    return {roll < kClickPercent ? MonkeyEvent::Click : MonkeyEvent::DoubleClick, {}, at};
}

QStringList XDoToolChain(const QList<MonkeyEvent>& events) {
    QStringList args;
    bool typing = false;
    for (const MonkeyEvent& e : events) {
        if (e.kind == MonkeyEvent::Key) {
            if (!typing)
                args << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("3");
            args << e.key;
            typing = true;
            continue;
        }
        // A single click waits 1 ms after itself; the two of a double click 60 ms apart.
        args << QStringLiteral("mousemove") << QString::number(e.at.x())
             << QString::number(e.at.y()) << QStringLiteral("click");
        if (e.kind == MonkeyEvent::DoubleClick)
            args << QStringLiteral("--repeat") << QStringLiteral("2");
        args << QStringLiteral("--delay")
             << (e.kind == MonkeyEvent::DoubleClick ? QStringLiteral("60") : QStringLiteral("1"))
             << QStringLiteral("1");
        typing = false;
    }
    return args;
}
