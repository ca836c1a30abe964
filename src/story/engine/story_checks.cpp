/*
 * Checks the XML story files of each scene against the tables of the data set and collects what is
 * wrong in a FaultList instead of stopping at the first fault. CheckStoryFiles gathers the known
 * names once, parses a scene's two files and gives each to a FileCheck. Stories walks the steps of
 * the stories, Lines the rules of the story lines, and both share the checks for places,
 * conditions and story names. Story names are looked up in the same scene's story file, so that
 * file is parsed first.
 */
#include "story/engine/story_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "story/engine/story_files.h"
#include "story/engine/story_grammar.h"
#include "story/engine/story_panels.h"
#include "story/games/mini_games.h"

namespace xh {
namespace {

/// What the files may name, from the tables of the set.
struct Known {
  // Null entries are skipped, and an absent table leaves its set empty, so that each mention of
  // such a name becomes a fault.
  explicit Known(const DataSet& set) : ids(set) {
    for (const SceneMap& m : set.Maps) {
      if (!m.map) continue;
      // Makes the entry even for a map without points, so the scene itself still counts as known;
      // maps that share a name share their points.
      auto& names = points[m.map->Name];
      for (const auto& p : m.map->ScenePots)
        if (p) names.insert(p->Name);
    }
    if (set.Stores)
      for (const auto& s : set.Stores->Stores)
        if (s) stores.insert(s->Id);
    if (set.Data) {
      for (const auto& k : set.Data->storyLineKeys)
        if (k) keys.insert(k->StoryLine);
      for (const auto& c : set.Data->CityStates)
        if (c) cities.insert(c->Sceneid);
    }
  }
  DataIndex ids;
  std::map<std::string, std::set<std::string>> points;  // scene name to its point names
  std::set<int> stores;
  std::set<std::string> keys;
  std::set<int> cities;  // the scenes with a city record
};

/// One file's checks; each fault names the file and the entry.
class FileCheck {
 public:
  // stories is null when the scene's story file could not be parsed. What the references name must
  // outlive the check.
  FileCheck(const Known& known, const StoryDict* stories, int scene, std::string file, FaultList& out)
      : known_(known), stories_(stories), scene_(scene), file_(std::move(file)), out_(out) {}

  void Stories(const StoryDict& stories) {
    for (const auto& [name, story] : stories) {
      if (name.empty()) Fault("故事", "没有名字");
      // Only elements are counted, from 1, so comments do not shift the step numbers in the
      // messages.
      int n = 0;
      for (pugi::xml_node step = story.first_child(); step; step = step.next_sibling())
        if (step.type() == pugi::node_element) Step("故事“" + name + "”第 " + std::to_string(++n) + " 步", step);
    }
  }

  void Lines(const StoryDict& lines) {
    for (const auto& [key, line] : lines) {
      int n = 0;
      for (pugi::xml_node rule = line.first_child(); rule; rule = rule.next_sibling())
        if (rule.type() == pugi::node_element) Rule("故事线“" + key + "”第 " + std::to_string(++n) + " 条", rule);
    }
  }

 private:
  void Fault(const std::string& entry, const std::string& what) { out_.Add(file_, entry, what); }

  void Step(const std::string& entry, const pugi::xml_node& node) {
    const StoryElement e = ReadStep(node);
    const StoryCommand* command = FindStoryCommand(e.storyElementType);
    // Without the command's entry there is no telling what its ret and value should be, so the
    // step ends here.
    if (!command) return Fault(entry, "不认识的命令“" + e.storyElementType + "”");
    const std::string at = entry + " " + e.storyElementType;
    const pugi::xml_attribute ret = node.attribute("ret");
    const bool result = e.storyType == "result";
    // Holds for each known command: a ret on anything but a result is a fault, and so is one that
    // is not an integer.
    if (ret && (!result || !ParseInt32(ret.as_string())))
      Fault(at, "ret“" + std::string(ret.as_string()) + "”要写在 result 上，且是整数");
    // Now the commands that need a ret. One that is no integer was reported above, so it is not
    // looked up as well.
    if (command->ret != StoryRet::None) {
      if (!result || !ret) {
        Fault(at, "要写成 <result ret=\"…\">");
      } else if (ParseInt32(ret.as_string())) {
        Ret(at, command->ret, e.ret);
      }
    }
    // Runs even after a faulty ret, so one pass reports both.
    Value(at, command->value, e.value);
    // Outside a city nothing would hold the sentence, and the jail would keep the player for good.
    if (e.storyElementType == "INJAIL" && !known_.cities.contains(scene_))
      Fault(at, "场景 " + std::to_string(scene_) + " 不是城，没有城能关押主角");
  }

