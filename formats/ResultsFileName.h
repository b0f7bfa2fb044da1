#pragma once

#include <QString>

// The results file is named after the computer. A name the system does not give falls back to
// a fixed one, a name that would reach into another folder becomes a plain file name, control
// characters and those Windows forbids in a name become "_", a name ending in a dot or a blank
// gets a "_" added, and a name Windows keeps for a device ("CON", "LPT1.txt") or one the program
// already uses for a file of its own (the protocol, a class list, a picture) gets "-results"
// added. A name that would pass for a checkpoint file has the dot before the checkpoint suffix
// made a "_".
QString ResultsFileName(const QString& computerName);

// The checkpoint of a running test is named after the results file with this added; a damaged
// one set aside keeps that name and gets a further ".<why>" added.
inline constexpr QLatin1StringView CheckpointSuffix(".termiko-checkpoint");

// Whether the name is a checkpoint or one set aside: never a results file.
bool IsCheckpointFileName(const QString& name);
