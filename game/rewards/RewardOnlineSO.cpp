/*
 * Reads the online reward's cards from a data asset, keeping only cards with enough known items to
 * fill their cells. Load resolves names against the database, drops short cards and logs the
 * problems once reading is done. The position of a card in the result becomes its id in the popup,
 * and stored progress is compared with that id.
 */
#include "game/rewards/RewardOnlineSO.h"

#include "engine/core/Log.h"
#include "game/core/AssetFields.h"
#include "game/core/ItemDatabase.h"
#include "game/rewards/RewardOnlineData.h"

RewardOnlineSO RewardOnlineSO::Load(const Vestiary::ItemDatabase& database, std::string_view assetPath) {
    Vestiary::AssetProblems problems;
    RewardOnlineSO result;
    if (auto fields = Vestiary::AssetFields::Load(assetPath, problems)) {
        const std::vector<Vestiary::AssetFields> cards = fields->Objects("RewardAds");
        for (std::size_t c = 0; c < cards.size(); ++c) {
            OnlineRewardData card;
            card.Model = cards[c].String("Model");
            const std::vector<std::string> names = cards[c].Strings("item");
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (const Vestiary::ItemSO* item = database.FindItem(names[i]))
                    card.item.push_back(item);
                else
                    cards[c].Report("item[" + std::to_string(i) + "]", "no item named " + names[i]);
            }
            // Counted after unknown names are gone: seven names with one unknown keep the card,
            // six with one unknown drop it.
            if (card.item.size() < static_cast<std::size_t>(RewardOnlineData::MAX_ITEM)) {
                cards[c].Report("item", "fewer than " + std::to_string(RewardOnlineData::MAX_ITEM) +
                                            " items; the card is left out");
                // Later cards move up: if entry 1 is dropped, entry 2 becomes card 1.
                continue;
            }
            result.RewardAds.push_back(std::move(card));
        }
    }
    for (const Vestiary::AssetProblem& problem : problems)
        engine::Debug::LogWarning(problem.Line());
    return result;
}

const RewardOnlineSO& RewardOnlineSO::Shared() {
    // Built once, on the first call; later calls return the same object, so references to it stay
    // valid.
    static const RewardOnlineSO shared = Load(Vestiary::ItemDatabase::Shared());
    return shared;
}
