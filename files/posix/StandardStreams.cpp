/*
 * Does nothing, since POSIX streams make no difference between text and binary.
 */
#include "StandardStreams.h"

void KeepStandardStreamsBinary() {}
