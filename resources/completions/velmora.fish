# fish completion for velmora

set -l commands defaults list search calc launch
set -l keys settings.fullscreen settings.showMenubarIcon settings.showDockIcon \
    shortcut.toggleLauncher folderManager.paths Launcher.viewType log.advancedLogging \
    update.feedURL feedback.address oobe.isOnboardingFinished window.width window.height \
    AccessRank.visitNumber AccessRank.mostRecentItemID

complete -c velmora -f
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -l toggle -d 'Show or hide the running launcher'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -l show -d 'Show the running launcher'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -l hide -d 'Hide the running launcher'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -l login-item -d 'Start hidden, as the autostart entry does'
complete -c velmora -l verbose -d 'Mirror log entries to standard error'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Show the help'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -s v -l version -d 'Show the version and build'

complete -c velmora -n "not __fish_seen_subcommand_from $commands" -a defaults -d 'Read, write or delete a setting'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -a list -d 'The applications by category'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -a search -d 'The search results'
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -a calc -d "The calculator's answer"
complete -c velmora -n "not __fish_seen_subcommand_from $commands" -a launch -d 'Start an application'

complete -c velmora -n "__fish_seen_subcommand_from defaults; and not __fish_seen_subcommand_from read write delete" -a 'read write delete'
complete -c velmora -n "__fish_seen_subcommand_from read write delete; and test (count (commandline -opc)) -eq 3" -a "$keys"
complete -c velmora -n "__fish_seen_subcommand_from list search" -l json -d 'Print JSON'
# Desktop entries, and folders: bundles (*.app) and the way to further entries.
function __velmora_launch_paths
    for path in (commandline -ct)*
        if test -d $path
            echo $path/
        else if string match -qr '\.desktop$' -- $path
            echo $path
        end
    end
end
complete -c velmora -n "__fish_seen_subcommand_from launch; and test (count (commandline -opc)) -eq 2" -a "(__velmora_launch_paths)"
