#pragma once
// Warning: the dialog of the dress-up screen's back button. Cancel closes it; OK closes the curtain,
// under which the doll is undressed without saving and the home screen comes back, and closes the dialog.
// OK does nothing while the dialog is still opening or closing.
#include "game/widgets/Popup.h"

class Warning : public Popup {
public:
    void OnclickCancel();
    void OnClickOK();
};
