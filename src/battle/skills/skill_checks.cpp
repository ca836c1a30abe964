/*
 * Checks a folder of skill files and gathers every fault in a list instead of stopping at the
 * first. It works in three passes: each file is read on its own into one map of definitions, then
 * each definition is checked, and last come the skill ids that the code, the sects, the heroes,
 * the fates and the races refer to. The order matters, because a skill may name another from a
 * file read later. Effect steps are checked by the same effect objects that run them in battle,
 * found through FindSkillEffect.
 */
#include "battle/skills/skill_checks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/skill_info.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/skill_need.h"
#include "core/registries/bonus_strings.h"
#include "core/registries/registry_error.h"
#include "core/rules/balance.h"
#include "platform/io/errors.h"
#include "platform/io/resources.h"

namespace xh {
namespace {

void CheckSkill(const Skill& skill, const DataIndex& ids, const RegistryMap<int, std::shared_ptr<Skill>>& all,
                const std::string& file, FaultList& out) {
  const SkillProperty& p = skill.Property;
  const std::string entry = "技能 " + std::to_string(p.Id);
  if (p.Name.empty()) out.Add(file, entry, "没有名字");
  if (p.Explain.empty() || p.Description.empty()) out.Add(file, entry, "缺少效果或描述文字");
  if (p.HitRate < 0 || p.HitRate > 101)
    out.Add(file, entry, "命中 " + std::to_string(p.HitRate) + " 不在 0 到 101 之间");
  if (p.CD < 0) out.Add(file, entry, "冷却为负");
  // A player places a summon by picking free cells of the own grid, which only a skill aimed at the own side
  // offers; aimed anywhere else it would be cast with no cells at all.
  if (p.AreaType >= AreaType::call_x1 && p.SkillTarget != SkillTarget::our)
    out.Add(file, entry, "召唤的站位要在己方格子上选，目标应为己方 (0)");
  for (int extra : p.ExtraSkill)
    if (!all.Contains(extra)) out.Add(file, entry, "附带的技能 " + std::to_string(extra) + " 不存在");
  for (const SkillNeed::Entry& e : SkillNeed::Parse(p.Need, file).Entries) {
    if (e.kind == SkillNeed::Kind::Other) out.Add(file, entry, "不认识的消耗 \"" + e.text + "\"");
    // For an item cost, amount holds the item's id, not a quantity.
    if (e.kind == SkillNeed::Kind::Item && !ids.Item(e.amount))
      out.Add(file, entry, "消耗的物品 " + std::to_string(e.amount) + " 不存在");
  }
  for (size_t i = 0; i < skill.Effect.effects.size(); ++i) {
    const EffectObj& step = skill.Effect.effects[i];
    const std::string at = entry + " effects[" + std::to_string(i) + "]";
    if (const ISkillEffect* effect = FindSkillEffect(step.effect)) {
      // Both calls sit in the try because SummonKinds may parse the value as well. If Check
      // throws, the kinds are skipped and the step gets one fault for its string. A step of
      // SE_MohistCall has kinds 4 and 5 looked up, whatever its value.
      try {
        effect->Check(step.value);
        for (int kind : SummonKinds(step.effect, step.value))
          if (!ids.Job(kind)) out.Add(file, at, "召唤的怪物种类 " + std::to_string(kind) + " 不存在");
      } catch (const SkillError& e) {
        out.Add(file, at, step.effect + " " + e.what());
      }
    } else {
      out.Add(file, at, "不认识的效果 \"" + step.effect + "\"");
    }
    // The finite test is needed because NaN < 0 is false, so NaN would pass the second test alone.
    // It stands outside the branch above, so a step with an unknown effect has its time checked
    // too.
    if (!std::isfinite(step.effectTime) || step.effectTime < 0) out.Add(file, at, "等待时间不是非负数");
  }
  for (size_t i = 0; i < skill.Effect.SkillBuffs.size(); ++i) {
    const SkillBuff& b = skill.Effect.SkillBuffs[i];
    // Both ends are allowed, and 0 means that the buff is always given. NaN fails neither
    // comparison and is caught by isfinite.
    if (b.OccurRate < 0 || b.OccurRate > 100 || !std::isfinite(b.OccurRate))
      out.Add(file, entry + " SkillBuffs[" + std::to_string(i) + "]", "几率不在 0 到 100 之间");
  }
}

}  // namespace

void CheckSkillAssets(const std::filesystem::path& folder, const std::string& name, const DataSet& set,
                      FaultList& out) {
  std::vector<Resources::Asset> assets;
  try {
    assets = Resources::LoadFolder(folder);
  } catch (const IoError& e) {
    out.Add(name, "读取", e.what());
    // Going on with an empty map would report every skill in use as undefined and bury the real
    // cause.
    return;
  }
  // Every file on its own, so that one fault does not hide the next.
  RegistryMap<int, std::shared_ptr<Skill>> all;
  std::map<int, std::string> fileOf;
  for (const Resources::Asset& asset : assets) {
    const std::string file = name + "/" + asset.file;
    try {
      for (const auto& skill : SkillInfo::Read({asset}, name).Values()) {
        // The first definition of an id stays and later ones are reported and dropped. If a.json
        // and b.json both define 5, the fault is filed under b.json and names a.json, and the
        // second definition is not checked further.
        if (all.Contains(skill->Property.Id)) {
          out.Add(file, "技能 " + std::to_string(skill->Property.Id), "编号与 " + fileOf[skill->Property.Id] + " 重复");
          continue;
        }
        all.Add(skill->Property.Id, skill);
        fileOf[skill->Property.Id] = file;
      }
    } catch (const SkillError& e) {
      // A file that cannot be read adds nothing to the map, so its skills may also be reported
      // below as undefined wherever they are used.
      out.Add(file, "读取", WithoutSource(e.what(), file));
    }
  }
  const DataIndex ids(set);
  // Runs only once the map is complete, so that ExtraSkill can be looked up across files. Every id
  // in the map has its entry in fileOf.
  all.ForEach([&](int id, const std::shared_ptr<Skill>& skill) { CheckSkill(*skill, ids, all, fileOf[id], out); });

  // Files one fault for each use, so a missing skill that three heroes hold is reported three
  // times, under each hero.
  const auto need = [&](int id, const std::string& file, const std::string& entry) {
    if (!all.Contains(id)) out.Add(file, entry, "技能 " + std::to_string(id) + " 没有定义");
  };
  // No data file holds these ids, so the fault is filed under the folder's name.
  for (int id : kSkillIdsOfTheCode) need(id, name, "游戏自身使用的技能");
  for (const auto& [fate, skills] : EnvironmentSetting::FateToSkill)
    for (int id : skills) need(id, name, "门派 " + std::to_string(fate) + " 可学的技能");
  const auto fileOfTable = [&](std::string_view key) {
    for (const auto& [k, file] : set.Files)
      if (k == key) return file;
    // A set that lists no file for the key still gets its faults, filed under the key itself.
    return std::string(key);
  };
  // A table that is not in the set is passed over without a fault, here and for the fates and
  // races below.
  if (set.Heroes)
    for (const auto& hero : set.Heroes->HeroinfoList)
      if (hero && hero->Skills)
        for (const auto& s : *hero->Skills)
          if (s) need(s->Id, fileOfTable("HeroInfoPath"), "英雄 " + std::to_string(hero->Id));
  const auto constSkills = [&](const std::string& text, const std::string& file, const std::string& entry) {
    try {
      for (int id : BonusString::Parse(text, entry).Skills) need(id, file, entry);
    } catch (const RegistryError&) {
      // A malformed bonus string is the table checks' fault to name.
    }
  };
  if (set.Fates)
    for (const auto& fate : set.Fates->Fates)
      if (fate) constSkills(fate->Const, fileOfTable("FatePath"), "职业 " + std::to_string(fate->FateId));
  if (set.Races)
    for (const auto& race : set.Races->Races)
      if (race) constSkills(race->Const, fileOfTable("RacePath"), "种族 " + std::to_string(race->RaceId));
}

}  // namespace xh
