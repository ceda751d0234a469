# Copies an HTML file without its comments, which are written for the page's
# developers and would only add to every first load (none holds a ">").
# Usage: cmake -DSOURCE=in.html -DTARGET=out.html -P html_comments.cmake
file(READ ${SOURCE} text)
string(REGEX REPLACE "\n[ \t]*<!--[^>]*-->" "" text "${text}")
string(REGEX REPLACE "<!--[^>]*-->" "" text "${text}")
file(WRITE ${TARGET} "${text}")
