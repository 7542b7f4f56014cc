#pragma once
// The start of a headless tutorial battle: the tutorial session for the
// step with its map, the start record rewritten for the step, and the
// director's lines given between engine steps.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "app/scripted/TutorialDirectorScript.h"

// The host's files of the step: DIR/scripts/tutorial/stepN.txt (the
// player's inputs) and stepN_director.txt (the director's lines).
std::filesystem::path TutorialScriptPath(const std::filesystem::path& data_folder, int32_t step);
std::filesystem::path TutorialDirectorPath(const std::filesystem::path& data_folder, int32_t step);
// The deck of the step when the player plays it by touch, led by the
// tutorial director: DIR/scripts/tutorial/stepN_touch.txt (the deck and
// the first slots, no plays).
std::filesystem::path TutorialTouchScriptPath(const std::filesystem::path& data_folder, int32_t step);

// The hooks that make a headless match the tutorial battle of `step` (0..4).
HeadlessModeHooks TutorialModeHooks(int32_t step, std::vector<TutorialDirectorLine> director);
