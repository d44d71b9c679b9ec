#pragma once
// Handler types. A form binds its handlers by name in its design code:
//   MNew->OnClick = [this](ui::TObject* sender) { MNewClick(sender); };
#include <functional>

namespace ui {

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;
// A tab set's or notebook's change: the handler may clear allowChange to refuse it.
using TTabChangeEvent = std::function<void(TObject* sender, int newTab, bool& allowChange)>;

} // namespace ui
