#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format. Exit status 0 when they do, 1 when some file
# would change (the files are listed), 77 when clang-format is not installed.
#   tools/check-format.sh            every tracked .cpp and .h file
#   tools/check-format.sh FILE...    only those files
#   tools/check-format.sh --apply    rewrites the files in place instead of checking them
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

apply=0
if [ "${1:-}" = "--apply" ]; then
  apply=1
  shift
fi

formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check-format: $formatter is not installed (apt-get install clang-format); nothing checked." >&2
  exit 77
fi

if [ "$#" -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
[ "${#files[@]}" -eq 0 ] && exit 0

if [ "$apply" -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 "$formatter" -i --style=file
  exit $?
fi

unformatted=()
for file in "${files[@]}"; do
  if ! "$formatter" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} file(s) differ from .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Run tools/check-format.sh --apply FILE... to format them." >&2
  exit 1
fi
echo "check-format: ${#files[@]} file(s) follow .clang-format."
