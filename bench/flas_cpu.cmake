# CPU of the program's process tree where the grids flash (market overview, crypto board), beside a bare window.
add_custom_target(bench_flas
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/flas_cpu.py
  DEPENDS quorvin bench_ciplak_pencere varlik_uretici USES_TERMINAL)
