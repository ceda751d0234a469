# GMP and gmpxx built for wasm32 by web/tools/gmp-wasm.sh, as the imported
# target the native build gets from pkg-config, so that the layers link
# either one by the same name.
set(ZUNABI_GMP_PREFIX "" CACHE PATH "GMP built for wasm32 (web/tools/gmp-wasm.sh prints it)")
foreach(file include/gmpxx.h lib/libgmp.a lib/libgmpxx.a)
  if(NOT EXISTS ${ZUNABI_GMP_PREFIX}/${file})
    message(FATAL_ERROR "ZUNABI_GMP_PREFIX must hold GMP built for wasm32 (web/tools/gmp-wasm.sh prints it): "
                        "no ${ZUNABI_GMP_PREFIX}/${file}")
  endif()
endforeach()
add_library(GMP::gmp STATIC IMPORTED)
set_target_properties(GMP::gmp PROPERTIES IMPORTED_LOCATION ${ZUNABI_GMP_PREFIX}/lib/libgmp.a
                                          INTERFACE_INCLUDE_DIRECTORIES ${ZUNABI_GMP_PREFIX}/include)
add_library(PkgConfig::GMPXX STATIC IMPORTED)
set_target_properties(PkgConfig::GMPXX PROPERTIES IMPORTED_LOCATION ${ZUNABI_GMP_PREFIX}/lib/libgmpxx.a
                                                  INTERFACE_LINK_LIBRARIES GMP::gmp)
