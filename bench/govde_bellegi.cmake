# Resident memory with 1,000 unread answer bodies held, after they expire, and at the peak of
# large whole answers many at once.
add_custom_target(bench_govde
  COMMAND env QUORVIN_PROGRAM=$<TARGET_FILE:quorvin> ${CMAKE_SOURCE_DIR}/tests/gui/oturum.sh /usr/bin/python3
          ${CMAKE_CURRENT_LIST_DIR}/govde_bellegi.py
  DEPENDS quorvin USES_TERMINAL)