  void Ret(const std::string& at, StoryRet kind, int ret) {
    const std::string n = std::to_string(ret);
    switch (kind) {
      case StoryRet::None:
      case StoryRet::Number:
        break;
      case StoryRet::Store:
        if (!known_.stores.contains(ret)) Fault(at, "商店 " + n + " 不存在");
        break;
      case StoryRet::Battle:
        if (!known_.ids.Battle(ret)) Fault(at, "战斗 " + n + " 不存在");
        break;
      case StoryRet::Fate:
        if (!known_.ids.Fate(ret)) Fault(at, "命运 " + n + " 不存在");
        break;
      case StoryRet::Game:
        // Games are numbered from 0, so kMiniGames itself is already out of range.
        if (ret < 0 || ret >= kMiniGames)
          Fault(at, "没有小游戏 " + n + "，只有 0（押大小）到 " + std::to_string(kMiniGames - 1) + "（开锁）");
        break;
    }
  }

  void Value(const std::string& at, StoryValue kind, const std::string& value) {
    const auto hash = SplitValue(value, '#');
    switch (kind) {
      case StoryValue::Any:
        break;
      case StoryValue::Line:
        if (hash.size() != 2) Fault(at, "要写成“说话人#台词”");
        break;
      case StoryValue::Choice:
        // Speaker and question take the first two parts: "A#Q#yes#no" has four, so two options.
        // The lower bound is tested first, as size() - 2 would wrap for fewer than two parts.
        if (hash.size() < 3) {
          Fault(at, "要写成“说话人#问题#选项…”，至少一个选项");
        } else if (hash.size() - 2 > size_t(kChoiceButtons)) {
          Fault(at, "选项有 " + std::to_string(hash.size() - 2) + " 个，选择框只有 " + std::to_string(kChoiceButtons) +
                        " 个按钮");
        }
        break;
      case StoryValue::Condition:
        Condition(at, value);
        break;
      case StoryValue::Story:
        Story(at, value);
        break;
      case StoryValue::StoryPair:
        if (hash.size() != 2) {
          Fault(at, "要写成“赢了的故事#输了的故事”");
        } else {
          // Both names are checked, so two missing stories give two faults.
          Story(at, hash[0]), Story(at, hash[1]);
        }
        break;
      case StoryValue::StoryLine:
        if (value.empty()) Fault(at, "没有写故事线的名字");
        break;
      case StoryValue::Place:
        // A command may leave its place empty; a SPOT rule calls Place directly and may not.
        if (!value.empty()) Place(at, value);
        break;
      case StoryValue::ItemCount: {
        const auto parts = SplitValue(value, '_');
        const auto id = ParseInt32(parts[0]);
        // The count is read only when there are exactly two parts: "12_3" is item 12, three times,
        // while "12" has no count and fails below.
        const auto count = parts.size() == 2 ? ParseInt32(parts[1]) : std::nullopt;
        if (!id || !count) {
          Fault(at, "要写成“物品id_数量”");
        } else {
          if (!known_.ids.Item(*id)) Fault(at, "物品 " + parts[0] + " 不存在");
          if (*count <= 0) Fault(at, "数量要大于 0");
        }
        break;
      }
      case StoryValue::Number:
        if (!ParseInt32(value)) Fault(at, "“" + value + "”不是整数");
        break;
      case StoryValue::Fate:
        if (const auto fate = ParseInt32(value); !fate || !known_.ids.Fate(*fate))
          Fault(at, "命运“" + value + "”不存在");
        break;
    }
  }

