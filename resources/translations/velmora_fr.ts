<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Retirer de la catégorie</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Épinglées</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquées</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Non classées</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: velmora [OPTION] [COMMAND]

Velmora Launcher: finds your applications, keeps them in categories ranked by use,
and shows them in a launcher called up by a hot key (Alt+Space), the tray icon or
`velmora --toggle`.

Options:
  --toggle            show or hide the running launcher
  --show, --hide      show or hide the running launcher
  --login-item        start hidden, as the autostart entry does
  --verbose           mirror log entries to standard error
  -h, --help          show this help
  -v, --version       show the version and build

Commands (no display needed):
  defaults read KEY           print a setting&apos;s JSON value
  defaults write KEY JSON     store a setting (e.g. log.advancedLogging true)
  defaults delete KEY         remove a setting
  list [--json]               the applications by category, in launcher order
  search TEXT [--json]        the search results, then the calculator and dictionary answers
  calc EXPR                   the calculator&apos;s answer (exit 1 when EXPR is no expression)
  launch PATH                 start the application stored at PATH
</source>
        <translation>Utilisation : velmora [OPTION] [COMMANDE]

Velmora Launcher trouve vos applications, les range par catégories selon leur usage
et les affiche dans un lanceur que l’on ouvre par un raccourci clavier (Alt+Espace),
l’icône de la zone de notification ou `velmora --toggle`.

Options:
  --toggle            afficher ou masquer le lanceur en cours d’exécution
  --show, --hide      afficher ou masquer le lanceur en cours d’exécution
  --login-item        démarrer masqué, comme le fait le démarrage automatique
  --verbose           recopier les entrées du journal sur la sortie d’erreur
  -h, --help          afficher cette aide
  -v, --version       afficher la version et le numéro de build

