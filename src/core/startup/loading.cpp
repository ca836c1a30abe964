#include "core/startup/loading.h"

#include "core/feedback/text_hud.h"
#include "platform/scene/engine.h"

namespace xh {

void Loading::Describe(TypeBuilder<Loading>& t) {
  t.Ref("loadPanel", &Loading::loadPanel);
  t.Ref("Slider", &Loading::Slider);
  t.Ref("Log", &Loading::Log);
  t.Ref("Message", &Loading::Message);
  t.Ref("MessageBody", &Loading::MessageBody);
}

void Loading::Load() { StartRoutine(Load_IE()); }

Routine Loading::Load_IE() {
  loadPanel->SetShown(true);
  Log->SetText("正在验证游戏必须数据文件");
  Slider->SetValue(0);
  co_await NextFrame();
  Log->SetText("正在加载...");
  Slider->SetValue(1);
  co_await Seconds(0.6);
  loadPanel->SetShown(false);
  if (TextHud::Instance)
    if (Object* pot = Engine::Get().Find("MessagePot"))
      TextHud::Instance->Show(std::string("世界尚在酝酿之中"), pot->WorldPosition(), 3, Color::Hex(0xf0cd6e),
                              TextHudType::fly);
}

}  // namespace xh
