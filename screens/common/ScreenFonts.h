#pragma once

#include <QFont>
#include <QString>

// The screens ask for fonts by the names of the design ("MS Sans Serif", "Times New Roman", ...),
// which no Linux machine has. Left to fontconfig they would fall back to whatever wide face a
// machine happens to have, and texts would run out of their boxes. Each design family is
// therefore mapped, once, to a face of fonts-liberation whose widths were measured to keep every
// text of the four screens in its box. The faces in a fonts folder beside the program (the
// Windows folder's) are added first. Called by the screens, once a QGuiApplication exists.
void InstallFontSubstitutions();

// The measured face of a design family. A system that has the design family itself (Windows has
// Tahoma and MS Sans Serif) would otherwise draw in it, with other widths, since a substitution
// only stands in for a family that is missing.
QString MeasuredFace(const QString& design);
// A font of the measured face of the design family.
QFont ScreenFont(const QString& design);
