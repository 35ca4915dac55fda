#pragma once
// The engine demo scene (--demo): sprites, a canvas with an image, a Russian text, a scrolling list of
// twenty rows, a button that changes a label when tapped, and a sprite with a collider that can be dragged.
void BuildDemoScene();
