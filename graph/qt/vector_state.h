// Qt's raster drawing (its fills and line rasteriser) can return with the upper halves of the
// wide vector registers still in use. On x86-64 every scalar floating-point instruction that
// follows then pays a state-transition penalty until they are cleared: the curve maths between
// two plotted points ran about ten times slower on the machines measured. The plotters clear them
// after each drawing call; elsewhere this does nothing.
#pragma once

void ClearUpperVectorState();
