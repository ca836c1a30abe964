/*
 * Works out from the data alone which scenes, points, stories, stores, battles, skills and items a
 * new game can lead to, then reports what is left over, where commands, effects and buff classes
 * are used, and whether the world's totals fit. Walk's constructor indexes the data set by id. Run
 * then fills sets of reached ids in a fixed order, places, battles, items, skills, since each pass
 * reads sets filled before it. The report passes compare those sets with the index. Story files
 * and effect texts that fail to parse are skipped, so one bad entry does not end the run.
 */
#include "pack/reach.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "battle/ai/ai.h"
#include "battle/buffs/buff.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/skill_checks.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_manager.h"
#include "battle/tables/battle_table.h"
#include "core/global_data.h"
#include "core/registries/bonus_strings.h"
#include "core/rules/balance.h"
#include "items/effects/effect_string.h"
#include "items/knapsack.h"
#include "items/trade/lottery.h"
#include "platform/io/resources.h"
#include "story/engine/story_files.h"
#include "story/engine/story_grammar.h"

namespace xh::pack {
namespace {

/// A scene that the world map tab shows no marker for, as it reads the entry.
constexpr float kOffTheMap = -1;
/// The story line whose key, once above 0, makes the home the player's (GlobalData::Home) and puts it on the map.
constexpr std::string_view kHomeLine = "家";

/// The finished world's figures; "about" allows a tenth either way.
struct Figure {
  const char* what;
  int want;
  bool about;
};

/// The buff classes by effect type, as the buff definitions name them.
constexpr const char* kBuffClassNames[] = {
    "None",
    "Buffer_Vertigo",
    "Buffer_Silence",
    "Buffer_AttrChange",
    "Buffer_AttackDamage",
    "Buffer_multipleDamage_hurt",
    "Buffer_multipleDamage_poison",
    "Buffer_God",
    "Buffer_Slow",
    "Buffer_SkillChange",
    "Buffer_MohistGaoDa",
    "Buffer_HealUp",
    "Buffer_AttractHate",
    "Buffer_BuffChange",
    "Buffer_Hp",
    "Buffer_Mp",
    "Buffer_WaitToDo",
    "Buffer_HealBaseHurt",
    "Buffer_OnUseSkill",
    "Buffer_ShareHeal",
    "Buffer_Resist",
    "Buffer_Action",
};
// The table is indexed by the effect type's number, so a type added without a name stops the build
// here. The check covers the count alone; the order has to follow the enum by hand.
static_assert(std::size(kBuffClassNames) == kEffectTypeMax + 1);

/// Buff classes that the battle makes but that act on nothing: the packer refuses them in content, so the report
/// asks for no use of them.
constexpr EffectType kIdleBuffClasses[] = {EffectType::Buffer_AttackDamage};

// A class counts as working when MakeBuffer builds an object for it and it is not in the idle
// list. Usage makes no row for the others.
bool WorkingBuffClass(EffectType type) {
  return MakeBuffer(type) && std::ranges::find(kIdleBuffClasses, type) == std::end(kIdleBuffClasses);
}

/// One scene of the world map with its map file and parsed story files.
struct SceneFiles {
  int id = 0;
  std::string name;
  bool onMap = false;
  // Borrowed from the data set; null when no map has this scene's id, and then the scene has no
  // points at all.
  const Map* map = nullptr;
  std::string storyFile, lineFile;
  // Both stay empty when the scene names no files or a name gives no path, and each stays empty
  // when its own file does not read. Such a scene can still be reached, but starts no stories.
  std::optional<StoryFile> stories, lines;

