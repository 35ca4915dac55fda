#pragma once
#include "engine/core/GameObject.h"
#include "game/core/ItemSO.h"
