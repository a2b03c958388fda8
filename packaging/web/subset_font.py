#!/usr/bin/env python3
"""Makes the page's font from an IPA font: only the characters the program shows
(printable ASCII and the Japanese of its messages), renamed as the font's licence asks
of a changed font. Usage: subset_font.py SOURCE.ttf OUT.ttf FAMILY"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What the window, the chart's labels and the error box show: what the user types is
# ASCII; the platform's messages (conversion, range, floating-point, memory) add a few
# Japanese characters.
MESSAGES = (
    "は整数ではありません"
    "は浮動小数点数ではありません"
    "範囲チェックエラー"
    "浮動小数点数のオーバーフロー"
    "浮動小数点数の無効な演算"
    "浮動小数点数の 0 による除算"
    "メモリが足りません"
)


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, out, family = sys.argv[1:]
    font = TTFont(source)
    options = subset.Options()
    options.layout_features = []
    options.hinting = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    codes = set(range(0x20, 0x7F)) | {ord(c) for c in MESSAGES}
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    # A changed font must not carry the original's name (family, full, PostScript and
    # unique names), in any language.
    postscript = family.replace(" ", "")
    names = {1: family, 3: family + " subset", 4: family, 6: postscript, 16: family, 17: "Regular"}
    name_table = font["name"]
    for record in list(name_table.names):
        if record.nameID in names:
            record.string = names[record.nameID]
    font.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
