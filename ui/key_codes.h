// The key codes the facades' UserKeyDown methods take (33 Page Up, 34 Page Down, 35 End,
// 36 Home, 37 Left, 38 Up, 39 Right, 40 Down, as the text box reports them), and the code of a
// pressed Qt key.
#pragma once

#include <Qt>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

constexpr int16_t KeyPageUp = 33;
constexpr int16_t KeyPageDown = 34;
constexpr int16_t KeyEnd = 35;
constexpr int16_t KeyHome = 36;
constexpr int16_t KeyLeft = 37;
constexpr int16_t KeyUp = 38;
constexpr int16_t KeyRight = 39;
constexpr int16_t KeyDown = 40;

// The shift bits a key or mouse handler sees: 1 Shift, 2 Ctrl, 4 Alt.
int16_t ShiftBits(Qt::KeyboardModifiers modifiers);

// The code of Page Up/Down, End, Home or an arrow pressed without Alt, or -1 for any other key.
int16_t MovingKeyCode(const QKeyEvent& key);

// Gives the moving keys pressed on `widget` (those `takes` accepts; all when it is empty) to
// `keyDown` before Qt's own key rules see them; other keys go on to the widget.
void RouteMovingKeys(QWidget* widget, std::function<void(int16_t keyCode)> keyDown,
                     std::function<bool(int16_t keyCode)> takes = {});
