#pragma once
// The versus screen built by code for the client's scene and tests: the
// player's card over the opponent's with the league badge between them,
// the practice stage line with its enemy icons, and the two 3v3 columns
// of three member rows.

namespace engine {
class GameObject;
}
class UIMatchStart;

namespace IntroSamples {

// Under `ui_root`, below its popups and locks; not yet registered.
UIMatchStart* Build(engine::GameObject& ui_root);

}  // namespace IntroSamples
