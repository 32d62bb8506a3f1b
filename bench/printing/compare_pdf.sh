#!/usr/bin/env bash
# Compares two PDF files of the same pages (e.g. two builds' KALVAR_KEEP_PDF of pdf_bench):
# their text (pdftotext, with and without the layout) and every page as an image at the given
# resolution (pdftoppm, ImageMagick's `compare -metric AE`: the number of pixels that differ).
# Exits 0 when the texts are equal and no pixel differs.
# Usage: compare_pdf.sh before.pdf after.pdf [dpi, 100 unless given]
set -euo pipefail
(($# >= 2)) || { echo "usage: $0 before.pdf after.pdf [dpi]" >&2; exit 2; }
a="$1" b="$2" dpi="${3:-100}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

for mode in raw layout; do
    pdftotext "-$mode" "$a" "$work/a.txt"
    pdftotext "-$mode" "$b" "$work/b.txt"
    if cmp -s "$work/a.txt" "$work/b.txt"; then
        echo "text ($mode): equal"
    else
        echo "text ($mode): DIFFERENT"
        diff "$work/a.txt" "$work/b.txt" | head -20
        status=1
    fi
done

pdftoppm -r "$dpi" -png "$a" "$work/a"
pdftoppm -r "$dpi" -png "$b" "$work/b"
pages_a=$(ls "$work"/a-*.png | wc -l)
pages_b=$(ls "$work"/b-*.png | wc -l)
if [ "$pages_a" != "$pages_b" ]; then
    echo "pages: $pages_a against $pages_b"
    exit 1
fi
differing=0
for img in "$work"/a-*.png; do
    other="$work/b-${img##*/a-}"
    # compare prints the count on stderr and exits 1 when the images differ.
    ae=$(compare -metric AE "$img" "$other" null: 2>&1 || true)
    if [ "$ae" != "0" ]; then
        echo "page ${img##*/a-}: $ae pixels differ"
        differing=$((differing + 1))
    fi
done
echo "pages at $dpi dpi: $pages_a, differing: $differing"
((differing == 0)) || status=1
exit $status
