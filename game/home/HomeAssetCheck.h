#pragma once
// The authoring check of the home screen's data, run by CI (tools/check_assets) beside the wardrobe's:
//   - one home catalog for each CatalogID 0..3; the backgrounds' (0) has slot DEFAULT, the others not
//     (a DEFAULT picture would replace the background instead of being placed); tab icons exist;
//   - every picture folder of the four sets holds pictures;
//   - ItemHomeSO has one TypeItem per CatalogID 0..3, every picture of a set has exactly one lock entry
//     and every lock entry has a picture.
// Each problem names the asset file and the field.
#include "game/core/AssetProblem.h"

Vestiary::AssetProblems CheckHomeAssets();
