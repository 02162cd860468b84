#include "playerdata/PropItem.h"

#include "playerdata/PropMgr.h"

namespace MainGame {

PropTypeEnum PropItem::type() const {
  return PropMgr::S().GetPropType(propEnum);
}

std::string PropItem::name() const {
  return PropMgr::S().GetPropName(propEnum);
}

int32_t PropItem::RealPropId() const {
  return PropMgr::S().GetRealPropId(propEnum);
}

bool PropItem::CheckType(PropTypeEnum kind) const {
  return type() == kind;
}

void PropItem::RefreshRewardValue() const {
  PropMgr::S().AddProp(*this, true);
}

}  // namespace MainGame
