#pragma once
#include "game/core/ItemSO.h"
#include "game/widgets/Toast.h"
#include "game/coordinator/UIManager.h"
