#pragma once
// Makes the object mapping know the ten record classes that match-server
// messages carry, before the first frame arrives: the match start's members
// and their profile, deck, guild and computer settings, the end answers'
// members, the reconnect answer's frames and the region latencies.

namespace MatchRecordTypes {
// Registers them (repeats are no-ops) and has the message factory register
// them again with every pool. Main thread, before TcpMessageFactory::Init.
void Register();
}  // namespace MatchRecordTypes
