// The gradients, button images and rounded shapes that give Tolvane's windows their look.
#pragma once

#include "forms/form.h"
#include "forms/picture_box.h"

namespace tolvane {

// Both read their direction from the settings at every call. For a colour that is not valid they return
// false and leave the target as it is.
bool PaintFormGradient(forms::Color base, forms::Color shade, forms::Form& form);
bool PaintButtonGradient(forms::Color base, forms::Color shade, forms::PictureBox& box);

// With the colours in effect.
bool PaintFormGradient(forms::Form& form);

// Draws the picture over what the box shows, enlarged as much as the box is larger than its current picture,
// and makes the result the box's picture.
void PaintButtonImage(forms::PictureBox& box, const platform::Picture& picture);

void RoundFormCorners(forms::Window& window);
void RoundButtonCorners(forms::PictureBox& box);
void RoundSmallBox(forms::PictureBox& box);
void RoundIconBox(forms::PictureBox& box);

}  // namespace tolvane
