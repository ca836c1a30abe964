// The fighters that the player does not command: every enemy and every summoned fighter takes its turns through
// an AI object. The default AI summons when it can, else uses a random ready skill that aims at one enemy, then
// one that aims at several, then any other, and the normal attack when nothing else is ready; single-enemy picks
// prefer taunting enemies. Eight bosses, known by the name of their monster kind, have scripted turns of their
// own: guardians or limbs called in, fixed skills on a hurt ally or on all allies, a change into another fighter,
// and a countdown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/skills/skill.h"
#include "core/records/hero.h"
#include "core/records/skill.h"

namespace xh {

class Hero;
struct BlankObj;

/// What a boss's scripted turns bring into a battle beyond its kind's skill list: the skills it casts or hands out
/// by id and the monster kinds it calls in or turns into; nothing for any other kind.
struct BossPlay {
  std::vector<int> skills, kinds;
};
BossPlay BossPlayOf(std::string_view job);

class AIBase {
 public:
  virtual ~AIBase() = default;
  /// Takes one turn of `hero`: hands one skill (sometimes two) to the skill manager, or nothing when nothing can
  /// be done, in which case the battle controller ends the turn.
  virtual void AutoSkill(Hero* hero) = 0;
};

class AI : public AIBase {
 public:
  void AutoSkill(Hero* hero) override;

  static std::vector<Hero*> GetNoDieHero(const std::vector<Hero*>& heroes);
  static std::vector<std::shared_ptr<SimpleSkill>> GetSignTypeSkill(const HeroInfo& heroInfo, SkillType skilltype);
  /// The skill to use, or null when a summon has already been executed.
  std::shared_ptr<SimpleSkill> ChooseSkill(Hero* hero, const std::vector<Hero*>& Enemys,
                                           const std::vector<Hero*>& Teammates);
  /// Picks the skill's targets and executes it; nothing for a null skill or one with nobody to aim at.
  void UseSkillCheck(Hero* Source, const std::vector<Hero*>& Enemys, const std::vector<Hero*>& Teammates,
                     std::shared_ptr<SimpleSkill> simpleSkill);

 protected:
  /// The living fighters of the other side and of its own side, taken once at the start of a turn.
  static std::vector<Hero*> Enemies(Hero* hero);
  static std::vector<Hero*> Teammates(Hero* hero);
  /// Every skill an AI uses goes to the skill manager through here.
  virtual void Execute(std::shared_ptr<SimpleSkill> skill, Hero* hero, std::vector<Hero*> targets,
                       const std::vector<BlankObj>* cells);
  /// A red floating text over the fighter, as the bosses announce their moves.
  static void Announce(Hero* hero, const std::string& text);
};

class AI_Boxing : public AI {};
class AI_MonkeyKing : public AI {};

class AI_BlackHand : public AI {
 public:
  AI_BlackHand();
  void AutoSkill(Hero* hero) override;
  bool chang = false;
  std::vector<Hero*> fourKing;
  /// Guardian name → monster kind, skill, and the four cells of its 2 × 2 footprint, in calling order.
  std::vector<std::pair<std::string, std::vector<int>>> kings;
};

class AI_Boxing_Dog : public AI {
 public:
  void AutoSkill(Hero* hero) override;
};

class AI_CockKing : public AI {
 public:
  void AutoSkill(Hero* hero) override;
};

class AI_DarkMage : public AI {
 public:
  AI_DarkMage();
  void AutoSkill(Hero* hero) override;
  /// Limb name → monster kind and the four cells of its footprint, in calling order.
  std::vector<std::pair<std::string, std::vector<int>>> wedgets;
};

class AI_MonkeyKing_LL : public AI {
 public:
  void AutoSkill(Hero* hero) override;
};

class AI_World : public AI {
 public:
  void AutoSkill(Hero* hero) override;
  int flag = 0;
};

}  // namespace xh
