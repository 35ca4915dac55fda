#pragma once
// The popup templates, registered under "Popup/<name>" for the screen coordinator to make when it wakes.
namespace PopupTemplates {

void RegisterAll();

} // namespace PopupTemplates
