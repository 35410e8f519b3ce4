#include "lang/texts.h"

#include <cerrno>
#include <utility>

namespace lang {

const std::vector<Text_Row> &Texts()
{
    using Id = Control_Id;
    using K = Target_Kind;
    static const std::vector<Text_Row> rows = {
        {Id::Label11, K::Caption, "Change skins directory", "Changer de répertoire"},
        {Id::Label9, K::Caption, "Height :", "Hauteur :"},
        {Id::Lang_1, K::Caption, "Korvex Skins directory", "Répertoire des skins Korvex"},
        {Id::Lang_12, K::Caption, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::Label8, K::Caption, "Skins Mixer for", "Skins Mixer pour"},
        {Id::Lang_14, K::Caption, "Brimlet/Korvex/Solvane Emulator",
         "l'émulateur Brimlet/Korvex/Solvane"},
        {Id::Option1_0, K::Caption, "Short Vorn", "réduite"},
        {Id::Option1_1, K::Caption, "Full Vorn", "normale"},
        {Id::Label3, K::Caption, "Skin Top", "Haut du skin"},
        {Id::Label4, K::Caption, "Skin Bottom", "Bas du skin"},
        {Id::Command1, K::Caption, "< Prior", "< Préc."},
        {Id::Command2, K::Caption, "Next >", "Suiv. >"},
        {Id::Command3, K::Caption, "< Prior", "< Préc."},
        {Id::Command4, K::Caption, "Next >", "Suiv. >"},
        {Id::Label7, K::Caption, "Skin name :", "Nom du skin :"},

        // For assistive tools: controls that show only a picture, the lists,
        // the name field and the preview, and every other focus stop whose
        // caption says too little or nothing.
        {Id::Picture1, K::Accessible_Name, "Change skins directory", "Changer de répertoire"},
        {Id::Picture1, K::Accessible_Description, "Opens or closes the chooser of the skins directory",
         "Ouvre ou ferme le choix du répertoire des skins"},
        {Id::Picture2, K::Accessible_Name, "Save new skin", "Enregistrer"},
        {Id::Picture2, K::Accessible_Description,
         "Saves the chosen top and bottom as a new skin under the name typed",
         "Enregistre le haut et le bas choisis comme nouveau skin sous le nom saisi"},
        {Id::Picture3, K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::Picture3, K::Accessible_Description, "Opens or closes the About panel",
         "Ouvre ou ferme le panneau A propos"},
        {Id::Picture4, K::Accessible_Name, "OK", "OK"},
        {Id::Picture4, K::Accessible_Description, "Takes the chosen directory as skins directory",
         "Prend le répertoire choisi comme répertoire des skins"},
        {Id::Picture5, K::Accessible_Name, "Close", "Fermer"},
        {Id::Picture5, K::Accessible_Description, "Closes the About panel", "Ferme le panneau A propos"},
        {Id::Picture6, K::Accessible_Name, "Cancel", "Annuler"},
        {Id::Picture6, K::Accessible_Description,
         "Closes the directory chooser and keeps the skins directory",
         "Ferme le choix du répertoire et garde le répertoire des skins"},
        {Id::cadenas, K::Accessible_Name, "Link the two lists", "Lier les deux listes"},
        {Id::cadenas, K::Accessible_Description,
         "Padlock: while it is closed, choosing a skin in one list moves the other list to the same place",
         "Cadenas : fermé, le choix d'un skin dans une liste amène l'autre liste à la même place"},
        {Id::ChxLang, K::Accessible_Name, "Switch to French", "Passer en anglais"},
        {Id::ChxLang, K::Accessible_Description, "Shows the window in French",
         "Affiche la fenêtre en anglais"},
        {Id::List1, K::Accessible_Name, "Skin Top", "Haut du skin"},
        {Id::List1, K::Accessible_Description, "The skins of the directory; the one chosen gives the top part",
         "Les skins du répertoire ; celui choisi donne la partie haute"},
        {Id::List2, K::Accessible_Name, "Skin Bottom", "Bas du skin"},
        {Id::List2, K::Accessible_Description,
         "The skins of the directory; the one chosen gives the bottom part",
         "Les skins du répertoire ; celui choisi donne la partie basse"},
        {Id::FicNom, K::Accessible_Name, "Skin name", "Nom du skin"},
        {Id::FicNom, K::Accessible_Description, "The name of the new skin to save",
         "Le nom du nouveau skin à enregistrer"},
        {Id::Vorn, K::Accessible_Name, "Preview", "Aperçu"},
        {Id::Vorn, K::Accessible_Description, "The calculator face as the new skin will look",
         "La face de la calculatrice telle que sera le nouveau skin"},
        {Id::Haut, K::Accessible_Name, "Top part", "Partie haute"},
        {Id::Haut, K::Accessible_Description, "The top picture of the chosen top skin",
         "L'image du haut du skin choisi pour le haut"},
        {Id::Bas, K::Accessible_Name, "Bottom part", "Partie basse"},
        {Id::Bas, K::Accessible_Description, "The bottom picture of the chosen bottom skin",
         "L'image du bas du skin choisi pour le bas"},
        {Id::Alt_Y, K::Accessible_Name, "Switch height", "Changer de hauteur"},
        {Id::Alt_Y, K::Accessible_Description, "Switches between full and short height (Alt+Y)",
         "Passe de la hauteur normale à la hauteur réduite et inversement (Alt+Y)"},
        {Id::Command1, K::Accessible_Description, "Chooses the previous top skin",
         "Choisit le skin précédent pour le haut"},
        {Id::Command2, K::Accessible_Description, "Chooses the next top skin",
         "Choisit le skin suivant pour le haut"},
        {Id::Command3, K::Accessible_Description, "Chooses the previous bottom skin",
         "Choisit le skin précédent pour le bas"},
        {Id::Command4, K::Accessible_Description, "Chooses the next bottom skin",
         "Choisit le skin suivant pour le bas"},
        // The groups of controls, each named by its heading.
        {Id::Frame4, K::Accessible_Name, "Height", "Hauteur"},
        {Id::Frame1, K::Accessible_Name, "Skin Top", "Haut du skin"},
        {Id::Frame2, K::Accessible_Name, "Skin Bottom", "Bas du skin"},
        {Id::Frame3, K::Accessible_Name, "Skin name", "Nom du skin"},
        {Id::Fenetre, K::Accessible_Name, "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
        {Id::Picture22, K::Accessible_Name, "Pocket calculator", "Calculatrice de poche"},
        {Id::ChoixDir, K::Accessible_Name, "Korvex Skins directory", "Répertoire des skins Korvex"},
        {Id::Drive1, K::Accessible_Name, "Drive", "Lecteur"},
        {Id::Drive1, K::Accessible_Description, "The file system that holds the skins directory",
         "Le système de fichiers qui contient le répertoire des skins"},
        {Id::Dir1, K::Accessible_Name, "Directories", "Répertoires"},
        {Id::Dir1, K::Accessible_Description, "A double click or Enter opens a directory",
         "Un double clic ou Entrée ouvre un répertoire"},
    };
    return rows;
}

const std::vector<Message_Row> &Messages()
{
    static const std::vector<Message_Row> rows = {
        {Message::Code_Langue, "EN", "FR"},
        {Message::Msg_Sauver, "Save new skin as ", "Enregistrer sous "},
        {Message::Msg_Existe, "Sorry ! But this skin already exist !", "Désolé ! Mais ce skin existe déjà !"},
        // A skin name is one file name: the save refuses a name with a separator.
        {Message::Msg_Nom, "Sorry ! But a skin name cannot contain \"/\" !",
         "Désolé ! Mais un nom de skin ne peut pas contenir \"/\" !"},
        // Heads the list of the new skin's files that a save could not write.
        {Message::Msg_Partiel, "The new skin could not be written whole:",
         "Le nouveau skin n'a pas pu être écrit en entier :"},
        // Heads the file in the way of a new skin's picture, and why.
        {Message::Msg_Bloque, "Sorry ! But this skin name cannot be used:",
         "Désolé ! Mais ce nom de skin ne peut pas être utilisé :"},
        {Message::Msg_Lien_Brise, "Broken symbolic link", "Lien symbolique brisé"},
        {Message::Msg_Pas_Fichier, "Not a regular file", "N'est pas un fichier ordinaire"},
        // Before the reason: the file is whole, but may not survive a power cut.
        {Message::Msg_Non_Durable, "written, but its folder could not be flushed to disk:",
         "écrit, mais son dossier n'a pas pu être enregistré sur le disque :"},
    };
    return rows;
}

const std::vector<Picture_Row> &Pictures()
{
    static const std::vector<Picture_Row> rows = {
        {Control_Id::Picture2, Control_Id::btnEN, Control_Id::btnFR},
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
        {EDQUOT, "Quota d'espace disque dépassé"},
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
    return Message_In(Message::Code_Langue, language);
}

Control_Id Picture_In(const Picture_Row &row, Language language)
{
    return language == Language::French ? row.french : row.english;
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
