# bash completion for zunabi-cli: its options, and the radices after --to
# and --from.
_zunabi_cli()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --to|--from)
            COMPREPLY=($(compgen -W "$(seq 2 36)" -- "$cur"))
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--to --from --ratio --digits --explain --explain=all --strict --json --line-buffered --window --unbounded
                                  --max-digits --help --version --" -- "$cur"))
    fi
}
complete -F _zunabi_cli zunabi-cli
