// The relation network. A world of a hundred years holds some forty thousand relations, and the simulation asks
// for pairs every month, so the list that is saved is read through two indexes kept beside it: the first record
// of each unordered pair, and each person's records in list order. Records are only ever appended, which keeps
// both indexes in list order without sorting.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/registries/people.h"
#include "core/registries/registry_rows.h"

namespace xh {
namespace {

// The bounds of affinity, `EnvironmentSetting.MaxLikeValue` and `MinLikeValue`.
constexpr int kMaxLikeValue = 20000;
constexpr int kMinLikeValue = -20000;

uint64_t PairKey(int a, int b) {
  const auto lo = static_cast<uint32_t>(std::min(a, b));
  const auto hi = static_cast<uint32_t>(std::max(a, b));
  return uint64_t(lo) << 32 | hi;
}

struct Network {
  std::shared_ptr<NpcRelativeList> list = std::make_shared<NpcRelativeList>();
  std::unordered_map<uint64_t, std::shared_ptr<NpcRelative>> firstOfPair;
  std::unordered_map<int, NpcRelativeNet::Relations> ofPerson;

  void Index(const std::shared_ptr<NpcRelative>& r) {
    firstOfPair.emplace(PairKey(r->npcAId, r->npcBId), r);  // a later duplicate of a pair stays unindexed
    ofPerson[r->npcAId].push_back(r);
    if (r->npcBId != r->npcAId) ofPerson[r->npcBId].push_back(r);
  }

  const NpcRelativeNet::Relations& Of(int npcid) const {
    static const NpcRelativeNet::Relations none;
    auto it = ofPerson.find(npcid);
    return it == ofPerson.end() ? none : it->second;
  }
};

Network& Net() {
  static Network net;
  return net;
}

bool BothLiving(const NpcRelative& r) {
  const auto& living = NpcInfoListMg::GetAllNpcsDic();
  return living.Contains(r.npcAId) && living.Contains(r.npcBId);
}

template <class Keep>
NpcRelativeNet::Relations RelationsOf(int npcid, Keep keep) {
  NpcRelativeNet::Relations out;
  for (const auto& r : Net().Of(npcid))
    if (keep(*r)) out.push_back(r);
  return out;
}

NpcRelativeNet::Relations OfKind(int npcid, RelationKind kind) {
  return RelationsOf(npcid, [&](const NpcRelative& r) { return r.relation == kind; });
}

}  // namespace

void NpcRelativeNet::Init(std::shared_ptr<NpcRelativeList> npcRelativeList) {
  Network& net = Net();
  net = Network{};
  if (!npcRelativeList) return;
  const auto& rows = npcRelativeList->NpcRelatives;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i]) throw RegistryError(RowName("NpcRelatives", i) + ": empty row");
  net.list = std::move(npcRelativeList);
  for (const auto& r : net.list->NpcRelatives) net.Index(r);
}

std::shared_ptr<NpcRelativeList> NpcRelativeNet::GetSaveData() { return Net().list; }

std::shared_ptr<NpcRelative> NpcRelativeNet::GetNpcRelative(int npcAid, int npcBid) {
  Network& net = Net();
  auto it = net.firstOfPair.find(PairKey(npcAid, npcBid));
  if (it != net.firstOfPair.end()) return it->second;
  auto r = std::make_shared<NpcRelative>();
  r->npcAId = npcAid;
  r->npcBId = npcBid;
  net.list->NpcRelatives.push_back(r);
  net.Index(r);
  return r;
}

void NpcRelativeNet::SetRelatValue(int npcAid, int npcBid, int value) {
  auto r = GetNpcRelative(npcAid, npcBid);
  const int64_t sum = int64_t(r->relatValue) + value;
  r->relatValue = static_cast<int>(std::max<int64_t>(std::min<int64_t>(sum, kMaxLikeValue), kMinLikeValue));
}

void NpcRelativeNet::SetRelation(int npcAid, int npcBid, RelationKind relationKind) {
  GetNpcRelative(npcAid, npcBid)->relation = relationKind;
}

std::shared_ptr<NpcRelative> NpcRelativeNet::GetCouple(int npcid) {
  for (const auto& r : Net().Of(npcid))
    if (r->relation == RelationKind::couple) return r;
  return nullptr;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives() {
  Relations out;
  for (const auto& r : Net().list->NpcRelatives)
    if (BothLiving(*r)) out.push_back(r);
  return out;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives(int npcid) { return RelationsOf(npcid, BothLiving); }

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelativesIncludeDie(int npcid) { return Net().Of(npcid); }

NpcRelativeNet::Relations NpcRelativeNet::GetFriends(int npcid) { return OfKind(npcid, RelationKind::friend_); }

NpcRelativeNet::Relations NpcRelativeNet::GetEnemys(int npcid) { return OfKind(npcid, RelationKind::enemy); }

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives_baseRelativeKind(int npcid, RelationKind relationKind) {
  return OfKind(npcid, relationKind);
}

}  // namespace xh