  // With no dictionary, each name counts as missing.
  void Story(const std::string& at, const std::string& name) {
    if (!stories_ || !stories_->Contains(name)) Fault(at, "本场景的故事文件里没有故事“" + name + "”");
  }

  /// "scene name_point name" of a scene map and one of its points.
  void Place(const std::string& at, const std::string& value) {
    // Two parts exactly, so neither name may hold a '_'. The tests go from form to scene to point
    // and stop at the first that fails, since the later ones depend on it.
    const auto parts = SplitValue(value, '_');
    const auto scene = known_.points.find(parts[0]);
    if (parts.size() != 2) {
      Fault(at, "“" + value + "”要写成“场景名_地点名”");
    } else if (scene == known_.points.end()) {
      Fault(at, "场景“" + parts[0] + "”不存在");
    } else if (!scene->second.contains(parts[1])) {
      Fault(at, "场景“" + parts[0] + "”没有地点“" + parts[1] + "”");
    }
  }

  void Condition(const std::string& at, const std::string& value) {
    // The first part names the condition, the rest are its arguments in order. The number of parts
    // is checked before the loop reads parts[i + 1]; a condition with two arguments needs three
    // parts.
    const auto parts = SplitValue(value, '_');
    const StoryCondition* condition = FindStoryCondition(parts[0]);
    if (!condition) return Fault(at, "不认识的条件“" + parts[0] + "”");
    if (parts.size() != condition->args.size() + 1)
      return Fault(at, "条件“" + value + "”要有 " + std::to_string(condition->args.size()) + " 个参数");
    for (size_t i = 0; i < condition->args.size(); ++i) {
      const std::string& part = parts[i + 1];
      const auto n = ParseInt32(part);
      switch (condition->args[i]) {
        case ConditionArg::Item:
          if (!n || !known_.ids.Item(*n)) Fault(at, "条件“" + value + "”的物品“" + part + "”不存在");
          break;
        case ConditionArg::Fate:
          if (!n || !known_.ids.Fate(*n)) Fault(at, "条件“" + value + "”的命运“" + part + "”不存在");
          break;
        case ConditionArg::Count:
          if (!n || *n < 0) Fault(at, "条件“" + value + "”的数量“" + part + "”不是非负整数");
          break;
        case ConditionArg::Number:
          if (!n) Fault(at, "条件“" + value + "”的“" + part + "”不是整数");
          break;
        case ConditionArg::StoryLine:
          if (!known_.keys.contains(part))
            Fault(at, "条件“" + value + "”的故事线“" + part + "”不在新游戏的 storyLineKeys 里，永远不会成立");
          break;
      }
    }
  }

  void Rule(const std::string& entry, const pugi::xml_node& rule) {
    const std::string type = rule.attribute("type").as_string();
    const std::string value = rule.attribute("value").as_string();
    const std::string at = entry + " " + type;
    if (type == "SPOT") {
      Place(at, value);
    } else if (type == "TIME") {
      // Each part is tested, so one rule may list several times of day.
      for (const std::string& t : SplitValue(value, '_'))
        if (std::ranges::find(kTimesOfDay, t) == std::end(kTimesOfDay)) Fault(at, "“" + t + "”不是早、中、晚");
    } else if (type == "COND") {
      Condition(at, value);
    } else if (type == "ROLE") {
      Role(at, rule);
    } else if (type == "STORY") {
      Story(at, value);
    } else if (type != "HINT" && type != "LEVEL") {
      // HINT and LEVEL are known types whose values are not checked.
      Fault(entry, "不认识的类型“" + type + "”");
    }
  }

