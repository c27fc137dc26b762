# CPU of the program's process tree on the watch list, window shown then hidden, in the real program under Xvfb.
add_custom_target(bench_izleme
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/izleme_cpu.py
  DEPENDS quorvin USES_TERMINAL)
