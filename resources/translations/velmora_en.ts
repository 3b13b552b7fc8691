<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>New Category</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Remove from Category</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 equals %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Pinned</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Not Categorized</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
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
        <translation>Usage: velmora [OPTION] [COMMAND]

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
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>usage: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: unknown argument &quot;%1&quot;; try --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(plain value)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>The key &quot;%1&quot; is not set.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Not a JSON value: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Could not write %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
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
        <translation>Remove %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Add folders to allow Velmora to show apps within them.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Add Other Folders</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>No folders added</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Changes apply the next time Velmora starts.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Always searched: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Startup:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Start at Login</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Appearance:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Toggle Launcher:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Show Tray Icon</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Show in Taskbar</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Match keywords and descriptions</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Search Results</translation>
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
        <translation>velmora: no data folder (set HOME or XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: cannot open the library store: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: timed out waiting for the application index</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>No Results for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: cannot open %1: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: launched %1 without recording the visit</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: no application at %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: timed out launching %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: the launch of %1 was not recorded in the library: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>Remove GNOME Shortcut</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Add GNOME Shortcut</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Search applications</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Launcher Menu</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>No file manager could show %1. It is in %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Start at Login</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Welcome to Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copy Name</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Search Icons</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Expanded</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Collapsed</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Edit Category</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Move Down</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Type Shortcut…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Record Shortcut</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Click, then type the new shortcut</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Clear Shortcut</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Bind this command in your desktop&apos;s keyboard settings instead:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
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
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entertainment</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Action Games</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Adventure Games</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Arcade Games</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Board Games</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Card Games</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Casino Games</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Dice Games</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Educational Games</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Family Games</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Kids Games</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Music Games</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Puzzle Games</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Racing Games</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Role Playing Games</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Simulation Games</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Sports Games</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Strategy Games</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Trivia Games</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Word Games</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Graphics &amp; Design</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Healthcare &amp; Fitness</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Lifestyle</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>News</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Photography</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productivity</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Social Networking</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weather</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Welcome to Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>GNOME&apos;s window menu</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>Openbox&apos;s key bindings</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Only folders on this computer can be added.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 is already in the list.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>No shortcut is set.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 belongs to %2, so it never reaches Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Checking whether %1 reaches Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Press %1 to open Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 does not work here: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Add this line to your configuration and reload it:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Record a shortcut first.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>GNOME&apos;s keyboard settings could not be changed.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>no D-Bus session bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>cannot export %1: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>%1 is already owned on the bus</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>cannot own %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Unhide</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>pinned</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>No Results for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora found no applications.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Open Folder Settings</translation>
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
        <translation>Your last changes could not be saved (%1). Velmora keeps them and tries again.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Right click to</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Add apps to categories.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Pin or hide apps.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Click the pencil icon to</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Edit section title.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Change section icon.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + number to</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>Quickly open top apps.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>Quickly select app categories.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Launch Velmora by</translation>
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
        <translation>Space</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Welcome to Velmora Launcher !</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>All your applications, one key away.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>%1 could not be set as the shortcut: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Type a shortcut (Esc cancels, Backspace clears)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Use Ctrl, Alt or Super with the key</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Show Launcher</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Quit Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>The update feed names no version.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 is available.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 is up to date.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Updates come from your package manager.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Could not check for updates: %1</translation>
    </message>
</context>
</TS>
