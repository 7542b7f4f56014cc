/*
 * Draws one key slot in either of two ways. Setup with a key count paints the object's own image
 * full or empty, and SetFill then adjusts it. Setup with just an index drives icon_key instead,
 * comparing _index with the user's keys through RefreshState, while SetKeyFillAmount and
 * ProductAddKey show progress and gain.
 */
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"

#include <fmt/core.h>

#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

void UIWinnerCardPack_KeyItem::Setup(int i, int64_t keys) {
  index = i;
  // Indexes start at 0: with 3 keys, slots 0 to 2 are full and slot 3 is empty.
  full_ = i < keys;
  gameObject()->SetActive(true);
  if (auto* image = gameObject()->GetComponent<engine::Image>()) {
    image->set_sprite(full_ ? kFullSprite : kEmptySprite);
    image->set_fillAmount(full_ ? 1.0f : 0.0f);
  }
}

// Switches to the full sprite even for a partial fill, as the empty one would show no progress.
void UIWinnerCardPack_KeyItem::SetFill(float fill) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) {
    image->set_sprite(kFullSprite);
    image->set_fillAmount(fill);
  }
}

float UIWinnerCardPack_KeyItem::fill() const {
  const auto* image = gameObject()->GetComponent<engine::Image>();
  return image != nullptr ? image->fillAmount() : 0.0f;
}

void UIWinnerCardPack_KeyItem::Setup(int32_t index) {
  _index = index;
  EnableAniState(false);
  RefreshState();
  gameObject()->SetActive(true);
}

void UIWinnerCardPack_KeyItem::EnableAniState(bool enabled) {
  if (ani_key != nullptr) ani_key->set_enabled(enabled);
}

void UIWinnerCardPack_KeyItem::RefreshState() {
  const auto& game = UserDataManager::instance().game_data();
  // Before the user's game data exists the slot is drawn as if there were 0 keys.
  RefreshState(game != nullptr ? game->unpack_key : 0);
}

// With 2 keys, slots 0 and 1 are full, slot 2 is the one in progress and slot 3 onwards is hidden.
// Relies on _index, so Setup with an index must come first.
void UIWinnerCardPack_KeyItem::RefreshState(int64_t keys) {
  if (icon_key == nullptr) return;
  if (_index > keys) {
    icon_key->gameObject()->SetActive(false);
    return;
  }
  icon_key->gameObject()->SetActive(true);
  if (_index < keys) {
    icon_key->set_color({1, 1, 1, 1});
    icon_key->set_fillAmount(1.0f);
  } else {
    // The fill is left alone here; SetKeyFillAmount supplies it.
    icon_key->set_color(clr_progress_key);
  }
}

void UIWinnerCardPack_KeyItem::SetKeyFillAmount(float fill) {
  if (icon_key != nullptr) icon_key->set_fillAmount(fill);
}

void UIWinnerCardPack_KeyItem::ProductAddKey(const std::string& trigger) {
  // Setup switched the animator off, so it is enabled before the trigger is set.
  EnableAniState(true);
  if (ani_key != nullptr) ani_key->SetTrigger(engine::NameHash(trigger));
}

void UIWinnerCardPack_KeyItem::SetupReduceTime() {
  if (txt_reduce_time == nullptr) return;
  // A configured value of 30 reads "+30m".
  const int32_t minutes = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::ad_key_time_reduce_min));
  txt_reduce_time->set_text(fmt::format("+{}m", minutes));
}

void UIWinnerCardPack_KeyItem::PlayGetKeyEffect(bool active) {
  if (tr_get_effect != nullptr) tr_get_effect->SetActive(active);
}
