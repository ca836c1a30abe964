// The playtest's route commands: the long ways of a play-through said in a line each, every one of them made of
// the inputs a player gives (taps on what the screen shows) and of reading the screen, never of setting up.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/editor/blank_editor.h"
#include "battle/fight/fight_manager.h"
#include "battle/grid/blank_fight.h"
#include "core/global_data.h"
#include "core/registries/heroes.h"
#include "core/registries/map_factory.h"
#include "core/registries/people.h"
#include "core/scene_jump.h"
#include "items/knapsack.h"
#include "items/panels/item_popup.h"
#include "items/trade/store_panel.h"
#include "playtest/driver.h"
#include "playtest/driver_result.h"
#include "playtest/route.h"
#include "playtest/targets.h"
#include "story/people/npc_object_panel.h"
#include "story/people/sign_npc_panel.h"
#include "story/scene/battle_spot_panel.h"
#include "story/scene/objects_panel.h"
#include "story/scene/scene_pos_manager.h"
#include "story/scene/scene_pot.h"
#include "story/travel/main_map_panel.h"
#include "ui/role/equipment_tab.h"
#include "ui/role/hero_panel.h"

namespace xh::playtest {

namespace {

/// The level-up book.
constexpr int kBookId = 16;
/// Game seconds that the screen may take to settle after a step: a month's fade, a scene that opens.
constexpr int kSettleFrames = 60 * 5;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Strips one pair of quotes. The size check keeps a lone quote mark, which is both front and back
// of its string, from being cut.
std::string Unquoted(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

/// The words after the command, as written, quotes removed: a name may hold spaces.
std::string Words(const std::vector<std::string>& args, size_t from = 0) {
  std::string out;
  // The space goes before each argument but the first one taken: {a, b, c} from 1 gives "b c".
  for (size_t i = from; i < args.size(); ++i) out += (i > from ? " " : "") + Unquoted(args[i]);
  return out;
}

template <class F>
void EachShown(Object& o, F&& f) {
  // A hidden object hides its whole subtree, so the walk does not go below it. Parents come before
  // their children.
  if (!o.shown()) return;
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) EachShown(*o.Child(i), f);
}

/// The shown components of a type on the screen on top, in tree order.
template <class T>
std::vector<T*> ShownOnTop(Engine& engine) {
  // The pointers lead straight into the live screen. Take the list again after a tap that may
  // rebuild the screen, as the commands below do by looking entries up by name.
  std::vector<T*> out;
  if (Screen* top = engine.TopScreen())
    EachShown(top->root(), [&](Object& o) {
      if (auto* c = o.GetComponent<T>(); c && o.ShownInHierarchy()) out.push_back(c);
    });
  return out;
}

bool TopIs(Engine& engine, std::string_view name) {
  Screen* top = engine.TopScreen();
  return top && top->name() == name;
}

// Names a place as "scene_point", the form that WalkTo takes apart again. Numbers stand in for
// names that cannot be found: "3_2" for an unknown scene, the scene's name and "_2" for an unknown
// point.
std::string PlaceName(int sceneId, int potId) {
  const auto map = MapFactory::GetMap(sceneId);
  if (!map) return std::to_string(sceneId) + "_" + std::to_string(potId);
  for (const auto& pot : map->ScenePots)
    if (pot && pot->Id == potId) return map->Name + "_" + pot->Name;
  return map->Name + "_" + std::to_string(potId);
}

/// A number at the start of a card's text ("26(80)" is 26); -1 when the text opens with none.
int LeadingNumber(const std::string& text) {
  // Text after the number is ignored, but a leading space or a number too large for an int gives
  // -1. A minus sign is read as part of the number, so callers test for a negative result and not
  // for -1 alone.
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end != text.data() ? n : -1;
}

/// The team member of that name, the player character when the name is empty.
std::shared_ptr<NpcInfo> Member(const std::string& name) {
  // This function throws instead of returning null, so its callers use the result unchecked.
  if (name.empty()) {
    auto player = GlobalData::GetMasterNpc();
    if (!player) throw std::runtime_error("队伍里没有活着的主角");
    return player;
  }
  const auto& team = GlobalData::Data.Heros;
  // "#2" is the team's second member, in the order they joined (the player character first).
  if (name.size() > 1 && name[0] == '#') {
    // "#2" gives k = 2 and the member at index 1; "#0" and numbers past the team's size end in the
    // error below.
    const int k = LeadingNumber(name.substr(1));
    if (k >= 1 && static_cast<size_t>(k) <= team.size())
      if (auto npc = NpcInfoListMg::GetNpcInfo(team[static_cast<size_t>(k - 1)])) return npc;
    throw std::runtime_error("队伍里没有第" + name.substr(1) + "个人");
  }
  for (int id : team)
    if (auto npc = NpcInfoListMg::GetNpcInfo(id); npc && npc->FullName() == name) return npc;
  throw std::runtime_error("队伍里没有“" + name + "”");
}

/// The affinity a person needs before they join the team, as the dealings ask it.
constexpr int kTeamAffinity = 8000;

int BooksInBag() {
  const auto player = GlobalData::GetMasterNpc();
  const auto hero = player ? HeroInfoListMg::GetHeroInfo(player->Id) : nullptr;
  if (!hero || !hero->ItemArray) return 0;
  // The books may lie in several stacks, so their counts are added up. No player or no bag counts
  // as no books.
  int n = 0;
  for (const auto& item : hero->ItemArray->consumables)
    if (item && item->Id == kBookId) n += item->Num;
  return n;
}

}  // namespace

// Fills commands_ with handlers that outlive this call, so they capture the helper lambdas by
// value; a capture by reference would dangle as soon as this function returns. Handlers report
// failure by throwing and success by what they put into the result, and some run others through
// commands_ with a result of their own.
void Driver::AddRouteCommands() {
  // Asks first whether a finger could hit the object, so that a covered or hidden control fails
  // with the reason instead of being tapped.
  const auto reachTap = [this](Object& o, const std::string& what) {
    std::string why;
    if (!Reachable(engine_, o, &why)) throw std::runtime_error("无法点到" + what + "：" + why);
    Tap(o);
  };

  commands_["end"] = [](const Command&, Result&) { throw std::runtime_error("end 前没有 repeat"); };
  commands_["walk"] = [this](const Command& c, Result& r) {
    if (c.args.empty()) throw std::runtime_error("用法：walk SCENE_POINT | POINT | SCENE");
    WalkTo(Words(c.args), r);
  };
  // The entry of a role or a person in the point's list: a point nearby may bear the same name.
  const auto tapEntry = [this, reachTap](const std::string& name) {
    Object* entry = nullptr;
    // Roles are searched before persons and the first match in tree order is kept, so a role wins
    // over a person of the same name.
    for (auto* b : ShownOnTop<ObjectBtn>(engine_))
      if (!entry && TextOf(b->object()) == name) entry = &b->object();
    for (auto* b : ShownOnTop<NpcObjectBtn>(engine_))
      if (!entry && TextOf(b->object()) == name) entry = &b->object();
    if (!entry) throw std::runtime_error("这里没有“" + name + "”");
    reachTap(*entry, "“" + name + "”");
  };
  commands_["act"] = [this, tapEntry](const Command& c, Result& r) {
    if (c.args.size() < 2) throw std::runtime_error("用法：act ROLE ACT");
    tapEntry(Unquoted(c.args[0]));
    Do("tap " + Quoted(Words(c.args, 1)));
    r.extra["lines"] = ReadDialogue();
    // A choice that comes up is only reported here and stays open; the choose command answers it.
    if (const auto question = WaitingChoice()) r.extra["choice"] = *question;
  };
  commands_["gift"] = [this, tapEntry](const Command& c, Result& r) {
    if (c.args.size() < 2) throw std::runtime_error("用法：gift PERSON ITEM");
    const std::string item = Words(c.args, 1);
    tapEntry(Unquoted(c.args[0]));
    Do("tap NpcObjectPanel.OnClick_gift");
    // Any dialogue that follows the gift button is taken as a refusal, and its last line becomes
    // the error. When the person accepts, no line is read and the bag is looked through next.
    if (const auto refusal = ReadDialogue(); !refusal.empty()) throw std::runtime_error("不收礼：" + refusal.back());
    // The bag opens on a tab of its own choosing; the gift is looked for on each in turn.
    const auto reachable = [&] { return ReachableAt(engine_, Quoted(item)) != nullptr; };
    for (const char* tab : {"MatericalBtn", "ConsumableBtn", "EquipmentBtn", "OtherBtn"}) {
      // Tested before each tab is tapped, so the tab the bag opened on is tried first and a tab
      // that shows the item is not left again. What the last tab shows is tested after the loop.
      if (reachable()) break;
      Do(std::string("tap Main_KnapsackPanel.") + tab);
    }
    if (!reachable()) throw std::runtime_error("背包里没有“" + item + "”");
    Do("tap " + Quoted(item));
    Do("tap Main_ItemShowPanel.OnClick_Give");
    r.extra["lines"] = ReadDialogue();
  };
  commands_["choose"] = [this](const Command& c, Result& r) {
    if (c.args.empty()) throw std::runtime_error("用法：choose OPTION");
    if (!WaitingChoice()) throw std::runtime_error("没有等着做的选择");
    Do("tap " + Quoted(Words(c.args)));
    r.extra["lines"] = ReadDialogue();
    if (const auto question = WaitingChoice()) r.extra["choice"] = *question;
  };
  commands_["next-month"] = [this](const Command&, Result& r) {
    // The date is kept as text and compared after the tap, since the tap by itself does not prove
    // that the month turned.
    const std::string before = GlobalData::Data.DataTime;
    Do("tap OtherPanel.NextMouth");
    // The fade of the month change lasts a frame and half a second of game time.
    Frames(40);
    // The 40 frames are two thirds of a second, past the 31 or so that the fade takes, so an
    // unchanged date here means that the month did not turn.
    if (GlobalData::Data.DataTime == before) throw std::runtime_error("月份没有翻过去");
    std::vector<std::string> lines, declined;
    ReadAndTurnDown(lines, declined);
    r.extra["DataTime"] = GlobalData::Data.DataTime;
    r.extra["lines"] = lines;
    if (!declined.empty()) r.extra["declined"] = declined;
  };
  commands_["spot"] = [this](const Command& c, Result& r) {
    if (c.args.empty()) throw std::runtime_error("用法：spot NAME");
    PlaySpot(Words(c.args), r);
  };
  // Closes the item popup when it is still open over the bag.
  const auto closeItemPopup = [this] {
    // Does nothing when the popup is not there to be tapped, so it may be called whether or not
    // the last item was used up.
    if (Object* close = ReachableAt(engine_, "Main_ItemShowPanel.DontDisplay")) Tap(*close);
  };
  // Uses one entry of the bag's consumables on a member by taps: the entry, 使用, the member, 确定.
  const auto useOn = [this, closeItemPopup](const std::string& item, const NpcInfo& member) {
    Do("tap MainCtrl.ShowPanel(1)");
    Do("tap Main_KnapsackPanel.ConsumableBtn");
    Do("tap " + Quoted(item));
    Do("tap Main_ItemShowPanel.OnClick_Use");
    Do("tap " + Quoted(member.FullName()));
    Do("tap ChoseUserPanel.ExcuteBtn");
    // The popup stays open while some of the item is left.
    closeItemPopup();
    Do("tap MainCtrl.ClosePanel(1)");
  };
  commands_["use"] = [=, this](const Command& c, Result& r) {
    if (c.args.empty()) throw std::runtime_error("用法：use ITEM [NAME]");
    const std::string item = Unquoted(c.args[0]);
    const auto member = Member(Words(c.args, 1));
    const auto hero = HeroInfoListMg::GetHeroInfo(member->Id);
    if (!hero) throw std::runtime_error(member->FullName() + "没有战斗记录");
    // Counted before the item is used, because hero is read again afterwards: 4 skills before and
    // 5 after make learnt true. A missing skill list counts as 0.
    const size_t skills = hero->Skills ? hero->Skills->size() : 0;
    useOn(item, *member);
    r.extra["name"] = member->FullName();
    r.extra["skills"] = hero->Skills ? hero->Skills->size() : 0;
    r.extra["learnt"] = (hero->Skills ? hero->Skills->size() : 0) > skills;
  };
  commands_["team-at-least"] = [](const Command& c, Result& r) {
    // A wrong number of arguments and a text without a number both become -1 and end in the usage
    // error.
    const int least = c.args.size() == 1 ? LeadingNumber(c.args[0]) : -1;
    if (least < 0) throw std::runtime_error("用法：team-at-least LEVEL");
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    std::string short_of;
    for (int id : GlobalData::Data.Heros) {
      const auto npc = NpcInfoListMg::GetNpcInfo(id);
      const auto hero = npc ? HeroInfoListMg::GetHeroInfo(id) : nullptr;
      if (!hero) continue;
      levels[npc->FullName()] = hero->Level;
      // Only the first member below the level is named, though the levels of all members with a
      // battle record are listed.
      if (hero->Level < least && short_of.empty())
        short_of = npc->FullName() + "才 " + std::to_string(hero->Level) + " 级";
    }
    // Stored before the throw, so the result already holds the levels when the command fails.
    r.extra["levels"] = levels;
    if (!short_of.empty()) throw std::runtime_error(short_of + "，不到 " + c.args[0]);
  };
  commands_["books"] = [=, this](const Command& c, Result& r) {
    if (Words(c.args) == "team") {
      // Each reading goes to whoever of the team stands lowest, as long as the bag holds that level's books.
      nlohmann::ordered_json read = nlohmann::ordered_json::array();
      // The bound of 200 readings ends the loop even if none of the conditions below does.
      for (int round = 0; round < 200; ++round) {
        std::shared_ptr<NpcInfo> lowest;
        int low = 0;
        for (int id : GlobalData::Data.Heros) {
          const auto npc = NpcInfoListMg::GetNpcInfo(id);
          const auto hero = npc ? HeroInfoListMg::GetHeroInfo(id) : nullptr;
          // The strict comparison leaves a tie with the earlier member: levels 5, 3, 3 choose the
          // second one.
          if (hero && (!lowest || hero->Level < low)) lowest = npc, low = hero->Level;
        }
        // A reading at level n is tried only with at least n books in the bag: a lowest member at
        // level 12 with 11 books left ends the loop, as does a lowest member at level 50.
        if (!lowest || BooksInBag() < low || low >= 50) break;
        Result one;
        // Runs the single-member form of this same command with a result of its own, so its from,
        // level and left do not land in this answer.
        commands_.at("books")(Command::Parse("books " + Quoted(lowest->FullName())), one);
        // A reading that raised nothing would choose the same member again, so the loop stops
        // here.
        if (one.extra["level"] == one.extra["from"]) break;
        read.push_back({{"name", lowest->FullName()}, {"from", one.extra["from"]}, {"level", one.extra["level"]}});
      }
      r.extra["read"] = std::move(read);
      r.extra["left"] = BooksInBag();
      return;
    }
    const auto member = Member(Words(c.args));
    const auto hero = HeroInfoListMg::GetHeroInfo(member->Id);
    if (!hero) throw std::runtime_error(member->FullName() + "没有战斗记录");
    const auto book = Knapsack::GetItemById(kBookId);
    if (!book) throw std::runtime_error("物品表里没有升级书");
    // Written before the book is used; hero->Level is read again below, and the difference between
    // the two is what the reading brought.
    r.extra["from"] = hero->Level;
    if (BooksInBag() > 0) {
      useOn(book->Name, *member);
    } else {
      // Without a book the bag is only opened and closed. The command still succeeds, with level
      // equal to from, which the team form takes as its sign to stop.
      Do("tap MainCtrl.ShowPanel(1)");
      Do("tap MainCtrl.ClosePanel(1)");
    }
    r.extra["level"] = hero->Level;
    r.extra["left"] = BooksInBag();
  };
  // The card of a person in the point's list, as the screen shows it: tapped, read, and closed again.
  struct Card {
    std::string name;
    // A level or age of -1 means that the card shows no such number.
    int level = -1, age = -1, love = 0;
    bool adult = false;
  };
  // Leaves the card open, so that the caller can tap its buttons, and the caller has to close it.
  // What it returns is copied from the card and stays valid afterwards.
  const auto readCard = [this, reachTap](Object& entry) {
    reachTap(entry, "“" + TextOf(entry) + "”");
    NpcObjectPanel* card = NpcObjectPanel::Instance.get();
    if (!card || !card->Name || !card->object().ShownInHierarchy()) throw std::runtime_error("人物卡没有打开");
    Card out;
    out.name = TextOf(card->Name->object());
    out.level = card->Level ? LeadingNumber(TextOf(card->Level->object())) : -1;
    const std::string age = card->Age ? TextOf(card->Age->object()) : "";
    out.age = LeadingNumber(age);
    // The text has to open with an age and must not carry the mark 未成年 (under age). A card without
    // a readable age therefore does not count as an adult's.
    out.adult = out.age >= 0 && age.find("未成年") == std::string::npos;
    out.love = card->Love ? LeadingNumber(TextOf(card->Love->object())) : 0;
    return out;
  };
  const auto closeCard = [this] {
    if (Object* close = ReachableAt(engine_, "NpcObjectPanel.OnClick_Close")) Tap(*close);
  };
  const auto ownLevel = [] {
    const auto player = Member("");
    const auto hero = HeroInfoListMg::GetHeroInfo(player->Id);
    return hero ? hero->Level : 0;
  };
  commands_["pick"] = [=, this](const Command& c, Result& r) {
    if (c.args.size() != 1) throw std::runtime_error("用法：pick MIN_LEVEL");
    const int least = LeadingNumber(c.args[0]);
    if (least < 0) throw std::runtime_error("等级应为整数：" + c.args[0]);
    const auto map = MapFactory::GetMap(GlobalData::Data.sceneId);
    if (!map || !TopIs(engine_, SceneName::Scene)) throw std::runtime_error("不在场景画面上");
    const int mine = ownLevel();
    const auto& marks = GlobalData::Data.SignNpcs;
    int looked = 0;
    // The point the player stands on first, then the others in the scene's order.
    std::vector<std::string> points{PlaceName(map->Id, GlobalData::Data.scenePotId)};
    for (const auto& pot : map->ScenePots)
      if (pot && pot->Id != GlobalData::Data.scenePotId) points.push_back(map->Name + "_" + pot->Name);
    for (const std::string& point : points) {
      Result walked;
      WalkTo(point, walked);
      // Names are kept instead of pointers, because opening and closing cards may rebuild the
      // list; each entry is looked up again just before it is tapped, and one that has gone is
      // skipped.
      std::vector<std::string> names;
      for (auto* b : ShownOnTop<NpcObjectBtn>(engine_)) names.push_back(TextOf(b->object()));
      for (const std::string& name : names) {
        Object* entry = nullptr;
        for (auto* b : ShownOnTop<NpcObjectBtn>(engine_))
          if (!entry && TextOf(b->object()) == name) entry = &b->object();
        if (!entry) continue;
        const Card card = readCard(*entry);
        ++looked;
        // The card gives a name and no id, so the marked people are compared by their full names.
        const bool marked = std::ranges::any_of(marks, [&](int id) {
          const auto npc = NpcInfoListMg::GetNpcInfo(id);
          return npc && npc->FullName() == card.name;
        });
        // Both ends count: with a least level of 10 and the player at 20, people from 10 to 20
        // qualify. The first match is marked and ends the command, with the player still standing
        // at that point.
        if (card.adult && card.level >= least && card.level <= mine && !marked) {
          Do("tap NpcObjectPanel.OnClick_Sign");
          closeCard();
          r.extra["name"] = card.name;
          r.extra["level"] = card.level;
          r.extra["age"] = card.age;
          r.extra["at"] = point;
          r.extra["looked"] = looked;
          return;
        }
        closeCard();
      }
    }
    throw std::runtime_error(map->Name + "没有等级在 " + std::to_string(least) + " 到 " + std::to_string(mine) +
                             " 之间、还没标记的成年人（看了 " + std::to_string(looked) + " 人）");
  };
  commands_["court"] = [=, this](const Command& c, Result& r) {
    if (c.args.empty()) throw std::runtime_error("用法：court ITEM");
    const std::string item = Words(c.args);
    // The marked people as the notes tab lists them; the dead stand there as 卒.
    Do("tap MainCtrl.ShowPanel(2)");
    const SignNpcPanel* marked = SignNpcPanel::Instance.get();
    if (!marked || !marked->Npc_Content) throw std::runtime_error("笔记里没有标记之人的名单");
    // Copied out as text, since the notes tab is closed before the people are visited.
    std::vector<std::string> names;
    // Other buttons on the screen are left out in two ways: the button has to belong to this panel
    // and has to carry a person's id.
    for (auto* b : ShownOnTop<Button>(engine_))
      if (b->object().GetComponentInParent<SignNpcPanel>() == marked && PersonEntries::IdOf(b->object()))
        names.push_back(TextOf(b->object()));
    Do("tap MainCtrl.ClosePanel(2)");
    nlohmann::ordered_json people = nlohmann::ordered_json::array();
    for (const std::string& name : names) {
      if (name.starts_with("卒.")) continue;
      bool inTeam = false;
      for (int id : GlobalData::Data.Heros)
        if (const auto npc = NpcInfoListMg::GetNpcInfo(id); npc && npc->FullName() == name) inTeam = true;
      if (inTeam) continue;
      nlohmann::ordered_json one;
      one["name"] = name;
      // Where the notes say the person is ("场景-地点"), read afresh when a month turned on the way and the person
      // moved on before the player arrived.
      const auto listed = [&]() -> Object* {
        // Looked up anew at each call, because greeting, giving and travelling can all change the
        // list.
        for (auto* b : ShownOnTop<NpcObjectBtn>(engine_))
          if (TextOf(b->object()) == name) return &b->object();
        return nullptr;
      };
      // Somebody already in the list here needs no journey, and then no "at" is reported.
      // Otherwise the notes are read before each of up to three journeys.
      for (int tries = 0; tries < 3 && !listed(); ++tries) {
        Do("tap MainCtrl.ShowPanel(2)");
        Do("tap " + Quoted(name));
        // The tab is built anew with each screen: a journey replaces it.
        SignNpcPanel* notes = SignNpcPanel::Instance.get();
        std::string place = notes && notes->Pot ? TextOf(notes->Pot->object()) : "";
        Do("tap MainCtrl.ClosePanel(2)");
        // The notes write "A-B" and WalkTo wants "A_B", so the first dash is exchanged for an
        // underscore.
        const size_t dash = place.find('-');
        if (dash == std::string::npos) throw std::runtime_error("笔记没说" + name + "在哪：" + place);
        place = place.substr(0, dash) + "_" + place.substr(dash + 1);
        one["at"] = place;
        Result walked;
        WalkTo(place, walked);
      }
      // Somebody not found after three journeys is noted as missed, and the round goes on with the
      // next name.
      if (!listed()) {
        one["missed"] = true;
        people.push_back(std::move(one));
        continue;
      }
      Result greeted;
      commands_.at("act")(Command::Parse("act " + Quoted(name) + " 寒暄"), greeted);
      one["greeting"] = greeted.extra["lines"];
      Result given;
      // A refused gift or an item missing from the bag does not end the round: the error's text is
      // put where the gift's name would stand, and the affinity is read all the same.
      try {
        commands_.at("gift")(Command::Parse("gift " + Quoted(name) + " " + Quoted(item)), given);
        one["gift"] = item;
      } catch (const std::exception& e) {
        one["gift"] = e.what();
      }
      Object* entry = listed();
      if (!entry) throw std::runtime_error(name + "不在这里的名单上");
      const Card card = readCard(*entry);
      one["love"] = card.love;
      one["joined"] = false;
      // At 7999 the card is just closed; from 8000 on the invitation is tapped while the card is
      // still open. Whether the person joined is read from the team's list and not from what was
      // said.
      if (card.love >= kTeamAffinity) {
        Do("tap NpcObjectPanel.OnClick_Play");
        ReadDialogue();
        for (int id : GlobalData::Data.Heros)
          if (const auto npc = NpcInfoListMg::GetNpcInfo(id); npc && npc->FullName() == name) one["joined"] = true;
      }
      closeCard();
      people.push_back(std::move(one));
    }
    r.extra["people"] = std::move(people);
    r.extra["team"] = GlobalData::Data.Heros.size();
  };
  commands_["line-up"] = [=, this](const Command&, Result& r) {
    Do("tap MainCtrl.ShowPanel(3)");
    Do("tap BlankEditor.SetEditor");
    BlankEditor* editor = BlankEditor::Instance.get();
    if (!editor) throw std::runtime_error("队伍页没有阵型");
    // The bounds check comes first, then the null check, so any index may be asked about.
    const auto free = [&](size_t i) {
      return i < editor->Blanks.size() && editor->Blanks[i] && !editor->Blanks[i]->IsUse;
    };
    const auto centre = [&](size_t i) { return editor->Blanks[i]->object().WorldRect().Center(); };
    // Where a figure may be dropped: on a free cell, between two free cells side by side or one above the other,
    // and in the middle of four; the nearest the front first, as the grid lists its cells.
    std::vector<Vec2> drops;
    const size_t n = editor->Blanks.size();
    for (size_t i = 0; i < n; ++i) {
      if (!free(i)) continue;
      // Three free cells 0, 1 and 2 give six places in this order: 0, 0-1, 0-2, 1, 1-2, 2.
      // Midpoints of cells that lie apart are in the list too; whether a place takes the figure is
      // found out by dropping it there.
      drops.push_back(centre(i));
      for (size_t j = i + 1; j < n; ++j)
        if (free(j)) drops.push_back((centre(i) + centre(j)) * 0.5f);
    }
    nlohmann::ordered_json placed = nlohmann::ordered_json::array();
    // Only figures not yet in the team are dragged. The places were worked out once before the
    // first drag, so a place filled meanwhile is tried again and the next one follows when InTeam
    // stays false.
    for (auto* entry : ShownOnTop<HeroSampleDisplay>(engine_)) {
      if (!entry->HeroInfo || entry->HeroInfo->InTeam) continue;
      std::string why;
      if (!Reachable(engine_, entry->object(), &why)) throw std::runtime_error("无法点到队伍名单：" + why);
      const Vec2 from = entry->object().WorldRect().Center();
      for (const Vec2& to : drops) {
        Drag(from, to);
        if (entry->HeroInfo->InTeam) break;
      }
      // A figure that fits nowhere is left out of the answer and does not fail the command.
      if (entry->HeroInfo->InTeam) placed.push_back(entry->HeroInfo->Name);
    }
    Do("tap BlankEditor.CancelEditor");
    Do("tap MainCtrl.ClosePanel(3)");
    r.extra["placed"] = std::move(placed);
  };
  commands_["wear"] = [=, this](const Command&, Result& r) {
    const auto player = Member("");
    const auto own = HeroInfoListMg::GetHeroInfo(player->Id);
    if (!own || !own->ItemArray) throw std::runtime_error("主角没有背包");
    // The quality of a bag's piece by the name its entry shows; the best of a name counts.
    const auto qualityOf = [&](const std::string& name) {
      // Stays -1 for a name that no piece in the bag bears, which loses against an empty slot as
      // well.
      int best = -1;
      for (const auto& e : own->ItemArray->equipments)
        if (e && e->Name == name) best = std::max(best, static_cast<int>(e->Quality));
      for (const auto& w : own->ItemArray->weapons)
        if (w && w->Name == name) best = std::max(best, static_cast<int>(w->Quality));
      return best;
    };
    nlohmann::ordered_json worn = nlohmann::ordered_json::array();
    Do("tap MainCtrl.ShowPanel(0)");
    // Walks a copy of the team's ids, so that nothing the taps do to the team can disturb the
    // loop.
    for (int id : std::vector<int>(GlobalData::Data.Heros)) {
      const auto hero = HeroInfoListMg::GetHeroInfo(id);
      const auto npc = NpcInfoListMg::GetNpcInfo(id);
      if (!hero || !npc) continue;
      Main_HeroObj* entry = nullptr;
      for (auto* e : ShownOnTop<Main_HeroObj>(engine_))
        if (e->HeroInfo && e->HeroInfo->Id == id) entry = e;
      if (!entry) throw std::runtime_error("角色页上没有" + npc->FullName());
      // A second tap on the chosen member opens the person's summary instead.
      if (!(entry->BeCheck && entry->BeCheck->ShownInHierarchy())) reachTap(entry->object(), npc->FullName());
      Do("tap Main_HeroPanel.ShowKnapsackPanel");
      const auto tabs = ShownOnTop<Main_KnapsackPanel_Apl>(engine_);
      if (tabs.empty()) throw std::runtime_error("装备页没有打开");
      Main_KnapsackPanel_Apl* tab = tabs.front();
      // Pairs each slot's button with the equipment type it takes. No type marks the weapon slot,
      // whose pieces are kept in hero->Weapon and looked up in the weapon table.
      const struct {
        Handle<Button> Main_KnapsackPanel_Apl::*button;
        std::optional<EquipmentType> type;
      } slots[] = {{&Main_KnapsackPanel_Apl::Head, EquipmentType::Head},
                   {&Main_KnapsackPanel_Apl::Chest, EquipmentType::Chest},
                   {&Main_KnapsackPanel_Apl::Leg, EquipmentType::Leg},
                   {&Main_KnapsackPanel_Apl::Boots, EquipmentType::Boots},
                   {&Main_KnapsackPanel_Apl::Weapon, std::nullopt},
                   {&Main_KnapsackPanel_Apl::OffHand, EquipmentType::offHand}};
      for (const auto& slot : slots) {
        Handle<Button>& button = tab->*slot.button;
        if (!button) continue;
        // What the member wears there now, as the slot's label names it.
        int wearing = -1;
        if (slot.type && hero->Equipment) {
          for (const auto& w : *hero->Equipment)
            if (const auto def = Knapsack::GetEquipment(w.id); def && def->EquipmentType == *slot.type)
              wearing = static_cast<int>(def->Quality);
        } else if (!slot.type && hero->Weapon) {
          for (const auto& w : *hero->Weapon)
            if (const auto def = Knapsack::GetWeapon(w.id)) wearing = static_cast<int>(def->Quality);
        }
        reachTap(button->object(), "装备栏");
        Main_ItemBtn* best = nullptr;
        // Starting from the quality already worn means that only a strictly better piece is put
        // on. With 2 worn and 1, 3 and 3 on offer, the first 3 is taken; an empty slot starts at
        // -1.
        int bestQuality = wearing;
        for (auto* b : ShownOnTop<Main_ItemBtn>(engine_)) {
          // The slot buttons and lists of other tabs may show the same kind of entry, so an entry
          // has to lie inside this tab, and signed ones are passed over.
          if (b->IsSigned() || b->object().GetComponentInParent<Main_KnapsackPanel_Apl>() != tab) continue;
          if (const int q = qualityOf(TextOf(b->object())); q > bestQuality) best = b, bestQuality = q;
        }
        if (!best) continue;
        // The name is read before the taps, since putting the piece on may change the list that
        // the entry stands in.
        const std::string name = TextOf(best->object());
        reachTap(best->object(), "“" + name + "”");
        Do("tap Main_ItemShowPanel.OnClick_Equipment");
        // The piece's window stays open over the slots.
        closeItemPopup();
        worn.push_back({{"name", npc->FullName()}, {"wears", name}});
      }
    }
    Do("tap MainCtrl.ClosePanel(0)");
    r.extra["worn"] = std::move(worn);
  };
  commands_["buy"] = [=, this](const Command& c, Result& r) {
    if (c.args.size() < 2 || c.args.size() % 2 != 0) throw std::runtime_error("用法：buy ITEM N [ITEM N …]");
    // The whole basket first, then one payment, as a player fills it.
    nlohmann::ordered_json bought = nlohmann::ordered_json::object();
    std::vector<Thing*> rows;
    for (size_t a = 0; a < c.args.size(); a += 2) {
      const std::string name = Unquoted(c.args[a]);
      char* end = nullptr;
      const long n = std::strtol(c.args[a + 1].c_str(), &end, 10);
      // The whole argument has to be a number: for "3x" strtol stops at the x, short of the end,
      // and the count is refused.
      if (end != c.args[a + 1].c_str() + c.args[a + 1].size() || n < 1 || n > 999)
        throw std::runtime_error("个数应为 1 到 999 的整数：" + c.args[a + 1]);
      Thing* row = nullptr;
      for (Thing* thing : ShownOnTop<Thing>(engine_))
        if (thing->Item && thing->Item->Name == name) row = thing;
      if (!row) throw std::runtime_error("店里没有“" + name + "”");
      if (!row->Add) throw std::runtime_error("“" + name + "”一行没有加号");
      // Starts from what the row already holds: 2 in the basket and 5 wanted make three taps.
      for (long i = row->Count(); i < n; ++i) {
        const int had = row->Count();
        reachTap(row->Add->object(), "“" + name + "”的加号");
        // A tap on the plus that leaves the count unchanged is how the shop shows that its stock
        // is used up; without this test the loop would go on tapping to no effect.
        if (row->Count() == had) throw std::runtime_error("“" + name + "”只剩 " + std::to_string(had) + " 个");
      }
      rows.push_back(row);
      bought[name] = n;
    }
    // After this tap the rows may no longer exist, so the loop below compares their addresses and
    // does not read through the kept pointers.
    Do("tap StorePanel.Execute");
    // A payment that goes through empties the window; one that cannot be paid leaves the basket as it was.
    for (Thing* thing : ShownOnTop<Thing>(engine_))
      if (std::ranges::find(rows, thing) != rows.end()) throw std::runtime_error("买不起这一篮：" + bought.dump());
    r.extra["bought"] = std::move(bought);
  };
}

// Brings the player into a scene by way of the world map, from a scene or from the main screen. It
// returns only when the new scene can be walked in; failures throw.
void Driver::TravelTo(int sceneId) {
  std::shared_ptr<MainMap> region;
  std::shared_ptr<MapConfigInfo> scene;
  for (const auto& map : MapFactory::MainMaps()->Maps)
    if (map)
      for (const auto& s : map->Scenes)
        if (s && s->Id == sceneId) region = map, scene = s;
  if (!scene) throw std::runtime_error("大地图上没有场景 " + std::to_string(sceneId));
  // A scene screen is left first. The wait is for the button of the map tab, which the steps below
  // may need.
  if (TopIs(engine_, SceneName::Scene)) {
    Do("tap OtherPanel.SceneBtn");
    Do("until MainCtrl.ShowPanel(4) 5");
  }
  if (!TopIs(engine_, SceneName::Main)) throw std::runtime_error("要出远门，得在场景画面或大地图上");
  auto tabs = ShownOnTop<Main_MapPanel>(engine_);
  if (tabs.empty()) {
    Do("tap MainCtrl.ShowPanel(4)");
    tabs = ShownOnTop<Main_MapPanel>(engine_);
    if (tabs.empty()) throw std::runtime_error("地图没有打开");
  }
  // Tapped only when another region is showing, because markers are looked for on the region on
  // view.
  if (tabs.front()->shownRegion != region->Id) Do("tap " + Quoted(region->Name));
  Main_MapPos* marker = nullptr;
  for (Main_MapPos* pos : ShownOnTop<Main_MapPos>(engine_))
    if (pos->MapInfo && pos->MapInfo->Id == sceneId) marker = pos;
  if (!marker) throw std::runtime_error(region->Name + "的地图上没有" + scene->Name + "的标记");
  std::string why;
  if (!Reachable(engine_, marker->object(), &why)) throw std::runtime_error("无法点到" + scene->Name + "：" + why);
  Tap(marker->object());
  Do("tap Main_MapEnterPanel.EnterBtn");
  // All four conditions are needed before WalkTo may go on: it reads the scene's id, the manager
  // and the point the player stands on, and these need not be ready in the frame in which the
  // screen appears.
  for (int frame = 0; !(TopIs(engine_, SceneName::Scene) && ScenePosManager::Instance &&
                        GlobalData::Data.sceneId == sceneId && ScenePosManager::Instance->CurrPot);
       ++frame) {
    if (frame == kSettleFrames) throw std::runtime_error("进不了" + scene->Name);
    Frames(1);
  }
}

void Driver::WalkTo(const std::string& where, Result& r) {
  std::shared_ptr<Map> map;
  std::string pointName;
  const auto pointOf = [](const Map& m, const std::string& name) {
    for (const auto& pot : m.ScenePots)
      if (pot && pot->Name == name) return pot->Id;
    return -1;
  };
  // With an underscore the text is split at the first one into scene and point. Without one, a
  // point of the present scene is preferred to a scene of the same name.
  if (const size_t cut = where.find('_'); cut != std::string::npos) {
    map = MapFactory::GetMap(where.substr(0, cut));
    if (!map) throw std::runtime_error("没有场景“" + where.substr(0, cut) + "”");
    pointName = where.substr(cut + 1);
  } else if (const auto here = MapFactory::GetMap(GlobalData::Data.sceneId); here && pointOf(*here, where) >= 0) {
    map = here;
    pointName = where;
  } else if ((map = MapFactory::GetMap(where))) {
    // A scene by itself: where a journey there arrives.
  } else {
    throw std::runtime_error("这里没有地点“" + where + "”，也没有这个名字的场景");
  }
  // A scene named without a point leads to the point with id 1.
  const int target = pointName.empty() ? 1 : pointOf(*map, pointName);
  if (target < 0) throw std::runtime_error(map->Name + "没有地点“" + pointName + "”");

  std::vector<std::string> lines, declined;
  // Reads what an arrival or a month change brings, and waits for the screen to take taps again.
  const auto settle = [&] {
    // Reading is repeated in each frame, because a story or a visitor may come up late. The wait
    // ends when the bag's button can be tapped; a story's choice on the way is an error, since
    // this command cannot know the answer.
    for (int frame = 0;; ++frame) {
      ReadAndTurnDown(lines, declined);
      if (const auto question = WaitingChoice()) throw std::runtime_error("路上有个选择等着：" + *question);
      if (ReachableAt(engine_, "MainCtrl.ShowPanel(1)")) return;
      if (frame == kSettleFrames) throw std::runtime_error("画面五秒没能再点");
      Frames(1);
    }
  };
  int steps = 0, journeys = 0;
  for (;;) {
    // Where the player stands is read again on each turn of the loop, because a tap may set off a
    // story that moves them to another point or scene.
    Data& d = GlobalData::Data;
    if (d.sceneId != map->Id || !TopIs(engine_, SceneName::Scene)) {
      // A story on the way may have taken the player elsewhere: the walk goes on from there, within reason. From
      // the main screen, the map's own marker opens the scene the player is in.
      if (++journeys > 3) throw std::runtime_error("去了三趟仍没到" + map->Name);
      TravelTo(map->Id);
      settle();
      continue;
    }
    // Fetched anew at each step, since a journey or a fight can replace the scene screen and its
    // manager.
    ScenePosManager* scene = ScenePosManager::Instance.get();
    if (!scene || !TopIs(engine_, SceneName::Scene)) throw std::runtime_error("不在场景画面上");
    if (d.scenePotId == target) break;
    if (steps == 200) throw std::runtime_error("走了 200 步仍没到" + where);
    // Worked out afresh from the present point, and only its first step is taken: for the path 4,
    // 7, 9 the tap goes to 7. The target itself was dealt with above, so a path shorter than two
    // points means that no way leads there.
    const std::vector<int> path = PathBetween(scene->IdToPotInfo, d.scenePotId, target);
    if (path.size() < 2)
      throw std::runtime_error("从" + PlaceName(d.sceneId, d.scenePotId) + "没有路到" + map->Name + "_" + pointName);
    const auto pot = scene->IdToPot.find(path[1]);
    if (pot == scene->IdToPot.end() || !pot->second || !pot->second->ClickBtn)
      throw std::runtime_error("地点 " + std::to_string(path[1]) + " 没有画出来");
    std::string why;
    Object& button = pot->second->ClickBtn->object();
    if (!Reachable(engine_, button, &why))
      throw std::runtime_error("无法点到" + PlaceName(d.sceneId, path[1]) + "：" + why);
    Tap(button);
    ++steps;
    settle();
  }
  r.extra["at"] = PlaceName(GlobalData::Data.sceneId, GlobalData::Data.scenePotId);
  r.extra["steps"] = steps;
  r.extra["lines"] = lines;
  if (!declined.empty()) r.extra["declined"] = declined;
}

void Driver::ReadAndTurnDown(std::vector<std::string>& lines, std::vector<std::string>& declined) {
  // Each round reads what is there and then deals with one fight or one question, since either may
  // bring up more to read. It returns when neither is left, and gives up after 20 rounds that each
  // had one.
  for (int asked = 0;; ++asked) {
    for (std::string& line : ReadDialogue()) lines.push_back(std::move(line));
    // Someone who picks a fight gives no choice: it is fought as any battle, and the way goes on after it.
    for (int frame = 0; frame < 60 && !TopIs(engine_, SceneName::Fight); ++frame) {
      // With no line read yet, three frames pass so that a fight can open; once the caller's list
      // holds a line, none do.
      if (!lines.empty() || frame > 2) break;
      Frames(1);
    }
    if (TopIs(engine_, SceneName::Fight) && FightManager::Instance) {
      const FightOutcome outcome = PlayFight();
      Do("until FightManager.OnClick_overPanel 5");
      Do("tap FightManager.OnClick_overPanel");
      // The result panel's tap does not leave the fight at once, and the next reading has to find
      // the scene on top again.
      for (int frame = 0; TopIs(engine_, SceneName::Fight); ++frame) {
        if (frame == kSettleFrames) throw std::runtime_error("打完架没能回到场景");
        Frames(1);
      }
      lines.push_back(outcome.won ? "（打赢了找上门的架）" : "（打输了找上门的架）");
      continue;
    }
    NpcObjectPanel* panel = NpcObjectPanel::Instance.get();
    NpcInteractionPanel* box = panel ? panel->npcInteractionPanel.get() : nullptr;
    Screen* top = engine_.TopScreen();
    // The panel reached through Instance may belong to a screen underneath, so its root is
    // compared with that of the top screen. A box without a visible choice, or without the button
    // that refuses, counts as no question.
    if (!box || !top || box->object().Root() != &top->root() || !box->object().ShownInHierarchy() ||
        !box->SelectContent || !box->SelectContent->ShownInHierarchy() || !box->No_Btn)
      return;
    if (asked == 20) throw std::runtime_error("一连被问了 20 个问题");
    // Noted before the tap, because refusing may change the text of the box.
    declined.push_back((box->rname ? box->rname->text() : "") + "：" +
                       (box->dialogText ? box->dialogText->text() : ""));
    std::string why;
    if (!Reachable(engine_, box->No_Btn->object(), &why)) throw std::runtime_error("无法点到拒绝：" + why);
    Tap(box->No_Btn->object());
  }
}

// Goes from the list entry through the panel and the fight to the reward, which appears only after
// the fight's own result panel has been closed. Each wait lasts until the next screen or button is
// there.
void Driver::PlaySpot(const std::string& name, Result& r) {
  // The spot's own entry in the list: a point nearby may bear the same name.
  BattleObjectBtn* entry = nullptr;
  for (auto* b : ShownOnTop<BattleObjectBtn>(engine_))
    if (b->sceneBattle && b->sceneBattle->Name == name) entry = b;
  if (!entry) throw std::runtime_error("这里没有战斗点“" + name + "”");
  std::string why;
  if (!Reachable(engine_, entry->object(), &why)) throw std::runtime_error("无法点到“" + name + "”：" + why);
  Tap(entry->object());
  BattleObjectsPanel* panel = nullptr;
  for (auto* p : ShownOnTop<BattleObjectsPanel>(engine_))
    if (p->SceneBattle && p->SceneBattle->Name == name) panel = p;
  if (!panel || !panel->Button) throw std::runtime_error("“" + name + "”不是这里的战斗点");
  // The panel says how long a spot that was fought lately still waits.
  const std::string waits = panel->RefreshTime ? TextOf(panel->RefreshTime->object()) : "";
  // A spot that is still waiting is not an error: the command succeeds with ready false and the
  // waiting text, and the answer has no won or turns.
  r.extra["ready"] = waits.empty();
  if (!waits.empty()) {
    r.extra["waits"] = waits;
    return;
  }
  if (!Reachable(engine_, panel->Button->object(), &why)) throw std::runtime_error("无法点到挑战：" + why);
  Tap(panel->Button->object());
  // The screen and its manager are both awaited, because PlayFight starts right after this loop.
  for (int frame = 0; !(TopIs(engine_, SceneName::Fight) && FightManager::Instance); ++frame) {
    if (frame == kSettleFrames) throw std::runtime_error("战斗没有开始");
    Frames(1);
  }
  const FightOutcome outcome = PlayFight();
  r.extra["won"] = outcome.won;
  r.extra["turns"] = outcome.turns;
  Do("until FightManager.OnClick_overPanel 5");
  Do("tap FightManager.OnClick_overPanel");
  // Thrown after won and turns are stored and the result panel is tapped, so a lost fight does not
  // leave that panel waiting for the next command.
  if (!outcome.won) throw std::runtime_error("在“" + name + "”打输了，打了 " + std::to_string(outcome.turns) + " 回合");
  Do("until BattleObjectsPanel.CloseWin 5");
  std::vector<std::string> rewards;
  for (auto* p : ShownOnTop<BattleObjectsPanel>(engine_)) {
    if (!p->ShowText) continue;
    const std::string text = TextOf(p->ShowText->object());
    // For the text "H\nA\nB" the heading H starts at 0 and is skipped, then A at 2 and B at 4 are
    // taken; empty lines are dropped. After the last line, at lies past the end and the loop
    // stops.
    for (size_t at = 0; at < text.size();) {
      const size_t stop = std::min(text.find('\n', at), text.size());
      // The first line is the panel's heading.
      if (stop > at && at > 0) rewards.push_back(text.substr(at, stop - at));
      at = stop + 1;
    }
    break;
  }
  r.extra["rewards"] = rewards;
  Do("tap BattleObjectsPanel.CloseWin");
}

}  // namespace xh::playtest
