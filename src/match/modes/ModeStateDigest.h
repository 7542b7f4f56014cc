#pragma once
// The fields the modes' own rules states add to the match state hash (see
// MatchStateDigest.h): what their scripts and tables have reached, which
// decides what they do next. An ordinary member adds nothing.

class MatchBrain;
class MatchStateVisitor;

void VisitModeState(MatchStateVisitor& v, const MatchBrain& brain);
