#pragma once
// What the player data asks of the client-side progression services that sit
// above it (the quest performer, skins, research, milestones, buffs, mail,
// the guild and the stored match logs). Those services install their own;
// the default does nothing, knows no current skin and rates research at 1,
// so the store runs headless.

#include <cstdint>
#include <optional>
#include <string>

class RefQuest;

class PlayerProgression {
 public:
  virtual ~PlayerProgression() = default;

  static PlayerProgression& current() { return installed_ != nullptr ? *installed_ : default_progression(); }
  // Nullptr: back to the default. The installed one must outlive its use.
  static void Install(PlayerProgression* p) { installed_ = p; }

  // ---- the quest performer ----
  // Queues a quest event of that type and parameter (14: single mode updated).
  virtual void AddQuestEvent(int32_t type, int32_t parameter) { (void)type, (void)parameter; }
  // The event of a completed tutorial quest.
  virtual void AddTutorialQuestEvent(const RefQuest& quest) { (void)quest; }

  // ---- skins and research ----
  // The icon name of the skin equipped on that actor; none when nothing is
  // current.
  virtual std::optional<std::string> CurrentSkinIcon(int32_t actor_ref_id) const {
    (void)actor_ref_id;
    return std::nullopt;
  }
  // 1 plus the current level's value of that research; 1 when unresearched.
  virtual float ResearchValueRate(int32_t research_id) const {
    (void)research_id;
    return 1.0f;
  }

  // ---- the login's upward steps ----
  // The guild data dropped, its values reset, the own guild refreshed.
  virtual void RefreshGuildAfterLogin() {}
  // The statistics collector and the card-buy data.
  virtual void RefreshDerived() {}
  // Skins, emoticons, event triggers, real-time notices, research,
  // milestones, the unpack-key and card-pack buffs and the mail, in order.
  virtual void InitClientServices() {}
  // The stored match logs learn the current game server's id.
  virtual void SetMatchLogServerID(int32_t server_id) { (void)server_id; }

 private:
  static PlayerProgression& default_progression() {
    static PlayerProgression p;
    return p;
  }
  static inline PlayerProgression* installed_ = nullptr;
};
