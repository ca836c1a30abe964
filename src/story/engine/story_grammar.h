// What a story may say: the commands of a story step with the shape of their value and "ret", and the
// conditions that JUDGE steps and COND rules test, with the shape of their parts. The engine runs exactly these
// and the packer checks the content against them, so a story that passes the build never meets a command or a
// condition that the engine does not know.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xh {

struct NpcInfo;
struct HeroInfo;

/// The player character (the first of the team, living or not) and its hero record, for whom stories act; a
/// team without one is an error.
std::shared_ptr<NpcInfo> StoryPlayer();
std::shared_ptr<HeroInfo> StoryPlayerHero();
/// A speaker as the dialogue boxes show it: "主角" is the player character's name, even after death, and stays
/// "主角" only while the team has nobody.
std::string SpeakerName(const std::string& name);

/// The shape of a step's value.
enum class StoryValue {
  Any,        // free text, or nothing
  Line,       // speaker '#' text
  Choice,     // speaker '#' question '#' option 0 '#' ...
  Condition,  // a condition, its parts joined by '_'
  Story,      // a story of the same file
  StoryPair,  // win story '#' lose story
  StoryLine,  // a story line's name
  Place,      // empty (the main screen), or scene name '_' scene-point name
  ItemCount,  // item id '_' count
  Number,     // a signed decimal number
  Fate,       // a fate id
};

/// The meaning of a step's "ret", which only a "result" element carries.
enum class StoryRet { None, Number, Store, Battle, Fate, Game };

struct StoryCommand {
  std::string_view name;
  StoryValue value;
  StoryRet ret;
};

/// Every command a story step may name.
std::span<const StoryCommand> StoryCommands();
const StoryCommand* FindStoryCommand(std::string_view name);

/// The shape of one part of a condition after its name.
enum class ConditionArg { Item, Count, StoryLine, Number, Fate };

struct StoryCondition {
  std::string_view name;
  std::vector<ConditionArg> args;
  /// Whether it holds now, given every part (the name first). Parts that are missing or not numbers make it false.
  std::function<bool(const std::vector<std::string>& parts)> holds;
};

/// Every condition a JUDGE step or a COND rule may test.
std::span<const StoryCondition> StoryConditions();
const StoryCondition* FindStoryCondition(std::string_view name);

/// The times of day a TIME rule may name.
constexpr std::string_view kTimesOfDay[] = {"早", "中", "晚"};

}  // namespace xh
