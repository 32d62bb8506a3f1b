# One static library per layer of src/. Sources are picked up by pattern so that adding a
# unit needs no change here. A layer without sources yet becomes an interface library.
# A layer's ui/ folder holds its windows: a library of its own ("filing/ui" -> kalvar_filing_ui)
# that sits above the layers its windows need, kept out of the layer's own library.
# A subfolder declared as a layer before its parent ("a/b" -> kalvar_a_b) is likewise a library
# of its own, kept out of the parent's.
function(kalvar_layer name)
  string(REPLACE "/" "_" _lib ${name})
  set(_lib kalvar_${_lib})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  list(FILTER _src EXCLUDE REGEX "/src/${name}/ui/")
  get_property(_declared GLOBAL PROPERTY KALVAR_LAYER_NAMES)
  foreach(_other ${_declared})
    string(FIND "${_other}" "${name}/" _at)
    if(_at EQUAL 0)
      list(FILTER _src EXCLUDE REGEX "/src/${_other}/")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KALVAR_LAYER_NAMES ${name})
  set(_deps ${ARGN})
  if(_src MATCHES "\\.cpp")
    add_library(${_lib} STATIC ${_src})
    target_include_directories(${_lib} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${_lib} PRIVATE ${KALVAR_WARNINGS})
    target_link_libraries(${_lib} PUBLIC ${_deps})
  else()
    add_library(${_lib} INTERFACE)
    target_include_directories(${_lib} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${_lib} INTERFACE ${_deps})
  endif()
  add_dependencies(${_lib} kalvar_data)
endfunction()

# One test executable per layer: tests/<layer>/*.cpp, plus the shared test support. The tests
# of a layer's ui/ library are an executable of their own (tests/filing/ui -> test_filing_ui).
function(kalvar_layer_tests name)
  string(REPLACE "/" "_" _id ${name})
  set(_exe test_${_id})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER _src EXCLUDE REGEX "/tests/${name}/ui/")
  if(NOT _src)
    return()
  endif()
  add_executable(${_exe} ${_src})
  target_compile_options(${_exe} PRIVATE ${KALVAR_WARNINGS})
  target_include_directories(${_exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${_exe} PRIVATE kalvar_${_id} kalvar_testsupport ${ARGN})
  target_compile_definitions(${_exe} PRIVATE
      KALVAR_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${name}/fixtures"
      KALVAR_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
      KALVAR_SCHEMA_SQL="${CMAKE_SOURCE_DIR}/sql/schema.sql")
  gtest_discover_tests(${_exe} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
