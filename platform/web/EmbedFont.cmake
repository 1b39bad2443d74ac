cmake_minimum_required(VERSION 3.20)
# Writes OUT, a C++ source holding the bytes of IN as platform::web::kPageFont (PageFont.h): the
# page's font goes inside its code, so the page needs no file system and no data file.
# cmake -DIN=font.ttf -DOUT=PageFont.cpp -P EmbedFont.cmake
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp "// Made by platform/web/EmbedFont.cmake from ${IN}\n#include \"platform/web/PageFont.h\"\n\n"
     "namespace platform::web {\n\nconst unsigned char kPageFont[] = {\n${bytes}};\nconst size_t kPageFontSize = ${size};\n\n}  // namespace platform::web\n")
file(RENAME ${OUT}.tmp ${OUT})
