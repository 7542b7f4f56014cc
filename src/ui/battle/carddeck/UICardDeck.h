#pragma once
// The card hand along the bottom of the battle screen: a slot per deck
// slot of the local player, the mine and camp cards, the hero, its active
// skill and the map-focus skill. It is the battle screen's hand (ui/battle/BattleHand.h):
// what it has selected is what a touch on the field places, and a slot
// under a touch is where a drag starts.
//
// It reads the match; the deployments themselves are the battle screen's,
// and it writes the match otherwise only through the player's town-hall
// upgrade and random-spell events. What each kind of match shows is in
// Layout; the scene is built in Build. The unlock board and the tutorial
// reach it through the hooks below.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"
#include "ui/battle/BattleHand.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

class UICardDeck_Item;
class UICardDeck_Item_RandomEffect;
class UICardDeck_Item_Tooltip;
class UICardDeck_Item_Selected;
class UICardDeck_Return;
class UICardDeck_Upgrade;
class UIOpponentDeck;
class MatchBrain;
class MatchCardDeck;
class TownHall;

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Text;
class Image;
}

class UICardDeck : public UISingleton<UICardDeck>, public BattleHand {
 public:
  // Set in the scene, in their order along the hand.
  std::vector<UICardDeck_Item*> items;
  UICardDeck_Upgrade* upgrade = nullptr;
  UICardDeck_Return* btn_return = nullptr;
  // The enlarged copies over the selected slot, by kind (unit, building, spell, hero).
  std::array<UICardDeck_Item_Selected*, 4> selected_copies{};
  // The copy over the empty slot the unlock board is open for; a tap on
  // it closes the board.
  UICardDeck_Item_Selected* item_selected_unlock = nullptr;
  // The flying card's template (hidden) and its flight; the random-card reveal.
  engine::Image* add_effect_source = nullptr;
  UIMoveToObj::MovetoParam move_param;
  UICardDeck_Item_RandomEffect* random_effect = nullptr;
  // The board a held slot explains its card on; registered and prepared with the hand.
  UICardDeck_Item_Tooltip* tooltip = nullptr;
  // Plays "increase_pop" when the population limit changes; the player's
  // panel writes the new limit at its end.
  engine::Animator* animator_pop = nullptr;
  // The hero skill button's own animation ("active": the skill woke up)
  // and its ready glow: after the attack that fills an attack-count skill,
  // `delay` seconds of real time later; the glow goes when it is used.
  engine::Animator* animator_hero_skill = nullptr;
  void StartSkillUIAnimation(float delay);
  void HideSkillReadyEffect();
  static constexpr float kIncreasePopSeconds = 0.5f;
  void PlayIncreasePop();
  bool increase_pop_running() const { return increase_pop_left_ > 0.0f; }
  // The hand's own animations: 1 the start (a live match is told a second
  // later that this client is ready), 2 the match's end (nothing stays
  // selected), 3 the hero frame's flash.
  engine::Animator* animator_hand = nullptr;
  void PlayUIAnimation(int32_t index);
  static constexpr float kReadyDelaySeconds = 1.0f;
  // Tells the match this client is ready; the host sets it where the hand's
  // start animation is what says so.
  std::function<void()> send_match_ready;
  // The castle's hit points of a challenge or single-player match: its box,
  // gauge and percentage, and the hit animation.
  engine::GameObject* castle_info_root = nullptr;
  engine::Image* gauge_castle_hp = nullptr;
  engine::Text* text_castle_hp = nullptr;
  engine::Animator* animator_hit_castle = nullptr;
  void RefreshCastleHpGauge();
  void OnHitCastle();
  // The mine's and the camp's shake, and the building copy's.
  engine::Animator* animator_mine_item = nullptr;
  engine::Animator* animator_camp_item = nullptr;
  engine::Animator* animator_select_construct = nullptr;
  // 0: the mine, 1: the camp (the copy too while it holds that slot).
  void StartAttentionEffect(int32_t type) override;
  // The allies' deck panels of a live team match, in place of the mine and camp.
  std::array<UIOpponentDeck*, 2> arr_team_deck{};
  // Binds the team's members other than `player`, in list order, to the
  // panels; panels left over hide.
  void BindAllies(const std::vector<MatchBrain*>& team, const MatchBrain* player);

  // Where the slots stand in `items`: the deck slots, the mine and camp,
  // the hero, its active skill, the map focus, and the default spell slot.
  // The last shows the deck card just past the deck slots (the seer, where
  // the match deals it there); with no card there but room for one it is
  // the tower slot, which opens the tower board.
  static constexpr int32_t kDeckSlotCount = 8;
  static constexpr int32_t kMineItem = kDeckSlotCount;
  static constexpr int32_t kHeroItem = kDeckSlotCount + 2;
  static constexpr int32_t kSkillItem = kDeckSlotCount + 3;
  static constexpr int32_t kFocusItem = kDeckSlotCount + 4;
  static constexpr int32_t kDefaultSpellItem = kDeckSlotCount + 5;
  static constexpr int32_t kItemCount = kDeckSlotCount + 6;
  // The deck index the match deals its default spell to.
  static constexpr int32_t kDefaultSpellDeckIndex = 6;
  UICardDeck_Item* default_spell_item() const {
    return items.size() > static_cast<size_t>(kDefaultSpellItem) ? items[kDefaultSpellItem] : nullptr;
  }
  // The default spell slot stands empty as the tower slot.
  bool IsTowerSlot(const UICardDeck_Item* item) const;

