#pragma once

#include "Attempts.h"

class QSettings;

// Which attempt of a day counts, as the teacher last chose it in the window.
namespace CountedAttemptSetting {

// The best attempt when nothing, or nothing this version knows, was chosen.
CountedAttempt Remembered(const QSettings& settings);
void Remember(QSettings& settings, CountedAttempt counted);

} // namespace CountedAttemptSetting
