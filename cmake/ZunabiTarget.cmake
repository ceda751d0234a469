# Compile settings every target of the project shares.
function(zunabi_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  # The hardening Debian builds its packages with; an ELF's, with no meaning
  # for wasm32.
  if(NOT EMSCRIPTEN)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
  endif()
  if(ZUNABI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ZUNABI_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
