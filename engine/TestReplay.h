#pragma once

// A checkpoint's test played again from its record: a fresh engine with the real task
// generators, on a screen that shows nothing, takes the record's steps one by one and arrives
// where the test stood when the checkpoint was written.
//
// Why the test is played again rather than its state written down: a state in the file is a
// state anyone with the folder open can read and change. Its score, attainable points and task
// number would take an edit with the checksum made to fit, and the task on screen would stand
// there with the points of each option and the right number beside it. Everything the engine
// does follows from the random numbers it draws and the answers it is given, so the generator's
// state at the test's start and the answers (with the stops and ends between them) determine
// the score and every task, the one on screen included, and none of it need be in the file. Two
// things make the steps more than the answers. The one generator of the program also runs the
// title's animation, which draws while the test is on screen, so each step carries how many
// numbers others drew since the engine last drew: the state at the start alone would not replay
// the second task. And the countdown writes protocol lines of its own, which the record carries
// as they were written. What the record cannot determine (the pupil's name, the time left)
// stands in the file as it is; what it determines and the file carries besides (the protocol,
// the results line) must be what it leads to, or the checkpoint is refused as edited.

#include "EditionTexts.h"
#include "TestCheckpoint.h"

#include <optional>

namespace TestReplay {

// The parsed checkpoint with the state and random state its record leads to; nothing when the
// record cannot be played, or leads elsewhere than the protocol, results line and pupil it holds.
std::optional<TestCheckpoint> Play(const TestCheckpoint& parsed, const EditionTexts& texts);

} // namespace TestReplay
