#pragma once

// Standard output and standard error carry bytes as they are written: a CSV's CR LF must reach
// the teacher's file as CR LF. Windows' C library would turn every LF into CR LF on the way;
// POSIX passes bytes through already. Called once, before anything is written.
void KeepStandardStreamsBinary();
