// Progress bar: Min, Max, Value (no events). Show it with SetVisible; call Refresh() to paint a
// new value while a long blocking operation runs.
#pragma once

#include "ui/control.h"

class ProgressBar : public Control {
public:
    explicit ProgressBar(QWidget* parent);

    double Min() const { return min_; }
    void SetMin(double min);
    double Max() const { return max_; }
    void SetMax(double max);
    double Value() const { return value_; }
    void SetValue(double value);

private:
    void Show();

    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};
