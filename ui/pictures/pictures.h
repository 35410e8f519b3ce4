#pragma once

// The window's pictures, embedded as resources when the program is built.
// Every path below loads with QImage/QPixmap at run time; nothing is read from disk.
// This is the one list of them: window_pictures.cpp draws each one under the
// file name of its path, and the build embeds what it draws.
namespace pictures {

inline constexpr const char *Top_Face = ":/pictures/top_face.png";             // 354 x 170
inline constexpr const char *Bottom_Face = ":/pictures/bottom_face.png";       // 354 x 458
inline constexpr const char *Save_Button_En = ":/pictures/save_en.png";        // 120 x 24
inline constexpr const char *Save_Button_Fr = ":/pictures/save_fr.png";        // 120 x 24
inline constexpr const char *Ok_Button = ":/pictures/ok.png";                  // 42 x 24
inline constexpr const char *Cancel_Button = ":/pictures/cancel.png";          // 42 x 24
inline constexpr const char *About_Button = ":/pictures/about.png";            // 32 x 28
inline constexpr const char *Close_Button = ":/pictures/close.png";            // 13 x 13
inline constexpr const char *Padlock_Open = ":/pictures/padlock_open.png";     // 48 x 48
inline constexpr const char *Padlock_Closed = ":/pictures/padlock_closed.png"; // 48 x 48
inline constexpr const char *Flag = ":/pictures/flag.png";                     // 32 x 21
inline constexpr const char *Logo = ":/pictures/logo.png";                     // 64 x 64
inline constexpr const char *About_Picture = ":/pictures/about_picture.png";   // 48 x 48
inline constexpr const char *Hand = ":/pictures/hand.png";                     // 32 x 32
inline constexpr const char *Icon48 = ":/pictures/icon_48.png";
inline constexpr const char *Icon32 = ":/pictures/icon_32.png";
inline constexpr const char *Icon24 = ":/pictures/icon_24.png";
inline constexpr const char *Icon16 = ":/pictures/icon_16.png";

// The hand pointer's hotspot: the tip of the index finger.
inline constexpr int Hand_Hotspot_X = 12;
inline constexpr int Hand_Hotspot_Y = 1;

} // namespace pictures
