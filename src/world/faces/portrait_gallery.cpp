/*
 * Fills a row of portraits with six made-up people and keeps them in `people_`, which drawing,
 * editing and the life record all read. Control starts at `OnClick_Reroll`, which builds the
 * people and ends in `Redraw`. The editor is handed the first person's shared pointer, and
 * `Update` waits for its panel to hide before drawing again.
 */
#include "world/faces/portrait_gallery.h"

#include <array>
#include <string_view>

#include "world/faces/face_panel.h"
#include "world/life/experience_panel.h"

namespace xh {

namespace {

struct Sitter {
  std::string_view xing, ming;
  int sex, baseRace;
};
// A row's index becomes the person's `Id`, and row 0 is the one that is edited and has the record.
// Base races 0 to 3 all occur.
constexpr std::array<Sitter, 6> kSitters = {{{"林", "青", 0, 0},
                                             {"沈", "月华", 1, 1},
                                             {"韩", "松", 0, 2},
                                             {"苏", "晚晴", 1, 3},
                                             {"顾", "长风", 0, 1},
                                             {"叶", "知秋", 1, 0}}};

constexpr std::array<std::string_view, 3> kPlaces = {"青石村", "落霞镇", "云栖山"};

/// One entry of every kind for the first sitter, the others taking the second part, each a month apart.
std::string SampleRecord() {
  std::string record;
  for (int k = 0; k < kLifeKindCount; ++k) {
    const auto kind = static_cast<LifeKind>(k);
    // The second id runs through 1 to 5, so it never meets sitter 0, the first id. For k = 7 the
    // scene is 1 and the second person 3.
    LifeEntry e = LifeEntry::Now(kind, k % 3, 1, 0, 1 + k % 5);
    // Replaces the current game date that `Now` put in: k = 0 gives "1:1", k = 12 gives "2:1" and
    // the last, k = 32, gives "3:9".
    e.date = std::to_string(1 + k / 12) + ":" + std::to_string(1 + k % 12);
    switch (kind) {
      case LifeKind::Study:
        e.extra = "1";
        break;
      case LifeKind::Purchase:
      case LifeKind::Gift:
      case LifeKind::Robbery:
      case LifeKind::Theft:
      case LifeKind::TheftCaught:
        e.extra = LifeEntry::ItemExtra("桂花糕", 3);
        break;
      case LifeKind::Find:
      case LifeKind::Loss:
        e.extra = "玉佩*1";
        break;
      case LifeKind::ChildBorn:
        // The child's id, which has to be a sitter's for `Names` to find a name.
        e.extra = "5";
        break;
      default:
        break;
    }
    record += e.ToString();
  }
  return record;
}

}  // namespace

void PortraitGallery::Describe(TypeBuilder<PortraitGallery>& t) {
  t.List("Portraits", &PortraitGallery::Portraits).List("Captions", &PortraitGallery::Captions);
  t.Op("OnClick_Reroll", &PortraitGallery::OnClick_Reroll);
  t.Op("OnClick_Edit", &PortraitGallery::OnClick_Edit);
  t.Op("OnClick_Record", &PortraitGallery::OnClick_Record);
  t.Op("Redraw", &PortraitGallery::Redraw);
}

void PortraitGallery::OnClick_Reroll() {
  people_.clear();
  for (size_t i = 0; i < kSitters.size(); ++i) {
    auto p = std::make_shared<NpcInfo>();
    p->Id = static_cast<int>(i);
    p->Xing = kSitters[i].xing;
    p->Ming = kSitters[i].ming;
    p->Sex = kSitters[i].sex;
    p->Race = kSitters[i].baseRace;
    p->Faces = GetRandomFaceIndexs(FaceLists::Game(), p->Sex, kSitters[i].baseRace);
    p->FaceValue = GetFaceValue(p->Faces);
    people_.push_back(std::move(p));
  }
  people_[0]->Experience = SampleRecord();
  Redraw();
}

void PortraitGallery::Redraw() {
  for (size_t i = 0; i < people_.size(); ++i) {
    NpcInfo& p = *people_[i];
    p.FaceValue = GetFaceValue(p.Faces);
    // The bound lists may be shorter than the people; those left over are valued but not drawn.
    if (i < Portraits.size()) Portraits[i]->SetFace(p);
    if (i < Captions.size()) Captions[i]->SetText(p.FullName() + "  " + GetFaceValueToEvaluate(p.FaceValue));
  }
}

void PortraitGallery::OnClick_Edit() {
  if (people_.empty() || !FacePanel::Instance) return;
  // Giving the base race spares the editor the race table, which need not be loaded here.
  FacePanel::Instance->Display(people_[0], "", kSitters[0].baseRace);
  editing_ = true;
}

void PortraitGallery::Update() {
  // A panel that no longer exists counts as closed, so `editing_` cannot stay set for good.
  if (!editing_ || (FacePanel::Instance && FacePanel::Instance->Panel->shown())) return;
  editing_ = false;
  Redraw();
}

void PortraitGallery::OnClick_Record() {
  if (people_.empty() || !ExperiencePanel::Instance) return;
  // Has to come before `Display`, which renders the text at once and would otherwise ask the
  // game's registries.
  ExperiencePanel::Instance->Names = Names();
  ExperiencePanel::Instance->Display(*people_[0]);
}

LifeRecordNames PortraitGallery::Names() const {
  LifeRecordNames names;
  // Captures a copy of the list: the panel keeps these lookups, and the shared pointers hold the
  // people alive even after a reroll.
  names.person = [people = people_](int id) -> std::shared_ptr<NpcInfo> {
    for (auto& p : people)
      if (p->Id == id) return p;
    return nullptr;
  };
  names.scene = [](int id) -> std::optional<std::string> {
    if (id < 0 || id >= static_cast<int>(kPlaces.size())) return std::nullopt;
    return std::string(kPlaces[id]);
  };
  names.skill = [](int) -> std::optional<std::string> { return "流云剑法"; };
  return names;
}

}  // namespace xh
