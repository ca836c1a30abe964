// The story engine of the scene screen. A scene names a story file (named stories: ordered steps) and a
// story-line file (small rule lists that place story roles at scene points, start stories and add hints). The
// engine binds the current scene's two files, evaluates the story lines of each point the player enters, and
// runs one story at a time step by step until it waits for the player (a dialogue line, a choice), hands over to
// another panel or screen, or ends. Panels that finish a hand-over resume play by loading a named story.
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/trade/store_panel.h"
#include "platform/scene/type_info.h"
#include "story/engine/story_files.h"
#include "story/engine/story_panels.h"

namespace xh {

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
  /// Registers a file from its text, as the files are read (tests and tools give the text themselves).
  static const StoryDict& AddText(StoryFileKind kind, const std::string& xmlname, std::string_view text);
  /// Forgets every file.
  static void Clear();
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

class StoryManager;

class StoryLineElementMg {
 public:
  /// Roles placed at a point, by role name, in the order they were first placed.
  using Roles = std::vector<std::pair<std::string, pugi::xml_node>>;

  /// The bound story-line file, or null.
  const StoryDict* storylinesXML = nullptr;
  /// The engine whose stories a STORY rule starts.
  StoryManager* manager = nullptr;

  /// Evaluates every story line of the bound file for a point at a time of day: places roles (their element
  /// holds one child per interaction, "type" the label and "value" the story), starts a story, adds hints.
  Roles GetScenePotInfo(std::string_view scene, std::string_view scenepot, std::string_view time);
  /// The roles alone, as a change of the time of day shows them: it is no arrival, so no line starts a story or
  /// adds a hint.
  Roles RolesAt(std::string_view scene, std::string_view scenepot, std::string_view time);
  /// One condition, already split at '_': false for an unknown name.
  static bool Condition(const std::vector<std::string>& strs);
};

/// A story that cannot be run: no file bound, a name the file lacks, a value the command cannot read, a loop.
class StoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StoryManager : public Component {
 public:
  static inline Handle<StoryManager> Instance;

  Handle<xh::StoryPanel> StoryPanel;
  Handle<OptionPanel> OptionsPanel;
  /// The shop window that TRADE opens, on screens that have one.
  Handle<xh::StorePanel> StorePanel;
  /// The step being run.
  int index = 0;
  StoryElementMg storyElementMg;
  StoryLineElementMg storyLineElementMg;

  /// Steps that may run in a row without the player's answer: a story past it is looping, and ends in an error.
  static constexpr int kMaxStepsInARow = 1000;

  StoryManager() { storyLineElementMg.manager = this; }

  /// Binds the scene's story file and story-line file (a scene without both keeps what was bound).
  void LoadSceneStory(int sceneId);
  /// Runs the named story of the bound file from its first step.
  void StoryLoad(const std::string& storyName);
  void Dialog_Click();
  void ChoiceOnClick(int n);
  /// The battle end's hand-back: the result story runs when the new scene screen starts, not here.
  void BattleOver();

  /// StoryLoad on the engine of the screen shown now: what the panels that finish a hand-over call.
  static void RunOnScreen(const std::string& storyName);
  /// The name of the story being run, or empty when none is.
  const std::string& CurrentStory() const { return story_; }
  /// Whether the engine runs a command of that name.
  static bool Handles(std::string_view command);

  void Awake() override;
  /// Shows the win or lose story of a story battle that has just ended.
  void Start() override;
  static void Describe(TypeBuilder<StoryManager>& t);

 private:
  /// What a step asks of the loop.
  enum class Then { Next, Jump, Wait, Stop };
  struct Command;
  static const Command* FindCommand(std::string_view name);

  /// Runs steps from `index` until one waits, stops or the story ends. A story loaded while it runs (by a step
  /// that moves the player onto a point whose story line starts one) takes over at its first step.
  void ShowStory();
  void EndStory();
  void CloseChat();
  void CloseChoice();

  Then Dialog(const StoryElement& e);
  Then Select(const StoryElement& e);
  Then Judge(const StoryElement& e);
  Then Story(const StoryElement& e);
  Then Message(const StoryElement& e);
  Then Key(const StoryElement& e);
  Then Map(const StoryElement& e);
  Then Music(const StoryElement& e);
  Then AddItems(const StoryElement& e);
  Then RemoveItems(const StoryElement& e);
  Then Gold(const StoryElement& e);
  Then SetContribute(const StoryElement& e);
  Then InJail(const StoryElement& e);
  Then OutJail(const StoryElement& e);
  Then Invite(const StoryElement& e);
  Then Face(const StoryElement& e);
  Then Divination(const StoryElement& e);
  /// The commands that open another panel or screen through StoryPorts.
  Then HandOver(const StoryElement& e);

  /// A value read for the command, or a StoryError naming the story and the step.
  int Number(const StoryElement& e, std::string_view text) const;
  /// Item id and count of an ITEM+ or ITEM- value.
  struct ItemCount {
    int id = 0, count = 0;
  };
  ItemCount ReadItemCount(const StoryElement& e) const;
  [[noreturn]] void Fail(const StoryElement& e, const std::string& what) const;

  std::string story_;
  bool running_ = false, reloaded_ = false;
};

}  // namespace xh
