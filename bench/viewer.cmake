# Table viewer benchmark: the forwarding table with 10,000 more stations,
# filled into the viewer beside the walk alone, and the plot of 26 ports
# polled every second:
#   cmake --build build --target run-bench-viewer
add_executable(kvbench_viewerfill kvbench_viewerfill.cpp)
target_link_libraries(kvbench_viewerfill PRIVATE kvtestsupport kvviewergui Qt6::Widgets)
target_compile_definitions(kvbench_viewerfill PRIVATE KV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  KV_BINARY_DIR="${PROJECT_BINARY_DIR}")
add_custom_target(run-bench-viewer
  COMMAND kvbench_viewerfill
  DEPENDS kvbench_viewerfill qsx-sim
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  USES_TERMINAL)