  void Role(const std::string& at, const pugi::xml_node& role) {
    if (std::string_view(role.attribute("value").as_string()).empty()) Fault(at, "角色没有名字");
    // The first child that is not a comment must be the list of interactions; text standing before
    // the list is taken for that child and fails.
    pugi::xml_node interactions = role.first_child();
    while (interactions && interactions.type() == pugi::node_comment) interactions = interactions.next_sibling();
    if (!interactions || interactions.type() != pugi::node_element) return Fault(at, "角色没有互动列表");
    std::set<std::string> labels;
    for (pugi::xml_node i = interactions.first_child(); i; i = i.next_sibling()) {
      if (i.type() == pugi::node_comment) continue;
      if (i.type() != pugi::node_element) {
        Fault(at, "互动列表里有不属于任何元素的文字");
        continue;
      }
      const std::string label = i.attribute("type").as_string();
      if (label.empty()) Fault(at, "有互动没有按钮文字");
      // Labels must differ within one role; two empty labels are reported as repeated too.
      if (!labels.insert(label).second) Fault(at, "按钮“" + label + "”重复");
      Story(at + "“" + label + "”", i.attribute("value").as_string());
    }
  }

  const Known& known_;
  const StoryDict* stories_;
  int scene_;
  std::string file_;
  FaultList& out_;
};

/// Reads and parses one file, or reports why it cannot be.
std::optional<StoryFile> Parse(const std::filesystem::path& content, const std::string& file, const std::string& entry,
                               StoryFileKind kind, FaultList& out) {
  // A missing file and a DataFault from reading or parsing both end as a reported fault and an
  // empty result, so the caller can go on.
  try {
    const auto text = ReadDataText(content, file, entry, false);
    if (!text) {
      out.Add(file, entry, "文件不存在");
      return std::nullopt;
    }
    return ParseStoryFile(*text, file, kind);
  } catch (const DataFault& fault) {
    out.Add(fault.file(), entry, WithoutSource(fault.what(), fault.file()));
  }
  return std::nullopt;
}

}  // namespace

void CheckStoryFiles(const std::filesystem::path& content, const DataSet& set, const std::string& world_file,
                     FaultList& out) {
  if (!set.World) return;
  const Known known(set);
  // Lives across all entries of Maps, because a file name may be used only once in the whole
  // world.
  std::set<std::string> seen;
  for (size_t r = 0; r < set.World->Maps.size(); ++r) {
    if (!set.World->Maps[r]) continue;
    const auto& scenes = set.World->Maps[r]->Scenes;
    for (size_t s = 0; s < scenes.size(); ++s) {
      // Scenes are checked only when both files are named.
      if (!scenes[s] || scenes[s]->Story.empty() || scenes[s]->Storypot.empty()) continue;
      const std::string entry = "Maps[" + std::to_string(r) + "].Scenes[" + std::to_string(s) + "]";
      // Caught per scene, so a DataFault in one does not stop the rest.
      try {
        const std::string story_file = DataPath::StoryFile(scenes[s]->Story, world_file, entry + ".Story");
        const std::string line_file = DataPath::StoryFile(scenes[s]->Storypot, world_file, entry + ".Storypot");
        // The game keeps one dictionary per file name: two scenes cannot share a file.
        bool fresh = true;
        // Both names are tested even if the first is taken; one file used for both roles of a
        // scene is caught here too.
        for (const std::string& f : {story_file, line_file})
          if (!seen.insert(f).second) {
            out.Add(world_file, entry, "文件“" + f + "”已被别的场景用过");
            fresh = false;
          }
        if (!fresh) continue;
        const auto stories = Parse(content, story_file, entry + ".Story", StoryFileKind::Stories, out);
        const auto lines = Parse(content, line_file, entry + ".Storypot", StoryFileKind::Lines, out);
        // Points into stories, which lives to the end of this pass. If that file failed, the lines
        // are still checked, and each story they name is reported missing.
        const StoryDict* dict = stories ? &stories->entries : nullptr;
        const int scene = scenes[s]->Id;
        if (stories) FileCheck(known, dict, scene, story_file, out).Stories(stories->entries);
        if (lines) FileCheck(known, dict, scene, line_file, out).Lines(lines->entries);
      } catch (const DataFault& fault) {
        out.Add(fault.file(), entry, WithoutSource(fault.what(), fault.file()));
      }
    }
  }
}

}  // namespace xh
