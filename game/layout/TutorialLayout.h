#pragma once
// The first-run tutorial's objects and TutorialManager:
//   - on the home screen, step 1: the dimming mask _maskTus1 under the saved-doll list, and over it the
//     overlay Tus1 (Tutorial_1) whose hand glides up to the add tile, with its hint and the tutorial's
//     effects (_partical, _particalStar) by the tile;
//   - on the dress-up screen, the coordinator's tutorial overlay (_tutorial): a
//     stand-in of the save button over it, OnClickTutorial2, which pulses at step 2 (_btnDownLoad) and
//     saves the doll as the save button's own click does (through Tus1's SetSaveDoll). Without a save
//     button the stand-in keeps a place of its own and saves nothing.
// Every piece starts hidden; the tutorial shows them.
class Home;
class TutorialManager;
class UIManager;
namespace Vestiary {
class Gameplay;
}

namespace TutorialLayout {

// gameplay may be null; its save button, when it has one, gives the stand-in its place and picture.
TutorialManager* Build(UIManager& ui, Home& home, Vestiary::Gameplay* gameplay);

} // namespace TutorialLayout
