# Man pages are installed compressed, as Debian wants them and man reads them.
find_program(FLEXIN_GZIP gzip)

# flexin_install_man_page(PAGE SECTION): PAGE a file beside the calling CMakeLists.txt.
function(flexin_install_man_page page section)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${page})
  if(NOT FLEXIN_GZIP)
    install(FILES ${source} DESTINATION share/man/man${section})
    return()
  endif()
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
  # -n: no name and time in the header, so the same page gives the same bytes.
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_CURRENT_BINARY_DIR}/${page}
    COMMAND ${FLEXIN_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/${page}
    DEPENDS ${source}
    COMMENT "Compressing ${page}")
  string(MAKE_C_IDENTIFIER "flexin_man_${page}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION share/man/man${section})
endfunction()
