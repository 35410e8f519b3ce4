#pragma once

namespace ui {

// The window measures its outer place and size in twips (1/1440 inch), and
// its form's places in pixels were made from twips: every picture is drawn
// one picture pixel to one screen pixel at 15 twips per pixel. This is the
// one place where twips become screen pixels.

inline constexpr int Twips_Per_Pixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
constexpr int Pixels(int twips)
{
    const int half = Twips_Per_Pixel / 2;
    return twips >= 0 ? (twips + half) / Twips_Per_Pixel : -((-twips + half) / Twips_Per_Pixel);
}

constexpr int Twips(int pixels)
{
    return pixels * Twips_Per_Pixel;
}

} // namespace ui
