#pragma once

#include <QString>

// The results file is named after the computer. A name the system does not give falls back to
// a fixed one, a name that would reach into another folder becomes a plain file name, control
// characters become "_", and a name the program already uses for a file of its own (the
// protocol, a class list, a picture) gets "-results" added.
QString ResultsFileName(const QString& computerName);
