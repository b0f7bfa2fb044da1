#pragma once

// The words by which a pupil tells what a task asks and what an option means, in each edition,
// as the task texts are written down for the two editions. Lists follow the order of meaning
// the comments give, which is not necessarily the order of the options.

#include <QStringList>

struct EditionWords {
    QStringList names;          // water, mercury, iron, alcohol
    QStringList genitives;      // same order
    QStringList pronouns;       // same order
    QStringList states;         // options: solid, liquid, gas
    QStringList graphProcesses; // options: heating, cooling
    QStringList energyTrends;   // options: increased, decreased
    QStringList graphDatives;   // in the text: to heating, to cooling
    QStringList stateGenitives; // in the text: solid, liquid, gas
    QStringList extremes;       // in the text: greatest, smallest
    QString scalePattern;       // captures the minutes per time division
    QString durationPattern;    // captures the process noun of the duration question
    QStringList durationNouns;  // melting, solidification, boiling, condensation
    QStringList durationGenitives;
    QStringList processes;       // options: melting, solidification, boiling, condensation
    QStringList energyProcesses; // in the text: boiling away, condensation
    QStringList energyChanges;   // options: increases, decreases
    QString unitPattern;         // captures the unit word of a numeric energy question
    QString kiloUnit;
};

inline const EditionWords& RussianWords() {
    static const EditionWords w = {
        {"вода", "ртуть", "железо", "спирт"},
        {"воды", "ртути", "железа", "спирта"},
        {"её", "её", "его", "его"},
        {"В твёрдом", "B жидком", "В газообразном"},
        {"Нагревание", "Охлаждение"},
        {"Увеличивалась", "Уменьшалась"},
        {"нагреванию", "охлаждению"},
        {"твёрдого тела", "жидкости", "газа или пара"},
        {"наибольшая", "наименьшая"},
        "равна (\\d+) минутам",
        "продолжалось (\\S+)\\?",
        {"плавление", "затвердевание", "кипение", "конденсация"},
        {"плавления", "затвердевания", "кипения", "конденсации"},
        {"Плавление", "Затвердевание", "Кипение", "Конденсация"},
        {"выкипании", "конденсации"},
        {"Увеличивается", "Уменьшается"},
        "^На сколько (\\S+) ",
        "килоджоулей",
    };
    return w;
}

inline const EditionWords& BelarusianWords() {
    static const EditionWords w = {
        {"вада", "ртуць", "жалеза", "спірт"},
        {"вады", "ртуці", "жалеза", "спірту"},
        {"яе", "яе", "яго", "яго"},
        {"У цвёрдым", "У вадкім", "У газападобным"},
        {"Награванне", "Охаладжэнне"},
        {"Павялічвалася", "Памяншалася"},
        {"награванню", "охаладжэнню"},
        {"цвёрдага цела", "вадкасці", "газа ці пары"},
        {"найбольшая", "найменшая"},
        "роўная (\\d+) мінутам",
        "працягвалася (\\S+)\\?",
        {"плаўленне", "зацвердзяванне", "кіпенне", "кандэнсацыя"},
        {"плаўлення", "зацвердзявання", "кіпення", "кандэнсацыі"},
        {"Плаўленне", "Зацвердзяванне", "Кіпенне", "Кандэнсацыя"},
        {"выкіпанні", "кандэнсацыі"},
        {"Павялічваецца", "Памяншаецца"},
        "^На колькі (\\S+) ",
        "кіладжоўлей",
    };
    return w;
}
