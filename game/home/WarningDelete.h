#pragma once
// WarningDelete: the dialog that asks before the home is cleared of every placed doll and decoration.
#include "game/widgets/Popup.h"

class WarningDelete : public Popup {
public:
    void OnclickCancel();
    // Clears the home (Home::OnClickDelete), then closes.
    void OnClickOK();
};
