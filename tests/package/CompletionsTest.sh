#!/usr/bin/env bash
# CompletionsTest.sh COMPLETIONS_DIR: what bash, fish and zsh offer for velmora's command line.
set -euo pipefail
dir=$(cd "$1" && pwd)
fail=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apps/sub" "$work/apps/Chess.app"
touch "$work/apps/gimp.desktop" "$work/apps/notes.txt"
cd "$work"

# expect NAME GOT WANT
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL $1: got [$2], want [$3]"
    fail=1
  else
    echo "ok   $1"
  fi
}

if [ -f /usr/share/bash-completion/bash_completion ]; then
  bash_complete() {
    bash -c '
      source /usr/share/bash-completion/bash_completion
      source "$0"
      COMP_WORDS=("${@}"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_LINE="${*}"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()
      _velmora
      printf "%s\n" "${COMPREPLY[@]}" | sort | paste -sd" "' "$dir/velmora.bash" "$@"
  }
  expect "bash: commands" "$(bash_complete velmora '')" "calc defaults launch list search"
  expect "bash: options" "$(bash_complete velmora --t)" "--toggle"
  expect "bash: defaults verbs" "$(bash_complete velmora defaults '')" "delete read write"
  expect "bash: defaults keys" "$(bash_complete velmora defaults write settings.show)" \
    "settings.showDockIcon settings.showMenubarIcon"
  expect "bash: launch paths" "$(bash_complete velmora launch apps/)" \
    "apps/Chess.app apps/gimp.desktop apps/sub"
  expect "bash: list" "$(bash_complete velmora list '')" "--json"
else
  echo "skip bash: bash-completion is not installed"
fi

if command -v fish >/dev/null; then
  fish_complete() {
    fish -c "source '$dir/velmora.fish'; complete -C'$1'" | cut -f1 | sort | paste -sd" "
  }
  expect "fish: commands" "$(fish_complete 'velmora ')" "calc defaults launch list search"
  expect "fish: defaults keys" "$(fish_complete 'velmora defaults read settings.show')" \
    "settings.showDockIcon settings.showMenubarIcon"
  expect "fish: launch paths" "$(fish_complete 'velmora launch apps/')" \
    "apps/Chess.app/ apps/gimp.desktop apps/sub/"
  expect "fish: no keys after the value" "$(fish_complete 'velmora defaults write log.advancedLogging ')" ""
else
  echo "skip fish: not installed"
fi

if command -v zsh >/dev/null; then
  # The function must parse and register with compinit under its #compdef line.
  got=$(zsh -fc "fpath=('$dir' \$fpath); autoload -Uz compinit; compinit -u -d '$work/zcompdump';
                 print -r -- \${_comps[velmora]}")
  expect "zsh: registered" "$got" "_velmora"
  zsh -n "$dir/_velmora" && echo "ok   zsh: parses" || { echo "FAIL zsh: syntax"; fail=1; }
else
  echo "skip zsh: not installed"
fi

exit $fail
