/*
 * Checks a content's buff definitions and the skills that hand them out, adding each problem to a
 * FaultList rather than stopping at the first. The buffs are read first, then tested for those the
 * code itself relies on; after that each skill-buff entry is run through the effect class of its
 * buff, and the ids it names are looked up. The maps from id to file, filled while reading, let a
 * fault name the file it belongs to.
 */
#include "battle/buffs/buff_checks.h"

#include <map>

#include "battle/buffs/buff.h"
#include "battle/skills/skill_info.h"
#include "core/startup/data_set.h"
#include "platform/io/errors.h"
#include "platform/io/resources.h"

namespace xh {
namespace {

/// The files of a folder, each read on its own so that one fault does not hide the next; faults of reading are
/// added only when `report`.
template <class T, class Read, class IdOf>
std::map<int, std::shared_ptr<T>> ReadEach(const std::filesystem::path& folder, const std::string& name,
                                           const char* what, Read read, IdOf idOf, bool report, FaultList& out,
                                           std::map<int, std::string>& fileOf) {
  std::map<int, std::shared_ptr<T>> all;
  std::vector<Resources::Asset> assets;
  // A missing folder gives an empty map and no fault here; CheckBuffAssets reports it for the
  // buffs.
  if (!std::filesystem::is_directory(folder)) return all;
  try {
    assets = Resources::LoadFolder(folder);
  } catch (const IoError& e) {
    if (report) out.Add(name, "读取", e.what());
    return all;
  }
  for (const Resources::Asset& asset : assets) {
    const std::string file = name + "/" + asset.file;
    try {
      for (const auto& item : read({asset}, name).Values()) {
        const int id = idOf(*item);
        // Files are read one at a time, so an id shared by two files shows up only here. The first
        // file read keeps the id, and the later definition is left out of all further checks.
        if (all.contains(id)) {
          if (report) out.Add(file, std::string(what) + " " + std::to_string(id), "编号与 " + fileOf[id] + " 重复");
          continue;
        }
        all.emplace(id, item);
        fileOf[id] = file;
      }
    } catch (const SkillError& e) {
      if (report) out.Add(file, "读取", WithoutSource(e.what(), file));
    }
  }
  return all;
}

}  // namespace

void CheckBuffAssets(const std::filesystem::path& folder, const std::string& name,
                     const std::filesystem::path& skillFolder, const std::string& skillName, FaultList& out) {
  std::map<int, std::string> buffFile, skillFile;
  const auto buffs = ReadEach<Buff>(
      folder, name, "buff", BuffInfo::Read, [](const Buff& b) { return b.Id; }, true, out, buffFile);

  // EffectType::None stands for any type. A stun whose file says 2 is reported as needing 1, while
  // a missing id is reported against the folder, having no file.
  const auto need = [&](int id, EffectType type) {
    const auto it = buffs.find(id);
    if (it == buffs.end())
      out.Add(name, "游戏自身使用的buff", "buff " + std::to_string(id) + " 没有定义");
    else if (type != EffectType::None && it->second->EffectType != type)
      out.Add(buffFile[id], "buff " + std::to_string(id),
              "效果类型应为 " + std::to_string(static_cast<int>(type)) + "，而不是 " +
                  std::to_string(static_cast<int>(it->second->EffectType)));
  };
  // The battle gives the stun, tests for the invulnerability and the taunt, and the command bar for the silence:
  // a content without them cannot fight.
  if (!std::filesystem::is_directory(folder)) {
    // Stopping here leaves one fault for a missing folder, not one for each needed buff and each
    // skill that gives one.
    out.Add(name, "读取", "没有buff文件夹");
    return;
  }
  need(kStunBuffId, EffectType::Buffer_Vertigo);
  need(kGodBuffId, EffectType::None);
  need(kTauntBuffId, EffectType::Buffer_AttractHate);
  // These are looked up by name, so their ids are free but the name must match exactly.
  for (const char* wanted : kBuffNamesOfTheCode) {
    bool found = false;
    for (const auto& [id, b] : buffs) found = found || b->Name == wanted;
    if (!found) out.Add(name, "游戏自身使用的buff", std::string("没有名为“") + wanted + "”的buff");
  }

  // The skills' own faults are the skill checks' to name.
  const auto skills = ReadEach<Skill>(
      skillFolder, skillName, "技能", SkillInfo::Read, [](const Skill& s) { return s.Property.Id; }, false, out,
      skillFile);
  for (const auto& [id, skill] : skills) {
    const auto& entries = skill->Effect.SkillBuffs;
    for (size_t i = 0; i < entries.size(); ++i) {
      const SkillBuff& entry = entries[i];
      const std::string at = "技能 " + std::to_string(id) + " SkillBuffs[" + std::to_string(i) + "]";
      const auto def = buffs.find(entry.Buff);
      if (def == buffs.end()) {
        out.Add(skillFile[id], at, "buff " + std::to_string(entry.Buff) + " 没有定义");
        continue;
      }
      // The object is made only to read the entry's parameters and is never attached to a fighter.
      // None and Buffer_HealBaseHurt give null.
      const auto buffer = MakeBuffer(def->second->EffectType);
      if (!buffer) {
        out.Add(skillFile[id], at, "buff " + std::to_string(entry.Buff) + " 的效果类型不产生效果");
        continue;
      }
      const std::string buff = "buff " + std::to_string(entry.Buff);
      try {
        // Check comes before References, which may only be called on an entry that passed; a
        // failed entry is therefore skipped.
        buffer->Check(entry);
      } catch (const SkillError& e) {
        out.Add(skillFile[id], at, buff + "：" + e.what());
        continue;
      }
      const BuffReferences refs = buffer->References(entry);
      for (int skillId : refs.skills)
        if (!skills.contains(skillId))
          out.Add(skillFile[id], at, buff + "：技能 " + std::to_string(skillId) + " 没有定义");
      for (int buffId : refs.buffs)
        if (!buffs.contains(buffId))
          out.Add(skillFile[id], at, buff + "：buff " + std::to_string(buffId) + " 没有定义");
      for (int buffId : refs.givenBuffs) {
        const std::string given = buff + "：按编号给出的buff " + std::to_string(buffId);
        const auto it = buffs.find(buffId);
        const auto made = it == buffs.end() ? nullptr : MakeBuffer(it->second->EffectType);
        // `made` is null both for an unknown id and for a type without an effect, so the id is
        // tested first to tell them apart.
        if (it == buffs.end()) {
          out.Add(skillFile[id], at, given + " 没有定义");
        } else if (!made) {
          out.Add(skillFile[id], at, given + " 的效果类型不产生效果");
        } else {
          try {
            // A buff given by id gets an entry without parameters, so its class must accept an
            // empty list; one that needs values there is reported.
            made->Check(*EntryById(buffId, 1, true));
          } catch (const SkillError& e) {
            out.Add(skillFile[id], at, given + " 不能没有参数：" + e.what());
          }
        }
      }
    }
  }
}

}  // namespace xh
