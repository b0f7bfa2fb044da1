#pragma once

class QCoreApplication;

// The journal speaks Belarusian on a Belarusian system and Russian everywhere else: the schools
// it is made for use one of the two. Qt's own dialogs (print, file and folder choice) speak the
// same language where Qt has it, and Russian where it has no Belarusian.
#include <QLocale>

namespace Translations {
void install(QCoreApplication& app, const QLocale& system = QLocale::system());
}
