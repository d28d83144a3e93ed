# Run by CPack on its staging tree before it builds the Debian package, to give the tree the
# layout Debian's policy asks of a game: the program in /usr/games rather than /usr/bin, the
# manual pages and the changelog compressed with gzip -9 and no name or time stamp, so that
# builds repeat. A plain install keeps the usual layout.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")

foreach(program IN LISTS staged)
    if(program MATCHES "^(.*)/bin/(bitmancer)$")
        file(MAKE_DIRECTORY "${CMAKE_MATCH_1}/games")
        file(RENAME "${program}" "${CMAKE_MATCH_1}/games/${CMAKE_MATCH_2}")
        file(GLOB left "${CMAKE_MATCH_1}/bin/*")
        if(NOT left)
            file(REMOVE_RECURSE "${CMAKE_MATCH_1}/bin")
        endif()
    endif()
endforeach()

list(FILTER staged INCLUDE REGEX "/share/(man/man[1-9]/[^/]+\\.[1-9]|doc/[^/]+/changelog)$")
foreach(file IN LISTS staged)
    execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot compress ${file}")
    endif()
endforeach()
