#pragma once
// The battle debug switch: every gauge shown, enemy ones through the fog.
// The stored switch counts only where the server allows test tools
// (skip_tutorial), so a preference left on a device shows nothing extra in
// a real match.

namespace battle_debug {
bool GaugesAll();
}  // namespace battle_debug