Commandes (sans affichage):
  defaults read KEY           afficher la valeur JSON d’un réglage
  defaults write KEY JSON     enregistrer un réglage (p. ex. log.advancedLogging true)
  defaults delete KEY         supprimer un réglage
  list [--json]               les applications par catégorie, dans l’ordre du lanceur
  search TEXT [--json]        les résultats de recherche, puis les réponses de la calculatrice et du dictionnaire
  calc EXPR                   le résultat de la calculatrice (code 1 si EXPR n’est pas une expression)
  launch PATH                 lancer l’application enregistrée à PATH
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>utilisation : %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora : argument inconnu « %1 » ; essayez --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(valeur simple)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>La clé « %1 » n’est pas définie.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Valeur JSON non valide : %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Exemples : true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Ajoutez des dossiers pour que Velmora affiche les applications qu’ils contiennent.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Ajouter d’autres dossiers</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Aucun dossier ajouté</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Les modifications s’appliquent au prochain démarrage de Velmora.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Dossiers toujours parcourus : %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Démarrage :</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apparence :</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Afficher/masquer le lanceur :</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Afficher l’icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Recherche :</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Rechercher aussi dans les mots-clés et les descriptions</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora : aucun dossier de données (définissez HOME ou XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora : impossible d’ouvrir la bibliothèque : %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora : délai dépassé en attendant l’index des applications</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora : la bibliothèque %1 ne peut pas être enregistrée pour l’instant : %2 (elle reste telle quelle ; l’enregistrement sera retenté)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora : impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora : %1 a été lancé sans que l’ouverture soit comptée</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora : aucune application à %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora : délai dépassé au lancement de %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora : le lancement de %1 n’a pas été enregistré dans la bibliothèque : %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>Supprimer le raccourci GNOME</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Ajouter un raccourci GNOME</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un commentaire</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Menu du lanceur</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher %1. Le fichier se trouve dans %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Bienvenue dans Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora ne peut pas ouvrir sa bibliothèque dans %1 : %2.

Vos applications épinglées et masquées et vos catégories sont intactes ; rien n’a été modifié. Velmora réessaie à quelques secondes d’intervalle.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Rechercher des icônes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Déplié</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Saisissez le raccourci…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Cliquez, puis saisissez le nouveau raccourci</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Associez plutôt cette commande dans les paramètres clavier de votre bureau :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>Économie et entreprise</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Jeux d’action</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Jeux d’aventure</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Jeux d’arcade</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Jeux de société</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Jeux de casino</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Jeux de dés</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Jeux éducatifs</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Jeux en famille</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Jeux pour enfants</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Jeux musicaux</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Jeux de réflexion</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Jeux de course</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Jeux de rôle</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Jeux de simulation</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Jeux de sport</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Jeux de stratégie</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Jeux de culture générale</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Jeux de lettres</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Graphisme et design</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Santé et forme</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Style de vie</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Médecine</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Photographie</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivité</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitaires</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Bienvenue dans Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Ce bureau ne propose pas de raccourci global à Velmora. Associez un raccourci de votre bureau à « velmora --toggle ».</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>le menu de fenêtre de GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>les raccourcis clavier d’Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Seuls les dossiers de cet ordinateur peuvent être ajoutés.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 figure déjà dans la liste.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>Aucun raccourci n’est défini.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 est déjà utilisé par %2 et n’atteint donc jamais Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Appuyez sur %1 pour ouvrir Velmora (un raccourci clavier GNOME le lance).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Vérification que %1 atteint bien Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Appuyez sur %1 pour ouvrir Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 ne fonctionne pas ici : %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora a ajouté un raccourci clavier GNOME qui exécute « %1 ».</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Enregistrez une autre touche ci-dessus, puis ajoutez-la comme raccourci clavier GNOME qui exécute « %1 ».</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Ajoutez un raccourci clavier GNOME qui exécute « %1 » ; Velmora ne modifie rien dans les paramètres de GNOME tant que vous n’appuyez pas sur « Ajouter un raccourci GNOME ».</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Ajoutez cette ligne à votre configuration, puis rechargez-la :</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Autorisez le raccourci de Velmora quand Plasma le demande, ou définissez-le dans Configuration du système › Raccourcis › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Associez « %1 » à une touche dans les paramètres clavier de votre bureau.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Enregistrez d’abord un raccourci.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Impossible de modifier les paramètres clavier de GNOME.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>aucun bus de session D-Bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>impossible d’exporter %1 : %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>le nom %1 est déjà pris sur le bus</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>impossible d’obtenir le nom %1 : %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>épinglée</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masquée</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora n’a trouvé aucune application.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Il les cherche dans les dossiers d’applications de ce système (~/.local/share/applications, /usr/share/applications et ceux de Flatpak et de Snap) et dans les dossiers que vous ajoutez dans ses paramètres.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Ouvrir les paramètres des dossiers</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherViewObject</name>
    <message>
        <source>Your last changes could not be saved (%1). Velmora keeps them and tries again.</source>
        <translation>Vos dernières modifications n’ont pas pu être enregistrées (%1). Velmora les conserve et réessaie.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Clic droit pour</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Ajouter des applications aux catégories.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Épingler ou masquer des applications.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Cliquez sur le crayon pour</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Modifier le titre de la section.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Changer l’icône de la section.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + chiffre pour</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>ouvrir vite vos applications favorites.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>choisir vite une catégorie.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Lancer Velmora avec</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Bienvenue dans Velmora Launcher !</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Toutes vos applications à portée d’une touche.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>Impossible de définir %1 comme raccourci : %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Saisissez un raccourci (Échap annule, Retour arrière efface)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Utilisez Ctrl, Alt ou Super avec la touche</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Afficher le lanceur</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Quitter Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>Le flux de mises à jour n’indique aucune version.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 est disponible.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 est à jour.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Les mises à jour viennent de votre gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossible de rechercher des mises à jour : %1</translation>
    </message>
</context>
</TS>
