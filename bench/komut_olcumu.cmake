# The invoke round trip and the HTTP plug-in's throughput, in the real program under Xvfb.
add_custom_target(bench_komut
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/komut_olcumu.py
  DEPENDS quorvin USES_TERMINAL)
# Start-up to first paint and idle memory against a bare WebKitGTK window.
add_custom_target(bench_baslangic
  COMMAND env QUORVIN_DERLEME=${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/baslangic.py
  DEPENDS quorvin bench_ciplak_pencere varlik_uretici USES_TERMINAL)
