# List fill benchmark of the generic views (offscreen) beside the walk alone,
# for 1,000, 10,000 and 50,000 rows:
#   cmake --build build --target run-bench-views
add_executable(kvbench_listfill kvbench_listfill.cpp)
target_link_libraries(kvbench_listfill PRIVATE kvtestsupport kvgui kvframework Qt6::Widgets)
target_compile_definitions(kvbench_listfill PRIVATE KV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  KV_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_custom_target(run-bench-views
  COMMAND kvbench_listfill
  DEPENDS kvbench_listfill qsx-sim
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  USES_TERMINAL)
