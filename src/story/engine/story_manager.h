// The story engine of the scene screen. A scene names a story file (named stories: ordered steps) and a
// story-line file (small rule lists that place story roles at scene points, start stories and add hints). The
// engine binds the current scene's two files, evaluates the story lines of each point the player enters, and
// runs one story at a time step by step until it waits for the player (a dialogue line, a choice), hands over to
// another panel or screen, or ends. Panels that finish a hand-over resume play by loading a named story.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/type_info.h"
#include "story/engine/story_panels.h"

namespace xh {

/// One story step: the element's name ("action" or "result"), its command, its "ret" number and its value.
struct StoryElement {
  std::string storyType;
  std::string storyElementType;
  int ret = 0;
  std::string value;
};

/// A story-line element, the same shape as a story step.
using StoryLineElement = StoryElement;

/// A story file's stories by name, or a story-line file's lines by "name#value".
using StoryDict = std::map<std::string, pugi::xml_node, std::less<>>;

/// The stories and story lines of every scene, read once at start-up and kept for the life of the process.
class StoryInfoMg {
 public:
  /// Reads the files that the scene entries of the world data name; a scene that lacks either name has none.
  static void Init();
  static const StoryDict& AddStoryInfo(const std::string& xmlname);
  static const StoryDict& AddStoryLineInfo(const std::string& xmlname);
  /// A registered file's dictionary; an unknown name is an error.
  static const StoryDict& GetStoryInfo(std::string_view xmlname);
  static const StoryDict& GetStoryLineInfo(std::string_view xmlname);
};

class ElementMgBase {
 public:
  /// The bound story file, or null.
  const StoryDict* storysXML = nullptr;
};

class StoryElementMg : public ElementMgBase {
 public:
  /// The steps of the story being run.
  std::vector<StoryElement> storyElements;
};

class StoryLineElementMg {
 public:
  /// Roles placed at a point, by role name, in the order they were first placed.
  using Roles = std::vector<std::pair<std::string, pugi::xml_node>>;

  const StoryDict* storylinesXML = nullptr;
  std::vector<StoryLineElement> storylineElements;

  /// Evaluates every story line of the bound file for a point at a time of day: places roles (their element
  /// holds one child per interaction, "type" the label and "value" the story), starts a story, adds hints.
  Roles GetScenePotInfo(std::string_view scene, std::string_view scenepot, std::string_view time);
  /// One condition, already split at '_'.
  static bool Condition(const std::vector<std::string>& strs);
};

class StoryManager : public Component {
 public:
  static inline Handle<StoryManager> Instance;

  Handle<xh::StoryPanel> StoryPanel;
  Handle<OptionPanel> OptionsPanel;
  /// The step being run.
  int index = 0;
  StoryElementMg storyElementMg;
  StoryLineElementMg storyLineElementMg;

  /// Binds the scene's story file and story-line file (a scene without both keeps what was bound).
  void LoadSceneStory(int sceneId);
  /// Runs the named story of the bound file from its first step.
  void StoryLoad(const std::string& storyName);
  void Dialog_Click();
  void ChoiceOnClick(int n);
  /// The battle end's hand-back: the result story runs when the new scene screen starts, not here.
  void BattleOver();

  void Awake() override;
  void Start() override;
  static void Describe(TypeBuilder<StoryManager>& t);
};

}  // namespace xh
