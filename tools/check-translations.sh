#!/usr/bin/env bash
# The translations against the sources.
#   tools/check-translations.sh           checks; fails when a .ts file is out of
#                                         date or a translation is incomplete
#   tools/check-translations.sh --update  brings translations/*.ts up to date
#                                         (what a developer runs after adding texts)
# The check runs lupdate into a temporary copy of translations/, so a text
# added to the sources without updating the .ts files fails it, as does a
# text lupdate cannot take (it warns), then reads
# every .ts file (tools/check_ts.py): no entry unfinished or empty, every
# placeholder (%1 ...) kept, no accelerator (&X) used twice within a context.
# Line numbers are left out of the .ts files (-locations none): moving code
# does not change them, only adding, changing or removing a text does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

LUPDATE=${LUPDATE:-}
if [ -z "$LUPDATE" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate-qt6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then LUPDATE=$candidate; break; fi
  done
fi
if [ -z "$LUPDATE" ]; then
  echo "lupdate not found (Debian package qt6-l10n-tools; tools/deps.sh installs it)" >&2
  exit 2
fi

run_lupdate() { # folder holding the .ts files
  local ts=()
  for f in "$1"/*.ts; do ts+=("$f"); done
  if [ ${#ts[@]} -eq 0 ]; then echo "no .ts files in $1" >&2; return 2; fi
  # Relative to the sources, so the outcome does not depend on where they are.
  (cd "$root" && "$LUPDATE" -silent -locations none -no-obsolete -extensions cpp,h src -ts "${ts[@]}")
}

if [ "${1:-}" = "--update" ]; then
  run_lupdate "$root/translations"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work"/
status=0
# lupdate warns about texts it cannot take (a tr() without a class to name
# its context, ...): such a text would never be translated.
run_lupdate "$work" >"$work/lupdate.log" 2>&1 || status=1
if [ -s "$work/lupdate.log" ]; then
  echo "lupdate cannot take every text of the sources:" >&2
  cat "$work/lupdate.log" >&2
  status=1
fi
for f in "$root"/translations/*.ts; do
  if ! cmp -s "$f" "$work/$(basename "$f")"; then
    echo "$(basename "$f") is out of date with the sources; run tools/check-translations.sh --update and translate:" >&2
    diff -u "$f" "$work/$(basename "$f")" | head -40 >&2 || true
    status=1
  fi
done
python3 "$root/tools/check_ts.py" "$root"/translations/*.ts || status=1
[ "$status" = 0 ] && echo "translations up to date and complete: $(cd "$root/translations" && ls *.ts | tr '\n' ' ')"
exit "$status"
