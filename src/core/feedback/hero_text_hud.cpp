/*
 * Runs pooled floating labels over one figure. A request takes an idle label of its kind or makes
 * one, lifts the labels already on show, then sets the text, place and remaining time. Each label
 * counts its own time down in Update and hides itself at zero. The pools hold idle and busy labels
 * alike, and IsDisplay alone tells them apart.
 */
#include "core/feedback/hero_text_hud.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {

void TextHudObj::Awake() {
  if (!text) text = object().GetComponentInParent<Text>();
  if (!text) {
    auto texts = object().GetComponentsInChildren<Text>();
    if (!texts.empty()) text = texts.front();
  }
}

void TextHudObj::Display(const std::string& message, Vec2 pot, float time) {
  if (text) text->SetText(message);
  IsDisplay = true;
  Ttime = time;
  object().SetWorldPosition(pot);
  object().SetShown(true);
}

void TextHudObj::DonDisplay() {
  IsDisplay = false;
  Ttime = 0;
  object().SetLocalPosition({0, 0});
  object().SetShown(false);
}

void TextHudObj::Update() {
  if (!IsDisplay) return;
  const float dt = Time::deltaTime();
  if (const float rise = Rise(); rise != 0) {
    const Vec2 p = object().localPosition();
    object().SetLocalPosition({p.x, p.y + rise * dt});
  }
  // The time left doubles as the opacity: 2.5 seconds is capped at 1, and 0.4 seconds gives 0.4.
  if (text) text->SetColor(text->color.WithAlpha(std::min(Ttime, 1.f)));
  Ttime -= dt;
  if (Ttime <= 0) DonDisplay();
  Engine::Get().WantFrame();
}

void TextHudForHero::Describe(TypeBuilder<TextHudForHero>& t) {
  t.Tmpl("text_Fly", &TextHudForHero::text_Fly);
  t.Tmpl("text_Bomb", &TextHudForHero::text_Bomb);
  t.Tmpl("text_BombAndFly", &TextHudForHero::text_BombAndFly);
}

TextHudObj* TextHudForHero::Find(const std::vector<Handle<TextHudObj>>& thjs) {
  for (auto& h : thjs)
    if (h && !h->IsDisplay) return h.get();
  return nullptr;
}

TextHudObj* TextHudForHero::GetTextHud(TextHudType type) {
  auto& pool = type == TextHudType::fly    ? TextHud_FlyList
               : type == TextHudType::bomb ? TextHud_BombList
                                           : TextHud_BombAndFlyList;
  const Template& tmpl = type == TextHudType::fly ? text_Fly : type == TextHudType::bomb ? text_Bomb : text_BombAndFly;
  TextHudObj* obj = Find(pool);
  if (!obj) {
    Object* copy = tmpl.Instantiate(object());
    obj = copy->GetComponent<TextHudObj>();
    if (!obj) throw std::runtime_error("人物浮动文字的模板没有浮动文字组件");
    // Marks the copy idle, so that the lift below passes over it until Display is called.
    obj->DonDisplay();
    pool.emplace_back(obj);
  }
  // The three kinds share the space over the figure, so a new text of one kind lifts those of the
  // others too.
  std::vector<TextHudObj*> all;
  for (auto* list : {&TextHud_FlyList, &TextHud_BombList, &TextHud_BombAndFlyList})
    for (auto& h : *list)
      if (h) all.push_back(h.get());
  Move(all, 25);
  return obj;
}

void TextHudForHero::Move(std::vector<TextHudObj*> thjs, float offset) {
  for (TextHudObj* t : thjs) {
    if (!t->IsDisplay) continue;
    // A font size of 30 makes a line of 36, which beats an offset of 25; a size of 20 makes 24,
    // and the offset holds.
    const float line = std::max(offset, t->text ? t->text->font_size * 1.2f : offset);
    const Vec2 p = t->object().localPosition();
    t->object().SetLocalPosition({p.x, p.y + line});
  }
}

void TextHudForHero::ShowHeroHud(const HudMessage& message, Vec2 pot, float time, Color color, TextHudType type) {
  // Checked before a label is fetched, so a refused message lifts nothing.
  if (!std::holds_alternative<std::string>(message)) throw std::invalid_argument("人物浮动文字只显示文字");
  TextHudObj* obj = GetTextHud(type);
  // A reused label still carries the faded alpha of its last run, so its colour is set anew each
  // time.
  if (obj->text) obj->text->SetColor(color);
  obj->Display(std::get<std::string>(message), pot, time);
}

}  // namespace xh
