/*
 * Turns one engine's live scene into lines of named points and writes them to a file. Lines makes
 * a LayoutWriter for the call, walks every root for pressable controls, then appends the hand,
 * unlock board, popup, tutorial and battlefield sections. Each section finds its screen through a
 * singleton, so it first compares that screen's engine with the one being dumped and adds nothing
 * when they differ. World positions become screen positions by way of a camera, and Point alone
 * turns those into window pixels and text.
 */
#include "tools/client/LayoutDump.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "match/session/MatchManager.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/fog/MatchFog.h"
#include "match/territory/DominationData.h"
#include "refdata/constants/Const.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefActor.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UnlockCardList.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/territory/DominationMinePosition.h"
#include "ui/battle/territory/FieldDomination.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"
#include "tools/client/ClientPlayer.h"

namespace {

// Climbs from the object to its root, putting each parent's name in front: an "Ok" under "Panel"
// under "Canvas" gives "Canvas/Panel/Ok". Siblings with the same name share a path.
std::string LayoutPathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The text and counts of one dump. Lines fills the fields by position, so their order matters, and
// a fresh writer for each call starts the "#2" numbering over. It holds the engine by reference
// and must not outlive it.
struct LayoutWriter {
  const engine::Engine& engine;
  float scale;
  std::string out;
  std::map<std::string, int> seen;

  // A path met again (a list's rows, a popup's buttons) is told apart by
  // its count in scene order: "Row/Item", "Row/Item#2", ...
  std::string UniqueName(const std::string& path) {
    // A new path starts at zero, so its first meeting gives 1 and keeps the bare path. Only
    // controls that are written are counted, so when an earlier row is hidden the later ones move
    // down a number.
    const int n = ++seen[path];
    return n == 1 ? path : fmt::format("{}#{}", path, n);
  }

