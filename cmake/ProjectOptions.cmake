# Every target links vellamy_options: one place for the language level and the strict flags.
add_library(vellamy_options INTERFACE)
target_compile_features(vellamy_options INTERFACE cxx_std_17)
# Shipping code spells out every text's encoding; test tables compare plain ASCII literals and
# may cast them (tests set the target property VELLAMY_TEST).
target_compile_definitions(vellamy_options INTERFACE QT_NO_CONTEXTLESS_CONNECT
    $<$<NOT:$<BOOL:$<TARGET_PROPERTY:VELLAMY_TEST>>>:QT_NO_CAST_FROM_ASCII>)

if(MSVC)
    target_compile_options(vellamy_options INTERFACE /W4 /utf-8 $<$<BOOL:${VELLAMY_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(vellamy_options INTERFACE -Wall -Wextra -Wpedantic
                           $<$<BOOL:${VELLAMY_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
