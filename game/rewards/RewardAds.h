#pragma once
// RewardAds: the reward popup, a doll picture and a strip of the items she wears, from the first entry of
// its data asset. SetData adds a tile per item each time it runs, so the coordinator fills the popup once.
// The advertisement and set-model buttons do nothing.
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/widgets/Popup.h"

namespace engine {
class Image;
class ScrollRect;
} // namespace engine
class RewardAdsSO;

class RewardAds : public Popup {
public:
    const RewardAdsSO* _rewardAdsSO = nullptr; // an authored asset that outlives the scene
    engine::Ref<engine::Image> _model;         // the doll picture
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Template _templeteItem; // one tile; the image of its first child shows the item

    void SetData();
    void OnClickBtnBack();
    void OnClickBtnAds() {}
    void ChangeButtonToSetModel() {}
};