  // Screen y runs up from the bottom and window y down from the top, so y is flipped before
  // scaling. With a screen height of 1000 and a scale of 0.5, (200, 900) is written as "100 50".
  // Names may hold spaces, so a reader has to take the last two fields as the coordinates.
  void Point(const std::string& name, Vector2f screen) {
    const float height = static_cast<float>(engine.screen().height);
    const long x = std::lround(screen.x * scale);
    const long y = std::lround((height - screen.y) * scale);
    out += fmt::format("{} {} {}\n", name, x, y);
  }
  std::optional<Vector2f> OnScreen(const engine::GameObject& o, Vector3f world) const {
    const engine::Camera* camera = engine::Canvas::CameraFor(o, engine::Camera::main(engine));
    // With no camera for the object's canvas, its world x and y are already screen pixels.
    if (camera == nullptr) return Vector2f{world.x, world.y};
    const Vector3f s = camera->WorldToScreenPoint(world);
    return Vector2f{s.x, s.y};
  }
  // An inactive object ends the walk for its whole subtree. Corners 0 and 2 lie diagonally
  // opposite, so half their sum is the centre, also for a rotated rectangle: (100, 200) and (300,
  // 260) give (200, 230).
  void Controls(const engine::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    const auto* target = o.GetComponent<engine::RaycastTarget>();
    const auto* rect = o.GetComponent<engine::RectTransform>();
    if (target != nullptr && target->enabled() && target->raycastTarget() && rect != nullptr) {
      const std::array<Vector3f, 4> c = rect->GetWorldCorners();
      if (const std::optional<Vector2f> at = OnScreen(o, (c[0] + c[2]) * 0.5f)) Point(UniqueName(LayoutPathOf(o)), *at);
    }
    // Children are visited even when the object itself cannot be hit, so a button under a plain
    // panel is found. Parents come before children and siblings go in order, which is the order
    // the numbering follows.
    for (int i = 0; i < o.childCount(); ++i) Controls(*o.GetChild(i));
  }
  // A cell's centre through the field's transform and the main camera.
  void Cell(const std::string& name, IntVector2 cell) {
    const MatchManager* match = MatchManager::instance();
    const engine::Camera* camera = engine::Camera::main(engine);
    if (match == nullptr || Field::instance() == nullptr || camera == nullptr) return;
    const DominationData& grid = match->domination();
    // Half a cell is added to the cell's position to reach its centre.
    const Vector2f p = static_cast<Vector2f>(grid.MakeCellPos(cell) + grid.half_size());
    // In a mirrored match the field is seen turned half round, so both coordinates change sign:
    // (2, -3) becomes (-2, 3).
    const Vector2f local = match->mirror() ? -p : p;
    const Vector3f world = Field::instance()->transform().TransformPoint({local.x, local.y, 0.0f});
    const Vector3f s = camera->WorldToScreenPoint(world);
    Point(name, {s.x, s.y});
  }
  // The hand's slots by what they offer: "hand.3.unit", "hand.0.empty",
  // "hand.8.mine", "hand.11.skill", and the hall's "hand.upgrade".
  void HandSlots() {
    const UICardDeck* hand = UICardDeck::instance();
    if (hand == nullptr || &hand->engine() != &engine || !hand->gameObject()->activeInHierarchy()) return;
    // The number in the name is the slot's index in the hand. Hidden slots are skipped without
    // renumbering the rest, so a name keeps meaning the same slot.
    for (size_t i = 0; i < hand->items.size(); ++i) {
      const UICardDeck_Item* item = hand->items[i];
      if (item == nullptr || !item->gameObject()->activeInHierarchy()) continue;
      const char* kind = SlotKind(*item);
      // A card still unlocking, a skill cooling down (or a slot otherwise
      // not playable yet) is marked.
      const MatchCard* card = item->slot.card;
      const MatchHeroSkill* skill = item->slot.skill;
      // An empty slot is never marked. A unit card in slot 3 with 40 frames left to unlock gives
      // "hand.3.unit.waiting", and so does one whose slot is not interactable.
      const bool waits = !item->empty() && (!item->slot.interactable || (card != nullptr && card->unlock_remain_frame() > 0) ||
                                            (skill != nullptr && !skill->CanUse()));
      if (const auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
        const std::array<Vector3f, 4> c = rect->GetWorldCorners();
        if (const std::optional<Vector2f> at = OnScreen(*item->gameObject(), (c[0] + c[2]) * 0.5f)) {
          Point(fmt::format("hand.{}.{}{}", i, kind, waits ? ".waiting" : ""), *at);
        }
      }
    }
    if (hand->upgrade != nullptr && hand->upgrade->face != nullptr && hand->upgrade->face->gameObject()->activeInHierarchy()) {
      const engine::GameObject& face = *hand->upgrade->face->gameObject();
      const std::array<Vector3f, 4> c = face.GetComponent<engine::RectTransform>()->GetWorldCorners();
      if (const std::optional<Vector2f> at = OnScreen(face, (c[0] + c[2]) * 0.5f)) Point("hand.upgrade", *at);
    }
  }
  // The open unlock board's cards by what they are: "unlock.0.unit",
  // "unlock.4.spell", "unlock.2.building".
  void UnlockItems() {
    const UIUnlockBoard* board = UIUnlockBoard::instance();
    if (board == nullptr || &board->engine() != &engine || !board->gameObject()->activeInHierarchy()) return;
    for (size_t i = 0; i < board->item_count(); ++i) {
      const UIUnlockBoard::CardItem& item = board->item(i);
      // Used cards are left out but keep their index: with card 1 used, the lines go from
      // "unlock.0" to "unlock.2".
      if (item.root == nullptr || !item.root->activeInHierarchy() || item.entry == nullptr || item.is_used) continue;
      const auto* rect = item.root->GetComponent<engine::RectTransform>();
      if (rect == nullptr) continue;
      const std::array<Vector3f, 4> c = rect->GetWorldCorners();
      if (const std::optional<Vector2f> at = OnScreen(*item.root, (c[0] + c[2]) * 0.5f)) {
        Point(fmt::format("unlock.{}.{}", i, KindOf(item.entry->row)), *at);
      }
    }
  }
  // The skill is asked for before the card. A slot that is not empty yet holds neither, or whose
  // card has no row, comes out as "other".
  static const char* SlotKind(const UICardDeck_Item& item) {
    if (item.empty()) return "empty";
    if (item.slot.skill != nullptr) return "skill";
    return KindOf(item.slot.card != nullptr ? item.slot.card->ref_card() : nullptr);
  }
  static const char* KindOf(const RefActor* row) {
    if (row == nullptr) return "other";
    switch (row->type) {
      case ActorType::Character:
        return "unit";
      case ActorType::Spell:
        return "spell";
      case ActorType::Hero:
        return "hero";
      case ActorType::Building:
        // Mine and camp are buildings by type, so only their ids tell them from the rest.
        return row->id == UIBattle::kMineId ? "mine" : row->id == UIBattle::kCampId ? "camp" : "building";
      default:
        return "other";
    }
  }
  // The buttons of the popup in front, with their labels:
  // "popup.0 Yes", "popup.1 No".
  void PopupButtons() {
    const UIPopupRoot* popups = UIPopupRoot::instance();
    if (popups == nullptr || &popups->engine() != &engine) return;
    const engine::GameObject& root = *popups->gameObject();
    // Later siblings are drawn over earlier ones, so the search runs from the last child back and
    // the first open popup it meets is the one in front.
    for (int i = root.childCount() - 1; i >= 0; --i) {
      const engine::GameObject& child = *root.GetChild(i);
      const auto* popup = child.GetComponent<UIPopup>();
      // The root's two source popups are told by pointer and passed over, even if active, so they
      // never count as the open one.
      if (popup == nullptr || !child.activeInHierarchy() || popup == popups->popup_source ||
          popup == popups->popup_review_source) {
        continue;
      }
      for (size_t b = 0; b < popup->button_list.size(); ++b) {
        const UIPopup_Button* button = popup->button_list[b];
        const auto* rect = button != nullptr ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr || !button->gameObject()->activeInHierarchy()) continue;
        const std::array<Vector3f, 4> c = rect->GetWorldCorners();
        // A button without a text object still gets its line, with an empty label.
        const std::string label = button->button_text != nullptr ? button->button_text->text() : std::string();
        if (const std::optional<Vector2f> at = OnScreen(*button->gameObject(), (c[0] + c[2]) * 0.5f)) {
          Point(fmt::format("popup.{} {}", b, label), *at);
        }
      }
      // Stops after the front popup even if it gave no line, so buttons covered by it are not
      // offered.
      return;
    }
  }
  // The tutorial's highlight while a step waits for a touch through it,
  // named by the director's stage and sub step: "tutorial.3.1.highlight"
  // at its centre, or over the battlefield "tutorial.3.4.field" where a
  // player taps it on the own side; "tutorial.3.0.lock" while the whole
  // screen is locked.
  void TutorialHighlight() {
    const UITargetLock* lock = UITargetLock::instance();
    const UITutorial_TEST* director = UITutorial_TEST::instance();
    if (lock == nullptr || director == nullptr || &lock->engine() != &engine || !director->IsRemainTutorialStep() ||
        !lock->gameObject()->activeInHierarchy()) {
      return;
    }
    const std::string step = fmt::format("tutorial.{}.{}", director->GetStageIndex(), director->cur_sub_step_index());
    // The full lock is tested before the highlight, since nothing can be pressed under it. Its
    // point is only a filler, the screen's bottom left corner; the name carries the message.
    if (lock->IsLock()) {
      Point(step + ".lock", {0.0f, 0.0f});
      return;
    }
    if (lock->tr_rect == nullptr || !lock->tr_rect->gameObject()->activeInHierarchy()) return;
    // A highlight without a target object lies over the battlefield. Its centre need not be a
    // useful place to tap, so the player's own choice of spot is used, and no line is written when
    // it finds none.
    if (lock->tr_target == nullptr) {
      if (const std::optional<Vector2f> spot = ClientPlayer::FieldHighlightSpot(engine)) {
        Point(step + ".field", *spot);
      }
      return;
    }
    const std::array<Vector3f, 4> c = lock->tr_rect->GetWorldCorners();
    if (const std::optional<Vector2f> at = OnScreen(*lock->tr_rect->gameObject(), (c[0] + c[2]) * 0.5f)) {
      Point(step + ".highlight", *at);
    }
  }
  void FieldPoints() {
    const UIBattle* battle = UIBattle::instance();
    const MatchManager* match = MatchManager::instance();
    if (battle == nullptr || match == nullptr || &battle->engine() != &engine ||
        !battle->gameObject()->activeInHierarchy()) {
      return;
    }
    const DominationData& grid = match->domination();
    const int32_t mid = grid.count_x() / 2;
    // Up the middle column from the player's end: the first open cells and
    // the last one before the other side.
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t y = 0; y < grid.count_y(); ++y) {
      // Closed rows are stepped over rather than ending the scan, so `last` is the farthest open
      // row even with a gap before it.
      if (!battle->CanSpawn(0, mid, y, true)) continue;
      if (first < 0) first = y;
      last = y;
    }
    if (first >= 0) {
      // Two rows past the first open one, but no farther than the last: open rows 2 to 9 give row
      // 4, rows 2 to 3 give row 3.
      Cell("field.own", {mid, std::min(last, first + 2)});
      // Three columns to the side, held at column 0 on a narrow grid: nine columns have their
      // middle at 4, so this is column 1.
      Cell("field.own2", {std::max(0, mid - 3), std::min(last, first + 2)});
      Cell("field.front", {mid, last});
    }
    // Counted from the far end, so 30 rows give row 26. It does not depend on any open cell.
    Cell("field.enemy", {mid, grid.count_y() - 4});
    Mana(*match);
    if (FieldDomination* territory = FieldDomination::instance()) {
      std::vector<DominationMinePosition*> slots;
      territory->GetNoneOccupiedMineList(slots);
      std::vector<IntVector2> closed;
      for (const DominationMinePosition* slot : slots) {
        const IntVector2 c = slot->cell_pos();
        if (slot->is_occupied()) continue;
        // The first slot that can be built on ends the method, so "field.mine" and "field.camp"
        // never appear together.
        if (battle->CanSpawn(Const::DominationType_Mine, c.x, c.y, false)) {
          Cell("field.mine", c);
          return;
        }
        closed.push_back(c);
      }
      // Reached only when no free slot could be built on; `closed` then holds all of them.
      if (const std::optional<IntVector2> camp = CampOpeningAMineSlot(*battle, *match, closed)) Cell("field.camp", *camp);
    }
  }
  // The player's mana as the rules hold it, at its label: "mana 25".
  void Mana(const MatchManager& match) {
    const UIPlayerStatus* status = UIPlayerStatus::instance();
    if (match.player() == nullptr || status == nullptr || status->txt_mana == nullptr) return;
    const engine::GameObject& label = *status->txt_mana->gameObject();
    const auto* rect = label.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const std::array<Vector3f, 4> c = rect->GetWorldCorners();
    const std::optional<Vector2f> at = OnScreen(label, (c[0] + c[2]) * 0.5f);
    // Rounded down, so 25.9 is written as 25 and a reader never counts on mana that is not there
    // yet.
    const auto mana = static_cast<long>(std::floor(match.player()->mana()));
    if (at) Point(fmt::format("mana {}", mana), *at);
  }
  // With no mine slot open: the cell nearest to a closed slot where the
  // camp may stand and from where its reveal opens that slot, as the camp's
  // preview marks slots while it is dragged.
  static std::optional<IntVector2> CampOpeningAMineSlot(const UIBattle& battle, const MatchManager& match,
                                                        const std::vector<IntVector2>& closed) {
    const MatchBrain* player = match.player();
    const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
    // The camp's card is taken from the second place of the built-in cards; its row gives the
    // range the reveal uses.
    const MatchCard* camp_card = deck != nullptr ? deck->builtin_cards()[1].get() : nullptr;
    const RefActor* camp = camp_card != nullptr ? camp_card->ref_card() : nullptr;
    if (camp == nullptr || closed.empty()) return std::nullopt;
    const DominationData& grid = match.domination();
    const MatchFog_Player& fog = match.match_fog().getPlayerData(player->team_type());
    std::vector<uint8_t> revealed;
    std::optional<IntVector2> best;
    int32_t best_distance = 0;
    for (int32_t y = 0; y < grid.count_y(); ++y) {
      for (int32_t x = 0; x < grid.count_x(); ++x) {
        if (!battle.CanSpawn(Const::DominationType_Camp, x, y, false)) continue;
        RVO::Vector2 at = grid.MakeCellPos(x, y);
        // The reveal is centred where the camp would stand after snapping, which can differ from
        // the plain cell position.
        grid.Snap(Const::DominationType_Camp, at);
        // Every candidate starts from a new copy of the player's fog. Without it the reveals of
        // earlier cells would add up, and a slot would seem opened by a camp that does not reach
        // it. The vector lives outside the loops so its storage is reused.
        revealed.assign(fog.fog_data_for_building.begin(), fog.fog_data_for_building.end());
        fog.Reveal(revealed, match.match_fog().makeBound(at, camp->domination_range), false);
        for (const IntVector2 slot : closed) {
          const int32_t d = (slot.x - x) * (slot.x - x) + (slot.y - y) * (slot.y - y);
          // Distances are compared squared: slot (4, 10) from cell (2, 7) is 4 + 9 = 13. An equal
          // distance keeps the earlier cell, and testing the distance first saves the spawn check
          // for cells that could not win.
          if ((best && d >= best_distance) || !battle.CanSpawn_Mine_By_Camp(slot.x, slot.y, revealed)) continue;
          best = IntVector2(x, y);
          best_distance = d;
        }
      }
    }
    return best;
  }
};

}  // namespace

namespace LayoutDump {

std::string Lines(const engine::Engine& engine, float scale) {
  LayoutWriter w{engine, scale, {}, {}};
  for (int i = 0; i < engine.rootCount(); ++i) w.Controls(*engine.GetRoot(i));
  w.HandSlots();
  w.UnlockItems();
  w.PopupButtons();
  w.TutorialHighlight();
  w.FieldPoints();
  return w.out;
}

bool Write(const engine::Engine& engine, float scale, const std::filesystem::path& file) {
  // The temporary file sits beside the target, so the rename stays within one folder.
  const std::filesystem::path temporary = file.string() + ".new";
  {
    // The inner scope closes the stream, and so flushes it, before the rename. Binary mode keeps
    // line ends the same on every platform.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << Lines(engine, scale);
    if (!out) return false;
  }
  std::error_code ec;
  // The overload with an error code reports a failed rename through the return value instead of
  // throwing.
  std::filesystem::rename(temporary, file, ec);
  return !ec;
}

}  // namespace LayoutDump
