# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# The installed variant of a page of the lesson guide, from IN to OUT. The
# published guide sits beside the web page and links to it; installed, there
# is no page beside it. An element of class on-page, which stands on a line
# of its own, goes; the hidden element of class installed that stands in for
# it (the commands to type, the menu entry) shows.
# Usage: cmake -DIN=PAGE.html -DOUT=PAGE.html -P installed_lesson.cmake
file(READ "${IN}" text)
string(REGEX REPLACE "[^\n]*class=\"[^\"]*on-page[^\"]*\"[^\n]*\n" "" text "${text}")
string(REGEX REPLACE "(class=\"[^\"]*installed[^\"]*\") hidden>" "\\1>" text "${text}")
file(WRITE "${OUT}" "${text}")