  // If two points share a name, the first in the map's order is taken.
  std::optional<int> PointNamed(std::string_view point) const {
    if (map)
      for (const auto& p : map->ScenePots)
        if (p && p->Name == point) return p->Id;
    return std::nullopt;
  }
  const ScenePotInfo* Point(int point) const {
    if (map)
      for (const auto& p : map->ScenePots)
        if (p && p->Id == point) return p.get();
    return nullptr;
  }
};

// A file without text and a file that fails to parse give the same empty result, so callers need
// one test for both.
std::optional<StoryFile> ReadStories(const std::filesystem::path& content, const std::string& file,
                                     StoryFileKind kind) {
  try {
    const auto text = ReadDataText(content, file, file, false);
    if (text) return ParseStoryFile(*text, file, kind);
  } catch (const std::exception&) {
    // The packer's checks name what does not read.
  }
  return std::nullopt;
}

/// A story of a scene, by the scene's id and the story's name.
using StoryKey = std::pair<int, std::string>;

/// One use of a command or condition in a story or story line.
struct Use {
  std::string name;
  std::string where;
  StoryKey story;   // the story that holds it, or
  int scene = 0;    // the scene of the line that holds it
  // Counted from 1 in the order the file's entries are iterated. UseReached counts the same way to
  // find the line again.
  size_t line = 0;  // and the line's place in its file
  // Chooses which fields hold: the story when false, the scene and line when true.
  bool inLine = false;
};

// Keeps a reference to the data set and raw pointers into its maps, items and jobs, so the set
// must outlive the walk and stay unchanged meanwhile. The reached sets only grow, which makes an
// object good for a single Run.
class Walk {
 public:
  Walk(const std::filesystem::path& content, const DataSet& set, const std::string& world_file,
       const DefinitionFolders& folders)
      : set_(set) {
    // Must come before the scene loop, which looks up each scene's map here.
    for (const SceneMap& m : set.Maps) maps_[m.sceneId] = m.map.get();
    if (set.World)
      for (const auto& region : set.World->Maps) {
        if (!region) continue;
        for (const auto& s : region->Scenes) {
          if (!s) continue;
          SceneFiles& f = scenes_[s->Id];
          f.id = s->Id;
          f.name = s->Name;
          // One coordinate at -1 is enough to keep the scene off the map tab.
          f.onMap = s->Position_X != kOffTheMap && s->Position_Y != kOffTheMap;
          f.map = maps_.contains(s->Id) ? maps_[s->Id] : nullptr;
          // Keyed by the map's own name, not the world entry's, because Place resolves story
          // values through it. A scene without a map therefore cannot be named as a place.
          if (f.map) sceneByName_[f.map->Name] = s->Id;
          // The two files count as a pair: with either name empty, neither is read.
          if (s->Story.empty() || s->Storypot.empty()) continue;
          // The scene is already in the index at this point, so a name that gives no path costs it
          // its stories but not its place in the walk or the counts.
          try {
            f.storyFile = DataPath::StoryFile(s->Story, world_file, "Story");
            f.lineFile = DataPath::StoryFile(s->Storypot, world_file, "Storypot");
          } catch (const std::exception&) {
            continue;
          }
          f.stories = ReadStories(content, f.storyFile, StoryFileKind::Stories);
          f.lines = ReadStories(content, f.lineFile, StoryFileKind::Lines);
        }
      }
    // If the folder does not read, the registry stays as it was built and the walk goes on; the
    // same holds for the buffs below.
    try {
      skills_ = SkillInfo::Read(Resources::LoadFolder(folders.skills), "SkillAssets");
    } catch (const std::exception&) {
    }
    try {
      buffs_ = BuffInfo::Read(Resources::LoadFolder(folders.buffs), "BuffAssets");
    } catch (const std::exception&) {
    }
    if (set.Knapsack) {
      const ItemArray& k = *set.Knapsack;
      // Generic because the five lists hold different item types. The first item met with an id is
      // kept, so the order of the calls below decides between duplicates.
      const auto add = [&](const auto& list) {
        for (const auto& i : list)
          if (i && !items_.contains(i->Id)) items_[i->Id] = i.get();
      };
      add(k.Items), add(k.consumables), add(k.equipments), add(k.weapons), add(k.materials);
      for (const auto& c : k.consumables)
        if (c) consumables_[c->Id] = c.get();
    }
    if (set.Jobs)
      for (const auto& j : set.Jobs->Jobs)
        if (j) jobs_[j->JobId] = j.get();
  }

  // The order is binding. Battles needs the reached points, Items needs the stores and the lottery
  // found by Travel, and Skills needs the finished items and battles. The three report passes are
  // const and come last, when the sets no longer change.
  ReachReport Run() {
    Travel();
    Battles();
    Items();
    Skills();
    ReachReport report;
    Counts(report);
    Unreached(report);
    Usage(report);
    return report;
  }

 private:
  // --- the walk over scenes, points, story lines and stories ---------------------------------------------------

  /// Marks a point of a scene, and every point its links lead to, as reached.
  void Enter(int scene, int point) {
    // An unknown scene is ignored. This keeps every id in reachedScenes_ present in scenes_, which
    // the later scenes_.at calls rely on.
    const auto it = scenes_.find(scene);
    if (it == scenes_.end()) return;
    reachedScenes_.insert(scene);
    std::deque<int> todo{point};
    while (!todo.empty()) {
      const int p = todo.front();
      todo.pop_front();
      const ScenePotInfo* info = it->second.Point(p);
      // The insert doubles as the loop guard: with links 1 to 2 and 2 back to 1, the second visit
      // to 1 fails to insert and ends there. Links to points the map lacks are dropped. Links stay
      // within the scene.
      if (!info || !points_[scene].insert(p).second) continue;
      for (const ScenePotLink& link : info->ScenePotLinks) todo.push_back(link.LinkId);
    }
  }

  /// "scene name_point name" as a scene id and point id.
  std::optional<std::pair<int, int>> Place(const std::string& value) const {
    const auto parts = SplitValue(value, '_');
    // Exactly two parts are needed, so a scene or point name that itself holds an underscore gives
    // no place.
    if (parts.size() != 2) return std::nullopt;
    const auto scene = sceneByName_.find(parts[0]);
    if (scene == sceneByName_.end()) return std::nullopt;
    const auto point = scenes_.at(scene->second).PointNamed(parts[1]);
    if (!point) return std::nullopt;
    return std::pair{scene->second, *point};
  }

  // Queues a story once, however many lines and steps name it; without the check, two stories that
  // start each other would keep Travel busy forever. The name is not looked up here, so the set
  // may hold names that no file has.
  void Story(int scene, const std::string& name) {
    if (reachedStories_.insert({scene, name}).second) pending_.push_back({scene, name});
  }

  /// Whether every SPOT of a line stands on a reached point and every key it tests can take the value tested:
  /// the new game's, or one that a reached KEY step sets. The other conditions are taken to come true.
  bool LineOpen(const pugi::xml_node& line) const {
    for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling()) {
      const std::string_view type = rule.attribute("type").as_string();
      const std::string value = rule.attribute("value").as_string();
      if (type == "SPOT") {
        const auto place = Place(value);
        // A place that cannot be resolved closes the line just as an unreached one does.
        if (!place || !PointReached(place->first, place->second)) return false;
      } else if (type == "COND") {
        const auto parts = SplitValue(value, '_');
        // Only a value of the form key_NAME_NUMBER is tested; other conditions pass. For example,
        // key_家_1 needs the pair (家, 1) in keys_, and having (家, 2) there does not open it.
        if (parts.size() != 3 || parts[0] != "key") continue;
        const auto n = ParseInt32(parts[2]);
        // keys_ gathers every value a key may take at some time, not its current one. A line that
        // tests two keys is open once both pairs have turned up, even if play could not hold them
        // together.
        if (!n || !keys_.contains({parts[1], *n})) return false;
      }
    }
    return true;
  }

