#pragma once

// The screens ask for fonts by the names of the design ("MS Sans Serif", "Times New Roman", ...),
// which no Linux machine has. Left to fontconfig they would fall back to whatever wide face a
// machine happens to have, and texts would run out of their boxes. Each design family is
// therefore mapped, once, to a face of fonts-liberation whose widths were measured to keep every
// text of the four screens in its box.
void InstallFontSubstitutions();
