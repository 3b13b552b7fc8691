<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Убрать из категории</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 равно %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>Закреплённые</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрытые</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Без категории</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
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
        <translation>Использование: velmora [ПАРАМЕТР] [КОМАНДА]

Velmora Launcher находит ваши приложения, раскладывает их по категориям в порядке
использования и показывает в лаунчере, который вызывается сочетанием клавиш
(Alt+Пробел), значком в системном лотке или командой `velmora --toggle`.

Параметры:
  --toggle            показать или скрыть запущенный лаунчер
  --show, --hide      показать или скрыть запущенный лаунчер
  --login-item        запуститься скрытым, как при автозапуске
  --verbose           дублировать записи журнала в стандартный поток ошибок
  -h, --help          показать эту справку
  -v, --version       показать версию и номер сборки

Команды (экран не нужен):
  defaults read KEY           вывести значение настройки в JSON
  defaults write KEY JSON     сохранить настройку (например, log.advancedLogging true)
  defaults delete KEY         удалить настройку
  list [--json]               приложения по категориям, в порядке лаунчера
  search TEXT [--json]        результаты поиска, затем ответы калькулятора и словаря
  calc EXPR                   ответ калькулятора (код выхода 1, если EXPR не выражение)
  launch PATH                 запустить приложение, сохранённое по пути PATH
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>использование: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: неизвестный аргумент «%1»; см. --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(простое значение)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>Ключ «%1» не задан.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Это не значение JSON: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Примеры: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Ничего не записано.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Добавьте папки, чтобы Velmora показывал приложения из них.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Добавить другие папки</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Папки не добавлены</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>Изменения вступят в силу при следующем запуске Velmora.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Всегда просматриваются: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Запуск:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Внешний вид:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Показать/скрыть лаунчер:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Показывать значок в системном лотке</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Показывать на панели задач</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Искать также по ключевым словам и описаниям</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: нет папки данных (задайте HOME или XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: не удаётся открыть библиотеку: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: истекло время ожидания индекса приложений</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: библиотеку %1 сейчас нельзя сохранить: %2 (она остаётся без изменений; сохранение будет повторено)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Нет результатов для «%1»</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: %1 запущено, но запуск не учтён</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: по пути %1 нет приложения</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: истекло время запуска %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: запуск %1 не записан в библиотеку: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>Удалить комбинацию клавиш GNOME</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Добавить комбинацию клавиш GNOME</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Поиск приложений</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>Меню лаунчера</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Ни один файловый менеджер не смог показать %1. Файл находится в папке %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Добро пожаловать в Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora не может открыть свою библиотеку по пути %1: %2.

Закреплённые и скрытые приложения и категории в сохранности; ничего не изменено. Velmora повторяет попытку каждые несколько секунд.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Копировать имя</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Поиск значков</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>Развёрнуто</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Свёрнуто</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Изменить категорию</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Нажмите сочетание клавиш…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Записать сочетание клавиш</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Щёлкните и нажмите новое сочетание клавиш</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Очистить сочетание клавиш</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Вместо этого назначьте эту команду в настройках клавиатуры вашего рабочего стола:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>Бизнес</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Инструменты разработчика</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Развлечения</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Финансы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Экшен</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Аркады</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Настольные игры</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Карточные игры</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Казино</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Игры в кости</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Обучающие игры</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Семейные игры</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Детские игры</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Музыкальные игры</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Головоломки</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Гонки</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Ролевые игры</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Симуляторы</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Спортивные игры</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Викторины</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Словесные игры</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Графика и дизайн</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Здоровье и фитнес</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Медицина</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Фотография</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Социальные сети</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Путешествия</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Утилиты</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Добро пожаловать в Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Этот рабочий стол не предоставляет Velmora глобальных сочетаний клавиш. Назначьте сочетание клавиш рабочего стола на «velmora --toggle».</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>меню окна GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>привязки клавиш Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Можно добавлять только папки на этом компьютере.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 уже есть в списке.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>Сочетание клавиш не задано.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 занято (%2), поэтому не доходит до Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Нажмите %1, чтобы открыть Velmora (его запускает комбинация клавиш GNOME).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Проверка, доходит ли %1 до Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Нажмите %1, чтобы открыть Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 здесь не работает: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora добавил комбинацию клавиш GNOME, которая выполняет «%1».</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Запишите выше другое сочетание, затем добавьте его как комбинацию клавиш GNOME, которая выполняет «%1».</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Добавьте комбинацию клавиш GNOME, которая выполняет «%1»; Velmora ничего не меняет в настройках GNOME, пока вы не нажмёте «Добавить комбинацию клавиш GNOME».</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Добавьте эту строку в конфигурацию и перезагрузите её:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Разрешите сочетание клавиш Velmora, когда Plasma спросит, или задайте его в Параметры системы › Комбинации клавиш › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Назначьте команде «%1» клавишу в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Сначала запишите сочетание клавиш.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Не удалось изменить настройки клавиатуры GNOME.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>нет сеансовой шины D-Bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>не удаётся экспортировать %1: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>имя %1 на шине уже занято</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>не удаётся занять имя %1: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>закреплено</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>скрыто</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Нет результатов для «%1»</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora не нашёл ни одного приложения.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Он ищет их в папках приложений этой системы (~/.local/share/applications, /usr/share/applications и папках Flatpak и Snap), а также в папках, которые вы добавите в его настройках.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Открыть настройки папок</translation>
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
        <translation>Не удалось сохранить последние изменения (%1). Velmora не теряет их и повторит попытку.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Щелчок правой кнопкой, чтобы</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Добавлять приложения в категории.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Закреплять или скрывать приложения.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Нажмите на карандаш, чтобы</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Изменить название раздела.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Сменить значок раздела.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + цифра, чтобы</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>быстро открывать частые приложения.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>быстро выбирать категорию.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Откройте Velmora сочетанием</translation>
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
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Добро пожаловать в Velmora Launcher!</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Все ваши приложения — на расстоянии одного нажатия.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>Не удалось назначить %1 сочетанием клавиш: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Нажмите сочетание (Esc — отмена, Backspace — очистить)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Используйте Ctrl, Alt или Super вместе с клавишей</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Показать лаунчер</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Выйти из Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>В ленте обновлений не указана версия.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Доступен Velmora Launcher %1.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 — последняя версия.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Обновления приходят через менеджер пакетов.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
</context>
</TS>
