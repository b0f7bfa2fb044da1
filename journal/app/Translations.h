#pragma once

class QCoreApplication;

// The journal speaks Belarusian on a Belarusian system and Russian everywhere else: the schools
// it is made for use one of the two.
namespace Translations {
void install(QCoreApplication& app);
}
