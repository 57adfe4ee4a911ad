# Sourced by the install and package tests: their arguments, a scratch folder removed on exit, and `fail`.
#   BUILD_TREE (the shipping build) SOURCE_DIR
set -euo pipefail
tree=$1 source=$2
[[ -x $tree/src/app/evorun ]] || { echo "no shipping build in $tree: run 'make build' first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
