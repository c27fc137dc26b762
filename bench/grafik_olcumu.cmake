# The stock chart's first draw at 1,260 and 10,000 bars, with and without indicators, in the real program under Xvfb.
add_custom_target(bench_grafik
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/grafik_olcumu.py
  DEPENDS quorvin USES_TERMINAL)
