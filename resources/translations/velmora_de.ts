<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung anzeigen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Aus Kategorie entfernen</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 ergibt %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Nicht kategorisiert</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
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
        <translation>Aufruf: velmora [OPTION] [BEFEHL]

Velmora Launcher findet Ihre Anwendungen, ordnet sie in Kategorien nach Nutzung
und zeigt sie in einem Launcher, den Sie per Tastenkürzel (Alt+Leertaste), über das
Symbol im Systembereich oder mit `velmora --toggle` aufrufen.

Optionen:
  --toggle            den laufenden Launcher zeigen oder verbergen
  --show, --hide      den laufenden Launcher zeigen bzw. verbergen
  --login-item        verborgen starten, wie beim automatischen Start
  --verbose           Protokolleinträge auch auf die Standardfehlerausgabe schreiben
  -h, --help          diese Hilfe anzeigen
  -v, --version       Version und Build anzeigen

Befehle (ohne Bildschirm nutzbar):
  defaults read KEY           den JSON-Wert einer Einstellung ausgeben
  defaults write KEY JSON     eine Einstellung speichern (z. B. log.advancedLogging true)
  defaults delete KEY         eine Einstellung entfernen
  list [--json]               die Anwendungen nach Kategorie, in der Reihenfolge des Launchers
  search TEXT [--json]        die Suchergebnisse, dann die Antworten von Rechner und Wörterbuch
  calc EXPR                   das Ergebnis des Rechners (Exit-Status 1, wenn EXPR kein Ausdruck ist)
  launch PATH                 die unter PATH gespeicherte Anwendung starten
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: unbekanntes Argument „%1“; siehe --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(einfacher Wert)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>Der Schlüssel „%1“ ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Kein JSON-Wert: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Beispiele: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Fügen Sie Ordner hinzu, damit Velmora die Anwendungen darin anzeigt.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Weitere Ordner hinzufügen</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Keine Ordner hinzugefügt</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Änderungen gelten ab dem nächsten Start von Velmora.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Immer durchsucht: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Launcher ein-/ausblenden:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Symbol im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>In der Fensterleiste anzeigen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Stichwörter und Beschreibungen durchsuchen</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: kein Datenordner (HOME oder XDG_DATA_HOME setzen)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: die Bibliothek kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: Zeitüberschreitung beim Warten auf den Anwendungsindex</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: die Bibliothek in %1 kann gerade nicht gespeichert werden: %2 (sie bleibt unverändert; das Speichern wird wiederholt)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: %1 wurde gestartet, der Aufruf aber nicht gezählt</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: keine Anwendung unter %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: Zeitüberschreitung beim Starten von %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: der Start von %1 wurde nicht in der Bibliothek vermerkt: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>GNOME-Tastaturkürzel entfernen</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>GNOME-Tastaturkürzel hinzufügen</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Anwendungen durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Launcher-Menü</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Keine Dateiverwaltung konnte %1 anzeigen. Die Datei liegt in %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Willkommen bei Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora kann seine Bibliothek unter %1 nicht öffnen: %2.

Ihre angehefteten und ausgeblendeten Anwendungen und Ihre Kategorien sind sicher; nichts wurde verändert. Velmora versucht es alle paar Sekunden erneut.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Symbole durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Tastenkombination eingeben …</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkombination aufnehmen</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Klicken, dann die neue Tastenkombination drücken</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Tastenkombination löschen</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Binden Sie stattdessen diesen Befehl in den Tastatureinstellungen Ihrer Arbeitsumgebung:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Entwickler-Tools</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Actionspiele</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Abenteuerspiele</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Arcade-Spiele</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Brettspiele</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Kartenspiele</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Casinospiele</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Würfelspiele</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Lernspiele</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Familienspiele</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Kinderspiele</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Musikspiele</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Denkspiele</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Rennspiele</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Rollenspiele</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Simulationen</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Sportspiele</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Strategiespiele</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Quizspiele</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Wortspiele</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Grafik und Design</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Gesundheit und Fitness</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lifestyle</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medizin</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produktivität</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Nachschlagewerke</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Soziale Netze</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Dienstprogramme</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Willkommen bei Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Diese Arbeitsumgebung bietet Velmora kein globales Tastenkürzel an. Legen Sie in Ihrer Arbeitsumgebung eine Tastenkombination für „velmora --toggle“ fest.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>das Fenstermenü von GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>die Tastenbelegungen von Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Nur Ordner auf diesem Rechner können hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ist bereits in der Liste.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>Keine Tastenkombination festgelegt.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 ist durch %2 belegt und erreicht Velmora daher nie.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Drücken Sie %1, um Velmora zu öffnen (ein GNOME-Tastaturkürzel startet es).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Es wird geprüft, ob %1 Velmora erreicht …</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Drücken Sie %1, um Velmora zu öffnen.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 funktioniert hier nicht: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora hat ein GNOME-Tastaturkürzel hinzugefügt, das „%1“ ausführt.</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Nehmen Sie oben eine andere Tastenkombination auf und fügen Sie sie dann als GNOME-Tastaturkürzel hinzu, das „%1“ ausführt.</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Fügen Sie ein GNOME-Tastaturkürzel hinzu, das „%1“ ausführt; Velmora ändert nichts an den Einstellungen von GNOME, solange Sie nicht auf „GNOME-Tastaturkürzel hinzufügen“ klicken.</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Fügen Sie diese Zeile zu Ihrer Konfiguration hinzu und laden Sie sie neu:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Erlauben Sie die Tastenkombination von Velmora, wenn Plasma nachfragt, oder legen Sie sie unter Systemeinstellungen › Kurzbefehle › Velmora Launcher fest.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Weisen Sie „%1“ in den Tastatureinstellungen Ihrer Arbeitsumgebung eine Tastenkombination zu.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Nehmen Sie zuerst eine Tastenkombination auf.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Die Tastatureinstellungen von GNOME konnten nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>kein D-Bus-Sitzungsbus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>%1 kann nicht exportiert werden: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>der Name %1 ist auf dem Bus bereits vergeben</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>der Name %1 kann nicht belegt werden: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>angeheftet</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora hat keine Anwendungen gefunden.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Es sucht sie in den Anwendungsordnern dieses Systems (~/.local/share/applications, /usr/share/applications sowie denen von Flatpak und Snap) und in den Ordnern, die Sie in seinen Einstellungen hinzufügen.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Ordnereinstellungen öffnen</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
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
        <translation>Ihre letzten Änderungen konnten nicht gespeichert werden (%1). Velmora behält sie und versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Mit Rechtsklick</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Anwendungen zu Kategorien hinzufügen.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Anwendungen anheften oder ausblenden.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Mit dem Stiftsymbol</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Den Abschnittstitel bearbeiten.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Das Abschnittssymbol ändern.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + Ziffer, um</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>die meistgenutzten Anwendungen schnell zu öffnen.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>schnell eine Kategorie zu wählen.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Velmora starten mit</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Willkommen bei Velmora Launcher!</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Alle Ihre Anwendungen, nur einen Tastendruck entfernt.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>%1 konnte nicht als Tastenkombination festgelegt werden: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Tastenkombination drücken (Esc bricht ab, Rücktaste löscht)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Strg, Alt oder Super zusammen mit der Taste verwenden</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Launcher anzeigen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Velmora Launcher beenden</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>Die Aktualisierungsquelle nennt keine Version.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Aktualisierungen kommen über Ihre Paketverwaltung.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen: %1</translation>
    </message>
</context>
</TS>
