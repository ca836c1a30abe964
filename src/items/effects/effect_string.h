// The effect string of a consumable ("skill:12#exp:1"): what using it does, outside battle and in battle.
// Entries are joined by '#', each a key, ':' and a value; keys are exact and lower case, and a key nobody
// knows is kept so that every operation can pass it over. This is the one place where effect strings are read
// and written; the readers work on the parsed entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xh {

enum class EffectKey {
  hp,         // battle: restore that much HP
  mp,         // battle: restore that much MP
  hpp,        // battle: restore that fraction of the maximum HP
  mpp,        // battle: restore that fraction of the maximum MP
  truehurt,   // battle: true damage to every fighter of both sides
  run,        // battle: flee
  skill,      // learn the skill of that id
  exp,        // level-up book
  fate,       // change fate
  race,       // change race
  forget,     // 1: no change; any other value: forget every skill
  heal,       // heal injuries of that level
  sex,        // switch sex
  character,  // a new random character
  life,       // grow younger by that many years
  Unknown,    // any other key, an empty entry included
};

struct EffectEntry {
  EffectKey key = EffectKey::Unknown;
  std::string name;       // the key as written
  std::string value;      // the value as written
  bool has_value = true;  // false for an entry without ':' ("exp"), which is written back without one
  /// The value read by kind: `whole` for the keys with a whole number or an id, `fraction` for "hpp" and
  /// "mpp". Keys whose value is not read ("exp", "run", "sex", "character") and unknown keys leave both 0.
  int whole = 0;
  float fraction = 0;

  /// An entry for a key and a whole-number value, as the books are made.
  static EffectEntry Of(EffectKey key, int value);
  std::string ToString() const;
};

struct EffectString {
  std::vector<EffectEntry> entries;

  /// The entries in order; "" has none. Every value that its key reads is checked here, before anything acts
  /// on the string: a value that is not a whole number (or, for "hpp" and "mpp", a finite decimal number), or
  /// a negative "life", throws std::invalid_argument naming the entry.
  static EffectString Parse(std::string_view text);
  /// The entries joined by '#'.
  std::string ToString() const;
};

/// The written key of a known key ("" for Unknown).
std::string_view EffectKeyName(EffectKey key);

}  // namespace xh
