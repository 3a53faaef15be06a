#pragma once

namespace VantorelKiosk {

// An empty view model that nothing constructs.
class MainPageViewModel
{ };

} // namespace VantorelKiosk
