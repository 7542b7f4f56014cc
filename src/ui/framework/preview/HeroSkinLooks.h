#pragma once
// The skins of the heroes as the previews and icons ask for them, read from
// the skin reference rows and the player's equipped-skin slots. Skin 0 is a
// hero's basic skin: its own model (the actor row's main portrait); every
// other skin is a skin row whose target actor is the hero.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct HeroSkinLook {
  int32_t skin_id = 0;
  // The asset name of the skin's model template.
  std::string portrait;
  int32_t actor_id = 0;
  std::string icon;
};

class HeroSkinLooks {
 public:
  static constexpr int32_t kBasicSkin = 0;

  // The hero's skin 0; none for an unknown actor.
  static std::optional<HeroSkinLook> GetBasicSkinInfo(int32_t ref_id);
  // None when the hero is unknown or has no such skin.
  static std::optional<HeroSkinLook> GetSkinInfo(int32_t ref_id, int32_t skin_id);
  // The skin the player equipped on the hero: the basic skin without a slot
  // (or without player data), none when the equipped skin is not the hero's.
  static std::optional<HeroSkinLook> GetCurrentSkinInfo(int32_t ref_id);
  // The skin id the player equipped on the hero; 0 without a slot.
  static int32_t CurrentSkinId(int32_t ref_id);

  // What the skin catalogue answers once the wardrobe brings it (the
  // season's discounts, the player's seen marks); unset, no skin is
  // discounted and none is new.
  struct CatalogueHooks {
    // The in-game discount rate (a fraction) of the hero's first
    // discounted skin that the player lacks; 0 without one.
    std::function<float(int32_t ref_id)> discount_rate;
    // Whether one of the hero's skins carries a "new" mark.
    std::function<bool(int32_t ref_id)> hero_noti;
  };
  static CatalogueHooks& catalogue_hooks();
  // True with the rate of the hero's first discounted skin the player
  // lacks; false with rate 0 otherwise.
  static bool CheckDiscountActorID(int32_t ref_id, float& rate);
  static bool CheckHeroNoti(int32_t ref_id);
};

