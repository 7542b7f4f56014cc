/*
 * Records which card was asked for and as which kind of rows, and writes a one-line summary. The
 * three setup calls differ only in the kind they pass to Record.
 */
#include "ui/screens/collection/castle/UICardStat.h"

#include <string>

#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/cards/CardItem.h"

void UICardStat::Awake() {
  stat_source = PartLink::OwnObject(stat_source, *gameObject());
  txt_summary = PartLink::Own(txt_summary, *gameObject());
}

void UICardStat::Setup(const CardItem& card) { Record(Kind::Card, card); }
void UICardStat::SetupMatchSkill(const CardItem& card) { Record(Kind::MatchSkill, card); }
void UICardStat::SetupHeroSkill(const CardItem& card) { Record(Kind::HeroSkill, card); }

// Only the id and level are copied, so the card need not outlive the call. The numbers are
// recorded even when there is no summary text to write.
void UICardStat::Record(Kind kind, const CardItem& card) {
  kind_ = kind;
  ref_id_ = card.ref_id;
  level_ = card.level;
  if (txt_summary != nullptr) txt_summary->set_text(StringManager::GetName(card.ref_id) + " Lv." + std::to_string(card.level));
}
