#pragma once
// NoInternetPopup: the dialog the connection watcher opens. Its one button tries again: online, the dialog
// closes; offline, it stays open. Either way the watcher is armed again, so while offline the dialog plays
// its fade-in once more on the next frame.
#include "game/widgets/Popup.h"

class NoInternetPopup : public Popup {
public:
    void OnClickTryAgain();
};
