#include "lang/texts.h"

#include <cerrno>
#include <utility>

namespace lang {

const std::vector<Text_Row> &Texts()
{
    using Id = controls::Control_Id;
    using K = Target_Kind;
    static const std::vector<Text_Row> rows = {
        {Id::Hint_Label, K::Caption, "Change skins directory", "Changer de répertoire"},
        {Id::Height_Heading, K::Caption, "Height :", "Hauteur :"},
        {Id::Directory_Heading, K::Caption, "Korvex Skins directory", "Répertoire des skins Korvex"},
        {Id::About_Heading, K::Caption, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::About_Mixer_Line, K::Caption, "Skins Mixer for", "Skins Mixer pour"},
        {Id::About_Emulator_Line, K::Caption, "Brimlet/Korvex/Solvane Emulator",
         "l'émulateur Brimlet/Korvex/Solvane"},
        {Id::Short_Height_Option, K::Caption, "Short Vorn", "réduite"},
        {Id::Full_Height_Option, K::Caption, "Full Vorn", "normale"},
        {Id::Top_Heading, K::Caption, "Skin Top", "Haut du skin"},
        {Id::Bottom_Heading, K::Caption, "Skin Bottom", "Bas du skin"},
        {Id::Top_Prior_Button, K::Caption, "< Prior", "< Préc."},
        {Id::Top_Next_Button, K::Caption, "Next >", "Suiv. >"},
        {Id::Bottom_Prior_Button, K::Caption, "< Prior", "< Préc."},
        {Id::Bottom_Next_Button, K::Caption, "Next >", "Suiv. >"},
        {Id::Name_Heading, K::Caption, "Skin name :", "Nom du skin :"},

        // For assistive tools: controls that show only a picture, the lists,
        // the name field and the preview, and every other focus stop whose
        // caption says too little or nothing.
        {Id::Directory_Button, K::Accessible_Name, "Change skins directory", "Changer de répertoire"},
        {Id::Directory_Button, K::Accessible_Description, "Opens or closes the chooser of the skins directory",
         "Ouvre ou ferme le choix du répertoire des skins"},
        {Id::Save_Button, K::Accessible_Name, "Save new skin", "Enregistrer"},
        {Id::Save_Button, K::Accessible_Description,
         "Saves the chosen top and bottom as a new skin under the name typed",
         "Enregistre le haut et le bas choisis comme nouveau skin sous le nom saisi"},
        {Id::About_Button, K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::About_Button, K::Accessible_Description, "Opens or closes the About panel",
         "Ouvre ou ferme le panneau A propos"},
        {Id::Directory_Ok_Button, K::Accessible_Name, "OK", "OK"},
        {Id::Directory_Ok_Button, K::Accessible_Description, "Takes the chosen directory as skins directory",
         "Prend le répertoire choisi comme répertoire des skins"},
        {Id::About_Close_Button, K::Accessible_Name, "Close", "Fermer"},
        {Id::About_Close_Button, K::Accessible_Description, "Closes the About panel", "Ferme le panneau A propos"},
        {Id::Directory_Cancel_Button, K::Accessible_Name, "Cancel", "Annuler"},
        {Id::Directory_Cancel_Button, K::Accessible_Description,
         "Closes the directory chooser and keeps the skins directory",
         "Ferme le choix du répertoire et garde le répertoire des skins"},
        {Id::Link_Button, K::Accessible_Name, "Link the two lists", "Lier les deux listes"},
        {Id::Link_Button, K::Accessible_Description,
         "Padlock: while it is closed, choosing a skin in one list moves the other list to the same place",
         "Cadenas : fermé, le choix d'un skin dans une liste amène l'autre liste à la même place"},
        {Id::Language_Button, K::Accessible_Name, "Switch to French", "Passer en anglais"},
        {Id::Language_Button, K::Accessible_Description, "Shows the window in French",
         "Affiche la fenêtre en anglais"},
        {Id::Top_List, K::Accessible_Name, "Skin Top", "Haut du skin"},
        {Id::Top_List, K::Accessible_Description, "The skins of the directory; the one chosen gives the top part",
         "Les skins du répertoire ; celui choisi donne la partie haute"},
        {Id::Bottom_List, K::Accessible_Name, "Skin Bottom", "Bas du skin"},
        {Id::Bottom_List, K::Accessible_Description,
         "The skins of the directory; the one chosen gives the bottom part",
         "Les skins du répertoire ; celui choisi donne la partie basse"},
        {Id::Name_Field, K::Accessible_Name, "Skin name", "Nom du skin"},
        {Id::Name_Field, K::Accessible_Description, "The name of the new skin to save",
         "Le nom du nouveau skin à enregistrer"},
        {Id::Preview, K::Accessible_Name, "Preview", "Aperçu"},
        {Id::Preview, K::Accessible_Description, "The calculator face as the new skin will look",
         "La face de la calculatrice telle que sera le nouveau skin"},
        {Id::Top_Preview, K::Accessible_Name, "Top part", "Partie haute"},
        {Id::Top_Preview, K::Accessible_Description, "The top picture of the chosen top skin",
         "L'image du haut du skin choisi pour le haut"},
        {Id::Bottom_Preview, K::Accessible_Name, "Bottom part", "Partie basse"},
        {Id::Bottom_Preview, K::Accessible_Description, "The bottom picture of the chosen bottom skin",
         "L'image du bas du skin choisi pour le bas"},
        {Id::Top_Prior_Button, K::Accessible_Description, "Chooses the previous top skin",
         "Choisit le skin précédent pour le haut"},
        {Id::Top_Next_Button, K::Accessible_Description, "Chooses the next top skin",
         "Choisit le skin suivant pour le haut"},
        {Id::Bottom_Prior_Button, K::Accessible_Description, "Chooses the previous bottom skin",
         "Choisit le skin précédent pour le bas"},
        {Id::Bottom_Next_Button, K::Accessible_Description, "Chooses the next bottom skin",
         "Choisit le skin suivant pour le bas"},
        // The groups of controls, each named by its heading.
        {Id::Height_Group, K::Accessible_Name, "Height", "Hauteur"},
        {Id::Top_Group, K::Accessible_Name, "Skin Top", "Haut du skin"},
        {Id::Bottom_Group, K::Accessible_Name, "Skin Bottom", "Bas du skin"},
        {Id::Save_Group, K::Accessible_Name, "Skin name", "Nom du skin"},
        {Id::About_Panel, K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::About_Calculator_Picture, K::Accessible_Name, "Pocket calculator", "Calculatrice de poche"},
        {Id::Directory_Panel, K::Accessible_Name, "Korvex Skins directory", "Répertoire des skins Korvex"},
        {Id::Drive_Box, K::Accessible_Name, "Drive", "Lecteur"},
        {Id::Drive_Box, K::Accessible_Description, "The file system that holds the skins directory",
         "Le système de fichiers qui contient le répertoire des skins"},
        {Id::Directory_List, K::Accessible_Name, "Directories", "Répertoires"},
        {Id::Directory_List, K::Accessible_Description, "A double click or Enter opens a directory",
         "Un double clic ou Entrée ouvre un répertoire"},
    };
    return rows;
}

const std::vector<Message_Row> &Messages()
{
    static const std::vector<Message_Row> rows = {
        {Message::Language_Code, "EN", "FR"},
        {Message::Save_Question, "Save new skin as %1 ?", "Enregistrer sous %1 ?"},
        {Message::Name_Taken, "Sorry ! But this skin already exist !", "Désolé ! Mais ce skin existe déjà !"},
        // A skin name is one file name: the save refuses a name with a
        // separator. %1 is the characters the system's rule refuses ("/" in
        // double quotes on Linux), which depend on the system, not on the
        // language; or the code of a control character the name holds
        // ("U+0009"), which no listing shows plainly.
        {Message::Not_A_Skin_Name, "Sorry ! But a skin name cannot contain %1 !",
         "Désolé ! Mais un nom de skin ne peut pas contenir %1 !"},
        // A name whose files Linux hides, so that its skin would never be
        // listed: %1 is "." in double quotes.
        {Message::Hidden_Name, "Sorry ! But a skin name cannot begin with %1 !",
         "Désolé ! Mais un nom de skin ne peut pas commencer par %1 !"},
        // Heads the list of the new skin's files that a save could not write.
        {Message::Written_In_Part, "The new skin could not be written whole:",
         "Le nouveau skin n'a pas pu être écrit en entier :"},
        // The file in the way of a new skin's picture, and why.
        {Message::Name_Blocked, "Sorry ! But this skin name cannot be used:\n%1 : %2",
         "Désolé ! Mais ce nom de skin ne peut pas être utilisé :\n%1 : %2"},
        // A line of the list under Written_In_Part: the file, and why; or the
        // file, the file whose failure kept it from being written, and why.
        {Message::Unwritten_File, "%1 : %2", "%1 : %2"},
        {Message::Unwritten_File_Through, "%1 (%2) : %3", "%1 (%2) : %3"},
        {Message::Broken_Link, "Broken symbolic link", "Lien symbolique brisé"},
        {Message::Not_A_Regular_File, "Not a regular file", "N'est pas un fichier ordinaire"},
        // Why, with the system's reason: the file is whole, but may not
        // survive a power cut.
        {Message::Not_Flushed, "written, but its folder could not be flushed to disk: %1",
         "écrit, mais son dossier n'a pas pu être enregistré sur le disque : %1"},
        // Why, with the source that could not be read and the system's
        // reason: the new .msk is in place, with the other source's lines.
        {Message::Written_In_Part_Without, "written in part, without the lines of %1: %2",
         "écrit en partie, sans les lignes de %1 : %2"},
    };
    return rows;
}

std::string_view Message_In(Message message, Language language)
{
    for (const Message_Row &row : Messages()) {
        if (row.message == message)
            return language == Language::French ? row.french : row.english;
    }
    return {};
}

std::string_view System_Error_In(int error, Language language)
{
    // The C library's own French wording of each error.
    static const std::pair<int, const char *> french[] = {
        {EPERM, "Opération non permise"},
        {ENOENT, "Aucun fichier ou dossier de ce type"},
        {EIO, "Erreur d'entrée/sortie"},
        {ENXIO, "Aucun périphérique ou adresse"},
        {ENOMEM, "Impossible d'allouer de la mémoire"},
        {EACCES, "Permission non accordée"},
        {EBUSY, "Périphérique ou ressource occupé"},
        {EEXIST, "Le fichier existe"},
        {ENOTDIR, "N'est pas un dossier"},
        {EISDIR, "Est un dossier"},
        {EINVAL, "Argument invalide"},
        {ENFILE, "Trop de fichiers ouverts dans le système"},
        {EMFILE, "Trop de fichiers ouverts"},
        {ETXTBSY, "Fichier texte occupé"},
        {EFBIG, "Fichier trop volumineux"},
        {ENOSPC, "Aucun espace disponible sur le périphérique"},
        {EROFS, "Système de fichiers accessible en lecture seulement"},
        {ENAMETOOLONG, "Nom de fichier trop long"},
        {ELOOP, "Trop de niveaux de liens symboliques"},
#ifdef EDQUOT // Windows has none: a full quota is ENOSPC there
        {EDQUOT, "Quota d'espace disque dépassé"},
#endif
    };
    if (language != Language::French)
        return {};
    for (const auto &[code, text] : french) {
        if (code == error)
            return text;
    }
    return {};
}

std::string_view Code_Of(Language language)
{
    return Message_In(Message::Language_Code, language);
}

std::string_view Text_In(const Text_Row &row, Language language)
{
    return language == Language::French ? row.french : row.english;
}

Language Language_Of(std::string_view code)
{
    return code == Code_Of(Language::English) ? Language::English : Language::French;
}

Language Other(Language language)
{
    return language == Language::English ? Language::French : Language::English;
}

} // namespace lang
