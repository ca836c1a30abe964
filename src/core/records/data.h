// The save record: everything about the player's game that is not a person, a relation or a hero.
#pragma once

namespace xh {

struct Data {
  /// Hint tone: 1 plays the click of every button, 0 is silent.
  int Music_hit = 1;

  template <class V>
  void Fields(V& v) {
    v("Music_hit", Music_hit);
  }
};

}  // namespace xh
