# The editor dialogs, included by the desktop program's library.
target_sources(flexin_app_lib PRIVATE
  ${FLEXIN_SRC}/forms/editor_host.h
  ${FLEXIN_SRC}/forms/logsel.h
  ${FLEXIN_SRC}/forms/logsel.cpp
  ${FLEXIN_SRC}/forms/attributes.h
  ${FLEXIN_SRC}/forms/attributes.cpp
  ${FLEXIN_SRC}/forms/konjdef.h
  ${FLEXIN_SRC}/forms/konjdef.cpp
  ${FLEXIN_SRC}/forms/unit1_editing.cpp
)
