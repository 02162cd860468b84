#include "playerdata/records/StampSaveData.h"

#include "playerdata/PropMgr.h"

namespace MainGame {

void StampSaveData::InitNewProp() {
  auto move = [](int32_t& legacy, PropEnum prop) {
    if (legacy <= 0) return;
    PropMgr::S().AddProp(prop, legacy, false);
    legacy = 0;
  };
  move(ticketCount, PropEnum::Ticket);
  move(diamondCount, PropEnum::Diamond);
  move(duplicates, PropEnum::Duplicate);
  SetDataDirty();
}

void StampSaveData::DescribeJson(base::JsonFields<StampSaveData>& f) {
  f.Field("unlocked", &StampSaveData::unlocked);
  f.Field("headSystemUnlock", &StampSaveData::headSystemUnlock);
  f.Field("tip", &StampSaveData::tip);
  f.Field("ticketCount", &StampSaveData::ticketCount);
  f.Field("homeStampHeadTip", &StampSaveData::homeStampHeadTip);
  f.Field("diamondCount", &StampSaveData::diamondCount);
  f.Field("unlockThemes", &StampSaveData::unlockThemes);
  f.Field("unlockStamps", &StampSaveData::unlockStamps);
  f.Field("getTicketLevels", &StampSaveData::getTicketLevels);
  f.Field("newThemeUnlock", &StampSaveData::newThemeUnlock);
  f.Field("stampHeadId", &StampSaveData::stampHeadId);
  f.Field("wordLineGuideShowed", &StampSaveData::wordLineGuideShowed);
  f.Field("ticketGuideShowed", &StampSaveData::ticketGuideShowed);
  f.Field("stampPanelGuideShowed", &StampSaveData::stampPanelGuideShowed);
  f.Field("divideGuideShowed", &StampSaveData::divideGuideShowed);
  f.Field("divideBtnGuideShowed", &StampSaveData::divideBtnGuideShowed);
  f.Field("diamondGuideShowed", &StampSaveData::diamondGuideShowed);
  f.Field("repeatStamps", &StampSaveData::repeatStamps);
  f.Field("completeThemeIds", &StampSaveData::completeThemeIds);
  f.Field("isAllCollected", &StampSaveData::isAllCollected);
  f.Field("stampState", &StampSaveData::stampState);
  f.Field("duplicates", &StampSaveData::duplicates);
  f.Field("curActivityThemeId", &StampSaveData::curActivityThemeId);
  f.Field("activityUnlock", &StampSaveData::activityUnlock);
  f.Field("ticketGuideFinish", &StampSaveData::ticketGuideFinish);
  f.Field("stampPeriodGuideFinish", &StampSaveData::stampPeriodGuideFinish);
  f.Field("avatarGuideFinish", &StampSaveData::avatarGuideFinish);
  f.Field("firstCreateTicket", &StampSaveData::firstCreateTicket);
  f.Field("firstStamp", &StampSaveData::firstStamp);
  f.Field("periodEndTimeStamp", &StampSaveData::periodEndTimeStamp);
  f.Field("fristEndTime", &StampSaveData::fristEndTime);
  f.Field("preEndTime", &StampSaveData::preEndTime);
  f.Field("isShowAvatarGuide", &StampSaveData::isShowAvatarGuide);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::StampSaveData);
