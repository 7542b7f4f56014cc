#pragma once
// Makes the object mapping know the ten record classes that match-server
// messages carry, before the first frame arrives: the match start's members
// and their profile, deck, guild and computer settings, the end answers'
// members, the reconnect answer's frames and the region latencies.

namespace MatchRecordTypes {
// Registers them and has the message factory register them again with
// every pool; before TcpMessageFactory::Init. Once per process from any
// thread: the first call does it, a concurrent one waits, later ones return.
void Register();
}  // namespace MatchRecordTypes