  /// The stories a line starts: its STORY rules and its roles' actions.
  static void LineStories(const pugi::xml_node& line, const std::function<void(const std::string&)>& f) {
    for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling()) {
      const std::string_view type = rule.attribute("type").as_string();
      if (type == "STORY") f(rule.attribute("value").as_string());
      if (type != "ROLE") continue;
      // Actions sit two levels below the ROLE rule. The element test skips text and comment nodes
      // between them, which would otherwise be passed on as empty story names.
      for (pugi::xml_node acts = rule.first_child(); acts; acts = acts.next_sibling())
        for (pugi::xml_node act = acts.first_child(); act; act = act.next_sibling())
          if (act.type() == pugi::node_element) f(act.attribute("value").as_string());
    }
  }

  // Applies what each step may bring about. Nothing is simulated: no step stops those after it, so
  // a story that is reached counts with all its steps.
  void Steps(int scene, const pugi::xml_node& story) {
    for (const StoryElement& e : ReadSteps(story)) {
      const std::string& c = e.storyElementType;
      if (c == "STORY" || c == "FACE" || c == "ORIGIN") Story(scene, e.value);
      // Every part between the # signs is taken as a story of the same scene, whichever would
      // follow in play: a value of a#b queues both a and b.
      if (c == "BATTLE" || c == "GAME") {
        const auto pair = SplitValue(e.value, '#');
        for (const std::string& s : pair) Story(scene, s);
      }
      if (c == "BATTLE") battles_.insert(e.ret);
      if (c == "TRADE") stores_.insert(e.ret);
      if (c == "LOTTERY") lottery_ = true;
      // The id is the part before the first underscore, so 12_3 records item 12. A part that is
      // not a number is skipped.
      if (c == "ITEM+")
        if (const auto id = ParseInt32(SplitValue(e.value, '_')[0])) gotItems_.insert(*id);
      // The pair is added beside earlier values of the same key. Taking the old value away could
      // close lines that were open and break the growth that Travel's loop depends on.
      if (c == "KEY") keys_.insert({e.value, e.ret});
      // This is what opens the home, since Travel leaves it out when it enters the marked scenes.
      if (c == "KEY" && e.value == kHomeLine && e.ret > 0) Enter(GlobalData::HomeSceneId, 1);
      if (c == "MAP" && !e.value.empty())
        if (const auto place = Place(e.value)) Enter(place->first, place->second);
    }
  }

  // Starts from the new game's keys, the start point and the marked scenes, then repeats until
  // nothing new turns up.
  void Travel() {
    if (set_.Data)
      for (const auto& k : set_.Data->storyLineKeys)
        if (k) keys_.insert({k->StoryLine, k->Key});
    Enter(kStartScene, kStartPoint);
    // The world map tab offers every scene with a marker at its first point; the home shows once it is bought.
    for (const auto& [id, scene] : scenes_)
      if (scene.onMap && id != GlobalData::HomeSceneId) Enter(id, 1);
    size_t before = 0;
    // A line closed in one pass may open in the next, when a story elsewhere has set its key or
    // led to its point. Stories, points and keys are only ever added, so an unchanged sum means
    // that none of the three grew. The loop ends because the data names a finite number of each.
    do {
      before = reachedStories_.size() + PointCount() + keys_.size();
      for (int scene : std::set<int>(reachedScenes_)) {
        const SceneFiles& f = scenes_.at(scene);
        if (!f.lines) continue;
        for (const auto& [key, line] : f.lines->entries)
          if (LineOpen(line)) LineStories(line, [&](const std::string& s) { Story(scene, s); });
      }
      // Steps may queue further stories while this runs, so the queue is emptied instead of walked
      // once. Keys and points found here are first tested against the lines in the next pass.
      while (!pending_.empty()) {
        const StoryKey next = pending_.front();
        pending_.pop_front();
        const SceneFiles& f = scenes_.at(next.first);
        if (!f.stories) continue;
        // A name without a story gives a null node and is passed over. It stays in
        // reachedStories_, which is why StoryReached also asks the file.
        const pugi::xml_node story = f.stories->entries.Find(next.second);
        if (story) Steps(next.first, story);
      }
    } while (reachedStories_.size() + PointCount() + keys_.size() != before);
  }

  // Serves as part of Travel's measure of progress; it counts points over all scenes.
  size_t PointCount() const {
    size_t n = 0;
    for (const auto& [scene, points] : points_) n += points.size();
    return n;
  }

  // Uses find because the index operator would add an empty entry for a scene and cannot be called
  // on a const map.
  bool PointReached(int scene, int point) const {
    const auto it = points_.find(scene);
    return it != points_.end() && it->second.contains(point);
  }

  // The scene must be in scenes_, or at throws; the callers take their ids from there or from uses
  // gathered there.
  bool StoryReached(int scene, const std::string& name) const {
    const auto& f = scenes_.at(scene);
    return f.stories && f.stories->entries.Contains(name) && reachedStories_.contains({scene, name});
  }

