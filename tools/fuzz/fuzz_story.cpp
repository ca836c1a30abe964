// Story files: the text before the first NUL byte is a scene's story file and the text after it the scene's
// story-line file (without a NUL, one text stands for both). Each must parse as the game reads it or be refused
// naming the file; the packer's checks must name the file and entry of every fault; and the story lines are
// evaluated at the points they name, as the scene screen places their roles, against the shipped game.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_game.h"
#include "story/engine/story_checks.h"
#include "story/engine/story_files.h"
#include "story/engine/story_manager.h"

namespace xh::fuzz {
namespace {

constexpr const char* kStories = "/XmlFile/fuzz.xml";
constexpr const char* kLines = "/XmlFile/fuzz_lines.xml";

/// The shipped set with a world of one scene, 长乐城 (a city, so an arrest has a jail), whose files are the input.
const DataSet& OneScene() {
  static const DataSet set = [] {
    DataSet s = ShippedSet();
    std::shared_ptr<MapConfigInfo> city;
    for (const auto& region : s.World->Maps)
      for (const auto& scene : region->Scenes)
        if (scene->Id == 10) city = std::make_shared<MapConfigInfo>(*scene);
    city->Story = "fuzz";
    city->Storypot = "fuzz_lines";
    auto region = std::make_shared<MainMap>(*s.World->Maps.front());
    region->Scenes = {city};
    s.World = std::make_shared<MainMaps>();
    s.World->Maps = {region};
    return s;
  }();
  return set;
}

void Write(const std::string& file, std::string_view text) {
  std::ofstream(Scratch() / file.substr(1), std::ios::binary | std::ios::trunc).write(text.data(), text.size());
}

/// The lines of a parsed file placed at every point their SPOT rules name, at each time of day.
void Evaluate(const StoryDict& lines) {
  StoryLineElementMg mg;
  mg.storylinesXML = &lines;
  for (const auto& [key, line] : lines)
    for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling()) {
      if (std::string_view(rule.attribute("type").as_string()) != "SPOT") continue;
      const auto parts = SplitValue(rule.attribute("value").as_string(), '_');
      if (parts.size() < 2) continue;
      for (const char* time : {"早", "中", "晚"}) mg.RolesAt(parts[0], parts[1], time);
    }
}

}  // namespace
}  // namespace xh::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace xh::fuzz;
  Quiet();
  std::filesystem::create_directories(Scratch() / "XmlFile");
  HandToGame(ShippedSet());
  OneScene();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace xh;
  fuzz::ClearLog();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const size_t nul = text.find('\0');
  const std::string_view stories = text.substr(0, nul);
  const std::string_view lines = nul == std::string_view::npos ? text : text.substr(nul + 1);

  for (auto [file, body, kind] : {std::tuple{fuzz::kStories, stories, StoryFileKind::Stories},
                                  std::tuple{fuzz::kLines, lines, StoryFileKind::Lines}}) {
    try {
      const StoryFile parsed = ParseStoryFile(body, file, kind);
      for (const auto& [key, node] : parsed.entries) {
        if (kind == StoryFileKind::Stories) ReadSteps(node);
        if (kind == StoryFileKind::Lines) StoryLineKeyOf(node);
      }
      if (kind == StoryFileKind::Lines) fuzz::Evaluate(parsed.entries);
    } catch (const DataFault& fault) {
      fuzz::MustHold(fault.file() == file, "a story file's fault names the file");
      fuzz::MustName(fault.what(), file);
    }
  }

  fuzz::Write(fuzz::kStories, stories);
  fuzz::Write(fuzz::kLines, lines);
  FaultList faults;
  CheckStoryFiles(fuzz::Scratch(), fuzz::OneScene(), "/Json/main_map.json", faults);
  for (const DataFault& f : faults.faults()) {
    fuzz::MustHold(f.file() == fuzz::kStories || f.file() == fuzz::kLines, "a story fault names the story file");
    fuzz::MustName(f.what(), f.file());
  }
  return 0;
}
