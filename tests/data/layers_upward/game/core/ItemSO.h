#pragma once
#include "game/core/ItemModel.h"
