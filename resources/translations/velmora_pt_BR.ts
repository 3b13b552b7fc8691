<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nova categoria</translation>
    </message>
    <message>
        <source>Remove from Category</source>
        <translation>Remover da categoria</translation>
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
        <translation>%1 é igual a %2</translation>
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
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ocultos</translation>
    </message>
    <message>
        <source>Not Categorized</source>
        <translation>Sem categoria</translation>
    </message>
</context>
<context>
    <name>CategoryListView</name>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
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
        <translation>Uso: velmora [OPÇÃO] [COMANDO]

Velmora Launcher encontra seus aplicativos, organiza-os em categorias ordenadas pelo uso
e os mostra em um lançador aberto por um atalho de teclado (Alt+Espaço), pelo ícone
da bandeja ou por `velmora --toggle`.

Opções:
  --toggle            mostrar ou ocultar o lançador em execução
  --show, --hide      mostrar ou ocultar o lançador em execução
  --login-item        iniciar oculto, como faz a inicialização automática
  --verbose           copiar as entradas do registro para a saída de erro
  -h, --help          mostrar esta ajuda
  -v, --version       mostrar a versão e a compilação

Comandos (não precisam de tela):
  defaults read KEY           mostrar o valor JSON de uma configuração
  defaults write KEY JSON     salvar uma configuração (ex.: log.advancedLogging true)
  defaults delete KEY         remover uma configuração
  list [--json]               os aplicativos por categoria, na ordem do lançador
  search TEXT [--json]        os resultados da pesquisa, depois as respostas da calculadora e do dicionário
  calc EXPR                   a resposta da calculadora (sai com 1 quando EXPR não é uma expressão)
  launch PATH                 abrir o aplicativo salvo em PATH
</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>uso: %1</translation>
    </message>
    <message>
        <source>velmora: unknown argument &quot;%1&quot;; try --help</source>
        <translation>velmora: argumento desconhecido “%1”; tente --help</translation>
    </message>
    <message>
        <source>(plain value)</source>
        <translation>(valor simples)</translation>
    </message>
    <message>
        <source>The key &quot;%1&quot; is not set.</source>
        <translation>A chave “%1” não está definida.</translation>
    </message>
    <message>
        <source>Not a JSON value: %1</source>
        <translation>Não é um valor JSON: %1</translation>
    </message>
    <message>
        <source>Examples: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nothing was written.</source>
        <translation>Exemplos: true, 640, &quot;grid&quot;, [&quot;/opt/apps&quot;]. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
</context>
<context>
    <name>DictionaryView</name>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definição</translation>
    </message>
</context>
<context>
    <name>FolderRowView</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>FoldersSettingsView</name>
    <message>
        <source>Add folders to allow Velmora to show apps within them.</source>
        <translation>Adicione pastas para que o Velmora mostre os aplicativos contidos nelas.</translation>
    </message>
    <message>
        <source>Add Other Folders</source>
        <translation>Adicionar outras pastas</translation>
    </message>
    <message>
        <source>No folders added</source>
        <translation>Nenhuma pasta adicionada</translation>
    </message>
    <message>
        <source>Changes apply the next time Velmora starts.</source>
        <translation>As alterações valem a partir da próxima vez que o Velmora iniciar.</translation>
    </message>
    <message>
        <source>Always searched: %1</source>
        <translation>Pastas sempre pesquisadas: %1</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Startup:</source>
        <translation>Inicialização:</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Aparência:</translation>
    </message>
    <message>
        <source>Toggle Launcher:</source>
        <translation>Mostrar/ocultar o lançador:</translation>
    </message>
    <message>
        <source>Show Tray Icon</source>
        <translation>Mostrar ícone na bandeja do sistema</translation>
    </message>
    <message>
        <source>Show in Taskbar</source>
        <translation>Mostrar na barra de tarefas</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisa:</translation>
    </message>
    <message>
        <source>Match keywords and descriptions</source>
        <translation>Pesquisar também em palavras-chave e descrições</translation>
    </message>
