#pragma once

#include <optional>

// Answers -h/--help and -v/--version the way a command-line program does: on standard output,
// before any window, so that it works without a display (a terminal over SSH, help2man at build
// time). Returns the exit code when the command line asked for one of them, nothing otherwise.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[]);
