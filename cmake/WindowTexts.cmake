# The window's texts are written once, in ui/window_texts.json under the
# names of enum class WindowText. From it the build makes the switch that
# ui/ compiles and the module that the page imports for the texts it shares
# with the window.
#
# zunabi_window_texts(OUTPUT) adds the rule that makes OUTPUT: C++ for a name
# ending in .cpp, an ES module for one ending in .js. The rule runs this same
# file as a script.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(ZUNABI_WINDOW_TEXTS ${PROJECT_SOURCE_DIR}/ui/window_texts.json)
  function(zunabi_window_texts output)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -DTEXTS=${ZUNABI_WINDOW_TEXTS} -DOUTPUT=${output}
                               -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                       DEPENDS ${ZUNABI_WINDOW_TEXTS} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                       COMMENT "Making ${output} from the window's texts" VERBATIM)
  endfunction()
  return()
endif()

# cmake -DTEXTS=window_texts.json -DOUTPUT=FILE -P WindowTexts.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${TEXTS} json)
string(JSON type TYPE "${json}")
if(NOT type STREQUAL OBJECT)
  message(FATAL_ERROR "${TEXTS}: an object of texts by name is expected")
endif()
string(JSON count LENGTH "${json}")
if(count EQUAL 0)
  message(FATAL_ERROR "${TEXTS}: no texts")
endif()
math(EXPR last "${count} - 1")
set(cases)
foreach(index RANGE ${last})
  string(JSON name MEMBER "${json}" ${index})
  # A name goes into C++ as it is.
  if(NOT name MATCHES "^[A-Z][A-Za-z0-9]*$")
    message(FATAL_ERROR "${TEXTS}: '${name}' is not the name of a WindowText")
  endif()
  string(JSON type TYPE "${json}" ${name})
  if(NOT type STREQUAL STRING)
    message(FATAL_ERROR "${TEXTS}: ${name} is not a text")
  endif()
  string(JSON text GET "${json}" ${name})
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(APPEND cases "    case WindowText::${name}: return QStringLiteral(\"${text}\");\n")
endforeach()

if(OUTPUT MATCHES "\\.cpp$")
  # A name of the enum missing here is an error in every build, not only
  # under -Werror; a name the enum lacks is one anyway.
  file(WRITE ${OUTPUT} "// Made by the build from ui/window_texts.json; edit that.
#include \"ui/window_texts.h\"

#pragma GCC diagnostic error \"-Wswitch\"

namespace zunabi::ui {

QString Text(WindowText id)
{
    switch (id) {
${cases}    }
    return {};
}

}  // namespace zunabi::ui
")
elseif(OUTPUT MATCHES "\\.js$")
  # JSON is JavaScript: the texts go in as they are written.
  string(STRIP "${json}" json)
  file(WRITE ${OUTPUT} "// Made by the build from ui/window_texts.json; edit that.
export const windowTexts = Object.freeze(${json});
")
else()
  message(FATAL_ERROR "${OUTPUT}: a .cpp or a .js is made from the window's texts")
endif()
