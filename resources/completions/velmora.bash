# bash completion for velmora

_velmora()
{
    local cur prev words cword
    _init_completion || return

    local keys="settings.fullscreen settings.showMenubarIcon settings.showDockIcon
        shortcut.toggleLauncher folderManager.paths Launcher.viewType log.advancedLogging
        update.feedURL feedback.address oobe.isOnboardingFinished window.width window.height
        AccessRank.visitNumber AccessRank.mostRecentItemID"

    if [[ $cword -eq 1 ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--toggle --show --hide --login-item --verbose --help
                --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W 'defaults list search calc launch' -- "$cur"))
        fi
        return
    fi

    case ${words[1]} in
        defaults)
            case $cword in
                2) COMPREPLY=($(compgen -W 'read write delete' -- "$cur")) ;;
                3) COMPREPLY=($(compgen -W "$keys" -- "$cur")) ;;
            esac
            ;;
        list)
            [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W '--json' -- "$cur"))
            ;;
        search)
            [[ $cur == -* ]] && COMPREPLY=($(compgen -W '--json' -- "$cur"))
            ;;
        launch)
            # Desktop entries and application bundles, and folders on the way to them.
            if [[ $cword -eq 2 ]]; then
                _filedir '@(desktop|app)'
                # A bundle is a folder that also matches the pattern: offer it once.
                local -A seen=()
                local -a unique=()
                local item
                for item in "${COMPREPLY[@]}"; do
                    [[ -n ${seen[$item]-} ]] || unique+=("$item")
                    seen[$item]=1
                done
                COMPREPLY=("${unique[@]}")
            fi
            ;;
        --*)
            [[ $cur == -* ]] && COMPREPLY=($(compgen -W '--verbose' -- "$cur"))
            ;;
    esac
} &&
    complete -F _velmora velmora
