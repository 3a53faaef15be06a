#pragma once

// The pages that show web sites, PDF documents and videos, and the administration page (whose imports
// make PDF and video thumbnails), live in the VantorelKiosk.Viewers QML module: a library of its own,
// loaded when one of them is first shown, so that the kiosk starts without the web engine, the PDF
// library and multimedia. The other pages name them by their class names.
namespace VantorelKiosk::ViewerPages {

inline constexpr char Module[] = "VantorelKiosk.Viewers";

inline constexpr char ConfigurationPage[] = "VantorelKiosk::ConfigurationPage";
inline constexpr char FullScreenPdf[] = "VantorelKiosk::FullScreenPdf";
inline constexpr char FullScreenVideo[] = "VantorelKiosk::FullScreenVideo";
inline constexpr char SiteViewPage[] = "VantorelKiosk::SiteViewPage";
inline constexpr char SplitLayout[] = "VantorelKiosk::SplitLayout";

} // namespace VantorelKiosk::ViewerPages
