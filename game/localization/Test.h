#pragma once
// Test: the region check. When it is created it stores, as UserData::IS_RUSIAN, whether the device's
// system language is Russian, at every launch, so a change of the device language shows from the next
// launch on. Create it before anything fetches a text.
#include "engine/core/Component.h"

class Test : public engine::Component {
protected:
    void Awake() override;
};
