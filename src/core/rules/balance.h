// The fixed numbers of the game's balance: affinity thresholds, ages, energy costs, the fates with their places,
// skills and favoured weapons, what people buy, the donation choices, the level cap, how a character weighs the
// monthly action families and the shares of a new game's population. They are part of the program, not of the
// data-file set, and nothing changes them. Each rule that applies a value says so where it does.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xh {

/// A small dictionary that keeps its entries in the order they are listed: rules that take "the k-th entry" count
/// in this order from 0.
template <class K, class V>
class OrderedTable {
 public:
  using Entry = std::pair<K, V>;
  OrderedTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// The value of a key, or null.
  const V* Find(const K& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  /// The value of a key that must be listed; any other key throws std::out_of_range naming it.
  const V& At(const K& key) const {
    if (const V* v = Find(key)) return *v;
    if constexpr (std::is_integral_v<K>)
      throw std::out_of_range("平衡表中没有“" + std::to_string(key) + "”");
    else
      throw std::out_of_range("平衡表中没有这一项");
  }
  bool Contains(const K& key) const { return Find(key) != nullptr; }
  /// The k-th entry; k must be below size().
  const Entry& operator[](size_t k) const { return entries_.at(k); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

struct EnvironmentSetting {
  // Fates, places and goods.
  static inline const std::vector<int> GoodList{1, 2, 3, 4, 5};
  static inline const std::vector<int> BadList{6, 7, 8, 0};
  /// Fate → the scene of its seat.
  static inline const OrderedTable<int, int> FateToPot{{1, 13}, {2, 5}, {3, 6}, {4, 6}, {5, 6},
                                                       {6, 7},  {7, 8}, {8, 9}, {0, 10}};
  /// The three city lists; a random integer from [1, 4) picks one of them in this order.
  static inline const std::vector<int> OneCity{12};
  static inline const std::vector<int> TwoCity{11, 22};
  static inline const std::vector<int> ThreeCity{10};
  /// The hunting grounds by level band (entry k for levels 10k to 10k + 9, the last one from level 40 on): scene →
  /// gold gained there.
  static inline const OrderedTable<int, int> BattlePot_gold{{3, 500}, {2, 1000}, {14, 1500}, {15, 2000}, {16, 2500}};
  /// The same bands: scene → level-up books gained there.
  static inline const OrderedTable<int, int> BattlePot_exp{{3, 3}, {2, 4}, {14, 5}, {15, 5}, {16, 5}};
  /// Base race → the item a dying person of it leaves.
  static inline const OrderedTable<int, int> NpcDropItem{{0, 60}, {1, 61}, {2, 62}, {3, 63}};
  static constexpr int ContributeValue = 500;
  /// A face value at or below this counts as low; at or above FaceValue_Good as high.
  static constexpr int FaceValue_Bad = 3;
  static constexpr int FaceValue_Good = 10;
  /// Fate → the skills its people learn by study, in that order.
  static inline const OrderedTable<int, std::vector<int>> FateToSkill{
      {1, {20, 21, 22, 23, 24, 25}}, {2, {26, 27, 28, 29}},     {3, {33, 34, 35, 36, 37}},
      {4, {38, 39, 41, 42, 43, 44}}, {5, {46, 47, 48, 49, 50}}, {6, {4, 8, 9, 18, 19}},
      {7, {52, 53, 54, 55, 56, 57}}, {8, {63, 64, 65, 66}},     {0, {67, 70, 40, 68, 69}}};
  /// Contribution needed per learnt skill: the n-th skill of a list (from 1) needs n times this.
  static constexpr int FateToSkillSpend = 3000;
  /// Gear grade 0 to 4 → its price and its pieces.
  static inline const std::vector<int> PriceList{1000, 3000, 5000, 10000, 20000};
  static inline const std::vector<int> Equipment_head{20, 21, 22, 23, 24};
  static inline const std::vector<int> Equipment_chest{25, 26, 27, 28, 29};
  static inline const std::vector<int> Equipment_leg{30, 31, 32, 33, 34};
  static inline const std::vector<int> Equipment_boot{35, 36, 37, 38, 39};
  static inline const std::vector<int> Equipment_sword{40, 41, 42, 43, 44};
  static inline const std::vector<int> Equipment_axe{45, 46, 47, 48, 49};
  static inline const std::vector<int> Equipment_rod{7, 50, 51, 52, 53};
  /// Fate → the weapon kind its people buy and like.
  static inline const OrderedTable<int, std::string> LikeWeapon{{1, "剑"}, {2, "剑"}, {3, "斧"}, {4, "杖"}, {5, "杖"},
                                                                {6, "斧"}, {7, "杖"}, {8, "斧"}, {0, "剑"}};
  /// The items the bag lists in give mode.
  static inline const std::vector<int> NpcsItems = [] {
    std::vector<int> items;
    for (int id = 20; id <= 49; ++id) items.push_back(id);
    for (int id : {7, 50, 51, 52, 53, 54, 55, 16, 56, 64, 66, 83, 84}) items.push_back(id);
    return items;
  }();
  /// Gifts that raise affinity instead of entering the receiver's bag.
  static inline const std::vector<int> NpcItemsForLike{56, 64};
  static constexpr int NpcItemMaxNum = 100;
  static constexpr int EquipmentMaxNum = 10;

  // Affinity between two people.
  static constexpr int MaxLikeValue = 20000;
  static constexpr int MinLikeValue = -20000;
  static constexpr int FriendNeedValue = 5000;
  static constexpr int TeamNeedValue = 8000;
  static constexpr int MarryNeedValue = 10000;
  static constexpr int TalkAddValue = 500;
  static constexpr int FuckReduceValue = -500;
  static constexpr int AttackReduceValue = -2000;
  static constexpr int StealReduceValue = -1000;
  static constexpr int KillFriendReduceValue = -3000;
  static constexpr int KillPeopleInSamePotReduceValue = -1000;
  static constexpr int KillHatePeopleAddValue = 3000;
  static constexpr int FuckFriendReduceValue = -1500;
  static constexpr int ReleaseValue_good = -8000;
  static constexpr int ReleaseValue_m = -5000;
  static constexpr int RobValue_m = -10000;
  static constexpr int RobValue_bad = -5000;
  static constexpr int FuckValue_bad = -10000;
  static constexpr int NpcMarryNeedValue = 8000;
  static constexpr int NpcFriendNeedValue = 5000;
  static constexpr int NpcHateNeedValue = -5000;
  static constexpr int AskMarry = 20;
  static constexpr int AskFriend = 20;
  static constexpr int NpcTalkAddValue = 500;
  static constexpr int NpcHelpAddValue = 1000;
  static constexpr int NpcMatchAddValue = 1000;
  static constexpr int NpcFuckReduceValue = -500;
  static constexpr int NpcAttackReduceValue = -3000;

  // Ages, births and energy.
  static constexpr int Action_minAge = 8;
  static constexpr int Action_AdultAge = 16;
  /// The youngest age for marriage, intimacy, shaming and anything that leads to them: the game keeps all of it to
  /// adults, whatever else a person of 16 may do.
  static constexpr int Intimacy_minAge = 18;
  /// The youngest age for conceiving; adults only, as with intimacy.
  static constexpr int PPP_minAge = 18;
  static constexpr int PPP_maxAge = 40;
  static constexpr int PPP_SpanRate = 10;
  /// Conception chance by the number of children a person already has; the last entry serves every higher count.
  static inline const std::vector<int> PPP_SpanRateList{100, 100, 50, 10};
  static constexpr int BombRate = 33;
  static constexpr int Fate_minPeople = 15;
  static constexpr int Fate_maxPeople = 50;
  static constexpr int TalkEnergyValue = 10;
  static constexpr int MatchEnergyValue = 20;
  static constexpr int DamageEnergyValue = 20;
  static constexpr int GetEnergyValue = 10;
  static constexpr int StealEnergyValue = 10;
  static constexpr int GiveEnergyValue = 10;
};

static_assert(EnvironmentSetting::Intimacy_minAge >= 18 && EnvironmentSetting::PPP_minAge >= 18,
              "marriage, intimacy, shaming and conception are for adults only");

struct DataConfig {
  /// The three donation choices, first to third button: gold paid → contribution gained.
  static inline const OrderedTable<int, int> GoldToContributeValue{{2500, 1000}, {5000, 2000}, {10000, 4000}};
  /// A donation to the giver's own fate gains this share of the contribution once more.
  static constexpr float ContributeAddWeight = 0.5f;
  static constexpr int MaxLevel = 50;
  static constexpr int MaxEnergyValue = 100;
};

/// How a person's character weighs the monthly action families: two bounds for a draw from [0, 101), and a third
/// number that no rule compares.
struct NpcConfig {
  static constexpr std::array<int, 3> Good{45, 5, 55};
  static constexpr std::array<int, 3> Moderation{30, 20, 50};
  static constexpr std::array<int, 3> Bad{10, 50, 40};

  /// The list of a character: 1 good, 0 moderate, -1 bad; any other value throws std::out_of_range.
  static const std::array<int, 3>& ForCharacter(int character);
};

/// A range of levels, written "low-high" in the population shares.
struct LevelRange {
  int low = 0, high = 0;
  std::string ToString() const { return std::to_string(low) + "-" + std::to_string(high); }
  friend bool operator==(const LevelRange&, const LevelRange&) = default;
};

/// The shares of a new game's population: each dictionary gives weights, and a key receives its weight over the
/// dictionary's sum of MaxNum people. Made anew by each user.
struct NpcInitConfig {
  int MaxNum = 150;
  OrderedTable<int, int> race_set{{0, 2}, {1, 1}, {2, 1}, {3, 1}};
  OrderedTable<int, int> sex_set{{0, 1}, {1, 1}};
  OrderedTable<LevelRange, int> level_set{{{1, 10}, 4}, {{11, 20}, 10}, {{21, 30}, 12}, {{31, 40}, 3}, {{41, 50}, 1}};
  OrderedTable<int, int> fate_set{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {0, 2}};
  /// Home scenes; the entry -1 is passed over when people are placed.
  OrderedTable<int, int> scene_set{{13, 1}, {5, 1}, {6, 3}, {7, 1}, {8, 1}, {9, 1}, {-1, 2}};
  OrderedTable<int, int> city_set{{10, 3}, {11, 2}, {12, 1}};
};

}  // namespace xh
