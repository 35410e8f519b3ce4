#include "tools/sample_skins.h"

namespace {

using picture_drawing::FaceScheme;

FaceScheme oceanScheme()
{
    FaceScheme scheme;
    scheme.panel = QColor(16, 52, 98);
    scheme.panelShine = QColor(40, 92, 150);
    scheme.bezel = QColor(12, 28, 48);
    scheme.display = QColor(190, 205, 190);
    scheme.displayText = QColor(20, 30, 36);
    scheme.brand = QColor(170, 225, 245);
    scheme.strip = QColor(10, 30, 56);
    scheme.stripRule = QColor(60, 200, 215);
    scheme.keyboard = QColor(18, 36, 62);
    scheme.keyFace = QColor(42, 84, 130);
    scheme.keyText = QColor(235, 248, 255);
    scheme.digitFace = QColor(205, 228, 240);
    scheme.digitText = QColor(12, 40, 72);
    scheme.shiftFace = QColor(40, 190, 205);
    scheme.shiftLabel = QColor(110, 215, 235);
    scheme.modelText = QColor(170, 225, 245);
    scheme.brandText = QStringLiteral("BRIMLET");
    scheme.modelName = QStringLiteral("BRIMLET 15C");
    return scheme;
}

FaceScheme forestScheme()
{
    FaceScheme scheme;
    scheme.panel = QColor(34, 80, 44);
    scheme.panelShine = QColor(70, 120, 70);
    scheme.bezel = QColor(30, 40, 28);
    scheme.display = QColor(12, 20, 12);
    scheme.displayText = QColor(130, 240, 110);
    scheme.brand = QColor(238, 214, 140);
    scheme.strip = QColor(26, 40, 26);
    scheme.stripRule = QColor(222, 190, 80);
    scheme.keyboard = QColor(58, 48, 36);
    scheme.keyFace = QColor(96, 80, 58);
    scheme.keyText = QColor(250, 240, 214);
    scheme.digitFace = QColor(236, 226, 196);
    scheme.digitText = QColor(50, 40, 26);
    scheme.shiftFace = QColor(222, 190, 80);
    scheme.shiftLabel = QColor(232, 200, 100);
    scheme.modelText = QColor(238, 214, 140);
    scheme.brandText = QStringLiteral("SOLVANE");
    scheme.modelName = QStringLiteral("SOLVANE 7");
    return scheme;
}

FaceScheme sunsetScheme()
{
    FaceScheme scheme;
    scheme.panel = QColor(214, 96, 30);
    scheme.panelShine = QColor(250, 170, 70);
    scheme.bezel = QColor(70, 26, 60);
    scheme.display = QColor(30, 8, 26);
    scheme.displayText = QColor(255, 110, 80);
    scheme.brand = QColor(255, 240, 210);
    scheme.strip = QColor(60, 20, 56);
    scheme.stripRule = QColor(255, 200, 70);
    scheme.keyboard = QColor(76, 30, 72);
    scheme.keyFace = QColor(130, 56, 120);
    scheme.keyText = QColor(255, 236, 220);
    scheme.digitFace = QColor(255, 196, 120);
    scheme.digitText = QColor(76, 24, 40);
    scheme.shiftFace = QColor(255, 200, 70);
    scheme.shiftLabel = QColor(255, 190, 90);
    scheme.modelText = QColor(255, 210, 150);
    scheme.brandText = QStringLiteral("KORVEX");
    scheme.modelName = QStringLiteral("KORVEX 42S");
    return scheme;
}

FaceScheme ivoryScheme()
{
    FaceScheme scheme;
    scheme.panel = QColor(226, 218, 200);
    scheme.panelShine = QColor(246, 242, 232);
    scheme.bezel = QColor(96, 92, 86);
    scheme.display = QColor(172, 184, 160);
    scheme.displayText = QColor(30, 34, 30);
    scheme.brand = QColor(90, 60, 40);
    scheme.strip = QColor(200, 190, 170);
    scheme.stripRule = QColor(150, 70, 40);
    scheme.keyboard = QColor(214, 206, 188);
    scheme.keyFace = QColor(92, 88, 84);
    scheme.keyText = QColor(250, 250, 246);
    scheme.digitFace = QColor(250, 248, 240);
    scheme.digitText = QColor(40, 40, 40);
    scheme.shiftFace = QColor(60, 110, 180);
    scheme.shiftLabel = QColor(50, 90, 160);
    scheme.modelText = QColor(90, 60, 40);
    scheme.brandText = QStringLiteral("BRIMLET");
    scheme.modelName = QStringLiteral("BRIMLET 11");
    return scheme;
}

} // namespace

std::optional<picture_drawing::FaceScheme> sampleScheme(const QString &name)
{
    const std::pair<const char *, picture_drawing::FaceScheme (*)()> schemes[] = {
        {"Classic", picture_drawing::classicScheme}, {"Ocean", oceanScheme}, {"Forest", forestScheme},
        {"Sunset", sunsetScheme},                    {"Ivory", ivoryScheme},
    };
    for (const auto &[scheme_name, scheme] : schemes) {
        if (name == QLatin1String(scheme_name))
            return scheme();
    }
    return std::nullopt;
}
