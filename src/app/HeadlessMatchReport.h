#pragma once
// What the headless host prints about a match, as a player would want it:
// the map and the decks, a line each match minute, the result, the
// statistics and the final state hash.

#include <cstdio>

struct HeadlessMatchResult;
class HeadlessMatch;
struct MatchScript;

void PrintMatchHeader(std::FILE* out, const HeadlessMatch& match, const MatchScript& script);
void PrintMinuteLine(std::FILE* out, const HeadlessMatch& match);
void PrintMatchResult(std::FILE* out, const HeadlessMatch& match, const HeadlessMatchResult& result);
