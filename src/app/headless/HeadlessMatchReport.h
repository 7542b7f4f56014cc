#pragma once
// What the headless host prints about a match, as a player would want it:
// the map and the decks, a line each match minute, the result, what each
// side did as the match's own records saw it (card plays applied and
// refused with why, units and buildings that came on and were lost, hits
// dealt, tier-ups), the scripted inputs taken and refused, and the final
// state hash (the state a replay reproduces, so the replay's line shows
// the same value).

#include <cstdio>

struct HeadlessMatchResult;
class HeadlessMatch;
struct MatchScript;

void PrintMatchHeader(std::FILE* out, const HeadlessMatch& match, const MatchScript& script);
void PrintMinuteLine(std::FILE* out, const HeadlessMatch& match);
void PrintMatchResult(std::FILE* out, const HeadlessMatch& match, const HeadlessMatchResult& result);
