/*
 * Parses skill definition files into a map from id to shared definition and answers lookups from
 * it. Lookups go through IdToSkill, which fills the one static registry when it is empty; Load and
 * Unload replace or drop that same registry. Each file passes through ReadSkill, so a bad
 * enumeration value or cost string surfaces while loading and not in the middle of a battle.
 */
#include "battle/skills/skill_info.h"

#include "battle/skills/definition_files.h"
#include "battle/skills/skill_need.h"
#include "core/global_data.h"
#include "platform/io/log.h"

namespace xh {
namespace {

// The optional tells "not loaded" from "loaded but empty", so an empty folder is not read again at
// each lookup.
std::optional<RegistryMap<int, std::shared_ptr<Skill>>>& Registry() {
  static std::optional<RegistryMap<int, std::shared_ptr<Skill>>> map;
  return map;
}

std::shared_ptr<Skill> ReadSkill(const Resources::Asset& asset, const std::string& file) {
  using definitions::InRange;
  auto skill = definitions::Read<Skill>(asset, file, "Property", "不是技能（没有 Property）");
  const SkillProperty& p = skill->Property;
  InRange(p.SkillType, kSkillTypeMax, file, "SkillType");
  InRange(p.SkillTarget, kSkillTargetMax, file, "SkillTarget");
  InRange(p.AreaType, kAreaTypeMax, file, "AreaType");
  for (const SkillBuff& b : skill->Effect.SkillBuffs) {
    InRange(b.BuffTarget, kSkillBuffTargetMax, file, "BuffTarget");
    InRange(b.BuffAddType, kBuffAddTypeMax, file, "BuffAddType");
    InRange(b.BuffAddAttrType, static_cast<int>(AttrType::Agility), file, "BuffAddAttrType");
  }
  // The result is dropped; the call is made for the error it throws on an unreadable cost.
  SkillNeed::Parse(p.Need, file);
  return skill;
}

}  // namespace

RegistryMap<int, std::shared_ptr<Skill>> SkillInfo::Read(const std::vector<Resources::Asset>& assets,
                                                         const std::string& folder) {
  return definitions::ReadFolder<Skill>(assets, folder, ReadSkill, [](const Skill& s) { return s.Property.Id; });
}

void SkillInfo::Load(const std::vector<Resources::Asset>& assets, const std::string& folder) {
  // Read finishes before the assignment, so an exception from it leaves the old map in place.
  Registry() = Read(assets, folder);
}

// Destroys the map: a reference from IdToSkill dangles afterwards, while pointers handed out by
// GetSkillById stay valid.
void SkillInfo::Unload() { Registry().reset(); }

const RegistryMap<int, std::shared_ptr<Skill>>& SkillInfo::IdToSkill() {
  if (!Registry()) Load(Resources::LoadAll(GlobalData::SkillPath), GlobalData::SkillPath);
  return *Registry();
}

std::shared_ptr<Skill> SkillInfo::GetSkillById(int skillId) {
  if (const auto* found = IdToSkill().Find(skillId)) return *found;
  log::Debug(std::to_string(skillId) + "技能不存在");
  return nullptr;
}

std::optional<std::string> SkillInfo::NameOf(int skillId) {
  if (const auto* found = IdToSkill().Find(skillId)) return (*found)->Property.Name;
  return std::nullopt;
}

const SimpleSkill& SkillInfo::DefaultSkill() {
  static const SimpleSkill skill(1, 1, 0);
  return skill;
}

const SimpleSkill& SkillInfo::SleepSkill() {
  static const SimpleSkill skill(3, 1, 0);
  return skill;
}

}  // namespace xh
