// Frame: a captioned container. Controls inside it take frame.Widget() as their parent and
// measure Left/Top from the frame's top-left corner. Hiding or disabling the frame hides or
// disables what it holds for the user; the facades of those controls keep their own values.
//
//   Frame& strip = Frame230.Add(0, window);  strip.SetCaption("Input A");
//   Label& name = Label300.Add(0, strip.Widget());
#pragma once

#include "ui/control.h"

#include <string>

class Frame : public Control {
public:
    explicit Frame(QWidget* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};
