#include "lang/texts.h"

namespace lang {

const std::vector<Text_Row> &Texts()
{
    using K = Target_Kind;
    static const std::vector<Text_Row> rows = {
        {"Code_Langue", K::Variable, "EN", "FR"},
        {"Picture2", K::Picture, "btnEN", "btnFR"},
        {"Label11", K::Caption, "Change skins directory", "Changer de répertoire"},
        {"Label9", K::Caption, "Height :", "Hauteur :"},
        {"Lang(1)", K::Caption, "Korvex Skins directory", "Répertoire des skins Korvex"},
        {"Lang(12)", K::Caption, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {"Label8", K::Caption, "Skins Mixer for", "Skins Mixer pour"},
        {"Lang(14)", K::Caption, "Brimlet/Korvex/Solvane Emulator",
         "l'émulateur Brimlet/Korvex/Solvane"},
        {"Option1(0)", K::Caption, "Short Vorn", "réduite"},
        {"Option1(1)", K::Caption, "Full Vorn", "normale"},
        {"Label3", K::Caption, "Skin Top", "Haut du skin"},
        {"Label4", K::Caption, "Skin Bottom", "Bas du skin"},
        {"Command1", K::Caption, "< Prior", "< Préc."},
        {"Command2", K::Caption, "Next >", "Suiv. >"},
        {"Command3", K::Caption, "< Prior", "< Préc."},
        {"Command4", K::Caption, "Next >", "Suiv. >"},
        {"Label7", K::Caption, "Skin name :", "Nom du skin :"},
        {"Msg_Sauver", K::Variable, "Save new skin as ", "Enregistrer sous "},
        {"Msg_Existe", K::Variable, "Sorry ! But this skin already exist !",
         "Désolé ! Mais ce skin existe déjà !"},
        // A skin name is one file name: the save refuses a name with a separator.
        {"Msg_Nom", K::Variable, "Sorry ! But a skin name cannot contain \"/\" !",
         "Désolé ! Mais un nom de skin ne peut pas contenir \"/\" !"},
    };
    return rows;
}

std::string_view Text_In(const Text_Row &row, Language language)
{
    return language == Language::French ? row.french : row.english;
}

Language Language_After(std::string_view code)
{
    return code == "EN" ? Language::French : Language::English;
}

} // namespace lang
