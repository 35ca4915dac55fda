#pragma once
// LocalDataInGame: the start-up pass. When its object is created — the first object of the scene, before
// any screen reads a preference — every start-up key that the store lacks is written with its default,
// in a fixed order; a value already stored is never changed. "days" takes the minute (0-59) of the local
// clock, the simulated one when set.
#include "engine/core/Component.h"

class LocalDataInGame : public engine::Component {
public:
    // The pass itself; Awake runs it.
    static void WriteMissingDefaults();

protected:
    void Awake() override { WriteMissingDefaults(); }
};
