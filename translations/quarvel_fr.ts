<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Skinner</name>
    <message>
        <source>Change skins directory</source>
        <translation>Changer de répertoire</translation>
    </message>
    <message>
        <source>Skin Bottom</source>
        <translation>Bas du skin</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suiv. &gt;</translation>
    </message>
    <message>
        <source>Chooses the next bottom skin</source>
        <translation>Choisit le skin suivant pour le bas</translation>
    </message>
    <message>
        <source>&lt; Prior</source>
        <translation>&lt; Préc.</translation>
    </message>
    <message>
        <source>Chooses the previous bottom skin</source>
        <translation>Choisit le skin précédent pour le bas</translation>
    </message>
    <message>
        <source>The skins of the directory; the one chosen gives the bottom part</source>
        <translation>Les skins du répertoire ; celui choisi donne la partie basse</translation>
    </message>
    <message>
        <source>Skin name</source>
        <translation>Nom du skin</translation>
    </message>
    <message>
        <source>Skin name :</source>
        <translation>Nom du skin :</translation>
    </message>
    <message>
        <source>The name of the new skin to save</source>
        <translation>Le nom du nouveau skin à enregistrer</translation>
    </message>
    <message>
        <source>Save new skin</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saves the chosen top and bottom as a new skin under the name typed</source>
        <translation>Enregistre le haut et le bas choisis comme nouveau skin sous le nom saisi</translation>
    </message>
    <message>
        <source>About Korvex Skins Mixer</source>
        <translation>A propos de Korvex Skins Mixer</translation>
    </message>
    <message>
        <source>Skins Mixer for</source>
        <translation>Skins Mixer pour</translation>
    </message>
    <message>
        <source>Brimlet/Korvex/Solvane Emulator</source>
        <translation>l&apos;émulateur Brimlet/Korvex/Solvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the About panel</source>
        <translation>Ferme le panneau A propos</translation>
    </message>
    <message>
        <source>Pocket calculator</source>
        <translation>Calculatrice de poche</translation>
    </message>
    <message>
        <source>Opens or closes the About panel</source>
        <translation>Ouvre ou ferme le panneau A propos</translation>
    </message>
    <message>
        <source>Skin Top</source>
        <translation>Haut du skin</translation>
    </message>
    <message>
        <source>Chooses the next top skin</source>
        <translation>Choisit le skin suivant pour le haut</translation>
    </message>
    <message>
        <source>Chooses the previous top skin</source>
        <translation>Choisit le skin précédent pour le haut</translation>
    </message>
    <message>
        <source>The skins of the directory; the one chosen gives the top part</source>
        <translation>Les skins du répertoire ; celui choisi donne la partie haute</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Short Vorn</source>
        <translation>réduite</translation>
    </message>
    <message>
        <source>Full Vorn</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Opens or closes the chooser of the skins directory</source>
        <translation>Ouvre ou ferme le choix du répertoire des skins</translation>
    </message>
    <message>
        <source>Link the two lists</source>
        <translation>Lier les deux listes</translation>
    </message>
    <message>
        <source>Padlock: while it is closed, choosing a skin in one list moves the other list to the same place</source>
        <translation>Cadenas : fermé, le choix d&apos;un skin dans une liste amène l&apos;autre liste à la même place</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The calculator face as the new skin will look</source>
        <translation>La face de la calculatrice telle que sera le nouveau skin</translation>
    </message>
    <message>
        <source>Top part</source>
        <translation>Partie haute</translation>
    </message>
    <message>
        <source>The top picture of the chosen top skin</source>
        <translation>L&apos;image du haut du skin choisi pour le haut</translation>
    </message>
    <message>
        <source>Bottom part</source>
        <translation>Partie basse</translation>
    </message>
    <message>
        <source>The bottom picture of the chosen bottom skin</source>
        <translation>L&apos;image du bas du skin choisi pour le bas</translation>
    </message>
    <message>
        <source>Korvex Skins directory</source>
        <translation>Répertoire des skins Korvex</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>The file system that holds the skins directory</source>
        <translation>Le système de fichiers qui contient le répertoire des skins</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Répertoires</translation>
    </message>
    <message>
        <source>A double click or Enter opens a directory</source>
        <translation>Un double clic ou Entrée ouvre un répertoire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the chosen directory as skins directory</source>
        <translation>Prend le répertoire choisi comme répertoire des skins</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the directory chooser and keeps the skins directory</source>
        <translation>Ferme le choix du répertoire et garde le répertoire des skins</translation>
    </message>
    <message>
        <source>Switch to French</source>
        <translation>Passer en anglais</translation>
    </message>
    <message>
        <source>Shows the window in French</source>
        <translation>Affiche la fenêtre en anglais</translation>
    </message>
