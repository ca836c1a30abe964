// The person panel's dialogue scripts. A line is a kind and its arguments joined by ':': "A" and "B" are spoken
// by the player character and by the person, "Select" asks a question whose options are script keys, and the
// other kinds carry out an effect (see npc_dialogue.cpp).
#include "story/people/npc_object_panel.h"

namespace xh {

const std::vector<std::pair<std::string, std::vector<std::string>>>& NpcObjectPanel::DialogueScripts() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> scripts{
      // The player's dealings.
      {"亲近", {"A:你好", "B:你好啊"}},
      {"敌对", {"A:你好啊", "B:我不想理你"}},
      {"羞辱", {"A:笨蛋", "B:？？？"}},
      {"同意切磋", {"B:点到为止", "A_match:"}},
      {"拒绝切磋", {"B:下次吧"}},
      {"切磋成功", {"A:承让", "Callback:"}},
      {"切磋失败", {"B:承让", "Callback:"}},
      {"同意袭击", {"B:你不要过来呀", "A_attack:"}},
      {"拒绝袭击", {"B:别打了别打了，再打就打傻了"}},
      {"袭击成功", {"A:就这？", "Select:该怎么办呢？:击杀:欺辱:放你一马"}},
      {"袭击失败_击杀", {"B:就这？", "B:哼，想逃？闪电旋风劈", "A:啊~", "Die"}},
      {"袭击失败_欺辱", {"B:就这？", "B:来来来，大伙儿都来瞧瞧这个手下败将！", "BeFuck", "Callback:"}},
      {"袭击失败_释放", {"B:就这？", "B:放你一马，别再让我看到你", "Callback:"}},
      {"袭击失败_抢劫", {"B:就这？", "B:呦，你包里有不少钱嘛~爆金币了~", "Rob", "Callback:"}},
      {"击杀", {"B:啊~", "Kill", "Callback:"}},
      {"欺辱", {"A:来来来，大伙儿都来瞧瞧这个手下败将！", "B:你……你给我记住！", "Fuck", "Callback:"}},
      {"杀人结果", {"A:被守卫盯上了，快跑吧"}},
      {"放你一马", {"A:心情好，放你一马", "B:呜呜~这个仇，我记下了！", "Callback:"}},
      {"赠送", {"B:谢谢"}},
      {"年幼", {"A:对方还是一个小屁孩"}},
      {"死亡", {"A:对方已经是一具尸体了"}},
      {"同意索取", {"B:没问题"}},
      {"拒绝索取", {"B:容我拒绝"}},
      {"拒绝偷窃", {"A:下次吧，被发现就不好了"}},
      {"偷窃失败", {"B:难道你家大人没有教育你偷窃不好吗？"}},
      {"偷窃成功", {"A:就像是一阵风"}},
      {"同意结婚", {"B:喜不自胜"}},
      {"已结婚", {"B:我们已经结婚了"}},
      {"拒绝结婚", {"B:你是个好人..."}},
      {"同意PPP", {"B:我已正有此意"}},
      {"同意结交", {"B:不求同年同月同日生，但求同年同月同日死"}},
      {"已结交", {"B:我们已经是朋友了"}},
      {"拒绝结交", {"B:你谁？"}},
      {"同意入队", {"B:我来助你一臂之力"}},
      {"拒绝入队", {"B:算了吧，跟着你没有前途"}},
      // People's approaches to the player character.
      {"NPC亲近", {"B:你好", "A:你好!", "Callback:"}},
      {"NPC羞辱", {"B:笨蛋!", "A:...", "Callback:"}},
      {"NPC切磋", {"B:一起切磋交流一下？", "Select:该怎么办呢？:NPC同意切磋:NPC拒绝切磋"}},
      {"NPC同意切磋", {"A:塔塔开~塔塔开~", "A_match:"}},
      {"NPC拒绝切磋", {"A:下次吧", "Callback:"}},
      {"NPC袭击", {"B:看你不顺眼，过来让我打你一拳", "A_attack:"}},
      {"NPC结交", {"B:交个朋友？", "Select:是否结交？:NPC同意结交:NPC拒绝结交"}},
      {"NPC结婚", {"B:往后的日子，我们一起过吧？", "Select:是否结为伴侣？:NPC同意结婚:NPC拒绝结婚"}},
      {"NPC同意结交", {"A:不求同年同月同日生，但求同年同月同日死", "JJ:", "Callback:"}},
      {"NPC拒绝结交", {"A:让我考虑一下", "Callback:"}},
      {"NPC同意结婚", {"A:喜不自胜", "JH:", "Callback:"}},
      {"NPC拒绝结婚", {"A:已经不会再爱了", "Callback:"}},
      {"NPCPPP", {"B:我们要个孩子吧？", "Select:该怎么办呢？:NPC同意PPP:NPC拒绝PPP"}},
      {"NPC同意PPP", {"A:好，我们要个孩子。", "PPP:", "Callback:"}},
      {"NPC拒绝PPP", {"A:下次吧", "Callback:"}},
  };
  return scripts;
}

}  // namespace xh
