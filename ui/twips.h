#pragma once

namespace ui {

// The window is laid out in twips (1/1440 inch); every picture is drawn one
// picture pixel to one screen pixel at 15 twips per pixel. This is the one
// place where twips and font points become screen pixels. Font sizes are set
// in pixels, so the layout does not depend on the screen's dpi.

inline constexpr int Twips_Per_Pixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
constexpr int Pixels(int twips)
{
    const int half = Twips_Per_Pixel / 2;
    return twips >= 0 ? (twips + half) / Twips_Per_Pixel
                      : -((-twips + half) / Twips_Per_Pixel);
}

constexpr int Twips(int pixels)
{
    return pixels * Twips_Per_Pixel;
}

// Font points to pixels at 96 dpi (a point is 1/72 inch), rounded.
constexpr int Font_Pixels(double points)
{
    const double pixels = points * 4.0 / 3.0;
    return static_cast<int>(pixels + 0.5);
}

} // namespace ui
