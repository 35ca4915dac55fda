#pragma once
// NoInternet: watches the connection every frame and opens the no-internet dialog once the player, while
// offline, has tapped three dress or jacket thumbnails in this run. After the dialog has opened it opens
// again only once its try-again button has re-armed the watcher.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Singleton.h"

class NoInternet : public engine::Singleton<NoInternet> {
public:
    std::int32_t CountClickDress = 0; // dress and jacket thumbnail taps in this run
    bool CheckShowNoInternet = true;  // armed

    // Opens the dialog; the screen coordinator's, handed down by the layout. Unset, nothing opens.
    void SetShowPopup(std::function<void()> showPopup) { _showPopup = std::move(showPopup); }

protected:
    void Update() override;

private:
    std::function<void()> _showPopup;
};
