#pragma once

#include "DataFileWriter.h"
#include "EditionTexts.h"

class TForm1;

// Whatever way the program ends, nothing of a finished test stays behind in memory: the
// results screen's protocol, blocks kept after a failed save and results lines that could not
// be written go to the working folder, else to the user's own data folder (one line on the
// standard error stream names each file there), else, as a last resort, to the standard error
// stream itself, each line once however often this runs. Returns what the teacher should be told,
// or an empty text when everything reached the working folder. `results` is null while the results
// screen has not been made.
QString SaveBeforeExit(DataFileWriter& files, TForm1* results, const EngineTexts& texts);
