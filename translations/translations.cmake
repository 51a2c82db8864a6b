# The languages Tonewick has a catalogue for, besides English (its source texts), as Qt names
# them, and what lupdate reads. Included at the top, so that the program (the languages it
# offers), the catalogues' build and the tests share them.
set(TONEWICK_LANGUAGES de es fr it pt_BR ja zh_CN)

# Catalogues made but not translated yet. The program speaks English to these languages (and
# leaves Qt's own texts in English too), and the catalogue test lets their unfinished entries
# through. Filling a catalogue in ends with taking its language off this list.
set(TONEWICK_LANGUAGES_NOT_STARTED)

# The languages the program speaks: those of a finished catalogue.
set(TONEWICK_SPOKEN_LANGUAGES ${TONEWICK_LANGUAGES})
if(TONEWICK_LANGUAGES_NOT_STARTED)
    list(REMOVE_ITEM TONEWICK_SPOKEN_LANGUAGES ${TONEWICK_LANGUAGES_NOT_STARTED})
endif()

# Every folder that builds a part of the program: those with a CMakeLists.txt, but for the
# tests, benchmarks and packaging. A folder added later is read too.
file(GLOB tonewick_children LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
set(tonewick_program_folders)
foreach(child IN LISTS tonewick_children)
    get_filename_component(name ${child} NAME)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt
            AND NOT name MATCHES "^(tests|bench|packaging|translations)$")
        list(APPEND tonewick_program_folders ${child})
    endif()
endforeach()
set(TONEWICK_TRANSLATED_SOURCES)
foreach(folder IN LISTS tonewick_program_folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.ui)
    list(APPEND TONEWICK_TRANSLATED_SOURCES ${found})
endforeach()
list(SORT TONEWICK_TRANSLATED_SOURCES)

# No line numbers in the catalogues, so that moving code changes none of them; an entry whose
# text left the program goes with it.
set(TONEWICK_LUPDATE_OPTIONS -locations none -no-obsolete -silent)
# English needs only its plural forms ("1 minute", "2 minutes"): the source texts are the rest.
set(TONEWICK_ENGLISH_LUPDATE_OPTIONS ${TONEWICK_LUPDATE_OPTIONS} -pluralonly)

# What lupdate reads, as a file of arguments, for the tests that run it on the tree themselves.
set(TONEWICK_LUPDATE_SOURCES_FILE ${PROJECT_BINARY_DIR}/translations/lupdate_sources.txt)
set(lupdate_arguments "-I${PROJECT_SOURCE_DIR}")
foreach(source IN LISTS TONEWICK_TRANSLATED_SOURCES)
    string(APPEND lupdate_arguments "\n${source}")
endforeach()
file(WRITE ${TONEWICK_LUPDATE_SOURCES_FILE} "${lupdate_arguments}\n")
