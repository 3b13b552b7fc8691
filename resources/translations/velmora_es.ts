<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Quitar de la categoría</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 es igual a %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Fijadas</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ocultas</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Sin categoría</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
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
        <translation>Uso: velmora [OPCIÓN] [ORDEN]

Velmora Launcher encuentra sus aplicaciones, las agrupa en categorías ordenadas por uso
y las muestra en un lanzador que se abre con un atajo de teclado (Alt+Espacio), el
icono de la bandeja o `velmora --toggle`.

Opciones:
  --toggle            mostrar u ocultar el lanzador en ejecución
  --show, --hide      mostrar u ocultar el lanzador en ejecución
  --login-item        iniciar oculto, como lo hace el inicio automático
  --verbose           copiar las entradas del registro en la salida de error
  -h, --help          mostrar esta ayuda
  -v, --version       mostrar la versión y la compilación

Órdenes (no necesitan pantalla):
  defaults read KEY           mostrar el valor JSON de un ajuste
  defaults write KEY JSON     guardar un ajuste (p. ej. log.advancedLogging true)
  defaults delete KEY         eliminar un ajuste
  list [--json]               las aplicaciones por categoría, en el orden del lanzador
  search TEXT [--json]        los resultados de la búsqueda y después las respuestas de la calculadora y el diccionario
  calc EXPR                   la respuesta de la calculadora (sale con 1 si EXPR no es una expresión)
  launch PATH                 iniciar la aplicación guardada en PATH
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: argumento desconocido «%1»; pruebe --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(valor simple)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>La clave «%1» no está definida.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>No es un valor JSON: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Ejemplos: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. No se escribió nada.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Añada carpetas para que Velmora muestre las aplicaciones que contienen.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Añadir otras carpetas</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>No se ha añadido ninguna carpeta</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Los cambios se aplican la próxima vez que se inicie Velmora.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Carpetas en las que siempre se busca: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar al acceder</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Apariencia:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Mostrar u ocultar el lanzador:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostrar el icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Buscar también en palabras clave y descripciones</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: no hay carpeta de datos (defina HOME o XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: no se puede abrir la biblioteca: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: se agotó el tiempo de espera del índice de aplicaciones</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: la biblioteca en %1 no se puede guardar ahora: %2 (se deja como estaba; se volverá a intentar)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: se inició %1 sin registrar el uso</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: no hay ninguna aplicación en %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: se agotó el tiempo al iniciar %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: el inicio de %1 no se registró en la biblioteca: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>Quitar el atajo de GNOME</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Añadir atajo de GNOME</translation>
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
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Menú del lanzador</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Ningún gestor de archivos pudo mostrar %1. El archivo está en %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar al acceder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Le damos la bienvenida a Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora no puede abrir su biblioteca en %1: %2.

Sus aplicaciones fijadas y ocultas y sus categorías están a salvo; no se ha cambiado nada. Velmora vuelve a intentarlo cada pocos segundos.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar el nombre</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Buscar iconos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Editar la categoría</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Escriba el atajo…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Pulse y escriba el nuevo atajo</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Borrar atajo</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Asigne en su lugar este comando en la configuración de teclado de su escritorio:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>Negocios</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimiento</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Juegos de acción</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Juegos de aventura</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Juegos arcade</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Juegos de mesa</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Juegos de cartas</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Juegos de casino</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Juegos de dados</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Juegos educativos</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Juegos familiares</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Juegos infantiles</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Juegos musicales</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Juegos de lógica</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Juegos de carreras</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Juegos de rol</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Juegos de simulación</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Juegos de deportes</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Juegos de estrategia</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Juegos de preguntas</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Juegos de palabras</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Diseño gráfico</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Salud y forma física</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Estilo de vida</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medicina</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Productividad</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Le damos la bienvenida a Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Este escritorio no ofrece a Velmora ningún atajo global. Asigne un atajo de su escritorio a «velmora --toggle».</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>el menú de ventana de GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>los atajos de teclado de Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Solo se pueden añadir carpetas de este equipo.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 ya está en la lista.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>No hay ningún atajo establecido.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 está ocupado por %2, así que nunca llega a Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Pulse %1 para abrir Velmora (lo lanza un atajo de teclado de GNOME).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Comprobando si %1 llega a Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Pulse %1 para abrir Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 no funciona aquí: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora ha añadido un atajo de teclado de GNOME que ejecuta «%1».</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Grabe otra tecla arriba y añádala como atajo de teclado de GNOME que ejecute «%1».</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Añada un atajo de teclado de GNOME que ejecute «%1»; Velmora no cambia nada en la configuración de GNOME a menos que pulse «Añadir atajo de GNOME».</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Añada esta línea a su configuración y vuelva a cargarla:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Permita el atajo de Velmora cuando Plasma lo pida, o establézcalo en Preferencias del sistema › Accesos rápidos › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Asigne «%1» a una tecla en la configuración de teclado de su escritorio.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Grabe primero un atajo.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>No se pudo cambiar la configuración de teclado de GNOME.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>no hay bus de sesión de D-Bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>no se puede exportar %1: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>el nombre %1 ya está ocupado en el bus</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>no se puede obtener el nombre %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fijada</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora no ha encontrado ninguna aplicación.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Las busca en las carpetas de aplicaciones de este sistema (~/.local/share/applications, /usr/share/applications y las de Flatpak y Snap) y en las carpetas que añada en su configuración.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Abrir la configuración de carpetas</translation>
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
        <translation>No se pudieron guardar sus últimos cambios (%1). Velmora los conserva y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Clic derecho para</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Añadir aplicaciones a categorías.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Fijar u ocultar aplicaciones.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Pulse el lápiz para</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Editar el título de la sección.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Cambiar el icono de la sección.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + número para</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>abrir rápido las aplicaciones más usadas.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>elegir rápido una categoría.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Abra Velmora con</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>¡Le damos la bienvenida a Velmora Launcher!</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Todas sus aplicaciones, a una tecla de distancia.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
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
        <translation>Permisos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>No se pudo establecer %1 como atajo: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Escriba un atajo (Esc cancela, Retroceso borra)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Use Ctrl, Alt o Super con la tecla</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Mostrar el lanzador</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Salir de Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>La fuente de actualizaciones no indica ninguna versión.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 está disponible.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 está actualizado.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Las actualizaciones llegan a través de su gestor de paquetes.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>No se pudo buscar actualizaciones: %1</translation>
    </message>
</context>
</TS>
