/*
 * Keeps the parsed story and story-line files in memory, keyed by file name, and hands out their
 * dictionaries. Init walks the scenes of the main maps and reads each scene's pair of files from
 * the user folder, while AddText stores text that the caller already has; both end in the same
 * Add. The getters never load anything, so a file must have been added before it is asked for.
 * References to dictionaries hold until Clear or the next Init.
 */
#include <map>

#include "core/global_data.h"
#include "core/registries/map_factory.h"
#include "core/startup/config_table.h"
#include "core/startup/data_set.h"
#include "platform/io/log.h"
#include "story/engine/story_manager.h"

namespace xh {
namespace {

using Files = std::map<std::string, StoryFile, std::less<>>;

// The two kinds have separate maps, so a story file and a story-line file may share a name without
// clashing.
Files& FilesOf(StoryFileKind kind) {
  static Files stories, lines;
  return kind == StoryFileKind::Stories ? stories : lines;
}

const StoryDict& Add(StoryFileKind kind, const std::string& xmlname, std::string_view text) {
  Files& files = FilesOf(kind);
  const std::string source = DataPath::StoryFile(xmlname, xmlname, "文件名");
  if (files.contains(xmlname)) throw DataFault(source, "两个场景用了同一个文件");
  // Parsing finishes before the map is touched, so a file that throws leaves no entry behind. Map
  // nodes do not move, so the returned reference survives later additions.
  return files.emplace(xmlname, ParseStoryFile(text, source, kind)).first->second.entries;
}

/// Reads a file of the writable data folder, as the loader left it there: enciphered.
const StoryDict& Read(StoryFileKind kind, const std::string& xmlname) {
  const std::string file = DataPath::StoryFile(xmlname, xmlname, "文件名");
  const auto text = ReadDataText(GlobalData::UserFolder, file, file, true);
  if (!text) {
    log::Debug("文件不存在  读取失败");
    throw DataFault(file, "文件不存在");
  }
  return Add(kind, xmlname, *text);
}

const StoryDict& Get(StoryFileKind kind, std::string_view xmlname) {
  const Files& files = FilesOf(kind);
  const auto it = files.find(xmlname);
  if (it == files.end())
    throw StoryError((kind == StoryFileKind::Stories ? "故事文件“" : "故事线文件“") + std::string(xmlname) +
                     "”没有读入");
  return it->second.entries;
}

}  // namespace

void StoryInfoMg::Init() {
  // Needed before a second Init, since Add refuses a name that is already held.
  Clear();
  for (const auto& region : MapFactory::MainMaps()->Maps) {
    if (!region) continue;
    for (const auto& scene : region->Scenes) {
      // A scene takes part only with both names set; with just one of them, neither file is read.
      if (!scene || scene->Story.empty() || scene->Storypot.empty()) continue;
      AddStoryInfo(scene->Story);
      AddStoryLineInfo(scene->Storypot);
    }
  }
}

const StoryDict& StoryInfoMg::AddStoryInfo(const std::string& xmlname) { return Read(StoryFileKind::Stories, xmlname); }

const StoryDict& StoryInfoMg::AddStoryLineInfo(const std::string& xmlname) {
  return Read(StoryFileKind::Lines, xmlname);
}

const StoryDict& StoryInfoMg::GetStoryInfo(std::string_view xmlname) { return Get(StoryFileKind::Stories, xmlname); }

const StoryDict& StoryInfoMg::GetStoryLineInfo(std::string_view xmlname) { return Get(StoryFileKind::Lines, xmlname); }

const StoryDict& StoryInfoMg::AddText(StoryFileKind kind, const std::string& xmlname, std::string_view text) {
  return Add(kind, xmlname, text);
}

void StoryInfoMg::Clear() {
  FilesOf(StoryFileKind::Stories).clear();
  FilesOf(StoryFileKind::Lines).clear();
}

}  // namespace xh
