# One static library per layer of src/. Sources are picked up by pattern so that adding a
# unit needs no change here. A layer without sources yet becomes an interface library.
function(kalvar_layer name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  set(_deps ${ARGN})
  if(_src MATCHES "\\.cpp")
    add_library(kalvar_${name} STATIC ${_src})
    target_include_directories(kalvar_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(kalvar_${name} PRIVATE ${KALVAR_WARNINGS})
    target_link_libraries(kalvar_${name} PUBLIC ${_deps})
  else()
    add_library(kalvar_${name} INTERFACE)
    target_include_directories(kalvar_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kalvar_${name} INTERFACE ${_deps})
  endif()
  add_dependencies(kalvar_${name} kalvar_data)
endfunction()

# One test executable per layer: tests/<layer>/*.cpp, plus the shared test support.
function(kalvar_layer_tests name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(test_${name} ${_src})
  target_compile_options(test_${name} PRIVATE ${KALVAR_WARNINGS})
  target_include_directories(test_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_${name} PRIVATE kalvar_${name} kalvar_testsupport ${ARGN})
  target_compile_definitions(test_${name} PRIVATE
      KALVAR_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${name}/fixtures"
      KALVAR_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
      KALVAR_SCHEMA_SQL="${CMAKE_SOURCE_DIR}/sql/schema.sql")
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
