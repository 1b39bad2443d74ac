cmake_minimum_required(VERSION 3.20)
# Writes OUT, the page IN without what only its readers need: indentation, blank lines and comments
# on lines of their own or after two spaces ("  // ..."). Lines stay lines, so the script's
# statements end where they did. Its source keeps the comments.
# cmake -DIN=index.html -DOUT=web/index.html -P MinifyPage.cmake
file(READ ${IN} text)
string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
string(REGEX REPLACE "\n//[^\n]*" "" text "${text}")
string(REGEX REPLACE "\n/\\*[^\n]*\\*/" "" text "${text}")
string(REGEX REPLACE "  // [^\n]*" "" text "${text}")
string(REGEX REPLACE "\n\n+" "\n" text "${text}")
file(WRITE ${OUT} "${text}")
