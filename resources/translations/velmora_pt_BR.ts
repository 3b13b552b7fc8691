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
    <name>velmora::LauncherScreen</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>It seems your spotlight result is empty. Please try this command in the Terminal to rebuild the Spotlight index:</source>
        <translation>Parece que o resultado do Spotlight está vazio. Tente este comando no Terminal para reconstruir o índice do Spotlight:</translation>
    </message>
    <message>
        <source>(Click to copy.)</source>
        <translation>(Clique para copiar.)</translation>
    </message>
    <message>
        <source>You can also try apps like OnyX to rebuild the Spotlight index.</source>
        <translation>Você também pode reconstruir o índice do Spotlight com aplicativos como o OnyX.</translation>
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
        <source>A better replacement for Launchpad.</source>
        <translation>Um substituto melhor para o Launchpad.</translation>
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
