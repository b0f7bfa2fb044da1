#pragma once

#include "DataFileWriter.h"
#include "EditionTexts.h"

// Whatever way the program ends, nothing of a finished test stays behind in memory: blocks kept
// after a failed save and results lines that could not be written go to the working folder,
// else to the user's own data folder (one line on the standard error stream names each file
// there), else, as a last resort, to the standard error stream itself, each line once however
// often this runs. Returns what the teacher should be told, or an empty text when everything
// reached the working folder. Run on the writer's own thread.
QString SaveBeforeExit(DataFileWriter& files, const EngineTexts& texts);
