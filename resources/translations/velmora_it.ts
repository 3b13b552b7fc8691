<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Rimuovi dalla categoria</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 è uguale a %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Fissate</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascoste</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Senza categoria</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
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
        <translation>Uso: velmora [OPZIONE] [COMANDO]

Velmora Launcher trova le applicazioni, le raccoglie in categorie ordinate per uso
e le mostra in un launcher che si apre con una scorciatoia da tastiera (Alt+Spazio),
l’icona nell’area di notifica o `velmora --toggle`.

Opzioni:
  --toggle            mostra o nasconde il launcher in esecuzione
  --show, --hide      mostra o nasconde il launcher in esecuzione
  --login-item        avvia nascosto, come fa l’avvio automatico
  --verbose           copia le voci del registro sullo standard error
  -h, --help          mostra questo aiuto
  -v, --version       mostra versione e build

Comandi (non serve uno schermo):
  defaults read KEY           stampa il valore JSON di un’impostazione
  defaults write KEY JSON     salva un’impostazione (ad es. log.advancedLogging true)
  defaults delete KEY         rimuove un’impostazione
  list [--json]               le applicazioni per categoria, nell’ordine del launcher
  search TEXT [--json]        i risultati della ricerca, poi le risposte di calcolatrice e dizionario
  calc EXPR                   il risultato della calcolatrice (esce con 1 se EXPR non è un’espressione)
  launch PATH                 avvia l’applicazione salvata in PATH
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: argomento sconosciuto «%1»; provare --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(valore semplice)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>La chiave «%1» non è impostata.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Non è un valore JSON: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Esempi: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Aggiungi delle cartelle per permettere a Velmora di mostrare le applicazioni che contengono.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Aggiungi altre cartelle</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Nessuna cartella aggiunta</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Le modifiche hanno effetto al prossimo avvio di Velmora.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Cartelle sempre esaminate: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Avvio:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Aspetto:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Mostra/nascondi il launcher:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostra l’icona nell’area di notifica</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ricerca:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Cerca anche in parole chiave e descrizioni</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: nessuna cartella dei dati (impostare HOME o XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: impossibile aprire la libreria: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: tempo scaduto in attesa dell’indice delle applicazioni</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: la libreria in %1 non può essere salvata ora: %2 (resta com’era; il salvataggio verrà ritentato)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: %1 avviato senza registrarne l’uso</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: nessuna applicazione in %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: tempo scaduto nell’avvio di %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: l’avvio di %1 non è stato registrato nella libreria: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>Rimuovi la scorciatoia di GNOME</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Aggiungi scorciatoia di GNOME</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia un commento</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Cerca applicazioni</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Menu del launcher</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Nessun gestore file è riuscito a mostrare %1. Il file si trova in %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Benvenuto in Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora non riesce ad aprire la sua libreria in %1: %2.

Le applicazioni fissate e nascoste e le categorie sono al sicuro; non è stato modificato nulla. Velmora riprova a intervalli di pochi secondi.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copia il nome</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Cerca icone</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Modifica categoria</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Digita la scorciatoia…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Fai clic, poi digita la nuova scorciatoia</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Cancella scorciatoia</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Associa invece questo comando nelle impostazioni della tastiera del tuo desktop:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>Economia</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Sviluppatori</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Intrattenimento</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanza</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Giochi d’azione</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Giochi d’avventura</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Giochi arcade</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Giochi da tavolo</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Giochi di carte</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Giochi da casinò</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Giochi di dadi</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Giochi educativi</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Giochi per famiglie</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Giochi per bambini</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Giochi musicali</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Giochi rompicapo</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Giochi di corse</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Giochi di ruolo</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Giochi di simulazione</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Giochi sportivi</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Giochi di strategia</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Giochi a quiz</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Giochi di parole</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Grafica e design</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Salute e benessere</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Stile di vita</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Consultazione</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Social network</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utility</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Benvenuto in Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Questo desktop non offre a Velmora alcuna scorciatoia globale. Associa una scorciatoia del desktop a «velmora --toggle».</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>menu della finestra di GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>scorciatoie da tastiera di Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>È possibile aggiungere solo cartelle di questo computer.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 è già nell’elenco.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>Nessuna scorciatoia impostata.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 è già occupata (%2), quindi non arriva mai a Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Premi %1 per aprire Velmora (lo avvia una scorciatoia da tastiera di GNOME).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Verifica che %1 arrivi a Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Premi %1 per aprire Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 non funziona qui: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora ha aggiunto una scorciatoia da tastiera di GNOME che esegue «%1».</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Registra un altro tasto qui sopra, poi aggiungilo come scorciatoia da tastiera di GNOME che esegue «%1».</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Aggiungi una scorciatoia da tastiera di GNOME che esegua «%1»; Velmora non modifica nulla nelle impostazioni di GNOME finché non premi «Aggiungi scorciatoia di GNOME».</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Aggiungi questa riga alla configurazione e ricaricala:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Consenti la scorciatoia di Velmora quando Plasma lo chiede, oppure impostala in Impostazioni di sistema › Scorciatoie › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Associa «%1» a un tasto nelle impostazioni della tastiera del tuo desktop.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Registra prima una scorciatoia.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Impossibile modificare le impostazioni della tastiera di GNOME.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>nessun bus di sessione D-Bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>impossibile esportare %1: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>il nome %1 è già occupato sul bus</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>impossibile ottenere il nome %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Rimuovi fissaggio</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fissata</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>nascosta</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora non ha trovato alcuna applicazione.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Le cerca nelle cartelle delle applicazioni di questo sistema (~/.local/share/applications, /usr/share/applications e quelle di Flatpak e Snap) e nelle cartelle che aggiungi nelle sue impostazioni.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Apri le impostazioni delle cartelle</translation>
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
        <translation>Impossibile salvare le ultime modifiche (%1). Velmora le conserva e riprova.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Clic destro per</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Aggiungere applicazioni alle categorie.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Fissare o nascondere applicazioni.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Fai clic sulla matita per</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Modificare il titolo della sezione.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Cambiare l’icona della sezione.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + numero per</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>aprire subito le applicazioni più usate.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>scegliere subito una categoria.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Avvia Velmora con</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Benvenuto in Velmora Launcher!</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Tutte le tue applicazioni a portata di tasto.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>Impossibile impostare %1 come scorciatoia: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Digita una scorciatoia (Esc annulla, Backspace cancella)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Usa Ctrl, Alt o Super insieme al tasto</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Mostra il launcher</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Esci da Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>Il feed degli aggiornamenti non indica alcuna versione.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 è disponibile.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 è aggiornato.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Gli aggiornamenti arrivano dal gestore dei pacchetti.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Impossibile verificare gli aggiornamenti: %1</translation>
    </message>
</context>
</TS>