  // --- what the reached places hand out ---------------------------------------------------------------------------

  void Battles() {
    // Adds to the battles that BATTLE steps have already recorded, so a battle counts whether a
    // story or a point on the map leads to it.
    if (!set_.SceneBattles) return;
    for (const auto& spot : set_.SceneBattles->SceneBattles)
      if (spot && PointReached(spot->SceneId, spot->ScenePotId)) {
        spots_.insert(spot->SceneBattleId);
        battles_.insert(spot->BattleId);
        // The try stands inside the loop: a reward that does not parse is skipped and the spot's
        // other rewards still count.
        for (const std::string& r : spot->Reward) try {
            const BattleReward reward = BattleReward::Parse(r);
            if (reward.kind == BattleReward::Kind::item) gotItems_.insert(reward.itemId);
          } catch (const std::exception&) {
          }
      }
  }

  // Gathers everything the reached places and the people can hand out. Stock and prizes count in
  // full, whatever they cost or however rare they are.
  void Items() {
    if (set_.Stores)
      for (const auto& s : set_.Stores->Stores)
        if (s && stores_.contains(s->Id)) gotItems_.insert(s->Items.begin(), s->Items.end());
    // One reached LOTTERY step opens every tier. The stars prize is marked by a special id and so
    // is not recorded as an item.
    if (lottery_)
      for (const LotteryInfo& tier : LotteryMg::lotteryInfos)
        for (const LotteryItemInfo& prize : tier.LotteryItems)
          if (prize.Itemid != LotteryMg::kStarsPrize) gotItems_.insert(prize.Itemid);
    // The people's lives: the remains they leave, the gear they buy and the books they are given, all of which
    // the player can take from them; and what the ready-made people carry.
    using E = EnvironmentSetting;
    for (const auto& [race, item] : E::NpcDropItem) gotItems_.insert(item);
    for (const auto* list : {&E::Equipment_head, &E::Equipment_chest, &E::Equipment_leg, &E::Equipment_boot,
                             &E::Equipment_sword, &E::Equipment_axe, &E::Equipment_rod})
      gotItems_.insert(list->begin(), list->end());
    gotItems_.insert(kLevelBook);
    // Every book is a copy of the template.
    if (std::ranges::any_of(gotItems_, [](int id) { return BookOf(id).has_value(); }))
      gotItems_.insert(Knapsack::BookTemplateId);
    if (set_.Heroes)
      for (const auto& h : set_.Heroes->HeroinfoList) {
        if (!h) continue;
        for (const auto* worn : {h->Equipment.get(), h->Weapon.get()})
          if (worn)
            for (const ItemSimpleInfo& i : *worn) gotItems_.insert(i.id);
        if (h->ItemArray) {
          const ItemArray& k = *h->ItemArray;
          const auto add = [&](const auto& list) {
            for (const auto& i : list)
              if (i) gotItems_.insert(i->Id);
          };
          add(k.Items), add(k.consumables), add(k.equipments), add(k.weapons), add(k.materials);
        }
      }
  }

  // Gives an empty list for an unknown job or one without skills, so Skills can pass in any kind
  // it comes across.
  std::vector<int> JobSkills(int job) const {
    std::vector<int> out;
    const auto it = jobs_.find(job);
    if (it == jobs_.end() || !it->second->GrowInfo || !it->second->GrowInfo->Skills) return out;
    for (const auto& s : *it->second->GrowInfo->Skills)
      if (s) out.push_back(s->Id);
    return out;
  }

