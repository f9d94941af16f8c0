# The fonts are the system's own; the engine is told where they are.
function(find_font variable file)
  file(GLOB_RECURSE found /usr/share/fonts/${file} /usr/local/share/fonts/${file})
  if(NOT found)
    message(FATAL_ERROR "The font ${file} is missing; ./play installs it")
  endif()
  list(GET found 0 path)
  set_property(SOURCE src/engine/render/font.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${variable}="${path}")
endfunction()

find_font(LANTERN_INTERFACE_FONT Cabin-Bold.otf)
find_font(LANTERN_TITLE_FONT Vollkorn-Bold.ttf)
find_font(LANTERN_FALLBACK_FONT NotoSansCJK-Bold.ttc)
