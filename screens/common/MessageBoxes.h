#pragma once

#include "EditionTexts.h"

#include <QString>

class QWidget;

// Every message box of the program: modal, in the edition's language, buttons included. Each
// runs its own event loop, so the timers of the screens keep ticking while it is open.
namespace MessageBoxes {

// A notice with a single Yes button.
void Notice(QWidget* parent, const EngineTexts& texts, const QString& text);

// A question with Yes (the default) and No (the cancel button); true on Yes.
bool AskYesNo(QWidget* parent, const EngineTexts& texts, const QString& question);

} // namespace MessageBoxes