  // Works in two stages: first the skills that come directly from fates, races, people, books and
  // consumables, then a closure over what those skills and the fighting kinds bring along.
  void Skills() {
    gotSkills_.insert(std::begin(kSkillIdsOfTheCode), std::end(kSkillIdsOfTheCode));
    for (const auto& [fate, list] : EnvironmentSetting::FateToSkill) gotSkills_.insert(list.begin(), list.end());
    // Text that does not parse adds no skills and leaves the other fates and races untouched.
    const auto bonus = [&](const std::string& text) {
      try {
        for (int id : BonusString::Parse(text, "").Skills) gotSkills_.insert(id);
      } catch (const std::exception&) {
      }
    };
    if (set_.Fates)
      for (const auto& f : set_.Fates->Fates)
        if (f) bonus(f->Const);
    if (set_.Races)
      for (const auto& r : set_.Races->Races)
        if (r) bonus(r->Const);
    if (set_.Heroes)
      for (const auto& h : set_.Heroes->HeroinfoList)
        if (h && h->Skills)
          for (const auto& s : *h->Skills)
            if (s) gotSkills_.insert(s->Id);
    // Fate and race books are passed over here; only a skill book's subject is a skill id.
    for (int id : gotItems_)
      if (const auto book = BookOf(id); book && book->first == EffectKey::skill) gotSkills_.insert(book->second);
    // Each consumable has its own try, so an effect text that does not parse costs only that
    // item's skills.
    for (int id : gotItems_)
      if (const auto c = consumables_.find(id); c != consumables_.end()) try {
          for (const EffectEntry& e : EffectString::Parse(c->second->Effect).entries)
            if (e.key == EffectKey::skill) gotSkills_.insert(e.whole);
        } catch (const std::exception&) {
        }
    // The kinds that fight in reached battles, with what their bosses' turns bring, and what reached skills
    // bring along: their extra skills, the kinds they summon and the skills that their buffs name.
    std::deque<int> kinds;
    if (set_.Battles)
      for (const auto& b : set_.Battles->Battles)
        if (b && battles_.contains(b->BattleId))
          for (const auto& h : b->Heros)
            if (h) kinds.push_back(h->JobId);
    std::deque<int> todo(gotSkills_.begin(), gotSkills_.end());
    // Both queues may hold an id many times. These sets make each id count once, so kinds that
    // summon one another cannot loop. gotSkills_ could not do this for skills, as the starting ids
    // are already in it before they have been expanded.
    std::set<int> seenKinds, seenSkills;
    while (!kinds.empty() || !todo.empty()) {
      const auto skill = [&](int id) {
        gotSkills_.insert(id);
        todo.push_back(id);
      };
      // Kinds go first: the continue below returns here until none wait, and then one skill is
      // expanded, which may add kinds again. The loop ends when both queues are empty.
      if (!kinds.empty()) {
        const int kind = kinds.front();
        kinds.pop_front();
        if (!seenKinds.insert(kind).second) continue;
        for (int id : JobSkills(kind)) skill(id);
        if (const auto job = jobs_.find(kind); job != jobs_.end()) {
          // A boss's turns are found by the job's name, not its id, so renaming a job can change
          // what counts as reached.
          const BossPlay play = BossPlayOf(job->second->Name);
          for (int id : play.skills) skill(id);
          kinds.insert(kinds.end(), play.kinds.begin(), play.kinds.end());
        }
        continue;
      }
      const int id = todo.front();
      todo.pop_front();
      if (!seenSkills.insert(id).second) continue;
      const auto* found = skills_.Find(id);
      // An id without a definition stays in gotSkills_ but brings nothing further.
      if (!found || !*found) continue;
      const Skill& s = **found;
      for (int extra : s.Property.ExtraSkill) skill(extra);
      // Summoned kinds go back to the other queue, and their own skills and summons are followed
      // in turn.
      for (const EffectObj& step : s.Effect.effects)
        for (int kind : SummonKinds(step.effect, step.value)) kinds.push_back(kind);
      // Buffs matter here only for the skills they name. The buffs they hand on are looked at in
      // Usage.
      for (const SkillBuff& given : s.Effect.SkillBuffs)
        if (const auto buffer = BufferOf(given.Buff)) try {
            for (int named : buffer->References(given).skills) skill(named);
          } catch (const std::exception&) {
          }
    }
  }

  /// The effect and subject of a book that the catalogue makes from its template for an id of a book range.
  static std::optional<std::pair<EffectKey, int>> BookOf(int id) {
    // One range of ten thousand ids for each kind of book.
    constexpr int kBookRange = 10000;
    // Each range is half open: offset + 5 is the book of subject 5, offset + 9999 is still a book,
    // and offset + 10000 is not in that range. Testing id >= offset first keeps lower ids out,
    // whose difference would be negative and pass the second test.
    for (const auto& [offset, key] : {std::pair{GlobalData::SkillItemOffset, EffectKey::skill},
                                      {GlobalData::FateItemOffset, EffectKey::fate},
                                      {GlobalData::RaceItemOffset, EffectKey::race}})
      if (id >= offset && id - offset < kBookRange) return std::pair{key, id - offset};
    return std::nullopt;
  }

  // Builds a new object on each call, owned by the caller. The result is null for an unknown buff,
  // so callers test it before use.
  std::unique_ptr<IBuffer> BufferOf(int buff) const {
    const auto* def = buffs_.Find(buff);
    return def && *def ? MakeBuffer((*def)->EffectType) : nullptr;
  }

  // --- the report ---------------------------------------------------------------------------------------------

  void Counts(ReachReport& r) const {
    // The tenth is checked in whole numbers, as ten times the difference against the wanted
    // figure. For 100 this lets 90 to 110 pass, for 30 it is 27 to 33, and for 6 only 6 itself,
    // because a difference of 1 already gives 10.
    const auto figure = [&](const Figure& f, int have, std::string detail = {}) {
      const bool met = f.about ? std::abs(have - f.want) * 10 <= f.want : have == f.want;
      r.counts.push_back({f.what, have, (f.about ? "约 " : "") + std::to_string(f.want), met, std::move(detail)});
    };
    // Scenes, each with 4 to 12 named points.
    std::string off;
    for (const auto& [id, s] : scenes_) {
      const size_t n = s.map ? s.map->ScenePots.size() : 0;
      off += (off.empty() ? "" : "，") + s.name + " " + std::to_string(n);
      // The remark goes into the detail text alone. Whether the row is met depends on the number
      // of scenes, not on their points. A scene without a map shows 0 and gets the remark too.
      if (n < 4 || n > 12) off += "（不在 4 到 12 之间）";
    }
    figure({"场景（各 4 到 12 个地点）", 23, false}, int(scenes_.size()), "地点数：" + off);
    figure({"物品", 100, true}, int(items_.size()));
    figure({"技能", 80, true}, int(skills_.size()));
    figure({"天赋", 30, true}, set_.Talents ? int(set_.Talents->TalentInfos.size()) : 0);
    int crossbreeds = 0;
    // A race is a crossbreed when its two source races differ. The expression adds 1 or 0, and a
    // null race adds 0.
    if (set_.Races)
      for (const auto& race : set_.Races->Races) crossbreeds += race && race->SourceRaceId1 != race->SourceRaceId2;
    figure({"混血种族", 6, true}, crossbreeds);
    figure({"怪物种类", 40, true}, int(jobs_.size()));
    figure({"战斗点", 30, true}, set_.SceneBattles ? int(set_.SceneBattles->SceneBattles.size()) : 0);
  }

