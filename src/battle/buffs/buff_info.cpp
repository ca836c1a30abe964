#include <optional>

#include "battle/buffs/buff.h"
#include "core/global_data.h"
#include "platform/io/errors.h"
#include "platform/io/json.h"
#include "platform/io/log.h"

namespace xh {
namespace {

std::optional<RegistryMap<int, std::shared_ptr<Buff>>>& Registry() {
  static std::optional<RegistryMap<int, std::shared_ptr<Buff>>> map;
  return map;
}

template <class E>
void InRange(E value, int max, const std::string& file, const char* field) {
  const int v = static_cast<int>(value);
  if (v < 0 || v > max)
    throw SkillError(file + ": " + field + " 的值 " + std::to_string(v) + " 不在 0 到 " + std::to_string(max) +
                     " 之间");
}

std::shared_ptr<Buff> ReadBuff(const Resources::Asset& asset, const std::string& file) {
  try {
    // A skill or any other file of the folder must not pass as a buff with every field at its default.
    json::Reader probe(asset.text, file);
    probe.ExpectObject();
    if (!probe.EnterField("EffectType")) throw SkillError(file + ": 不是buff（没有 EffectType）");
  } catch (const IoError& e) {
    throw SkillError(e.what());
  }
  auto buff = std::make_shared<Buff>();
  try {
    json::ReadInto(*buff, asset.text, file);
  } catch (const IoError& e) {
    throw SkillError(e.what());
  }
  InRange(buff->EffectType, kEffectTypeMax, file, "EffectType");
  InRange(buff->BuffType, kBuffTypeMax, file, "BuffType");
  InRange(buff->BuffEnterType, kBuffEnterTypeMax, file, "BuffEnterType");
  InRange(buff->BuffTirggerTime, kBuffTirggerTimeMax, file, "BuffTirggerTime");
  return buff;
}

}  // namespace

RegistryMap<int, std::shared_ptr<Buff>> BuffInfo::Read(const std::vector<Resources::Asset>& assets,
                                                       const std::string& folder) {
  RegistryMap<int, std::shared_ptr<Buff>> map;
  for (const Resources::Asset& asset : assets) {
    const std::string file = folder + "/" + asset.file;
    auto buff = ReadBuff(asset, file);
    const int id = buff->Id;
    try {
      map.Add(id, std::move(buff));
    } catch (const DuplicateKeyError& e) {
      throw SkillError(file + ": " + e.what());
    }
  }
  return map;
}

void BuffInfo::Load(const std::vector<Resources::Asset>& assets, const std::string& folder) {
  Registry() = Read(assets, folder);
}

void BuffInfo::Unload() { Registry().reset(); }

const RegistryMap<int, std::shared_ptr<Buff>>& BuffInfo::IdToBuff() {
  if (!Registry()) Load(Resources::LoadAll(GlobalData::BuffPath), GlobalData::BuffPath);
  return *Registry();
}

std::shared_ptr<Buff> BuffInfo::GetBuff(int id) {
  if (const auto* found = IdToBuff().Find(id)) return *found;
  log::Debug(std::to_string(id) + "buff不存在");
  return nullptr;
}

}  // namespace xh
