#!/bin/sh
# Renders the first page of every shipped template to a PNG, so that a layout fault is
# seen: one LibreOffice run converts all of them to PDF, poppler turns each into a picture.
# Usage: tools/template_pictures.sh OUT_DIR [TEMPLATE_DIR]
set -eu
out=${1:?usage: $0 OUT_DIR [TEMPLATE_DIR]}
src=${2:-$(dirname "$0")/../data/base/tmpl}
set --
for f in "$src"/*.fodt "$src"/*.fods; do
    [ -e "$f" ] && set -- "$@" "$f"
done
[ $# -gt 0 ] || { echo "no templates in $src" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# A profile of its own, so that a running office or the user's settings play no part.
soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to pdf --outdir "$work/pdf" "$@" >"$work/soffice.log" 2>&1 || true
failed=0
for f in "$@"; do
    name=$(basename "${f%.*}")
    if [ -f "$work/pdf/$name.pdf" ]; then
        pdftoppm -png -r 70 -singlefile "$work/pdf/$name.pdf" "$out/$name"
    else
        echo "$f: not converted" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || { cat "$work/soffice.log" >&2; exit 1; }
echo "$# templates pictured in $out"