  // Lists each defined thing whose id is not in the matching reached set. The kind strings written
  // here are the keys by which IsUnreached, Summary and Markdown find the rows, so a change has to
  // be made in all of them.
  void Unreached(ReachReport& r) const {
    for (const auto& [id, s] : scenes_)
      if (!reachedScenes_.contains(id)) r.unreached.push_back({"场景", std::to_string(id), s.name});
    // Points are listed for reached scenes only; an unreached scene already has its own row, and
    // its points would just repeat it. The id joins both numbers, so point 2 of scene 3 is 3.2.
    for (const auto& [id, s] : scenes_)
      if (reachedScenes_.contains(id) && s.map)
        for (const auto& p : s.map->ScenePots)
          if (p && !PointReached(id, p->Id))
            r.unreached.push_back({"地点", std::to_string(id) + "." + std::to_string(p->Id), s.name + "·" + p->Name});
    // Unlike points, stories of unreached scenes are listed as well. The id column holds the
    // file's name, which many rows may share.
    for (const auto& [id, s] : scenes_)
      if (s.stories)
        for (const auto& [name, story] : s.stories->entries)
          if (!StoryReached(id, name)) r.unreached.push_back({"故事", s.storyFile, name});
    if (set_.Stores)
      for (const auto& s : set_.Stores->Stores)
        if (s && !stores_.contains(s->Id)) {
          std::string sells;
          // A store is described by its first three goods, with … when there are more: five goods
          // A to E read 卖A、B、C….
          for (size_t i = 0; i < s->Items.size() && i < 3; ++i) sells += (i ? "、" : "卖") + ItemName(s->Items[i]);
          if (s->Items.size() > 3) sells += "…";
          r.unreached.push_back({"商店", std::to_string(s->Id), sells});
        }
    if (set_.Battles)
      for (const auto& b : set_.Battles->Battles)
        if (b && !battles_.contains(b->BattleId)) {
          // The enemies' names stand in for a name in the battle's row.
          std::string enemies;
          for (const auto& h : b->Heros)
            if (h) enemies += (enemies.empty() ? "" : "、") + h->Name;
          r.unreached.push_back({"战斗", std::to_string(b->BattleId), enemies});
        }
    if (set_.SceneBattles)
      for (const auto& s : set_.SceneBattles->SceneBattles)
        if (s && !spots_.contains(s->SceneBattleId))
          r.unreached.push_back({"战斗点", std::to_string(s->SceneBattleId), s->Name});
    // A null entry still gets a row, with an empty name.
    skills_.ForEach([&](int id, const std::shared_ptr<Skill>& s) {
      if (!gotSkills_.contains(id)) r.unreached.push_back({"技能", std::to_string(id), s ? s->Property.Name : ""});
    });
    for (const auto& [id, item] : items_)
      if (!gotItems_.contains(id)) r.unreached.push_back({"物品", std::to_string(id), item->Name});
  }

  // Falls back to the number for an id that the item lists do not hold.
  std::string ItemName(int id) const {
    const auto it = items_.find(id);
    return it == items_.end() ? std::to_string(id) : it->second->Name;
  }

  std::string BuffName(int id) const {
    const auto* b = buffs_.Find(id);
    return "buff " + std::to_string(id) + (b && *b ? " " + (*b)->Name : "");
  }

  std::string SkillName(int id) const {
    const auto* s = skills_.Find(id);
    return "技能 " + std::to_string(id) + (s && *s ? " " + (*s)->Property.Name : "");
  }

