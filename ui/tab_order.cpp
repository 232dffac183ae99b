/*
 * Links each listed control's widget into Qt's tab order directly after the previous one.
 */
#include "ui/tab_order.h"

#include "ui/control.h"

void SetTabOrder(std::initializer_list<const Control*> controls)
{
    const Control* before = nullptr;
    for (const Control* control : controls) {
        if (before != nullptr)
            QWidget::setTabOrder(before->Widget(), control->Widget());
        before = control;
    }
}
