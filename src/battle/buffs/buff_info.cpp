/*
 * Keeps the buff definitions by id, read from the asset folder on first use and held until Unload;
 * Read builds such a map without touching the registry, and Load puts it in place.
 */
#include <optional>

#include "battle/buffs/buff.h"
#include "battle/skills/definition_files.h"
#include "core/global_data.h"
#include "platform/io/log.h"

namespace xh {
namespace {

// An empty optional means not loaded yet, which differs from a loaded map without buffs: that one
// is not read again.
std::optional<RegistryMap<int, std::shared_ptr<Buff>>>& Registry() {
  static std::optional<RegistryMap<int, std::shared_ptr<Buff>>> map;
  return map;
}

std::shared_ptr<Buff> ReadBuff(const Resources::Asset& asset, const std::string& file) {
  using definitions::InRange;
  auto buff = definitions::Read<Buff>(asset, file, "EffectType", "不是buff（没有 EffectType）");
  InRange(buff->EffectType, kEffectTypeMax, file, "EffectType");
  InRange(buff->BuffType, kBuffTypeMax, file, "BuffType");
  InRange(buff->BuffEnterType, kBuffEnterTypeMax, file, "BuffEnterType");
  InRange(buff->BuffTirggerTime, kBuffTirggerTimeMax, file, "BuffTirggerTime");
  return buff;
}

}  // namespace

RegistryMap<int, std::shared_ptr<Buff>> BuffInfo::Read(const std::vector<Resources::Asset>& assets,
                                                       const std::string& folder) {
  return definitions::ReadFolder<Buff>(assets, folder, ReadBuff, [](const Buff& b) { return b.Id; });
}

void BuffInfo::Load(const std::vector<Resources::Asset>& assets, const std::string& folder) {
  // Read finishes before the assignment, so if it throws, the earlier registry stays.
  Registry() = Read(assets, folder);
}

void BuffInfo::Unload() { Registry().reset(); }

const RegistryMap<int, std::shared_ptr<Buff>>& BuffInfo::IdToBuff() {
  if (!Registry()) Load(Resources::LoadAll(GlobalData::BuffPath), GlobalData::BuffPath);
  // The reference holds until the next Load or Unload; a definition taken through GetBuff is
  // shared and outlives both.
  return *Registry();
}

std::shared_ptr<Buff> BuffInfo::GetBuff(int id) {
  if (const auto* found = IdToBuff().Find(id)) return *found;
  log::Debug(std::to_string(id) + "buff不存在");
  return nullptr;
}

}  // namespace xh
