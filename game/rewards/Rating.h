#pragma once
// Rating: asks the player to rate the game. OK closes it and opens the store page (once, however often it
// is tapped while the popup closes), and the return from the store brings no resume advertisement; Cancel
// only closes it.
#include "game/widgets/Popup.h"

class Rating : public Popup {
public:
    static constexpr const char* STORE_URL = "market://details?id=com.quenfield.app";

    void OnclickCancel();
    void OnClickOK();
    void DirectStore();
};
