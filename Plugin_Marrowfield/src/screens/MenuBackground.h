#pragma once

/// The two looks of the sheet behind the menus. Neither applies unless it has both "bg" and the slide show.
namespace Mfd::MenuBackground {

/// A still picture, for a game that is paused.
void showVeil();
void showSlideShow();

} // namespace Mfd::MenuBackground
