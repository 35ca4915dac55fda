/*
 * Shows the first entry of the reward asset as a doll picture and a strip of item tiles. SetData
 * does the whole fill in one pass, and a missing or empty asset leaves the popup as it was.
 */
#include "game/rewards/RewardAds.h"

#include "engine/core/GameObject.h"
#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ItemPictures.h"
#include "game/core/ItemSO.h"
#include "game/rewards/RewardAdsSO.h"

void RewardAds::SetData() {
    if (!_rewardAdsSO || _rewardAdsSO->RewardAds.empty()) return;
    const RewardAdsData& first = _rewardAdsSO->RewardAds.front();
    if (engine::Image* model = _model.Get()) model->SetSprite(engine::Pictures::Load(first.Model));
    engine::ScrollRect* strip = _scrollRect.Get();
    engine::RectTransform* content = strip ? strip->Content() : nullptr;
    for (const Vestiary::ItemSO* item : first.item) {
        engine::GameObject* tile = _templeteItem.Instantiate();
        if (!tile) return;
        if (content) tile->GetTransform().SetParent(&content->GetTransform(), true);
        tile->SetActive(true);
        // Set after the parenting, so the tile ends at scale one whatever the move did to it.
        tile->GetTransform().SetLocalScale(engine::Vector3::One());
        // A tile without children has no image to fill; it stays in the strip and the next item
        // goes on.
        if (tile->GetTransform().ChildCount() == 0) continue;
        // front() needs at least one picture, which RewardAdsSO::Load ensures by leaving out items
        // that have none.
        auto* image = tile->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Image>();
        // The item's first picture is drawn on the whole doll's canvas: the tile shows its drawn part.
        if (image) image->SetSprite(Vestiary::LoadItemPictureCropped(item->MainTexture().front()));
    }
}

void RewardAds::OnClickBtnBack() {
    OnClickHide(nullptr);
}
