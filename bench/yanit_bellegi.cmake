# Private memory while bridge answers come after quiet moments and on the market overview, in the
# real program under Xvfb; QUORVIN_REFERANS_PROGRAM names a build to run beside it.
add_custom_target(bench_yanit_bellegi
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/yanit_bellegi.py
  DEPENDS quorvin USES_TERMINAL)
