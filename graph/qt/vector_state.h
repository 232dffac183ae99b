// Qt's raster drawing (its fills and line rasteriser) can return with the upper halves of the
// wide vector registers still in use. On x86-64 every scalar floating-point instruction that
// follows then pays a state-transition penalty until they are cleared: the curve maths between
// two plotted points ran about ten times slower on the machines measured. The background paint
// clears them after it, as a background that is not a plain copy is drawn by Qt; the plotters'
// lines are written without Qt's painter and need no clearing. Elsewhere this does nothing.
#pragma once

void ClearUpperVectorState();
