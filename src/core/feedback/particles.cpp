/*
 * Plays named effects on pooled objects: the manager hands out the first idle one or instantiates
 * another, and Display keeps it busy until a timer frees it.
 */
#include "core/feedback/particles.h"

#include "platform/widgets/image.h"

namespace xh {

void ParticleObj::Display(const std::string& name, Vec2 pot, float time) {
  IsDisplay = true;
  object().SetWorldPosition(pot);
  // Each particle has its own picture, named as the particle is.
  if (auto* image = object().GetComponent<Image>()) image->SetPicture("art/particles/" + name + ".svg");
  // A copy can be displayed before its Start has run, so the animator is looked up here if still
  // unset.
  if (!animator) animator = object().GetComponent<Animator>();
  if (animator) animator->Play(name);
  // This string must match the operation name registered in ParticleObj::Describe.
  Invoke("DontDisplay", time);
}

ParticleObj* ParticleManager::GetParticleObj() {
  for (auto& p : Particles)
    if (p && !p->IsDisplay) return p.get();
  Object* copy = particle.Instantiate(Canvas ? *Canvas : object());
  auto* obj = copy->GetComponent<ParticleObj>();
  if (!obj) throw std::runtime_error("粒子模板没有粒子组件");
  Particles.emplace_back(obj);
  return obj;
}

void ParticleManager::ShowParticle(const std::string& PartSign, Vec2 pot, float time) {
  GetParticleObj()->Display(PartSign, pot, time);
}

}  // namespace xh
