# Sourced by the install and package checks: need_tools TOOL... stops the check when a tool is
# missing, as skipped (exit 77), or as failed on CI, which must not pass over it.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        # setup.sh installs these; without them the check cannot run.
        if [ "${CI:-}" = true ]; then echo "missing tool: $tool" >&2; exit 1; fi
        echo "skipped: $tool is missing (scripts/setup.sh installs it)"
        exit 77
    done
}
