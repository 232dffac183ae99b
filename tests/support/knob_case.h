// One row of a knob's table: slider position, code, value and the box's text with a point and
// with a comma.
#pragma once

struct KnobCase {
    int slider;
    int code;
    double value;
    const char* text;
    const char* commaText;
};
