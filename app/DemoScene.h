#pragma once
// The engine demo scene (--demo): sprites, a canvas with an image, a Russian text, a scrolling list of
// twenty rows, a button that changes a label when tapped, a sprite with a collider that can be dragged,
// and a text field whose Enter greets the typed name on the label.
void BuildDemoScene();
