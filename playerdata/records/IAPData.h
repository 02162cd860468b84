#pragma once
// The store's daily offers left today. Cloud key "m_IAPData_Handler".
#include <cstdint>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"

namespace MainGame {

class IAPData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.IAPData";

  int32_t coinBuyLeftCount = 3;    // coin offers left; 3 when the free one is still open
  int32_t searchBuyLeftCount = 1;  // search-booster offers left
  int32_t tipBuyLeftCount = 1;     // tip-booster offers left

  // A new record and each new day: three coin offers, one search and one tip offer.
  void InitWithDefaultData() override { ResetBuy(); }
  void RefreshDataByDay() override { ResetBuy(); }
  void ResetBuy() {
    coinBuyLeftCount = 3;
    searchBuyLeftCount = 1;
    tipBuyLeftCount = 1;
    SetDataDirty();
  }
  // One offer taken: the count goes down by one; at 0 nothing changes.
  void CoinBuy() { TakeOne(coinBuyLeftCount); }
  void SearchBuy() { TakeOne(searchBuyLeftCount); }
  void TipBuy() { TakeOne(tipBuyLeftCount); }
  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<IAPData>& f) {
    f.Field("coinBuyLeftCount", &IAPData::coinBuyLeftCount);
    f.Field("searchBuyLeftCount", &IAPData::searchBuyLeftCount);
    f.Field("tipBuyLeftCount", &IAPData::tipBuyLeftCount);
  }

 private:
  void TakeOne(int32_t& count) {
    if (count <= 0) return;
    --count;
    SetDataDirty();
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in IAPData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::IAPData);
