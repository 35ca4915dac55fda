#pragma once
// AutoPass: a marker component without behaviour; layout objects carry it where the authored scene
// has one.
#include "engine/core/Component.h"

class AutoPass : public engine::Component {};
