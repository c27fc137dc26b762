add_executable(bench_varlik_sunumu ${CMAKE_CURRENT_LIST_DIR}/varlik_sunumu.cpp)
target_link_libraries(bench_varlik_sunumu PRIVATE quorvin_baglam)
add_executable(bench_ciplak_pencere ${CMAKE_CURRENT_LIST_DIR}/ciplak_pencere.cpp)
target_link_libraries(bench_ciplak_pencere PRIVATE quorvin_kabuk PkgConfig::GTK PkgConfig::WEBKIT)