  /// Every command and condition written in the story files, with where it stands.
  std::vector<Use> StoryUses() const {
    // Conditions are stored with a leading ? so that a command and a condition of the same name
    // stay apart; Usage searches with the same mark.
    std::vector<Use> uses;
    for (const auto& [id, s] : scenes_) {
      if (s.stories)
        for (const auto& [name, story] : s.stories->entries)
          for (const StoryElement& e : ReadSteps(story)) {
            const std::string where = s.storyFile + "“" + name + "”";
            uses.push_back({e.storyElementType, where, {id, name}});
            // A JUDGE step yields two uses: with the value key_X_1, the command JUDGE and the
            // condition ?key.
            if (e.storyElementType == "JUDGE") uses.push_back({"?" + SplitValue(e.value, '_')[0], where, {id, name}});
          }
      if (s.lines) {
        // Every entry is counted, with or without a condition, because UseReached counts all
        // entries when it looks for the line.
        size_t n = 0;
        for (const auto& [key, line] : s.lines->entries) {
          ++n;
          for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling())
            if (std::string_view(rule.attribute("type").as_string()) == "COND")
              uses.push_back({"?" + SplitValue(rule.attribute("value").as_string(), '_')[0],
                              s.lineFile + "“" + key + "”",
                              {},
                              id,
                              n,
                              true});
        }
      }
    }
    return uses;
  }

  // Judges a use by the finished sets, so it must not run before Travel is done. A use in a line
  // needs both its scene reached and the line open.
  bool UseReached(const Use& u) const {
    if (!u.inLine) return StoryReached(u.story.first, u.story.second);
    if (!reachedScenes_.contains(u.scene)) return false;
    const SceneFiles& f = scenes_.at(u.scene);
    size_t n = 0;
    // The lines are there to read, as a use marked inLine is made only from a parsed line file.
    for (const auto& [key, line] : f.lines->entries)
      if (++n == u.line) return LineOpen(line);
    return false;
  }

  // Builds the rows from the lists of known commands, conditions, effects and classes, not from
  // the uses found, so that one used nowhere still gets a row with two empty lists.
  void Usage(ReachReport& r) const {
    const std::vector<Use> uses = StoryUses();
    const auto story = [&](const std::string& kind, std::string_view name, const std::string& key) {
      // The qualified name is needed because this method, also called Usage, hides the struct
      // inside the class.
      xh::pack::Usage u{kind, std::string(name), {}, {}};
      for (const Use& use : uses) {
        if (use.name != key) continue;
        auto& list = UseReached(use) ? u.reached : u.unreached;
        // A story that uses the same command several times is listed as one place.
        if (std::ranges::find(list, use.where) == list.end()) list.push_back(use.where);
      }
      r.usage.push_back(std::move(u));
    };
    for (const StoryCommand& c : StoryCommands()) story("命令", c.name, std::string(c.name));
    for (const StoryCondition& c : StoryConditions()) story("条件", c.name, "?" + std::string(c.name));

    // Runs over the enum's values below Unknown, so a new key has to be placed before Unknown to
    // get a row.
    for (int k = 0; k < int(EffectKey::Unknown); ++k) {
      xh::pack::Usage u{"物品效果", std::string(EffectKeyName(EffectKey(k))), {}, {}};
      for (const auto& [id, c] : consumables_) try {
          for (const EffectEntry& e : EffectString::Parse(c->Effect).entries)
            if (e.key == EffectKey(k)) {
              (gotItems_.contains(id) ? u.reached : u.unreached)
                  .push_back("物品 " + std::to_string(id) + " " + c->Name);
              // One entry with this key is enough; going on would list the item again for a second
              // one.
              break;
            }
        } catch (const std::exception&) {
        }
      // Books are found by their id range, not in consumables_, and this loop covers reached ids
      // alone. A book thus never appears on the unreached side.
      for (int id : gotItems_)
        if (const auto book = BookOf(id); book && book->first == EffectKey(k))
          u.reached.push_back("物品 " + std::to_string(id) + "（书，" + std::to_string(book->second) + "）");
      r.usage.push_back(std::move(u));
    }

    for (const std::string& name : SkillEffectNames()) {
      xh::pack::Usage u{"技能效果", name, {}, {}};
      skills_.ForEach([&](int id, const std::shared_ptr<Skill>& s) {
        if (!s) return;
        for (const EffectObj& step : s->Effect.effects)
          if (step.effect == name) {
            (gotSkills_.contains(id) ? u.reached : u.unreached).push_back(SkillName(id));
            break;
          }
      });
      r.usage.push_back(std::move(u));
    }

    // A buff class works through the buff definitions of its type that skills give.
    for (int type = 0; type <= kEffectTypeMax; ++type) {
      if (!WorkingBuffClass(EffectType(type))) continue;
      xh::pack::Usage u{"buff 类", kBuffClassNames[type], {}, {}};
      skills_.ForEach([&](int id, const std::shared_ptr<Skill>& s) {
        if (!s) return;
        auto& list = gotSkills_.contains(id) ? u.reached : u.unreached;
        // Records the buff only if its definition is of the class in hand, and once per path. The
        // place reads as a chain, such as skill → buff, or skill → buff → buff for one handed on.
        const auto use = [&](int buff, const std::string& via) {
          const auto* def = buffs_.Find(buff);
          const std::string where = via + " → " + BuffName(buff);
          if (def && *def && int((*def)->EffectType) == type && std::ranges::find(list, where) == list.end())
            list.push_back(where);
        };
        for (const SkillBuff& given : s->Effect.SkillBuffs) {
          use(given.Buff, SkillName(id));
          // A buff may give others in its turn.
          if (const auto buffer = BufferOf(given.Buff)) try {
              // Follows one step from the skill's own buff. Buffs that a handed-on buff gives in
              // turn are not traced.
              const BuffReferences refs = buffer->References(given);
              for (const auto* more : {&refs.buffs, &refs.givenBuffs})
                for (int b : *more) use(b, SkillName(id) + " → " + BuffName(given.Buff));
            } catch (const std::exception&) {
            }
        }
      });
      r.usage.push_back(std::move(u));
    }
  }

  static constexpr int kLevelBook = 16;

  const DataSet& set_;
  std::map<int, const Map*> maps_;
  std::map<int, SceneFiles> scenes_;
  std::map<std::string, int> sceneByName_;
  RegistryMap<int, std::shared_ptr<Skill>> skills_;
  RegistryMap<int, std::shared_ptr<Buff>> buffs_;
  // Items of all five lists by id, borrowed from the data set; consumables_ repeats one of those
  // lists, as its effect texts are needed with their own type.
  std::map<int, const xh::Item*> items_;
  std::map<int, const Consumable*> consumables_;
  std::map<int, const Job*> jobs_;

  std::set<int> reachedScenes_;
  std::map<int, std::set<int>> points_;
  // Every story ever queued, including names that no file holds.
  std::set<StoryKey> reachedStories_;
  // Stories reached whose steps have not been applied yet; empty at the end of each pass of
  // Travel.
  std::deque<StoryKey> pending_;
  std::set<std::pair<std::string, int>> keys_;  // story-line keys and the values they can take
  // Ids only, which need not have a definition. stores_ is filled by Travel, battles_ by Travel
  // and Battles, and gotItems_ by Travel, Battles and Items.
  std::set<int> stores_, battles_, spots_, gotItems_, gotSkills_;
  bool lottery_ = false;
};

