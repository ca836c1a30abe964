/*
 * Turns the load table into a filled DataSet by passing a reader object through DataSet::Tables,
 * which calls it once per table. The world map read in that pass then yields the list of scene
 * files, and the ".json" ones are parsed into Maps. Text passes through ReadDataText on its way to
 * ReadTable, where read and parse errors alike become a DataFault. The first throw ends the read,
 * so a caller gets a complete set or none.
 */
#include "core/startup/data_set.h"

#include "core/data_files.h"

namespace xh {

std::optional<std::string> ReadDataText(const std::filesystem::path& folder, const std::string& file,
                                        std::string_view entry, bool decipher) {
  const std::filesystem::path path = DataPath::Join(folder, file, file, std::string(entry));
  try {
    return FileSet::ReadFile(path, decipher);
  } catch (const IoError& e) {
    // The reader's message may start with the full path or just the file name, so both are
    // stripped in turn; the fault already carries the file.
    throw DataFault(file, WithoutSource(WithoutSource(e.what(), path.string()), path.filename().string()));
  }
}

// Strips one leading source and its separator: "a.json: bad" with source "a.json" gives "bad". ":
// " is tried before " ", and a message that starts otherwise comes back unchanged.
std::string WithoutSource(std::string_view message, std::string_view source) {
  for (std::string_view gap : {": ", " "})
    if (message.starts_with(source) && message.substr(source.size()).starts_with(gap))
      return std::string(message.substr(source.size() + gap.size()));
  return std::string(message);
}

std::vector<DataFile> DataSet::SceneFiles(const MainMaps& world, std::string_view world_file) {
  std::vector<DataFile> files;
  for (size_t r = 0; r < world.Maps.size(); ++r) {
    // Empty slots are skipped but still counted, so the indices in an entry match the positions in
    // the world map.
    if (!world.Maps[r]) continue;
    const auto& scenes = world.Maps[r]->Scenes;
    for (size_t s = 0; s < scenes.size(); ++s) {
      if (!scenes[s]) continue;
      const MapConfigInfo& scene = *scenes[s];
      const std::string entry = "Maps[" + std::to_string(r) + "].Scenes[" + std::to_string(s) + "]";
      // Called only for its check of the path; the joined result is dropped.
      DataPath::Join({}, scene.Path, std::string(world_file), entry + ".Path");
      files.push_back({scene.Path, entry + ".Path", ".json", scene.Id});
      if (scene.Story.empty() || scene.Storypot.empty()) continue;
      files.push_back({DataPath::StoryFile(scene.Story, std::string(world_file), entry + ".Story"), entry + ".Story",
                       ".xml", scene.Id});
      files.push_back({DataPath::StoryFile(scene.Storypot, std::string(world_file), entry + ".Storypot"),
                       entry + ".Storypot", ".xml", scene.Id});
    }
  }
  return files;
}

namespace {
struct TableReader {
  const std::filesystem::path& folder;
  const ConfigTable& config;
  bool decipher;
  DataSet& set;
  template <class T>
  void operator()(const char* key, const char*, std::shared_ptr<T>& table) {
    // The configuration key serves as the entry, so a bad path is reported against the line that
    // named it.
    const std::string& file = config.Get(key);
    DataPath::Join(folder, file, ConfigTable::kFile, key);
    table = ReadTable<T>(folder, file, key, decipher);
    set.Files.emplace_back(key, file);
  }
};
}  // namespace

DataSet DataSet::Read(const std::filesystem::path& folder, const ConfigTable& config, bool decipher) {
  DataSet set;
  TableReader reader{folder, config, decipher, set};
  set.Tables(reader);
  const std::string& world_file = config.Get("MapPath");
  // World is set by now: ReadTable either returns a table or throws. Story files are listed too
  // but not parsed here.
  for (const DataFile& f : SceneFiles(*set.World, world_file)) {
    if (f.suffix != ".json") continue;
    set.Maps.push_back({f.file, f.entry, f.sceneId, ReadTable<Map>(folder, f.file, f.entry, decipher)});
  }
  return set;
}

}  // namespace xh
