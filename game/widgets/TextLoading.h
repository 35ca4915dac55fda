#pragma once
// TextLoading: marks the loading screen's label (the loading word and its dots). It holds no data and
// does nothing; it only tells that text element apart.
#include "engine/core/Component.h"

class TextLoading : public engine::Component {};
