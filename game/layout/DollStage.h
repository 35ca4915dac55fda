#pragma once
// The doll on its stage: the main camera's background and the undressed doll, where the
// dress-up screen shows it. The screens that dress it are built on top of this.
namespace Vestiary {
class ModelController;
}

namespace DollStage {
Vestiary::ModelController* Build();
}
