#!/usr/bin/env bash
# Checks that the C++ files of the repository (tracked, and new ones not yet
# ignored) are laid out as .clang-format says, with Debian's clang-format.
# Names every file that is not, with the command that mends it, and exits
# non-zero; silent when all are formatted. Hand-laid tables sit between
# `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."

# A broken .clang-format would make every file look unformatted: say so once.
clang-format --dump-config >/dev/null

off=()
while IFS= read -r -d '' file; do
    [[ -f "$file" ]] || continue
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || off+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -zu)

[[ ${#off[@]} -eq 0 ]] && exit 0
echo "Not formatted as .clang-format says (${#off[@]} files):"
printf '  %s\n' "${off[@]}"
echo "Mend with: clang-format -i ${off[*]}"
exit 1
