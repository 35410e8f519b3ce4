#include "ui/font_warm_up.h"

#include <system_error>

#include <fontconfig/fontconfig.h>

Font_Warm_Up::Font_Warm_Up()
{
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the fonts are then loaded when first needed.
    }
}

Font_Warm_Up::~Font_Warm_Up()
{
    if (m_thread.joinable())
        m_thread.join();
}
