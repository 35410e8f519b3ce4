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

        // For assistive tools: controls that show only a picture, the lists,
        // the name field and the preview, and every other focus stop whose
        // caption says too little or nothing.
        {"Picture1", K::Accessible_Name, "Change skins directory", "Changer de répertoire"},
        {"Picture1", K::Accessible_Description, "Opens or closes the chooser of the skins directory",
         "Ouvre ou ferme le choix du répertoire des skins"},
        {"Picture2", K::Accessible_Name, "Save new skin", "Enregistrer"},
        {"Picture2", K::Accessible_Description,
         "Saves the chosen top and bottom as a new skin under the name typed",
         "Enregistre le haut et le bas choisis comme nouveau skin sous le nom saisi"},
        {"Picture3", K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {"Picture3", K::Accessible_Description, "Opens or closes the About panel",
         "Ouvre ou ferme le panneau A propos"},
        {"Picture4", K::Accessible_Name, "OK", "OK"},
        {"Picture4", K::Accessible_Description, "Takes the chosen directory as skins directory",
         "Prend le répertoire choisi comme répertoire des skins"},
        {"Picture5", K::Accessible_Name, "Close", "Fermer"},
        {"Picture5", K::Accessible_Description, "Closes the About panel", "Ferme le panneau A propos"},
        {"Picture6", K::Accessible_Name, "Cancel", "Annuler"},
        {"Picture6", K::Accessible_Description,
         "Closes the directory chooser and keeps the skins directory",
         "Ferme le choix du répertoire et garde le répertoire des skins"},
        {"cadenas", K::Accessible_Name, "Link the two lists", "Lier les deux listes"},
        {"cadenas", K::Accessible_Description,
         "Padlock: while it is closed, choosing a skin in one list moves the other list to the same place",
         "Cadenas : fermé, le choix d'un skin dans une liste amène l'autre liste à la même place"},
        {"ChxLang", K::Accessible_Name, "Switch to French", "Passer en anglais"},
        {"ChxLang", K::Accessible_Description, "Shows the window in French",
         "Affiche la fenêtre en anglais"},
        {"List1", K::Accessible_Name, "Skin Top", "Haut du skin"},
        {"List1", K::Accessible_Description, "The skins of the directory; the one chosen gives the top part",
         "Les skins du répertoire ; celui choisi donne la partie haute"},
        {"List2", K::Accessible_Name, "Skin Bottom", "Bas du skin"},
        {"List2", K::Accessible_Description,
         "The skins of the directory; the one chosen gives the bottom part",
         "Les skins du répertoire ; celui choisi donne la partie basse"},
        {"FicNom", K::Accessible_Name, "Skin name", "Nom du skin"},
        {"FicNom", K::Accessible_Description, "The name of the new skin to save",
         "Le nom du nouveau skin à enregistrer"},
        {"Vorn", K::Accessible_Name, "Preview", "Aperçu"},
        {"Vorn", K::Accessible_Description, "The calculator face as the new skin will look",
         "La face de la calculatrice telle que sera le nouveau skin"},
        {"Haut", K::Accessible_Name, "Top part", "Partie haute"},
        {"Haut", K::Accessible_Description, "The top picture of the chosen top skin",
         "L'image du haut du skin choisi pour le haut"},
        {"Bas", K::Accessible_Name, "Bottom part", "Partie basse"},
        {"Bas", K::Accessible_Description, "The bottom picture of the chosen bottom skin",
         "L'image du bas du skin choisi pour le bas"},
        {"Alt_Y", K::Accessible_Name, "Switch height", "Changer de hauteur"},
        {"Alt_Y", K::Accessible_Description, "Switches between full and short height (Alt+Y)",
         "Passe de la hauteur normale à la hauteur réduite et inversement (Alt+Y)"},
        {"Command1", K::Accessible_Description, "Chooses the previous top skin",
         "Choisit le skin précédent pour le haut"},
        {"Command2", K::Accessible_Description, "Chooses the next top skin",
         "Choisit le skin suivant pour le haut"},
        {"Command3", K::Accessible_Description, "Chooses the previous bottom skin",
         "Choisit le skin précédent pour le bas"},
        {"Command4", K::Accessible_Description, "Chooses the next bottom skin",
         "Choisit le skin suivant pour le bas"},
        {"cado", K::Accessible_Name, "Open padlock", "Cadenas ouvert"},
        {"cadf", K::Accessible_Name, "Closed padlock", "Cadenas fermé"},
        {"Fenetre", K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {"Picture22", K::Accessible_Name, "Pocket calculator", "Calculatrice de poche"},
        {"ChoixDir", K::Accessible_Name, "Korvex Skins directory", "Répertoire des skins Korvex"},
        // A drop-down list is named by its current item on this platform.
        {"Drive1", K::Accessible_Description, "The file system that holds the skins directory",
         "Le système de fichiers qui contient le répertoire des skins"},
        {"Dir1", K::Accessible_Name, "Directories", "Répertoires"},
        {"Dir1", K::Accessible_Description, "A double click or Enter opens a directory",
         "Un double clic ou Entrée ouvre un répertoire"},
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
