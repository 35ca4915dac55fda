#include "game/layout/StandIn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void StandIn::OnEnable() {
    if (engine::Button* button = _originalButton.Get()) button->SetEnabled(false);
    Follow();
}

void StandIn::OnDisable() {
    if (engine::Button* button = _originalButton.Get()) button->SetEnabled(true);
}

// Every frame, after the input that may have shown or hidden the original and before the frame is drawn.
void StandIn::Update() {
    Follow();
}

void StandIn::Follow() {
    engine::GameObject* original = _original.Get();
    engine::GameObject* standIn = _standIn.Get();
    if (!original || !standIn) return;
    if (standIn->ActiveSelf() != original->ActiveSelf()) standIn->SetActive(original->ActiveSelf());
}