  ~UICardDeck() override;
  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // A tap on a slot: selected, or deselected when it was.
  void OnClickItem(UICardDeck_Item* item);
  // A tap on an empty deck slot: the unlock board for it, or in the casual
  // random-card mode the random button's draw.
  void OnClickUnlock(UICardDeck_Item* item);
  void SelectUnlock(UICardDeck_Item* item);
  UICardDeck_Item* cur_selected() const { return cur_selected_; }

  // --- what a match type shows of the hand ---
  struct Layout {
    bool builtins = true;      // the mine and camp slots, and their row
    bool hero = true;          // the hero and its skill
    bool focus_map = false;    // the map-focus slot
    bool upgrade = true;       // the town-hall upgrade button
    int32_t deck_slots = 8;    // deck slots shown, from the first
    bool map_3v3 = false;      // a team-style map: no default spell slot
  };
  static Layout LayoutFor(int32_t match_type, bool replay, bool map_3v3, int32_t deck_count);
  const Layout& layout() const { return layout_; }

  // --- the boards around the slots ---
  // Labels shown only on a team-style map.
  std::vector<engine::GameObject*> array_tr_text;
  // The outline effect around the hand, narrower around a team hand.
  engine::RectTransform* rt_effect_outline = nullptr;
  // The background of the hero's board (behind the hero and its skill).
  engine::RectTransform* rt_hero_board_base = nullptr;
  // The background of the mine and camp row; the tutorial hides it with
  // the upgrade button in its first stages.
  engine::Image* img_builtinBoad_base = nullptr;
  // The mana's base of a team match's hand, where the mine and camp stand
  // in other matches.
  engine::RectTransform* rt_mana_base_3v3 = nullptr;
  // The population box: its root, its background and the place of its
  // count (the battle screen lends it the player's panel's population).
  engine::RectTransform* rt_pop_root = nullptr;
  engine::RectTransform* rt_pop_base = nullptr;
  engine::RectTransform* rt_pop_count_root = nullptr;
  // What a kind of match makes of them (x: anchored x; widths keep heights).
  struct Boards {
    bool hero_board_base = true;       // the hero board's background shown
    bool keep_hero_board_base = false;  // ...or left as it was
    float pop_base_x = -86.575f;
    float pop_base_width = 118.35f;
    float pop_root_x = -51.8f;
    float pop_count_x = 28.8f;
    bool pop_box = true;  // shown where the player's panel counts population
    float outline_width = 1796.0f;
    bool labels = false;
    bool mana_base_3v3 = false;
  };
  static Boards BoardsFor(int32_t match_type, bool map_3v3);

  // --- the hero's board by the kind of match, in the board's own units ---
  // A team hand's hero stands on the deck board with the return button
  // before it; elsewhere the hero board holds it, the button after it.
  struct HeroPlaces {
    Vector2f hero{113.5f, 14.8f};
    Vector2f skill{135.4f, 66.0f};  // raised beside the hero
    float return_x = 182.7191f;
    float builtin_x = -80.0f;  // the mine and camp row's x
  };
  static HeroPlaces HeroPlacesFor(int32_t match_type);
  // Scene units per board unit: a team hand's skill rises 52 over its
  // hero, which in the row is a slot's height and the gap (114), so the
  // raised skill clears the hero; the other places keep their distances
  // from the hero at the same scale.
  static constexpr float kBoardScale = 114.0f / 52.0f;

  // --- the tutorial's hold on the hand ---
  // 3 and above: empty slots open nothing; 4 and above: slot taps do
  // nothing; any level but 0, 1 and 5: the upgrade button does nothing.
  void SetTutorialLock(uint8_t level) { tutorial_lock_level_ = level; }
  int32_t GetTutorialLockLevel() const override { return tutorial_lock_level_; }
  // Only the card of this reference id may be selected (0: any).
  void SetTutorialLockEnableOneUnit(int32_t ref_id) { tutorial_enable_unit_ = ref_id; }
  // The tutorial shows and hides the mine and camp row.
  void ShowBuiltinRow(bool shown);

