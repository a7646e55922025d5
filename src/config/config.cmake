# Configuration, interface languages, help, the about box and the restart
# at logon, built into the desktop program's library; then the language
# modules, help files and install rules (resources/). Included from the
# program's CMakeLists after its targets exist.
set(FLEXIN_CONFIG_DIR ${CMAKE_CURRENT_LIST_DIR})
if(NOT DEFINED FLEXIN_PROGRAM_DIR)
  # The language modules and help files go beside the program.
  set(FLEXIN_PROGRAM_DIR ${CMAKE_CURRENT_BINARY_DIR})
endif()

set(FLEXIN_PRODUCT_NAME Flexin)
set(FLEXIN_PRODUCT_VERSION ${PROJECT_VERSION})
set(FLEXIN_FILE_VERSION 3.0.1.2)
set(FLEXIN_LEGAL_COPYRIGHT "Copyright © QMX")
configure_file(${FLEXIN_CONFIG_DIR}/version_info.h.in ${CMAKE_BINARY_DIR}/generated/config/version_info.h @ONLY)
target_include_directories(flexin_app_lib PUBLIC ${CMAKE_BINARY_DIR}/generated)

target_sources(flexin_app_lib PRIVATE
  ${FLEXIN_CONFIG_DIR}/registry.h
  ${FLEXIN_CONFIG_DIR}/registry.cpp
  ${FLEXIN_CONFIG_DIR}/configuration.h
  ${FLEXIN_CONFIG_DIR}/configuration.cpp
  ${FLEXIN_CONFIG_DIR}/language.h
  ${FLEXIN_CONFIG_DIR}/language.cpp
  ${FLEXIN_CONFIG_DIR}/help.h
  ${FLEXIN_CONFIG_DIR}/help.cpp
  ${FLEXIN_CONFIG_DIR}/session_restart.h
  ${FLEXIN_CONFIG_DIR}/session_restart.cpp
  ${FLEXIN_CONFIG_DIR}/../forms/about.h
  ${FLEXIN_CONFIG_DIR}/../forms/about.cpp
)

if(WIN32)
  # The version resource of the program file.
  string(REPLACE "." "," FLEXIN_PRODUCT_VERSION_COMMAS ${FLEXIN_PRODUCT_VERSION})
  string(REPLACE "." "," FLEXIN_FILE_VERSION_COMMAS ${FLEXIN_FILE_VERSION})
  configure_file(${FLEXIN_CONFIG_DIR}/version.rc.in ${CMAKE_BINARY_DIR}/generated/flexin.rc @ONLY)
  target_sources(flexin PRIVATE ${CMAKE_BINARY_DIR}/generated/flexin.rc)
endif()

add_subdirectory(${FLEXIN_CONFIG_DIR}/../../resources ${CMAKE_BINARY_DIR}/resources)
