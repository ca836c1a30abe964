// The single source of chance for all game rules: one Mersenne Twister shared by everything, so a seed
// replays a whole game. It belongs to the game thread alone. Tests can script the results of the next
// draws to steer a rule down a chosen path.
#pragma once

#include <cstdint>
#include <vector>

namespace xh {

class Random {
 public:
  static void Seed(std::uint32_t seed);

  // A number in [min, max) from one 32-bit draw d, as min + (d * (max - min)) / 2^32. An empty or inverted
  // range gives min, draws nothing and uses up no scripted value.
  static int Range(int min, int max);

  // The next Range calls return these values in order instead of drawing; a value outside the range of
  // its call throws IoError naming the value and the range. Once the script is used up, draws resume.
  static void Script(std::vector<int> values);
  static void ClearScript();

  // Draws taken from the generator since the last Seed; scripted results take none.
  static std::uint32_t Draws();
};

}  // namespace xh
