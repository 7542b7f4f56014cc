#pragma once
// The sample notice layer built by code, for the sample interface root and
// tests: the seven notice templates (one line, one line in the second look,
// three lines, the two-line notice, the count, sudden death and the
// real-time notice), the type and inform icons and the colours. Each
// template plays "Inform_Counting" for `kCountingLength` seconds when it
// turns active: it scales up from half size and fades in over
// `kAppearLength`, holds, and fades out over the last `kAppearLength`; the
// clip's end event calls `OnEnd`.

namespace engine {
class GameObject;
}

class UIInform;

namespace NoticeSamples {

inline constexpr float kCountingLength = 2.5f;
inline constexpr float kAppearLength = 0.3f;

// A notice layer under `ui_root` (a full-screen rectangle), not yet registered.
UIInform* BuildNoticeLayer(engine::GameObject& ui_root);

}  // namespace NoticeSamples
