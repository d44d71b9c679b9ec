#pragma once
// Key events as the program reads them: the Windows virtual-key code ('A' to 'Z' for the letter
// keys whatever the shift state, '0' to '9', VK_RETURN ...) and the shift state.
#include <functional>

class QKeyEvent;

namespace ui {

class TObject;

enum TShiftFlag { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4 };
using TShiftState = int;

using TKeyEvent = std::function<void(TObject* sender, int& key, TShiftState shift)>;

namespace detail {
// The virtual-key code of a Qt key event (0 for a key without one) and its shift state.
int VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);
} // namespace detail

} // namespace ui
