// The story engine's entry points as the scene screen uses them, before the interpreter exists: no scene binds
// a story file, no story line places a role, and a story that is asked for is only noted in the log.
#include "story/engine/story_manager.h"

#include "platform/io/log.h"

namespace xh {

namespace {
const StoryDict& Empty() {
  static const StoryDict none;
  return none;
}
}  // namespace

void StoryInfoMg::Init() {}
const StoryDict& StoryInfoMg::AddStoryInfo(const std::string&) { return Empty(); }
const StoryDict& StoryInfoMg::AddStoryLineInfo(const std::string&) { return Empty(); }
const StoryDict& StoryInfoMg::GetStoryInfo(std::string_view) { return Empty(); }
const StoryDict& StoryInfoMg::GetStoryLineInfo(std::string_view) { return Empty(); }

StoryLineElementMg::Roles StoryLineElementMg::GetScenePotInfo(std::string_view, std::string_view, std::string_view) {
  return {};
}
bool StoryLineElementMg::Condition(const std::vector<std::string>&) { return false; }

void StoryManager::LoadSceneStory(int) {}
void StoryManager::StoryLoad(const std::string& storyName) { log::Debugf("剧情“{}”尚无解释器", storyName); }
void StoryManager::Dialog_Click() {}
void StoryManager::ChoiceOnClick(int) {}
void StoryManager::BattleOver() {}
void StoryManager::Awake() { Instance = this; }
void StoryManager::Start() {}
void StoryManager::Describe(TypeBuilder<StoryManager>&) {}

}  // namespace xh
