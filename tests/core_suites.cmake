# The suites of the layers below the front ends and the models they check
# against, for every target the core is built for: the native build and the
# wasm32 one each define zunabi_core_suite(name SOURCES ... LIBS ...) and
# include this.
set(core_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# The independent model that property tests and the fuzzer check against.
add_library(zunabi_reference STATIC ${core_tests_dir}/reference/reference.cpp)
add_library(zunabi::reference ALIAS zunabi_reference)
target_include_directories(zunabi_reference PUBLIC ${core_tests_dir})
zunabi_target_options(zunabi_reference)

# The same for the unbounded mode, in big numbers.
add_library(zunabi_big_reference STATIC ${core_tests_dir}/reference/big_reference.cpp)
add_library(zunabi::big_reference ALIAS zunabi_big_reference)
target_include_directories(zunabi_big_reference PUBLIC ${core_tests_dir})
target_link_libraries(zunabi_big_reference PUBLIC PkgConfig::GMPXX)
zunabi_target_options(zunabi_big_reference)

zunabi_core_suite(text_test SOURCES int_text_and_messages_test.cpp numerals_test.cpp LIBS zunabi::notation)
zunabi_core_suite(window_model_test SOURCES whole_number_test.cpp recurring_fraction_test.cpp digit_step_test.cpp
                  LIBS zunabi::window_model)
zunabi_core_suite(fields_test SOURCES conversion_commands_test.cpp window_errors_test.cpp LIBS zunabi::fields)
zunabi_core_suite(any_size_test SOURCES any_size_test.cpp dyadic_digits_test.cpp word_conversion_test.cpp
                  literal_test.cpp simplest_fraction_test.cpp LIBS zunabi::any_size zunabi::big_reference)
zunabi_core_suite(property_test SOURCES property_test.cpp LIBS zunabi::fields zunabi::reference)
zunabi_core_suite(exact_values_test SOURCES exact_values_test.cpp
                  LIBS zunabi::fields zunabi::any_size zunabi::reference zunabi::big_reference)
zunabi_core_suite(working_test SOURCES working_test.cpp
                  LIBS zunabi::fields zunabi::working zunabi::big_reference zunabi::reference)
