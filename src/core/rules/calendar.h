// The calendar: time passes only through the player's actions. Each action spends action points; when a month's
// hundred points are used up the month turns (at month 13 the year, with the NPC simulation's yearly tick and a
// new roll of luck), and the monthly world update runs: the team gathers, the month's interaction flags clear, the
// people live their month, city law, stores and battle spots count down, donations open again, energy refills and
// the scene screen catches up, all behind a short fade.
//
// The calendar is one component that outlives screen loads; the scene screen and the next-month button reach it
// through `Instance`.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/type_info.h"

namespace xh {

class DataTimeMg : public Component {
 public:
  static inline Handle<DataTimeMg> Instance;

  /// Raised when a month's steps are done, for whatever shows the date or the month's counts outside the scene
  /// screen (which the steps redraw themselves).
  Event<> MonthTurned;

  /// Spends action points. When they reach 0 or less, 100 are added once, so a deficit carries over (5 points and a
  /// cost of 30 leave 75), and the month turns; one call turns at most one month. The update's own steps have run
  /// when this returns; only the fade goes on over the next frames. Answers whether the month turned, so that the
  /// scene screen, which the update has just redrawn, does not enter its point a second time.
  bool SpendActionValue(int cost);
  /// The yearly step: the NPC simulation's yearly tick, then luck rolled anew (1, 2 or 3).
  void DataTimeUpdate_year();
  /// The monthly world update, fade included.
  Routine DataTimeUpdate_mouth();

  void Awake() override { Instance = this; }
  void Start() override;
  static void Describe(TypeBuilder<DataTimeMg>&) {}
};

}  // namespace xh