  // The unlock board, which its own screen sets: open for a deck slot (or
  // moved to it), shown, closed.
  std::function<void(int32_t slot_index)> open_unlock_board;
  std::function<bool()> unlock_board_shown;
  std::function<void()> close_unlock_board;
  // The tower board, which its own screen sets: open for the tower slot (or moved to it), shown.
  std::function<void(int32_t slot_index)> open_tower_board;
  std::function<bool()> tower_board_shown;
  // The board closed: the hand forgets the empty slot it was open for.
  void OnCloseUnlockBoard();
  // The slot a random card is on its way to, -1 for none.
  int32_t random_slot_index() const { return random_slot_index_; }
  void SetPosCurrentUnlockSlot(int32_t target_slot_index) { random_slot_index_ = target_slot_index; }
  // The same, with where the added card was picked (world space): its
  // icon flies from there into its slot.
  void SetPosCurrentUnlockSlot(Vector3f pos, int32_t target_slot_index) {
    pos_unlock_pos_ = pos;
    random_slot_index_ = target_slot_index;
  }
  // --- a card's flight into its slot, and a random card's reveal ---
  // The flight of a card under way, by its reference id (none: null).
  UIMoveToObj* temp_move_obj(int32_t ref_id) const;
  size_t temp_move_count() const { return dic_temp_move_obj_.size(); }
  void RemoveTempMoveObj(int32_t ref_id) { dic_temp_move_obj_.erase(ref_id); }
  // The card now in `item` flies in from where it was picked (the rebuild
  // starts it for each card that came, outside challenge and single matches).
  void StartAddEffect(UICardDeck_Item& item);
  // The random card pending for the hand is revealed in `slot` when it is
  // the card's first slot and the one the card was drawn for.
  void ShowRandomEffect(UICardDeck_Item& slot, bool unlock_slot);
  // A random card is being revealed: the unlock board takes no pick.
  bool IsDirectingRandom() const;
  // The copy over the selected slot, none while nothing shows one.
  UICardDeck_Item_Selected* shown_copy() const;
  // The deck slot of the first card of that reference id, -1 for none.
  int32_t GetSlotIndex(int32_t card_ref_id) const;
  // The deck slot at that index, the default spell slot at the configured
  // deck count (shown or not), none otherwise.
  UICardDeck_Item* GetDeckItem(int32_t index) const;
  int32_t ConfigDeckCount() const { return config_deck_count_; }
  // The first empty deck slot, and every empty deck slot in order.
  UICardDeck_Item* GetFirstEmptySlot() const;
  std::vector<UICardDeck_Item*> GetEmptySlotList() const;

  // --- the battle screen's questions ---
  const Slot* selected() const override;
  const Slot* FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const override;
  void DeselectAll() override;
  void DeselectFocusMap() override;
  void SetVisible(bool visible) override;
  void OnDropUseCardItem(int32_t slot_index) override;
  // The casual mode's held empty slot is let go at each new tier; the
  // upgrade button shows the new tier's cost.
  void OnTownHallUpgraded() override;
  // The local player's hall begins a tier-up: its effect shows and the
  // upgrade button redraws its cost with its start effect.
  void OnTownHallUpgradeStart(TownHall& hall, int32_t tier);
  // The card levels were switched on or off: every slot's level label and
  // the copies' follow (the selected slot's stays hidden under its copy).
  void RefreshLevelInfo();

  // Builds the hand under `parent` (a rectangle of the screen's width) with
  // its eight deck slots, the mine, camp, hero, hero-skill and map-focus
  // slots, and the town-hall upgrade button.
  static UICardDeck* Build(engine::GameObject& parent);

 private:
  // Which card, hero or skill each slot offers now.
  void Bind();
  void ApplyLayout();
  void ApplyBoards(const Boards& boards);
  void PlaceSlots();
  float PlaceHeroBoard(const HeroPlaces& places, float x);
  // The default spell slot: its card, its rookie lock, whether it shows.
  void BindDefaultSpell(const MatchCardDeck& deck);
  // The seer dealt to its fixed deck index, barred in rookie battles where
  // the configuration says so.
  static void DrawSeerLock(UICardDeck_Item& item);
  // The live team match's allies on the two panels.
  void BindTeamPanels();
  // A card came into an empty deck slot.
  void OnCardArrived(UICardDeck_Item& item, bool was_random_btn);
  void HideAllSelected();
  void DeselectHeroInField();
  bool Locked(const UICardDeck_Item& item) const;
  bool BoardShown() const { return unlock_board_shown && unlock_board_shown(); }
  // After a deck change the open board moves on to the next empty slot, or closes.
  void FollowUnlockBoard();
  // The casual mode holds the first empty slot after each pair of cards,
  // and while a random card is on its way.
  void HoldFirstEmpty();

  UICardDeck_Item* cur_selected_ = nullptr;
  float increase_pop_left_ = 0.0f;
  float ready_left_ = 0.0f;
  int32_t bound_revision_ = -1;
  Layout layout_;
  uint8_t tutorial_lock_level_ = 0;
  int32_t tutorial_enable_unit_ = 0;
  int32_t random_slot_index_ = -1;
  Vector3f pos_unlock_pos_{};
  std::map<int32_t, engine::Ref<UIMoveToObj>> dic_temp_move_obj_;
  // A card that replaced the random button is revealed at the next frame.
  UICardDeck_Item* pending_reveal_ = nullptr;
  // The deck slots the match's configuration gives the hand.
  int32_t config_deck_count_ = 8;
};
