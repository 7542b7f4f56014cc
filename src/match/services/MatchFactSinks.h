#pragma once
// Where the match's facts for the client-judged missions go: the run's
// match information collector, pointed at the current match. A replay
// reports nothing (its facts are the recorded match's, judged back then).
// Headless runs that install none of this keep the do-nothing sinks.

class InfoCollecterClient;

namespace MatchFactSinks {

// The collector the current match reports to; none during a replay.
InfoCollecterClient* Collector();
// Lets the collector read the current match (teams, type, map).
void InstallMatchView();

}  // namespace MatchFactSinks
