# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts. They talk on standard error: standard output is the program's.
set -euo pipefail

scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# cmake/win32.cmake looks for Qt in the same place.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tqCreoPa2VUQ

say() { printf '%s\n' "$*" >&2; }

die() {
    say "error: $*"
    exit 1
}

on_debian_12() { grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; }

# Usage: lock FILE
# Holds the lock on descriptor 9 until the script ends.
lock() {
    exec 9>"$1"
    flock --nonblock 9 && return
    say "Waiting for another run to release $1"
    flock 9
}
