/*
 * Stores the choice as a word, so a saved setting does not depend on the enum's numbering;
 * whatever is not `last` reads as Best.
 */
#include "CountedAttemptSetting.h"

#include <QSettings>

namespace {
const QString kKey = QStringLiteral("countedAttempt");
const QString kLast = QStringLiteral("last");
const QString kBest = QStringLiteral("best");
} // namespace

CountedAttempt CountedAttemptSetting::Remembered(const QSettings& settings) {
    return settings.value(kKey).toString() == kLast ? CountedAttempt::Last : CountedAttempt::Best;
}

void CountedAttemptSetting::Remember(QSettings& settings, CountedAttempt counted) {
    settings.setValue(kKey, counted == CountedAttempt::Last ? kLast : kBest);
}
