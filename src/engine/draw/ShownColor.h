#pragma once
// The colour a graphic is drawn in, past its own colour: greyed by the
// grayscale material or a disabled widget, darker while pressed. The
// drawing and whoever judges what it draws (the readability check) share it.

#include "engine/Color.h"

namespace engine {

class GameObject;
class Image;
class Text;

// Each channel within 0..1.
Color Clamped(Color c);
Color Greyed(Color c);
// An image given the grayscale material; a widget in its disabled state.
bool InGreyMaterial(const Image* image);
bool InDisabledState(const GameObject& object);
// An image or text given the grayscale material is drawn grey, as that
// shader would.
Color ShownInMaterial(const Image* image, Color c);
Color ShownInMaterial(const Text& text, Color c);
// How a widget's state shows: greyed when disabled, darker when pressed.
Color ShownInState(const GameObject& object, Color c);

}  // namespace engine
