#include "battle/skills/skill_info.h"

#include "battle/skills/skill_need.h"
#include "core/global_data.h"
#include "platform/io/errors.h"
#include "platform/io/json.h"
#include "platform/io/log.h"

namespace xh {
namespace {

std::optional<RegistryMap<int, std::shared_ptr<Skill>>>& Registry() {
  static std::optional<RegistryMap<int, std::shared_ptr<Skill>>> map;
  return map;
}

void InRange(int value, int max, const std::string& file, const char* field) {
  if (value < 0 || value > max)
    throw SkillError(file + ": " + field + " 的值 " + std::to_string(value) + " 不在 0 到 " + std::to_string(max) +
                     " 之间");
}

std::shared_ptr<Skill> ReadSkill(const Resources::Asset& asset, const std::string& file) {
  try {
    // A file of the folder that is no skill must not pass as an empty one.
    json::Reader probe(asset.text, file);
    probe.ExpectObject();
    if (!probe.EnterField("Property")) throw SkillError(file + ": 不是技能（没有 Property）");
  } catch (const IoError& e) {
    throw SkillError(e.what());
  }
  auto skill = std::make_shared<Skill>();
  try {
    json::ReadInto(*skill, asset.text, file);
  } catch (const IoError& e) {
    throw SkillError(e.what());
  }
  const SkillProperty& p = skill->Property;
  InRange(static_cast<int>(p.SkillType), kSkillTypeMax, file, "SkillType");
  InRange(static_cast<int>(p.SkillTarget), kSkillTargetMax, file, "SkillTarget");
  InRange(static_cast<int>(p.AreaType), kAreaTypeMax, file, "AreaType");
  for (const SkillBuff& b : skill->Effect.SkillBuffs) {
    InRange(static_cast<int>(b.BuffTarget), kSkillBuffTargetMax, file, "BuffTarget");
    InRange(static_cast<int>(b.BuffAddType), kBuffAddTypeMax, file, "BuffAddType");
    InRange(static_cast<int>(b.BuffAddAttrType), static_cast<int>(AttrType::Agility), file, "BuffAddAttrType");
  }
  SkillNeed::Parse(p.Need, file);
  return skill;
}

}  // namespace

RegistryMap<int, std::shared_ptr<Skill>> SkillInfo::Read(const std::vector<Resources::Asset>& assets,
                                                         const std::string& folder) {
  RegistryMap<int, std::shared_ptr<Skill>> map;
  for (const Resources::Asset& asset : assets) {
    const std::string file = folder + "/" + asset.file;
    auto skill = ReadSkill(asset, file);
    const int id = skill->Property.Id;
    try {
      map.Add(id, std::move(skill));
    } catch (const DuplicateKeyError& e) {
      throw SkillError(file + ": " + e.what());
    }
  }
  return map;
}

void SkillInfo::Load(const std::vector<Resources::Asset>& assets, const std::string& folder) {
  Registry() = Read(assets, folder);
}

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
