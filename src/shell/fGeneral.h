#pragma once
// The general routines that work on controls.

#include <QRect>

class QLabel;

// Sizes an image control to show its picture within rectangle, keeping the
// picture's proportions (see FitImageSize). Does nothing unless enabled is set,
// the control is visible and its picture has a width and height above 0.
void FitImage(QLabel* image, const QRect& rectangle, bool enabled);
