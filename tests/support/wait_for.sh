# shellcheck shell=bash
# wait_for COMMAND...: runs it every tenth of a second until it succeeds, for
# up to a minute, as a loaded machine may need: nothing that waits so is timed.
wait_for() {
    local i
    for ((i = 0; i < 600; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
