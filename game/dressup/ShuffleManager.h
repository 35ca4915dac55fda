#pragma once
// ShuffleManager: the shuffle button of the dress-up screen. Each shuffle undresses the doll and dresses it
// with the next prepared outfit, in authored order and round again, from the first outfit at every start
// of the game. The first shuffles of an installation are free ("times_of_shuffle", which only falls);
// after that each one costs a rewarded advertisement, and a shuffle whose advertisement is not earned
// changes nothing. Outfits are worn whether their items are locked or not.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Vestiary {

class ShuffleSO;

class ShuffleManager : public engine::Component {
public:
    const ShuffleSO* _shuffle = nullptr; // an authored asset that outlives the scene
    engine::Ref<engine::Text> _countOfShuffle;
    engine::Ref<engine::GameObject> _iconShuffle; // advertisement icon
    std::int32_t random = 0;                      // the next outfit

    void UpdateStatusShuffle();
    void SetStatusShuffle(bool isCheck);
    void OnclickShuffle();

protected:
    void Start() override;
    // The rewarded advertisement; answers true when the reward was earned.
    virtual void ShowRewardedAd(std::function<void(bool)> onDone);

private:
    void WearNextOutfit();
};

} // namespace Vestiary
