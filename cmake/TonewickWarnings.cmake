# Compiler settings every Tonewick target shares.
function(tonewick_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -pedantic)
    if(TONEWICK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(TONEWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
