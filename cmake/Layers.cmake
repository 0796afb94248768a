# Makes the library pelvaro_<name> from every source file of a folder, main.cpp aside.
#
# Its headers are reached through an include folder that holds nothing else, so a layer can include only
# the layers that it is linked with: an include that points upward does not compile.
function(pelvaro_layer name folder)
    set(include_folder ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_folder})
    file(CREATE_LINK ${folder} ${include_folder}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(pelvaro_${name} STATIC ${sources})
    set_target_properties(pelvaro_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(pelvaro_${name} PUBLIC ${include_folder})
    target_link_libraries(pelvaro_${name} PUBLIC ${ARGN})
endfunction()
