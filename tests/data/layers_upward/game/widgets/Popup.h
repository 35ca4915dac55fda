#pragma once
#include "game/coordinator/UIManager.h"
#include "game/core/ItemSO.h"
#include "game/widgets/Toast.h"