</context>
<context>
    <name>GridContent</name>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>velmora: no data folder (set HOME or XDG_DATA_HOME)</source>
        <translation>velmora: nenhuma pasta de dados (defina HOME ou XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>velmora: cannot open the library store: %1</source>
        <translation>velmora: não é possível abrir a biblioteca: %1</translation>
    </message>
    <message>
        <source>velmora: timed out waiting for the application index</source>
        <translation>velmora: tempo esgotado aguardando o índice de aplicativos</translation>
    </message>
    <message>
        <source>velmora: the library at %1 cannot be saved now: %2 (it is left as it was; the save is retried)</source>
        <translation>velmora: a biblioteca em %1 não pode ser salva agora: %2 (ela fica como estava; o salvamento será tentado de novo)</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>velmora: cannot open %1: %2</source>
        <translation>velmora: não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>velmora: launched %1 without recording the visit</source>
        <translation>velmora: %1 foi aberto sem registrar o uso</translation>
    </message>
    <message>
        <source>velmora: no application at %1</source>
        <translation>velmora: nenhum aplicativo em %1</translation>
    </message>
    <message>
        <source>velmora: timed out launching %1</source>
        <translation>velmora: tempo esgotado ao abrir %1</translation>
    </message>
    <message>
        <source>velmora: the launch of %1 was not recorded in the library: %2</source>
        <translation>velmora: a abertura de %1 não foi registrada na biblioteca: %2</translation>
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
        <translation>Remover atalho do GNOME</translation>
    </message>
    <message>
        <source>Add GNOME Shortcut</source>
        <translation>Adicionar atalho do GNOME</translation>
    </message>
</context>
<context>
    <name>LauncherMenu</name>
    <message>
        <source>View</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>LauncherView</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Pesquisar aplicativos</translation>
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
        <translation>Menu do lançador</translation>
    </message>
    <message>
        <source>No file manager could show %1. It is in %2.</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar %1. O arquivo está em %2.</translation>
    </message>
</context>
<context>
    <name>OnboardingPageView</name>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Boas-vindas ao Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>PageWelcome</name>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Velmora cannot open its library at %1: %2.

Your pins, hidden applications and categories are safe; nothing was changed. Velmora tries again every few seconds.</source>
        <translation>O Velmora não consegue abrir sua biblioteca em %1: %2.

Seus aplicativos fixados e ocultos e suas categorias estão seguros; nada foi alterado. O Velmora tenta novamente a cada poucos segundos.</translation>
    </message>
    <message>
        <source>Velmora Launcher</source>
        <translation>Velmora Launcher</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Search Icons</source>
        <translation>Pesquisar ícones</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation>Editar categoria</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderField</name>
    <message>
        <source>Type Shortcut…</source>
        <translation>Digite o atalho…</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
    <message>
        <source>Click, then type the new shortcut</source>
        <translation>Clique e digite o novo atalho</translation>
    </message>
    <message>
        <source>Clear Shortcut</source>
        <translation>Limpar atalho</translation>
    </message>
    <message>
        <source>Bind this command in your desktop&apos;s keyboard settings instead:</source>
        <translation>Em vez disso, associe este comando nas configurações de teclado do seu ambiente de trabalho:</translation>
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
        <translation>Negócios</translation>
    </message>
    <message>
        <source>Developer Tools</source>
        <translation>Ferramentas de desenvolvimento</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Entretenimento</translation>
    </message>
    <message>
        <source>Finance</source>
        <translation>Finanças</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Action Games</source>
        <translation>Jogos de ação</translation>
    </message>
    <message>
        <source>Adventure Games</source>
        <translation>Jogos de aventura</translation>
    </message>
    <message>
        <source>Arcade Games</source>
        <translation>Jogos de arcade</translation>
    </message>
    <message>
        <source>Board Games</source>
        <translation>Jogos de tabuleiro</translation>
    </message>
    <message>
        <source>Card Games</source>
        <translation>Jogos de cartas</translation>
    </message>
    <message>
        <source>Casino Games</source>
        <translation>Jogos de cassino</translation>
    </message>
    <message>
        <source>Dice Games</source>
        <translation>Jogos de dados</translation>
    </message>
    <message>
        <source>Educational Games</source>
        <translation>Jogos educativos</translation>
    </message>
    <message>
        <source>Family Games</source>
        <translation>Jogos para a família</translation>
    </message>
    <message>
        <source>Kids Games</source>
        <translation>Jogos infantis</translation>
    </message>
    <message>
        <source>Music Games</source>
        <translation>Jogos musicais</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Jogos de quebra-cabeça</translation>
    </message>
    <message>
        <source>Racing Games</source>
        <translation>Jogos de corrida</translation>
    </message>
    <message>
        <source>Role Playing Games</source>
        <translation>Jogos de RPG</translation>
    </message>
    <message>
        <source>Simulation Games</source>
        <translation>Jogos de simulação</translation>
    </message>
    <message>
        <source>Sports Games</source>
        <translation>Jogos de esporte</translation>
    </message>
    <message>
        <source>Strategy Games</source>
        <translation>Jogos de estratégia</translation>
    </message>
    <message>
        <source>Trivia Games</source>
        <translation>Jogos de perguntas</translation>
    </message>
    <message>
        <source>Word Games</source>
        <translation>Jogos de palavras</translation>
    </message>
    <message>
        <source>Graphics &amp; Design</source>
        <translation>Design gráfico</translation>
    </message>
    <message>
        <source>Healthcare &amp; Fitness</source>
        <translation>Saúde e fitness</translation>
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
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Social Networking</source>
        <translation>Redes sociais</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Esportes</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
</context>
<context>
    <name>velmora::AppDelegate</name>
    <message>
        <source>Welcome to Velmora Launcher</source>
        <translation>Boas-vindas ao Velmora Launcher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>This desktop offers no global hot key to Velmora. Bind a shortcut of your desktop to &quot;velmora --toggle&quot;.</source>
        <translation>Este ambiente de trabalho não oferece um atalho global ao Velmora. Associe um atalho do seu ambiente de trabalho a “velmora --toggle”.</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopShortcuts</name>
    <message>
        <source>GNOME&apos;s window menu</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>menu de janela do GNOME</translation>
    </message>
    <message>
        <source>Openbox&apos;s key bindings</source>
        <extracomment>Fills in &quot;%1 belongs to %2, so it never reaches Velmora.&quot;</extracomment>
        <translation>atalhos de teclado do Openbox</translation>
    </message>
</context>
<context>
    <name>velmora::FoldersSettingsModel</name>
    <message>
        <source>Only folders on this computer can be added.</source>
        <translation>Apenas pastas deste computador podem ser adicionadas.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 já está na lista.</translation>
    </message>
</context>
<context>
    <name>velmora::HotKeyGuide</name>
    <message>
        <source>No shortcut is set.</source>
        <translation>Nenhum atalho definido.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, so it never reaches Velmora.</source>
        <translation>%1 já está em uso (%2), então nunca chega ao Velmora.</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora (a GNOME keyboard shortcut runs it).</source>
        <translation>Pressione %1 para abrir o Velmora (um atalho de teclado do GNOME o executa).</translation>
    </message>
    <message>
        <source>Checking whether %1 reaches Velmora…</source>
        <translation>Verificando se %1 chega ao Velmora…</translation>
    </message>
    <message>
        <source>Press %1 to open Velmora.</source>
        <translation>Pressione %1 para abrir o Velmora.</translation>
    </message>
    <message>
        <source>%1 does not work here: %2</source>
        <translation>%1 não funciona aqui: %2</translation>
    </message>
    <message>
        <source>Velmora added a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>O Velmora adicionou um atalho de teclado do GNOME que executa “%1”.</translation>
    </message>
    <message>
        <source>Record another key above, then add it as a GNOME keyboard shortcut that runs &quot;%1&quot;.</source>
        <translation>Grave outra tecla acima e adicione-a como um atalho de teclado do GNOME que executa “%1”.</translation>
    </message>
    <message>
        <source>Add a GNOME keyboard shortcut that runs &quot;%1&quot;; Velmora changes nothing in GNOME&apos;s settings unless you press Add.</source>
        <translation>Adicione um atalho de teclado do GNOME que execute “%1”; o Velmora não altera nada nas configurações do GNOME a menos que você clique em “Adicionar atalho do GNOME”.</translation>
    </message>
    <message>
        <source>Add this line to your configuration and reload it:</source>
        <translation>Adicione esta linha à sua configuração e recarregue-a:</translation>
    </message>
    <message>
        <source>Allow Velmora&apos;s shortcut when Plasma asks, or set it in System Settings › Shortcuts › Velmora Launcher.</source>
        <translation>Permita o atalho do Velmora quando o Plasma pedir, ou defina-o em Configurações do sistema › Atalhos › Velmora Launcher.</translation>
    </message>
    <message>
        <source>Bind &quot;%1&quot; to a key in your desktop&apos;s keyboard settings.</source>
        <translation>Associe “%1” a uma tecla nas configurações de teclado do seu ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Record a shortcut first.</source>
        <translation>Grave um atalho primeiro.</translation>
    </message>
    <message>
        <source>GNOME&apos;s keyboard settings could not be changed.</source>
        <translation>Não foi possível alterar as configurações de teclado do GNOME.</translation>
    </message>
</context>
<context>
    <name>velmora::LauncherBus</name>
    <message>
        <source>no D-Bus session bus (%1)</source>
        <translation>nenhum barramento de sessão D-Bus (%1)</translation>
    </message>
    <message>
        <source>cannot export %1: %2</source>
        <translation>não é possível exportar %1: %2</translation>
    </message>
    <message>
        <source>%1 is already owned on the bus</source>
        <translation>o nome %1 já está ocupado no barramento</translation>
    </message>
    <message>
        <source>cannot own %1: %2</source>
        <translation>não é possível obter o nome %1: %2</translation>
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
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Reexibir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>pinned</source>
        <translation>fixado</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>No Results for &quot;%1&quot;</source>
        <translation>Nenhum resultado para “%1”</translation>
    </message>
    <message>
        <source>Velmora found no applications.</source>
        <translation>O Velmora não encontrou nenhum aplicativo.</translation>
    </message>
    <message>
        <source>It looks for them in the application folders of this system (~/.local/share/applications, /usr/share/applications and those of Flatpak and Snap) and in the folders you add in its settings.</source>
        <translation>Ele os procura nas pastas de aplicativos deste sistema (~/.local/share/applications, /usr/share/applications e as do Flatpak e do Snap) e nas pastas que você adicionar nas configurações dele.</translation>
    </message>
    <message>
        <source>Open Folder Settings</source>
        <translation>Abrir configurações de pastas</translation>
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
        <translation>Não foi possível salvar suas últimas alterações (%1). O Velmora as mantém e tenta novamente.</translation>
    </message>
</context>
<context>
    <name>velmora::OnboardingController</name>
    <message>
        <source>Right click to</source>
        <translation>Clique com o botão direito para</translation>
    </message>
    <message>
        <source>Add apps to categories.</source>
        <translation>Adicionar aplicativos às categorias.</translation>
    </message>
    <message>
        <source>Pin or hide apps.</source>
        <translation>Fixar ou ocultar aplicativos.</translation>
    </message>
    <message>
        <source>Click the pencil icon to</source>
        <translation>Clique no lápis para</translation>
    </message>
    <message>
        <source>Edit section title.</source>
        <translation>Editar o título da seção.</translation>
    </message>
    <message>
        <source>Change section icon.</source>
        <translation>Trocar o ícone da seção.</translation>
    </message>
    <message>
        <source>%1 + number to</source>
        <translation>%1 + número para</translation>
    </message>
    <message>
        <source>Quickly open top apps.</source>
        <translation>abrir rápido os aplicativos mais usados.</translation>
    </message>
    <message>
        <source>Quickly select app categories.</source>
        <translation>escolher rápido uma categoria.</translation>
    </message>
    <message>
        <source>Launch Velmora by</source>
        <translation>Abra o Velmora com</translation>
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
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Welcome to Velmora Launcher !</source>
        <translation>Boas-vindas ao Velmora Launcher!</translation>
    </message>
    <message>
        <source>All your applications, one key away.</source>
        <translation>Todos os seus aplicativos a uma tecla de distância.</translation>
    </message>
</context>
<context>
    <name>velmora::SectionTitleEditor</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsScreens</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsTabController</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>velmora::ShortcutRecorder</name>
    <message>
        <source>%1 could not be set as the shortcut: %2</source>
        <translation>Não foi possível definir %1 como atalho: %2</translation>
    </message>
    <message>
        <source>Type a shortcut (Esc cancels, Backspace clears)</source>
        <translation>Digite um atalho (Esc cancela, Backspace limpa)</translation>
    </message>
    <message>
        <source>Use Ctrl, Alt or Super with the key</source>
        <translation>Use Ctrl, Alt ou Super com a tecla</translation>
    </message>
</context>
<context>
    <name>velmora::TrayIcon</name>
    <message>
        <source>Show Launcher</source>
        <translation>Mostrar o lançador</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Velmora Launcher</source>
        <translation>Sair do Velmora Launcher</translation>
    </message>
</context>
<context>
    <name>velmora::Updater</name>
    <message>
        <source>The update feed names no version.</source>
        <translation>O feed de atualizações não informa nenhuma versão.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is available.</source>
        <translation>O Velmora Launcher %1 está disponível.</translation>
    </message>
    <message>
        <source>Velmora Launcher %1 is up to date.</source>
        <translation>O Velmora Launcher %1 está atualizado.</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>As atualizações vêm do seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <translation>Não foi possível verificar atualizações: %1</translation>
    </message>
</context>
</TS>
