// UI particles for the battles' skill effects: named animations played at a point, pooled for reuse.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/animation.h"
#include "platform/scene/template.h"
#include "platform/scene/type_info.h"

namespace xh {

struct ParticleName {
  static inline const std::string Hit_01 = "01";
  static inline const std::string Hit_02 = "02";
  static inline const std::string Heal = "heal";
  static inline const std::string Spell = "spell";
};

class ParticleObj : public Component {
 public:
  Handle<Animator> animator;
  bool IsDisplay = false;

  /// Shows the particle `name` at a point, its picture "art/particles/<name>.svg" and its animation of that name;
  /// after `time` seconds the object is free again.
  void Display(const std::string& name, Vec2 pot, float time);
  void DontDisplay() { IsDisplay = false; }

  void Start() override { animator = object().GetComponent<Animator>(); }
  static void Describe(TypeBuilder<ParticleObj>& t) { t.Op("DontDisplay", &ParticleObj::DontDisplay); }
};

class ParticleManager : public Component {
 public:
  static inline Handle<ParticleManager> Instance;
  Handle<Object> Canvas;
  Template particle;
  std::vector<Handle<ParticleObj>> Particles;

  void ShowParticle(const std::string& PartSign, Vec2 pot, float time);
  ParticleObj* GetParticleObj();

  void Awake() override { Instance = this; }
  static void Describe(TypeBuilder<ParticleManager>& t) {
    t.Ref("Canvas", &ParticleManager::Canvas);
    t.Tmpl("particle", &ParticleManager::particle);
  }
};

}  // namespace xh
