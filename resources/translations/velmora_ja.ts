<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新規カテゴリ</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>カテゴリから削除</translation>
    </message>
</context>
<context>
    <name>CalculatorView</name>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>%1 equals %2</source>
        <translation>%1 は %2</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>未分類</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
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
        <translation>使い方: velmora [オプション] [コマンド]

Velmora Launcher はアプリケーションを見つけ、使用頻度順にカテゴリーへ整理し、
ホットキー (Alt+Space)、トレイアイコン、または `velmora --toggle` で開く
ランチャーに表示します。

オプション:
  --toggle            実行中のランチャーを表示または非表示にする
  --show, --hide      実行中のランチャーを表示または非表示にする
  --login-item        自動起動と同じく、非表示で起動する
  --verbose           ログを標準エラー出力にも書き出す
  -h, --help          このヘルプを表示する
  -v, --version       バージョンとビルドを表示する

コマンド (ディスプレイ不要):
  defaults read KEY           設定の JSON 値を表示する
  defaults write KEY JSON     設定を保存する (例: log.advancedLogging true)
  defaults delete KEY         設定を削除する
  list [--json]               カテゴリーごとのアプリケーション (ランチャーと同じ順)
  search TEXT [--json]        検索結果と、続いて電卓と辞書の答え
  calc EXPR                   電卓の答え (EXPR が式でなければ終了コード 1)
  launch PATH                 PATH に保存されたアプリケーションを起動する
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: 不明な引数「%1」です。--help を参照してください</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(単純な値)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>キー「%1」は設定されていません。</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>JSON の値ではありません: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>例: true、640、&quot;grid&quot;、[&quot;/opt/apps&quot;]。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>定義</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>フォルダーを追加すると、Velmora はその中のアプリケーションを表示します。</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>ほかのフォルダーを追加</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>フォルダーは追加されていません</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>変更は次回 Velmora の起動時に適用されます。</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>常に検索されるフォルダー: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>起動:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外観:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>ランチャーの表示切り替え:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>システムトレイにアイコンを表示</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>タスクバーに表示</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>キーワードと説明も検索する</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: データフォルダーがありません (HOME または XDG_DATA_HOME を設定してください)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: ライブラリを開けません: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: アプリケーションの索引を待つ間にタイムアウトしました</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: %1 のライブラリを今は保存できません: %2 (内容はそのままで、保存は再試行されます)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>「%1」に一致する結果はありません</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: %1 を開けません: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: %1 を起動しましたが、使用回数は記録されていません</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: %1 にアプリケーションはありません</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: %1 の起動中にタイムアウトしました</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: %1 の起動はライブラリに記録されませんでした: %2</translation>
    </message>
</context>
<context>
    <name>HotKeyGuideView</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Remove GNOME Shortcut</source>
        <translation>GNOME のショートカットを削除</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>GNOME のショートカットを追加</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>アプリケーションを検索</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n 件の結果</numerusform>
        </translation>
    </message>
    <message>
        <source>Launcher Menu</source>
        <translation>ランチャーメニュー</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>%1 を表示できるファイルマネージャーがありませんでした。ファイルは %2 にあります。</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Velmora Launcher へようこそ</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>Velmora は %1 にあるライブラリを開けません: %2。

ピン留めした項目、非表示にしたアプリケーション、カテゴリは失われていません。何も変更されていません。Velmora は数秒ごとに再試行します。</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>SectionTitleEditorView</name>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>アイコンを検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SectionTitleView</name>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>カテゴリを編集</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>クリックしてから新しいショートカットを入力します</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>ショートカットを消去</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>代わりに、デスクトップのキーボード設定でこのコマンドを割り当ててください:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>StoreCategory</name>
    <message>
        <source>Business</source>
        <translation>ビジネス</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>開発ツール</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>エンターテインメント</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>ファイナンス</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>アクションゲーム</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>アドベンチャーゲーム</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>アーケードゲーム</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>ボードゲーム</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>カードゲーム</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>カジノゲーム</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>サイコロゲーム</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>教育ゲーム</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>ファミリーゲーム</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>キッズゲーム</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>音楽ゲーム</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>パズルゲーム</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>レースゲーム</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>ロールプレイングゲーム</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>シミュレーションゲーム</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>スポーツゲーム</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>ストラテジーゲーム</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>クイズゲーム</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>ワードゲーム</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>グラフィック＆デザイン</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>ヘルスケア＆フィットネス</translation>
    </message>
    <message>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>メディカル</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>仕事効率化</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>辞書/辞典/その他</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>ソーシャルネットワーキング</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Velmora Launcher へようこそ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>このデスクトップは Velmora にグローバルショートカットを提供していません。デスクトップのショートカットを「velmora --toggle」に割り当ててください。</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>GNOME のウィンドウメニュー</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>Openbox のキーバインド</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>このコンピューター上のフォルダーのみ追加できます。</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 はすでに一覧にあります。</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>ショートカットが設定されていません。</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 は %2 が使用しているため、Velmora には届きません。</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>%1 を押すと Velmora が開きます (GNOME のキーボードショートカットで起動します)。</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>%1 が Velmora に届くか確認しています…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>%1 を押すと Velmora が開きます。</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 はここでは使えません: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Velmora は「%1」を実行する GNOME のキーボードショートカットを追加しました。</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>上で別のキーを記録してから、「%1」を実行する GNOME のキーボードショートカットとして追加してください。</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>「%1」を実行する GNOME のキーボードショートカットを追加してください。「GNOME のショートカットを追加」を押さない限り、Velmora は GNOME の設定を一切変更しません。</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>次の行を設定ファイルに追加して、設定を再読み込みしてください:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Plasma に確認されたら Velmora のショートカットを許可するか、システム設定 › ショートカット › Velmora Launcher で設定してください。</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>デスクトップのキーボード設定で「%1」をキーに割り当ててください。</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>先にショートカットを記録してください。</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>GNOME のキーボード設定を変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>D-Bus セッションバスがありません (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>%1 をエクスポートできません: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>%1 はすでにバス上で使用されています</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>%1 を取得できません: %2</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>表示する</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示にする</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 件中 %1 件目</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>「%1」に一致する結果はありません</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>Velmora はアプリケーションを見つけられませんでした。</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>アプリケーションは、このシステムのアプリケーションフォルダー (~/.local/share/applications、/usr/share/applications、Flatpak と Snap のフォルダー) と、設定で追加したフォルダーから探します。</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>フォルダー設定を開く</translation>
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
        <translation>最近の変更を保存できませんでした (%1)。Velmora は変更を保持したまま再試行します。</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>右クリックで</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>アプリケーションをカテゴリに追加。</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>アプリケーションをピン留め・非表示に。</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>鉛筆アイコンをクリックで</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>セクションのタイトルを編集。</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>セクションのアイコンを変更。</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + 数字で</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>よく使うアプリをすばやく開く。</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>カテゴリをすばやく選択。</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Velmora の起動は</translation>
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
        <translation>スペース</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Velmora Launcher へようこそ！</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>すべてのアプリケーションを、キーひとつで。</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>名称未設定</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>%1 をショートカットに設定できませんでした: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>ショートカットを入力 (Esc で取消、Backspace で消去)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>キーと一緒に Ctrl、Alt、Super を押してください</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>ランチャーを表示</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Velmora Launcher を終了</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>アップデートフィードにバージョンがありません。</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>Velmora Launcher %1 が利用可能です。</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>Velmora Launcher %1 は最新です。</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>アップデートはパッケージマネージャーから提供されます。</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>アップデートを確認できませんでした: %1</translation>
    </message>
</context>
</TS>
