// Placeholder bodies, replaced by the formation editor's own.
#include "battle/editor/blank_editor.h"

namespace xh {

void BlankEditor::Display() {}
void BlankEditor::SetEditor() {}
void BlankEditor::CancelEditor() {}
void BlankEditor::HeroBtnDrag(std::shared_ptr<HeroInfo>) {}
void BlankEditor::EditorHero(Hero*) {}
void BlankEditor::EditorAreaAmount(HeroAreaType) {}
void BlankEditor::Awake() { Instance = this; }
void BlankEditor::Update() {}
void BlankEditor::OnDestroy() {}
void BlankEditor::Describe(TypeBuilder<BlankEditor>&) {}
void HeroSampleDisplay::SetInfo() {}
void HeroSampleDisplay::SetInTeamOrNot(bool) {}
void HeroSampleDisplay::OnPointerClick(PointerEvent&) {}
void HeroSampleDisplay::OnPointerDown(PointerEvent&) {}
void HeroSampleDisplay::Describe(TypeBuilder<HeroSampleDisplay>&) {}
void HerosPanel::Init() {}
void HerosPanel::Describe(TypeBuilder<HerosPanel>&) {}
void HeroDisplay::Display(Hero*) {}
void HeroDisplay::Display(std::shared_ptr<HeroInfo>) {}
void HeroDisplay::DontDisplay() {}
void HeroDisplay::OnDetailed() {}
void HeroDisplay::Start() {}
void HeroDisplay::OnDestroy() {}
void HeroDisplay::Describe(TypeBuilder<HeroDisplay>&) {}
void HeroDisplay::Init(const HeroInfo&) {}
void HeroDisplay::Init(Hero*) {}

}  // namespace xh
