/*
 * Works on the one static save record, finding story lines and fate contributions in it, and opens
 * the save store on demand. Story lines are matched by trimmed name for reading and writing alike,
 * and the home test and the hero limit rest on that lookup. Contributions lie in parallel lists,
 * which both accessors reach through one index helper that may add an entry. SetFolders has to run
 * before Saves for the store to open in the intended folder; a later call drops the open store,
 * and the next Saves opens one there.
 */
#include "core/global_data.h"

#include <algorithm>
#include <cstdint>

#include "core/registries/heroes.h"
#include "core/registries/people.h"
#include "core/registries/saturate.h"
#include "platform/io/log.h"
#include "platform/io/save_store.h"

namespace xh {
namespace {

// Holds the one store, null until Saves fills it and again after SetFolders.
std::unique_ptr<SaveStore>& Store() {
  static std::unique_ptr<SaveStore> store;
  return store;
}

/// White space around a story line's name: ASCII, and the ideographic space that Chinese text may carry.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\f", "\v", "\u3000"};

// Repeats whole passes until one removes nothing, so a mixed run such as tab, ideographic space,
// blank goes entirely. The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  for (bool more = true; more;) {
    more = false;
    for (std::string_view space : kSpaces) {
      if (s.starts_with(space)) {
        s.remove_prefix(space.size());
        more = true;
      }
      if (s.ends_with(space)) {
        s.remove_suffix(space.size());
        more = true;
      }
    }
  }
  return s;
}

/// The index of a fate in the three contribution lists, entering it when it is new. A damaged record whose lists
/// differ in length has the shorter ones filled up with zeros, so the three stay indexed alike.
size_t ContributeIndex(int fate) {
  auto& d = GlobalData::Data;
  auto at = std::find(d.FateToContribute_Fate.begin(), d.FateToContribute_Fate.end(), fate);
  const size_t i = size_t(at - d.FateToContribute_Fate.begin());
  if (at == d.FateToContribute_Fate.end()) d.FateToContribute_Fate.push_back(fate);
  const size_t n = d.FateToContribute_Fate.size();
  if (d.FateToContribute_Contribute.size() < n) d.FateToContribute_Contribute.resize(n, 0);
  if (d.FateToContribute_Time.size() < n) d.FateToContribute_Time.resize(n, 0);
  return i;
}

}  // namespace

SaveStore& GlobalData::Saves() {
  auto& s = Store();
  // A throw from the constructor leaves the pointer null, which is what lets the next call try
  // again.
  if (!s) s = std::make_unique<SaveStore>(UserFolder / "saves.db", true);
  return *s;
}

void GlobalData::SetFolders(std::filesystem::path user, std::filesystem::path shipped) {
  UserFolder = std::move(user);
  ShippedFolder = std::move(shipped);
  ConfigPath = UserFolder / "Config.txt";
  VerificationPath = ShippedFolder / "Config.txt";
  Store().reset();
}

void GlobalData::Init(xh::Data data) { Data = std::move(data); }

std::array<int, 2> GlobalData::GetCurrScenePot() { return {Data.sceneId, Data.scenePotId}; }

std::shared_ptr<NpcInfo> GlobalData::GetMasterNpc() {
  return Data.Heros.empty() ? nullptr : NpcInfoListMg::GetNpcInfo(Data.Heros.front());
}

std::shared_ptr<StoryLineKey> GlobalData::GetStoryLineData(std::string_view storyLine) {
  const std::string_view name = Trim(storyLine);
  for (const auto& line : Data.storyLineKeys)
    if (line && line->StoryLine == name) return line;
  log::Debug("GetStoryLineData未找到");
  return nullptr;
}

void GlobalData::SetStoryLineData(std::string_view storyLine, int key) {
  const std::string_view name = Trim(storyLine);
  for (const auto& line : Data.storyLineKeys)
    if (line && line->StoryLine == name) {
      line->Key = key;
      return;
    }
  log::Debug("SetStoryLineData未找到");
  auto line = std::make_shared<StoryLineKey>();
  line->StoryLine = std::string(name);
  line->Key = key;
  Data.storyLineKeys.push_back(std::move(line));
}

bool GlobalData::Home() {
  auto home = GetStoryLineData("家");
  return home && home->Key > 0;
}

int GlobalData::GetMaxHeroNum() { return Home() ? MaxHeroNum_Home : MaxHeroNum; }

int GlobalData::GetContribute(int fate) { return Data.FateToContribute_Contribute[ContributeIndex(fate)]; }

bool GlobalData::SetContribute(int fate, int value) {
  // The helper has done any growing before the element is taken, so this reference stays valid.
  int& contribution = Data.FateToContribute_Contribute[ContributeIndex(fate)];
  // Summed in 64 bits so that two large amounts cannot wrap before saturating. With 50 held, -60
  // gives -10 and is refused, while -50 leaves 0.
  const int64_t sum = int64_t(contribution) + value;
  if (value < 0 && sum < 0) return false;
  contribution = Saturate(sum);
  return true;
}

std::shared_ptr<HeroInfo> PlayerHero() {
  return GlobalData::Data.Heros.empty() ? nullptr : HeroInfoListMg::GetHeroInfo(GlobalData::Data.Heros.front());
}

}  // namespace xh
