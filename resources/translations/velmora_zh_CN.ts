<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新建类别</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>从类别中移除</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 等于 %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>未分类</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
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
        <translation>用法：velmora [选项] [命令]

Velmora Launcher 会找到您的应用程序，按使用频率将其归入各个分类，
并在启动器中显示；可通过快捷键 (Alt+Space)、托盘图标或
`velmora --toggle` 打开启动器。

选项:
  --toggle            显示或隐藏正在运行的启动器
  --show, --hide      显示或隐藏正在运行的启动器
  --login-item        以隐藏方式启动，与开机自启相同
  --verbose           将日志条目同时输出到标准错误
  -h, --help          显示此帮助
  -v, --version       显示版本和构建号

命令（无需显示器）:
  defaults read KEY           输出某项设置的 JSON 值
  defaults write KEY JSON     保存一项设置（例如 log.advancedLogging true）
  defaults delete KEY         删除一项设置
  list [--json]               按分类列出应用程序，顺序与启动器相同
  search TEXT [--json]        搜索结果，然后是计算器和词典的答案
  calc EXPR                   计算器的结果（EXPR 不是表达式时退出码为 1）
  launch PATH                 启动保存在 PATH 的应用程序
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora：未知参数“%1”；请参阅 --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>（普通值）</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>键“%1”未设置。</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>不是 JSON 值：%1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>示例：true、640、&quot;grid&quot;、[&quot;/opt/apps&quot;]。未写入任何内容。</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>释义</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>添加文件夹，让 Velmora 显示其中的应用程序。</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>添加其他文件夹</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>未添加文件夹</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>更改将在 Velmora 下次启动时生效。</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>始终搜索的文件夹：%1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>启动：</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外观：</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>显示/隐藏启动器：</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>在系统托盘显示图标</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>在任务栏显示</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>同时匹配关键词和描述</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora：没有数据文件夹（请设置 HOME 或 XDG_DATA_HOME）</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora：无法打开资料库：%1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora：等待应用程序索引超时</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora：位于 %1 的资料库暂时无法保存：%2（内容保持不变，将重试保存）</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora：无法打开 %1：%2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora：已启动 %1，但未记录此次使用</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora：%1 处没有应用程序</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora：启动 %1 超时</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora：%1 的启动未记录到资料库：%2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>移除 GNOME 快捷键</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>添加 GNOME 快捷键</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>搜索应用程序</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 个结果</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>启动器菜单</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>没有文件管理器能够显示 %1。该文件位于 %2 中。</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>欢迎使用 Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora 无法打开位于 %1 的资料库：%2。

您固定的项目、隐藏的应用程序和类别都安然无恙，未做任何更改。Velmora 每隔几秒会重试一次。</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>复制名称</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>搜索图标</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>编辑类别</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>请按快捷键…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>点击后按下新的快捷键</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>清除快捷键</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>请改为在桌面的键盘设置中绑定此命令：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>商务</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>开发工具</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娱乐</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>财务</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>动作游戏</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>冒险游戏</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>街机游戏</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>棋盘游戏</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>卡牌游戏</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>赌场游戏</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>骰子游戏</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>教育游戏</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>家庭游戏</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>儿童游戏</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>音乐游戏</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>益智游戏</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>赛车游戏</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>角色扮演游戏</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>模拟游戏</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>体育游戏</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>策略游戏</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>问答游戏</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>文字游戏</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>图形和设计</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>健康健美</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>生活</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>医疗</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>摄影</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>效率</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考资料</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>旅游</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>欢迎使用 Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>此桌面未向 Velmora 提供全局快捷键。请在桌面中为“velmora --toggle”绑定一个快捷键。</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>GNOME 的窗口菜单</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>Openbox 的按键绑定</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>只能添加此计算机上的文件夹。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 已在列表中。</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>未设置快捷键。</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 已被 %2 占用，因此永远不会传到 Velmora。</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>按 %1 打开 Velmora（由 GNOME 键盘快捷键启动）。</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>正在检查 %1 能否传到 Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>按 %1 打开 Velmora。</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 在此无法使用：%2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora 已添加一个运行“%1”的 GNOME 键盘快捷键。</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>请在上方录制另一个按键，然后将其添加为运行“%1”的 GNOME 键盘快捷键。</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>请添加一个运行“%1”的 GNOME 键盘快捷键；除非您点击“添加 GNOME 快捷键”，否则 Velmora 不会更改 GNOME 的任何设置。</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>请将此行添加到您的配置中并重新加载：</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>在 Plasma 询问时允许 Velmora 的快捷键，或在“系统设置 › 快捷键 › Velmora Launcher”中设置。</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>请在桌面的键盘设置中为“%1”绑定一个按键。</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>请先录制快捷键。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>无法更改 GNOME 的键盘设置。</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>没有 D-Bus 会话总线（%1）</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>无法导出 %1：%2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>%1 已在总线上被占用</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>无法占用 %1：%2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隐藏</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora 未找到任何应用程序。</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>它会在本系统的应用程序文件夹（~/.local/share/applications、/usr/share/applications 以及 Flatpak 和 Snap 的文件夹）和您在设置中添加的文件夹中查找应用程序。</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>打开文件夹设置</translation>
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
        <translation>无法保存您最近的更改（%1）。Velmora 会保留这些更改并重试。</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>右键单击可</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>将应用程序添加到类别。</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>固定或隐藏应用程序。</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>点击铅笔图标可</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>编辑分区标题。</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>更改分区图标。</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + 数字键可</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>快速打开常用应用。</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>快速选择应用类别。</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>启动 Velmora：</translation>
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
        <translation>空格</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>欢迎使用 Velmora Launcher！</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>一键直达您的所有应用程序。</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>无法将 %1 设为快捷键：%2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>请按快捷键（Esc 取消，退格键清除）</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>请将 Ctrl、Alt 或 Super 与按键一起使用</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>显示启动器</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>退出 Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>更新源未给出版本。</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 现已推出。</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 已是最新版本。</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>更新由软件包管理器提供。</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>无法检查更新：%1</translation>
    </message>
</context>
</TS>