/// Up to `most` places, and how many more there are.
std::string Places(const std::vector<std::string>& places, size_t most) {
  std::string out;
  for (size_t i = 0; i < places.size() && i < most; ++i) out += (i ? "、" : "") + places[i];
  // The number is the total, not the rest: five places with a limit of three give a、b、c 等 5 处.
  if (places.size() > most) out += " 等 " + std::to_string(places.size()) + " 处";
  return out;
}

/// A table cell: no line breaks or bars.
std::string Cell(std::string text) {
  // A bar would start a new cell and a line break a new row. Replacing single bytes does not harm
  // UTF-8 text, where the bytes of longer characters are all above the ASCII range.
  for (char& c : text)
    if (c == '|' || c == '\n') c = ' ';
  return text;
}

}  // namespace

// Accepts the id or the name. False means only that no such row exists, so a misspelt kind or an
// unknown id also gives false.
bool ReachReport::IsUnreached(std::string_view kind, std::string_view id) const {
  return std::ranges::any_of(unreached, [&](const auto& u) { return u.kind == kind && (u.id == id || u.name == id); });
}

// The pointer leads into the report's own list and dies with it. Null is normal for a buff class
// that Usage skips.
const Usage* ReachReport::Find(std::string_view kind, std::string_view name) const {
  for (const Usage& u : usage)
    if (u.kind == kind && u.name == name) return &u;
  return nullptr;
}

std::string ReachReport::Summary() const {
  std::ostringstream out;
  // Kinds without rows are missing from this map; the index operator below adds them as 0, so
  // every kind is printed.
  std::map<std::string, int> left;
  for (const auto& u : unreached) ++left[u.kind];
  out << "到不了的：";
  bool first = true;
  for (const char* kind : {"场景", "地点", "故事", "商店", "战斗", "战斗点", "技能", "物品"}) {
    out << (first ? "" : "，") << kind << " " << left[kind];
    first = false;
  }
  out << "\n没用在到得了之处的：";
  first = true;
  for (const char* kind : {"命令", "条件", "物品效果", "技能效果", "buff 类"}) {
    int all = 0, idle = 0;
    std::string names;
    for (const Usage& u : usage)
      if (u.kind == kind) {
        ++all;
        // The old value of idle decides on the separator, so the first name gets none, while idle
        // itself ends up as the count of unused names.
        if (u.reached.empty()) names += (idle++ ? "、" : "") + u.name;
      }
    out << (first ? "" : "；") << kind << " " << idle << "/" << all << (names.empty() ? "" : "（" + names + "）");
    first = false;
  }
  out << "\n数目不合的：";
  first = true;
  for (const Count& c : counts)
    if (!c.met) {
      out << (first ? "" : "，") << c.what << " " << c.have << "（应 " << c.want << "）";
      first = false;
    }
  // Still true when no row failed, and then the line says so instead of ending empty.
  if (first) out << "无";
  out << "\n";
  return out.str();
}

std::string ReachReport::Markdown() const {
  std::ostringstream out;
  out << "# 数据的可达与用度\n\n## 概要\n\n";
  // The summary's lines become list items, so a line break added in Summary adds an item here.
  std::istringstream summary(Summary());
  for (std::string line; std::getline(summary, line);) out << "- " << line << "\n";
  out << "\n## 数目\n\n| 项 | 现有 | 应有 | 合否 | 说明 |\n|---|---|---|---|---|\n";
  for (const Count& c : counts)
    out << "| " << c.what << " | " << c.have << " | " << c.want << " | " << (c.met ? "合" : "不合") << " | "
        << Cell(c.detail) << " |\n";
  out << "\n## 到不了的\n";
  for (const char* kind : {"场景", "地点", "故事", "商店", "战斗", "战斗点", "技能", "物品"}) {
    // Rows are gathered first because the heading shows their number before the table starts.
    std::vector<const xh::pack::Unreached*> of;
    for (const auto& u : unreached)
      if (u.kind == kind) of.push_back(&u);
    out << "\n### " << kind << "（" << of.size() << "）\n\n";
    if (of.empty()) {
      out << "都到得了。\n";
      continue;
    }
    out << "| 编号 | 名称 |\n|---|---|\n";
    for (const auto* u : of) out << "| " << Cell(u->id) << " | " << Cell(u->name) << " |\n";
  }
  out << "\n## 用度\n";
  for (const char* kind : {"命令", "条件", "物品效果", "技能效果", "buff 类"}) {
    out << "\n### " << kind << "\n\n| 名 | 用在到得了之处 | 只用在到不了之处 |\n|---|---|---|\n";
    // At most three places are shown on either side, with the total after them. An empty reached
    // side reads 未用 even if unreached places use the name.
    for (const Usage& u : usage)
      if (u.kind == kind)
        out << "| " << Cell(u.name) << " | " << (u.reached.empty() ? "未用" : Cell(Places(u.reached, 3))) << " | "
            << Cell(Places(u.unreached, 3)) << " |\n";
  }
  return out.str();
}

// Builds a new Walk for each call, so nothing reached in one data set carries over to the next.
ReachReport Reach(const std::filesystem::path& content, const DataSet& set, const std::string& world_file,
                  const DefinitionFolders& folders) {
  return Walk(content, set, world_file, folders).Run();
}

}  // namespace xh::pack
