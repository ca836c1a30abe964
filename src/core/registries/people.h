// Who lives in the world and how they stand with each other. `NpcInfoListMg` keeps every person, the player
// character included: one map of the living and one of everybody registered since the last load, the dead
// included, both holding the same records. `NpcRelativeNet` keeps the one list of relations between two people,
// which is saved as it stands; a pair is unordered, and asking for a pair creates its record. `NpcInfoTool`
// draws Chinese names for new people.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/people.h"
#include "core/registries/registry_map.h"

namespace xh {

class NpcInfoListMg {
 public:
  using NpcMap = RegistryMap<int, std::shared_ptr<NpcInfo>>;
  using Npcs = std::vector<std::shared_ptr<NpcInfo>>;

  /// Registers every person of the list in list order, the dead in the map of everybody only. No list leaves
  /// both maps empty. A duplicate id or an empty row stops at that row.
  static void Init(std::shared_ptr<NpcInfoList> npcInfoList);
  /// Everybody, living and dead, in map order: the registry's own records.
  static std::shared_ptr<NpcInfoList> GetSaveData();

  static Npcs GetAllNpcsIncludeDie();
  static const NpcMap& GetAllNpcsIncludeDieDic();
  /// A new list, so a caller may add and remove people while walking it.
  static Npcs GetAllNpcs();
  static const NpcMap& GetAllNpcsDic();
  /// The living person, or null. A person who died this month stays living until the next monthly tick.
  static std::shared_ptr<NpcInfo> GetNpcInfo(int NpcId);
  static std::shared_ptr<NpcInfo> GetNpcInfo_IncludeDie(int NpcId);

  /// Living people there, leaving out the player's team (`Data.Heros`).
  static int GetNumFromScene(int sceneid);
  static int GetNumFromScenePot(int sceneid, int scenePotId);
  /// Living people there, the player's team included, in map order.
  static Npcs GetNpcsFromScene(int sceneid);
  static Npcs GetNpcsFromScenePot(int sceneid, int scenePotId);

  /// Registers a new person in both maps; an id already registered is an error.
  static void AddNpcinfo(std::shared_ptr<NpcInfo> npcInfo);
  static void RemoveNpcinfoFrom_nodie(const NpcInfo& npcInfo);
  static void RemoveNpcinfoFrom_die(const NpcInfo& npcInfo);
};

class NpcRelativeNet {
 public:
  using Relations = std::vector<std::shared_ptr<NpcRelative>>;

  /// The given list object itself becomes the network, unchecked for duplicates and the dead; no list gives an
  /// empty network. An empty row is an error and leaves the network empty. From here on the network adds to the
  /// list, and only it may: it keeps an index of the list.
  static void Init(std::shared_ptr<NpcRelativeList> npcRelativeList);
  /// The network's own list object, not a copy.
  static std::shared_ptr<NpcRelativeList> GetSaveData();

  /// The first record of the pair in either order; a pair without one gets a new record (affinity 0, kind none)
  /// at the end of the list. Never null.
  static std::shared_ptr<NpcRelative> GetNpcRelative(int npcAid, int npcBid);
  /// Changes the pair's affinity, kept within `MinLikeValue`..`MaxLikeValue`.
  static void SetRelatValue(int npcAid, int npcBid, int value);
  static void SetRelation(int npcAid, int npcBid, RelationKind relationKind);
  /// The person's first couple record, whether or not the partner lives; null without one.
  static std::shared_ptr<NpcRelative> GetCouple(int npcid);

  /// Records whose two people both live (are in `IdToNpcs`).
  static Relations GetNpcRelatives();
  static Relations GetNpcRelatives(int npcid);
  /// The rest count the dead too.
  static Relations GetNpcRelativesIncludeDie(int npcid);
  static Relations GetFriends(int npcid);
  static Relations GetEnemys(int npcid);
  static Relations GetNpcRelatives_baseRelativeKind(int npcid, RelationKind relationKind);
};

class NpcInfoTool {
 public:
  /// Name characters, drawn by position, so a character that stands twice is drawn twice as often.
  static constexpr std::string_view xing =
      "钱李周吴郑王陈褚卫蒋沈韩杨秦许何吕施孔严华金魏陶姜戚谢邹喻柏水章云苏潘葛奚范彭郎韦昌苗凤花方俞任袁柳史唐费"
      "廉岑薛雷贺汤殷毕郝邬安常乐于时傅齐康伍余元顾孟平黄和穆萧尹姚邵湛祁禹贝明计伏成戴谈宋茅庞熊纪舒屈项祝董梁阮"
      "蓝闵席麻强贾路危江童颜郭梅盛林刁钟徐邱骆高夏蔡樊胡凌霍虞万支柯管卢莫经房裘解应宗宣邓郁单杭洪包诸左石崔龚程"
      "邢裴陆荣翁荀惠甄曲家封羿储靳松井段巫乌焦牧隗山谷车侯蓬全班仰秋仲伊宫仇栾暴甘厉戎祖武符景詹束龙叶幸司韶郜黎"
      "薄印宿白怀蒲从鄂索籍卓屠蒙乔阴胥能苍双闻谭贡劳逄姬申扶堵冉宰郦雍桑桂寿通边燕郏浦尚温别庄晏柴阎充慕连茹习艾"
      "鱼容向古易慎终居衡步都耿满弘匡国文寇广禄东欧沃利蔚越隆师巩聂勾敖融冷辛那简饶空曾沙养须丰关相查后荆红游竺权"
      "盖益桓公万";
  /// Two characters per surname.
  static constexpr std::string_view xing2 =
      "司马上官欧阳夏侯诸葛闻人东方赫连皇甫尉迟澹台宗政濮阳淳于单于申屠公孙轩辕令狐钟离宇文慕容鲜于司徒司空子车端木"
      "巫马漆雕乐正壤驷拓跋百里东郭呼延归海微生有琴梁丘左丘西门南宫墨哈第五";
  static constexpr std::string_view ming_man =
      "伟刚勇毅俊峰强平保东文辉力明永健世广志义兴良海山仁波宁贵福生龙元全国胜学祥才发武新利清飞彬富顺信子杰涛昌成"
      "康星光天达安岩中茂进致行时泰盛林有坚和彪博诚先敬震振壮会思群豪心邦承乐绍功松善厚庆磊民友裕河哲江超浩亮政谦"
      "亨奇固之轮翰树炎朗德伯宏言若鸣朋斌梁栋维启克伦翔旭鹏泽晨辰士以建家";
  static constexpr std::string_view ming_woman =
      "秀娟英华慧巧美娜静淑惠珠翠雅芝玉萍红娥玲芬芳燕彩春菊兰凤洁梅琳素云莲真环雪荣爱妹霞香月莺媛艳瑞凡佳嘉琼勤珍"
      "贞莉桂娣叶璧璐娅琦晶妍茜秋珊莎锦黛青倩婷姣婉娴瑾颖露瑶怡婵雁蓓纨仪荷丹蓉眉君琴蕊薇菁梦岚苑筠柔竹霭凝晓欢霄"
      "枫芸菲寒欣滢伊亚宜可姬舒影荔枝思丽秀飘育馥琦晶妍茜秋珊莎锦黛青倩婷宁蓓纨苑婕馨瑗琰韵融园艺咏卿聪澜纯毓悦昭"
      "冰爽琬茗羽希";

  /// Surname at 0, given name at 1.
  static std::array<std::string, 2> GenerateNameForMan();
  static std::array<std::string, 2> GenerateNameForWoman();
};

}  // namespace xh
