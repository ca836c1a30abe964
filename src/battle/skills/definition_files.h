// Reading a folder of definition files, the skills' and the buffs': one definition in JSON per file, registered
// by its id. Every fault is a SkillError that names the file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/skills/skill.h"
#include "core/registries/registry_map.h"
#include "platform/io/errors.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace xh::definitions {

/// An enumeration's stored value must lie between 0 and max.
template <class E>
void InRange(E value, int max, const std::string& file, const char* field) {
  const int v = static_cast<int>(value);
  if (v < 0 || v > max)
    throw SkillError(file + ": " + field + " 的值 " + std::to_string(v) + " 不在 0 到 " + std::to_string(max) +
                     " 之间");
}

/// The file read as a T. Every definition of the kind has the field `marker`, so that another file of the folder
/// does not pass as one with every field at its default: without it the fault is `notOne`.
template <class T>
std::shared_ptr<T> Read(const Resources::Asset& asset, const std::string& file, const char* marker,
                        const std::string& notOne) {
  auto out = std::make_shared<T>();
  try {
    json::Reader probe(asset.text, file);
    probe.ExpectObject();
    if (!probe.EnterField(marker)) throw SkillError(file + ": " + notOne);
    json::ReadInto(*out, asset.text, file);
  } catch (const IoError& e) {
    throw SkillError(e.what());
  }
  return out;
}

/// Every definition of a folder, read by `readOne` (asset, file path) and registered under `idOf` (definition);
/// a repeated id names its file.
template <class T, class ReadOne, class IdOf>
RegistryMap<int, std::shared_ptr<T>> ReadFolder(const std::vector<Resources::Asset>& assets, const std::string& folder,
                                                ReadOne readOne, IdOf idOf) {
  RegistryMap<int, std::shared_ptr<T>> map;
  for (const Resources::Asset& asset : assets) {
    const std::string file = folder + "/" + asset.file;
    std::shared_ptr<T> one = readOne(asset, file);
    const int id = idOf(*one);
    try {
      map.Add(id, std::move(one));
    } catch (const DuplicateKeyError& e) {
      throw SkillError(file + ": " + e.what());
    }
  }
  return map;
}

}  // namespace xh::definitions