</context>
<context>
    <name>catalogue_model</name>
    <message>
        <source>Missing: %1</source>
        <translation>Manquant : %1</translation>
    </message>
    <message>
        <source>Cannot be shown: %1</source>
        <translation>Illisible : %1</translation>
    </message>
</context>
<context>
    <name>import_flow</name>
    <message>
        <source>Skins and skin archives (%1);;All files (*)</source>
        <translation>Skins et archives de skins (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import skins</source>
        <translation>Importer des skins</translation>
    </message>
    <message>
        <source>Share “%1” as archive</source>
        <translation>Partager « %1 » en archive</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives zip (*.zip)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Importing %1…</source>
        <translation>Import de %1…</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>For all that remain</source>
        <translation>Pour tous les suivants</translation>
    </message>
    <message>
        <source>A skin named “%1” is in the skins folder already. What should become of the one in “%2”?</source>
        <translation>Un skin nommé « %1 » est déjà dans le répertoire des skins. Que faire de celui de « %2 » ?</translation>
    </message>
</context>
<context>
    <name>import_messages</name>
    <message>
        <source>%1 (the old one is in the trash)</source>
        <translation>%1 (l&apos;ancien est dans la corbeille)</translation>
    </message>
    <message>
        <source>%1, without %2</source>
        <translation>%1, sans %2</translation>
    </message>
    <message>
        <source>not a skin name on this system</source>
        <translation>pas un nom de skin sur ce système</translation>
    </message>
    <message>
        <source>a skin of that name is there already</source>
        <translation>un skin de ce nom est déjà là</translation>
    </message>
    <message>
        <source>%1 stands in the way: %2</source>
        <translation>%1 est en travers : %2</translation>
    </message>
    <message>
        <source>%1 stands in the way</source>
        <translation>%1 est en travers</translation>
    </message>
    <message>
        <source>a skin before it in this import has that name</source>
        <translation>un skin précédent de cet import porte ce nom</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>not a skin&apos;s file</source>
        <translation>pas un fichier de skin</translation>
    </message>
    <message>
        <source>no skin&apos;s bottom picture beside it</source>
        <translation>aucune image du bas de skin à côté</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>neither a skin archive (.zip, .tar, .tar.gz, .tgz), a folder nor a skin&apos;s file</source>
        <translation>ni une archive de skins (.zip, .tar, .tar.gz, .tgz), ni un dossier, ni un fichier de skin</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé : %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>it holds no skin</source>
        <translation>ne contient aucun skin</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Skins imported:</source>
        <translation>Skins importés :</translation>
    </message>
    <message>
        <source>Skins skipped:</source>
        <translation>Skins ignorés :</translation>
    </message>
    <message>
        <source>Files left out:</source>
        <translation>Fichiers laissés de côté :</translation>
    </message>
    <message>
        <source>Sources refused:</source>
        <translation>Sources refusées :</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing of the source it was reading was kept, and the skins imported before it stay.</source>
        <translation>L&apos;import a été annulé : rien de la source en cours de lecture n&apos;a été gardé, et les skins importés avant elle restent.</translation>
    </message>
    <message>
        <source>No skin was imported.</source>
        <translation>Aucun skin n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Skins imported: %1</source>
        <translation>Skins importés : %1</translation>
    </message>
    <message>
        <source>Skins skipped: %1</source>
        <translation>Skins ignorés : %1</translation>
    </message>
    <message>
        <source>Files left out: %1</source>
        <translation>Fichiers laissés de côté : %1</translation>
    </message>
    <message>
        <source>Sources refused: %1</source>
        <translation>Sources refusées : %1</translation>
    </message>
    <message>
        <source>Files not written whole: %1</source>
        <translation>Fichiers non écrits en entier : %1</translation>
    </message>
    <message>
        <source>Only files and folders on this computer can be imported: skin archives (.zip, .tar, .tar.gz, .tgz), folders of skins or a skin&apos;s files.</source>
        <translation>Seuls des fichiers et dossiers de cet ordinateur peuvent être importés : archives de skins (.zip, .tar, .tar.gz, .tgz), dossiers de skins ou fichiers d&apos;un skin.</translation>
    </message>
    <message>
        <source>This skin is no longer in the skins folder: nothing was written.</source>
        <translation>Ce skin n&apos;est plus dans le répertoire des skins : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>“%1” is there already and was not replaced: nothing was written. Share the skin under another name, or move that file away first.</source>
        <translation>« %1 » existe déjà et n&apos;a pas été remplacé : rien n&apos;a été écrit. Partagez le skin sous un autre nom, ou déplacez d&apos;abord ce fichier.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2. Nothing was written.</source>
        <translation>« %1 » n&apos;a pas pu être écrit : %2. Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>save_messages</name>
    <message>
        <source>Broken symbolic link</source>
        <translation>Lien symbolique brisé</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Sorry ! But this skin name cannot be used:
%1 : %2</source>
        <translation>Désolé ! Mais ce nom de skin ne peut pas être utilisé :
%1 : %2</translation>
    </message>
    <message>
        <source>Save new skin as %1 ?</source>
        <translation>Enregistrer sous %1 ?</translation>
    </message>
    <message>
        <source>Sorry ! But a skin name cannot contain %1 !</source>
        <translation>Désolé ! Mais un nom de skin ne peut pas contenir %1 !</translation>
    </message>
    <message>
        <source>Sorry ! But this skin already exist !</source>
        <translation>Désolé ! Mais ce skin existe déjà !</translation>
    </message>
    <message>
        <source>The new skin could not be written whole:</source>
        <translation>Le nouveau skin n&apos;a pas pu être écrit en entier :</translation>
    </message>
    <message>
        <source>written, but its folder could not be flushed to disk: %1</source>
        <translation>écrit, mais son dossier n&apos;a pas pu être enregistré sur le disque : %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 (%2) : %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>Sorry ! But a skin name cannot begin with %1 !</source>
        <translation>Désolé ! Mais un nom de skin ne peut pas commencer par %1 !</translation>
    </message>
    <message>
        <source>written in part, without the lines of %1: %2</source>
        <translation>écrit en partie, sans les lignes de %1 : %2</translation>
    </message>
</context>
<context>
    <name>skin_menu</name>
    <message>
        <source>Move to the trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Import skins…</source>
        <translation>Importer des skins…</translation>
    </message>
    <message>
        <source>Share “%1” as archive…</source>
        <translation>Partager « %1 » en archive…</translation>
    </message>
    <message>
        <source>Undo move to the trash</source>
        <translation>Annuler la mise à la corbeille</translation>
    </message>
    <message>
        <source>Undo rename</source>
        <translation>Annuler le renommage</translation>
    </message>
</context>
<context>
    <name>system_errors</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Aucun périphérique ou adresse</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier texte occupé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota d&apos;espace disque dépassé</translation>
    </message>
</context>
<context>
    <name>tidy_messages</name>
    <message>
        <source>The skin “%1” could not be moved to the trash:</source>
        <translation>Le skin « %1 » n&apos;a pas pu être mis à la corbeille :</translation>
    </message>
    <message>
        <source>The skin “%1” could not be deleted:</source>
        <translation>Le skin « %1 » n&apos;a pas pu être supprimé :</translation>
    </message>
    <message>
        <source>The skin “%1” could not be renamed:</source>
        <translation>Le skin « %1 » n&apos;a pas pu être renommé :</translation>
    </message>
    <message>
        <source>The last action could not be undone:</source>
        <translation>La dernière action n&apos;a pas pu être annulée :</translation>
    </message>
    <message>
        <source>These files could not be removed: %1</source>
        <translation>Ces fichiers n&apos;ont pas pu être supprimés : %1</translation>
    </message>
    <message>
        <source>These files could not be put back: %1</source>
        <translation>Ces fichiers n&apos;ont pas pu être remis en place : %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Move the skin “%1” to the trash ?</source>
        <translation>Mettre le skin « %1 » à la corbeille ?</translation>
    </message>
    <message>
        <source>The skins folder has no trash. Delete the skin “%1” for good ?</source>
        <translation>Le dossier des skins n&apos;a pas de corbeille. Supprimer définitivement le skin « %1 » ?</translation>
    </message>
    <message>
        <source>The files of “%1” will be gone and cannot be brought back. Delete them ?</source>
        <translation>Les fichiers de « %1 » seront perdus sans retour possible. Les supprimer ?</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New name of the skin “%1”:</source>
        <translation>Nouveau nom du skin « %1 » :</translation>
    </message>
    <message>
        <source>Another action is under way: try again once it is over.</source>
        <translation>Une autre action est en cours : réessayez une fois qu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The skin “%1” is no longer in the folder.</source>
        <translation>Le skin « %1 » n&apos;est plus dans le dossier.</translation>
    </message>
    <message>
        <source>The last action was not undone: %1 is there already.</source>
        <translation>La dernière action n&apos;a pas été annulée : %1 existe déjà.</translation>
    </message>
</context>
</TS>
