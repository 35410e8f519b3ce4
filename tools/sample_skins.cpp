#include "tools/sample_skins.h"

namespace sample_skins {

namespace {

using picture_drawing::Face_Scheme;

Face_Scheme Ocean_Scheme()
{
    Face_Scheme scheme;
    scheme.panel = QColor(16, 52, 98);
    scheme.panel_shine = QColor(40, 92, 150);
    scheme.bezel = QColor(12, 28, 48);
    scheme.display = QColor(190, 205, 190);
    scheme.display_text = QColor(20, 30, 36);
    scheme.brand = QColor(170, 225, 245);
    scheme.strip = QColor(10, 30, 56);
    scheme.strip_rule = QColor(60, 200, 215);
    scheme.keyboard = QColor(18, 36, 62);
    scheme.key_face = QColor(42, 84, 130);
    scheme.key_text = QColor(235, 248, 255);
    scheme.digit_face = QColor(205, 228, 240);
    scheme.digit_text = QColor(12, 40, 72);
    scheme.shift_face = QColor(40, 190, 205);
    scheme.shift_label = QColor(110, 215, 235);
    scheme.model_text = QColor(170, 225, 245);
    scheme.brand_text = QStringLiteral("BRIMLET");
    scheme.model_name = QStringLiteral("BRIMLET 15C");
    return scheme;
}

Face_Scheme Forest_Scheme()
{
    Face_Scheme scheme;
    scheme.panel = QColor(34, 80, 44);
    scheme.panel_shine = QColor(70, 120, 70);
    scheme.bezel = QColor(30, 40, 28);
    scheme.display = QColor(12, 20, 12);
    scheme.display_text = QColor(130, 240, 110);
    scheme.brand = QColor(238, 214, 140);
    scheme.strip = QColor(26, 40, 26);
    scheme.strip_rule = QColor(222, 190, 80);
    scheme.keyboard = QColor(58, 48, 36);
    scheme.key_face = QColor(96, 80, 58);
    scheme.key_text = QColor(250, 240, 214);
    scheme.digit_face = QColor(236, 226, 196);
    scheme.digit_text = QColor(50, 40, 26);
    scheme.shift_face = QColor(222, 190, 80);
    scheme.shift_label = QColor(232, 200, 100);
    scheme.model_text = QColor(238, 214, 140);
    scheme.brand_text = QStringLiteral("SOLVANE");
    scheme.model_name = QStringLiteral("SOLVANE 7");
    return scheme;
}

Face_Scheme Sunset_Scheme()
{
    Face_Scheme scheme;
    scheme.panel = QColor(214, 96, 30);
    scheme.panel_shine = QColor(250, 170, 70);
    scheme.bezel = QColor(70, 26, 60);
    scheme.display = QColor(30, 8, 26);
    scheme.display_text = QColor(255, 110, 80);
    scheme.brand = QColor(255, 240, 210);
    scheme.strip = QColor(60, 20, 56);
    scheme.strip_rule = QColor(255, 200, 70);
    scheme.keyboard = QColor(76, 30, 72);
    scheme.key_face = QColor(130, 56, 120);
    scheme.key_text = QColor(255, 236, 220);
    scheme.digit_face = QColor(255, 196, 120);
    scheme.digit_text = QColor(76, 24, 40);
    scheme.shift_face = QColor(255, 200, 70);
    scheme.shift_label = QColor(255, 190, 90);
    scheme.model_text = QColor(255, 210, 150);
    scheme.brand_text = QStringLiteral("KORVEX");
    scheme.model_name = QStringLiteral("KORVEX 42S");
    return scheme;
}

Face_Scheme Ivory_Scheme()
{
    Face_Scheme scheme;
    scheme.panel = QColor(226, 218, 200);
    scheme.panel_shine = QColor(246, 242, 232);
    scheme.bezel = QColor(96, 92, 86);
    scheme.display = QColor(172, 184, 160);
    scheme.display_text = QColor(30, 34, 30);
    scheme.brand = QColor(90, 60, 40);
    scheme.strip = QColor(200, 190, 170);
    scheme.strip_rule = QColor(150, 70, 40);
    scheme.keyboard = QColor(214, 206, 188);
    scheme.key_face = QColor(92, 88, 84);
    scheme.key_text = QColor(250, 250, 246);
    scheme.digit_face = QColor(250, 248, 240);
    scheme.digit_text = QColor(40, 40, 40);
    scheme.shift_face = QColor(60, 110, 180);
    scheme.shift_label = QColor(50, 90, 160);
    scheme.model_text = QColor(90, 60, 40);
    scheme.brand_text = QStringLiteral("BRIMLET");
    scheme.model_name = QStringLiteral("BRIMLET 11");
    return scheme;
}

} // namespace

std::optional<picture_drawing::Face_Scheme> Sample_Scheme(const QString &name)
{
    const std::pair<const char *, picture_drawing::Face_Scheme (*)()> schemes[] = {
        {"Classic", picture_drawing::Classic_Scheme},
        {"Ocean", Ocean_Scheme},
        {"Forest", Forest_Scheme},
        {"Sunset", Sunset_Scheme},
        {"Ivory", Ivory_Scheme},
    };
    for (const auto &[scheme_name, scheme] : schemes) {
        if (name == QLatin1String(scheme_name))
            return scheme();
    }
    return std::nullopt;
}

} // namespace sample_skins
