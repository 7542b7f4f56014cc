#pragma once
// For a player at the start of the tutorial: creates the actors, status
// bars, portraits and icons of the first tutorial match once and gives them
// back at once, so that their first real use is cheap. The actors are made
// under the lobby castle and go back to their pools; nothing of them reaches
// a match. It never fails: an actor that cannot be loaded is skipped.

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/startup/processors/StartupProcessor.h"

class StartupProcessor_TutorialWarmUp : public StartupProcessor {
 public:
  struct WarmUpItem {
    int32_t ref_id = 0;
    int32_t skin_id = 0;
    int32_t count = 0;
    std::string actor_type;
  };

  static std::unique_ptr<StartupProcessor_TutorialWarmUp> create(float begin, float end, ProgressCallback progress,
                                                                 ResultCallback result);

  engine::Routine process() override;

  void createList();
  void addWarmUpItem(int32_t ref_id, int32_t skin_id, int32_t count, std::string actor_type);
  engine::Routine warmUpList();
  engine::Routine warmUpPortraits();
  void warmUpIcons() const;
  void warmUpEtc() const;
  engine::Routine getActorDataSource(int32_t ref_id, int32_t skin_id, Found found);

  const std::vector<WarmUpItem>& item_list() const { return _item_list; }
  // Actors made by the last warm-up (all given back by its end).
  int created_count() const { return _created_count; }

 private:
  std::vector<WarmUpItem> _item_list;
  int _created_count = 0;
};
