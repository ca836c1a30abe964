/*
 * Loads the clips into a list and plays them by position, and turns a press on a selected button
 * into the click sound.
 */
#include "core/feedback/sounds.h"

#include <string>

#include "core/global_data.h"
#include "platform/scene/engine.h"
#include "platform/widgets/button.h"

namespace xh {

void AudioManager::Start() {
  // Cleared first, so that positions still match kClips if Start runs again.
  clips.clear();
  Audio& audio = Engine::Get().backend().audio();
  for (const char* path : kClips) clips.push_back(audio.LoadClip(path));
}

void AudioManager::Play(int id) {
  // Until Start has filled the list, every id throws; the click handler below swallows that.
  if (id < 0 || size_t(id) >= clips.size()) throw std::out_of_range("没有第 " + std::to_string(id) + " 个声音");
  SoundID = Engine::Get().backend().audio().Play(clips[size_t(id)], 1, -1, 1, 0, 1);
}

void ButtonClickAudioMg::Start() { Engine::Get().DontDestroyOnLoad(object()); }

void ButtonClickAudioMg::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  try {
    Object* selected = Engine::Get().events().selected();
    if (selected && selected->GetComponent<Button>() && GlobalData::Data.Music_hit == 1 && AudioManager::Instance)
      AudioManager::Instance->Play(AudioName::BtnClip);
  } catch (...) {  // a click sound is never worth an error
  }
}

}  // namespace xh
