/*
 * Shows floating numbers and words that move, fade and scale along three curves and stack upwards.
 * Add folds a number into a recent entry of the same sign, or gets an entry from Create and fills
 * it in. Update animates the entries in mList and retires the finished ones to mUnused, whose
 * hidden labels Create uses again. Add keeps mList sorted by movement start, and the stacking
 * reads it from the back as newest first.
 */
#include "core/feedback/text_hud.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace xh {

// Rounds to a whole number and puts a plus before positive ones: 2.5 gives "+2", 3.5 gives "+4",
// -1.5 gives "-2" and 0.4 gives "0".
std::string HudNumber(float value) {
  const double r = std::nearbyint(double(value));  // the default rounding mode rounds halves to even
  if (!std::isfinite(r) || std::fabs(r) > 2e9) return value > 0 ? "+∞" : "-∞";
  const long long n = static_cast<long long>(r);
  return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}

void TextHud_N::Describe(TypeBuilder<TextHud_N>& t) {
  t.Tmpl("PreText", &TextHud_N::PreText);
  t.Value("Size", &TextHud_N::Size);
}

TextHud_N::Entry& TextHud_N::Create(float now) {
  if (!mUnused.empty()) {
    // A reused entry still holds its old stay, value and base; Add overwrites all three after this
    // returns.
    Entry e = std::move(mUnused.back());
    mUnused.pop_back();
    e.time = now;
    e.offset = 0;
    mList.push_back(std::move(e));
  } else {
    Entry e;
    e.time = now;
    Object* label = PreText.Instantiate(object());
    label->SetName(std::to_string(counter));
    label->SetLocalScale({0.01f, 0.01f});
    ++counter;
    e.label = label->GetComponent<Text>();
    if (!e.label) throw std::runtime_error("浮动文字的模板没有文字组件");
    mList.push_back(std::move(e));
  }
  return mList.back();
}

void TextHud_N::Add(const HudMessage& obj, Color c, float stayDuration, Vec2 pot) {
  if (!Active()) return;
  const float now = float(Time::realtimeSinceStartup());
  const bool numeric = !std::holds_alternative<std::string>(obj);
  const float n = std::holds_alternative<int>(obj)     ? float(std::get<int>(obj))
                  : std::holds_alternative<float>(obj) ? std::get<float>(obj)
                                                       : 0.f;
  if (numeric) {
    if (n == 0) return;
    // With +5 on show, a +3 within a second turns it into +8, while a -2 gets its own entry.
    // Worded entries hold the value 0 and are passed over. Merging leaves the entry's time alone,
    // so the second counts from its first number, and its colour and place stay as they were.
    for (size_t i = mList.size(); i-- > 0;) {
      Entry& e = mList[i];
      if (e.time + 1 < now || e.val == 0) continue;
      if ((e.val > 0) == (n > 0)) {
        e.val += n;
        if (e.label) e.label->SetText(HudNumber(e.val));
        return;
      }
    }
  }
  Entry& e = Create(now);
  e.stay = stayDuration;
  e.val = numeric ? n : 0;
  e.base = pot;
  if (Text* label = e.label.get()) {
    label->SetColor(c);
    label->SetText(numeric ? HudNumber(n) : std::get<std::string>(obj));
    label->object().SetShown(true);
    label->object().SetWorldPosition(pot);
  }
  // Sorting moves entries about, so the reference e must not be used after this. Being stable, it
  // keeps entries with equal starts in the order they were added.
  std::stable_sort(mList.begin(), mList.end(),
                   [](const Entry& a, const Entry& b) { return a.movementStart() < b.movementStart(); });
  Engine::Get().WantFrame();
}

void TextHud_N::Delete(size_t index) {
  Entry e = std::move(mList[index]);
  mList.erase(mList.begin() + long(index));
  if (e.label) e.label->object().SetShown(false);
  mUnused.push_back(std::move(e));
}

void TextHud_N::Update() {
  if (mList.empty()) return;
  const float now = float(Time::realtimeSinceStartup());
  const float end = std::max({offsetCurve.LastTime(), alphaCurve.LastTime(), scaleCurve.LastTime()});
  // Going backwards lets an entry be removed at i without shifting those still to be visited.
  for (size_t i = mList.size(); i-- > 0;) {
    Entry& e = mList[i];
    // Dropping entries whose label is gone lets the stacking loop below dereference each label
    // unchecked.
    if (!e.label) {
      mList.erase(mList.begin() + long(i));
      continue;
    }
    const float t = now - e.movementStart();
    e.offset = offsetCurve.Evaluate(t);
    Text& label = *e.label;
    label.SetColor(label.color.WithAlpha(alphaCurve.Evaluate(t)));
    const float s = std::max(0.001f, scaleCurve.Evaluate(now - e.time) * Size);
    label.object().SetLocalScale({s, s});
    if (t > end)
      Delete(i);
    else
      label.SetEnabled(true);
  }
  // Newer texts stand at their point; each older one stands a line above the one after it, and all of them
  // rise together with the highest offset so far. Positions are set from the base, so the rise follows time.
  float acc = 0;
  for (size_t i = mList.size(); i-- > 0;) {
    Entry& e = mList[i];
    Text& label = *e.label;
    // The offset is a floor and is not added on: with lines of 25, a newest entry at offset 10
    // stands at 10, and an older one at offset 30 stands at 35, the larger of 35 and 30.
    acc = std::max(acc, e.offset);
    label.object().SetWorldPosition({e.base.x, e.base.y + acc});
    acc += label.font_size * label.line_spacing * 1.25f * std::max(label.object().localScale().y, 0.f) * Size;
  }
  Engine::Get().WantFrame();
}

// Labels are only switched off and their entries stay in mList; Update switches them on again when
// it next runs.
void TextHud_N::OnDisable() {
  for (size_t i = mList.size(); i-- > 0;) {
    if (mList[i].label)
      mList[i].label->SetEnabled(false);
    else
      mList.erase(mList.begin() + long(i));
  }
}

void TextHud::Describe(TypeBuilder<TextHud>& t) { t.Ref("mText_FlyAndBomb", &TextHud::mText_FlyAndBomb); }

void TextHud::Show(const HudMessage& message, Vec2 pot, float /*time*/, Color color, TextHudType /*type*/) {
  if (!mText_FlyAndBomb) throw std::runtime_error("浮动文字没有引擎");
  // The caller's time and kind are ignored here: every message gets a stay of 0.7.
  mText_FlyAndBomb->Add(message, color, 0.7f, pot);
}

}  // namespace xh
